/*
 * Runs the timeline clips that reach from a cinematic into gameplay and its interface: minigames,
 * phone chats, gestures, child activation, station balloons and mood actions. Clip assets build
 * the behaviours and pass their settings on, while playback state stays in the behaviours and
 * mixers. The minigame, chat and gesture clips pause the director when they fire, and a flag on
 * each behaviour keeps it from firing again; the gesture mixer resumes the director when its
 * gesture completes. Behaviours that listen to game events register when the timeline starts, and
 * unregister when it stops or when they are destroyed.
 */
#include "story/tracks/GameplayTracks.h"

#include "app/effects/HudHooks.h"
#include "app/ui/Balloon.h"
#include "app/ui/PopupList.h"
#include "app/ui/PopupManager.h"
#include "characters/Character.h"
#include "characters/CharacterBehaviour.h"
#include "characters/Customer.h"
#include "engine/Camera.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/PlayableDirector.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/TimelineAsset.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "minigames/gestures/BaseGesture.h"
#include "stations/Service.h"
#include "stations/ServiceBalloon.h"
#include "stations/StartGameWithClient.h"
#include "stations/Station.h"
#include "stations/StationBalloon.h"
#include "stations/StationParameters.h"
#include "story/cinematics/Skip.h"
#include "story/dialogues/BalloonManager.h"
#include "story/phone/PhoneRurodozMessenger.h"
#include "story/phone/RurodozChat.h"

// Answers with the director already held in `director`, or searches the scene and stores what it
// finds there, so later calls skip both the search and the warning. With `named`, only an object
// called CinematicDirector qualifies; without it, the first director found is taken, whatever its
// object is called. Null means that none qualified, and callers must test for it.
engine::PlayableDirector* GameplayClipDirector(engine::Ref<engine::PlayableDirector>& director, bool named,
                                               const std::string& where) {
    if (engine::PlayableDirector* own = director.Get()) return own;
    engine::Debug::LogWarning(where + ": _director not set");
    for (engine::PlayableDirector* found :
         engine::Runtime::Current().FindObjectsOfType<engine::PlayableDirector>())
        if (!named || found->GetSceneObject()->GetName() == "CinematicDirector") {
            director = found;
            return found;
        }
    // Only the callers that pass `named` give up without a director, so the error is logged for
    // them alone; the gesture mixer carries on without one.
    if (named)
        engine::Debug::LogError("No director named CinematicDirector in the scene: the clip does not act");
    return nullptr;
}

// Minigame.

void CineMinigameBehaviour::OnTimelineStarted(engine::Playable&) {
    // A second start with no stop in between would otherwise register the listener twice.
    if (listening) return;
    auto context = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = context;
    events.hideSkipDialogPanel.AddListener(
        KTN::Listener::Of(this, &CineMinigameBehaviour::OnHideSkipDialogPanel));
    listening = true;
}

// The listener goes with the graph: a behaviour is freed with its graph and must not be called after.
void CineMinigameBehaviour::StopListening() {
    // Both the stop and the destroy callbacks lead here, and the flag turns the second call into a
    // no-op.
    if (listening) KTN::GameEventSystem::UnregisterFromAllEvents(this);
    listening = false;
}

void CineMinigameBehaviour::OnTimelineStopped(engine::Playable&) {
    StopListening();
}

void CineMinigameBehaviour::OnBehaviourDestroyed(engine::Playable&) {
    StopListening();
}

void CineMinigameBehaviour::OnClipStarted(engine::Playable& playable, const engine::FrameData&) {
    if (skipped || dialogPlayed) return;
    engine::PlayableDirector* director =
        GameplayClipDirector(_director, true, TrackWhere("CineMinigameTrack", playable));
    if (!director) return;
    // Set only once a director has been found, so a start that found none does not use up the clip
    // and a later start can still fire it.
    dialogPlayed = true;
    director->Pause();
    Skip::ShowSkipAfterDialog(ShowSkipAfterDialog);
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.overlayDialog.Invoke(false);
    if (!MinigamePreset.gameTemplate) return;
    // This is the event that OnTimelineStarted subscribes to, so the pause and dialogPlayed are
    // already in place when it goes out.
    events.hideSkipDialogPanel.Invoke(true);
    StartGameWithClient start(&MinigamePreset, nullptr);
    start.Execute(IsTutorial, false);
}

