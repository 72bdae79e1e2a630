/*
 * Describes two small character records to a visitor. The voice pack lets its asset base go first
 * and then lists its sounds, while the outfit lists just its two materials.
 */
#include "characters/CharacterVoicePack.h"
#include "characters/CustomerOutfit.h"
#include "engine/FieldVisitor.h"
#include "engine/Material.h"
#include "framework/SFX.h"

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
