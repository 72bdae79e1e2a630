/*
 * Draws the countdown of a minigame and its objective panel. The window hands over the thresholds
 * and the total time once, then pushes the time left; the timer keeps no clock of its own, it
 * compares each pushed value with its markers and fills the bar. The panel runs as a routine whose
 * handle doubles as the "already showing" flag, shared by the automatic opening and the tap.
 */
#include "minigames/core/MiniGameTopBar_UI.h"

#include <algorithm>

#include "app/data/GameParameters.h"
#include "app/localization/LocalizedFontOverrider.h"
#include "engine/Animator.h"
#include "engine/FieldVisitor.h"
#include "engine/MethodBinding.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/SFXSingletonPlayer.h"
#include "framework/TransformExtensions.h"
#include "minigames/core/MiniGameHost.h"
#include "minigames/core/MiniGameWindow.h"

void MiniGameTimer_UI::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("timerHeartTemplate", timerHeartTemplate);
    visitor.Field("timerFillImage", timerFillImage);
}

void MiniGameTimer_UI::InitWithHeartTimes(const std::vector<int>& heartTimes, int p_totalTime) {
    totalTime = p_totalTime;
    hearts.clear();
    const engine::RectTransform* rect = GetComponent<engine::RectTransform>();
    const float width = rect ? rect->rect().width : 0.0f;
    for (int threshold : heartTimes) {
        const bool repeated = std::any_of(hearts.begin(), hearts.end(), [threshold](const auto& heart) {
            return heart.first == threshold;
        });
        if (repeated) {
            engine::Debug::LogError("The minigame timer " + GetSceneObject()->GetName() +
                                    " has a second heart at " + std::to_string(threshold) +
                                    " ms; it keeps the first");
            continue;
        }
        engine::SceneObject* marker = nullptr;
        // Without a template the heart is still listed with no marker, so the count, the sound and
        // the event work all the same.
        if (const engine::SceneObject* heartTemplate = timerHeartTemplate.Get()) {
            marker = engine::Instantiate(heartTemplate);
            marker->GetTransform()->SetParent(GetTransform(), false);
            // The threshold's share of the width: 2500 of 5000 ms on a timer 400 wide gives x =
            // 200. A total of 0 puts every marker at 0 instead of dividing by zero.
            const float x =
                totalTime != 0 ? static_cast<float>(threshold) / static_cast<float>(totalTime) * width : 0.0f;
            marker->GetTransform()->localPosition = {x, 0.0f, 0.0f};
        }
        hearts.emplace_back(threshold, HeartInfo(marker, true));
    }
    heartsRemaining = static_cast<int>(hearts.size());
}

void MiniGameTimer_UI::UpdateWithTimeLeft(int timeLeft) {
    for (auto& [threshold, heart] : hearts) {
        // IsActive makes each heart go out once, however often the time is pushed. With a
        // threshold of 1000 the heart stays at 1000 and goes out at 999. A jump past several
        // thresholds puts them out in list order, with one event each and a falling count.
        if (threshold <= timeLeft || !heart.IsActive) continue;
        --heartsRemaining;
        if (engine::SceneObject* marker = heart.HeartObject.Get();
            marker && marker->GetTransform()->ChildCount() > 0)
            KTN::TransformExtensions::SetChildrenActive(marker->GetTransform()->GetChild(0), false);
        heart.IsActive = false;
        const GameParameters* parameters = GameParameters::Instance();
        if (parameters)
            KTN::SFXSingletonPlayer::StaticPlay(parameters->MinigameLoosingHeartSFX, parameters->miniGameAMG);
        // Sent while the list is being walked, so a listener must not set the timer up again from
        // here.
        KTN::GameEventSystem::Events().miniGameHeartDepleted.Invoke(heartsRemaining);
    }
    // 1250 of 5000 ms fills a quarter. Below zero the amount turns negative and is passed on like
    // that.
    const float amount = totalTime != 0 ? static_cast<float>(timeLeft) / static_cast<float>(totalTime) : 0.0f;
    const MiniGameHost& host = MiniGameHost::Installed();
    if (timerFillImage && host.fillBar) host.fillBar(timerFillImage.Get(), amount);
}

void MiniGameTopBar_UI::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("timer_UI", timer_UI);
    visitor.Field("objectiveTextField", objectiveTextField);
    visitor.Field("objectiveAnimator", objectiveAnimator);
    visitor.Field("objectiveShowTime", objectiveShowTime);
}

void MiniGameTopBar_UI::Reflect(engine::Reflection<MiniGameTopBar_UI>& r) {
    r.Add(engine::Method("OnClick", &MiniGameTopBar_UI::OnClick));
}

void MiniGameTopBar_UI::InitWithTimes(const std::vector<int>& heartTimes, int totalTime,
                                      MiniGameWindow* ownerWindow) {
    ownerMninigameWindow = ownerWindow;
    if (MiniGameTimer_UI* timer = timer_UI.Get()) timer->InitWithHeartTimes(heartTimes, totalTime);
    // The window decides what a first play is; without a window the panel waits for a tap.
    if (ownerWindow != nullptr && ownerWindow->IsPlayingForFirstTime())
        objectivePanelRoutine = StartRoutine(FirstPlayObjective());
}

void MiniGameTopBar_UI::SetObjective(const std::string& text) {
    engine::TextGraphic* field = objectiveTextField.Get();
    if (field == nullptr) return;
    field->text = text;
    KTN::SceneObjectExtensions::EnsureExists<LocalizedFontOverrider>(field->GetSceneObject());
}

void MiniGameTopBar_UI::UpdateWithTimeLeft(int timeLeft) {
    if (MiniGameTimer_UI* timer = timer_UI.Get()) timer->UpdateWithTimeLeft(timeLeft);
}

void MiniGameTopBar_UI::OnClick() {
    ShowObjective();
}

void MiniGameTopBar_UI::ShowObjective() {
    // The automatic opening holds the same handle, so a tap during it is ignored too and the two
    // sets of animator parameters do not overlap.
    if (objectivePanelRoutine.IsRunning()) return;
    objectivePanelRoutine = StartRoutine(TapObjective());
}

engine::Routine MiniGameTopBar_UI::FirstPlayObjective() {
    if (engine::Animator* panel = objectiveAnimator.Get()) panel->SetTrigger("Show");
    co_await engine::WaitForSeconds{objectiveShowTime};
    if (engine::Animator* panel = objectiveAnimator.Get()) panel->SetTrigger("Hide");
    // Clearing the handle at the end lets the next tap open the panel again.
    objectivePanelRoutine = {};
}

engine::Routine MiniGameTopBar_UI::TapObjective() {
    if (engine::Animator* panel = objectiveAnimator.Get()) panel->SetBool("open", true);
    // The animator is looked up again after the wait instead of being held across it, as the panel
    // may be gone by then.
    co_await engine::WaitForSeconds{objectiveShowTime};
    if (engine::Animator* panel = objectiveAnimator.Get()) panel->SetBool("open", false);
    objectivePanelRoutine = {};
}
