#pragma once
#include <string>
#include <vector>

#include "characters/AnchorReference.h"
#include "characters/TimedAnimation.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "stations/Station.h"
#include "story/AnimationPropsSettings.h"

class CharacterBehaviour;
class Customer;
class LevelComposition;
class Zozuzer;

// The lobby's luggage desk, the porter's side: the luggage left there, the customers waiting for the
// porter, and the porter's trip to fetch a luggage and carry it out.
class LuggageStation : public Station {
public:
    ENGINE_TYPE(LuggageStation, Station)
    LuggageStation();
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;

    static LuggageStation* Instance();

    // The porter stands where he was told to bring the luggage.
    AnchorPoint* GetNearestCharacterPoint(CharacterBehaviour* character) override;
    // The porter's arrival starts his pick-up; anyone else arrives as at any station.
    void CustomerHasArrived(Customer* customer) override;
    // The luggage minigame would take over; else the porter serves the first customer waiting for him.
    void OnClicked() override;

    // One luggage fewer; the porter walks to the station through the transition point.
    void ZozuzerGoToLuggage(Customer* customer, const std::string& id);
    // The luggage minigame is offered in this level and more than one luggage lies here.
    bool StackOverflow() const;
    void RemoveFromLuggageList(const AnimationPropsSettings& luggage);
    void SetPointable(bool value) { pointableOn = value; }

    AnchorReference zozuzerTransitionPoint;
    AnchorReference zozuzerStartPoint;
    // Level milliseconds of the porter's trip at speed 1; his clock is this divided by his speed.
    float zozuzerTravelCrutchTime = 0.0f;
    // Game milliseconds the porter stays away after reaching the exit.
    int ZozuzerAbsenceTime = 0;
    TimedAnimation LeaveLuggageAnimation;
    bool luggageMinigameInLevel = false;

    // Luggage lying here, and the props of the luggage by id.
    int luggageCount = 0;
    std::vector<AnimationPropsSettings> luggageList;
    // Customers who left their luggage, in order.
    std::vector<engine::Ref<Customer>> queueForOnZozuzerClickAction;
    bool pointableOn = true;
    // The work clock of the latest trip, level milliseconds.
    int zozuzerWorkClockDuration = 0;

private:
    engine::Routine ZozuzerArrived(engine::Ref<Zozuzer> porter);
    void OnStartOfShiftPlacePorter(LevelComposition* composition);
    std::string luggageId;
};
