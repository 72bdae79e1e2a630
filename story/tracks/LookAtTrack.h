#pragma once
#include <glm/vec3.hpp>

#include "engine/Object.h"
#include "engine/Playable.h"
#include "engine/TypeInfo.h"
#include "story/tracks/CustomTrack.h"

namespace engine {
class PlayableDirector;
}
class Character;

// A clip of the look-at track: a compass direction (or the camera), or a mirror by `scaleX`.
class CineLookAtClip;

class CineLookAtBehaviour : public engine::PlayableBehaviour {
public:
    enum class lookAtDirection : int {
        north = 0,
        northEast = 1,
        east = 2,
        southEast = 3,
        south = 4,
        southWest = 5,
        west = 6,
        northWest = 7,
        angle = 8,
        transform = 9
    };
    // The clip's look-at point for a character; with `scaleX` it mirrors the character and gives its
    // position.
    glm::vec3 GetDirectionForCharacter(CharacterBehaviour* character);
    lookAtDirection direction = lookAtDirection::north;
    const engine::TimelineClip* clip = nullptr;
    float scaleX = 0.0f;
    engine::Ref<CharacterBehaviour> currentCharacter;
};

class CineLookAtClip : public CharacterClip {
public:
    ENGINE_TYPE(CineLookAtClip, CharacterClip)
    using lookAtDirection = CineLookAtBehaviour::lookAtDirection;
    void Describe(engine::FieldVisitor& visitor) override;
    engine::ClipCaps clipCaps() const override { return engine::ClipCaps::Blending; }
    engine::Playable* CreateClipBehaviour(engine::PlayableGraph& graph, engine::SceneObject* owner) override;
    // The direction's vector: x right, z forward; the diagonals are the mean of their neighbours.
    static glm::vec3 DirectionVector(lookAtDirection direction);
    // The character's position plus the direction's vector; "Character may be null in LookAt track" and
    // the origin without a character.
    static glm::vec3 GetLookAtTargetForCharacter(CharacterBehaviour* character, lookAtDirection direction);
    CineLookAtBehaviour template_;
    lookAtDirection direction = lookAtDirection::north;
    float scaleX = 0.0f;
};

// Turns the bound character toward the weighted mean of its clips' points; between clips, a jump back
// in time restores the look-at of the clip that ended last before the new time.
class CineLookAtMixerBehaviour : public CharacterTrackBehaviour {
public:
    void OnBehaviourCreated(engine::Playable& playable) override { thePlayable = &playable; }
    void MixFrame(engine::Playable& playable, const engine::FrameData& info, engine::Object* bound) override;
    engine::Playable* thePlayable = nullptr;
    double previousDirectorTime = 0.0;
    engine::Ref<engine::PlayableDirector> _director;

private:
    void RestorePreviousLookAt(engine::Playable& playable, CharacterBehaviour* character, double time);
};

class CineLookAtTrack : public CharacterTrack {
public:
    ENGINE_TYPE(CineLookAtTrack, CharacterTrack)
    bool AcceptsClip(const engine::PlayableAsset& asset) const override;
    engine::Playable* CreateMixer(engine::PlayableGraph& graph, engine::SceneObject* owner,
                                  int inputCount) override;
    engine::Playable* CreateClipBehaviour(engine::PlayableGraph& graph, engine::SceneObject* owner,
                                          const engine::TimelineClip& clip) override;
};
