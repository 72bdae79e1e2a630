#pragma once
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/Asset.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "minigames/core/BaseMinigameState.h"
#include "minigames/core/MiniGamePreset.h"
#include "minigames/core/MiniGameWindow.h"

namespace engine {
class Button;
class Sprite;
class Transform;
}  // namespace engine

// The champagne game: glasses move one at a time to the pouring place and fill; a tap while the liquid is
// in the glass's good range serves it, a tap outside or an overflow is a miss and the glass is poured again.
// The play ends at the needed number of served glasses (the bar's custom checkout sets it; one while it is
// 0). A play that ends without a heart sends the customer away in anger.
namespace ChampagneMiniGame {

class Glass;

// The range marker: its height as a fill fraction and its two pictures.
class FillRange : public engine::Asset {
public:
    ENGINE_TYPE(FillRange, engine::Asset)
    void Describe(engine::FieldVisitor& visitor) override;

    float range = 0.0f;
    engine::Ref<engine::Sprite> back;
    engine::Ref<engine::Sprite> front;
};

// One glass of the play: its range marker and the top of its good range (a fill fraction).
class FillData {
public:
    void Describe(engine::FieldVisitor& visitor);
    // Hands the glass its move to the pouring place over `length` seconds.
    void SetupForFill(engine::Transform* fillPosition, float length) const;

    FillRange* fillRange = nullptr;
    float fillHeight = 0.0f;
    engine::Ref<Glass> glass;  // the glass made for this entry in the current play
};

class ChampagnePreset : public MiniGamePreset {
public:
    ENGINE_TYPE(ChampagnePreset, MiniGamePreset)
    void Describe(engine::FieldVisitor& visitor) override;

    std::vector<FillData> fillData;
    float fillSpeed = 1.0f;  // fill fractions a second
};

class ChampagneMiniGameWindow : public MiniGameWindow {
public:
    ENGINE_TYPE(ChampagneMiniGameWindow, MiniGameWindow)
    void Describe(engine::FieldVisitor& visitor) override;

    const std::type_info& PresetType() const override { return typeid(ChampagnePreset); }
    // The preset (its entries copied to the needed count when the checkout asks for one), a glass per entry
    // at its spawn place, the hint after 1 s, the tutorial freeze. Throws, naming the preset, without an
    // entry or with fewer spawn places than entries.
    void InitMiniGameWindow(MiniGame* minigame, Customer* customer) override;
    // The glasses the bar's last custom checkout asks for (BarCustomCheckoutState::ChampagneNeededAmount),
    // installed with the game's minigame host; unset, none.
    static inline int (*neededAmount)() = nullptr;
    // Once: the base's finish, then the customer leaves in anger without a heart; the glasses are let go.
    void OnGameFinished() override;
    using MiniGameWindow::OnGameCorrect;
    // The glass served: its "success", the base's feedback; the needed count reached finishes the play.
    void OnGameCorrect(engine::Transform* vfxPosition, const std::string& vfxName, bool playSound) override;
    // The glass's "error", then the base's feedback; no time is lost.
    void OnGameIncorrect() override;

    // The next glass (the last entry first) moves in over `length` seconds; false when none is left.
    bool NextGlass(float length);
    Glass* GetCurrentGlass() const;
    // The current glass under the pouring place with its good range; none without a current glass.
    Glass* PrepareCurrentGlass(float& minFill, float& maxFill);
    void FastFinish();
    ChampagnePreset* CurrentPreset() const { return currentPreset; }

    std::vector<engine::Ref<engine::Transform>> glassSpawnPositions;
    engine::Ref<engine::Transform> glassFillPosition;
    Glass* glassTemplate = nullptr;
    float tutorialTime = 0.0f;
    ChampagnePreset* currentPreset = nullptr;
    Customer* currentCustomer = nullptr;
    int glassIndex = 0;
    bool enableTutorialMinigameClick = false;
    engine::Ref<engine::Button> fastFinishButton;
    int gameCounter = 0;
    int gameNeededCounter = 1;

private:
    engine::Routine StopAnimatorOnTutorial();
};

class ChampagneState : public BaseMinigameState<ChampagneMiniGameWindow> {
public:
    ENGINE_TYPE(ChampagneState, BaseMinigameState<ChampagneMiniGameWindow>)
};

// The next glass moves in; "success" when none is left.
class PreparingGlassState : public ChampagneState {
public:
    ENGINE_TYPE(PreparingGlassState, ChampagneState)
    void OnPhaseEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

// The glass fills; a tap in range serves, a tap outside or an overflow misses.
class FillGlassState : public ChampagneState {
public:
    ENGINE_TYPE(FillGlassState, ChampagneState)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnPhaseEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnPhaseUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                       int layer) override;

    float fillAmount = 0.0f;
    float minFill = 0.0f;
    float maxFill = 0.0f;
    std::string serveTrigger = "serve";
    std::string missedTrigger = "missed";
    float fillSpeed = 1.0f;
    Glass* glass = nullptr;
    ChampagneMiniGameWindow* game = nullptr;
    bool isTutorial = false;
};

// The served glass is put away.
class DestroyGlassState : public ChampagneState {
public:
    ENGINE_TYPE(DestroyGlassState, ChampagneState)
    void OnPhaseEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

// The missed glass is emptied.
class ThrowAwayState : public ChampagneState {
public:
    ENGINE_TYPE(ThrowAwayState, ChampagneState)
    void OnPhaseEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

class ChampagneVictoryState : public MinigameVictoryPhase<ChampagneState> {
public:
    ENGINE_TYPE(ChampagneVictoryState, MinigameVictoryPhase<ChampagneState>)
};

}  // namespace ChampagneMiniGame
