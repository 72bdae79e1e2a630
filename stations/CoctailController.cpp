#include "stations/CoctailController.h"

#include "engine/FieldVisitor.h"
#include "engine/RuntimeLocal.h"

namespace {
struct CoctailControllerLocal {
    std::vector<Product*> currentAskingProducts;
};
}  // namespace

void CoctailController::Describe(engine::FieldVisitor& visitor) {
    KTN::Singleton<CoctailController>::Describe(visitor);
    visitor.Field("blueBottleBonusTimedAnimation", blueBottleBonusTimedAnimation);
    visitor.Field("CoctailsDestroyDelay", CoctailsDestroyDelay);
}

std::vector<Product*>& CoctailController::CurrentAskingProducts() {
    return engine::RuntimeLocal<CoctailControllerLocal>::Get().currentAskingProducts;
}
