/*
 * Builds a customer object from a template, adds its component through the caller's function,
 * links its record and dresses it. Outfits are drawn at random from a pool that lasts between
 * spawns and is refilled from the full list once it is empty.
 */
#include "characters/CustomerData.h"

#include <string>

#include "characters/AnchorPoint.h"
#include "characters/Customer.h"
#include "characters/CustomerParameters.h"
#include "characters/CustomerSpawner.h"
#include "engine/FieldVisitor.h"
#include "engine/LogCheck.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Transform.h"

void CustomerData::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("customerTemplate", customerTemplate);
    visitor.Field("outfits", outfits);
}

Customer* CustomerData::Spawn(CustomerParameters* customerParameters, AnchorPoint* spawnPoint,
                              std::string_view typeName, const AddCustomer& add) {
    ENGINE_FAIL_IF_V(customerTemplate == nullptr, nullptr,
                     "Customer data has no customer template: no customer spawned");
    // With three outfits, three spawns wear each entry once and the fourth refills the pool, so it
    // may repeat the outfit worn just before.
    if (outfitsPool.empty()) outfitsPool = outfits;
    // A group record takes the spawner's group template.
    engine::SceneObject* original = customerTemplate;
    const CustomerSpawner* spawner = CustomerSpawner::Instance();
    if (customerParameters && customerParameters->MC && spawner && spawner->MultipleCustomerTemplate)
        original = spawner->MultipleCustomerTemplate;
    engine::SceneObject* object = engine::Instantiate(original);
    object->GetTransform()->SetPosition(spawnPoint ? spawnPoint->WorldPosition() : glm::vec3(0.0f));
    object->GetTransform()->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    Customer* customer = add(object);
    customer->LinkParameters();
    customer->SetParameters(customerParameters);
    // The kind is named after customerTemplate even when the object was made from the group
    // template, which is why a missing customerTemplate stops every spawn above.
    customer->kindName = customerTemplate->GetName();
    object->SetName(std::string(typeName) + " " +
                    std::to_string(customerParameters ? customerParameters->time : 0));
    if (!outfitsPool.empty()) {
        const size_t index = engine::Random::Current().Index(outfitsPool.size());
        customer->ChangeOutfit(outfitsPool[index]);
        // Removing the drawn entry keeps it from coming up again in this cycle; the outfits list
        // itself is left whole.
        outfitsPool.erase(outfitsPool.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return customer;
}