template <class R>
void CineMinigameClip::DescribeShared(R& r, engine::FieldVisitor& v) {
    v.Field("MinigamePreset", r.MinigamePreset);
    v.Field("ShowSkipAfterDialog", r.ShowSkipAfterDialog);
    v.Field("IsTutorial", r.IsTutorial);
}
// The template's body is in this source file, so both record types are instantiated here by hand;
// without these lines, other sources that use the clip through DescribedClip would not link.
template void CineMinigameClip::DescribeShared(CineMinigameClip&, engine::FieldVisitor&);
template void CineMinigameClip::DescribeShared(CineMinigameBehaviour&, engine::FieldVisitor&);

// Chat.

void CineRurodozBehaviour::OnClipStarted(engine::Playable& playable, const engine::FrameData&) {
    if (dialogPlayed) return;
    engine::PlayableDirector* director =
        GameplayClipDirector(_director, true, TrackWhere("CineRurodozTrack", playable));
    if (!director) return;
    // As with the minigame clip, the flag is set after the director check, so a start without a
    // director leaves the clip unplayed.
    dialogPlayed = true;
    director->Pause();
    Skip::ShowSkipAfterDialog(ShowSkipAfterDialog);
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.overlayDialog.Invoke(false);
    events.hideSkipDialogPanel.Invoke(true);
    if (!RurodozChat) return;
    // Calling front() on an empty list is undefined, so a chat without dialogs is turned away
    // before the popup is opened.
    if (RurodozChat->Dialogs.empty()) {
        engine::Debug::LogError("Chat " + RurodozChat->ChatId + " has no dialog to play");
        return;
    }
    const KTN::PopupList* list = KTN::PopupManager::popupList();
    auto* messenger = KTN::PopupManager::PopWindow(list ? list->PhoneRurodozMessengerPopup : nullptr);
    rurodoz = messenger;
    if (!messenger) return;
    // Only the first dialog of the chat is passed on. The last argument says whether there is
    // another correspondent at all, not who it is.
    messenger->Init(RurodozChat->ChatId, RurodozChat->Dialogs.front(), RurodozChat->HeroCorrespondent,
                    RurodozChat->OtherCorrespondent != nullptr);
    // Set before StartMessaging, so the messenger already has the flag when its messages begin.
    messenger->InTimeline = true;
    messenger->StartMessaging();
}

template <class R>
void CineRurodozClip::DescribeShared(R& r, engine::FieldVisitor& v) {
    v.Field("RurodozChat", r.RurodozChat);
    v.Field("ShowSkipAfterDialog", r.ShowSkipAfterDialog);
    v.Field("IsTutorial", r.IsTutorial);
}
template void CineRurodozClip::DescribeShared(CineRurodozClip&, engine::FieldVisitor&);
template void CineRurodozClip::DescribeShared(CineRurodozBehaviour&, engine::FieldVisitor&);

// Simple game.

void CineSimpleGameClip::Describe(engine::FieldVisitor& v) {
    PlayableAsset::Describe(v);
    v.Field("anchorPoint", anchorPoint);
    v.Field("gesture", gesture);
    v.Field("gestureParameters", gestureParameters);
}

engine::Playable* CineSimpleGameClip::CreateClipBehaviour(engine::PlayableGraph& graph,
                                                          engine::SceneObject*) {
    auto behaviour = std::make_unique<CineSimpleGameBehaviour>();
    // The clip knows its anchor only by name; the mixer asks anchorPoint for the object when the
    // gesture opens.
    behaviour->anchorPoint.sceneObjectName = anchorPoint;
    behaviour->gesture = gesture;
    behaviour->gestureParameters = gestureParameters;
    return graph.Create(std::move(behaviour), 0);
}

