/*
 * Chooses the rendering quality, by measurement or by the player's choice, and applies resolution
 * and frame rate to match. The quality and the probing flag are saved values outside the
 * component, so the static calls also work without a manager, which applies the saved quality once
 * created. A probe waits for enough customers, counts frames over a stretch of real time, moves
 * one level up or down and repeats until the rate fits. Each quality change passes through
 * CurrentQuality, which saves it, and ApplyQuality, which sets the resolution and tells the
 * listeners.
 */
#include "app/shell/PerformanceManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "characters/CustomerSpawner.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/SettingsStore.h"
#include "engine/Time.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/StringExtensions.h"
#include "framework/debug/CheatMessages.h"

namespace {

using Quality = PerformanceQuality;

// Indexed by the enumeration value, so the order must match PerformanceQuality. The names are also
// what is saved: renaming one makes stored choices unreadable, and they fall back to the default.
constexpr const char* qualityNames[] = {"Low", "Medium", "High", "Ultra"};

// Needs an exact match, case included; an empty or unknown name gives no value.
std::optional<Quality> QualityFromName(const std::string& name) {
    for (int i = 0; i <= static_cast<int>(Quality::Ultra); ++i)
        if (name == qualityNames[i]) return static_cast<Quality>(i);
    return std::nullopt;
}

struct PerformanceState {
    int defaultHeigth = 1080;
    // Empty until the first SetResolution, which reads the screen before changing it.
    std::optional<engine::Resolution> originalResolution;
    float originalRatio = 0.0f;
    PerformanceManager::SavedQuality currentQuality{"Quality", Quality::High};
    KTN::SavedBool isProbing{"QualityProbing", true};
};

PerformanceState& State() {
    return engine::RuntimeLocal<PerformanceState>::Get();
}

// The customer spawner's count of the customers still in play; none without a spawner.
int ActiveCustomerCount() {
    const CustomerSpawner* spawner = CustomerSpawner::Instance();
    return spawner ? static_cast<int>(spawner->activeCustomers.size()) : 0;
}

void SetAntiAliasing(int samples, bool postProcessing) {
    engine::GraphicsSettings::SetAntiAliasing(samples);
    engine::Camera* camera = engine::Camera::main();
    // Without a main camera only the global sample count changes.
    if (!camera) return;
    if (auto* stack = camera->GetComponent<engine::PostProcessing>()) stack->antiAliasing = postProcessing;
}

}  // namespace

const char* ToString(PerformanceQuality quality) {
    // The range check keeps a value cast from a bad number from reading past the table; it yields
    // an empty string.
    const int index = static_cast<int>(quality);
    return index >= 0 && index <= static_cast<int>(Quality::Ultra) ? qualityNames[index] : "";
}

// Stores the quality by name, not by number. A missing or unknown name loads as the default value.
PerformanceManager::SavedQuality::SavedQuality(std::string key, Quality defaultValue)
    : KTN::SavedPlayerData<Quality>(
          std::move(key), defaultValue,
          [](const std::string& k, const Quality& v) {
              engine::SettingsStore::Current().SetString(k, ::ToString(v));
          },
          [](const std::string& k, const Quality& d) {
              return QualityFromName(engine::SettingsStore::Current().GetString(k, "")).value_or(d);
          }) {}

void PerformanceManager::Describe(engine::FieldVisitor& visitor) {
    PersistentSingleton::Describe(visitor);
    visitor.Field("targetFrameRate", targetFrameRate);
    visitor.Field("handheldFrameRate", handheldFrameRate);
    visitor.Field("vSyncCount", vSyncCount);
    visitor.Field("probeDuration", probeDuration);
    visitor.Field("minFPS", minFPS);
    visitor.Field("maxFPS", maxFPS);
    visitor.Field("minimumCustomerToStartProbing", minimumCustomerToStartProbing);
    visitor.Field("maxSizeInInchFor720P", maxSizeInInchFor720P);
    visitor.Field("pauseQualityProbing", pauseQualityProbing);
}

PerformanceQuality PerformanceManager::CurrentQuality() {
    return State().currentQuality.Value();
}

// Without a manager the value is only saved; OnCreated applies it later.
void PerformanceManager::CurrentQuality(Quality value) {
    State().currentQuality.SetValue(value);
    if (PerformanceManager* manager = Existing()) manager->ApplyQuality();
}

bool PerformanceManager::IsProbing() {
    return State().isProbing.Value();
}

void PerformanceManager::IsProbing(bool value) {
    // Saved before the frame rate is applied, because SetTargetFrameRate reads this flag and would
    // otherwise keep the raised limit. Switching it on starts no measurement; that is up to
    // SetUpProbing.
    State().isProbing.SetValue(value);
    if (value) return;
    if (PerformanceManager* manager = Existing()) manager->ApplyTargetFrameRate();
}

void PerformanceManager::ApplyQuality() {
    const Quality quality = CurrentQuality();
    // Only Ultra gets the full height. Low, Medium and High all render at 720, so between them
    // only the event carries a difference.
    if (quality == Quality::Ultra)
        SetOriginalResolution();
    else
        Set_720p();
    KTN::GameEventSystem::Events().OnQualitySet.Invoke(quality);
}

