/*
 * Hands the back-button flag to the visitor after the base class's fields.
 */
#include "meta/MainScreenController.h"

#include "engine/FieldVisitor.h"

void MainScreenController::Describe(engine::FieldVisitor& visitor) {
    Singleton::Describe(visitor);
    visitor.Field("backButtonBlock", backButtonBlock);
}
