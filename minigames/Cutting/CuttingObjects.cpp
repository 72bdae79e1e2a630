/*
 * Turns pointer movement into cuts and moves the objects being cut. During a press the knife
 * follows the pointer and switches its trigger circle by movement. The throwable is the one that
 * notices contact: it looks up the knife behind the touching collider and reports itself through
 * it, so listeners need to know only the knife. It then spawns its halves and hides itself. A
 * throw starts from the position stored by Init, so Init must come first.
 */
#include "minigames/Cutting/CuttingObjects.h"

#include <cmath>
#include <string>

#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/FieldVisitor.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Rigidbody2D.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "level/clock/CustomInvoke.h"

namespace CuttingMiniGame {

void KnifeDraggable::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("bladeTrailTemplate", bladeTrailTemplate);
    visitor.Field("minCuttingVelocity", minCuttingVelocity);
    visitor.Field("OnCut", OnCut);
    visitor.Field("OnObjectCut", OnObjectCut);
}

engine::Routine KnifeDraggable::OnFirstFrame() {
    cam = engine::Camera::main();
    rb = GetComponent<engine::Rigidbody2D>();
    circleCollider = GetComponent<engine::CircleCollider2D>();
    return {};
}

glm::vec2 KnifeDraggable::PointerWorld() const {
    const glm::vec2 pointer = engine::Runtime::Current().GetInput().PointerPosition();
    if (const engine::Camera* camera = cam.Get())
        return glm::vec2(camera->ScreenToWorldPoint({pointer, 0.0f}));
    // Without a camera the screen position is used unchanged.
    return pointer;
}

void KnifeDraggable::OnFrame() {
    const engine::Input& input = engine::Runtime::Current().GetInput();
    if (input.PointerDown())
        StartCutting();
    else if (input.PointerUp())
        StopCutting();
    if (!isCutting) return;
    const glm::vec2 p = PointerWorld();
    if (engine::Rigidbody2D* body = rb.Get()) body->MovePosition(p);
    // At 0.02 s a frame and a threshold of 0.01, the pointer must have moved more than 0.005 units
    // since the last frame. A longer frame needs less movement.
    if (engine::CircleCollider2D* circle = circleCollider.Get())
        circle->SetEnabled(glm::length(p - previousPosition) * engine::Time::DeltaTime() * 100.0f >
                           minCuttingVelocity);
    previousPosition = p;
}

void KnifeDraggable::StartCutting() {
    isCutting = true;
    if (bladeTrailTemplate != nullptr)
        currentBladeTrail = engine::Instantiate(bladeTrailTemplate, GetTransform());
    // Starting from the pointer keeps the jump from the end of the last stroke from counting as
    // movement; in the frame of the press the distance is 0.
    previousPosition = PointerWorld();
    if (engine::CircleCollider2D* circle = circleCollider.Get()) circle->SetEnabled(false);
    // Raised by the press itself, whether or not anything is hit; the window uses it to hide the
    // hint.
    OnCut.Invoke();
}

void KnifeDraggable::StopCutting() {
    isCutting = false;
    if (engine::SceneObject* trail = currentBladeTrail.Get()) {
        // Detached so that the old trail does not move with the knife during the 2 seconds before
        // it is destroyed.
        trail->GetTransform()->SetParent(nullptr);
        engine::Destroy(trail, 2.0f);
    }
    currentBladeTrail.Reset();
    if (engine::CircleCollider2D* circle = circleCollider.Get()) circle->SetEnabled(false);
}

void KnifeDraggable::ObjectCut(ThrowableCuttingObject* cutObject) {
    OnObjectCut.Invoke(cutObject);
}

void ThrowableCuttingObject::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("objectSliced", objectSliced);
    visitor.Field("startForce", startForce);
    visitor.Field("effectSprite", effectSprite);
}

engine::Sprite* ThrowableCuttingObject::EffectSprite() const {
    return effectSprite.Get();
}

void ThrowableCuttingObject::Init() {
    startPosition = glm::vec2(GetTransform()->GetPosition());
    rb = GetComponent<engine::Rigidbody2D>();
}

