#pragma once
#include <memory>
#include <vector>

#include "characters/AnchorReference.h"
#include "characters/CustomerParameters.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "level/BaseObjective.h"
#include "level/objectives/BaseObjectiveSettings.h"

class Customer;
class LevelComposition;
class MoveToParam;
class Product;
class ProductRequest;
class Station;

// One request of the VIP and how long (level ms) the VIP waits for it.
struct VipProductInfo {
    void Describe(engine::FieldVisitor& visitor);
    ProductRequest* productRequest = nullptr;
    int BalloonTime = 10000;
};

// A level's VIP: its template, its requests and its delays.
class VIPCustomerObjectiveSettings : public BaseObjectiveSettings {
public:
    ENGINE_TYPE(VIPCustomerObjectiveSettings, BaseObjectiveSettings)
    void Describe(engine::FieldVisitor& visitor) override;
    int GetObjectiveSteps() const override { return static_cast<int>(VipProductInfos.size()); }

    Customer* CustomerTemplate = nullptr;
    std::vector<VipProductInfo> VipProductInfos;
    CustomerParameters customerParameters;
    // Level ms between a served request and the next.
    int AskDelay = 5000;
    // Game ms from the start to the first request.
    int ArriveDelay = 5000;
};

// A VIP walks in and asks for products one after the other at a station; each is tapped, brought and handed
// over by the hero. Every request served succeeds the objective; one left for its balloon time fails it
// and the VIP leaves. The balloon times are written into the shared requests for this level only: each
// request's own quick-service time comes back when the level is cleared.
class VIPCustomerObjective : public BaseObjective {
public:
    ENGINE_TYPE(VIPCustomerObjective, BaseObjective)
    void Describe(engine::FieldVisitor& visitor) override;

    void OnEnabled() override;
    int MaxCount() const override { return servesMaxCount; }
    bool CanHeroWorkOnButton(Hero* hero) override;
    ParamList CreateStateParams() override;
    engine::Routine Work(CharacterBehaviour* worker) override;
    void End(bool success) override;
    // Not registered by the game: the VIP leaves and the objective fails unless it succeeded.
    void EndOfShift();

    void StartOfShift(LevelComposition* composition);
    void DoRequest(int index, bool enqueue);
    void OnBalloonClicked(Customer* customer);
    void HeroArrivedToStation(MoveToParam* param);
    // Blocked, balloon closed, the VIP walks out.
    void CustomerExit();
    // The requests' own quick-service times again.
    void RestoreRequestTimes();

    AnchorReference TargetPoint;
    AnchorReference ExitPoint;
    AnchorReference SpawnPlace;
    Customer* customerTemplate = nullptr;
    std::vector<VipProductInfo> vipProductInfos;
    ProductRequest* attentiontRequest = nullptr;
    engine::Ref<Station> station;
    // The VIP's record; its order list is rebuilt at the start of the shift.
    CustomerParameters customerParameters;
    // Level ms.
    int askDelay = 5000;
    int servesMaxCount = 0;
    int servesCount = 0;
    engine::Ref<Customer> vipCustomer;
    std::shared_ptr<MoveToParam> heroMoveParam;
    Product* currentAskedProduct = nullptr;
    int currentRequestIndex = 0;
    engine::RoutineHandle failRoutine;
    bool blocked = true;
    // Game ms.
    int customerArriveDelay = 5000;
    VIPCustomerObjectiveSettings* objectiveSettings = nullptr;
    bool clickBlocker = false;

private:
    engine::Routine Arrival();
    void StopFailWait();
    void CloseVipBalloon();
    bool ServeProduct(Product* product);
    bool IsAttention(const Product* product) const;
    // The quick-service times the requests had before this level wrote the VIP's.
    std::vector<std::pair<engine::Ref<ProductRequest>, int>> ownTimes;
};