// Opens the gesture of each clip that gets past the weight threshold, once per behaviour, and
// pauses the director first. OnGestureComplete is the other half: it resumes the director that was
// stored here.
void CineSimpleGameMixerBehaviour::MixFrame(engine::Playable& playable, const engine::FrameData&,
                                            engine::Object*) {
    for (int i = 0; i < playable.GetInputCount(); ++i) {
        // The gesture opens while the clip is still blending in: a weight of 0.95 is enough, 0.9
        // is not.
        if (playable.GetInputWeight(i) <= 0.9f) continue;
        engine::Playable* input = playable.GetInput(i);
        auto* game = input ? input->GetBehaviour<CineSimpleGameBehaviour>() : nullptr;
        if (!game || game->hasBeenPlayed) continue;
        // MixFrame runs again while the weight stays above the threshold, so the mark is what
        // stops a second popup. It is set before the popup is requested, so a popup that does not
        // open is not tried again.
        game->hasBeenPlayed = true;
        // Passing false accepts any director in the scene when none is set. The gesture opens even
        // if there is none to pause.
        if (engine::PlayableDirector* director =
                GameplayClipDirector(_director, false, TrackWhere("CineSimpleGameTrack", playable)))
            director->Pause();
        BaseGesture* popup = KTN::PopupManager::PopWindow(game->gesture);
        currentGesture = popup;
        if (!popup) continue;
        // The anchor is a point in the world and the popup sits on the screen, hence the
        // projection through the main camera. Without an anchor object or a main camera, the popup
        // keeps the position it opened with.
        if (engine::SceneObject* anchor = game->anchorPoint.Get())
            if (const engine::Camera* camera = engine::Camera::main())
                popup->GetTransform()->SetPosition(
                    camera->WorldToScreenPoint(anchor->GetTransform()->GetPosition()));
        popup->InitWithParams(game->gestureParameters);
        // The lambda holds a plain `this`, so the handler must be removed before the mixer goes.
        // The id is kept for that, and both OnGestureComplete and the destructor use it.
        completeId = popup->onGestureComplete.AddListener([this] { OnGestureComplete(); });
    }
}

// A graph freed while its gesture is open leaves no handler behind on the popup.
CineSimpleGameMixerBehaviour::~CineSimpleGameMixerBehaviour() {
    if (BaseGesture* gesture = currentGesture.Get()) gesture->onGestureComplete.RemoveListener(completeId);
}

void CineSimpleGameMixerBehaviour::OnGestureComplete() {
    if (engine::PlayableDirector* director = _director.Get()) director->Play();
    // The handler has to come off before the reference is reset, as currentGesture is the way to
    // the popup. After the reset, the destructor finds nothing left to remove.
    if (BaseGesture* gesture = currentGesture.Get()) gesture->onGestureComplete.RemoveListener(completeId);
    currentGesture.Reset();
}

bool CineSimpleGameTrack::AcceptsClip(const engine::PlayableAsset& asset) const {
    return dynamic_cast<const CineSimpleGameClip*>(&asset) != nullptr;
}

engine::Playable* CineSimpleGameTrack::CreateMixer(engine::PlayableGraph& graph, engine::SceneObject*,
                                                   int inputCount) {
    return graph.Create<CineSimpleGameMixerBehaviour>(inputCount);
}

// Children activation.

void CineChildrenActivationBehaviour::Describe(engine::FieldVisitor& v) {
    v.Field("childrenActivation", childrenActivation);
}

void CineChildrenActivationBehaviour::OnTimelineStarted(engine::Playable&) {
    if (listening) return;
    auto context = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = context;
    events.cinematicSkipped.AddListener(
        KTN::Listener::Of(this, &CineChildrenActivationBehaviour::OnCinematicSkipped));
    listening = true;
}

void CineChildrenActivationBehaviour::StopListening() {
    if (listening) KTN::GameEventSystem::UnregisterFromAllEvents(this);
    listening = false;
}

void CineChildrenActivationBehaviour::OnTimelineStopped(engine::Playable&) {
    StopListening();
}

void CineChildrenActivationBehaviour::OnBehaviourDestroyed(engine::Playable&) {
    StopListening();
}

// The shorter of the two lists decides: five children and three entries give 3, so the last two
// children are left alone, and surplus entries are ignored. Without a transform the result is 0,
// which is why MixFrame can loop without testing its parent pointer.
int CineChildrenActivationBehaviour::Affected() const {
    const engine::Transform* parent = theTransform.Get();
    const int children = parent ? parent->ChildCount() : 0;
    return std::min(children, static_cast<int>(childrenActivation.size()));
}

