/*
 * Shows both strings to a field visitor under their own names.
 */
#include "framework/AssetReferenceByName.h"

#include "engine/FieldVisitor.h"

namespace KTN {

void AssetReferenceByName::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("name", name);
    visitor.Field("guid", guid);
}

}  // namespace KTN
