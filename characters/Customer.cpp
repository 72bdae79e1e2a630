#include "characters/Customer.h"

#include <stdexcept>

#include "characters/Character.h"
#include "engine/FieldVisitor.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "level/LevelScheduler.h"
#include "stations/Luggage.h"

void Customer::Describe(engine::FieldVisitor& visitor) {
    CharacterBehaviour::Describe(visitor);
    visitor.Field("IsDummy", IsDummy);
    visitor.Field("TestRequireHeroFlag", TestRequireHeroFlag);
}

const CustomerParameters::Order* Customer::currentOrder() const {
    if (parameters == nullptr || currentOrderIndex < 0 || currentOrderIndex >= parameters->GetOrderCount())
        return nullptr;
    return &parameters->orderList[currentOrderIndex];
}

void Customer::Tick() {
    if (_machine) _machine->update(LevelScheduler::floatLevelDeltaTime());
}

void Customer::SetLuggage(Luggage* value) {
    if (_luggageSet)
        throw std::runtime_error(GetSceneObject()->GetName() + " has already been given a luggage");
    _luggage = value;
    _luggageSet = true;
    if (value == nullptr) return;
    Character* character = GetCharacter();
    engine::Transform* hand = character ? character->rightHand.Get() : nullptr;
    if (engine::SceneObject* piece = value->InstantiateForGameIn3D(hand))
        luggageTransform = piece->GetTransform();
}

void Customer::DisplayMistake() {
    // The service balloon's error blink is not built yet: nothing to show it on.
}
