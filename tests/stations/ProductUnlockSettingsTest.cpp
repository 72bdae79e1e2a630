/*
 * Checks when a level's new products count as news: the first query for a level with an entry
 * returns true and stores 1 in the player data under a key ending in the level number, and later
 * queries return false. The fixture puts three levels and one settings asset into the runtime's
 * resources, and the tests ask through the settings' Instance() and then read the stored value.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameTestFixture.h"
#include "app/data/LevelBalancing.h"
#include "engine/Resources.h"
#include "framework/PlayerData.h"
#include "stations/ProductUnlockSettings.h"

namespace {

// The settings asset in its resource folder, with entries for a hotel level 3 and a bar level 3 (another
// location, the same level number); a hotel level 4 has none.
class ProductUnlocks : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        Make();
    }
    // Apart from SetUp so that it can run again after Restart(); the three level pointers then
    // refer to the newly added assets.
    void Make() {
        hotel = Level("Hotel_3", 3);
        bar = Level("Bar_3", 3);
        plain = Level("Hotel_4", 4);
        auto settings = std::make_unique<ProductUnlockSettings>();
        settings->productUnlocks = {{hotel, {}}, {bar, {}}};
        runtime->GetResources().Add(ProductUnlockSettings::PathName(), std::move(settings));
    }
    LevelBalancing* Level(const std::string& name, int number) {
        auto level = std::make_unique<LevelBalancing>();
        level->SetName(name);
        level->levelNumber = number;
        return static_cast<LevelBalancing*>(runtime->GetResources().Add("Levels/" + name, std::move(level)));
    }
    static bool Due(const LevelBalancing* level) {
        return ProductUnlockSettings::Instance()->HasNewProductsForBalancing(level);
    }

    LevelBalancing* hotel = nullptr;
    LevelBalancing* bar = nullptr;
    LevelBalancing* plain = nullptr;
};

TEST_F(ProductUnlocks, AnnouncedOncePerProfileAndLevelNumber) {
    EXPECT_TRUE(Due(hotel));
    EXPECT_EQ(KTN::PlayerData::LoadInt("New_products_for_balancing3", 0), 1);
    EXPECT_FALSE(Due(hotel));
    EXPECT_FALSE(Due(bar)) << "the bar's level 3 shares the key";
    Restart();
    Make();
    EXPECT_FALSE(Due(hotel)) << "also after a restart";

    KTN::PlayerData::CreateProfile(1, "Second");
    KTN::PlayerData::SetCurrentProfileIndex(1);
    // The first profile has already stored 1 under this key, so a true here shows that the value
    // is kept per profile.
    EXPECT_TRUE(Due(bar)) << "a new profile hears it again";
}

TEST_F(ProductUnlocks, ALevelWithoutEntryWritesNothingAndAnyStoredValueCountsAsAnnounced) {
    EXPECT_FALSE(Due(plain));
    EXPECT_FALSE(KTN::PlayerData::HasKey("New_products_for_balancing4"));
    EXPECT_FALSE(Due(nullptr));
    // -2 is neither the default 0 nor the 1 an announcement writes, so the test can tell that it
    // suppresses the news and is left as it was.
    KTN::PlayerData::SaveInt("New_products_for_balancing3", -2);
    EXPECT_FALSE(Due(hotel));
    EXPECT_EQ(KTN::PlayerData::LoadInt("New_products_for_balancing3", 0), -2);
}

}  // namespace
