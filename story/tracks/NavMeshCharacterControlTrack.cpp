/*
 * Walks a character along a navigation mesh path over a clip's length and holds it at a target
 * between clips. The track hands each behaviour its timeline clip, whose duration and eases shape
 * the walk. Unless `ignorePause` is set, the behaviour turns local time into a path fraction
 * through its curve, the fraction into a point on the path, and that point into a world position.
 * Path and curve are built on first need and then kept. The mixer acts when the clip weights sum
 * to about zero, and on a skip.
 */
#include "story/tracks/NavMeshCharacterControlTrack.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "characters/CharacterBehaviour.h"
#include "characters/PlaneProj.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/NavMesh.h"
#include "engine/PlayableDirector.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"

namespace {
constexpr float kSlope = 0.7853982f;
constexpr float kNear = 0.00001f;

float InverseLerp(float a, float b, float value) {
    return a == b ? 0.0f : (value - a) / (b - a);
}

void DescribeByName(engine::FieldVisitor& v, const char* name, KTN::SceneObjectByPath& reference) {
    v.Field(name, reference.sceneObjectName);
}

// Searches only while the cache is empty, so a name that finds nothing is tried again on the next
// call and a found object is not looked up every frame.
engine::SceneObject* Cached(engine::Ref<engine::SceneObject>& cache, KTN::SceneObjectByPath& reference) {
    if (!cache) cache = reference.Get();
    return cache.Get();
}
}  // namespace

void NavMeshCharacterControlBehaviour::Describe(engine::FieldVisitor& v) {
    v.Field("ignorePause", ignorePause);
    DescribeByName(v, "startObject", startObject);
    DescribeByName(v, "targetObject", targetObject);
    v.Field("useWorldPosition", useWorldPosition);
    v.Field("forceOrientationOnArrive", forceOrientationOnArrive);
    v.Field("lookAtDirection", lookAtDirection);
}

engine::SceneObject* NavMeshCharacterControlBehaviour::StartPoint() {
    return Cached(_startPoint, startObject);
}

engine::SceneObject* NavMeshCharacterControlBehaviour::TargetPoint() {
    return Cached(_targetPoint, targetObject);
}

// Gives positions in the navigation mesh coordinates the path is kept in. They pass unchanged with
// `useWorldPosition` or without a PlaneProj instance; InverseResolve must keep the same cases, or
// points would come back in other coordinates.
glm::vec3 NavMeshCharacterControlBehaviour::Resolve(glm::vec3 position) const {
    if (useWorldPosition) return position;
    PlaneProj* projection = PlaneProj::Instance();
    return projection ? projection->WorldToNavmesh(position) : position;
}

glm::vec3 NavMeshCharacterControlBehaviour::InverseResolve(glm::vec3 position) const {
    if (useWorldPosition) return position;
    PlaneProj* projection = PlaneProj::Instance();
    return projection ? projection->NavmeshToWorld(position) : position;
}

bool NavMeshCharacterControlBehaviour::BuildPath() {
    engine::SceneObject* target = TargetPoint();
    if (!target) {
        engine::Debug::LogWarning("Target point has not been set in NavMeshCharacterControlClip");
        return false;
    }
    // The flag is set only once a target is known, so a call without one leaves the path to a
    // later call. Once set, moving the start or target object no longer changes the path.
    if (pathBuilt) return true;
    pathBuilt = true;
    engine::SceneObject* start = StartPoint();
    // Without a start object the walk begins where the character stands at this first call, or at
    // the origin without a character.
    const glm::vec3 source =
        start ? Resolve(start->GetTransform()->GetPosition())
              : Resolve(characterBehaviour ? characterBehaviour->GetTransform()->GetPosition()
                                           : glm::vec3(0.0f));
    engine::NavMesh::CalculatePath(source, Resolve(target->GetTransform()->GetPosition()), thePath);
    pathLength = 0.0f;
    for (size_t i = 1; i < thePath.corners.size(); ++i)
        pathLength += glm::distance(thePath.corners[i - 1], thePath.corners[i]);
    return true;
}

// Existing keys end the call, so the curve is built once. Its ends are pinned at 0 and 1; an ease
// flattens its end and adds a key where it meets the steady part.
void NavMeshCharacterControlBehaviour::BuildCurve() {
    if (!theCurve.keys().empty() || !clip) return;
    const bool easeIn = clip->easeInDuration > 0.0;
    const bool easeOut = clip->easeOutDuration > 0.0;
    theCurve.AddKey(engine::Keyframe{0.0f, 0.0f, 0.0f, easeIn ? 0.0f : kSlope});
    theCurve.AddKey(engine::Keyframe{1.0f, 1.0f, easeOut ? 0.0f : kSlope, 0.0f});
    const float duration = static_cast<float>(clip->duration);
    if (easeIn && duration > 0.0f) {
        // With a duration of 4 and an ease-in of 1, t is 0.25 and the value 0.125, half of what an
        // even pace would have covered.
        const float t = static_cast<float>(clip->easeInDuration) / duration;
        theCurve.AddKey(engine::Keyframe{t, t * 0.5f, kSlope, kSlope});
    }
    if (easeOut && duration > 0.0f) {
        // Mirrors the ease-in: with a duration of 4 and an ease-out of 1, t is 0.75 and the value
        // 0.875.
        const float t = 1.0f - static_cast<float>(clip->easeOutDuration) / duration;
        theCurve.AddKey(engine::Keyframe{t, (t + 1.0f) * 0.5f, kSlope, kSlope});
    }
}

