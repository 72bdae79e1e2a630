/*
 * Shows what a customer is asking for: the picture of a station kind, a floor number, or thinking
 * dots while no number is shown. InitWithStationParameters picks the picture and starts a
 * quick-service window on the level clock, which OnFrame passes on to the filler. CheckTextRequest
 * reads the parameters stored by that call, so it has to come after it. A click is passed on as an
 * event carrying the customer.
 */
#include "stations/StationBalloon.h"

#include "characters/Customer.h"
#include "characters/CustomerParameters.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/LogCheck.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/TypeRegistry.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/clock/LevelClock.h"
#include "level/clock/LevelHost.h"
#include "level/clock/WaitForLevelTime.h"
#include "stations/LiftStation.h"
#include "stations/QueueStation.h"
#include "stations/Service.h"
#include "stations/ServiceBalloon.h"
#include "stations/Station.h"
#include "stations/StationParameters.h"

void StationBalloon::Describe(engine::FieldVisitor& visitor) {
    Balloon::Describe(visitor);
    visitor.Field("stationImage", stationImage);
    visitor.Field("quickServiceFiller", quickServiceFiller);
    visitor.Field("thinkingDotAnimation", thinkingDotAnimation);
    visitor.Field("textRequest", textRequest);
}

void StationBalloon::InitWithStationParameters(StationParameters* parameters) {
    engine::Sprite* picture = parameters ? parameters->balloonSprite : nullptr;
    // The upgraded picture depends on the station the search answers, and that prefers a free one:
    // with a level 1 station busy and a level 0 one free, the level 0 station decides.
    if (parameters != nullptr && parameters->upgradeBalloonSprite != nullptr)
        if (const Station* best = Station::GetBestAvailableStationWithParameters(parameters);
            best != nullptr && best->IsUpgraded())
            picture = parameters->upgradeBalloonSprite;
    stationsParams = parameters;
    // Switched on before the picture is set, because a null picture switches it off again.
    if (engine::Image* filler = quickServiceFiller.Get()) filler->GetSceneObject()->SetActive(true);
    ChangeBalloonDisplayedSprite(picture);
    ActivatePointableAtCanvas();
    service = parameters && !parameters->services.empty() ? parameters->services.front() : nullptr;
    serviceStartTime = LevelClock::levelTime();
    // Only the first service counts. At level time 12000 with a quickServiceTime of 8000 the
    // window ends at 20000; without a service it ends where it starts.
    serviceEndTime = serviceStartTime + (service ? service->quickServiceTime : 0);
    fillIsEmpty = false;
}

void StationBalloon::CheckTextRequest() {
    const LevelHost::Shift shift = LevelHost::Installed().RunningShift();
    if (shift.bar || shift.office) return;
    ::Customer* customer = Customer.Get();
    const LiftStation* lift = LiftStation::Instance();
    const Station* secondLine =
        lift ? static_cast<const Station*>(lift->SecondLineQueueStation.Get()) : nullptr;
    // Tested before textRequest, so the occupant of the lift's second line gets dots and a floor
    // whatever the kind's parameters say.
    if (customer != nullptr && secondLine != nullptr && secondLine->GetOccupant() == customer) {
        StartAnimation(true);
        StartRoutine(ShowFloorAfterThinking());
        return;
    }
    if (stationsParams == nullptr || !stationsParams->textRequest) return;
    if (engine::Image* picture = stationImage.Get()) picture->GetSceneObject()->SetActive(false);
    const Station* waiting = lift ? static_cast<const Station*>(lift->LiftWaitingStation.Get()) : nullptr;
    if (customer == nullptr || waiting == nullptr || waiting->GetOccupant() != customer) {
        StartAnimation(true);
        return;
    }
    CustomerParameters* record = customer->Parameters();
    // 0 stands for no floor chosen yet; a floor already on the record is kept, so a repeated call
    // shows the same number.
    if (record != nullptr && record->FloorRequest == 0)
        record->FloorRequest = LiftStation::GenerateRandomFloorRequest();
    ShowFloor(record ? record->FloorRequest : 0);
}

engine::Routine StationBalloon::ShowFloorAfterThinking() {
    co_await KTN::WaitForDurationInLevel(kSecondLineThinkingMs);
    StartAnimation(false);
    const int floor = LiftStation::GenerateRandomFloorRequest();
    // Fetched only after the wait, as the customer may be gone by then. Unlike CheckTextRequest,
    // this replaces a floor already on the record.
    if (::Customer* customer = Customer.Get())
        if (CustomerParameters* record = customer->Parameters()) record->FloorRequest = floor;
    ShowFloor(floor);
}

void StationBalloon::ShowFloor(int floor) {
    engine::Text* text = textRequest.Get();
    if (text == nullptr) return;
    text->GetSceneObject()->SetActive(true);
    text->text = std::to_string(floor);
}

void StationBalloon::ChangeBalloonDisplayedSprite(engine::Sprite* newSprite) {
    if (engine::Image* picture = stationImage.Get()) picture->sprite = newSprite;
    // A later picture does not switch the filler back on; InitWithStationParameters does.
    if (newSprite == nullptr)
        if (engine::Image* filler = quickServiceFiller.Get()) filler->GetSceneObject()->SetActive(false);
}

void StationBalloon::StartAnimation(bool start) {
    if (engine::SceneObject* dots = thinkingDotAnimation.Get()) dots->SetActive(start);
}

void StationBalloon::OnClicked() {
    ::Customer* customer = Customer.Get();
    ENGINE_FAIL_IF(customer == nullptr, "Station balloon was clicked but it has no customer");
    KTN::GameEventSystem::Events().stationBalloonClicked.Invoke(customer);
}

void StationBalloon::OnFrame() {
    UpdateQuickServiceFill(quickServiceFiller.Get(), service, serviceEndTime, fillIsEmpty);
}

void RegisterTypesOfStationBalloon(engine::TypeRegistry& registry) {
    registry.Register<StationBalloon>();
}
