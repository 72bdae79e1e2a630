/*
 * Plays lines of dialogue from timeline clips. A clip copies its fields into a behaviour, the
 * mixer hands that behaviour the bound character, and the clip's start chooses the text, shows it
 * as a balloon or subtitle and pauses the director unless doesntPause is set. A skip event, the
 * props event or the clip's pause then closes the line. These paths share two flags:
 * behaviourIsPlaying goes up once a line is shown, dialogHasBeenSkipped once it is closed or ruled
 * out. Nothing here lowers either, so a behaviour shows at most one line.
 */
#include "story/cinematics/CinematicDialogTrack.h"

#include <memory>

#include "app/localization/Localization.h"
#include "characters/Character.h"
#include "characters/CharacterBehaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/PlayableDirector.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/TimelineAsset.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/LevelScheduler.h"
#include "level/TutorialHintBalloon.h"
#include "story/cinematics/CineDirectorController.h"
#include "story/cinematics/SubtitleManager.h"
#include "story/dialogues/BalloonManager.h"

namespace {
// Gives the listener list a type of its own, which RuntimeLocal needs as its key.
struct DialogueLines {
    engine::Listeners<const std::string&, const std::string&> shown;
};

// The director of a timeline owner: its director component, else the first director of the scenes.
engine::PlayableDirector* OwnerDirector(engine::SceneObject* owner) {
    if (owner != nullptr)
        if (auto* director = owner->GetComponent<engine::PlayableDirector>()) return director;
    // Reached by a null owner as well as by one without a director, hence the test around the
    // name.
    engine::Debug::LogWarning(std::string("CinematicDialogTrack on ") +
                              (owner ? owner->GetName() : "no object") + ": _director not set");
    const auto directors = engine::Runtime::Current().FindObjectsOfType<engine::PlayableDirector>();
    // With several directors the first one found is used; with none the behaviour gets null, so
    // users of the director test it first.
    return directors.empty() ? nullptr : directors.front();
}

// The timeline plays from gameplay (an objective's in-game cinematic).
bool InGameTimeline() {
    // No controller counts as not in game.
    const CineDirectorController* controller = CineDirectorController::Instance();
    return controller != nullptr && controller->inGameCine;
}
}  // namespace

engine::Listeners<const std::string&, const std::string&>& CinematicDialogBehaviour::LineShown() {
    return engine::RuntimeLocal<DialogueLines>::Get().shown;
}

// Both listeners are registered under this behaviour as context, which lets OnBehaviourDestroyed
// remove them with one call. The lambdas hold a plain this, so they must be gone before the
// behaviour is.
void CinematicDialogBehaviour::OnBehaviourCreated(engine::Playable&) {
    auto block = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = block;
    events.dialogSkipped.AddListener(KTN::Listener::Of([this] { OnDialogSkipped(); }));
    events.destroyTimelineProps.AddListener(KTN::Listener::Of([this] { OnDestroyTimelineProps(); }));
    listening = true;
}

// The flag limits the removal to a behaviour that did register, and makes a second call do
// nothing.
void CinematicDialogBehaviour::OnBehaviourDestroyed(engine::Playable&) {
    if (listening) KTN::GameEventSystem::UnregisterFromAllEvents(this);
    listening = false;
}

// Covers a start for which the mixer has not handed over a character yet: the binding is then read
// from the director, with the track as its key. Gives null when there is no track, director or
// bound character.
Character* CinematicDialogBehaviour::SpeakingCharacter() {
    if (!characterBehaviour && track != nullptr)
        if (const engine::PlayableDirector* own = director.Get())
            BindCharacter(own->GetGenericBinding(track));
    CharacterBehaviour* speaker = characterBehaviour.Get();
    return speaker ? speaker->GetCharacter() : nullptr;
}

