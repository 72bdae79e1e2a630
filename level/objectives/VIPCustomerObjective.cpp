/*
 * Spawns a customer at the start of the shift and leads it through a list of requests, one at a
 * time. DoRequest makes the customer ask and starts a timer that fails the objective; a tap on the
 * balloon stops the timer and sends the hero over, whose arrival queues the work. Work hands over
 * the product and then either ends the objective or schedules the next DoRequest. Two flags guard
 * the cycle: blocked stops Work while no request is open, and clickBlocker ignores further taps
 * once one has been accepted.
 */
#include "level/objectives/VIPCustomerObjective.h"

#include <fmt/format.h>

#include "app/data/LevelBalancing.h"
#include "characters/AnchorPoint.h"
#include "characters/Character.h"
#include "characters/Customer.h"
#include "characters/CustomerOrderStates.h"
#include "characters/CustomerParameters.h"
#include "characters/Hero.h"
#include "characters/MoveToParam.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/WaitForMilliseconds.h"
#include "level/LevelScheduler.h"
#include "level/WorkOnObjectiveState.h"
#include "level/clock/CustomInvoke.h"
#include "level/objectives/ObjectiveGauge.h"
#include "stations/Inventory.h"
#include "stations/Service.h"
#include "stations/Station.h"

void VipProductInfo::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("ProductRequest", productRequest);
    visitor.Field("BalloonTime", BalloonTime);
}

void VIPCustomerObjectiveSettings::Describe(engine::FieldVisitor& visitor) {
    BaseObjectiveSettings::Describe(visitor);
    visitor.Field("CustomerTemplate", CustomerTemplate);
    visitor.Field("VipProductInfos", VipProductInfos);
    visitor.Field("CustomerParameters", customerParameters);
    visitor.Field("AskDelay", AskDelay);
    visitor.Field("ArriveDelay", ArriveDelay);
}

void VIPCustomerObjective::Describe(engine::FieldVisitor& visitor) {
    BaseObjective::Describe(visitor);
    visitor.Field("TargetPoint", TargetPoint);
    visitor.Field("ExitPoint", ExitPoint);
    visitor.Field("SpawnPlace", SpawnPlace);
    visitor.Field("customerTemplate", customerTemplate);
    visitor.Field("vipProductInfos", vipProductInfos);
    visitor.Field("attentiontRequest", attentiontRequest);
    visitor.Field("station", station);
    visitor.Field("customerParameters", customerParameters);
    visitor.Field("askDelay", askDelay);
    visitor.Field("customerArriveDelay", customerArriveDelay);
}

void VIPCustomerObjective::OnEnabled() {
    BaseObjective::OnEnabled();
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.serviceBalloonClicked.AddListener(KTN::Listener::Of(this, &VIPCustomerObjective::OnBalloonClicked),
                                             this);
    events.startOfShift.AddListener(KTN::Listener::Of(this, &VIPCustomerObjective::StartOfShift), this);
    events.heroArrivdAtPoint.AddListener(KTN::Listener::Of(this, &VIPCustomerObjective::HeroArrivedToStation),
                                         this);
    // The product requests are shared objects that StartOfShift writes to, so their own times have
    // to be put back when the level is cleared.
    events.onClearLevel.AddListener(KTN::Listener::Of(this, &VIPCustomerObjective::RestoreRequestTimes),
                                    this);
}

void VIPCustomerObjective::StartOfShift(LevelComposition* /*composition*/) {
    const LevelScheduler* scheduler = LevelScheduler::Instance();
    const LevelBalancing* level = scheduler ? scheduler->CurrentLevel : nullptr;
    objectiveSettings = LevelObjectiveSettings<VIPCustomerObjectiveSettings>(level);
    // Settings replace the whole set-up, including an empty request list or a missing template,
    // which the check below then reports. Without settings the values described with the scene
    // object apply.
    if (objectiveSettings != nullptr) {
        vipProductInfos = objectiveSettings->VipProductInfos;
        customerTemplate = objectiveSettings->CustomerTemplate;
        customerParameters = objectiveSettings->customerParameters;
        askDelay = objectiveSettings->AskDelay;
        customerArriveDelay = objectiveSettings->ArriveDelay;
    }
    // MaxCount returns this number, so three requests mean three steps.
    servesMaxCount = static_cast<int>(vipProductInfos.size());
    // A shift started again without a cleared level writes over the VIP's times, not the requests' own.
    RestoreRequestTimes();
    Station* at = station.Get();
    bool ready = true;
    // Each request needs at least one product because DoRequest takes the first one without
    // checking again.
    for (const VipProductInfo& info : vipProductInfos)
        if (info.productRequest == nullptr || info.productRequest->products.empty()) ready = false;
    if (vipProductInfos.empty() || !ready || customerTemplate == nullptr || at == nullptr) {
        // Bad set-up: an error line naming what is missing; the objective stays idle.
        engine::Debug::LogError(fmt::format("VIPCustomerObjective '{}': {}", name(),
                                            vipProductInfos.empty() ? "vipProductInfos is empty"
                                            : !ready ? "a request of vipProductInfos has no product"
                                            : customerTemplate == nullptr ? "customerTemplate is not set"
                                                                          : "station is not set"));
        Initialize();
        return;
    }
    // Everything from here on relies on the checks above: a template, a station and usable
    // requests.
    Customer* vip = engine::Instantiate(customerTemplate);
    vipCustomer = vip;
    vip->GetSceneObject()->SetName(customerTemplate->GetSceneObject()->GetName());
    vip->GetTransform()->SetPosition(SpawnPlace.WorldPosition());
    vip->currentStation(at);
    // The list is rebuilt from the requests, so orders already in the record don't mix with them.
    // It must be complete before SetParameters receives the record.
    customerParameters.orderList.clear();
    for (const VipProductInfo& info : vipProductInfos) {
        // The request's own time is saved before it is overwritten; in the opposite order
        // RestoreRequestTimes would put the VIP's time back.
        ownTimes.emplace_back(info.productRequest, info.productRequest->quickServiceTime);
        info.productRequest->quickServiceTime = info.BalloonTime;
        customerParameters.orderList.emplace_back(at->parameters, info.productRequest);
    }
    // Passes the address of this objective's member, not of the settings' record, so the order
    // list built above is the one the customer gets.
    vip->SetParameters(&customerParameters);
    if (const AnchorPoint* target = TargetPoint.First()) vip->MoveTo(std::make_shared<MoveToParam>(*target));
    StartRoutine(Arrival());
    Initialize();
}

