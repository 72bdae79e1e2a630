/*
 * Measures the frame rate in a routine that runs for as long as the component counts. OnEnabled
 * records the instance for the runtime and starts the routine through ResetFPSCount. Each pass of
 * Count updates the figures, which Report formats and UpdateText puts on screen.
 */
#include "framework/debug/FPSCount.h"

#include <cmath>

#include "engine/FieldVisitor.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Time.h"

namespace {
struct Recorded {
    engine::Ref<FPSCount> instance;
};

double RealTime() {
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    return runtime ? runtime->Time().realTime : 0.0;
}
}  // namespace

void FPSCount::Describe(engine::FieldVisitor& visitor) {
    KTN::KTNComponent::Describe(visitor);
    visitor.Field("frequency", frequency);
    visitor.Field("averageFrequency", averageFrequency);
    visitor.Field("displayOnScreen", displayOnScreen);
}

FPSCount* FPSCount::Instance() {
    const Recorded* recorded = engine::RuntimeLocal<Recorded>::TryGet();
    return recorded ? recorded->instance.Get() : nullptr;
}

void FPSCount::OnEnabled() {
    KTN::KTNComponent::OnEnabled();
    Recorded& recorded = engine::RuntimeLocal<Recorded>::Get();
    // A duplicate leaves before it is recorded or starts counting. The recorded instance itself
    // passes when enabled again, and its counting restarts.
    if (FPSCount* other = recorded.instance.Get(); other != nullptr && other != this) {
        engine::Destroy(GetSceneObject());
        return;
    }
    recorded.instance = this;
    ResetFPSCount();
    myText = GetComponent<engine::Text>();
    if (engine::Text* text = myText.Get()) text->SetEnabled(displayOnScreen);
}

void FPSCount::OnDestroyed() {
    auto* recorded = engine::RuntimeLocal<Recorded>::TryGet();
    // A duplicate being destroyed must not clear the record of the instance that stays.
    if (recorded != nullptr && recorded->instance.Get() == this) recorded->instance.Reset();
}

void FPSCount::ResetFPSCount() {
    nbSamples = 0;
    maxFPS = 0;
    // Starts high so that the first sample below it becomes the minimum.
    minFPS = 10000;
    sumFPS = 0;
    avgFPS = -1;
    // Without this the old loop would go on adding to the same sums beside the new one.
    StopAllRoutines();
    StartRoutine(Count());
}

engine::Routine FPSCount::Count() {
    co_await engine::WaitForSeconds{2.0f};
    for (;;) {
        const long long frames = engine::Time::FrameCount();
        const double since = RealTime();
        // Tested before the next sample is taken: with 1 and 10, ten samples give 10 > 10, which
        // fails, so the average covers eleven. The integer division drops the fraction.
        if (frequency * static_cast<float>(nbSamples) > averageFrequency) {
            avgFPS = sumFPS / nbSamples;
            sumFPS = 0;
            nbSamples = 0;
        }
        co_await engine::WaitForSeconds{frequency};
        const double elapsed = RealTime() - since;
        // The wait is in game time but the rate in real time: 120 frames over 2 real seconds give
        // 60. No elapsed time counts as 0.
        currentFPS = elapsed > 0.0 ? static_cast<int>(std::lround(
                                         static_cast<double>(engine::Time::FrameCount() - frames) / elapsed))
                                   : 0;
        if (currentFPS < minFPS) minFPS = currentFPS;
        if (currentFPS > maxFPS) maxFPS = currentFPS;
        ++nbSamples;
        sumFPS += currentFPS;
        if (displayOnScreen) UpdateText();
    }
}

std::string FPSCount::Report() const {
    return "FPS: " + std::to_string(currentFPS) + "\nmax: " + std::to_string(maxFPS) +
           "\nmin: " + std::to_string(minFPS) +
           "\navg: " + (avgFPS < 0 ? std::string("--") : std::to_string(avgFPS));
}

void FPSCount::UpdateText() {
    engine::Text* text = myText.Get();
    if (text == nullptr) return;
    if (!text->IsEnabled()) text->SetEnabled(displayOnScreen);
    text->text = Report();
}
