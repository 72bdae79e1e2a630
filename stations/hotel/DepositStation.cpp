/*
 * Leaves a basket at a drop point for customers whose current order needs one, and gives the
 * luggage back later. Customer and hero events drive it: starting work or a hero interaction can
 * drop a basket, finishing work hides or parks it, starting to move brings it back, and pickup or
 * exit removes it. The settings assets decide which service gets which basket template. The
 * droppedObjects list ties each basket to its customer, and the steps find a basket through it, so
 * a customer has at most one.
 */
#include "stations/hotel/DepositStation.h"

#include <algorithm>
#include <memory>

#include "characters/AnchorPoint.h"
#include "characters/Customer.h"
#include "characters/CustomerAndAnimation.h"
#include "engine/AnimationCurve.h"
#include "engine/Animator.h"
#include "engine/FieldVisitor.h"
#include "engine/LogCheck.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/TypeRegistry.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "level/clock/WaitForLevelTime.h"
#include "stations/Service.h"
#include "stations/Station.h"
#include "stations/StationParameters.h"

namespace {
constexpr size_t kMaxEntries = 64;

// Null for a missing customer or one without a current order; GetServiceIndex turns that null into
// -1, meaning no basket.
const Service* CurrentService(const Customer* customer) {
    const CustomerParameters::Order* order = customer ? customer->currentOrder() : nullptr;
    return order ? order->service : nullptr;
}
}  // namespace

// Deposit.

void Deposit::Describe(engine::FieldVisitor& visitor) {
    KTN::KTNComponent::Describe(visitor);
    visitor.Field("luggagePosition", luggagePosition);
    visitor.Field("index", index);
}

// The luggage is attached at luggagePosition, or at the basket's own transform when none is set.
// The returned transform is kept so that ToCustomer can hand the same piece back.
void Deposit::FromCustomer(Customer* customer) {
    if (customer == nullptr) return;
    luggage = customer->DepositLuggage(luggagePosition.Get() ? luggagePosition.Get() : GetTransform());
}

void Deposit::ToCustomer(Customer* customer) {
    engine::Transform* held = luggage.Get();
    if (held == nullptr || customer == nullptr) return;
    customer->PickupLuggage(held);
    // Forgotten once handed over, so a second call gives nothing.
    luggage = nullptr;
}

void Deposit::Show(bool show) {
    GetSceneObject()->SetActive(show);
}

void Deposit::Destroy() {
    engine::Destroy(GetSceneObject());
}

// Deposit lists and settings.

void ServiceDepositList::ServiceAndDespositTemplate::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("service", service);
    visitor.Field("template", template_);
}

void ServiceDepositList::Describe(engine::FieldVisitor& visitor) {
    engine::Asset::Describe(visitor);
    visitor.Field("serviceAndTemplates", serviceAndTemplates, kMaxEntries);
}

// Searches from the back, so when a service is listed twice the later entry wins: at entries 1 and
// 3, the result is 3. A null service matches nothing, not even an entry whose service is unset.
int ServiceDepositList::GetServiceIndex(const Service* service) const {
    for (int i = static_cast<int>(serviceAndTemplates.size()) - 1; i >= 0; --i)
        if (serviceAndTemplates[i].service == service && service != nullptr) return i;
    return -1;
}

Deposit* ServiceDepositList::SpawnContainer(Customer* customer, glm::vec3 position, int index) const {
    if (index < 0 || index >= static_cast<int>(serviceAndTemplates.size())) return nullptr;
    const Deposit* original = serviceAndTemplates[index].template_;
    ENGINE_FAIL_IF_V(
        original == nullptr, nullptr,
        "ServiceDepositList " + GetName() + " has no template at entry " + std::to_string(index));
    Deposit* basket = engine::Instantiate(original);
    basket->GetTransform()->SetPosition(position);
    // The identity rotation, so the basket stands upright whatever rotation the template was saved
    // with.
    basket->GetTransform()->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Comes after the placing, so the luggage goes to a basket that already stands at its point.
    basket->FromCustomer(customer);
    return basket;
}

