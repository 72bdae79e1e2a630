#pragma once
#include <string>
#include <vector>

#include "app/data/TimedAnimation.h"
#include "engine/Asset.h"
#include "engine/TypeInfo.h"
#include "stations/StartGame.h"

namespace engine {
class Sprite;
}
class CustomerConstraint;
class LevelBalancing;
class Product;
namespace KTN {
class SFX;
}  // namespace KTN

// What a customer asks for at a station. The service's class decides which customer state serves the
// order; services are compared by identity.
class Service : public engine::Asset {
public:
    ENGINE_TYPE(Service, engine::Asset)
    void Describe(engine::FieldVisitor& visitor) override;

    // The class name, a blank and the asset name.
    std::string ToString() const;
    virtual engine::Sprite* GetBalloonSprite() const = 0;
    // Hearts the service can give.
    virtual int GetMaxMoodGain() const = 0;
    virtual bool CanBeProvidedInLevel(LevelBalancing* /*levelBalancing*/) const { return true; }

    // The quick-service window, level ms.
    int quickServiceTime = 0;
    bool IsAutomatic = false;
    bool BigBarBalloon = false;
    TimedAnimation customerWorkAnimation;
    TimedAnimation customerReceiveAnimation;
    std::vector<engine::Sprite*> MultiSprites;
    CustomerConstraint* requiredConstraint = nullptr;
    float heartPointMultiplier = 1.0f;
};

// A service the hero performs or brings.
class HeroService : public Service {
public:
    ENGINE_TYPE(HeroService, Service)
    void Describe(engine::FieldVisitor& visitor) override;

    engine::Sprite* GetBalloonSprite() const override { return BalloonSprite; }
    // The result game's gain when there is a game, else the game parameters' basic-service gain.
    int GetMaxMoodGain() const override;
    virtual void SetBalloonSprite(engine::Sprite* sprite) { BalloonSprite = sprite; }
    const StartGame& result() const { return resultGame; }
    // A result game is set and names a game template.
    bool HasGame() const;

    TimedAnimation heroTimedAnimation;
    StartGame resultGame;
    engine::Sprite* BalloonSprite = nullptr;
    KTN::SFX* onDeliveredSFX = nullptr;
};

// Products the hero brings from the inventory.
class ProductRequest : public HeroService {
public:
    ENGINE_TYPE(ProductRequest, HeroService)
    void Describe(engine::FieldVisitor& visitor) override;

    // One product: BalloonSprite when set, else the product's sprite; several: the first product's sprite.
    engine::Sprite* GetBalloonSprite() const override;
    void SetBalloonSprite(engine::Sprite* /*sprite*/) override {}

    std::vector<Product*> products;
    bool ShouldRaiseCustomerHand = false;
};

// The bar's own checkout, where the hero serves the order and the customer then works.
class BarCustomCheckout : public ProductRequest {
public:
    ENGINE_TYPE(BarCustomCheckout, ProductRequest)
    void Describe(engine::FieldVisitor& visitor) override;

    engine::Sprite* GetBalloonSprite() const override { return BalloonSprite; }
    // 0 when automatic, else the game parameters' self-treatment gain.
    int GetMaxMoodGain() const override;
    void SetBalloonSprite(engine::Sprite* sprite) override { BalloonSprite = sprite; }

    bool IsBlueDrink = false;
    TimedAnimation AdditionalCustomerAnimation;
};

class OfficeCheckoutTreatment : public BarCustomCheckout {
public:
    ENGINE_TYPE(OfficeCheckoutTreatment, BarCustomCheckout)
};

// A treatment the hero performs.
class Treatment : public HeroService {
public:
    ENGINE_TYPE(Treatment, HeroService)
};

class TreatmentWithLuggage : public Treatment {
public:
    ENGINE_TYPE(TreatmentWithLuggage, Treatment)
};

// Served by the luggage porter rather than the hero.
class LuggageTreatment : public Treatment {
public:
    ENGINE_TYPE(LuggageTreatment, Treatment)
};

// A ride in the lift.
class LiftTreatment : public Service {
public:
    ENGINE_TYPE(LiftTreatment, Service)
    void Describe(engine::FieldVisitor& visitor) override;

    engine::Sprite* GetBalloonSprite() const override { return balloonSprite; }
    int GetMaxMoodGain() const override;
    void SetBalloonSprite(engine::Sprite* sprite) { balloonSprite = sprite; }

    engine::Sprite* balloonSprite = nullptr;
};

// Something the customer does alone at the station.
class SelfTreatment : public Service {
public:
    ENGINE_TYPE(SelfTreatment, Service)
    void Describe(engine::FieldVisitor& visitor) override;

    engine::Sprite* GetBalloonSprite() const override { return balloonSprite; }
    int GetMaxMoodGain() const override;
    void SetBalloonSprite(engine::Sprite* sprite) { balloonSprite = sprite; }

    engine::Sprite* balloonSprite = nullptr;
    bool IsInstant = false;
};