engine::Routine VIPCustomerObjective::Arrival() {
    co_await KTN::WaitForMilliseconds(customerArriveDelay);
    // The first ask is queued, so a VIP still walking to its target finishes that before asking.
    DoRequest(currentRequestIndex, true);
}

void VIPCustomerObjective::RestoreRequestTimes() {
    for (auto& [request, time] : ownTimes)
        if (ProductRequest* own = request.Get()) own->quickServiceTime = time;
    // Emptying the list makes a second call harmless and lets the next shift record its times
    // afresh.
    ownTimes.clear();
}

void VIPCustomerObjective::DoRequest(int index, bool enqueue) {
    Customer* vip = vipCustomer.Get();
    // An index past the last request, or a VIP that no longer exists, starts neither an ask nor a
    // timer.
    if (vip == nullptr || index < 0 || index >= static_cast<int>(vipProductInfos.size())) return;
    ProductRequest* request = vipProductInfos[static_cast<size_t>(index)].productRequest;
    request->ShouldRaiseCustomerHand = false;
    auto ask = std::make_shared<AskForServiceParam>(
        CustomerParameters::Order(station.Get() ? station.Get()->parameters : nullptr, request));
    // Queuing lets the VIP's current state finish first; the later requests change the state
    // directly, as the VIP has been sent to idle by then.
    if (enqueue)
        vip->EnqueueStateParam(ask);
    else
        vip->ChangeState(ask);
    currentAskedProduct = request->products.front();
    // The wait counts from this call and lasts the balloon time that StartOfShift wrote into the
    // request. Only one handle is kept, so the previous wait has to be stopped before another
    // request starts.
    failRoutine = KTN::CustomInvoke::Invoke(
        this,
        [this] {
            // The VIP is sent away before the objective ends, which also sets blocked so that work
            // begun afterwards has no effect.
            CustomerExit();
            End(false);
        },
        request->quickServiceTime);
    // Opens the request for Work, which returns at once while this flag is set.
    blocked = false;
}

// Compares product pointers, and only with the first product of the attention request. Such a
// request is served without anything from the inventory.
bool VIPCustomerObjective::IsAttention(const Product* product) const {
    return product != nullptr && attentiontRequest != nullptr && !attentiontRequest->products.empty() &&
           attentiontRequest->products.front() == product;
}

bool VIPCustomerObjective::CanHeroWorkOnButton(Hero* hero) {
    if (IsFinished()) return false;
    if (IsAttention(currentAskedProduct)) return true;
    const Inventory* inventory = hero ? hero->GetInventory() : nullptr;
    // A reservation is enough to accept the tap, so the hero can be sent while the product is
    // still on its way. ServeProduct later needs the product itself.
    return inventory != nullptr && (inventory->Contains(currentAskedProduct) ||
                                    inventory->ContainsReservationFor(currentAskedProduct));
}

void VIPCustomerObjective::OnBalloonClicked(Customer* customer) {
    // The event is raised for other customers' balloons too; only this objective's VIP matters
    // here.
    if (customer == nullptr || customer != vipCustomer.Get()) return;
    Hero* hero = Hero::Instance();
    if (!CanHeroWorkOnButton(hero)) {
        // A tap without the product plays the mistake and leaves the timer running.
        if (hero != nullptr) hero->FakeMistake();
        return;
    }
    if (clickBlocker) return;
    if (hero != nullptr) {
        if (AnchorPoint* point = heroPoints.First()) {
            // The parameter is kept as a member so that HeroArrivedToStation can recognize this
            // very move by its address.
            heroMoveParam = std::make_shared<MoveToParam>(*point);
            hero->EnqueueStateParam(heroMoveParam);
        }
        const LevelScheduler* scheduler = LevelScheduler::Instance();
        const LevelBalancing* level = scheduler ? scheduler->CurrentLevel : nullptr;
        if (level != nullptr && level->locationType == LevelBalancing::LocationType::Bar)
            hero->CreateGreenMark(customer);
    }
    // From an accepted tap on, the hero's walk no longer counts against the VIP's patience.
    StopFailWait();
    clickBlocker = true;
}

