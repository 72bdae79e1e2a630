// The face of a character: expression blends, automatic blinking and the talking mouth.
#include <algorithm>
#include <glm/common.hpp>

#include "characters/Character.h"
#include "characters/CharacterParameters.h"
#include "engine/Log.h"
#include "engine/MeshRenderer.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace {
constexpr int kBlinkRightIndex = FacialExpression::blinkRightIndex;
constexpr int kBlinkLeftIndex = FacialExpression::blinkLeftIndex;
constexpr int kMouthOpenIndex = FacialExpression::mouthOpenIndex;

double GameSeconds() {
    return engine::Time::TimeSinceStart();
}
}  // namespace

// The cast drops the fraction: 1.2345 s gives 1234.
int Character::GameMilliseconds() {
    return static_cast<int>(engine::Time::TimeSinceStart() * 1000.0);
}

// The order matters: the face is written first, then the blink compares its weight with what the
// face left on the head, and the mouth step writes its own shape last.
void Character::OnLateFrame() {
    UpdateFacialExpression();
    UpdateEyeBlink();
    UpdateMouthMovement();
}

std::shared_ptr<FacialExpression::Settings> Character::GenerateFacialExpressionSettingsFromSkinnedMesh()
    const {
    return FacialExpression::Settings::GetSettingsFromSkinnedMesh(headSkinnedMeshRenderer.Get());
}

void Character::BlendInFacialExpression(const FacialExpression* expression) {
    if (expression != nullptr) BlendInFacialExpressionSettings(expression->settings);
}

// Null settings leave a running blend untouched. A call in the middle of a blend starts from the
// mixed face reached so far, because currentFacialExpression holds the last mix, so the face does
// not jump back.
void Character::BlendInFacialExpressionSettings(std::shared_ptr<FacialExpression::Settings> settings) {
    if (!settings) return;
    // A current face is needed even before the first mix, since UpdateFacialExpression does
    // nothing without one. It is read from the mesh so that the blend starts from what is shown.
    if (!currentFacialExpression) currentFacialExpression = GenerateFacialExpressionSettingsFromSkinnedMesh();
    previousFacialExpression = currentFacialExpression;
    blendingFacialExpressionSettings = std::move(settings);
    facialExpressionBlendStartTime = GameMilliseconds();
}

void Character::SetCurrentFacialExpressionSettings(std::shared_ptr<FacialExpression::Settings> settings) {
    // Must run before the assignment below, as it saves the face that is about to be replaced.
    SetPreviousFacialExpression();
    currentFacialExpression = std::move(settings);
    blendingFacialExpressionSettings = nullptr;
}

void Character::SetPreviousFacialExpression() {
    previousFacialExpression =
        currentFacialExpression ? currentFacialExpression : GenerateFacialExpressionSettingsFromSkinnedMesh();
}

void Character::ClearCurrentFacialExpression() {
    // With the current face gone, UpdateFacialExpression returns at once and writes nothing to the
    // head.
    previousFacialExpression = currentFacialExpression;
    currentFacialExpression = nullptr;
}

void Character::EnableMouthMovement(int duration) {
    overrideMouthMovement = true;
    // The end is an absolute time, so a second call replaces the first end instead of adding to
    // it.
    moveMouthEndTime = GameMilliseconds() + duration;
}

void Character::StopMouthMovement() {
    overrideMouthMovement = false;
    moveMouthEndTime = 0;
}

void Character::UpdateFacialExpression() {
    if (!currentFacialExpression) return;
    if (blendingFacialExpressionSettings) {
        if (!previousFacialExpression)
            previousFacialExpression = GenerateFacialExpressionSettingsFromSkinnedMesh();
        // Example: a blend started at 1000 with a duration of 200 has t = 50 / 200 = 0.25 at 1050.
        // Each mix starts from previousFacialExpression, not from the last mix, so the frame rate
        // does not change the curve.
        const int now = GameMilliseconds();
        const int duration = characterParameters ? characterParameters->facialExpressionBlendDuration : 0;
        // A blend of no length shows the target at once.
        const float t =
            duration > 0 ? static_cast<float>(now - facialExpressionBlendStartTime) / duration : 1.0f;
        currentFacialExpression = previousFacialExpression
                                      ? FacialExpression::Settings::Lerp(*previousFacialExpression,
                                                                         *blendingFacialExpressionSettings, t)
                                      : blendingFacialExpressionSettings;
        // The comparison is strict: a blend from 1000 over 200 ms still mixes at 1200 and drops
        // its target at 1201 or later. The last mix stays as the current face.
        if (facialExpressionBlendStartTime + duration < now) blendingFacialExpressionSettings = nullptr;
    }
    // Written each frame, blending or not, so the blink and mouth steps start from the current
    // face.
    currentFacialExpression->ApplyToSkinnedMesh(headSkinnedMeshRenderer.Get());
}