void PerformanceManager::SetOriginalResolution() {
    // The height is the one OnCreated read from the screen, or 1080 if no manager has been
    // created.
    SetResolution(State().defaultHeigth);
}

void PerformanceManager::Set_720p() {
    SetResolution(720);
}

void PerformanceManager::Set_1080p() {
    SetResolution(1080);
}

void PerformanceManager::SetResolution(int height) {
    PerformanceState& state = State();
    // Captured once, since later calls would read back a size set here. The width follows the
    // first ratio and is cut to a whole number: a 1366 x 768 screen at height 720 gives 1280.6, so
    // 1280.
    if (!state.originalResolution) {
        state.originalResolution = engine::Screen::currentResolution();
        state.originalRatio = static_cast<float>(state.originalResolution->width) /
                              static_cast<float>(state.originalResolution->height);
    }
    const int width = static_cast<int>(state.originalRatio * static_cast<float>(height));
    engine::Screen::SetResolution(width, height, true, state.originalResolution->refreshRate);
}

void PerformanceManager::SetTargetFrameRate(int rate) {
    // While probing, a low limit would hide how fast the device really is, so 30 becomes 1000;
    // afterwards 30 stays 30. Vertical sync is switched off as well, since it too would hold the
    // rate down.
    engine::Screen::SetTargetFrameRate(IsProbing() ? std::max(rate, 1000) : rate);
    engine::Screen::SetVSyncCount(0);
}

void PerformanceManager::ApplyTargetFrameRate() {
    SetTargetFrameRate(handheldFrameRate);
}

// Expects the probing flag to be set already; without it the routine would still run.
void PerformanceManager::SetUpProbing(bool startImmediately) {
    SetTargetFrameRate(1000);
    {
        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = context;
        events.customerSpawned.AddListener(KTN::Listener::Of(this, &PerformanceManager::OnCustomerSpawned));
        events.onClearLevel.AddListener(KTN::Listener::Of(this, &PerformanceManager::OnClearLevel));
    }
    // Set before the routine starts, because the routine checks it right after choosing High.
    pauseQualityProbing = !startImmediately;
    StartRoutine(ProbeQuality());
}

void PerformanceManager::OnCustomerSpawned(Customer*) {
    // Measuring an almost empty scene would flatter the device, so the probe waits until enough
    // customers are in play.
    if (ActiveCustomerCount() >= minimumCustomerToStartProbing) pauseQualityProbing = false;
}

void PerformanceManager::OnClearLevel() {
    // A measurement under way is not cut short; ProbeQuality throws it away if the pause still
    // holds when its time is up.
    pauseQualityProbing = true;
}

engine::Routine PerformanceManager::ProbeQuality() {
    std::optional<Quality> previous;
    // Starts from High whatever was saved, and overwrites the saved quality.
    CurrentQuality(Quality::High);
    while (true) {
        while (pauseQualityProbing) co_await engine::WaitForNextFrame{};
        // Repeated each round, as the limit may have been changed since the last one.
        SetTargetFrameRate(1000);
        const long long startFrame = engine::Time::FrameCount();
        const double startTime = engine::Time::RealTimeSinceStart();
        // Real time, so a paused or slowed game does not stretch the measurement.
        co_await engine::WaitForSecondsRealtime{probeDuration};
        if (pauseQualityProbing) continue;

        // Divided by the time that really passed, not by `probeDuration`, as the wait ends on a
        // frame and may run over: 183 frames in 3.05 s are 60.
        const double frames = static_cast<double>(engine::Time::FrameCount() - startFrame);
        const double seconds = engine::Time::RealTimeSinceStart() - startTime;
        // Frame times are floats: a rate a hair under a whole number is that number.
        const int rate = seconds > 0.0 ? static_cast<int>(frames / seconds + 1e-4) : 0;
        const Quality current = CurrentQuality();
        // Stays 0 when the rate lies from `minFPS` to `maxFPS`, and also at the ends of the scale:
        // too slow at Low or too fast at Ultra has nowhere to go.
        int step = 0;
        if (rate < minFPS && current > Quality::Low)
            step = -1;
        else if (rate >= minFPS && rate > maxFPS && current < Quality::Ultra)
            step = 1;
        const Quality next = static_cast<Quality>(static_cast<int>(current) + step);

        if (step == 0) {
            // Also brings the frame limit back down to `handheldFrameRate`.
            IsProbing(false);
            co_return;
        }
        // A step back to the level measured just before ends the search; otherwise two
        // neighbouring levels could alternate forever.
        if (previous && next == *previous) {
            CurrentQuality(std::min(*previous, next));
            IsProbing(false);
            co_return;
        }
        previous = current;
        CurrentQuality(next);
    }
}

void PerformanceManager::UserSetQuality(float value) {
    IsProbing(false);
    // Cuts off the fraction, then clamps: 2.9 gives 2 (High) and -1 gives 0 (Low).
    CurrentQuality(
        static_cast<Quality>(std::clamp(static_cast<int>(value), 0, static_cast<int>(MaxQuality))));
}

