#include "characters/CharacterBodyType.h"
#include "characters/CharacterVoicePack.h"
#include "characters/CustomerOutfit.h"
#include "engine/AnimatorController.h"
#include "engine/FieldVisitor.h"
#include "engine/Material.h"
#include "framework/SFX.h"

void CharacterBodyType::Describe(engine::FieldVisitor& visitor) {
    Asset::Describe(visitor);
    visitor.Field("animationController", animationController);
}

void CharacterVoicePack::Describe(engine::FieldVisitor& visitor) {
    Asset::Describe(visitor);
    visitor.Field("customerSelected", customerSelected);
    visitor.Field("sendCustomerToStation", sendCustomerToStation);
    visitor.Field("receiveProduct", receiveProduct);
    visitor.Field("angryExit", angryExit);
}

void CustomerOutfit::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("headMaterial", headMaterial);
    visitor.Field("bodyMaterial", bodyMaterial);
}