void Character::UpdateEyeBlink() {
    if (characterParameters == nullptr || !autoEyeBlinkEnabled) return;
    engine::SkinnedMeshRenderer* head = headSkinnedMeshRenderer.Get();
    if (head == nullptr) {
        // Checked every frame: said once per character.
        engine::Debug::LogOnce(GetInstanceId(),
                               GetSceneObject()->GetName() + " has no headSkinnedMeshRenderer");
        return;
    }
    // The blink closes the eyes over any face, never opens eyes the face closed.
    for (int index : {kBlinkRightIndex, kBlinkLeftIndex})
        if (eyeBlendShapeWeight > head->GetBlendShapeWeight(index))
            head->SetBlendShapeWeight(index, eyeBlendShapeWeight);
}

void Character::UpdateMouthMovement() {
    if (!overrideMouthMovement) return;
    const int now = GameMilliseconds();
    // The end time itself already counts as over: 500 ms requested at 1000 stops at 1500. The stop
    // also clears the flag, so later frames return at the first test.
    if (now >= moveMouthEndTime) {
        StopMouthMovement();
        return;
    }
    if (characterParameters == nullptr) return;
    engine::SkinnedMeshRenderer* head = headSkinnedMeshRenderer.Get();
    if (head == nullptr) return;
    // Sampled on the game clock, so every talking character moves its mouth in step.
    const int phase =
        static_cast<int>(characterParameters->mouthMouvementSpeed * static_cast<float>(now)) % 1000;
    // The phase runs from 0 to 999 and wraps. With a speed of 2 at 1300 ms, 2600 % 1000 = 600, so
    // the curve is read at 0.6.
    head->SetBlendShapeWeight(kMouthOpenIndex, characterParameters->mouthOpenAnimationCurve.Evaluate(
                                                   static_cast<float>(phase) / 1000.0f));
}

void Character::StartEyeBlinkRoutine() {
    if (characterParameters == nullptr) return;
    // The former scheduler is stopped first, since two of them would both write
    // eyeBlendShapeWeight.
    eyeBlinkRoutine.Stop();
    eyeBlinkRoutine = StartRoutine(EyeBlinkScheduling());
}

// Runs until it is stopped and reads characterParameters unchecked; StartEyeBlinkRoutine tests the
// pointer before starting it. The first blink comes one interval after the start, and an interval
// of 3000 means 3 seconds.
engine::Routine Character::EyeBlinkScheduling() {
    double nextBlink = GameSeconds() + characterParameters->eyeBlinkFrequency.Value() / 1000.0;
    for (;;) {
        co_await engine::WaitForEndOfFrame{};
        // While blinking is off the loop idles and nextBlink stands still, so an overdue blink
        // plays on the first check after blinking is turned on again.
        if (!autoEyeBlinkEnabled || GameSeconds() < nextBlink) continue;
        engine::Routine blink = EyeBlink();
        // Waiting for the whole blink keeps blinks from overlapping, and the next interval counts
        // from its end.
        co_await std::move(blink);
        nextBlink = GameSeconds() + characterParameters->eyeBlinkFrequency.Value() / 1000.0;
    }
}

// Closes the eyes, holds them shut for a frame and opens them again, through the weight
// UpdateEyeBlink puts on the head. A duration of 200 with a closing share of 0.25, started at
// 1000, closes until 1050 and opens until 1200.
engine::Routine Character::EyeBlink() {
    const int duration = characterParameters->eyeBlinkDuration.Value();
    const float closing = characterParameters->eyeClosingPercentage;
    const int closingTime = static_cast<int>(static_cast<float>(duration) * closing);
    const int openingTime = static_cast<int>(static_cast<float>(duration) * (1.0f - closing));
    const int start = GameMilliseconds();
    const int closingEnd = start + closingTime;
    const int openingEnd = start + duration;
    for (int now = start; now < closingEnd; now = GameMilliseconds()) {
        // The weight follows the time left: with 20 of 50 ms to go, the share is 0.4 and the
        // weight 60.
        eyeBlendShapeWeight =
            glm::mix(100.0f, 0.0f, static_cast<float>(closingEnd - now) / std::max(1, closingTime));
        co_await engine::WaitForEndOfFrame{};
    }
    // The loop stops short of 100, or never runs when the closing time is 0, so full closure is
    // set here and held for a frame.
    eyeBlendShapeWeight = 100.0f;
    co_await engine::WaitForEndOfFrame{};
    for (int now = GameMilliseconds(); now < openingEnd; now = GameMilliseconds()) {
        // Both closing and opening times are rounded down, so the time left can exceed
        // openingTime; the clamp keeps the weight at 100 or less. With a duration of 3 and a share
        // of 0.9, openingTime is 0 and max keeps the divisor at 1.
        eyeBlendShapeWeight =
            glm::mix(0.0f, 100.0f,
                     std::clamp(static_cast<float>(openingEnd - now) / std::max(1, openingTime), 0.0f, 1.0f));
        co_await engine::WaitForEndOfFrame{};
    }
    // The loop ends with some weight left over; zero hands the eyelids back to the face.
    eyeBlendShapeWeight = 0.0f;
}
