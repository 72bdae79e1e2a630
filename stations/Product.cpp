/*
 * Describes a product's sprite on top of the base asset's fields and registers the type.
 */
#include "stations/Product.h"

#include "engine/FieldVisitor.h"
#include "engine/Sprite.h"
#include "engine/TypeRegistry.h"

void Product::Describe(engine::FieldVisitor& visitor) {
    Asset::Describe(visitor);
    visitor.Field("sprite", sprite);
}

void RegisterTypesOfProduct(engine::TypeRegistry& registry) {
    registry.Register<Product>();
}