void DespositSettings::Describe(engine::FieldVisitor& visitor) {
    engine::Asset::Describe(visitor);
    visitor.Field("deposits", deposits);
}

int DespositSettings::GetServiceIndex(const Service* service) const {
    return deposits ? deposits->GetServiceIndex(service) : -1;
}

bool DespositSettings::IsAffected(const Customer* customer) const {
    return GetServiceIndex(CurrentService(customer)) >= 0;
}

Deposit* DespositSettings::SpawnContainer(Customer* customer, glm::vec3 position) const {
    const int index = GetServiceIndex(CurrentService(customer));
    // deposits needs no check of its own: GetServiceIndex gives -1 when it is null.
    return index < 0 ? nullptr : deposits->SpawnContainer(customer, position, index);
}

void PickupSettings::Describe(engine::FieldVisitor& visitor) {
    engine::Asset::Describe(visitor);
    visitor.Field("station", station);
    visitor.Field("moveDuration", moveDuration);
}

// The deposit station.

void DepositStation::StationSettings::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("station", station);
    visitor.Field("depositSettings", depositSettings);
}

void DepositStation::Describe(engine::FieldVisitor& visitor) {
    KTN::KTNComponent::Describe(visitor);
    visitor.Field("depositPosition", depositPosition);
    visitor.Field("unspawnPosition", unspawnPosition);
    visitor.Field("gotoUnspawnTime", gotoUnspawnTime);
    visitor.Field("hideAfterWork", hideAfterWork);
    visitor.Field("dropSettings", dropSettings, kMaxEntries);
    visitor.Field("respawnPosition", respawnPosition);
    visitor.Field("moveDespositAnimator", moveDespositAnimator);
    visitor.Field("startMovingTrigger", startMovingTrigger);
    visitor.Field("stopMovingTrigger", stopMovingTrigger);
    visitor.Field("pickupPosition", pickupPosition);
    visitor.Field("pickupAtStartOfWork", pickupAtStartOfWork);
    visitor.Field("pickupSettings", pickupSettings, kMaxEntries);
    visitor.Field("heroDropBasketDelay", heroDropBasketDelay);
}

void DepositStation::OnCreated() {
    auto context = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = context;
    events.customerStartedWork.AddListener(KTN::Listener::Of(this, &DepositStation::OnCustomerStartedWork));
    events.heroStartedCustomerInteraction.AddListener(
        KTN::Listener::Of(this, &DepositStation::OnHeroStartedCustomerInteraction));
    events.customerFinishedWork.AddListener(KTN::Listener::Of(this, &DepositStation::OnCustomerFinishedWork));
    events.customerStartedMoving.AddListener(
        KTN::Listener::Of(this, &DepositStation::OnCustomerStartedMoving));
    events.customerExit.AddListener(KTN::Listener::Of(this, &DepositStation::OnCustomerExit));
}

// The counterpart of OnCreated: without it the events would keep listeners to a destroyed station.
void DepositStation::OnDestroyed() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

// The null check matters because the reference of a destroyed customer also reads as null and
// would otherwise match a null argument.
Deposit* DepositStation::BasketOf(const Customer* customer) const {
    for (const DroppedObject& dropped : droppedObjects)
        if (dropped.customer.Get() == customer && customer != nullptr) return dropped.deposit.Get();
    return nullptr;
}

// Always sets the position: with no points it logs the field's name and falls back to the
// station's own place, so callers can use the result without testing the return value. The count
// is checked first because the point is dereferenced.
bool DepositStation::PointAt(const AnchorReference& points, const char* field, int index,
                             glm::vec3& position) const {
    if (points.Count() == 0) {
        engine::Debug::LogError("DepositStation " + GetSceneObject()->GetName() + " has no points in " +
                                field);
        position = GetTransform()->GetPosition();
        return false;
    }
    position = points.Modulo(index)->WorldPosition();
    return true;
}

