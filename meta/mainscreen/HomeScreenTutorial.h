#pragma once
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

// A short tutorial of balloons on the main screen, shown once per profile after a given level. Holds for
// now what the main screen reads and closes: whether it plays, and the close of its last balloon.
class HomeScreenTutorial : public KTN::KTNComponent {
public:
    ENGINE_TYPE(HomeScreenTutorial, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    bool TutorialPlaying() const { return tutorialPlaying; }
    void SetTutorialPlaying(bool playing) { tutorialPlaying = playing; }
    // Closes the open balloon, when there is one, and gives the main screen's controls back.
    void CloseLastTutorial();

    bool tutorialPlaying = false;
};
