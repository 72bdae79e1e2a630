/*
 * Runs small scene effects that work independently of one another: turning, random placement,
 * following an anchor, a door worked by contacts, start-up switches and a flickering screen. The
 * turning and following parts recompute their transform each frame, while the door reacts only to
 * contacts beginning and ending. The flicker is a routine that draws a random step, blends towards
 * it over several frames and then draws the next. A missing anchor, animator, image or sprite
 * makes its component skip the effect.
 */
#include "hud/SceneDressing.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/Animator.h"
#include "engine/Collider.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/LogCheck.h"
#include "engine/Material.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "level/clock/CustomInvoke.h"

engine::Routine Rotate::OnFirstFrame() {
    angle = GetTransform()->GetEulerAngles();
    return {};
}

void Rotate::OnFrame() {
    // The turn is added to the kept angle, not to one read back from the transform, because a
    // rotation converted back to Euler angles may come out as a different but equivalent triple. A
    // 0.02 s frame adds 2 degrees. A rotation set elsewhere is overwritten on the next frame.
    angle.y += 100.0f * engine::Time::DeltaTime();
    GetTransform()->SetEulerAngles(angle);
}

void RandomPosition::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("xMin", xMin);
    visitor.Field("xMax", xMax);
    visitor.Field("yMin", yMin);
    visitor.Field("yMax", yMax);
}

void RandomPosition::OnCreated() {
    RandomizePosition();
}

void RandomPosition::RandomizePosition() {
    engine::Random& random = engine::Random::Current();
    const float x = random.Float(xMin, xMax);
    const float y = random.Float(yMin, yMax);
    // z is overwritten with 0, so a local depth set in the scene does not survive.
    GetTransform()->localPosition = {x, y, 0.0f};
}

void GemSimpleRotate::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("gemRotationSpeed", gemRotationSpeed);
}

void GemSimpleRotate::OnFrame() {
    engine::Transform* transform = GetTransform();
    // With the turn on the left of the product, even a tilted gem spins about the world's y; on
    // the right it would spin about its own. At the default speed a 0.02 s frame turns it 0.1
    // degree.
    const glm::quat turn = glm::angleAxis(glm::radians(gemRotationSpeed * engine::Time::DeltaTime()),
                                          glm::vec3(0.0f, 1.0f, 0.0f));
    transform->SetRotation(turn * transform->GetRotation());
}

void SimpleFollow::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("anchor", anchor);
    visitor.Field("offset", offset);
    visitor.Field("rotationOffset", rotationOffset);
    visitor.Field("axisFollow", axisFollow);
    visitor.Field("localPosOnLockedAxis", localPosOnLockedAxis);
}

void SimpleFollow::OnFrame() {
    const engine::Transform* followed = anchor.Get();
    if (followed == nullptr) return;
    const glm::vec3 at = followed->GetPosition();
    const glm::vec3& fixed = localPosOnLockedAxis;
    glm::vec3 base;
    // With X, an anchor at (4, 2, 7) and locked values (0, 1, 3) give a base of (4, 1, 3).
    switch (axisFollow) {
        case AxisFollow::All:
            base = at;
            break;
        case AxisFollow::X:
            base = {at.x, fixed.y, fixed.z};
            break;
        case AxisFollow::Y:
            base = {fixed.x, at.y, fixed.z};
            break;
        case AxisFollow::Z:
            base = {fixed.x, fixed.y, at.z};
            break;
        default:
            base = GetTransform()->localPosition;
            break;
    }
    // The offset applies to locked axes too. With rotationOffset it turns with the anchor and
    // stays on the same side of it: (1, 0, 0) becomes (-1, 0, 0) once the anchor has turned 180
    // degrees about y.
    GetTransform()->SetPosition(base + (rotationOffset ? followed->GetRotation() * offset : offset));
}

void DoorsAnimator::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("animator", animator);
}

