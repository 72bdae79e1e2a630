/*
 * Turns spawnCustomer events into customers in the scene. A kind is drawn from the pool,
 * instantiated at the record's spawn point and listed in activeCustomers; the customer then either
 * walks to an init point or starts its visit on the spot. A walking customer continues in
 * CustomerInitPoint::CustomerHasArrived, also defined here, which starts the same OnSpawn routine
 * and raises the same customerSpawned event. Customers leave the list through customerExit or once
 * their mood is dead. The exit lookups answer with world positions and read only the configured
 * exit points.
 */
#include "characters/CustomerSpawner.h"

#include <algorithm>

#include "characters/AnchorPoint.h"
#include "characters/CharacterBehaviour.h"
#include "characters/Customer.h"
#include "characters/CustomerInitPoint.h"
#include "characters/CustomerMood.h"
#include "characters/CustomerParameters.h"
#include "characters/MoveToParam.h"
#include "engine/FieldVisitor.h"
#include "engine/LogCheck.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "level/clock/LevelHost.h"
#include "story/cinematics/InGameCinematicSceneLoader.h"

namespace {
// False when there is no loader, so scenes without cinematics count as running.
bool CinematicPauses() {
    const InGameCinematicSceneLoader* loader = InGameCinematicSceneLoader::Instance();
    return loader != nullptr && loader->Pause;
}
bool InOffice() {
    return LevelHost::Installed().RunningShift().office;
}
// A missing point gives the origin, so the exit lookups can pass on a search result without
// testing it.
glm::vec3 WorldOf(const AnchorPoint* point) {
    return point ? point->WorldPosition() : glm::vec3(0.0f);
}
}  // namespace

CustomerSpawner::CustomerSpawner()
    : spawnPoints("spawnPoints"), exitPoints("exitPoints"), angryExitPoints("angryExitPoints") {}

void CustomerSpawner::Describe(engine::FieldVisitor& visitor) {
    Singleton::Describe(visitor);
    visitor.Field("MultipleCustomerTemplate", MultipleCustomerTemplate);
    visitor.Field("customers", customers);
    visitor.Field("customerDoorCollider", customerDoorCollider);
    visitor.Field("spawnPoints", spawnPoints);
    visitor.Field("InitPoints", InitPoints);
    visitor.Field("exitPoints", exitPoints);
    visitor.Field("angryExitPoints", angryExitPoints);
}

void CustomerSpawner::OnEnabled() {
    activeCustomers.clear();
    // A second spawner loaded with a cinematic scene removes itself.
    if (CinematicPauses()) {
        engine::Destroy(this);
        return;
    }
    // The context stays in a local until the method ends, so it is alive while all four listeners
    // are added.
    auto context = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = context;
    events.spawnCustomer.AddListener(KTN::Listener::Of(this, &CustomerSpawner::OnSpawnCustomer));
    events.customerExit.AddListener(KTN::Listener::Of(this, &CustomerSpawner::OnCustomerExit));
    events.moodDecreased.AddListener(KTN::Listener::Of(this, &CustomerSpawner::OnMoodDecreased));
    events.startOfShift.AddListener(KTN::Listener::Of(this, &CustomerSpawner::OnStartOfShift));
}

