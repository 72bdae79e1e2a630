/*
 * Runs a luggage game in two steps. The window puts the luggage form under a holder, turns it by a
 * random angle and lists the objects to tap; once the taps have emptied that list, the first phase
 * triggers the second. There a drag around the centre sets a wanted rotation, which the window
 * approaches on fixed steps, until the luggage has stayed upright long enough. The phases share
 * the window's rotation and outline through _context, and the victory phase reports completion and
 * finish.
 */
#include "minigames/LuggageSize/LuggageSizeMiniGameWindow.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "app/data/ContentBounds.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/MethodBinding.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "minigames/core/MiniGameHost.h"
#include "stations/Luggage.h"

namespace LuggageSizeMiniGame {

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
// From this catchup on, SetRotationAngle writes the rotation at once and does not wait for a fixed
// step.
constexpr float kImmediateCatchup = 0.999f;
}  // namespace

void LuggageSizeMiniGamePreset::Describe(engine::FieldVisitor& visitor) {
    MiniGamePreset::Describe(visitor);
    // Zero is accepted here, but SetObjectCount raises it to one object.
    visitor.Field("buttonCount", buttonCount, 0, static_cast<int>(ContentBounds::kMaxMinigameItems));
    visitor.Field("rotationRanges", rotationRanges, ContentBounds::kMaxMinigameItems);
}

void LuggageSizeMiniGameWindow::Describe(engine::FieldVisitor& visitor) {
    MiniGameWindow::Describe(visitor);
    visitor.Field("luggageTransform", luggageTransform);
    visitor.Field("luggageOutline", luggageOutline);
    visitor.Field("cheatLuggage", cheatLuggage);
}

void LuggageSizeMiniGameWindow::InitMiniGameWindow(MiniGame* minigame, Customer* customer) {
    selectedGame =
        BaseInit<LuggageSizeMiniGamePreset, LuggageState, LuggageSizeMiniGameWindow>(minigame, customer);
    const std::string asset = selectedGame->GetName();
    if (selectedGame->rotationRanges.empty())
        throw std::runtime_error(fmt::format("{0} has no rotationRanges", asset));
    const MiniGameHost& host = MiniGameHost::Installed();
    // Without a customer the window's cheatLuggage stands in; if neither gives any luggage, the
    // start fails.
    const Luggage* luggage = customer ? host.CustomerLuggage(customer) : cheatLuggage;
    if (luggage == nullptr) throw std::runtime_error(fmt::format("{0}: no luggage to size", asset));
    engine::Transform* holder = luggageTransform ? luggageTransform->GetTransform() : GetTransform();
    engine::SceneObject* instance = host.LuggageForm(luggage, holder, minigame);
    if (instance == nullptr)
        throw std::runtime_error(fmt::format("{0} has no form for this minigame", luggage->GetName()));
    // Stored before the checks below, so if one of them throws the window still refers to the form
    // and OnClosed can destroy it.
    luggageInstance = instance;
    const std::vector<ObjectToTapManager*> managers =
        instance->GetComponentsInChildren<ObjectToTapManager>(true);
    if (managers.empty())
        throw std::runtime_error(
            fmt::format("the form of {0} has no ObjectToTapManager", luggage->GetName()));
    objectsToTap.clear();
    // Only the first manager found decides which objects are in play.
    for (ObjectToTap* object : managers.front()->SetObjectCount(selectedGame->buttonCount))
        objectsToTap.emplace_back(object);
    if (objectsToTap.empty())
        throw std::runtime_error(fmt::format("the form of {0} has no object to tap", luggage->GetName()));
    engine::Random& random = engine::Random::Current();
    const KTN::Core::MinMaxRange& range =
        selectedGame->rotationRanges[random.Index(selectedGame->rotationRanges.size())];
    // A catchup of 1 turns the luggage at once and also sets the wanted rotation, so the fixed
    // steps do not pull it away from its starting angle.
    SetRotationAngle(range.Value(), 1.0f);
    for (const engine::Ref<ObjectToTap>& ref : objectsToTap)
        if (ObjectToTap* object = ref.Get()) {
            object->onTap.AddListener<&LuggageSizeMiniGameWindow::OnTap>(this);
            object->GetSceneObject()->SetActive(true);
        }
}

void LuggageSizeMiniGameWindow::OnClosed() {
    selectedGame = nullptr;
    // The form was made for this play alone, so it goes with it; one that no longer exists is
    // skipped.
    if (engine::SceneObject* instance = luggageInstance.Get()) engine::Destroy(instance);
    MiniGameWindow::OnClosed();
}