void DoorsAnimator::OnContactBegan(engine::Collider* other) {
    // One entry per contact begun, and each contact ended removes at most one, so with two
    // colliders inside the door stays open when the first leaves.
    colliders.emplace_back(other);
    if (engine::Animator* door = animator.Get()) door->SetBool("Open", true);
}

void DoorsAnimator::OnContactEnded(engine::Collider* other) {
    const auto at =
        std::find_if(colliders.begin(), colliders.end(),
                     [other](const engine::Ref<engine::Collider>& c) { return c.Raw() == other; });
    if (at != colliders.end()) colliders.erase(at);
    if (colliders.empty())
        if (engine::Animator* door = animator.Get()) door->SetBool("Open", false);
}

void StartAnimator::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("animator", animator);
}

engine::Routine StartAnimator::OnFirstFrame() {
    if (engine::Animator* own = animator.Get()) own->SetEnabled(true);
    return {};
}

void MaterialSwapper::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("mobileMaterial", mobileMaterial);
}

engine::Routine MaterialSwapper::OnFirstFrame() {
    if (auto* image = GetComponent<engine::Image>()) image->material = mobileMaterial;
    return {};
}

void EnviromentReEnabler::OnEnabled() {
    KTN::GameEventSystem::Events().startOfShift.AddListener(
        KTN::Listener::Of(this, &EnviromentReEnabler::OnStart), this);
}

void EnviromentReEnabler::OnStart(LevelComposition*) {
    GetSceneObject()->SetActive(false);
    // The object's own routines stop while it is off: a value tween, which runs on, calls back (and is
    // dropped with the component).
    engine::Tweens::Value(this, 0.0f, 1.0f, 0.1f, [](float) {})->OnComplete([this] { Reenable(); });
}

void EnviromentReEnabler::Reenable() {
    GetSceneObject()->SetActive(true);
}

void TVEnvironmentAlpha::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("tvSpeed", tvSpeed);
    visitor.Field("alphaValue", alphaValue);
    visitor.Field("lerpTime", lerpTime);
}

void TVEnvironmentAlpha::OnEnabled() {
    tvSprite = GetComponent<engine::SpriteRenderer>();
    StartRoutine(Flicker());
}

void TVEnvironmentAlpha::DrawStep() {
    nextDuration = tvSpeed.Value();
    nextAlpha = alphaValue.Value();
    lerpTime = 0.0f;
    // A step shorter than a frame would be drawn again and again within one frame: it lasts a frame.
    const float frame = std::max(engine::Time::DeltaTime(), 1e-3f);
    // The negated comparison also catches a NaN duration, which a plain less-than test would let
    // through.
    if (!(nextDuration >= frame)) {
        if (!warned)
            engine::Debug::LogWarning(
                engine::Where(this, "tvSpeed gives a step shorter than a frame; each step lasts one frame"));
        warned = true;
        nextDuration = frame;
    }
}

engine::Routine TVEnvironmentAlpha::Flicker() {
    DrawStep();
    while (true) {
        co_await engine::WaitForEndOfFrame{};
        // The end is tested before time is added, so the frame that passes the end still draws the
        // full target alpha. DrawStep zeroes lerpTime and leaves a positive duration, so this loop
        // runs at most once a frame; time beyond the old step's end is dropped.
        while (lerpTime >= nextDuration) {
            previousAlpha = nextAlpha;
            DrawStep();
        }
        lerpTime += engine::Time::DeltaTime();
        if (engine::SpriteRenderer* sprite = tvSprite.Get()) {
            // The clamp keeps the last frame of a step from overshooting. From alpha 1 to 0.4 over
            // 0.2 s, a lerpTime of 0.05 gives t = 0.25 and alpha 0.85.
            const float t = std::clamp(lerpTime / nextDuration, 0.0f, 1.0f);
            sprite->color = {1.0f, 1.0f, 1.0f, previousAlpha + (nextAlpha - previousAlpha) * t};
        }
    }
}