// True means that a drop entry applies to the customer, not that a basket was spawned: he may have
// one already, or the drop may still be waiting out its delay. The first entry that matches both
// his current station and his service is used.
bool DepositStation::CheckDrop(Customer* customer, int delay) {
    if (customer == nullptr) return false;
    for (int i = 0; i < static_cast<int>(dropSettings.size()); ++i) {
        const StationSettings& entry = dropSettings[i];
        if (entry.station == nullptr || entry.station != customer->currentStation()) continue;
        if (entry.depositSettings == nullptr || !entry.depositSettings->IsAffected(customer)) continue;
        if (BasketOf(customer) == nullptr) StartRoutine(Drop(customer, i, delay));
        return true;
    }
    return false;
}

// The customer is held by reference, not by raw pointer, because he may be destroyed during the
// wait.
engine::Routine DepositStation::Drop(engine::Ref<Customer> customer, int entry, int delay) {
    if (delay > 0) co_await KTN::WaitForDurationInLevel(delay);
    Customer* owner = customer.Get();
    // Checked again after the wait, since two drops can overlap: a hero interaction starts a
    // delayed one, then the start of work drops a basket at once. The delayed one finds that
    // basket and ends here.
    if (owner == nullptr || BasketOf(owner) != nullptr) co_return;
    glm::vec3 position;
    PointAt(depositPosition, "depositPosition", entry, position);
    Deposit* basket = dropSettings[entry].depositSettings->SpawnContainer(owner, position);
    // Also reached when his order changed during the delay and its service no longer has a
    // template entry.
    if (basket == nullptr) co_return;
    // The drop entry's number is kept because OnCustomerFinishedWork picks the parking point with
    // it.
    basket->index = entry;
    droppedObjects.push_back({owner, basket});
}

// Compares the station parameters of the customer's order, not the station he stands at, so it can
// already match while he is on his way.
bool DepositStation::IsPickupKind(const PickupSettings* entry, const Customer* customer) const {
    const CustomerParameters::Order* order = customer ? customer->currentOrder() : nullptr;
    return entry != nullptr && order != nullptr && StationParameters::Equal(entry->station, order->station);
}

bool DepositStation::CheckPickup(Customer* customer) {
    // Goes on to the next entry when no basket was removed, so true means that one really was.
    for (const PickupSettings* entry : pickupSettings)
        if (IsPickupKind(entry, customer) && RemoveBasket(customer)) return true;
    return false;
}

// Drops the record, gives the luggage back and destroys the basket. False when the customer is
// null, has no record, or his basket is already gone; in the last case the stale record is still
// erased.
bool DepositStation::RemoveBasket(Customer* customer) {
    auto found = std::find_if(droppedObjects.begin(), droppedObjects.end(),
                              [customer](const DroppedObject& d) { return d.customer.Get() == customer; });
    if (customer == nullptr || found == droppedObjects.end()) return false;
    // Read before the erase, which invalidates the iterator.
    Deposit* basket = found->deposit.Get();
    droppedObjects.erase(found);
    if (basket == nullptr) return false;
    // Must come before Destroy, so that the luggage has left the basket when the basket goes.
    basket->ToCustomer(customer);
    basket->Destroy();
    return true;
}

void DepositStation::OnCustomerStartedWork(CustomerAndAnimation work) {
    // A customer whose work calls for a drop is not checked for a pickup in the same event, or the
    // basket could be taken back at once.
    if (!CheckDrop(work.customer, 0) && pickupAtStartOfWork) CheckPickup(work.customer);
}

void DepositStation::OnHeroStartedCustomerInteraction(Customer* customer) {
    CheckDrop(customer, heroDropBasketDelay);
}

