/*
 * Declares a set of sound pointers that start null.
 */
#pragma once
#include "engine/Asset.h"
#include "engine/TypeInfo.h"

namespace KTN {
class SFX;
}

// A character's voice lines, played through Character::PlaySFX.
class CharacterVoicePack : public engine::Asset {
public:
    ENGINE_TYPE(CharacterVoicePack, engine::Asset)
    void Describe(engine::FieldVisitor& visitor) override;

    KTN::SFX* customerSelected = nullptr;
    KTN::SFX* sendCustomerToStation = nullptr;
    KTN::SFX* receiveProduct = nullptr;
    // Customer plays this one through SFXSingletonPlayer with the customer mixer group, not
    // through the character as it does customerSelected.
    KTN::SFX* angryExit = nullptr;
};
