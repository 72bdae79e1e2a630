#pragma once
#include <cstddef>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "level/BaseObjective.h"

namespace KTN {
class Pointable;
}
class LevelComposition;

// Objects hidden in the scene, shown `delay` ms of game time after the start of the shift: each tap on
// one hides it and is a full progress step (sound, `objectiveProgress`, progress events) with its message
// where the object was; the last one found succeeds. Without objects the objective switches itself off.
class HiddenObjectObjective : public BaseObjective {
public:
    ENGINE_TYPE(HiddenObjectObjective, BaseObjective)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;
    int MaxCount() const override { return static_cast<int>(objectsToFind.size()); }
    // The base's step, the count from 0, every object shown and listened to.
    void Initialize() override;
    // Where the last found object was.
    glm::vec3 MessagePosition() override;

    void OnStartOfShift(LevelComposition* composition);
    void OnClic(KTN::Pointable* pointable);

    std::vector<engine::Ref<KTN::Pointable>> objectsToFind;
    int delay = 0;
    engine::Ref<engine::SceneObject> lastHiddenFound;
    int foundCount = 0;

private:
    engine::Routine ShowAfterDelay();
    void RemoveClickListeners();

    // The click listener added to each object, to remove it again.
    struct ClickListener {
        engine::Ref<KTN::Pointable> pointable;
        size_t id = 0;
    };
    std::vector<ClickListener> clickListeners;
};