// Under a cinematic pause the listeners stay registered; at other times disabling removes them
// all.
void CustomerSpawner::OnDisabled() {
    if (!CinematicPauses()) KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

// Only reports. Missing init points and angry exits are not errors, because OnSpawnCustomer and
// GetFarthestExitPoint each have a fallback for them.
void CustomerSpawner::SanityCheck() {
    KTNComponent::SanityCheck();
    const std::string& name = GetSceneObject()->GetName();
    if (spawnPoints.Count() == 0) engine::Debug::LogError(name + ": No Spawn point.");
    if (exitPoints.Count() == 0) engine::Debug::LogError(name + ": No Exit point");
    if (customers.empty()) engine::Debug::LogError(name + ": No customer kinds");
}

// A missing point does not stop the spawn: the null goes on to InstantiateCustomer after the error
// line.
AnchorPoint* CustomerSpawner::SpawnPointOf(const CustomerParameters& customerParameters) const {
    AnchorPoint* point = spawnPoints.Item(customerParameters.SpawnPoint);
    if (point == nullptr)
        engine::Debug::LogError("Spawn point " + std::to_string(customerParameters.SpawnPoint) +
                                " is not on Customer Spawner: the customer starts at the origin");
    return point;
}

void CustomerSpawner::OnSpawnCustomer(CustomerParameters* customerParameters) {
    if (customerParameters == nullptr) return;
    Customer* customer = InstantiateCustomer<Customer>(SpawnPointOf(*customerParameters), customerParameters);
    if (customer == nullptr) return;
    // Listed before customerSpawned can be raised, so listeners of that event already find the
    // customer in activeCustomers.
    activeCustomers.emplace_back(customer);
    if (customerDoorCollider != nullptr) engine::Instantiate(customerDoorCollider, customer->GetTransform());
    if (!InitPoints.empty()) {
        // An index outside the init points counts as an init point not assigned.
        const int index = customerParameters->SpawnPoint;
        CustomerInitPoint* initPoint =
            index >= 0 && index < static_cast<int>(InitPoints.size()) ? InitPoints[index] : nullptr;
        if (initPoint != nullptr) {
            // Luggage is checked here because CustomerHasArrived does not do it. The return skips
            // SpawnCustomer, which would otherwise raise customerSpawned now and again on arrival.
            customer->CheckLuggage();
            customer->MoveTo(std::make_shared<MoveToParam>(initPoint));
            return;
        }
        engine::Debug::LogWarning("Init point is not assigned on Customer Spawner");
    }
    SpawnCustomer(customer);
}

// With kinds A, B and C the first cycle takes three draws outside the office. If C came last, the
// refill holds only A and B, so C cannot come twice in a row and is back at the refill after that.
CustomerData* CustomerSpawner::DrawCustomerData(CustomerParameters* customerParameters) {
    ENGINE_FAIL_IF_V(customers.empty(), nullptr, GetSceneObject()->GetName() + ": No customer kinds");
    if (customersPool.empty()) {
        // The pool and lastSpawnedCustomer point into the customers vector, so it must not grow or
        // be reordered while they are in use.
        for (CustomerData& data : customers) customersPool.push_back(&data);
        // The kind drawn last sits out the next cycle, unless it is the only kind.
        if (customersPool.size() > 1)
            customersPool.erase(std::remove(customersPool.begin(), customersPool.end(), lastSpawnedCustomer),
                                customersPool.end());
    }
    // Without a record (a persistent customer) there is no office model to follow: drawn at random.
    const bool office = InOffice() && customerParameters != nullptr;
    // The 0 for a missing record is never used as an index, since office is false in that case.
    const int model = customerParameters ? customerParameters->MCount : 0;
    CustomerData* data = nullptr;
    if (office && model >= 0 && model < static_cast<int>(customers.size())) {
        data = &customers[model];
    } else {
        if (office)
            engine::Debug::LogError("Office customer model " + std::to_string(model) +
                                    " is not on Customer Spawner: a kind is drawn at random");
        // The pool cannot be empty here: it was refilled above if needed, and leaving out the last
        // kind happens only when another one remains.
        data = customersPool[engine::Random::Current().Index(customersPool.size())];
    }
    lastSpawnedCustomer = data;
    // No kind comes twice in a cycle; the office keeps every kind.
    if (!office)
        customersPool.erase(std::remove(customersPool.begin(), customersPool.end(), data),
                            customersPool.end());
    return data;
}

// Also the fallback of OnSpawnCustomer when the init point for the record is missing. The OnSpawn
// routine is started before the event goes out.
void CustomerSpawner::SpawnCustomer(Customer* customer) {
    customer->CheckLuggage();
    StartRoutine(customer->OnSpawn());
    KTN::GameEventSystem::Events().customerSpawned.Invoke(customer);
}

// Reached by customers that start their visit and by customers whose service is over; the latter
// despawn without a customerSpawned event. For the others the init point becomes the current
// station and queued states are dropped before OnSpawn starts, so nothing left from the walk
// follows it.
void CustomerInitPoint::CustomerHasArrived(Customer* customer) {
    if (customer == nullptr) return;
    if (customer->endOfService) {
        customer->Despawn();
        return;
    }
    customer->currentStation(this);
    customer->ClearStateQueue();
    StartRoutine(customer->OnSpawn());
    KTN::GameEventSystem::Events().customerSpawned.Invoke(customer);
}

// Static, so callers need no spawner at hand. An angry character uses the ordinary exits when no
// angry exit is set up; without a spawner or exits the result is the zero vector and an error.
glm::vec3 CustomerSpawner::GetFarthestExitPoint(CharacterBehaviour* character, bool isAngry) {
    const CustomerSpawner* spawner = Instance();
    const AnchorReference* exits = nullptr;
    if (spawner != nullptr)
        exits = isAngry && spawner->angryExitPoints.Count() > 0 ? &spawner->angryExitPoints
                                                                : &spawner->exitPoints;
    ENGINE_FAIL_IF_V(exits == nullptr || exits->Count() == 0, glm::vec3(0.0f),
                     "You must have at least 1 exit point on Customer Spawner");
    return WorldOf(exits->FarthestNavmeshPoint(character));
}

// Unlike GetFarthestExitPoint, this looks only among the angry exits, with no fallback to the
// ordinary ones, and takes the nearest instead of the farthest.
glm::vec3 CustomerSpawner::GetFirstExitPoint(CharacterBehaviour* character) const {
    if (angryExitPoints.Count() == 0) return glm::vec3(0.0f);
    return WorldOf(angryExitPoints.NearestNavmeshPoint(character));
}

void CustomerSpawner::OnStartOfShift(LevelComposition* /*composition*/) {
    Customer::RestartLogNumbers();
}

// Does nothing for a customer no longer listed, so a mood death followed by the exit event is
// harmless.
void CustomerSpawner::OnCustomerExit(Customer* customer) {
    if (customer == nullptr) return;
    std::erase_if(activeCustomers,
                  [customer](const engine::Ref<Customer>& c) { return c.Get() == customer; });
}

// A customer whose mood is dead stops counting as active at once, before its customerExit. Only
// the list changes here; the character itself stays.
void CustomerSpawner::OnMoodDecreased(Customer* customer) {
    if (customer == nullptr || !customer->mood || !customer->mood->IsDead()) return;
    OnCustomerExit(customer);
}
