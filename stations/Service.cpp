/*
 * Lists the fields of the service classes for a field visitor and works out how many hearts each
 * service can give. The gain comes from one of two routes: hero services take it from their result
 * game or from the basic gain, while the bar checkout, the lift ride and the self treatment share
 * one helper that gives automatic services nothing. Each Describe calls its direct base first, so
 * inherited fields are visited before the class's own. RegisterTypesOfService makes the classes
 * known to the type registry.
 */
#include "stations/Service.h"

#include "app/data/ContentBounds.h"
#include "app/data/GameParameters.h"
#include "characters/CustomerConstraint.h"
#include "engine/FieldVisitor.h"
#include "engine/LogCheck.h"
#include "engine/Sprite.h"
#include "engine/TypeRegistry.h"
#include "framework/SFX.h"
#include "minigames/core/ResultGame.h"
#include "stations/Product.h"

namespace {
// The game parameters' gains; those of a new asset when there is none.
int BasicServiceGain() {
    const GameParameters* parameters = GameParameters::Instance();
    return parameters ? parameters->maxMoodGainForBasicService : GameParameters::kDefaultBasicServiceGain;
}
// The automatic case is settled before the game parameters are looked up, so it gives 0 with or
// without them.
int SelfTreatmentGain(bool automatic) {
    if (automatic) return 0;
    const GameParameters* parameters = GameParameters::Instance();
    return parameters ? parameters->maxMoodGainForSelfTreatment : GameParameters::kDefaultSelfTreatmentGain;
}
}  // namespace

void Service::Describe(engine::FieldVisitor& visitor) {
    Asset::Describe(visitor);
    // A time of 0 means no quick-service window: the balloon's fill is then emptied at its first
    // update.
    visitor.Field("quickServiceTime", quickServiceTime, 0, ContentBounds::kMaxShiftMs);
    visitor.Field("IsAutomatic", IsAutomatic);
    visitor.Field("BigBarBalloon", BigBarBalloon);
    visitor.Field("customerWorkAnimation", customerWorkAnimation);
    visitor.Field("customerReceiveAnimation", customerReceiveAnimation);
    visitor.Field("MultiSprites", MultiSprites);
    visitor.Field("requiredConstraint", requiredConstraint);
    visitor.Field("heartPointMultiplier", heartPointMultiplier);
}

std::string Service::ToString() const {
    return std::string(TypeName()) + " " + GetName();
}

void HeroService::Describe(engine::FieldVisitor& visitor) {
    Service::Describe(visitor);
    visitor.Field("heroTimedAnimation", heroTimedAnimation);
    visitor.Field("resultGame", resultGame);
    visitor.Field("BalloonSprite", BalloonSprite);
    visitor.Field("onDeliveredSFX", onDeliveredSFX);
}

// Tests the template rather than resultGame itself, which is held by value and so is there even
// when no game was chosen.
bool HeroService::HasGame() const {
    return engine::IsAlive(resultGame.gameTemplate);
}

int HeroService::GetMaxMoodGain() const {
    return HasGame() ? resultGame.GetMaxMoodGain() : BasicServiceGain();
}

void ProductRequest::Describe(engine::FieldVisitor& visitor) {
    HeroService::Describe(visitor);
    visitor.Field("products", products);
    visitor.Field("ShouldRaiseCustomerHand", ShouldRaiseCustomerHand);
}

engine::Sprite* ProductRequest::GetBalloonSprite() const {
    // A request without products has no picture, even if BalloonSprite is set. With several
    // products a null first entry also yields null; later entries are not tried.
    ENGINE_FAIL_IF_V(products.empty(), nullptr, "Add some products to " + GetName());
    if (products.size() == 1 && BalloonSprite) return BalloonSprite;
    return products.front() ? products.front()->sprite : nullptr;
}

void BarCustomCheckout::Describe(engine::FieldVisitor& visitor) {
    ProductRequest::Describe(visitor);
    visitor.Field("IsBlueDrink", IsBlueDrink);
    visitor.Field("AdditionalCustomerAnimation", AdditionalCustomerAnimation);
}

// Replaces the HeroService rule, so a result game set on a checkout does not change its gain.
// OfficeCheckoutTreatment inherits this.
int BarCustomCheckout::GetMaxMoodGain() const {
    return SelfTreatmentGain(IsAutomatic);
}

void LiftTreatment::Describe(engine::FieldVisitor& visitor) {
    Service::Describe(visitor);
    visitor.Field("balloonSprite", balloonSprite);
}

int LiftTreatment::GetMaxMoodGain() const {
    return SelfTreatmentGain(IsAutomatic);
}

void SelfTreatment::Describe(engine::FieldVisitor& visitor) {
    Service::Describe(visitor);
    visitor.Field("balloonSprite", balloonSprite);
    visitor.Field("IsInstant", IsInstant);
}

int SelfTreatment::GetMaxMoodGain() const {
    return SelfTreatmentGain(IsAutomatic);
}

// Bases are listed before the classes derived from them. Service is abstract but is registered as
// well. A new service class needs its own line here.
void RegisterTypesOfService(engine::TypeRegistry& registry) {
    registry.Register<Service>();
    registry.Register<HeroService>();
    registry.Register<ProductRequest>();
    registry.Register<BarCustomCheckout>();
    registry.Register<OfficeCheckoutTreatment>();
    registry.Register<Treatment>();
    registry.Register<TreatmentWithLuggage>();
    registry.Register<LuggageTreatment>();
    registry.Register<LiftTreatment>();
    registry.Register<SelfTreatment>();
}