// Adds up the stretches between corners until their share of the path reaches r, then interpolates
// inside that stretch. With stretches of 3 and 1 and r = 0.5, the first covers 0.75 of the path,
// so t is 0.5 / 0.75, about 0.67, and the point lies 2 along it.
glm::vec3 NavMeshCharacterControlBehaviour::PositionOnPath(float r, glm::vec3& nextCorner) const {
    const std::vector<glm::vec3>& corners = thePath.corners;
    nextCorner = glm::vec3(0.0f);
    if (corners.empty()) return glm::vec3(0.0f);
    if (r <= 0.0f) {
        nextCorner = corners.back();
        return corners.front();
    }
    if (r >= 1.0f) {
        nextCorner = corners.back();
        return corners.back();
    }
    float covered = 0.0f;
    for (size_t i = 1; i < corners.size(); ++i) {
        const float before = covered;
        covered += glm::distance(corners[i - 1], corners[i]);
        if (pathLength > 0.0f && r <= covered / pathLength) {
            const float t = InverseLerp(before / pathLength, covered / pathLength, r);
            nextCorner = corners[i];
            return corners[i - 1] + (corners[i] - corners[i - 1]) * t;
        }
    }
    return glm::vec3(0.0f);
}

void NavMeshCharacterControlBehaviour::MixFrame(engine::Playable& playable, const engine::FrameData&,
                                                engine::Object* bound) {
    if (!BindCharacter(bound)) return;
    CharacterBehaviour* character = characterBehaviour.Get();
    if (ignorePause) {
        if (sentGoToMessage) return;
        sentGoToMessage = true;
        engine::SceneObject* target = TargetPoint();
        const double duration = clip ? clip->duration : 0.0;
        const float speed = duration > 0.0 ? static_cast<float>(pathLength / duration) : 0.0f;
        character->CinematicMoveTo(target ? target->GetTransform()->GetPosition() : glm::vec3(0.0f), speed);
        return;
    }
    engine::SceneObject* start = StartPoint();
    engine::SceneObject* target = TargetPoint();
    // Start and target at one spot mean standing still, so the character is placed and turned
    // without a path.
    if (start && target &&
        glm::distance(start->GetTransform()->GetPosition(), target->GetTransform()->GetPosition()) < kNear) {
        const glm::vec3 at = start->GetTransform()->GetPosition();
        character->GetTransform()->SetPosition(at);
        character->SetLookAt(Resolve(at) + CineLookAtClip::DirectionVector(lookAtDirection), true);
        return;
    }
    BuildPath();
    BuildCurve();
    const double duration = playable.GetDuration();
    const double localTime = playable.GetTime();
    const float r = duration > 0.0 ? theCurve.Evaluate(static_cast<float>(localTime / duration)) : 1.0f;
    glm::vec3 nextCorner;
    const glm::vec3 onPath = PositionOnPath(r, nextCorner);
    const glm::vec3 world = InverseResolve(onPath);
    const double easeOut = clip ? clip->easeOutDuration : 0.0;
    // During the ease-out the look point swings from the next corner to `lookAtDirection`. With a
    // duration of 4 and an ease-out of 1, a local time of 3.5 gives t = 0.5, halfway between the
    // two directions.
    if (forceOrientationOnArrive && easeOut > 0.0 && localTime > duration - easeOut) {
        const float t = static_cast<float>((localTime - (duration - easeOut)) / easeOut);
        const glm::vec3 base = Resolve(character->GetTransform()->GetPosition());
        const glm::vec3 toCorner = nextCorner - base;
        const glm::vec3 heading = glm::length(toCorner) > 0.0f ? glm::normalize(toCorner) : glm::vec3(0.0f);
        nextCorner = base + heading + (CineLookAtClip::DirectionVector(lookAtDirection) - heading) * t;
    }
    character->SetLookAt(nextCorner, false);
    character->GetTransform()->SetPosition(world);
}

void NavMeshCharacterControlClip::Describe(engine::FieldVisitor& v) {
    CharacterClip::Describe(v);
    v.Field("template", template_);
}

// The behaviour is a copy, so the path, curve and flags it fills in while playing stay out of the
// template. `behaviour` is taken before the move, which empties `made`, and does not own the
// object.
engine::Playable* NavMeshCharacterControlClip::CreateClipBehaviour(engine::PlayableGraph& graph,
                                                                   engine::SceneObject*) {
    auto made = std::make_unique<NavMeshCharacterControlBehaviour>(template_);
    behaviour = made.get();
    thePlayable = graph.Create(std::move(made), 0);
    return thePlayable;
}

