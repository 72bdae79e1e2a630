/*
 * Empties a balloon's filler in step with the level clock: InitFillAnimation stores the end time
 * and length, and OnFrame works out the share left from them.
 */
#include "stations/TimedBalloon.h"

#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/TypeRegistry.h"
#include "level/clock/LevelClock.h"
#include "level/clock/WaitForLevelTime.h"

void TimedBalloon::Describe(engine::FieldVisitor& visitor) {
    Balloon::Describe(visitor);
    visitor.Field("fillerImage", fillerImage);
}

void TimedBalloon::InitFillAnimation(int time) {
    if (engine::Image* filler = fillerImage.Get()) filler->SetFillAmount(1.0f);
    // Lifts an earlier FreezeImageFill, so a balloon can be started again.
    blockFill = false;
    serviceEndTime = KTN::WaitForDurationInLevel::Time(time);
    fillTIme = time;
}

void TimedBalloon::OnFrame() {
    engine::Image* filler = fillerImage.Get();
    // A length of 0, as before InitFillAnimation, must stop here because it is the divisor below.
    if (filler == nullptr || blockFill || fillTIme <= 0) return;
    const int now = LevelClock::levelTime();
    // With an end of 5000 and a length of 2000, a clock of 4500 gives 500 / 2000 = 0.25.
    if (now < serviceEndTime)
        filler->SetFillAmount(static_cast<float>(serviceEndTime - now) / static_cast<float>(fillTIme));
}

void RegisterTypesOfTimedBalloon(engine::TypeRegistry& registry) {
    registry.Register<TimedBalloon>();
}