void CineChildrenActivationBehaviour::MixFrame(engine::Playable&, const engine::FrameData&,
                                               engine::Object* bound) {
    // Without this test, the next mixed frame would apply the list again and bring back children
    // that the skip had switched off.
    if (hasSkipped) return;
    // Taken afresh on each frame and kept in a member because OnCinematicSkipped, which receives
    // no bound object, needs it. A bound object that is not a transform becomes null here.
    theTransform = dynamic_cast<engine::Transform*>(bound);
    engine::Transform* parent = theTransform.Get();
    for (int i = 0; i < Affected(); ++i)
        parent->GetChild(i)->GetSceneObject()->SetActive(childrenActivation[static_cast<size_t>(i)]);
}

void CineChildrenActivationBehaviour::OnCinematicSkipped() {
    engine::Transform* parent = theTransform.Get();
    if (!parent) return;
    // A skip switches off each child the list covers, whatever its entry says: entries true and
    // false both end as inactive. Children past the end of the list keep their state.
    for (int i = 0; i < Affected(); ++i) parent->GetChild(i)->GetSceneObject()->SetActive(false);
    hasSkipped = true;
}

void CineChildrenActivationClip::Describe(engine::FieldVisitor& v) {
    PlayableAsset::Describe(v);
    template_.Describe(v);
}

engine::Playable* CineChildrenActivationClip::CreateClipBehaviour(engine::PlayableGraph& graph,
                                                                  engine::SceneObject*) {
    auto made = std::make_unique<CineChildrenActivationBehaviour>();
    made->childrenActivation = template_.childrenActivation;
    // The plain pointer is taken before the move gives ownership to the graph, so it is valid only
    // as long as the graph keeps the behaviour.
    behaviour = made.get();
    return graph.Create(std::move(made), 0);
}

// Binds the object's own transform instead of searching its descendants, because the clip acts on
// the direct children of exactly that object.
engine::Object* CineChildrenActivationTrack::FindBound(engine::SceneObject* object) const {
    return object ? object->GetTransform() : nullptr;
}

bool CineChildrenActivationTrack::AcceptsClip(const engine::PlayableAsset& asset) const {
    return dynamic_cast<const CineChildrenActivationClip*>(&asset) != nullptr;
}

engine::Playable* CineChildrenActivationTrack::CreateMixer(engine::PlayableGraph& graph, engine::SceneObject*,
                                                           int inputCount) {
    // A plain behaviour is enough as the mixer: each clip's behaviour applies its own list in
    // MixFrame, and no weights are read.
    return graph.Create<engine::PlayableBehaviour>(inputCount);
}

// Station balloon.

void CineStationBalloonClip::Describe(engine::FieldVisitor& v) {
    CharacterClip::Describe(v);
    v.Field("stationParameters", stationParameters);
    v.Field("serviceParameters", serviceParameters);
}

engine::Playable* CineStationBalloonClip::CreateClipBehaviour(engine::PlayableGraph& graph,
                                                              engine::SceneObject*) {
    auto behaviour = std::make_unique<CineStationBalloonBehaviour>();
    const engine::PlayableDirector* resolver = graph.GetResolver();
    // The clip's references are resolved against the graph's director. An object of another type
    // comes out of the cast as null, and the mixer then treats that setting as absent.
    behaviour->stationParameters = dynamic_cast<StationParameters*>(stationParameters.Resolve(resolver));
    behaviour->serviceParameters = dynamic_cast<Service*>(serviceParameters.Resolve(resolver));
    return graph.Create(std::move(behaviour), 0);
}