// Subscribes with this mixer as the owner; OnBehaviourDestroyed unregisters the same pointer, so
// that a skip does not reach a destroyed mixer.
void NavMeshCharacterControlMixerBehaviour::OnBehaviourCreated(engine::Playable& playable) {
    thePlayable = &playable;
    KTN::GameEventSystem::Events().cinematicSkipped.AddListener(
        KTN::Listener::Of(this, &NavMeshCharacterControlMixerBehaviour::OnSkip), this);
}

void NavMeshCharacterControlMixerBehaviour::OnBehaviourDestroyed(engine::Playable&) {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void NavMeshCharacterControlMixerBehaviour::MixFrame(engine::Playable& playable, const engine::FrameData&,
                                                     engine::Object* bound) {
    if (!theCharacterBehaviour)
        if (auto* character = dynamic_cast<CharacterBehaviour*>(bound)) theCharacterBehaviour = character;
    CharacterBehaviour* character = theCharacterBehaviour.Get();
    if (!character || playable.GetInputCount() == 0) return;
    if (!_director) _director = engine::Runtime::Current().FindObjectOfType<engine::PlayableDirector>();
    const double time = _director ? _director->time : 0.0;
    double bestEnd = 0.0;
    glm::vec3 hold(0.0f);
    glm::vec3 look(0.0f);
    float weights = 0.0f;
    // Picks the latest end among the clips that are over, counting a clip as over from 0.1 before
    // its end. At time 5, of clips ending at 3, 5.05 and 8, the second is chosen.
    for (int i = 0; i < playable.GetInputCount(); ++i) {
        weights += playable.GetInputWeight(i);
        auto* clip = playable.GetInput(i)->GetBehaviour<NavMeshCharacterControlBehaviour>();
        if (!clip || !clip->clip) continue;
        const double end = clip->clip->end();
        engine::SceneObject* target = clip->TargetPoint();
        if (end <= time + 0.1 && end > bestEnd && target) {
            bestEnd = end;
            hold = target->GetTransform()->GetPosition();
            look = clip->forceOrientationOnArrive
                       ? CineLookAtClip::GetLookAtTargetForCharacter(character, clip->lookAtDirection)
                       : glm::vec3(0.0f);
        }
    }
    // `bestEnd` is still 0 when no clip qualified, and the character is then left alone. A zero
    // `look` means no forced orientation, so its facing is kept.
    if (bestEnd > 0.0 && std::abs(weights) < kNear) {
        character->GetTransform()->SetPosition(hold);
        if (glm::length(look) >= kNear) character->SetLookAt(look, false);
    }
}

// Moves the character again for each clip that ends later than those before it, so the last move
// belongs to the latest end whatever the input order. With ends of 3, 8 and 5, the third clip is
// passed over.
void NavMeshCharacterControlMixerBehaviour::OnSkip() {
    CharacterBehaviour* character = theCharacterBehaviour.Get();
    if (!character || !thePlayable) return;
    double latest = 0.0;
    for (int i = 0; i < thePlayable->GetInputCount(); ++i) {
        auto* clip = thePlayable->GetInput(i)->GetBehaviour<NavMeshCharacterControlBehaviour>();
        if (!clip || !clip->clip) continue;
        engine::SceneObject* target = clip->TargetPoint();
        if (!target || clip->clip->end() <= latest) continue;
        latest = clip->clip->end();
        character->GetTransform()->SetPosition(target->GetTransform()->GetPosition());
        character->SetLookAt(CineLookAtClip::GetLookAtTargetForCharacter(character, clip->lookAtDirection),
                             false);
    }
}

bool NavMeshCharacterControlTrack::AcceptsClip(const engine::PlayableAsset& asset) const {
    return dynamic_cast<const NavMeshCharacterControlClip*>(&asset) != nullptr;
}

engine::Playable* NavMeshCharacterControlTrack::CreateMixer(engine::PlayableGraph& graph,
                                                            engine::SceneObject*, int inputCount) {
    return graph.Create<NavMeshCharacterControlMixerBehaviour>(inputCount);
}

// Stores the clip's address, not a copy, so the clip must outlive the behaviour. Without it
// BuildCurve adds no keys and the mixer passes the behaviour over.
engine::Playable* NavMeshCharacterControlTrack::CreateClipBehaviour(engine::PlayableGraph& graph,
                                                                    engine::SceneObject* owner,
                                                                    const engine::TimelineClip& clip) {
    engine::Playable* playable = CharacterTrack::CreateClipBehaviour(graph, owner, clip);
    if (auto* behaviour = playable->GetBehaviour<NavMeshCharacterControlBehaviour>()) behaviour->clip = &clip;
    return playable;
}
