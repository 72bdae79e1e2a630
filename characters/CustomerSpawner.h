#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "characters/AnchorReference.h"
#include "characters/CustomerData.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/Singleton.h"

class AnchorPoint;
class CharacterBehaviour;
class Customer;
class CustomerInitPoint;
class CustomerParameters;
class LevelComposition;

// Answers spawnCustomer: draws a kind of customer without repeat, instantiates it at the record's spawn
// point, dresses it and walks it to the init point where its visit starts. Knows the exit points. At each
// start of a shift the customers' log names are numbered from 1 again.
class CustomerSpawner : public KTN::Singleton<CustomerSpawner> {
public:
    ENGINE_TYPE(CustomerSpawner, KTN::Singleton<CustomerSpawner>)
    CustomerSpawner();
    void Describe(engine::FieldVisitor& visitor) override;

    void OnEnabled() override;
    void OnDisabled() override;
    void SanityCheck() override;

    void OnSpawnCustomer(CustomerParameters* customerParameters);
    // Draws the kind from the pool and spawns a T of it; none when the kind has no template.
    template <class T>
    T* InstantiateCustomer(AnchorPoint* spawnPoint, CustomerParameters* customerParameters) {
        CustomerData* data = DrawCustomerData(customerParameters);
        return data ? data->SpawnCustomer<T>(customerParameters, spawnPoint) : nullptr;
    }
    // A visit without init point: luggage, placement and customerSpawned.
    void SpawnCustomer(Customer* customer);
    // The exit point farthest from the character by path: an angry exit when asked and there is one.
    static glm::vec3 GetFarthestExitPoint(CharacterBehaviour* character, bool isAngry);
    // The angry exit nearest to the character by path; zero without one.
    glm::vec3 GetFirstExitPoint(CharacterBehaviour* character) const;
    // The spawn point of the record; none with an error line outside the spawn points.
    AnchorPoint* SpawnPointOf(const CustomerParameters& customerParameters) const;

    engine::SceneObject* MultipleCustomerTemplate = nullptr;
    std::vector<CustomerData> customers;
    engine::SceneObject* customerDoorCollider = nullptr;
    AnchorReference spawnPoints;
    std::vector<CustomerInitPoint*> InitPoints;
    AnchorReference exitPoints;
    AnchorReference angryExitPoints;
    // The kinds not drawn yet in this cycle (entries of customers).
    std::vector<CustomerData*> customersPool;
    std::vector<engine::Ref<Customer>> activeCustomers;
    CustomerData* lastSpawnedCustomer = nullptr;

private:
    // Refills the pool when empty and draws the kind for the record: in the office customers[MCount],
    // elsewhere a random kind not drawn yet in this cycle.
    CustomerData* DrawCustomerData(CustomerParameters* customerParameters);
    void OnCustomerExit(Customer* customer);
    void OnMoodDecreased(Customer* customer);
    // The shift's customers are named from number 1 of each kind on.
    void OnStartOfShift(LevelComposition* composition);
};
