/*
 * Ties a timeline's tracks to scene objects by name and can jump a cinematic to its end. Director
 * finds the director on the same object and hooks RebindTracks to its rebinding requests; each
 * request then walks the output tracks and binds each to the object named like the track's parent.
 * OnEnabled must have run, or Director been called, before a request can arrive here.
 */
#include "story/cinematics/DirectorController.h"

#include "engine/Animator.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/PlayableDirector.h"
#include "engine/Runtime.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneObject.h"
#include "engine/TimelineAsset.h"
#include "engine/Transform.h"
#include "framework/SavedType.h"
#include "story/tracks/CustomTrack.h"
#include "story/tracks/SoundTracks.h"

namespace {
// The active scene object of a name; a name holding a path ("Root/Child") finds the child.
engine::SceneObject* FindByName(const std::string& name) {
    engine::Runtime& runtime = engine::Runtime::Current();
    // The whole name is tried first, so an object whose own name holds a slash wins over a path.
    if (engine::SceneObject* found = runtime.FindObject(name)) return found;
    const size_t slash = name.find('/');
    if (slash == std::string::npos) return nullptr;
    // For "Root/Arm/Hand" the root is "Root" and "Arm/Hand" is searched below it.
    engine::SceneObject* root = runtime.FindObject(name.substr(0, slash));
    engine::Transform* child = root ? root->GetTransform()->Find(name.substr(slash + 1)) : nullptr;
    engine::SceneObject* object = child ? child->GetSceneObject() : nullptr;
    // The child was reached through its parent's transform, so whether it is active is checked
    // here.
    return object && object->ActiveInHierarchy() ? object : nullptr;
}

struct EditorTime {
    KTN::SavedFloat value{"editorTimelineInitialTime", 0.0f};
};
}  // namespace

KTN::SavedFloat& DirectorController::editorTimelineInitialTime() {
    return engine::RuntimeLocal<EditorTime>::Get().value;
}

void DirectorController::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("startAnimationOnCurrentTime", startAnimationOnCurrentTime);
}

// Looks the director up again whenever the reference is empty, and clears listening so that a new
// director gets the callback. The flag keeps repeated calls from adding it twice.
engine::PlayableDirector* DirectorController::Director() {
    if (!_director) {
        _director = GetComponent<engine::PlayableDirector>();
        listening = false;
    }
    engine::PlayableDirector* director = _director.Get();
    if (director != nullptr && !listening) {
        listening = true;
        // The controller may go before its director: a request after that finds no controller.
        director->rebinding.push_back(
            [self = engine::Ref<DirectorController>(this)](engine::PlayableDirector&) {
                if (DirectorController* controller = self.Get()) controller->RebindTracks();
            });
    }
    return director;
}

void DirectorController::OnEnabled() {
    // Called for its side effect of hooking up the rebinding callback.
    Director();
}

void DirectorController::SkipCinematic() {
    engine::PlayableDirector* director = Director();
    engine::TimelineAsset* timeline = director ? director->playableAsset.Get() : nullptr;
    if (!timeline) return;
    skipped = true;
    // Stops two frames short of the end so the timeline still plays its last moments: 10 seconds
    // at 30 frames a second gives about 9.93.
    director->SetTime(timeline->duration - 2.0 / timeline->frameRate);
    // A director held by a dialogue would otherwise stay at the new time.
    if (director->state() != engine::PlayState::Playing) director->Resume();
}

void DirectorController::RebindTracks() {
    engine::PlayableDirector* director = Director();
    engine::TimelineAsset* timeline = director ? director->playableAsset.Get() : nullptr;
    if (!timeline) return;
    // Old entries are dropped so that each pass finds its objects anew; within a pass, tracks with
    // the same parent name share one lookup.
    trackBindings.clear();
    for (engine::TrackAsset* track : timeline->GetOutputTracks()) {
        // Music tracks are passed over before the lookup, so they need no object of that name.
        if (dynamic_cast<TimelineMusicTrack*>(track)) continue;
        const std::string& name = track->GetParent()->GetName();
        engine::SceneObject* found = nullptr;
        if (auto known = trackBindings.find(name); known != trackBindings.end()) found = known->second.Get();
        if (!found) {
            found = FindByName(name);
            // A differing name is reported, but the object found is still bound.
            if (found && found->GetName() != name)
                engine::Debug::LogError("Director controller looked for '" + name + "' and found '" +
                                        found->GetName() + "'");
        }
        if (!found) {
            engine::Debug::LogError("Director controller couldn't find an object named '" + name + "'");
            // One missing object does not stop the other tracks from being bound.
            continue;
        }
        trackBindings[name] = found;
        if (auto* custom = dynamic_cast<CustomTrack*>(track)) {
            custom->Bind(found, director);
        } else if (dynamic_cast<engine::AnimationTrack*>(track)) {
            // The animator may sit on a child, and it is the animator's own object that is bound;
            // with no animator the binding is set to null.
            auto* animator = found->GetComponentInChildren<engine::Animator>();
            director->SetGenericBinding(track, animator ? animator->GetSceneObject() : nullptr);
        } else if (dynamic_cast<engine::ActivationTrack*>(track)) {
            director->SetGenericBinding(track, found);
        }
    }
}