void VIPCustomerObjective::HeroArrivedToStation(MoveToParam* param) {
    // Arrivals from other moves are ignored. The null test comes first because a null parameter
    // would otherwise equal a heroMoveParam that has not been set yet.
    if (param == nullptr || param != heroMoveParam.get()) return;
    CloseVipBalloon();
    Hero* hero = Hero::Instance();
    if (hero == nullptr) return;
    if (const Customer* vip = vipCustomer.Get()) hero->SetLookAt(vip->GetTransform()->GetPosition(), false);
    hero->EnqueueStateParam(std::make_shared<WorkOnObjectiveStateParam>(this));
}

GameButton::ParamList VIPCustomerObjective::CreateStateParams() {
    return {std::make_shared<WorkOnObjectiveStateParam>(this)};
}

engine::Routine VIPCustomerObjective::Work(CharacterBehaviour* /*worker*/) {
    // Covers the pause between two requests and the time after the VIP has been sent away.
    if (blocked) co_return;
    const LevelScheduler* scheduler = LevelScheduler::Instance();
    const LevelBalancing* level = scheduler ? scheduler->CurrentLevel : nullptr;
    if (Hero* hero = Hero::Instance();
        hero != nullptr && level != nullptr && level->locationType == LevelBalancing::LocationType::Bar)
        hero->RemoveGreenMark(station.Get());
    // The duration is in milliseconds and the wait in seconds: 1500 becomes 1.5.
    co_await engine::WaitForSeconds{workAnimation.duration / 1000.0f};
    // The product is handed over only after the animation. A limit of 0 also returns here, so the
    // division for the gauge below can't be by zero.
    if (!ServeProduct(currentAskedProduct) || servesCount >= servesMaxCount) co_return;
    clickBlocker = false;
    ++servesCount;
    if (ObjectiveGauge* opened = Gauge())
        opened->SetProgress(static_cast<float>(servesCount) / static_cast<float>(MaxCount()));
    // The last request skips the pause below and sends the VIP to the exit before the objective
    // ends.
    if (servesCount == MaxCount()) {
        CustomerExit();
        End(true);
        co_return;
    }
    CloseVipBalloon();
    if (Customer* vip = vipCustomer.Get()) vip->ToIdle();
    // Stays set until the next DoRequest clears it, so nothing can be served during the delay.
    blocked = true;
    StopFailWait();
    KTN::CustomInvoke::Invoke(
        this,
        [this] {
            // After the first of three requests the index goes from 0 to 1, and DoRequest(1,
            // false) asks for the second product.
            ++currentRequestIndex;
            DoRequest(currentRequestIndex, false);
        },
        askDelay);
}

bool VIPCustomerObjective::ServeProduct(Product* product) {
    if (IsAttention(product)) {
        clickBlocker = false;
        return true;
    }
    Hero* hero = Hero::Instance();
    const Inventory* inventory = hero ? hero->GetInventory() : nullptr;
    if (inventory == nullptr || product == nullptr) return false;
    // The lookup returns the matching item held in the inventory, and that item, not the requested
    // product, is passed to the event.
    const std::vector<Product*> found = inventory->GetProducts({product});
    if (found.empty() || found.front() == nullptr) return false;
    KTN::GameEventSystem::Events().inventoryProductConsumed.Invoke(found.front());
    clickBlocker = false;
    return true;
}

void VIPCustomerObjective::End(bool success) {
    BaseObjective::End(success);
    // Raised after the base class has ended the objective, and only on success.
    if (success) InvokeFirstProgressEvent();
}

void VIPCustomerObjective::EndOfShift() {
    if (IsSuccessfull()) return;
    CustomerExit();
    End(false);
}

void VIPCustomerObjective::StopFailWait() {
    failRoutine.Stop();
    // The handle is emptied as well, so stopping again later does not touch the old timer.
    failRoutine = {};
}

void VIPCustomerObjective::CloseVipBalloon() {
    if (Customer* vip = vipCustomer.Get())
        if (Character* character = vip->GetCharacter()) character->CloseBalloon(true);
}

void VIPCustomerObjective::CustomerExit() {
    // Set before anything else, so a Work call that starts after this point returns immediately.
    blocked = true;
    CloseVipBalloon();
    Customer* vip = vipCustomer.Get();
    // Without an exit point the VIP stays where it is, with its balloon closed.
    if (vip != nullptr && ExitPoint.First() != nullptr)
        vip->MoveTo(std::make_shared<MoveToParam>(*ExitPoint.First()));
}
