#pragma once
#include <functional>

namespace engine {
class Component;
class Transform;
}  // namespace engine
class GameButton;
class WorkClock_Gameplay;

// A negative duration from scene data: an error line naming the component's type, its object and the
// field, and the duration counts as 0 from then on.
void CheckDuration(const engine::Component& owner, const char* field, int& value);

// A button's lock or recovery: a work clock from the template under the canvas (the button's own
// transform without one) running `duration` level milliseconds, and `end` called after `duration`
// milliseconds of game time as a delayed call of the button. Without a template, an error line naming the
// button and no clock; `end` is called all the same.
WorkClock_Gameplay* StartLockClock(GameButton& owner, const WorkClock_Gameplay* clockTemplate,
                                   engine::Transform* canvas, int duration, std::function<void()> end);

// Locks a button (hit area off, `locked` set) or opens it again (hit area on, `locked` cleared).
void SetLocked(GameButton& button, bool& locked, bool on);

// A tap on a locked button is the hero's mistake and an error blink; answers whether it was locked.
bool MistakeWhileLocked(GameButton& button, bool locked);
