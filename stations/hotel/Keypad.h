#pragma once
#include <functional>
#include <vector>

#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeDescription.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class Animator;
class Image;
class SceneObject;
}  // namespace engine
class GameButton;
class LiftStation;

// The lift keypad: the player types the floor the customer waiting for the lift asks for. A right press
// sends that customer in; a wrong one blinks the panel red.
class Keypad : public KTN::KTNComponent {
public:
    ENGINE_TYPE(Keypad, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    // OnFloorClick by name, so that a floor button's click calls it with the button's value.
    static void Reflect(engine::Reflection<Keypad>& r);
    void OnEnabled() override;

    // Called by a floor button with its printed value.
    void OnFloorClick(int value);
    void OpenKeypad();
    // Hides the blocker; a close that is not forced keeps the keypad open while someone waits.
    void CloseKeypad(bool isForced);
    void TimerClose() { CloseKeypad(true); }
    void ErrorBlink();
    engine::Routine BlinkRoutine(engine::Color from, engine::Color to, int nbBlinks, float blinkDuration,
                                 std::function<void(engine::Color)> blinkFunction);
    void ChangeColor(engine::Color color);
    void OnAnyGamebuttonClick(GameButton* button);
    bool IsClosed() const { return isClosed; }

    // The trip-data index chosen by the last press; the lift reads it at departure.
    int SelectedFloor = 1;
    engine::Ref<engine::Animator> keypadAnimator;
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::SceneObject> blocker;
    // A button's value (0 to 4) to a trip-data index.
    std::vector<int> floors{1, 1, 2, 0, 3};
    bool isClosed = true;
    engine::RoutineHandle closeKeypadRoutine;
    engine::RoutineHandle blinkRoutine;
    // Seconds of game time between a right press and the close.
    float keypadCloseOnClickDelay = 0.5f;

private:
    float CrossfadeSpeed() const;
    void SetBlocker(bool shown);
};