void CinematicDialogBehaviour::OnClipStarted(engine::Playable&, const engine::FrameData&) {
    // Leaves behaviourIsPlaying down, so without a balloon manager a later start can still show
    // the line.
    if (dialogHasBeenSkipped || BalloonManager::Instance() == nullptr) return;
    // textToDisplay is overwritten below with the localized line, so the clip's own text is saved
    // on the first start and later starts work from that copy.
    if (!clipTextKept) {
        clipText = textToDisplay;
        clipTextKept = true;
    }
    MultiBalloonTexts.clear();
    // Splits the text at each '%' and localizes every piece. "Hi%Bye" finds the sign at 2 and
    // takes "Hi", then searches from 3, finds no more and takes the rest, "Bye". A text ending in
    // '%' gives an empty last piece.
    if (multiBalloon) {
        size_t from = 0;
        for (;;) {
            const size_t at = clipText.find('%', from);
            MultiBalloonTexts.push_back(KTN::Localization::Localize(clipText.substr(from, at - from)));
            if (at == std::string::npos) break;
            from = at + 1;
        }
    }
    // Localized from the clip's own text each time, so a start again does not mark it twice.
    textToDisplay = KTN::Localization::HasKey(localizationID) ? KTN::Localization::Localize(localizationID)
                                                              : clipText + " {loca error}";
    // A text without '%' makes one piece and is not multi text; the localized textToDisplay is
    // shown instead of that piece.
    isMultiText = MultiBalloonTexts.size() > 1;

    // The texts above are refreshed on a repeated start, but a line already shown is not opened or
    // announced again.
    if (behaviourIsPlaying) return;
    const bool inGame = InGameTimeline();
    const LevelScheduler* scheduler = LevelScheduler::Instance();
    // Outside an in-game cinematic, a level scheduler that is not playing a cinematic blocks the
    // line. With no scheduler at all the line goes ahead.
    if (scheduler != nullptr && !inGame && !scheduler->IsPlayingCinematic()) return;
    // Must come before the subtitle, the balloon and the pause below read doesntPause: an in-game
    // line does not hold the timeline.
    if (inGame) doesntPause = true;
    // Just the first piece is shown from here; the others stay in MultiBalloonTexts.
    const std::string line = isMultiText ? MultiBalloonTexts.front() : textToDisplay;
    Character* character = SpeakingCharacter();
    // Returns before anything is marked as playing or paused, so the timeline is not left waiting
    // for a line nobody speaks.
    if (character == nullptr) return;
    // Such a clip shows no line: it closes the character's balloon and leaves without telling
    // listeners, raising behaviourIsPlaying or pausing.
    if (forceCloseBalloonClip) {
        character->CloseBalloon(true);
        return;
    }
    // A duration of 0 or less leaves the mouth as it is.
    if (overrideMouthMovementOfCharacter && moveMouthDuration > 0)
        character->EnableMouthMovement(moveMouthDuration);
    if (TypeOfDialog == DialogBalloon::eTypeOfDialog::subtitle) {
        if (SubtitleManager* subtitles = SubtitleManager::Instance())
            subtitles->OpenWithText(line, !doesntPause);
    } else {
        ShowBalloon(character, line);
    }
    // Listeners get the name of the speaker's scene object and the line as shown, after
    // localization and splitting.
    LineShown().Invoke(character->GetSceneObject()->GetName(), line);
    // Raised before the pause because OnDialogSkipped resumes the director only for a line marked
    // as playing.
    behaviourIsPlaying = true;
    if (!doesntPause)
        if (engine::PlayableDirector* own = director.Get()) own->Pause();
}

// Picks template and pointer by index, creates the balloon through the character, fills in what
// its kind needs, then places it. A bad index or missing parameters fall back to a null template
// and a default pointer.
void CinematicDialogBehaviour::ShowBalloon(Character* character, const std::string& line) {
    const BalloonParameters* parameters = BalloonManager::CurrentParameters();
    DialogBalloon* balloonTemplate = nullptr;
    BalloonParameters::BalloonPointer pointer;
    if (parameters != nullptr) {
        const auto& extras = parameters->extraDialogBalloons;
        // With three extra balloons, indices 0 to 2 choose a template, while -1 or 3 leaves it
        // null. The sign is tested before the cast to an unsigned type.
        if (overrideBalloonType && balloonTemplateIndex >= 0 &&
            static_cast<size_t>(balloonTemplateIndex) < extras.size())
            balloonTemplate = extras[static_cast<size_t>(balloonTemplateIndex)].balloonTemplate;
        if (pointerIndex >= 0 && static_cast<size_t>(pointerIndex) < parameters->pointers.size())
            pointer = parameters->pointers[static_cast<size_t>(pointerIndex)];
    }
    DialogBalloon* balloon = character->CreateDialogBalloon(pointer, line, overrideAnchor, balloonTemplate);
    if (balloon == nullptr) return;
    // The phone and hint fields are passed on only when a template was chosen above; a balloon
    // made without one keeps its own values.
    if (balloonTemplate != nullptr) {
        if (auto* phone = dynamic_cast<PhoneDialogBalloon*>(balloon)) {
            phone->SetCharacterSpriteAndName(characterSprite.Get(), characterName);
            phone->SetTimeText(phoneTimeText);
        } else if (auto* hint = dynamic_cast<TutorialHintBalloon*>(balloon)) {
            // Set before the balloon's first frame, where it names its button and takes its side.
            hint->hintButtonName = hintButtonName;
            hint->Side = TutorialBalloonSide;
            // Only raises the flag, so a balloon that already has it set keeps it when the clip
            // does not ask for it.
            if (isCoinRewarded) hint->isCoinRewarded = true;
        }
    }
    // The flip and the offsets are applied before the two placement calls, so that the balloon is
    // placed with its final settings.
    if (upsideDown) balloon->Flip();
    balloon->BubbleYOffset = BubbleYOffset;
    // In-game lines have doesntPause forced on by OnClipStarted, so their balloons do not pause
    // the game.
    balloon->pausesGame = !doesntPause;
    balloon->SetOffset(anchorOffset);
    balloon->SETBALLOONPOSITION();
    character->UpdateBalloonPosition();
    // A tutorial hint without text is closed as soon as it is set up; other kinds of balloon stay
    // open even when empty.
    if (line.empty() && dynamic_cast<TutorialHintBalloon*>(balloon) != nullptr) balloon->Close(true);
}

