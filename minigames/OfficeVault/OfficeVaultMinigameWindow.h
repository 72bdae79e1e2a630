#pragma once
#include <array>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "minigames/core/BaseMinigameState.h"
#include "minigames/core/MiniGamePreset.h"
#include "minigames/core/MiniGameWindow.h"

namespace engine {
class Image;
class Sprite;
class Transform;
}  // namespace engine

// The office vault: the player enters a four-digit code on a digit pad, the digit expected now marked on the
// safe's dial; each right key turns the dial and lights its display, wrong keys do nothing. After the fourth
// digit the dial unlocks and the play ends. Until then the safe beeps, faster and red once a heart is lost.
namespace office {

class OfficeVaultMinigameDial;
class OfficeVaultMinigameKeypad;

class OfficeVaultMinigamePreset : public MiniGamePreset {
public:
    ENGINE_TYPE(OfficeVaultMinigamePreset, MiniGamePreset)
    void Describe(engine::FieldVisitor& visitor) override;

    // A won play writes its hearts into SucceedEventScore and raises miniGameSuccess only when set.
    bool ShouldTriggerSuccessEvent = false;
    std::vector<std::string> gameName;
};

class OfficeVaultMinigameWindow : public MiniGameWindow {
public:
    ENGINE_TYPE(OfficeVaultMinigameWindow, MiniGameWindow)
    void Describe(engine::FieldVisitor& visitor) override;

    // The dial angle of one digit.
    struct RotationData {
        void Describe(engine::FieldVisitor& visitor);
        int Number = 0;
        float Rotation = 0.0f;
    };

    static constexpr int kDigits = 4;

    const std::type_info& PresetType() const override { return typeid(OfficeVaultMinigamePreset); }
    // The preset, then Init. Throws, naming the window, without four keypads or with a digit 1 to 9 that
    // rotationData does not place.
    void InitMiniGameWindow(MiniGame* minigame, Customer* customer) override;
    // Once: hearts by the time left (every heart with the cheat, tutorial plays scored too), the success
    // event only with the preset's switch.
    void OnGameFinished() override;
    // The hint over the last keypad.
    void ShowHint() override;
    // The base's close, then the beeping stops.
    void Close() override;

    void Init();
    // Four different digits 1 to 9 from the runtime's random source.
    void GenerateRandomNumbers();
    void InitStep();
    void HighlightSelection();
    // The key of `number` pressed; only the expected digit counts, and none after the fourth.
    void OnKeyInput(int number);
    void StepComplited();
    int CurrentNumber() const { return currentNumber; }

    OfficeVaultMinigamePreset* selectedGame = nullptr;
    std::vector<engine::Ref<OfficeVaultMinigameKeypad>> keypads;
    engine::Ref<OfficeVaultMinigameDial> dial;
    std::vector<RotationData> rotationData;
    engine::SceneObject* selectionMark = nullptr;
    engine::Ref<engine::Transform> selectionMarksParent;
    float startGameDelay = 1.3f;
    engine::Ref<engine::Image> safeDialImage;
    engine::Ref<engine::Sprite> safeDialUnlockedSprite;
    int step = 0;
    int currentNumber = 0;
    int keyColoringDelay = 0;
    float currentRotation = 0.0f;
    std::array<int, kDigits> numbers{};

private:
    engine::Routine BeepSound();
    engine::Routine Unlock();
    engine::RoutineHandle beepRoutine;
};

class OfficeVaultState : public BaseMinigameState<OfficeVaultMinigameWindow> {
public:
    ENGINE_TYPE(OfficeVaultState, BaseMinigameState<OfficeVaultMinigameWindow>)
};

}  // namespace office
