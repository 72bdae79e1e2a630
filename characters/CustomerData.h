#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "characters/CustomerOutfit.h"
#include "engine/SceneObject.h"

namespace engine {
class FieldVisitor;
}
class AnchorPoint;
class Customer;
class CustomerParameters;

// One kind of customer of a scene: its object template and the outfits it wears, each once per cycle.
class CustomerData {
public:
    // Adds the customer component of the wanted kind to a new customer object.
    using AddCustomer = std::function<Customer*(engine::SceneObject*)>;

    void Describe(engine::FieldVisitor& visitor);

    // A customer of kind T from this template (the group template for a group record) at the spawn point.
    template <class T>
    T* SpawnCustomer(CustomerParameters* customerParameters, AnchorPoint* spawnPoint) {
        return static_cast<T*>(
            Spawn(customerParameters, spawnPoint, T::StaticTypeName(),
                  [](engine::SceneObject* object) -> Customer* { return object->AddComponent<T>(); }));
    }
    Customer* Spawn(CustomerParameters* customerParameters, AnchorPoint* spawnPoint,
                    std::string_view typeName, const AddCustomer& add);

    engine::SceneObject* customerTemplate = nullptr;
    std::vector<CustomerOutfit> outfits;
    // The outfits not worn yet in the current cycle.
    std::vector<CustomerOutfit> outfitsPool;
};
