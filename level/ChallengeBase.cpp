/*
 * Drives a challenge from the start of the shift to its end. OnStart accepts only a level marked
 * as a challenge, initialises the objective and starts CountDown, which sets isRunning and then
 * waits on Play. The levelFinished event clears isRunning. The base Play only announces that the
 * challenge is finished, so a derived challenge puts its course there.
 */
#include "level/ChallengeBase.h"

#include <string>

#include "app/effects/HudHooks.h"
#include "app/ui/PopupList.h"
#include "app/ui/PopupManager.h"
#include "app/ui/RichTextPopupDialog.h"
#include "engine/FieldVisitor.h"
#include "engine/LogCheck.h"
#include "framework/EventHolder.h"
#include "framework/FeedbackSimpleText.h"
#include "framework/GameEventSystem.h"
#include "framework/WaitForMilliseconds.h"
#include "level/LevelComposition.h"

void ChallengeBase::Describe(engine::FieldVisitor& visitor) {
    BaseObjective::Describe(visitor);
    visitor.Field("playCountDown", playCountDown);
    visitor.Field("isRunning", isRunning);
}

void ChallengeBase::OnEnabled() {
    BaseObjective::OnEnabled();
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    auto context = KTN::GameEventSystem::Context(this);
    events.startOfShift.AddListener(KTN::Listener::Of(this, &ChallengeBase::OnStart));
    events.levelFinished.AddListener(KTN::Listener::Of(this, &ChallengeBase::OnEnd));
}

void ChallengeBase::OnDisabled() {
    BaseObjective::OnDisabled();
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void ChallengeBase::OnStart(LevelComposition* levelCompo) {
    if (levelCompo != nullptr && levelCompo->challengeLevel()) {
        // The objective is set up before the count starts, so a gauge it opens is already there
        // during the countdown.
        Initialize();
        StartRoutine(CountDown(levelCompo));
        return;
    }
    KTN::PopupList* list = KTN::PopupManager::popupList();
    RichTextPopupDialog* dialog = list ? KTN::PopupManager::PopWindow(list->dialogPopup) : nullptr;
    const std::string message = "LevelComposition " +
                                (levelCompo ? levelCompo->Name() : std::string("null")) +
                                " is not set as challenge";
    // Without a popup list or a dialog, the same text serves as the failure message.
    ENGINE_FAIL_IF(dialog == nullptr, message);
    // The first choice closes the dialog by itself.
    dialog->Init([](int) {}, "<color=red>Error</color>", message, {"Ok"});
}

// Only the flag changes here; this does not stop a Play routine that is under way.
void ChallengeBase::OnEnd() {
    isRunning = false;
}

void ChallengeBase::SendFinishedEvent() {
    KTN::GameEventSystem::Events().challengeFinished.Invoke();
}

engine::Routine ChallengeBase::Play(LevelComposition* /*level*/) {
    SendFinishedEvent();
    co_return;
}

engine::Routine ChallengeBase::CountDown(LevelComposition* levelCompo) {
    if (!playCountDown) {
        if (const auto show = HudHooks::Installed().showStartOfService) show();
    } else {
        FeedbackMessageEvent& message = KTN::GameEventSystem::Events().showFeedbackMessage;
        // Each number follows a wait of one second and one more wait comes after the last: "3" at
        // 1000 ms, "2" at 2000, "1" at 3000, and play begins at about 4000.
        for (const char* count : {"3", "2", "1"}) {
            co_await KTN::WaitForMilliseconds(1000);
            message.Invoke(FeedbackSimpleText{count, 900});
        }
        co_await KTN::WaitForMilliseconds(1000);
    }
    // Set before Play is entered, so Play finds the challenge running from its first step.
    isRunning = true;
    co_await Play(levelCompo);
}
