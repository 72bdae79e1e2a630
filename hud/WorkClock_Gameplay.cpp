/*
 * Runs a timed balloon whose image fills as the level clock moves on. Create copies a template and
 * stamps the copy's span; each frame then redraws the fill from Progress and destroys the object
 * once the end is reached. The start of the outro destroys it earlier, through a listener added on
 * enabling and removed on disabling.
 */
#include "hud/WorkClock_Gameplay.h"

#include <algorithm>

#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "level/LevelScheduler.h"

void WorkClock_Gameplay::Describe(engine::FieldVisitor& visitor) {
    KTN::KTNComponent::Describe(visitor);
    visitor.Field("StartTime", StartTime);
    visitor.Field("EndTime", EndTime);
    visitor.Field("fill", fill);
}

void WorkClock_Gameplay::OnEnabled() {
    KTN::GameEventSystem::Events().outroStarted.AddListener(
        KTN::Listener::Of(this, &WorkClock_Gameplay::OnOutroStarted), this);
}

void WorkClock_Gameplay::OnDisabled() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

WorkClock_Gameplay* WorkClock_Gameplay::Create(const WorkClock_Gameplay* clockTemplate,
                                               engine::Transform* parent, int duration) {
    if (clockTemplate == nullptr) return nullptr;
    WorkClock_Gameplay* clock = engine::Instantiate(clockTemplate, parent);
    clock->StartTime = LevelScheduler::levelTime();
    clock->EndTime = clock->StartTime + duration;
    return clock;
}

float WorkClock_Gameplay::Progress() const {
    // An empty or reversed span counts as complete, which also keeps the division below from a
    // zero divisor.
    if (EndTime <= StartTime) return 1.0f;
    const float elapsed = static_cast<float>(LevelScheduler::levelTime() - StartTime);
    // With StartTime 2000 and EndTime 6000, level time 3000 gives 1000 / 4000 = 0.25; the clamp
    // holds a late frame at 1.
    return std::clamp(elapsed / static_cast<float>(EndTime - StartTime), 0.0f, 1.0f);
}

void WorkClock_Gameplay::OnFrame() {
    if (engine::Image* image = fill.Get()) image->SetFillAmount(Progress());
    if (LevelScheduler::levelTime() >= EndTime) engine::Destroy(GetSceneObject());
}

void WorkClock_Gameplay::OnOutroStarted(bool /*started*/) {
    engine::Destroy(GetSceneObject());
}
