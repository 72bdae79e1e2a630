#include "level/objectives/ObjectiveBallon.h"

#include "app/data/GameParameters.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/MethodBinding.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/SFXSingletonPlayer.h"
#include "level/BaseObjective.h"
#include "level/clock/LevelClock.h"
#include "level/clock/WaitForLevelTime.h"

void ObjectiveBallon::Describe(engine::FieldVisitor& visitor) {
    Balloon::Describe(visitor);
    visitor.Field("objective", objective);
    visitor.Field("fillerImage", fillerImage);
}

void ObjectiveBallon::Reflect(engine::Reflection<ObjectiveBallon>& r) {
    r.Add(engine::Method("OnClic", &ObjectiveBallon::OnClic));
}

ObjectiveBallon* ObjectiveBallon::InitWithObjective(BaseObjective* theObjective) {
    objective = theObjective;
    return this;
}

void ObjectiveBallon::InitFillAnimation(int time) {
    if (engine::Image* filler = fillerImage.Get()) filler->SetFillAmount(1.0f);
    blockFill = false;
    serviceEndTime = KTN::WaitForDurationInLevel::Time(time);
    fillTIme = time;
}

void ObjectiveBallon::OnClic() {
    KTN::GameEventSystem::Events().objectiveClicked.Invoke(objective.Get());
}

void ObjectiveBallon::OnEnabled() {
    Balloon::OnEnabled();
    if (const GameParameters* parameters = GameParameters::Instance())
        KTN::SFXSingletonPlayer::StaticPlay(parameters->ObjectiveBalloonAppearSFX, parameters->customerAMG);
}

void ObjectiveBallon::OnFrame() {
    engine::Image* filler = fillerImage.Get();
    if (filler == nullptr || blockFill || fillTIme <= 0) return;
    const int now = LevelClock::levelTime();
    if (now < serviceEndTime)
        filler->SetFillAmount(static_cast<float>(serviceEndTime - now) / static_cast<float>(fillTIme));
}
