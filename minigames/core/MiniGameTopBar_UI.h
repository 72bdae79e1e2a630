#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeDescription.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class Animator;
class SceneObject;
class TextGraphic;
}  // namespace engine
class MiniGameWindow;

// The countdown of a minigame: a fill showing the time left and one heart marker per heart threshold, placed
// along the timer's width at the threshold's share of the total time. A marker goes out (its first child's
// children off, one sound, `miniGameHeartDepleted` with the hearts remaining) once the time left falls
// below its threshold; at exactly its threshold it still shows.
class MiniGameTimer_UI : public engine::Component {
public:
    ENGINE_TYPE(MiniGameTimer_UI, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;

    // One heart marker and whether it still shows.
    struct HeartInfo {
        HeartInfo(engine::SceneObject* heartObject, bool isActive)
            : HeartObject(heartObject), IsActive(isActive) {}
        engine::Ref<engine::SceneObject> HeartObject;
        bool IsActive = true;
    };

    // A marker per threshold, in order. A repeated threshold is a set-up error: its first marker is kept.
    void InitWithHeartTimes(const std::vector<int>& heartTimes, int p_totalTime);
    // Puts out the markers above the time left, then fills the bar to timeLeft / totalTime (not clamped).
    void UpdateWithTimeLeft(int timeLeft);

    engine::Ref<engine::SceneObject> timerHeartTemplate;
    // The bar (a FillImage).
    engine::Ref<engine::Component> timerFillImage;
    // By threshold, in the order the thresholds were given.
    std::vector<std::pair<int, HeartInfo>> hearts;
    int totalTime = 0;
    int heartsRemaining = 0;
};

// The top bar of a minigame window: its timer and an objective panel with the minigame's objective text,
// shown by itself on a first play ("Show", then "Hide" `objectiveShowTime` seconds later) and on a tap
// ("open" true, then false); a tap while the panel shows does nothing.
class MiniGameTopBar_UI : public KTN::KTNComponent {
public:
    ENGINE_TYPE(MiniGameTopBar_UI, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    static void Reflect(engine::Reflection<MiniGameTopBar_UI>& r);

    // Sets the timer up and, on the window's first play, opens the objective panel by itself.
    void InitWithTimes(const std::vector<int>& heartTimes, int totalTime, MiniGameWindow* ownerWindow);
    // The objective's text, drawn with the current language's font.
    void SetObjective(const std::string& text);
    void UpdateWithTimeLeft(int timeLeft);
    // The top bar's button.
    void OnClick();
    void ShowObjective();

    engine::Ref<MiniGameTimer_UI> timer_UI;
    engine::Ref<engine::TextGraphic> objectiveTextField;
    engine::Ref<engine::Animator> objectiveAnimator;
    float objectiveShowTime = 2.0f;
    engine::RoutineHandle objectivePanelRoutine;
    MiniGameWindow* ownerMninigameWindow = nullptr;

private:
    engine::Routine FirstPlayObjective();
    engine::Routine TapObjective();
};