void PerformanceManager::UserSetQuality(bool value) {
    IsProbing(false);
    // A two-way switch that skips the middle levels; IsHD reads it back.
    CurrentQuality(value ? Quality::Ultra : Quality::Low);
}

bool PerformanceManager::IsHD() {
    return CurrentQuality() == Quality::Ultra;
}

std::string PerformanceManager::ShowQuality() {
    // Reads for example "Quality = High (Probing)".
    return std::string("Quality = ") + ToString(CurrentQuality()) + (IsProbing() ? " (Probing)" : "");
}

std::string PerformanceManager::MinFPS() {
    PerformanceManager* manager = Existing();
    // Shows "?" while no manager exists.
    return "MinFPS : " + (manager ? std::to_string(manager->minFPS) : std::string("?"));
}

std::string PerformanceManager::MaxFPS() {
    PerformanceManager* manager = Existing();
    return "MaxFPS : " + (manager ? std::to_string(manager->maxFPS) : std::string("?"));
}

void PerformanceManager::SetMinFPS(int fps) {
    // Changes the live manager only and is not saved; a running probe uses it at its next
    // comparison.
    if (PerformanceManager* manager = Existing()) manager->minFPS = fps;
}

void PerformanceManager::SetMaxFPS(int fps) {
    if (PerformanceManager* manager = Existing()) manager->maxFPS = fps;
}

void PerformanceManager::RetryAutoQuality() {
    if (IsProbing()) {
        CheatMessages::Display(KTN::StringExtensions::InRed("Already probing quality"), 0.0f);
        return;
    }
    // Must precede SetUpProbing, whose frame limit depends on the flag. Passing true there
    // measures at once instead of waiting for customers.
    IsProbing(true);
    if (PerformanceManager* manager = Existing()) manager->SetUpProbing(true);
}

std::string PerformanceManager::Framerate() {
    return KTN::StringExtensions::InBlue(
        fmt::format("Target Framerate {:.1f}", static_cast<float>(engine::Screen::targetFrameRate())));
}

void PerformanceManager::TargetFramerate(int rate) {
    // While probing, a lower rate is still raised to 1000.
    SetTargetFrameRate(rate);
}

void PerformanceManager::FPS_30() {
    SetTargetFrameRate(30);
    // Has to follow SetTargetFrameRate, which resets the count to 0.
    engine::Screen::SetVSyncCount(2);
}

void PerformanceManager::FPS_60() {
    SetTargetFrameRate(60);
    engine::Screen::SetVSyncCount(0);
}

void PerformanceManager::Set_AntiAliasing_x0() {
    SetAntiAliasing(0, false);
}

void PerformanceManager::Set_AntiAliasing_x2() {
    SetAntiAliasing(2, true);
}

void PerformanceManager::Set_AntiAliasing_x4() {
    SetAntiAliasing(2, true);
}

void PerformanceManager::Set_AntiAliasing_x8() {
    SetAntiAliasing(8, true);
}

std::string PerformanceManager::DisplayAAValue() {
    bool postProcessing = false;
    // The camera's switch is shown beside the sample count because the two are set separately; no
    // camera or no post-processing reads as false.
    if (engine::Camera* camera = engine::Camera::main())
        if (auto* stack = camera->GetComponent<engine::PostProcessing>())
            postProcessing = stack->antiAliasing;
    return "Antialiasing = x" + std::to_string(engine::GraphicsSettings::antiAliasing()) + " / " +
           (postProcessing ? "true" : "false");
}

void PerformanceManager::LogQuality(const std::string& txt) {
    CheatMessages::Display(txt, 15.0f);
}

PerformanceManager* PerformanceManager::Existing() {
    return instance.Get();
}

int PerformanceManager::defaultHeigth() {
    return State().defaultHeigth;
}

// 0 until the first SetResolution.
float PerformanceManager::originalRatio() {
    return State().originalRatio;
}

void PerformanceManager::OnCreated() {
    PersistentSingleton::OnCreated();
    // A later copy destroys itself: it must neither listen nor search.
    if (instance.Get() != this) return;
    // Read before ApplyQuality below changes the resolution; afterwards the screen's own height
    // would be lost.
    State().defaultHeigth = engine::Screen::height();
    engine::Screen::SetVSyncCount(vSyncCount);
    if (IsProbing())
        SetUpProbing(false);
    else
        ApplyTargetFrameRate();
    // Runs even if nothing changed, so listeners hear the quality at start-up.
    ApplyQuality();
}

void PerformanceManager::OnDestroyed() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

// Picks the engine's own preset, which is separate from PerformanceQuality and not saved here. It
// awaits nothing and ends in its first step.
engine::Routine QualitySetter::Init() {
    engine::Debug::Log(KTN::StringExtensions::InYellow("Entering quality setters"));
    engine::Debug::Log(KTN::StringExtensions::InYellow("Setting quality settings to level 2"));
    engine::GraphicsSettings::SetQualityPresetIndex(2);
    co_return;
}
