#pragma once
#include <glm/vec3.hpp>

#include "engine/AnimationCurve.h"
#include "engine/NavMeshPath.h"
#include "engine/Object.h"
#include "engine/Playable.h"
#include "engine/TypeInfo.h"
#include "framework/SceneObjectByPath.h"
#include "story/tracks/CustomTrack.h"
#include "story/tracks/LookAtTrack.h"

namespace engine {
class PlayableDirector;
}

// One walk of a character along the navigation mesh, from a start point to a target point (scene objects
// by name), at the fraction of the path the clip's eased time gives; or, with `ignorePause`, handed once
// to the character's own cinematic walk.
class NavMeshCharacterControlBehaviour : public CharacterTrackBehaviour {
public:
    void Describe(engine::FieldVisitor& visitor) override;
    void MixFrame(engine::Playable& playable, const engine::FrameData& info, engine::Object* bound) override;

    engine::SceneObject* StartPoint();
    engine::SceneObject* TargetPoint();
    glm::vec3 Resolve(glm::vec3 position) const;
    glm::vec3 InverseResolve(glm::vec3 position) const;
    // The path, computed once; "Target point has not been set in NavMeshCharacterControlClip" without a
    // target.
    bool BuildPath();
    // The clip's normalized time to the fraction of the path covered, shaped by its eases.
    void BuildCurve();
    // The point at fraction r of the path, and the corner after it.
    glm::vec3 PositionOnPath(float r, glm::vec3& nextCorner) const;

    bool ignorePause = false;
    KTN::SceneObjectByPath startObject;
    KTN::SceneObjectByPath targetObject;
    bool useWorldPosition = false;
    bool forceOrientationOnArrive = false;
    CineLookAtClip::lookAtDirection lookAtDirection = CineLookAtClip::lookAtDirection::south;
    engine::AnimationCurve theCurve;
    engine::Ref<engine::SceneObject> _startPoint;
    engine::Ref<engine::SceneObject> _targetPoint;
    const engine::TimelineClip* clip = nullptr;
    engine::NavMeshPath thePath;
    float pathLength = 0.0f;
    bool sentGoToMessage = false;

private:
    bool pathBuilt = false;
};

class NavMeshCharacterControlClip : public CharacterClip {
public:
    ENGINE_TYPE(NavMeshCharacterControlClip, CharacterClip)
    void Describe(engine::FieldVisitor& visitor) override;
    engine::ClipCaps clipCaps() const override { return engine::ClipCaps::Blending; }
    engine::Playable* CreateClipBehaviour(engine::PlayableGraph& graph, engine::SceneObject* owner) override;
    NavMeshCharacterControlBehaviour template_;
    engine::Playable* thePlayable = nullptr;
    NavMeshCharacterControlBehaviour* behaviour = nullptr;
};

// Holds the character at the target of the last clip that ended while no clip has weight; a skip puts
// it at the target of the clip that ends last.
class NavMeshCharacterControlMixerBehaviour : public engine::PlayableBehaviour {
public:
    void OnBehaviourCreated(engine::Playable& playable) override;
    void OnBehaviourDestroyed(engine::Playable& playable) override;
    void MixFrame(engine::Playable& playable, const engine::FrameData& info, engine::Object* bound) override;
    void OnSkip();
    engine::Playable* thePlayable = nullptr;
    engine::Ref<CharacterBehaviour> theCharacterBehaviour;
    engine::Ref<engine::PlayableDirector> _director;
};

class NavMeshCharacterControlTrack : public CharacterTrack {
public:
    ENGINE_TYPE(NavMeshCharacterControlTrack, CharacterTrack)
    bool AcceptsClip(const engine::PlayableAsset& asset) const override;
    engine::Playable* CreateMixer(engine::PlayableGraph& graph, engine::SceneObject* owner,
                                  int inputCount) override;
    engine::Playable* CreateClipBehaviour(engine::PlayableGraph& graph, engine::SceneObject* owner,
                                          const engine::TimelineClip& clip) override;
};
