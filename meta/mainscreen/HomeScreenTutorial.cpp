/*
 * Steps through a list of balloons on the main screen, one per click. Init checks the stored flag
 * and the trigger level's result, locks the screen's controls and opens the first balloon; each
 * Click closes the current one and starts a delayed routine for the next. `count` and
 * `currentBalloon` carry the position between those calls. The controls come back through
 * CloseLastTutorial, not through the last click.
 */
#include "meta/mainscreen/HomeScreenTutorial.h"

#include "app/data/LevelBalancing.h"
#include "engine/FieldVisitor.h"
#include "framework/PlayerData.h"
#include "level/ScoreSystem.h"
#include "level/hints/UITutorialBalloon.h"
#include "meta/mainscreen/MainScreenController.h"

void HomeScreenTutorial::Describe(engine::FieldVisitor& v) {
    KTNComponent::Describe(v);
    v.Field("tutorialBalloons", tutorialBalloons);
    v.Field("balancingReach", balancingReach);
    v.Field("mainScreenController", mainScreenController);
    v.Field("balloonDelay", balloonDelay);
    v.Field("startDelay", startDelay);
}

// The level number keeps tutorials with different trigger levels apart: level 12 gives
// "HomeScreenTutor12", and no trigger level gives a 0 at the end.
std::string HomeScreenTutorial::StoredKey() const {
    return std::string(HomeScreenTutorialPref) +
           std::to_string(balancingReach ? balancingReach->levelNumber : 0);
}

MainScreenController* HomeScreenTutorial::Screen() const {
    if (MainScreenController* own = mainScreenController.Get()) return own;
    return MainScreenController::Instance();
}

bool HomeScreenTutorial::ShouldShow() const {
    return KTN::PlayerData::LoadInt(StoredKey(), 0) <= 0 &&
           ScoreSystem::GetLevelResult(balancingReach).has_value();
}

engine::Routine HomeScreenTutorial::Init() {
    if (!ShouldShow() || tutorialBalloons.empty()) co_return;
    // Stored before the first balloon opens, so a tutorial broken off midway does not return. An
    // empty balloon list leaves above and does not use the flag up.
    KTN::PlayerData::SaveInt(StoredKey(), 1);
    count = 0;
    currentBalloon = tutorialBalloons.front();
    tutorialPlaying = true;
    if (MainScreenController* screen = Screen()) screen->SetInteractableChaptersControl(false, true);
    co_await engine::WaitForSeconds{startDelay};
    OpenCurrent();
}

void HomeScreenTutorial::OpenCurrent() {
    if (UITutorialBalloon* balloon = currentBalloon.Get())
        balloon->Init([self = engine::Ref<HomeScreenTutorial>(this)] {
            if (HomeScreenTutorial* tutorial = self.Get()) tutorial->Click();
        });
}

void HomeScreenTutorial::Click() {
    if (UITutorialBalloon* balloon = currentBalloon.Get()) balloon->Close();
    ++count;
    if (count < static_cast<int>(tutorialBalloons.size())) StartRoutine(OpenNextBalloon());
}

engine::Routine HomeScreenTutorial::OpenNextBalloon() {
    currentBalloon = tutorialBalloons[static_cast<size_t>(count)];
    // The flag drops when the last balloon is due, before its delay. With three balloons that is
    // at `count` 2, after the second click.
    if (count == static_cast<int>(tutorialBalloons.size()) - 1) tutorialPlaying = false;
    co_await engine::WaitForSeconds{balloonDelay};
    OpenCurrent();
}

void HomeScreenTutorial::CloseLastTutorial() {
    if (UITutorialBalloon* balloon = currentBalloon.Get()) balloon->Close();
    if (MainScreenController* screen = Screen()) screen->SetInteractableChaptersControl(true, true);
}
