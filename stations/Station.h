#pragma once
#include <functional>
#include <string>
#include <vector>

#include "characters/AnchorReference.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "stations/GameButton.h"
#include "stations/WorkStateParam.h"

class Customer;
class LevelComposition;
class Service;
class StationParameters;

// A station's role in the waiting queue and the waiting room.
enum class QueueNodeType : int {
    None = 0,
    WorkStation = 1,
    QueueStation = 2,
    WaitingStation = 3,
    CommonStation = 4
};
// Layout of the service balloon shown at a station.
enum class ServiceBalloonType : int { Common = 0, Left = 1, Right = 2 };

// A game button where one customer at a time is served. Customers search the registry of enabled
// stations for a free one of their order's kind, reserve it and arrive; the hero serves them there.
// Occupant and reservation are weak: a destroyed customer counts as none.
class Station : public GameButton {
public:
    ENGINE_TYPE(Station, GameButton)
    Station();
    ~Station() override;
    void Describe(engine::FieldVisitor& visitor) override;

    void OnEnabled() override;
    void OnDisabled() override;
    // The button's application, then a private copy of the parameters under the same name.
    void ApplyUpgradeLevel(int upgrade) override;
    // Replaces the parameters by a private copy under the same name, owned by the station, so that later
    // changes affect this station only; none (and nothing changed) without parameters.
    StationParameters* InstantiateParameters();
    // A private copy of a service (same type, fields and name), owned by the station; none for none.
    Service* InstantiateService(const Service* service);
    // Hero points for the hero, customer points for anyone else; throws when there are none.
    AnchorPoint* GetNearestCharacterPoint(CharacterBehaviour* character) override;
    void ErrorBlink() override;
    // While the occupant asks for a station, its own highlight; otherwise the button's fade.
    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnClicked() override;
    // Throws: a station gives work only for a customer (CreateStateParam).
    ParamList CreateStateParams() override;
    bool CanHeroWorkOnButton(Hero* hero) override;
    void SanityCheck() override;

    virtual bool CanHostSimpleGames() { return true; }
    virtual Customer* GetOccupant() const { return occupant.Get(); }
    virtual Customer* GetCustomerReservation() const { return customerReservation.Get(); }
    virtual bool IsOccupied() const { return occupant.IsAlive(); }
    virtual bool IsReserved() const { return customerReservation.IsAlive(); }
    virtual bool IsFree() const { return !IsReserved() && !IsOccupied() && !Blocked; }
    // Replaces any earlier reservation.
    virtual void ReserveStation(Customer* customer);
    // Clears occupant and reservation, calls OnLeave with the occupant's service, raises
    // CustomerLeaveStation.
    virtual void FreeStation();
    virtual bool AccessibleByHero() const { return accessibleByHero; }
    // Only the reserving customer counts: it becomes the occupant; a kind that hides moods makes its
    // hearts display fully transparent.
    virtual void CustomerHasArrived(Customer* customer);
    virtual std::string clientIcon() const { return "client"; }
    virtual std::string treatmentIcon() const { return "treatment"; }
    virtual std::string simpleGameIcon() const { return "simpleGame"; }

    // The hero's parameter for serving that customer here; none when its order is no hero service.
    std::shared_ptr<KTN::Core::BaseParam> CreateStateParam(Customer* customer);
    AnchorPoint* GetSimpleGamePoint() const { return simpleGamePoint.First(); }
    engine::Sprite* GetBallonSprite() const;
    // Out of order when the kind offers any of the services.
    void SetIsOutOfOrder(bool isBroken, const std::vector<Service*>* unavailableServices);

    // Every enabled station, in order of enabling.
    static std::vector<Station*>& allStations();
    // Appends the registered stations of that kind (by name), from the last registered to the first.
    static void GetMatchingStations(const StationParameters* parameters, std::vector<Station*>& result);
    // The free station of the kind with the highest upgrade level; else the best one, busy.
    static Station* GetBestAvailableStationWithParameters(const StationParameters* parameters);

    AnchorReference customerPoints;
    AnchorReference simpleGamePoint;
    std::string customerWaitingAnimation;
    std::vector<std::function<void(Service*)>> OnLeave;
    StationParameters* parameters = nullptr;
    ::QueueNodeType QueueNodeType = ::QueueNodeType::None;
    ::ServiceBalloonType ServiceBalloonType = ::ServiceBalloonType::Common;
    AnchorReference serviceBalloonPoint;
    float heartPointMultiplier = 1.0f;
    bool Blocked = false;
    engine::Ref<Customer> occupant;
    engine::Ref<Customer> customerReservation;
    bool accessibleByHero = true;
    bool IsOutOfOrder = false;

protected:
    // A kind that hides moods makes the customer's hearts display fully transparent.
    void HideMoodWhenKindHides(Customer* customer) const;

private:
    void OnStartOfShift(LevelComposition* composition);
    Customer* OccupantAskingForAStation() const;
    // The private copies of the parameters made by upgrades; the last one is in use.
    std::vector<std::unique_ptr<StationParameters>> ownParameters;
    std::vector<std::unique_ptr<engine::Object>> ownServices;
};

// The hero's parameter for serving a customer at a station.
class StationWorkStateParam : public WorkStateParam<Station> {
public:
    StationWorkStateParam(Station* station, const TimedAnimation& animation, Customer* customer);

    // Also a station work parameter, with the same customer and the same station.
    bool Equals(const KTN::Core::BaseParam* other) const;

    engine::Ref<Customer> customer;
};
