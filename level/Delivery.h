#pragma once
#include "engine/Object.h"

namespace engine {
class SceneObject;
}
class ProductRequest;

// A delivery record, one per parcel kind. What the hero's hand-over reads so far.
class Delivery {
public:
    // Level milliseconds the hand-over takes.
    int giveTime = 0;
    // What the delivered customer asked for; its first product is consumed from the inventory.
    ProductRequest* productRequest = nullptr;
    // The stock the delivery refills; none for a delivery that succeeds on hand-over.
    engine::Ref<engine::SceneObject> stockObject;
    // The parcel's scene object, taken into the hero's hand.
    engine::Ref<engine::SceneObject> instanciedObject;
};
