/*
 * Turns pointer drags into the pose of a chair and its sitter. Init seats the customer, loads each
 * part's start and wanted value and counts the editable parts; Tick then feeds the finger to those
 * parts, and OnLateFrame writes their values to the chair pieces and the character's bones. A part
 * released close enough to its wanted value locks itself and lowers the shared count, and Tick
 * reports success once that count is used up. Seating has to come before the parts' own Init,
 * because it measures the tracks on which the handles are placed.
 */
#include "minigames/Armchair/Armchair.h"

#include <algorithm>
#include <cmath>

#include "characters/Character.h"
#include "characters/CharacterBehaviour.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/FieldVisitor.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/TransformExtensions.h"
#include "minigames/Armchair/ArmchairMinigameWindow.h"

namespace ArmchairMiniGame {

namespace {
// Shared by the chairs of one runtime: InitCallBacks restarts the count, so it belongs to the
// chair initialised last.
struct ArmchairLocal {
    int expectedPartCount = 0;
    glm::vec2 fingerPosition{0.0f};
};
}  // namespace

int& Armchair::expectedPartCount() {
    return engine::RuntimeLocal<ArmchairLocal>::Get().expectedPartCount;
}

glm::vec2& Armchair::fingerPosition() {
    return engine::RuntimeLocal<ArmchairLocal>::Get().fingerPosition;
}

void Armchair::CharacterPart::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("min", min);
    visitor.Field("max", max);
    visitor.Field("boneName", boneName);
}

// Sets the rotation outright instead of adding to it, so whatever the clip gave this bone is
// replaced. A bone that was not found is skipped.
void Armchair::CharacterPart::Update(float value) {
    if (engine::Transform* own = bone.Get())
        own->localRotation = glm::normalize(glm::slerp(min, max, std::clamp(value, 0.0f, 1.0f)));
}

void Armchair::CharacterPart::SetBoneFromName(Character* character) {
    bone = character ? KTN::TransformExtensions::FindRecursive(character->GetTransform(), boneName) : nullptr;
}

void Armchair::ChairPart::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("movingTransform", movingTransform);
    visitor.Field("phantomTransform", phantomTransform);
    visitor.Field("phantomSprites", phantomSprites);
    visitor.Field("cursorTransform", cursorTransform);
    visitor.Field("minValue", minValue);
    visitor.Field("maxValue", maxValue);
    visitor.Field("rotate", rotate);
    visitor.Field("minTransform", minTransform);
    visitor.Field("maxTransform", maxTransform);
    visitor.Field("foundPosition", foundPosition);
    visitor.Field("enteredOkZone", enteredOkZone);
    visitor.Field("exitedOkZone", exitedOkZone);
    visitor.Field("onPressed", onPressed);
    visitor.Field("onRelease", onRelease);
    visitor.Field("tolerance", tolerance);
    visitor.Field("fingerSize", fingerSize);
    visitor.Field("characterParts", characterParts);
}

// The handle is shown exactly while the part can be dragged. Phantom sprites are not touched here;
// Init sets them.
void Armchair::ChairPart::Editable(bool value) {
    _editable = value;
    if (engine::Transform* cursor = cursorTransform.Get()) cursor->GetSceneObject()->SetActive(value);
}

// Moves only the handle, along the line between the track ends: with ends at x -1 and 3, a value
// of 0.25 puts it at x 0. The chair piece follows at the next Update.
void Armchair::ChairPart::currentValue(float v) {
    _currentValue = v;
    if (engine::Transform* cursor = cursorTransform.Get())
        cursor->SetPosition({glm::mix(minFingerPosition, maxFingerPosition, v), 0.0f});
}

void Armchair::ChairPart::wantedValue(float v) {
    _wantedValue = v;
    SetTransform(phantomTransform.Get(), v);
}

// The values come after SetCharacter has cached the track ends, since currentValue places the
// handle between them. The closing Update poses the piece at once instead of waiting for the late
// frame.
void Armchair::ChairPart::Init(bool editable, float startValue, float wanted) {
    Editable(editable);
    for (const auto& sprite : phantomSprites)
        if (sprite) sprite->SetEnabled(editable);
    currentValue(startValue);
    wantedValue(wanted);
    Update();
}

void Armchair::ChairPart::SetCharacter(Character* character) {
    // The ends are cached as world positions, so a chair moved after seating needs this call
    // again. If either end is missing, or both coincide on a new part, length stays 0 and
    // CheckFinger moves nothing.
    if (minTransform && maxTransform) {
        minFingerPosition = glm::vec2(minTransform->GetPosition());
        maxFingerPosition = glm::vec2(maxTransform->GetPosition());
        length = glm::distance(minFingerPosition, maxFingerPosition);
        if (length > 0.0f) dir = (maxFingerPosition - minFingerPosition) / length;
    }
    if (character != nullptr)
        for (CharacterPart& part : characterParts) part.SetBoneFromName(character);
}

