/*
 * Checks the station and service kinds as assets, without placing a station in the scene. It
 * covers the lookup of services in a kind, equality of kinds, the picture a service gives its
 * balloon and the mood gain it offers. Some assets are loaded from the fixture's resources and
 * altered in place, so later checks in a test build on the fields set by earlier ones.
 */
#include <gtest/gtest.h>

#include <memory>

#include "characters/CustomersFixture.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "minigames/gestures/SimpleGame.h"
#include "stations/Product.h"
#include "stations/Service.h"
#include "stations/StationParameters.h"

namespace {
using StationKinds = CustomersTest;
}  // namespace

TEST_F(StationKinds, ServiceByNameSearchesFromTheLastEntryAndReportsEmptyOnes) {
    auto* desk = Load<StationParameters>("Stations/Desk");
    ASSERT_EQ(desk->Count(), 3);
    engine::LogCapture log;
    EXPECT_EQ(desk->GetServiceByName("CheckIn"), Load<Service>("Services/CheckIn"));
    EXPECT_EQ(log.Count(engine::LogType::Error), 0) << "found before the empty entry";
    EXPECT_EQ(desk->GetServiceByName("Coffee"), Load<Service>("Services/Coffee"));
    EXPECT_EQ(desk->GetServiceByName("Massage"), nullptr);
    // CheckIn is the last of the three entries and Coffee the first, with the empty one at index
    // 1. The searches for Coffee and for the absent Massage both pass it, hence two reports.
    EXPECT_EQ(log.Count(engine::LogType::Error, "Desk no service in list at 1"), 2);
}

TEST_F(StationKinds, KindsAreEqualByAssetName) {
    auto* desk = Load<StationParameters>("Stations/Desk");
    // A different object under the same name, as a station has after an upgrade; comparing
    // pointers would call the two different kinds.
    StationParameters upgradedCopy;
    upgradedCopy.SetName("Desk");
    struct Case {
        const StationParameters* a;
        const StationParameters* b;
        bool equal;
    };
    for (const Case& c :
         {Case{desk, &upgradedCopy, true}, Case{desk, Load<StationParameters>("Stations/Lounge"), false},
          Case{nullptr, nullptr, true}, Case{desk, nullptr, false}, Case{nullptr, desk, false}}) {
        EXPECT_EQ(StationParameters::Equal(c.a, c.b), c.equal);
    }
    EXPECT_TRUE(desk->ContainsAny({Load<Service>("Services/Nap"), Load<Service>("Services/Coffee")}));
    // The desk has an empty entry too, yet a null in the query does not match it.
    EXPECT_FALSE(desk->ContainsAny({Load<Service>("Services/Nap"), nullptr}));
}

TEST_F(StationKinds, ServiceKindsGiveTheirBalloonPictureAndMoodGain) {
    auto* request = Load<ProductRequest>("Services/Coffee");
    engine::Sprite balloon, cup, tea;
    Product cupProduct, teaProduct;
    cupProduct.sprite = &cup;
    teaProduct.sprite = &tea;

    engine::LogCapture log;
    EXPECT_EQ(request->GetBalloonSprite(), nullptr);
    EXPECT_TRUE(log.Contains("Add some products to Coffee"));
    request->products = {&cupProduct};
    EXPECT_EQ(request->GetBalloonSprite(), &cup);
    // With one product the request's own picture wins over the product's; with two products,
    // below, it no longer does.
    request->BalloonSprite = &balloon;
    EXPECT_EQ(request->GetBalloonSprite(), &balloon);
    request->products = {&teaProduct, &cupProduct};
    EXPECT_EQ(request->GetBalloonSprite(), &tea) << "several products: the first product's picture";
    request->SetBalloonSprite(nullptr);
    EXPECT_EQ(request->BalloonSprite, &balloon) << "a product request keeps its picture";

    BarCustomCheckout checkout;
    SelfTreatment self;
    struct Case {
        Service& service;
        bool automatic;
        int gain;
    };
    for (const Case& c : {Case{*request, false, 2}, Case{checkout, false, 1}, Case{checkout, true, 0},
                          Case{self, false, 1}, Case{self, true, 0}}) {
        // The flag is set on the shared object just before the gain is read, so the same checkout
        // gives 1 and then 0.
        c.service.IsAutomatic = c.automatic;
        EXPECT_EQ(c.service.GetMaxMoodGain(), c.gain) << c.service.TypeName() << " automatic " << c.automatic;
    }
    EXPECT_EQ(request->ToString(), "ProductRequest Coffee");
}

TEST_F(StationKinds, AGameWithoutTemplateCountsAsNoGame) {
    Treatment massage;
    LiftTreatment ride;
    EXPECT_FALSE(massage.HasGame());
    EXPECT_EQ(massage.GetMaxMoodGain(), 2) << "the basic-service gain";
    SimpleGame gestures;
    // The template alone decides: once it is set, the same treatment has a game and the gain rises
    // from 2 to 3.
    massage.resultGame.gameTemplate = &gestures;
    EXPECT_TRUE(massage.HasGame());
    EXPECT_EQ(massage.GetMaxMoodGain(), 3) << "the game's own gain";
    ride.IsAutomatic = true;
    EXPECT_EQ(ride.GetMaxMoodGain(), 0);
    ride.IsAutomatic = false;
    EXPECT_EQ(ride.GetMaxMoodGain(), 1);
}
