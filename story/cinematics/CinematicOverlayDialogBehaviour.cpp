/*
 * Stops a timeline for an overlay dialogue or, failing that, a minigame. The clip fills a
 * behaviour with its dialogue, preset and skip choice; the behaviour's first start pauses the
 * director and launches one of the two, passing the director to the dialogue. A shared flag goes
 * up at a clip's start and down at its pause, apart from whether anything was launched.
 */
#include "story/cinematics/CinematicOverlayDialogBehaviour.h"

#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/PlayableDirector.h"
#include "engine/RuntimeLocal.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "minigames/Dereziva/DerezivaMinigameWindow.h"
#include "stations/StartGameWithClient.h"
#include "story/cinematics/CinematicAnimaticTrack.h"
#include "story/cinematics/Skip.h"
#include "story/dialogues/OverlayDialog.h"
#include "story/dialogues/OverlayDialogManager.h"

namespace {
struct OverlayState {
    bool on = false;
};
}  // namespace

bool CinematicOverlayDialogBehaviour::OverlayDialogOn() {
    return engine::RuntimeLocal<OverlayState>::Get().on;
}

void CinematicOverlayDialogBehaviour::OverlayDialogOn(bool value) {
    engine::RuntimeLocal<OverlayState>::Get().on = value;
}

// Written out because aGame is a unique_ptr and cannot be copied: the copy starts without a
// running game. A new field must be added to this list, or copies made from the clip's template
// lose it.
CinematicOverlayDialogBehaviour::CinematicOverlayDialogBehaviour(const CinematicOverlayDialogBehaviour& other)
    : CharacterTrackBehaviour(other),
      clipName(other.clipName),
      Dialog(other.Dialog),
      DerezivaPreset(other.DerezivaPreset),
      DerezivaGame(other.DerezivaGame),
      ShowSkipAfterDialog(other.ShowSkipAfterDialog),
      dialogPlayed(other.dialogPlayed),
      director(other.director) {}

CinematicOverlayDialogBehaviour::~CinematicOverlayDialogBehaviour() = default;

void CinematicOverlayDialogBehaviour::OnClipStarted(engine::Playable& playable, const engine::FrameData&) {
    // Raised before the dialogPlayed test, so a repeated start also counts as an active clip
    // although it launches nothing.
    OverlayDialogOn(true);
    if (dialogPlayed) return;
    // Set before the pause, so the start that may follow a resume does not open the dialogue
    // again.
    dialogPlayed = true;
    engine::PlayableDirector* own =
        FindCinematicDirector(director, TrackWhere("CinematicOverlayDialogTrack", playable));
    if (own) own->Pause();
    Skip::ShowSkipAfterDialog(ShowSkipAfterDialog);
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    OverlayDialogManager* manager = OverlayDialogManager::Instance();
    // A dialogue without a manager falls through to the minigame if a preset is set, and otherwise
    // to the error branch.
    if (Dialog != nullptr && manager != nullptr) {
        events.overlayDialog.Invoke(false);
        manager->SummonDialogFromCine(const_cast<OverlayDialog*>(Dialog), own);
    } else if (DerezivaPreset != nullptr) {
        events.hideSkipDialogPanel.Invoke(true);
        // Kept in a member so that the game object outlives this call.
        aGame = std::make_unique<StartGameWithClient>(DerezivaGame, nullptr);
        aGame->Execute(false, false);
    } else {
        // Nothing would resume the timeline: it plays on.
        engine::Debug::LogError(
            "The overlay dialog clip " + clipName +
            (Dialog ? " has no overlay dialog manager to play in" : " has no dialog or minigame"));
        if (own) own->Resume();
    }
}

void CinematicOverlayDialogBehaviour::OnClipPaused(engine::Playable&, const engine::FrameData&) {
    OverlayDialogOn(false);
}

void CinematicOverlayDialogClip::Describe(engine::FieldVisitor& v) {
    CharacterClip::Describe(v);
    v.Field("Dialog", Dialog);
    v.Field("MinigamePreset", MinigamePreset);
    v.Field("ShowSkipAfterDialog", ShowSkipAfterDialog);
}

// Copies template_ through the copy constructor above. The graph takes ownership, so theBehaviour
// is valid only as long as the graph keeps the behaviour.
engine::Playable* CinematicOverlayDialogClip::CreateClipBehaviour(engine::PlayableGraph& graph,
                                                                  engine::SceneObject*) {
    auto behaviour = std::make_unique<CinematicOverlayDialogBehaviour>(template_);
    behaviour->clipName = GetName();
    behaviour->Dialog = Dialog.Get();
    behaviour->DerezivaPreset = MinigamePreset.Get();
    behaviour->ShowSkipAfterDialog = ShowSkipAfterDialog;
    theBehaviour = behaviour.get();
    return graph.Create(std::move(behaviour), 0);
}

// Clips of other kinds are refused, so the track's behaviours all come from the overlay clip.
bool CinematicOverlayDialogTrack::AcceptsClip(const engine::PlayableAsset& asset) const {
    return dynamic_cast<const CinematicOverlayDialogClip*>(&asset) != nullptr;
}

engine::Playable* CinematicOverlayDialogTrack::CreateMixer(engine::PlayableGraph& graph, engine::SceneObject*,
                                                           int inputCount) {
    return graph.Create<CinematicOverlayDialogMixerBehaviour>(inputCount);
}