void Armchair::ChairPart::CheckFinger(glm::vec2 finger) {
    const engine::Input& input = engine::Runtime::Current().GetInput();
    // Release is judged before any new press, on the value left by the last dragged frame. With
    // wanted 0.6 and tolerance 0.05, letting go at 0.63 finishes the part, while 0.66 leaves it
    // editable for another try.
    if (drag && input.PointerUp()) {
        drag = false;
        onRelease.Invoke();
        if (std::abs(_currentValue - _wantedValue) < tolerance) {
            foundPosition.Invoke();
            Editable(false);
        }
    }
    if (input.PointerDown()) {
        const glm::vec2 handle =
            cursorTransform ? glm::vec2(cursorTransform->GetPosition()) : glm::vec2(0.0f);
        // A press counts only within fingerSize of the handle; elsewhere it ends this frame's
        // work. A press that hits runs on into the drag below, so the value follows the finger in
        // the same frame.
        drag = glm::distance(handle, finger) < fingerSize;
        if (!drag) return;
        onPressed.Invoke();
    }
    if (!drag || length <= 0.0f) return;
    const float before = _currentValue;
    // Projects the finger on the track, ignoring sideways distance. On a track from (0,0) to
    // (0,2), a finger at (0.7,1.5) gives 1.5 / 2 = 0.75; past the ends the value stays at 0 or 1.
    const float v = std::clamp(glm::dot(finger - minFingerPosition, dir) / length, 0.0f, 1.0f);
    currentValue(v);
    // Events fire on crossings between two frames' values. With wanted 0.5 and tolerance 0.05,
    // going from 0.40 to 0.48 enters the zone, while a jump from 0.40 to 0.60 raises neither
    // event.
    const bool wasInside = std::abs(before - _wantedValue) <= tolerance;
    const bool inside = std::abs(v - _wantedValue) <= tolerance;
    if (inside && !wasInside) enteredOkZone.Invoke();
    if (!inside && wasInside) exitedOkZone.Invoke();
}

void Armchair::ChairPart::SetTransform(engine::Transform* transform, float v) const {
    if (transform == nullptr) return;
    // Maps 0..1 to the part's own range, in degrees when rotating and in local height otherwise:
    // -20 to 40 at 0.5 gives 10.
    const float x = minValue + (maxValue - minValue) * std::clamp(v, 0.0f, 1.0f);
    if (rotate) {
        transform->localRotation = glm::angleAxis(glm::radians(x), glm::vec3(1.0f, 0.0f, 0.0f));
    } else {
        const glm::vec3 moving = movingTransform ? movingTransform->localPosition : transform->localPosition;
        transform->localPosition = {moving.x, x, moving.z};
    }
}

void Armchair::ChairPart::Update() {
    if (!movingTransform) return;
    SetTransform(movingTransform.Get(), _currentValue);
    for (CharacterPart& part : characterParts) part.Update(_currentValue);
}

void Armchair::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("_character", _character);
    visitor.Field("clip", clip);
    visitor.Field("characterPosition", characterPosition);
    visitor.Field("upgradeLevel", upgradeLevel);
    visitor.Field("chairBack", chairBack);
    visitor.Field("chairHeight", chairHeight);
    visitor.Field("chairLegs", chairLegs);
}

void Armchair::OnAllPartsDo(const std::function<void(ChairPart&)>& action) {
    action(chairLegs);
    action(chairBack);
    action(chairHeight);
}

void Armchair::Seat(Character* character) {
    _character = character;
    // Runs even for a null character, so that the tracks are measured for an empty chair too.
    OnAllPartsDo([character](ChairPart& part) { part.SetCharacter(character); });
    if (character == nullptr) return;
    engine::Transform* transform = character->GetTransform();
    transform->SetParent(characterPosition.Get(), false);
    KTN::TransformExtensions::Reset(transform);
}

void Armchair::Behaviour(CharacterBehaviour* behaviour) {
    Seat(behaviour ? behaviour->GetComponent<Character>() : nullptr);
}

Character* Armchair::SatCharacter() {
    // Falls back to a character already placed under the chair and seats it, which also binds the
    // bones. Until one is found, the search repeats at each call.
    if (!_character)
        if (Character* found = GetSceneObject()->GetComponentInChildren<Character>(true)) Seat(found);
    return _character.Get();
}

void Armchair::Init(const ArmchairPreset* preset, CharacterBehaviour* customer) {
    Behaviour(customer);
    if (preset != nullptr) {
        chairLegs.Init(preset->legs.editable, preset->legs.startValue, preset->legs.wantedValue);
        chairBack.Init(preset->back.editable, preset->back.startValue, preset->back.wantedValue);
        chairHeight.Init(preset->height.editable, preset->height.startValue, preset->height.wantedValue);
    }
    // Comes last because it counts the parts that the preset has just made editable.
    InitCallBacks();
}

void Armchair::InitCallBacks() {
    expectedPartCount() = 0;
    OnAllPartsDo([this](ChairPart& part) {
        if (!part.Editable()) return;
        ++expectedPartCount();
        part.foundPosition.AddListener<&Armchair::PartFound>(this);
    });
}

bool Armchair::Tick() {
    const glm::vec2 pointer = engine::Runtime::Current().GetInput().PointerPosition();
    const engine::Camera* camera = engine::Camera::main();
    fingerPosition() = camera ? glm::vec2(camera->ScreenToWorldPoint({pointer, 0.0f})) : pointer;
    const glm::vec2 finger = fingerPosition();
    OnAllPartsDo([finger](ChairPart& part) {
        if (part.Editable()) part.CheckFinger(finger);
    });
    // The last part's release lowers the count inside the loop above, so success is reported in
    // that same call. A chair with no editable part succeeds at once.
    return expectedPartCount() <= 0;
}

void Armchair::OnLateFrame() {
    Character* seated = SatCharacter();
    if (seated != nullptr && clip && clip->length > 0.0f) {
        engine::Animator* animator = seated->GetAnimator();
        engine::SceneObject* posed = animator ? animator->GetSceneObject() : seated->GetSceneObject();
        // Wraps real time into the clip: at 7.5 s a 2 s clip is sampled at 1.5 s. The length test
        // above keeps fmod from dividing by zero.
        const float at = std::fmod(static_cast<float>(engine::Time::RealTimeSinceStart()), clip->length);
        clip->SampleAnimation(posed, at);
    }
    // Has to follow the sampling, or the clip would overwrite the bones that the parts turn.
    OnAllPartsDo([](ChairPart& part) { part.Update(); });
}

}  // namespace ArmchairMiniGame
