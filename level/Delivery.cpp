#include "level/Delivery.h"

#include "engine/FieldVisitor.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "level/objectives/DeliveryMan.h"
#include "level/objectives/DeliveryObjective.h"
#include "stations/Service.h"

void Delivery::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("deliveryManExchangeAnimation", deliveryManExchangeAnimation);
    visitor.Field("heroExchangeAnimation", heroExchangeAnimation);
    visitor.Field("stockAnimation", stockAnimation);
    visitor.Field("giveTime", giveTime);
    visitor.Field("carriedObjectTemplate", carriedObjectTemplate);
    visitor.Field("stockObject", stockObject);
    visitor.Field("deliveryManTemplate", deliveryManTemplate);
    visitor.Field("cancelDelay", cancelDelay);
    visitor.Field("productRequest", productRequest);
}

void Delivery::Init(DeliveryObjective* objective, int index) {
    owner = objective;
    if (cancelDelay == 0 && objective != nullptr) cancelDelay = objective->appearances.Duration();
    if (const engine::SceneObject* parcel = carriedObjectTemplate.Get()) {
        engine::SceneObject* instance = engine::Instantiate(parcel, nullptr);
        instance->SetName("Parcel " + std::to_string(index));
        instance->SetActive(false);
        instanciedObject = instance;
    }
    if (engine::SceneObject* stock = stockObject.Get()) stock->SetActive(false);
}
