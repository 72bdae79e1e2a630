/*
 * Steers the bound character's look-at from weighted clips. The track builds one behaviour for a
 * clip and gives it a pointer to its timeline entry; the mixer then asks the behaviours for world
 * points, averages them by weight and passes the mean to the character. In frames without weight
 * it compares the director's time with the last such frame, and after a step back looks for an
 * earlier clip's pose through those timeline entries.
 */
#include "story/tracks/LookAtTrack.h"

#include <cmath>

#include "characters/CharacterBehaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/PlayableDirector.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

glm::vec3 CineLookAtBehaviour::GetDirectionForCharacter(CharacterBehaviour* character) {
    currentCharacter = character;
    // Zero means no mirroring, so the direction counts only in this branch.
    if (scaleX == 0.0f) {
        if (direction != lookAtDirection::transform)
            return CineLookAtClip::GetLookAtTargetForCharacter(character, direction);
        // Without a character this call is made for its warning and its origin result.
        if (!character) return CineLookAtClip::GetLookAtTargetForCharacter(nullptr, direction);
        // One unit toward negative z, the same point that south gives.
        return character->GetTransform()->GetPosition() + glm::vec3(0.0f, 0.0f, -1.0f);
    }
    if (!character) return glm::vec3(0.0f);
    engine::Transform* transform = character->GetTransform();
    // Only x is replaced, so the character keeps its own y and z scale. These writes act on the
    // transform directly and are not blended by weight.
    transform->localScale = glm::vec3(scaleX, transform->localScale.y, transform->localScale.z);
    transform->SetEulerAngles(glm::vec3(0.0f));
    return transform->GetPosition();
}

void CineLookAtClip::Describe(engine::FieldVisitor& v) {
    CharacterClip::Describe(v);
    v.Field("direction", direction);
    v.Field("scaleX", scaleX);
}

engine::Playable* CineLookAtClip::CreateClipBehaviour(engine::PlayableGraph& graph, engine::SceneObject*) {
    // The copy of the template comes first, so the clip's own direction and scaleX win over the
    // template's. The timeline entry is still unset here; the track fills it in afterwards.
    auto behaviour = std::make_unique<CineLookAtBehaviour>(template_);
    behaviour->direction = direction;
    behaviour->scaleX = scaleX;
    return graph.Create(std::move(behaviour), 0);
}

glm::vec3 CineLookAtClip::DirectionVector(lookAtDirection direction) {
    switch (direction) {
        case lookAtDirection::north:
        case lookAtDirection::angle:
            return {0.0f, 0.0f, 1.0f};
        case lookAtDirection::northEast:
            return {0.5f, 0.0f, 0.5f};
        case lookAtDirection::east:
            return {1.0f, 0.0f, 0.0f};
        case lookAtDirection::southEast:
            return {0.5f, 0.0f, -0.5f};
        case lookAtDirection::south:
            return {0.0f, 0.0f, -1.0f};
        case lookAtDirection::southWest:
            return {-0.5f, 0.0f, -0.5f};
        case lookAtDirection::west:
            return {-1.0f, 0.0f, 0.0f};
        case lookAtDirection::northWest:
            return {-0.5f, 0.0f, 0.5f};
        // Reached by transform, among others: a zero vector makes the target the character's own
        // position.
        default:
            return glm::vec3(0.0f);
    }
}

glm::vec3 CineLookAtClip::GetLookAtTargetForCharacter(CharacterBehaviour* character,
                                                      lookAtDirection direction) {
    if (!character) {
        engine::Debug::LogWarning("Character may be null in LookAt track");
        return glm::vec3(0.0f);
    }
    return character->GetTransform()->GetPosition() + DirectionVector(direction);
}

void CineLookAtMixerBehaviour::MixFrame(engine::Playable& playable, const engine::FrameData&,
                                        engine::Object* bound) {
    auto* character = dynamic_cast<CharacterBehaviour*>(bound);
    if (!character) return;
    glm::vec3 targetSum(0.0f);
    float weightSum = 0.0f;
    for (int i = 0; i < playable.GetInputCount(); ++i) {
        auto* clip = playable.GetInput(i)->GetBehaviour<CineLookAtBehaviour>();
        if (!clip) continue;
        const float weight = playable.GetInputWeight(i);
        targetSum += clip->GetDirectionForCharacter(character) * weight;
        weightSum += weight;
    }
    // Exactly zero means no clip has a say, and leaving here also keeps the division below from
    // dividing by zero.
    if (weightSum == 0.0f) {
        if (!_director) _director = engine::Runtime::Current().FindObjectOfType<engine::PlayableDirector>();
        const double time = _director ? _director->time : 0.0;
        // With the last weightless frame at 5 and this one at 3, 5 > 3 restores; playing on from 5
        // to 6 does not. Without a director both times stay 0 and nothing is restored.
        if (previousDirectorTime > time) RestorePreviousLookAt(playable, character, time);
        previousDirectorTime = time;
        return;
    }
    // Dividing by the sum keeps a partly eased clip at its full point: a lone clip at weight 0.3
    // gives its point times 0.3 / 0.3. For a character at the origin, north at 0.75 and east at
    // 0.25 give (0.25, 0, 0.75).
    character->SetLookAt(targetSum / weightSum, false);
}

void CineLookAtMixerBehaviour::RestorePreviousLookAt(engine::Playable& playable,
                                                     CharacterBehaviour* character, double time) {
    CineLookAtBehaviour* best = nullptr;
    double bestEnd = 0.0;
    float weights = 0.0f;
    for (int i = 0; i < playable.GetInputCount(); ++i) {
        weights += playable.GetInputWeight(i);
        auto* clip = playable.GetInput(i)->GetBehaviour<CineLookAtBehaviour>();
        if (!clip || !clip->clip) continue;
        const double end = clip->clip->start + clip->clip->duration;
        // Finds the latest end strictly before the time. With ends 2, 5 and 9 and time 6, the clip
        // ending at 2 is taken, 5 replaces it and 9 fails. A clip ending exactly at the time is
        // passed over, and of equal ends the first input wins.
        if (end > bestEnd && end < time) {
            best = clip;
            bestEnd = end;
        }
    }
    // This sum covers every input, also those without a look-at behaviour, which the caller's sum
    // leaves out.
    if (best && std::abs(weights) < 0.00001f)
        character->SetLookAt(best->GetDirectionForCharacter(character), false);
}

bool CineLookAtTrack::AcceptsClip(const engine::PlayableAsset& asset) const {
    return dynamic_cast<const CineLookAtClip*>(&asset) != nullptr;
}

engine::Playable* CineLookAtTrack::CreateMixer(engine::PlayableGraph& graph, engine::SceneObject*,
                                               int inputCount) {
    return graph.Create<CineLookAtMixerBehaviour>(inputCount);
}

engine::Playable* CineLookAtTrack::CreateClipBehaviour(engine::PlayableGraph& graph,
                                                       engine::SceneObject* owner,
                                                       const engine::TimelineClip& clip) {
    engine::Playable* playable = CharacterTrack::CreateClipBehaviour(graph, owner, clip);
    // The pointer does not own the clip, so the timeline entry has to outlive the playable.
    // Restoring skips behaviours where it is null.
    if (auto* behaviour = playable->GetBehaviour<CineLookAtBehaviour>()) behaviour->clip = &clip;
    return playable;
}
