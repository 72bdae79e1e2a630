/*
 * Hands a text asset's string to a field visitor, after the base class's fields.
 */
#include "engine/TextAsset.h"

#include "engine/FieldVisitor.h"

namespace engine {

void TextAsset::Describe(FieldVisitor& visitor) {
    Asset::Describe(visitor);
    visitor.Field("text", text);
}

}  // namespace engine