void CineStationBalloonMixerBehaviour::MixFrame(engine::Playable& playable, const engine::FrameData&,
                                                engine::Object* bound) {
    BindCharacter(bound);
    // The default tolerance of 0 applies, so only a weight of exactly 1 counts: at 0.99 the clip
    // is treated as not playing, and an open balloon is told to close.
    const int full = MixRules::FullWeightInput(playable);
    engine::Playable* input = full >= 0 ? playable.GetInput(full) : nullptr;
    const auto* candidate = input ? input->GetBehaviour<CineStationBalloonBehaviour>() : nullptr;
    if (!candidate) {
        // The reference is not reset here, so a new balloon has to wait until currentBalloon no
        // longer yields this one.
        if (Balloon* balloon = currentBalloon.Get()) balloon->Close(false);
        return;
    }
    // A clip stays at full weight for many frames; without this test, each of them would create
    // another balloon.
    if (currentBalloon) return;
    CharacterBehaviour* behaviour = characterBehaviour.Get();
    Character* character = behaviour ? behaviour->GetCharacter() : nullptr;
    BalloonManager* balloons = BalloonManager::Instance();
    // Nothing is recorded when the character or the manager is missing, so the next frame tries
    // again.
    if (!character || !balloons) return;
    const glm::vec3 anchor = character->GetBalloonAnchorPosition();
    // Station parameters win when both kinds are set, and with neither no balloon is created.
    if (StationParameters* station = candidate->stationParameters.Get())
        currentBalloon = balloons->CreateStationBalloon(anchor, station);
    else if (Service* service = candidate->serviceParameters.Get())
        currentBalloon = balloons->CreateServiceBalloon(anchor, service, ServiceBalloonType::Common);
}

bool CineStationBalloonTrack::AcceptsClip(const engine::PlayableAsset& asset) const {
    return dynamic_cast<const CineStationBalloonClip*>(&asset) != nullptr;
}

engine::Playable* CineStationBalloonTrack::CreateMixer(engine::PlayableGraph& graph, engine::SceneObject*,
                                                       int inputCount) {
    return graph.Create<CineStationBalloonMixerBehaviour>(inputCount);
}

// Mood.

void CineMoodClipBehaviour::Describe(engine::FieldVisitor& v) {
    v.Field("moodClipAction", moodClipAction);
}

void CineMoodClipBehaviour::MixFrame(engine::Playable& playable, const engine::FrameData& info,
                                     engine::Object* bound) {
    // The base call comes first because it binds the character that the customer cast below
    // depends on.
    CharacterTrackBehaviour::MixFrame(playable, info, bound);
    if (hasProcessed) return;
    // Set before the checks, so the action gets a single attempt, on the first mixed frame. A
    // station missing on that frame is not looked for again.
    hasProcessed = true;
    if (moodClipAction != eMoodClipAction::getHeartFromStation) return;
    engine::SceneObject* source = sourceStation.Get();
    Station* station = source ? source->GetComponent<Station>() : nullptr;
    if (!station) {
        engine::Debug::LogWarning((source ? source->GetName() : sourceStation.sceneObjectName) +
                                  "has no Station component");
        return;
    }
    // The result is null when no character is held or when the one held is not a Customer.
    auto* customer = dynamic_cast<Customer*>(characterBehaviour.Get());
    // The hook is optional: with none installed, the clip has no effect.
    if (const auto pop = HudHooks::Installed().popHeartFromStationToCustomer) pop(station, customer);
}

void CineMoodClip::Describe(engine::FieldVisitor& v) {
    CharacterClip::Describe(v);
    v.Field("sourceStation", sourceStation);
    v.Field("moodClipAction", moodClipAction);
}

engine::Playable* CineMoodClip::CreateClipBehaviour(engine::PlayableGraph& graph, engine::SceneObject*) {
    auto made = std::make_unique<CineMoodClipBehaviour>();
    // Only the name is handed over; the behaviour looks up the object on its first mixed frame.
    made->sourceStation.sceneObjectName = sourceStation;
    made->moodClipAction = moodClipAction;
    // Both `behaviour` and `thePlayable` point at objects the graph holds, and they refer to the
    // most recent creation only: a second call replaces them.
    behaviour = made.get();
    thePlayable = graph.Create(std::move(made), 0);
    return thePlayable;
}

bool CineMoodClipTrack::AcceptsClip(const engine::PlayableAsset& asset) const {
    return dynamic_cast<const CineMoodClip*>(&asset) != nullptr;
}

engine::Playable* CineMoodClipTrack::CreateMixer(engine::PlayableGraph& graph, engine::SceneObject*,
                                                 int inputCount) {
    // The mixer does no more than hold the character. The mood action runs in each clip's own
    // behaviour, which binds the character for itself.
    return graph.Create<CharacterTrackBehaviour>(inputCount);
}
