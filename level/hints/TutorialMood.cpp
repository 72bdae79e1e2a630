/*
 * Plays the heart rewards of the tutorial without a real customer behind them. The mood starts
 * from configured heart counts and, on checkout, sends its hearts one by one from the character to
 * the score bar, raising an event for each. The score giver does the same from its own position as
 * soon as it is enabled, adding points itself. Both run as routines that share one beat between
 * hearts and draw them through optional HUD hooks.
 */
#include "level/hints/TutorialMood.h"

#include "app/data/GameParameters.h"
#include "app/effects/HudHooks.h"
#include "characters/Character.h"
#include "characters/CharacterBehaviour.h"
#include "characters/PlaneProj.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/WaitForMilliseconds.h"
#include "level/ScoreSystem.h"

namespace {
// Milliseconds between hearts, with 350 as the fallback when no parameters are loaded.
int HeartBeat() {
    const GameParameters* parameters = GameParameters::Instance();
    return parameters != nullptr ? parameters->oneHeartCheckoutDuration : 350;
}
// A plain heart from a point of the hearts canvas to the score bar, with no event on arrival.
void FlyHeart(glm::vec2 from) {
    if (const auto pop = HudHooks::Installed().popHeartFromPointToScore) pop(from);
}
}  // namespace

// TutorialMood

void TutorialMood::Describe(engine::FieldVisitor& visitor) {
    CustomerMood::Describe(visitor);
    visitor.Field("tutorialMaxHearts", tutorialMaxHearts);
    visitor.Field("startHearts", startHearts);
}

void TutorialMood::OnEnabled() {
    CustomerMood::OnEnabled();
    // There is no customer to pass, hence the null.
    InitWithHeartsAndCustomer(startHearts, tutorialMaxHearts, nullptr);
}

void TutorialMood::IncreaseMood() {
    fullHearts(fullHearts() + 1);
}

void TutorialMood::Checkout() {
    StartRoutine(CheckingOut());
}

engine::Routine TutorialMood::CheckingOut() {
    // The count and the anchor are taken once, so hearts gained or movement during the checkout
    // change neither. A wait follows the last heart too: three hearts at 350 ms take about 1050
    // ms.
    const int count = GetTotalHearts();
    const HudHooks& hud = HudHooks::Installed();
    const engine::Ref<engine::Component> display = hud.MoodDisplayOf(GetSceneObject());
    if (display && hud.fadeEmptyHearts) hud.fadeEmptyHearts(display.Get());
    glm::vec3 anchor = GetTransform()->GetPosition();
    // The behaviour's character is preferred, then a Character on this object; with neither,
    // hearts start from the object's own position.
    if (auto* behaviour = GetComponent<CharacterBehaviour>(); behaviour && behaviour->GetCharacter())
        anchor = behaviour->GetCharacter()->GetBalloonAnchorPosition();
    else if (const Character* character = GetComponent<Character>())
        anchor = character->GetBalloonAnchorPosition();
    for (int i = 0; i < count; ++i) {
        // The display may be gone by a later heart; each heart reads it afresh.
        glm::vec3 start = anchor;
        if (display && hud.firstHeartPosition) start += hud.firstHeartPosition(display.Get());
        engine::RectTransform* heartsCanvas = hud.heartsCanvas ? hud.heartsCanvas() : nullptr;
        PlaneProj* projection = PlaneProj::Instance();
        FlyHeart(projection != nullptr ? projection->WorldToRect(start, heartsCanvas) : glm::vec2(start));
        KTN::GameEventSystem::Events().tutorialCheckoutHeartPop.Invoke();
        co_await KTN::WaitForMilliseconds(HeartBeat());
    }
}

// GiveScoreTutorial

void GiveScoreTutorial::OnEnabled() {
    const glm::vec3 local = GetTransform()->localPosition;
    StartRoutine(ScoreHearts({local.x, local.y}));
}

engine::Routine GiveScoreTutorial::ScoreHearts(glm::vec2 from) {
    const GameParameters* parameters = GameParameters::Instance();
    const int hearts = parameters != nullptr ? parameters->HeartsForTutorialPopup : 3;
    for (int i = 0; i < hearts; ++i) {
        FlyHeart(from);
        // Read again for each heart because the routine was suspended in between. Points are added
        // at launch, not on arrival; without parameters three hearts still fly but add nothing.
        const GameParameters* current = GameParameters::Instance();
        if (ScoreSystem* score = ScoreSystem::Instance(); score != nullptr && current != nullptr)
            score->IncreaseScore(current->ScorePerCleanStation);
        co_await KTN::WaitForMilliseconds(HeartBeat());
    }
}
