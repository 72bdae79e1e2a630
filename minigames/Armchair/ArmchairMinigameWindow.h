#pragma once
#include <typeinfo>

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "minigames/core/BaseMinigameState.h"
#include "minigames/core/MiniGamePreset.h"
#include "minigames/core/MiniGameWindow.h"

namespace engine {
class Camera;
}

// The armchair game: a copy of the customer sits in an adjustable chair; the player drags each adjustable
// part's handle until the part is released close enough to its wanted setting. All parts done, it is won.
namespace ArmchairMiniGame {

class Armchair;

class ArmchairPreset : public MiniGamePreset {
public:
    ENGINE_TYPE(ArmchairPreset, MiniGamePreset)
    void Describe(engine::FieldVisitor& visitor) override;

    struct ArmchairPart {
        void Describe(engine::FieldVisitor& visitor);
        bool editable = false;
        float startValue = 0.0f;
        float wantedValue = 0.0f;
    };

    ArmchairPart back, height, legs;
};

class ArmchairMinigameWindow : public MiniGameWindow {
public:
    ENGINE_TYPE(ArmchairMinigameWindow, MiniGameWindow)
    void Describe(engine::FieldVisitor& visitor) override;

    const std::type_info& PresetType() const override { return typeid(ArmchairPreset); }
    // The preset, the window's camera on, the customer's copy seated in the chair for its station's
    // upgrade level. Throws "No armchair found for minigame" without a chair.
    void InitMiniGameWindow(MiniGame* minigame, Customer* customer) override;
    // The base's step, then the customer's copy goes.
    void OnClosed() override;
    Armchair* SelectChairForCustomer(Customer* customer);

    ArmchairPreset* currentPreset = nullptr;
    engine::Ref<Armchair> chair;
    engine::Ref<Customer> customerClone;
    engine::Ref<engine::Camera> cam;
};

class ArmchairState : public BaseMinigameState<ArmchairMinigameWindow> {
public:
    ENGINE_TYPE(ArmchairState, BaseMinigameState<ArmchairMinigameWindow>)
};

// "success" once no part is left to do.
class SetArmchairPositionState : public ArmchairState {
public:
    ENGINE_TYPE(SetArmchairPositionState, ArmchairState)
    void OnPhaseMove(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

class ArmchairVictoryState : public MinigameVictoryPhase<ArmchairState> {
public:
    ENGINE_TYPE(ArmchairVictoryState, MinigameVictoryPhase<ArmchairState>)
};

}  // namespace ArmchairMiniGame
