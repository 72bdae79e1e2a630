#pragma once
#include <string>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"
#include "level/CarlsNests.h"
#include "level/MultipleAppearanceParameters.h"

namespace engine {
class Animator;
}  // namespace engine
namespace KTN {
class Pointable;
}  // namespace KTN
class LevelComposition;

// The hidden mouse of a level. Over the shift it peeks out of a random nest at the times of its
// appearance schedule; each tap on it while it is out is a find, scored and reported by `mouseFound`. The
// most finds of one shift are stored per level ("BalanceFrog_" + the balancing's asset name).
class FindTheMouseGame : public KTN::KTNComponent {
public:
    ENGINE_TYPE(FindTheMouseGame, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    static constexpr const char* PREFS_BEST_KEY = "BalanceFrog_";

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    // Places the mouse at a random nest and shows it.
    void Show();
    // Hides a shown mouse; nothing when it is hidden already.
    void Hide();
    // The player's tap on the mouse.
    void Found();
    // A tap on the mouse's hit area: a find while it is out, nothing while hidden.
    void Tap();
    void Idle() {}

    void OnLevelLoaded(LevelComposition* level);
    void OnStartOfShift(LevelComposition* levelCompo);
    // The mouse tutorial has ended: in its own level the mouse sits the shift out.
    void OnTutorFinished();
    void OnMouseUpgrade(float value) { mouseDurationModifyer = value; }

    // The stored key of a level's best: "BalanceFrog_" + the balancing's asset name.
    static std::string BestKey(const std::string& balancingName);

#if GAME_DEVELOPMENT
    static void Reflect(engine::Reflection<FindTheMouseGame>& r);
    // Shows the mouse for one appearance's duration, one find short of the shift's total.
    void CheatShowForDuration();
    // CheatShowForDuration on the scene's mouse, or a cheat message when there is none.
    static void ShowMouse();
#endif

    MultipleAppearanceParameters appearances;
    std::string messageMouseFound = "You've found Dive!";
    int idlesAmount = 2;
    bool blocked = false;
    bool hidden = false;
    bool found = false;
    int foundTimes = 0;
    int showTotalTimes = 0;
    float mouseDurationModifyer = 1.0f;
    CarlsNests::CarlsNestInfo currentNest;
    int shiftDuration = 0;
    engine::Ref<engine::Animator> animator;
    engine::Ref<CarlsNests> carlsNests;
    // The mouse's hit area; its clicks are taps on the mouse.
    engine::Ref<KTN::Pointable> pointable;

private:
    engine::Routine Idling();
    void StopIdle();
#if GAME_DEVELOPMENT
    engine::Routine ShowingForDuration();
#endif

    engine::RoutineHandle idleRoutine;
};
