/*
 * Switches scene objects on or off by looking the current level up in a per-object list.
 * Single-object methods do the lookup and set the active state; the static ones apply them to all
 * instances at once. Editing the list through SetHiddenFor leaves the active state alone until a
 * later call applies it.
 */
#include "level/LevelVisibility.h"

#include <algorithm>

#include "app/data/LevelBalancing.h"
#include "engine/FieldVisitor.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "framework/debug/DebugLogger.h"
#include "level/LevelScheduler.h"

void LevelVisibility::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("hiddenInThose", hiddenInThose);
    // Levels that no longer exist leave the list.
    if (visitor.IsReading()) std::erase(hiddenInThose, nullptr);
}

bool LevelVisibility::ShouldHide(const LevelBalancing* level) const {
    return level != nullptr && isHiddenFor(level);
}

bool LevelVisibility::isHiddenFor(const LevelBalancing* level) const {
    return std::find(hiddenInThose.begin(), hiddenInThose.end(), level) != hiddenInThose.end();
}

// Returning early when nothing changes keeps a level from being listed twice.
void LevelVisibility::SetHiddenFor(LevelBalancing* level, bool hidden) {
    if (ShouldHide(level) == hidden) return;
    if (hidden)
        hiddenInThose.push_back(level);
    else
        std::erase(hiddenInThose, level);
}

void LevelVisibility::Show(const LevelBalancing* level) {
    GetSceneObject()->SetActive(!isHiddenFor(level));
}

bool LevelVisibility::ApplyVisibilityFor(const LevelBalancing* level) {
    const bool hide = ShouldHide(level);
    // Read before SetActive below, which would overwrite the state being checked. It can only be
    // true for a real level, so the warning may use its name.
    const bool wasWrong = GetSceneObject()->ActiveSelf() && hide;
    if (wasWrong)
        DebugLogger::LogWarning(GetSceneObject()->GetName() + " is active when starting level " +
                                level->GetName());
    GetSceneObject()->SetActive(!hide);
    return wasWrong;
}

void LevelVisibility::SetInvisible() {
    GetSceneObject()->SetActive(false);
}

void LevelVisibility::Clear() {
    hiddenInThose.clear();
    GetSceneObject()->SetActive(true);
}

void LevelVisibility::ForAllLevelVisibilityDo(const std::function<void(LevelVisibility*)>& action) {
    // Inactive objects must be included, or an object once hidden would never be found and shown
    // again.
    for (LevelVisibility* visibility : engine::Runtime::Current().FindObjectsOfType<LevelVisibility>(true))
        action(visibility);
}

void LevelVisibility::ApplyAllVisibilitiesFor(const LevelBalancing* level) {
    ForAllLevelVisibilityDo([level](LevelVisibility* v) { v->ApplyVisibilityFor(level); });
}

void LevelVisibility::ShowAll() {
    // A null level is never hidden, so everything is shown while the lists stay intact.
    ForAllLevelVisibilityDo([](LevelVisibility* v) { v->ApplyVisibilityFor(nullptr); });
}

void LevelVisibility::HideAll() {
    ForAllLevelVisibilityDo([](LevelVisibility* v) { v->SetInvisible(); });
}

void LevelVisibility::OnCreated() {
    LevelScheduler* scheduler = LevelScheduler::Instance();
    // This only ever hides; an object that passes the test keeps its current state.
    if (scheduler == nullptr || ShouldHide(scheduler->CurrentLevel)) GetSceneObject()->SetActive(false);
}
