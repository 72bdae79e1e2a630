#pragma once
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

class LevelBalancing;
class MainScreenController;
class UITutorialBalloon;

// A short tutorial of balloons on the main screen, shown once per profile ("HomeScreenTutor" and the trigger
// level's number, stored as 1) once its trigger level has a result. While it plays the main screen's
// controls and node scrolling are off; each click opens the next balloon after `balloonDelay`.
class HomeScreenTutorial : public KTN::KTNComponent {
public:
    ENGINE_TYPE(HomeScreenTutorial, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    engine::Routine Init() override;

    static constexpr const char* HomeScreenTutorialPref = "HomeScreenTutor";

    bool ShouldShow() const;
    void Click();
    bool TutorialPlaying() const { return tutorialPlaying; }
    void SetTutorialPlaying(bool playing) { tutorialPlaying = playing; }
    // Closes the open balloon, when there is one, and gives the main screen's controls back.
    void CloseLastTutorial();

    std::vector<engine::Ref<UITutorialBalloon>> tutorialBalloons;
    LevelBalancing* balancingReach = nullptr;
    engine::Ref<MainScreenController> mainScreenController;
    float balloonDelay = 0.3f;
    float startDelay = 0.0f;
    engine::Ref<UITutorialBalloon> currentBalloon;
    int count = 0;
    bool tutorialPlaying = false;

private:
    std::string StoredKey() const;
    MainScreenController* Screen() const;
    engine::Routine OpenNextBalloon();
    void OpenCurrent();
};
