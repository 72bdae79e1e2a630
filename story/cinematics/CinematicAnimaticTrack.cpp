/*
 * Plays a video in the middle of a timeline, holding the timeline until the video ends. The clip
 * builds a behaviour from its template; when the clip starts, the behaviour pauses the director
 * and hands the animatic player a callback. That callback leads to OnAnimaticEnd, which resumes
 * the director or, after a skip, reports the cinematic as finished. Two flags keep a behaviour
 * from starting its video again while it runs or once it has ended.
 */
#include "story/cinematics/CinematicAnimaticTrack.h"

#include "app/data/GameStartHook.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/PlayableDirector.h"
#include "engine/Runtime.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneObject.h"
#include "story/AnimaticInfo.h"
#include "story/TestAnimaticPlayer.h"
#include "story/cinematics/CineDirectorController.h"

namespace {
struct DirectorLookUp {
    bool warned = false;
};
}  // namespace

engine::PlayableDirector* FindCinematicDirector(engine::Ref<engine::PlayableDirector>& director,
                                                const std::string& where) {
    if (engine::PlayableDirector* known = director.Get()) return known;
    // Shared between callers rather than kept per clip, so several clips without a director log
    // one warning between them.
    bool& warned = engine::RuntimeLocal<DirectorLookUp>::Get().warned;
    if (!warned) engine::Debug::LogWarning(where + ": _director not set");
    warned = true;
    for (engine::PlayableDirector* found :
         engine::Runtime::Current().FindObjectsOfType<engine::PlayableDirector>())
        if (found->GetSceneObject()->GetName() == "CinematicDirector") {
            // Stored in the caller's reference, so its next call can return without a search; with
            // no match the reference stays empty and the next call searches again.
            director = found;
            break;
        }
    return director.Get();
}

// Leaves out animaticPlaying and alive: a copy starts with no video running and with its own flag,
// so destroying the source does not silence the copy's callback.
CinematicAnimaticBehaviour::CinematicAnimaticBehaviour(const CinematicAnimaticBehaviour& other)
    : CharacterTrackBehaviour(other),
      AnimaticName(other.AnimaticName),
      animaticInfo(other.animaticInfo),
      animaticPlayed(other.animaticPlayed),
      director(other.director) {}

CinematicAnimaticBehaviour::~CinematicAnimaticBehaviour() {
    *alive = false;
}

void CinematicAnimaticBehaviour::OnClipStarted(engine::Playable& playable, const engine::FrameData&) {
    if (animaticPlayed || animaticPlaying) return;
    TestAnimaticPlayer* player = GameStartHook::Installed().AnimaticPlayer();
    // Neither flag is set and the timeline is not paused yet, so it runs on and a later start of
    // the clip tries again.
    if (player == nullptr) {
        engine::Debug::LogError("No animatic player to play " + AnimaticName);
        return;
    }
    animaticPlaying = true;
    if (engine::PlayableDirector* own =
            FindCinematicDirector(director, TrackWhere("CinematicAnimaticTrack", playable)))
        own->Pause();
    // The callback shares ownership of the flag, so it can still read the false written by the
    // destructor and leave the destroyed behaviour alone.
    std::shared_ptr<bool> living = alive;
    player->PlayAnimatic(
        AnimaticName,
        [this, living] {
            if (*living) OnAnimaticEnd();
        },
        false, animaticInfo);
    if (CineDirectorController* controller = CineDirectorController::Instance())
        if (controller->skipped) controller->AnimaticIsPlayingDuringTimeline = true;
}

void CinematicAnimaticBehaviour::OnAnimaticEnd() {
    CineDirectorController* controller = CineDirectorController::Instance();
    if (controller != nullptr && controller->skipped) {
        controller->AnimaticIsPlayingDuringTimeline = false;
        controller->SendCinematicFinishedEvent();
    } else if (engine::PlayableDirector* own = FindCinematicDirector(director, "CinematicAnimaticTrack")) {
        // The clip's start looked up (and warned) before the animatic could end.
        own->Resume();
    }
    animaticPlayed = true;
    animaticPlaying = false;
}

void CinematicAnimaticClip::Describe(engine::FieldVisitor& v) {
    CharacterClip::Describe(v);
    v.Field("animaticName", animaticName);
    v.Field("AnimaticInfo", AnimaticInfo);
}

engine::Playable* CinematicAnimaticClip::CreateClipBehaviour(engine::PlayableGraph& graph,
                                                             engine::SceneObject*) {
    auto behaviour = std::make_unique<CinematicAnimaticBehaviour>(template_);
    behaviour->AnimaticName = animaticName;
    behaviour->animaticInfo = AnimaticInfo.Get();
    // Taken before the move hands the behaviour to the graph; this pointer does not keep it alive.
    theBehaviour = behaviour.get();
    return graph.Create(std::move(behaviour), 0);
}

bool CinematicAnimaticTrack::AcceptsClip(const engine::PlayableAsset& asset) const {
    return dynamic_cast<const CinematicAnimaticClip*>(&asset) != nullptr;
}

engine::Playable* CinematicAnimaticTrack::CreateMixer(engine::PlayableGraph& graph, engine::SceneObject*,
                                                      int inputCount) {
    return graph.Create<CinematicAnimaticMixerBehaviour>(inputCount);
}