// With a parking point and a time above 0 the basket glides there and is shown or hidden on
// arrival; otherwise that happens on the spot. A gotoUnspawnTime of 1500 gives a move of 1.5 s.
void DepositStation::OnCustomerFinishedWork(Customer* customer) {
    if (Deposit* basket = BasketOf(customer)) {
        const bool shown = !hideAfterWork;
        if (unspawnPosition.Count() > 0 && gotoUnspawnTime > 0) {
            // The callback holds a reference because the basket can be destroyed before the move
            // ends, for example by the CheckPickup below.
            engine::Ref<Deposit> parked = basket;
            engine::TweenHandle move = engine::Tweens::MoveTo(
                basket->GetTransform(), unspawnPosition.Modulo(basket->index)->WorldPosition(),
                static_cast<float>(gotoUnspawnTime) / 1000.0f);
            if (move)
                move->OnComplete([parked, shown] {
                    if (Deposit* done = parked.Get()) done->Show(shown);
                });
        } else {
            basket->Show(shown);
        }
    }
    if (!pickupAtStartOfWork) CheckPickup(customer);
}

// Brings the basket back into view for a customer who sets off to a pickup station. Only the first
// matching entry counts, and its number i also selects the respawn and pickup points.
void DepositStation::OnCustomerStartedMoving(Customer* customer) {
    for (int i = 0; i < static_cast<int>(pickupSettings.size()); ++i) {
        const PickupSettings* entry = pickupSettings[i];
        if (!IsPickupKind(entry, customer)) continue;
        if (Deposit* basket = BasketOf(customer)) {
            glm::vec3 from;
            glm::vec3 to;
            PointAt(respawnPosition, "respawnPosition", i, from);
            PointAt(pickupPosition, "pickupPosition", i, to);
            StartRoutine(MoveBack(basket, from, to, entry));
        }
        return;
    }
}

// Last clean-up for a customer who leaves without a pickup: no basket or record of his stays
// behind.
void DepositStation::OnCustomerExit(Customer* customer) {
    RemoveBasket(customer);
}

// Moves the basket from one point to the other over the entry's moveDuration. It is looked up anew
// each frame, because a pickup or the customer's exit may destroy it during the move.
engine::Routine DepositStation::MoveBack(engine::Ref<Deposit> basket, glm::vec3 from, glm::vec3 to,
                                         const PickupSettings* entry) {
    // OnCustomerFinishedWork may have hidden it.
    if (Deposit* shown = basket.Get()) shown->Show(true);
    if (engine::Animator* animator = moveDespositAnimator.Get()) animator->SetTrigger(startMovingTrigger);
    const float duration = static_cast<float>(entry->moveDuration) / 1000.0f;
    float t = 0.0f;
    // A duration of 0 skips the loop, so there is no division by zero and the basket goes straight
    // to the end point.
    while (t < duration) {
        Deposit* moving = basket.Get();
        if (moving == nullptr) co_return;
        // Without a curve the move is linear: with moveDuration 2000, t = 0.5 gives 0.25, a
        // quarter of the way.
        const float progress = entry->curve ? entry->curve->Evaluate(t / duration) : t / duration;
        moving->GetTransform()->SetPosition(from + (to - from) * progress);
        co_await engine::WaitForNextFrame{};
        t += engine::Time::DeltaTime();
    }
    Deposit* arrived = basket.Get();
    if (arrived == nullptr) co_return;
    if (engine::Animator* animator = moveDespositAnimator.Get()) animator->SetTrigger(stopMovingTrigger);
    // The loop ends once t reaches the duration, so its last step usually falls short of the end
    // point; this sets it exactly.
    arrived->GetTransform()->SetPosition(to);
}

void RegisterTypesOfDepositStation(engine::TypeRegistry& registry) {
    registry.Register<Deposit>();
    registry.Register<ServiceDepositList>();
    registry.Register<DespositSettings>();
    registry.Register<PickupSettings>();
    registry.Register<DepositStation>();
}