// Closes the line on show and resumes the director that OnClipStarted paused. The character is
// read without trying to bind one, since a line on show already has its speaker.
void CinematicDialogBehaviour::OnDialogSkipped() {
    CharacterBehaviour* speaker = characterBehaviour.Get();
    Character* character = speaker ? speaker->GetCharacter() : nullptr;
    if (behaviourIsPlaying && !dialogHasBeenSkipped && character != nullptr) {
        dialogHasBeenSkipped = true;
        character->CloseBalloon(false);
        if (engine::PlayableDirector* own = director.Get()) own->Resume();
    }
    // Stands outside the test above, so the mouth stops even when the line was already closed or
    // never shown.
    if (character != nullptr) character->StopMouthMovement();
}

void CinematicDialogBehaviour::OnDestroyTimelineProps() {
    // Set without asking whether a line is on show, so a clip that has not started yet stays
    // silent too. The director is not resumed here.
    dialogHasBeenSkipped = true;
    CharacterBehaviour* speaker = characterBehaviour.Get();
    if (Character* character = speaker ? speaker->GetCharacter() : nullptr) {
        character->CloseBalloon(false);
        character->StopMouthMovement();
    }
    if (TypeOfDialog == DialogBalloon::eTypeOfDialog::subtitle)
        if (SubtitleManager* subtitles = SubtitleManager::Instance()) subtitles->CloseSubtitle();
}

void CinematicDialogBehaviour::OnClipPaused(engine::Playable&, const engine::FrameData&) {
    // Lines that hold the timeline are left open; OnDialogSkipped or OnDestroyTimelineProps closes
    // those.
    if (!InGameTimeline() && !doesntPause) return;
    CharacterBehaviour* speaker = characterBehaviour.Get();
    Character* character = speaker ? speaker->GetCharacter() : nullptr;
    if (!behaviourIsPlaying || dialogHasBeenSkipped || character == nullptr) return;
    // Marks the line as closed, so a later skip neither closes it again nor resumes the director.
    dialogHasBeenSkipped = true;
    if (forceCloseBalloonClip)
        character->CloseBalloon(true);
    else if (TypeOfDialog == DialogBalloon::eTypeOfDialog::subtitle) {
        if (SubtitleManager* subtitles = SubtitleManager::Instance()) subtitles->CloseSubtitle();
    } else
        character->CloseBalloon(false);
}

// The balloon is placed again after fitting because its size may have changed. Does nothing
// without a character or when its balloon is not a DialogBalloon.
void CinematicDialogBehaviour::FitToText() {
    CharacterBehaviour* speaker = characterBehaviour.Get();
    Character* character = speaker ? speaker->GetCharacter() : nullptr;
    if (character == nullptr) return;
    if (auto* balloon = dynamic_cast<DialogBalloon*>(character->GetBalloon())) {
        balloon->FitToText();
        character->UpdateBalloonPosition();
    }
}

// template_ and theBehaviour are not visited. A new clip field has to be added here and in
// CreateClipBehaviour to reach the line.
void CinematicDialogClip::Describe(engine::FieldVisitor& v) {
    CharacterClip::Describe(v);
    v.Field("forceCloseBalloonClip", forceCloseBalloonClip);
    v.Field("textToDisplay", textToDisplay);
    v.Field("localizationId", localizationId);
    v.Field("pointerIndex", pointerIndex);
    v.Field("anchorOffsett", anchorOffsett);
    v.Field("overrideAnchor", overrideAnchor);
    v.Field("moveMouthOfCharacter", moveMouthOfCharacter);
    v.Field("moveMouthDuration", moveMouthDuration);
    v.Field("upsideDown", upsideDown);
    v.Field("doesntPause", doesntPause);
    v.Field("overrideBalloonType", overrideBalloonType);
    v.Field("balloonTemplateIndex", balloonTemplateIndex);
    v.Field("multiBalloon", multiBalloon);
    v.Field("deliveryBalloon", deliveryBalloon);
    v.Field("TypeOfDialog", TypeOfDialog);
    v.Field("characterSprite", characterSprite);
    v.Field("characterName", characterName);
    v.Field("phoneTimeText", phoneTimeText);
    v.Field("hintButtonName", hintButtonName);
    v.Field("TutorialBalloonSide", TutorialBalloonSide);
    v.Field("isCoinRewarded", isCoinRewarded);
    v.Field("balloonSprite", balloonSprite);
    v.Field("dyeTutorialBalloonColor", dyeTutorialBalloonColor);
    v.Field("BubbleYOffset", BubbleYOffset);
}

