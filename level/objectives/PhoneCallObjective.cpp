/*
 * Supplies the step count and the work routine for an objective made of repeated phone calls.
 * CountSteps sets how many calls are needed; each run of Work completes one call, then either
 * starts the ringing for the next or ends the objective with success.
 */
#include "level/objectives/PhoneCallObjective.h"

#include "app/data/ContentBounds.h"
#include "app/data/LevelBalancing.h"
#include "characters/Character.h"
#include "characters/FacialExpression.h"
#include "characters/Hero.h"
#include "engine/FieldVisitor.h"
#include "level/clock/CustomInvoke.h"

void PhoneCallObjectiveSettings::Describe(engine::FieldVisitor& visitor) {
    BaseObjectiveSettings::Describe(visitor);
    visitor.Field("CallsNumber", CallsNumber, 0, ContentBounds::kMaxRepeats);
}

void PhoneCallObjective::Describe(engine::FieldVisitor& visitor) {
    PhoneObjective::Describe(visitor);
    visitor.Field("defaultCallsNumber", defaultCallsNumber, 0, ContentBounds::kMaxRepeats);
    visitor.Field("heroExpressionOnCompleteEvent", heroExpressionOnCompleteEvent);
}

bool PhoneCallObjective::CountSteps(const LevelBalancing* level) {
    const auto* settings = LevelObjectiveSettings<const PhoneCallObjectiveSettings>(level);
    // The default applies only when the level has no settings of this type; settings with
    // CallsNumber 0 give 0 steps.
    Steps = settings ? settings->CallsNumber : defaultCallsNumber;
    return true;
}

engine::Routine PhoneCallObjective::Work(CharacterBehaviour* /*worker*/) {
    engine::Ref<PhoneCallObjective> self = this;
    CloseBalloon();
    ShowObjects(false);
    CanHeroWorkOn = false;
    // The duration is in milliseconds and the wait in seconds: 2500 becomes 2.5.
    co_await engine::WaitForSeconds{static_cast<float>(workAnimation.duration) / 1000.0f};
    // The objective can be destroyed during the wait, so no member is touched before this check.
    if (!self) co_return;
    StartRoutine(FillGauge());
    // Counted before AllStepsDone is asked, so the call just finished is included.
    ++CurrentStep;
    KTN::CustomInvoke::Invoke(
        this, [this] { ShowObjects(true); }, 0.3f);
    SetPhone(false);
    stopRoutine = false;
    if (AllStepsDone()) {
        if (heroExpressionOnCompleteEvent != nullptr)
            if (Hero* hero = Hero::Instance())
                if (Character* character = hero->GetCharacter())
                    character->BlendInFacialExpression(heroExpressionOnCompleteEvent);
        stopRoutine = true;
        End(true);
        // Leaves before the ringing loop, so no call follows the last one.
        co_return;
    }
    StartRingingLoop(warningBalloonAppearDelay);
}