void ThrowableCuttingObject::Throw() {
    // Tested when the throw comes due, not when it is scheduled, so an object cut during its delay
    // is not thrown.
    if (GetSceneObject()->ActiveInHierarchy()) StartRoutine(ThrowRoutine());
}

void ThrowableCuttingObject::ThrowDelayed(float delay) {
    KTN::CustomInvoke::Invoke(
        this, [this] { Throw(); }, delay);
}

engine::Routine ThrowableCuttingObject::ThrowRoutine() {
    if (!rb) rb = GetComponent<engine::Rigidbody2D>();
    engine::Rigidbody2D* body = rb.Get();
    if (body == nullptr) co_return;
    body->bodyType = engine::RigidbodyType2D::Dynamic;
    body->velocity = glm::vec2(0.0f);
    co_await engine::WaitForNextFrame{};
    engine::Transform* transform = GetTransform();
    // Restores x and y only; Init stored no z, so the current one is kept.
    transform->SetPosition({startPosition, transform->GetPosition().z});
    // Read again through the reference, because the body may have gone during the frame waited.
    if (engine::Rigidbody2D* still = rb.Get()) {
        // Cleared a second time, since the body is dynamic by now and may have gained speed during
        // the wait. The impulse then starts from rest, and its direction follows the rotation
        // taken from the spawn point.
        still->velocity = glm::vec2(0.0f);
        still->AddForce(glm::vec2(transform->Up()) * startForce, engine::ForceMode2D::Impulse);
    }
}

void ThrowableCuttingObject::OnContactBegan(engine::Collider* other) {
    engine::SceneObject* otherObject = other->GetSceneObject();
    if (otherObject->GetName().find("Knife") == std::string::npos) return;
    KnifeDraggable* knife = otherObject->GetComponent<KnifeDraggable>();
    // The collider may sit on a child of the knife, so the parent is tried as well.
    if (knife == nullptr && otherObject->GetTransform()->GetParent())
        knife = otherObject->GetTransform()->GetParent()->GetSceneObject()->GetComponent<KnifeDraggable>();
    const glm::vec2 knifePosition(otherObject->GetTransform()->GetPosition());
    // Runs the listeners at once: the window deactivates this object in here, and the steps below
    // still run on it.
    if (knife != nullptr) knife->ObjectCut(this);
    SpawnHalves(knifePosition);
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(false);
    if (auto* collider = GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
}

void ThrowableCuttingObject::SpawnHalves(glm::vec2 knifePosition) {
    if (objectSliced == nullptr) return;
    engine::Transform* transform = GetTransform();
    const glm::vec2 position(transform->GetPosition());
    glm::vec2 d = knifePosition - position;
    // With both positions equal there is no direction to normalize, so straight up is used.
    d = glm::length(d) > 0.0f ? glm::normalize(d) : glm::vec2(0.0f, 1.0f);
    // Placed beside this object, not under it, or the halves would be hidden when the cut
    // deactivates it.
    engine::SceneObject* halves = engine::Instantiate(objectSliced, transform->GetParent());
    engine::Transform* at = halves->GetTransform();
    at->SetPosition(transform->GetPosition());
    at->SetRotation(transform->GetRotation());
    halves->SetActive(true);
    at->localScale = transform->localScale;
    // Up along d, turned about the screen normal only: the angle whose up vector (-sin, cos) is d.
    at->SetEulerAngles({0.0f, 0.0f, glm::degrees(std::atan2(-d.x, d.y))});
    // A knife exactly to the right gives d = (1, 0) and an angle of -90 degrees, so right is (0,
    // -1): child 0 is pushed up and child 1 down. With a startForce of 15 each impulse is 7.5.
    const glm::vec2 right(at->Right());
    for (int i = 0; i < 2 && i < at->ChildCount(); ++i)
        if (auto* body = at->GetChild(i)->GetSceneObject()->GetComponent<engine::Rigidbody2D>())
            body->AddForce((i == 0 ? -right : right) * startForce * 0.5f, engine::ForceMode2D::Impulse);
    engine::Destroy(halves, 3.0f);
}

}  // namespace CuttingMiniGame
