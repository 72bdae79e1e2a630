/*
 * Passes a credits entry's title key and names to a visitor.
 */
#include "app/ui/CreditInfo.h"

#include "engine/FieldVisitor.h"

void CreditInfo::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("CreditLocaKey", CreditLocaKey);
    visitor.Field("Names", Names);
}
