/*
 * Passes the fields of the generator's assets to a visitor under fixed names, the base asset's
 * fields first, so the same description serves whichever visitor is given.
 */
#include "characters/Archetype.h"

#include "engine/FieldVisitor.h"
#include "engine/Material.h"
#include "engine/Mesh.h"

void Outfit::Describe(engine::FieldVisitor& visitor) {
    Asset::Describe(visitor);
    visitor.Field("mesh", mesh);
    visitor.Field("material", material);
}

void Archetype::Describe(engine::FieldVisitor& visitor) {
    Asset::Describe(visitor);
    visitor.Field("body", body);
    visitor.Field("bodyMaterial", bodyMaterial);
    visitor.Field("head", head);
    visitor.Field("headMaterial", headMaterial);
    visitor.Field("eyeOffset", eyeOffset);
    visitor.Field("child", child);
    // The lists hold pointers to Outfit assets, which describe their own mesh and material.
    visitor.Field("hats", hats);
    visitor.Field("hair", hair);
    visitor.Field("props", props);
    visitor.Field("ups", ups);
    visitor.Field("downs", downs);
    visitor.Field("shoes", shoes);
}
