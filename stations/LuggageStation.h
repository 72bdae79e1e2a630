#pragma once
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "app/data/AnimationPropsSettings.h"
#include "app/data/TimedAnimation.h"
#include "characters/AnchorReference.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "stations/StartGame.h"
#include "stations/Station.h"
#include "stations/StationParameters.h"

class AnchorPoint;
class CharacterBehaviour;
class Customer;
class LevelBalancing;
class LevelComposition;
class MiniGame;
class TimedBalloon;
class WorkClock_Gameplay;
namespace engine {
class RectTransform;
class SceneObject;
}  // namespace engine

// The luggage kind of station: the luggage models, where a dropped piece is left, the drop and pick-up
// animation, and how long the porter stays away.
class LuggageStationParameters : public StationParameters {
public:
    ENGINE_TYPE(LuggageStationParameters, StationParameters)
    void Describe(engine::FieldVisitor& visitor) override;

    TimedAnimation LeaveLuggageAnimation;
    std::vector<engine::SceneObject*> LuggageTemplates;
    // Offset at which a dropped piece is left.
    glm::vec3 ShiftLuggage{0.0f};
    // Game milliseconds the porter stays away after reaching the exit.
    int ZozuzerAbsenceTime = 0;
};

// The lobby's luggage desk. Customers with luggage drop it on one of its drop points before their visit;
// the porter fetches each piece and carries it out. A customer whose mood dies before its luggage is
// taken comes back for it and leaves with it. It takes no customer of its own and the hero never works
// here.
class LuggageStation : public Station {
public:
    ENGINE_TYPE(LuggageStation, Station)
    LuggageStation();
    void Describe(engine::FieldVisitor& visitor) override;
    // Replaces the station's enabling: only its drop points, its listeners and the class-wide instance.
    void OnEnabled() override;
    void OnDisabled() override;
    // Takes its luggage parameters, with an error line when the station kind is another.
    engine::Routine OnFirstFrame() override;

    static LuggageStation* Instance();

    // Every character stands where its luggage lies (a customer's drop point, the porter's target).
    AnchorPoint* GetNearestCharacterPoint(CharacterBehaviour* character) override;
    // A dead customer takes its luggage and leaves; the porter picks his piece up; any other customer
    // drops its luggage and goes on with its visit.
    void CustomerHasArrived(Customer* customer) override;
    // The luggage minigame when the stack overflows; else the porter is asked for the first customer who
    // left luggage, who leaves that list whether or not he goes.
    void OnClicked() override;

    // The prop of a random luggage model, recorded under id for the porter.
    AnimationPropsSettings CreateLuggage(const std::string& id);
    // Walks the customer to the first free drop point; once every point is taken, all are free again.
    void SendCustomerToLuggageDrop(Customer* customer);
    // A customer whose mood died before its luggage was taken walks back for it.
    void TakeBackLuggage(Customer* customer);
    // One piece fewer; the porter walks to it through the transition point.
    void ZozuzerGoToLuggage(Customer* customer, const std::string& id);
    // The luggage minigame is offered in this level and more than one piece lies here.
    bool StackOverflow() const;
    bool ShopMinigameAppear() const;
    void RemoveFromLuggageList(const AnimationPropsSettings& luggage);
    // Switches the station's tap target on or off.
    void SetPointable(bool value);
    void PlayMinigame();
    // A won luggage minigame empties the stack count; the pieces and the list of customers stay.
    void OnMinigameFinished(MiniGame* miniGame);
    // Opens the stack balloon at balloonPoint when none is open (no fill), or closes the open one.
    void SetBalloon(bool open);
    // The porter's trip clock over the station, and the pick-up sound at its end (level milliseconds).
    void StartTimer(int endTime);

    AnchorReference zozuzerStartPoint;
    AnchorReference zozuzerTransitionPoint;
    WorkClock_Gameplay* workClockTemplate = nullptr;
    engine::Ref<engine::RectTransform> timerCanvas;
    // Level milliseconds of a porter trip at speed 1; his clock is this divided by his speed.
    int zozuzerTravelCrutchTime = 0;
    AnchorReference balloonPoint;
    StartGame luggageMinigame;
    engine::Ref<engine::RectTransform> balloonCanvas;
    TimedBalloon* balloonTemplate = nullptr;
    // The levels in which the luggage minigame is offered.
    std::vector<LevelBalancing*> minigameAppearBalancings;

    // Customers whose luggage lies here, in drop order.
    std::vector<engine::Ref<Customer>> queueForOnZozuzerClickAction;
    std::string zozuzerTakeLuggageId;
    // Pieces waiting; may fall below 0 after a won minigame.
    int stackCounter = 0;
    // Every luggage prop created in the level.
    std::vector<AnimationPropsSettings> luggageList;
    // The drop points: the station's customer points.
    std::vector<AnchorPoint*> anchors;
    std::string minigamePlayed;
    LuggageStationParameters* Params = nullptr;
    bool pointableOn = true;
    // The open stack balloon.
    engine::Ref<TimedBalloon> balloon;

private:
    engine::Routine ProcessCustomerArrived(engine::Ref<Customer> customer);
    engine::Routine CustomerLeaveLuggage(engine::Ref<Customer> customer);
    engine::Routine PickupSoundAfter(int duration);
    void StartOfShift(LevelComposition* levelCompo);
};