void LuggageSizeMiniGameWindow::OnTap(ObjectToTap* object) {
    // Removed before OnGameCorrect runs, so the list already holds just the remaining objects.
    // Dropping the listener as well keeps another tap on the same object from counting.
    std::erase_if(objectsToTap,
                  [object](const engine::Ref<ObjectToTap>& ref) { return ref.Get() == object; });
    if (object != nullptr) object->onTap.RemoveListener<&LuggageSizeMiniGameWindow::OnTap>(this);
    OnGameCorrect();
}

// Takes degrees around the z axis. The catchup is kept along with the target, and OnFixedStep goes
// on using both until the next call.
void LuggageSizeMiniGameWindow::SetRotationAngle(float angle, float catchup) {
    wantedRotation = glm::angleAxis(glm::radians(angle), glm::vec3(0, 0, 1));
    wantedCatchup = catchup;
    if (catchup >= kImmediateCatchup)
        if (engine::RectTransform* holder = luggageTransform.Get())
            holder->GetTransform()->localRotation = wantedRotation;
}

float LuggageSizeMiniGameWindow::GetRotationAngle() const {
    const engine::RectTransform* holder = luggageTransform.Get();
    if (holder == nullptr) return 0.0f;
    const glm::quat q = holder->GetTransform()->localRotation;
    // A turn by t around z has z = sin(t/2) and w = cos(t/2), so twice their atan2 gives t back.
    // For -90 degrees that is 2 * -45 = -90, returned as 270 after the shift into 0 to 360. This
    // relies on the holder turning around z only.
    float degrees = glm::degrees(2.0f * std::atan2(q.z, q.w));
    degrees = std::fmod(degrees, 360.0f);
    return degrees < 0.0f ? degrees + 360.0f : degrees;
}

void LuggageSizeMiniGameWindow::OnFixedStep() {
    MiniGameWindow::OnFixedStep();
    if (engine::RectTransform* holder = luggageTransform.Get()) {
        engine::Transform* transform = holder->GetTransform();
        // Each step covers the share wantedCatchup of the angle still left: from 40 degrees
        // towards 0 with 0.25 it goes to 30, then 22.5. The slerp takes the shorter way, so 350 to
        // 10 passes through 0.
        transform->localRotation = glm::slerp(transform->localRotation, wantedRotation, wantedCatchup);
    }
}

void LuggageSizeMiniGameWindow::UpdateOutline(float alpha) {
    if (engine::Image* outline = luggageOutline.Get()) outline->color = {1.0f, 1.0f, 1.0f, alpha};
}

void ObjectToTapManager::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("objectsToTap", objectsToTap, ContentBounds::kMaxMinigameItems);
}

std::vector<ObjectToTap*> ObjectToTapManager::SetObjectCount(int count) {
    // Raised to at least 1 so that a form with objects keeps one to tap.
    const size_t n = static_cast<size_t>(std::max(1, count));
    if (n >= objectsToTap.size()) return objectsToTap;
    // Hides from the back and keeps the front: with five objects and a count of 2, indices 4, 3
    // and 2 are hidden and 0 and 1 returned. The test runs before the decrement, so the unsigned
    // index cannot wrap.
    for (size_t i = objectsToTap.size(); i-- > n;)
        if (engine::IsAlive(objectsToTap[i])) objectsToTap[i]->Hide();
    return {objectsToTap.begin(), objectsToTap.begin() + static_cast<std::ptrdiff_t>(n)};
}

void ObjectToTap::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("onTap", onTap);
    visitor.Field("linkedObjects", linkedObjects, ContentBounds::kMaxMinigameItems);
}

void ObjectToTap::Reflect(engine::Reflection<ObjectToTap>& r) {
    // Makes Tap callable by name through reflection, so a rename must also reach whatever refers
    // to this string.
    r.Add(engine::Method("Tap", &ObjectToTap::Tap, {}));
}

void ObjectToTap::Tap() {
    // Passes itself along so that one handler can serve all objects and still tell which was
    // tapped.
    onTap.Invoke(this);
}

void ObjectToTap::Hide() {
    for (engine::SceneObject* linked : linkedObjects)
        if (engine::IsAlive(linked)) linked->SetActive(false);
    GetSceneObject()->SetActive(false);
}

void LuggagePutInOrder::OnPhaseUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    // Polled on each update, so no tap has to announce that it was the last. The name must match a
    // trigger of the animator.
    if (_context != nullptr && !_context->AnyObjectToTap()) animator.SetTrigger("rotate");
}

void LuggageRotateCorrectly::Describe(engine::FieldVisitor& visitor) {
    LuggageState::Describe(visitor);
    visitor.Field("minTouchDistance", minTouchDistance);
    visitor.Field("mustRemainAtCorrectAngleDuration", mustRemainAtCorrectAngleDuration);
    visitor.Field("rotationTolerance", rotationTolerance);
    visitor.Field("rotationCatchup", rotationCatchup);
}

