#pragma once
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "level/BaseObjective.h"
#include "level/objectives/BaseObjectiveSettings.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine
class LevelComposition;
class MiniGame;

// The pet, catches and timings of a catch-pet level.
class CatchPetObjectiveSettings : public BaseObjectiveSettings {
public:
    ENGINE_TYPE(CatchPetObjectiveSettings, BaseObjectiveSettings)
    void Describe(engine::FieldVisitor& visitor) override;
    int GetObjectiveSteps() const override { return catches; }

    enum class PetType { Froggy = 0, Cat = 1 };

    PetType petType = PetType::Froggy;
    int catches = 0;
    // Game milliseconds.
    int startDelay = 1000;
    int appearDelay = 6000;
    int stayDelay = 2000;
};

// One pet shows in turn at each hiding place (a transform with a game button, enabled while the pet is
// there) for `stayDelay` game ms; each tap on it is a catch on the gauge, and the count of catches
// succeeds. Minigames and the phone hold the appearances; a resume starts over with `startDelay`.
class CatchPetObjective : public BaseObjective {
public:
    ENGINE_TYPE(CatchPetObjective, BaseObjective)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;
    int MaxCount() const override { return catchesMaxCount; }
    void Initialize() override;
    void PauseObjective() override;
    void ResumeObjective() override;
    // The base's End, then on success the first progress event; the appearances go on.
    void End(bool success) override;

    struct CatchPetInfo {
        void Describe(engine::FieldVisitor& visitor);

        CatchPetObjectiveSettings::PetType PetType = CatchPetObjectiveSettings::PetType::Froggy;
        engine::Ref<engine::Transform> PetTransform;
        engine::Ref<engine::Animator> PetAnimator;
        engine::Ref<::GameButton> GameButton;
        std::string AnimatorShowTrigger = "Show";
        std::string AnimatorHideTrigger = "Hide";
    };

    // The first pet of that type; none without one.
    CatchPetInfo* GetPet(CatchPetObjectiveSettings::PetType petType);
    void SetPetActive(bool active);
    void StartOfShift(LevelComposition* composition);
    void OnGameButtonClicked(::GameButton* button);
    void OnMiniGameStarted(MiniGame* game);
    void OnMiniGameFinished(MiniGame* game);

    std::vector<engine::Ref<engine::Transform>> petPositions;
    int defaultCatchesCount = 4;
    std::vector<CatchPetInfo> petInfos;
    int startDelay = 1000;
    int appearDelay = 6000;
    int stayDelay = 3000;
    int catchesMaxCount = 0;
    int catchesCount = 0;
    // An entry of petInfos, which is not resized in play.
    CatchPetInfo* petToCatch = nullptr;
    CatchPetObjectiveSettings* objectiveSettings = nullptr;
    engine::RoutineHandle petAppearRoutine;
    int currentPosition = 0;

private:
    void StartAppearing(int delay);
    engine::Routine PetAppearRoutine(int delay);
    bool ready = false;
};
