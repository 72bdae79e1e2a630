/*
 * Two timed objectives driven by the same idle-state event, each showing its value on the gauge as
 * frames pass. The first keeps a start and an end time in level milliseconds and fails when the
 * clock reaches the end during idleness. The second adds to or takes from a fill amount between 0
 * and 1 and judges it when idleness ends. Both assume the idle state when enabled, until an event
 * says otherwise.
 */
#include "level/objectives/ZozuzerObjectives.h"

#include <algorithm>
#include <string>

#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/clock/LevelClock.h"
#include "level/objectives/ObjectiveGauge.h"

namespace {

// The gauge may not exist; the value is then dropped, and the state of the objective does not
// depend on it.
void ShowOnGauge(BaseObjective* objective, float value) {
    if (ObjectiveGauge* opened = objective->Gauge()) opened->SetProgress(value);
}

}  // namespace

// ZozuzerObjective

void ZozuzerObjective::Describe(engine::FieldVisitor& visitor) {
    BaseObjective::Describe(visitor);
    visitor.Field("objectiveCountdownDuration", objectiveCountdownDuration);
    visitor.Field("startTime", startTime);
    visitor.Field("endTime", endTime);
    visitor.Field("isZozuzerAfk", isZozuzerAfk);
    visitor.Field("_maxCount", _maxCount);
}

void ZozuzerObjective::OnCreated() {
    BaseObjective::OnCreated();
    startTime = LevelClock::levelTime();
    endTime = startTime + objectiveCountdownDuration;
}

void ZozuzerObjective::OnEnabled() {
    BaseObjective::OnEnabled();
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    {
        auto context = KTN::GameEventSystem::Context(this);
        events.zozuzerAfkState.AddListener(KTN::Listener::Of(this, &ZozuzerObjective::ToggleObjective));
        events.startOfShift.AddListener(KTN::Listener::Of(this, &ZozuzerObjective::StartOfShift));
    }
    isZozuzerAfk = true;
}

void ZozuzerObjective::OnDisabled() {
    BaseObjective::OnDisabled();
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void ZozuzerObjective::StartOfShift(LevelComposition* /*composition*/) {
    objectiveCountdownDuration = CheckedCountdown(objectiveCountdownDuration, "objectiveCountdownDuration");
    Initialize();
}

void ZozuzerObjective::ToggleObjective(bool afk) {
    isZozuzerAfk = afk;
    // The window restarts on both kinds of change, but it is only read while idle. Becoming idle
    // at 5000 with a duration of 10000 puts the end at 15000.
    startTime = LevelClock::levelTime();
    endTime = startTime + objectiveCountdownDuration;
    // OnFrame stops drawing while he works, so the full gauge has to be set here.
    if (!afk) ShowOnGauge(this, 1.0f);
}

bool ZozuzerObjective::ShouldUpdate() {
    if (isFinished || !isZozuzerAfk) return false;
    return BaseObjective::ShouldUpdate();
}

void ZozuzerObjective::OnFrame() {
    BaseObjective::OnFrame();
    if (!ShouldUpdate()) return;
    const int now = LevelClock::levelTime();
    // The end is tested before drawing, and the return keeps a finished objective from touching
    // the gauge again in this frame.
    if (now >= endTime) {
        End(false);
        return;
    }
    // The minimum of 1 avoids a division by zero when the duration is 0.
    const float span = static_cast<float>(std::max(1, endTime - startTime));
    // The gauge runs from full to empty: with a window from 5000 to 15000, the time 7500 gives 1 -
    // 0.25 = 0.75.
    ShowOnGauge(this, 1.0f - std::clamp(static_cast<float>(now - startTime) / span, 0.0f, 1.0f));
}

void ZozuzerObjective::End(bool success) {
    BaseObjective::End(success);
    if (success) InvokeFirstProgressEvent();
}

// ZozuzerRestingObjective

void ZozuzerRestingObjective::Describe(engine::FieldVisitor& visitor) {
    BaseObjective::Describe(visitor);
    visitor.Field("objectiveCountdownDuration", objectiveCountdownDuration);
    visitor.Field("fillUpSpeed", fillUpSpeed);
    visitor.Field("fillDownSpeed", fillDownSpeed);
    visitor.Field("isZozuzerAfk", isZozuzerAfk);
    visitor.Field("_maxCount", _maxCount);
}

void ZozuzerRestingObjective::OnEnabled() {
    BaseObjective::OnEnabled();
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    {
        auto context = KTN::GameEventSystem::Context(this);
        events.zozuzerAfkState.AddListener(
            KTN::Listener::Of(this, &ZozuzerRestingObjective::ToggleObjective));
        events.startOfShift.AddListener(KTN::Listener::Of(this, &ZozuzerRestingObjective::StartOfShift));
        events.endOfShift.AddListener(KTN::Listener::Of(this, &ZozuzerRestingObjective::EndOfShift));
    }
    isZozuzerAfk = true;
}

void ZozuzerRestingObjective::OnDisabled() {
    BaseObjective::OnDisabled();
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void ZozuzerRestingObjective::StartOfShift(LevelComposition* /*composition*/) {
    objectiveCountdownDuration = CheckedCountdown(objectiveCountdownDuration, "objectiveCountdownDuration");
    fillAmount = 0.0f;
    // The share of the gauge gained per second before the up and down factors. A countdown of
    // 20000 ms gives 0.05; with the factor 1.2 the gauge gains 0.06 per second and fills in about
    // 16.7 seconds.
    fillSpeed = 1.0f / (static_cast<float>(objectiveCountdownDuration) / 1000.0f);
    Initialize();
}

// Unlike the first objective this one also updates while he works, because the gauge has to drain
// then.
bool ZozuzerRestingObjective::ShouldUpdate() {
    if (isFinished) return false;
    return BaseObjective::ShouldUpdate();
}

void ZozuzerRestingObjective::OnFrame() {
    BaseObjective::OnFrame();
    if (!ShouldUpdate()) return;
    const float frame = engine::Time::DeltaTime();
    if (isZozuzerAfk)
        fillAmount = std::min(1.0f, fillAmount + fillSpeed * fillUpSpeed * frame);
    else
        fillAmount = std::max(0.0f, fillAmount - fillSpeed * fillDownSpeed * frame);
    ShowOnGauge(this, fillAmount);
}

void ZozuzerRestingObjective::ToggleObjective(bool afk) {
    if (ended) return;
    isZozuzerAfk = afk;
    // OnFrame caps the fill at exactly 1.0f, so a full gauge passes this comparison without a
    // tolerance.
    if (!afk && fillAmount < 1.0f) End(false);
}

void ZozuzerRestingObjective::EndOfShift() {
    // A failure stays a failure: the end of service does not turn it into a success.
    if (ended) return;
    // End passes a success on to the base only with a fill above 0, so the gauge is filled first;
    // a drained one would otherwise count as a failure.
    fillAmount = 1.0f;
    End(true);
}

void ZozuzerRestingObjective::End(bool success) {
    BaseObjective::End(success ? fillAmount > 0.0f : false);
    // From here on ToggleObjective and EndOfShift return at once, so the first result stands.
    ended = true;
    if (success) InvokeFirstProgressEvent();
}