void LuggageRotateCorrectly::OnPhaseEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    // The setting is in milliseconds and the countdown in seconds: 1500 becomes 1.5.
    correctAngleTimeOut = mustRemainAtCorrectAngleDuration / 1000.0f;
    // Forgets a drag from an earlier entry; turning starts with a new press.
    touchOffset.reset();
    if (_context == nullptr) return;
    const engine::RectTransform* holder = _context->luggageTransform.Get();
    const glm::vec3 world = holder ? holder->GetTransform()->GetPosition() : glm::vec3(0.0f);
    const engine::Camera* camera = engine::Camera::main();
    // Taken once on entry, in the same screen space as the pointer. Later movement of the holder
    // or camera during the phase is not followed.
    centerOfRotation = camera ? camera->WorldToScreenPoint(world) : world;
}

void LuggageRotateCorrectly::OnPhaseUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&,
                                           int) {
    if (_context == nullptr) return;
    const engine::Input& input = engine::Runtime::Current().GetInput();
    const glm::vec2 center(centerOfRotation);
    if (input.PointerDown()) {
        const glm::vec2 offset = input.PointerPosition() - center;
        // Close to the centre a tiny movement swings the angle widely, and at the centre there is
        // no angle at all, so such a press starts no drag.
        if (glm::length(offset) >= minTouchDistance) {
            touchOffset = offset;
            // Both starting angles are kept so that the luggage turns by the finger's movement and
            // does not jump to its position.
            angleBeforeTouch = _context->GetRotationAngle();
            touchFingerAngle = std::atan2(offset.y, offset.x);
        }
    } else if (input.PointerUp()) {
        touchOffset.reset();
    }
    if (touchOffset) {
        const glm::vec2 offset = input.PointerPosition() - center;
        // Luggage at 30 degrees and a finger moved from 0 to a quarter turn ask for 30 + 90 = 120.
        // Where atan2 jumps from pi to -pi the result shifts by 360, which is the same rotation.
        // Too near the centre, the last wanted angle stays and the drag goes on.
        if (glm::length(offset) >= minTouchDistance)
            _context->SetRotationAngle(
                angleBeforeTouch + (std::atan2(offset.y, offset.x) - touchFingerAngle) * kDegreesPerRadian,
                rotationCatchup);
    }
    // Runs with or without a finger down, so the hold time also counts after release.
    if (CheckRotation()) {
        animator.SetTrigger("correct");
        _context->StopUpdate();
    }
}

// Relies on OnPhaseUpdate having checked _context. Each call spends one frame's time, so it must
// run once per update.
bool LuggageRotateCorrectly::CheckRotation() {
    // Folded into -180 to 180 so that the tolerance works on both sides of upright: 350 becomes
    // -10.
    float a = _context->GetRotationAngle();
    while (a > 180.0f) a -= 360.0f;
    while (a < -180.0f) a += 360.0f;
    const float hold = mustRemainAtCorrectAngleDuration / 1000.0f;
    // Leaving the tolerance restarts the full hold, so the time has to be spent in one stretch; an
    // angle exactly at the tolerance is already outside.
    if (std::abs(a) >= rotationTolerance) {
        _context->UpdateOutline(1.0f);
        correctAngleTimeOut = hold;
        return false;
    }
    // Falls from 1 to 0 as the hold runs down, fading the blinking outline: with 2000 ms set and
    // 0.5 s left it is 0.25. The test avoids dividing by a zero duration, which then succeeds on
    // the first update within tolerance.
    const float share = mustRemainAtCorrectAngleDuration > 0.0f
                            ? correctAngleTimeOut * 1000.0f / mustRemainAtCorrectAngleDuration
                            : 0.0f;
    _context->UpdateOutline(share * std::abs(std::sin(correctAngleTimeOut * 10.0f)));
    correctAngleTimeOut -= engine::Time::DeltaTime();
    return correctAngleTimeOut <= 0.0f;
}

void LuggageRotateCorrectly::OnPhaseExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    // Removes the small error the tolerance allowed, and sets the target to 0 too so that later
    // fixed steps keep the luggage upright.
    if (_context != nullptr) _context->SetRotationAngle(0.0f, 1.0f);
}

void LuggageVictory::OnPhaseEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    if (_context != nullptr) _context->OnGameCompleted();
}

void LuggageVictory::OnPhaseExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    // Finishing waits for the exit, so the victory phase runs its course between completion and
    // finish.
    if (_context != nullptr) _context->OnGameFinished();
}

}  // namespace LuggageSizeMiniGame
