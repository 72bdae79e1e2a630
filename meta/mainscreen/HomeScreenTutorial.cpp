#include "meta/mainscreen/HomeScreenTutorial.h"

#include "engine/FieldVisitor.h"
#include "meta/MainScreenController.h"

void HomeScreenTutorial::Describe(engine::FieldVisitor& v) {
    KTNComponent::Describe(v);
}

void HomeScreenTutorial::CloseLastTutorial() {
    if (MainScreenController* screen = MainScreenController::Instance())
        screen->SetInteractableChaptersControl(true, true);
}
