#include <gtest/gtest.h>

#include <optional>

#include "TempStoreFixture.h"
#include "framework/Exceptions.h"
#include "framework/PlayerData.h"
#include "framework/SavedType.h"

using KTN::PlayerData;

class SavedValues : public TempStoreFixture {};

TEST_F(SavedValues, SavedBoolIsTrueOnlyForAStoredOne) {
    const std::vector<std::tuple<std::optional<int>, bool>> cases = {
        {std::nullopt, true}, {1, true}, {0, false}, {2, false}, {-1, false},
    };
    for (const auto& [stored, expected] : cases) {
        if (stored)
            store.SetInt("Music", *stored);
        else
            store.DeleteKey("Music");
        KTN::SavedBool music("Music", true);
        EXPECT_EQ(music.Value(), expected) << stored.value_or(-99);
    }

    KTN::SavedBool music("Music", true);
    music.SetValue(false);
    EXPECT_EQ(store.GetInt("Music", -1), 0);
    EXPECT_FALSE(KTN::SavedBool("Music", true).Value());
}

TEST_F(SavedValues, GlobalValueReadsOnceAndFlushesEveryWrite) {
    store.SetInt("Quality", 2);
    KTN::SavedInt quality("Quality", 0);
    EXPECT_EQ(static_cast<int>(quality), 2);
    store.SetInt("Quality", 3);  // behind the object's back
    EXPECT_EQ(quality.Value(), 2);

    engine::SettingsStore reader;
    quality.SetValue(2);
    ASSERT_TRUE(reader.Open(file));
    EXPECT_EQ(reader.GetInt("Quality"), 2);
    reader.Close();
    // The same value again still writes and flushes: a change left pending goes to disk with it.
    store.SetString("Pending", "yes");
    quality.SetValue(2);
    ASSERT_TRUE(reader.Open(file));
    EXPECT_EQ(reader.GetString("Pending"), "yes");
}

TEST_F(SavedValues, ProfileValueReloadsForTheCurrentProfile) {
    PlayerData::ProfileInt money("PlayerMoney", 0);
    PlayerData::SaveInt("PlayerMoney", 10);
    EXPECT_EQ(money.Value(), 10);

    PlayerData::SetCurrentProfileIndex(1);
    EXPECT_EQ(money.Value(), 0);
    money.SetValue(7);
    EXPECT_EQ(store.GetInt("Profile_01PlayerMoney"), 7);
    EXPECT_EQ(store.GetString("Profile_01PROFILE_KEYS"), "PlayerMoney");
    EXPECT_EQ(store.GetInt("PlayerMoney"), 10);

    PlayerData::SetCurrentProfileIndex(0);
    EXPECT_EQ(money.Value(), 10);
    store.SetInt("PlayerMoney", 11);
    EXPECT_EQ(money.Value(), 10);
    money.Invalidate();
    EXPECT_EQ(money.Value(), 11);
}

TEST_F(SavedValues, TwoSavedValuesCompareOnlyThroughTheirValues) {
    KTN::SavedInt a("Coins", 5);
    KTN::SavedInt b("Coins", 5);
    PlayerData::ProfileInt c("Coins", 5);
    EXPECT_TRUE(a.Equals(b));
    EXPECT_TRUE(a.Equals(&b));
    EXPECT_FALSE(a.Equals(static_cast<KTN::SavedType<int>*>(&c)));  // another class of saved value
    EXPECT_FALSE(a.Equals(static_cast<KTN::SavedType<int>*>(nullptr)));
    EXPECT_EQ(a.GetHashCode(), c.GetHashCode());
    EXPECT_TRUE(a == 5);  // through the value

    try {
        [[maybe_unused]] bool same = a == b;
        FAIL() << "== did not throw";
    } catch (const KTN::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Don't use that");
    }
    EXPECT_THROW([[maybe_unused]] bool differ = a != c, KTN::InvalidOperationException);
}

TEST_F(SavedValues, TextFormShowsTheKeyAndTheColouredValue) {
    EXPECT_EQ(KTN::SavedBool("Music", true).ToString(), "Music <color=#00FF00FF>True</color>");

    PlayerData::SetCurrentProfileIndex(3);
    PlayerData::ProfileInt money("PlayerMoney", 0);
    EXPECT_EQ(money.ToString(), "<color=#00FFFFFF>Profile_03PlayerMoney</color> <color=#FF0000FF>0</color>");
    money.SetValue(25);
    EXPECT_EQ(money.ToString(), "<color=#00FFFFFF>Profile_03PlayerMoney</color> <color=#00FF00FF>25</color>");
}
