#include "stations/Product.h"

#include "engine/FieldVisitor.h"
#include "engine/Sprite.h"

void Product::Describe(engine::FieldVisitor& visitor) {
    Asset::Describe(visitor);
    visitor.Field("sprite", sprite);
}
