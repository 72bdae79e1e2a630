#pragma once
#include <string>

#include "app/data/TimedAnimation.h"
#include "characters/AnchorPoint.h"
#include "engine/Object.h"

namespace engine {
class FieldVisitor;
class SceneObject;
}  // namespace engine
class DeliveryMan;
class DeliveryObjective;
class Hero;
class ProductRequest;

// One parcel kind of a delivery objective: who brings it, what the hero hands over for it, the
// animations of the exchange and where the parcel is put down.
class Delivery {
public:
    void Describe(engine::FieldVisitor& visitor);
    // Binds the delivery to its objective for a shift: a cancel delay of 0 becomes the schedule's
    // appearance duration, the parcel is made ("Parcel " + index, inactive) and the stock object hidden.
    void Init(DeliveryObjective* objective, int index);
    // The hero's hand-over of a delivery, a routine of the hero: after the give time, the product asked for
    // consumed, the success unless the parcel is to be stocked, the parcel into the hero's right hand.
    static void HandOver(Hero* hero, Delivery* delivery);

    TimedAnimation deliveryManExchangeAnimation;
    TimedAnimation heroExchangeAnimation;
    TimedAnimation stockAnimation;
    // Level milliseconds from the start of the exchange until the parcel changes hands.
    int giveTime = 0;
    // The parcel (an object template), instantiated once at initialisation.
    engine::Ref<engine::SceneObject> carriedObjectTemplate;
    // Shown where the parcel was put down; none: the delivery ends at the hand-over.
    engine::Ref<engine::SceneObject> stockObject;
    engine::Ref<DeliveryMan> deliveryManTemplate;
    // Level milliseconds the delivery man waits for a tap; 0: the schedule's appearance duration.
    int cancelDelay = 0;
    // Where the hero puts the parcel down; set when the delivery starts.
    AnchorPoint stockPosition;
    engine::Ref<DeliveryObjective> owner;
    // The parcel's instance, taken into the hero's hand.
    engine::Ref<engine::SceneObject> instanciedObject;
    // What the hero must hand over in exchange; none: nothing is asked.
    ProductRequest* productRequest = nullptr;
};