// Starts from a copy of template_ and writes the clip's fields over it, so the clip's values win.
// Two are conditional: the mouth duration is copied only when the mouth is to move, and
// isCoinRewarded is only ever raised, so the template's true survives.
engine::Playable* CinematicDialogClip::CreateClipBehaviour(engine::PlayableGraph& graph,
                                                           engine::SceneObject* owner) {
    auto behaviour = std::make_unique<CinematicDialogBehaviour>(template_);
    behaviour->forceCloseBalloonClip = forceCloseBalloonClip;
    behaviour->textToDisplay = textToDisplay;
    behaviour->localizationID = localizationId;
    behaviour->pointerIndex = pointerIndex;
    behaviour->anchorOffset = anchorOffsett;
    behaviour->overrideAnchor = overrideAnchor;
    behaviour->overrideMouthMovementOfCharacter = moveMouthOfCharacter;
    if (moveMouthOfCharacter) behaviour->moveMouthDuration = moveMouthDuration;
    behaviour->upsideDown = upsideDown;
    behaviour->doesntPause = doesntPause;
    behaviour->overrideBalloonType = overrideBalloonType;
    behaviour->balloonTemplateIndex = balloonTemplateIndex;
    behaviour->multiBalloon = multiBalloon;
    behaviour->deliveryBalloon = deliveryBalloon;
    behaviour->TypeOfDialog = TypeOfDialog;
    behaviour->characterSprite = characterSprite;
    behaviour->characterName = characterName;
    behaviour->phoneTimeText = phoneTimeText;
    behaviour->hintButtonName = hintButtonName;
    behaviour->TutorialBalloonSide = TutorialBalloonSide;
    if (isCoinRewarded) behaviour->isCoinRewarded = true;
    behaviour->balloonSprite = balloonSprite;
    behaviour->dyeTutorialBalloonColor = dyeTutorialBalloonColor;
    behaviour->BubbleYOffset = BubbleYOffset;
    behaviour->director = OwnerDirector(owner);
    // Taken before the move, which empties the unique_ptr but leaves the object where it is. The
    // graph owns the behaviour from then on, so this pointer must not be used after the graph lets
    // go of it.
    theBehaviour = behaviour.get();
    return graph.Create(std::move(behaviour), 0);
}

// Passes the bound object to each input that carries a dialogue behaviour; empty inputs and other
// behaviours are skipped.
void CinematicDialogMixerBehaviour::MixFrame(engine::Playable& playable, const engine::FrameData&,
                                             engine::Object* bound) {
    for (int i = 0; i < playable.GetInputCount(); ++i)
        if (engine::Playable* input = playable.GetInput(i))
            if (auto* line = input->GetBehaviour<CinematicDialogBehaviour>()) line->BindCharacter(bound);
}

// A null asset cannot come in through the reference; classes derived from the dialogue clip are
// accepted too.
bool CinematicDialogTrack::AcceptsClip(const engine::PlayableAsset& asset) const {
    return dynamic_cast<const CinematicDialogClip*>(&asset) != nullptr;
}

engine::Playable* CinematicDialogTrack::CreateMixer(engine::PlayableGraph& graph, engine::SceneObject*,
                                                    int inputCount) {
    return graph.Create<CinematicDialogMixerBehaviour>(inputCount);
}

// The clip does not know its track, so the track is set here after the base class has made the
// playable. SpeakingCharacter needs it to look up the director's binding.
engine::Playable* CinematicDialogTrack::CreateClipBehaviour(engine::PlayableGraph& graph,
                                                            engine::SceneObject* owner,
                                                            const engine::TimelineClip& clip) {
    engine::Playable* playable = CharacterTrack::CreateClipBehaviour(graph, owner, clip);
    if (auto* line = playable->GetBehaviour<CinematicDialogBehaviour>()) line->track = this;
    return playable;
}
