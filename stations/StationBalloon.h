#pragma once
#include "app/ui/Balloon.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"

namespace engine {
class Image;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine
class Customer;
class Service;
class StationParameters;

// The balloon over a customer that shows which kind of station it looks for, with the quick-service
// filler of the kind's first service.
class StationBalloon : public Balloon {
public:
    ENGINE_TYPE(StationBalloon, Balloon)
    void Describe(engine::FieldVisitor& visitor) override;

    // The kind's picture (its upgrade picture when the best station of the kind is upgraded and the kind
    // has one), the filler on and its window starting now; tappable at its canvas.
    void InitWithStationParameters(StationParameters* parameters);
    // Lift floors, outside the bar and the office: on the lift's second line the thinking dots, then after
    // 2500 level ms a newly drawn floor; otherwise a kind that asks by text hides its picture and shows
    // the dots, or, at the lift's waiting station, the customer's floor (drawn when still 0).
    void CheckTextRequest();
    // Shows the sprite as the station picture; none also hides the filler.
    void ChangeBalloonDisplayedSprite(engine::Sprite* newSprite) override;
    // The thinking dots on or off.
    void StartAnimation(bool start);
    // stationBalloonClicked with its customer; an error line without one.
    void OnClicked();
    void OnFrame() override;

    engine::Ref<engine::Image> stationImage;
    engine::Ref<engine::Image> quickServiceFiller;
    // The customer the balloon belongs to.
    engine::Ref<::Customer> Customer;
    engine::Ref<engine::SceneObject> thinkingDotAnimation;
    engine::Ref<engine::Text> textRequest;
    Service* service = nullptr;
    int serviceStartTime = 0;
    int serviceEndTime = 0;
    bool fillIsEmpty = false;
    StationParameters* stationsParams = nullptr;

    // Level milliseconds the second-line customer thinks before its floor shows.
    static constexpr int kSecondLineThinkingMs = 2500;

private:
    engine::Routine ShowFloorAfterThinking();
    void ShowFloor(int floor);
};
