/*
 * Checks the button class that the stations build on: how an upgrade level decides whether a
 * button is shown and usable, how levels stack, what a click raises and in which order, and how
 * the nearest hero point is chosen. Most tests build a button with MakeButton and a lambda that
 * fills its fields, act on it, then compare the strings gathered in heard. Bonuses, an overridden
 * click sound and listeners set up with Record all append to that one list, so its order is the
 * order of the calls. The last test uses the walking fixture, because its points lie on a floor.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../characters/WalkingFixture.h"
#include "StationsFixture.h"
#include "app/ui/Pointable.h"
#include "characters/AnchorPoint.h"
#include "characters/Character.h"
#include "characters/Customer.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "framework/TransformExtensions.h"
#include "meta/shop/Shop.h"
#include "stations/Bonus.h"
#include "stations/GameButton.h"
#include "stations/Inventory.h"
#include "stations/ProductButton.h"
#include "stations/ShopUpgrade.h"

namespace {

// A bonus that writes its name into the list it is given when applied.
class RecordingBonus : public Bonus {
public:
    // The list is held by reference, so it has to outlive the bonus.
    RecordingBonus(std::string label, std::vector<std::string>& log) : log(log) { SetName(std::move(label)); }
    // The target is ignored; an entry tells which bonus ran and when, not on what.
    void ApplyToUpgradable(IUpgradable* /*upgradable*/) override { log.push_back(GetName()); }
    std::vector<std::string>& log;
};

// A product button whose click sound is heard in the test's list.
class HeardProductButton : public ProductButton {
public:
    // The entry is written before the base call, so it comes ahead of anything the base version
    // causes. The pointer stays null until a test sets it, hence the check.
    void OnClickedSFX() override {
        if (heard) heard->push_back("sound");
        ProductButton::OnClickedSFX();
    }
    std::vector<std::string>* heard = nullptr;
};

class GameButtonTest : public StationsTest {
protected:
    // The fixture owns the bonus and the upgrade lists get a bare pointer. Growing the vector
    // moves the unique_ptrs but not the bonuses, so pointers handed out earlier stay valid.
    RecordingBonus* MakeBonus(const std::string& label) {
        bonuses.push_back(std::make_unique<RecordingBonus>(label, heard));
        return bonuses.back().get();
    }
    std::vector<std::unique_ptr<RecordingBonus>> bonuses;
};

TEST_F(GameButtonTest, UpgradeLevelDecidesVisibilityAndAvailability) {
    struct Case {
        int level;
        bool shown;
        bool available;
        bool fullyUpgraded;
    };
    // With two upgrades in the list, level 2 equals the list size and counts as fully upgraded.
    // Level 0 is shown and usable but not yet upgraded, and -1 is neither shown nor usable.
    for (const Case& c :
         {Case{-1, false, false, false}, Case{0, true, true, false}, Case{2, true, true, true}}) {
        GameButton* button = MakeButton<GameButton>("Lamp", [&](GameButton& b) {
            b.currentUpgradeLevel = c.level;
            b.availableUpgrades.resize(2);
        });
        EXPECT_EQ(button->GetSpriteRenderer()->IsEnabled(), c.shown) << c.level;
        EXPECT_EQ(button->IsAvailableForGameplay(), c.available) << c.level;
        EXPECT_EQ(button->FullyUpgraded(), c.fullyUpgraded) << c.level;
        EXPECT_EQ(button->IsUpgraded(), c.level > 0) << c.level;
    }
}

TEST_F(GameButtonTest, LevelsApplyOnTopOfEachOtherWithBonusesLastToFirst) {
    // The sprites stay blank because only their addresses are compared.
    engine::Sprite sprites[3];
    GameButton* button = MakeButton<GameButton>("Counter", [&](GameButton& b) {
        // The children sit under "Deco" rather than directly under the button, so the upgrade has
        // to find them by name at a deeper level. Both start inactive, so one found active was
        // switched on by a level.
        engine::Transform* deco = engine::SceneObject::Create("Deco", b.GetTransform())->GetTransform();
        for (const char* child : {"Lamp", "Plant"})
            engine::SceneObject::Create(child, deco)->SetActive(false);
        b.availableUpgrades.resize(3);
        for (int i = 0; i < 3; ++i) b.availableUpgrades[i].inGameSprite = &sprites[i];
        b.availableUpgrades[0].childrenToActivate = {"Lamp"};
        b.availableUpgrades[0].bonuses = {MakeBonus("a"), MakeBonus("b")};
        b.availableUpgrades[1].childrenToActivate = {"Plant"};
        b.availableUpgrades[1].bonuses = {MakeBonus("c")};
        b.availableUpgrades[2].childrenToDeactivate = {"Lamp"};
        b.availableUpgrades[2].bonuses = {MakeBonus("d"), MakeBonus("e")};
    });
    button->ApplyUpgradeLevel(-1);
    EXPECT_TRUE(heard.empty()) << "a negative level does nothing";
    // Each call applies just the entry at that index: level 0 turns Lamp on, level 1 turns Plant
    // on, and level 2 turns Lamp off without touching Plant.
    for (int level = 0; level < 3; ++level) button->ApplyUpgradeLevel(level);
    EXPECT_EQ(button->GetSprite(), &sprites[2]);
    auto active = [&](const char* child) {
        return KTN::TransformExtensions::FindRecursive(button->GetTransform(), child)
            ->GetSceneObject()
            ->ActiveSelf();
    };
    EXPECT_FALSE(active("Lamp")) << "a later level switched it off";
    EXPECT_TRUE(active("Plant"));
    // Levels run upwards but the bonuses inside a level run from the back: {a, b} gives b, a, then
    // c, then {d, e} gives e, d.
    EXPECT_EQ(heard, (std::vector<std::string>{"b", "a", "c", "e", "d"}));
}

TEST_F(GameButtonTest, ShopAppliesThePresetLevelsAndShowsWhatIsInPlay) {
    GameButton* preset = MakeButton<GameButton>("Preset", [&](GameButton& b) {
        // Here the level is a count of entries already owned, while ApplyUpgradeLevel takes an
        // index. Level 2 of three therefore applies entries 0 and 1 and leaves "level 2" unheard.
        b.currentUpgradeLevel = 2;
        b.availableUpgrades.resize(3);
        for (int i = 0; i < 3; ++i)
            b.availableUpgrades[i].bonuses = {MakeBonus("level " + std::to_string(i))};
    });
    GameButton* unbought = MakeButton<GameButton>("Unbought", [](GameButton& b) {
        b.currentUpgradeLevel = -1;
        b.availableUpgrades.resize(1);
    });
    // Switched on by hand, so that finding it off afterwards proves that the shop call hid it.
    unbought->GetSpriteRenderer()->SetEnabled(true);
    Shop::LoadAndApplyLocationPurchases("Hotel");
    EXPECT_EQ(heard, (std::vector<std::string>{"level 0", "level 1"}));
    EXPECT_TRUE(preset->GetSpriteRenderer()->IsEnabled());
    EXPECT_FALSE(unbought->GetSpriteRenderer()->IsEnabled());
}

TEST_F(GameButtonTest, AProductTapRaisesItsEventsInProtocolOrderThenReserves) {
    // Two free slots leave room for the reservation, and without RegisterEvents the inventory
    // would not react to the tap.
    Inventory inventory(2);
    inventory.RegisterEvents();
    auto* button = MakeButton<HeardProductButton>("Tea", [&](HeardProductButton& b) {
        b.loot.product = tea();
        b.heard = &heard;
    });
    auto name = [](GameButton* const& b) { return b->name(); };
    Record<KTN::GameEvent<GameButton*>, GameButton*>(events().OnAnyGamebuttonClick, "any", name);
    Record<GameButtonEvent, GameButton*>(events().gameButtonClicked, "clicked", name);
    // Without a formatting function, Record writes the bare label.
    Record<ProductClicked, ProductButton*>(events().productClicked, "product");
    Record<InventorySlotEvent, InventorySlot*>(
        events().slotReservedInInventory, "reserved",
        [](InventorySlot* const& s) { return s->product()->GetName(); });
    button->OnClicked();
    EXPECT_EQ(heard,
              (std::vector<std::string>{"any Tea", "sound", "clicked Tea", "product", "reserved Tea"}));
}

TEST_F(GameButtonTest, ItsHitAreaCallsTheOperationsOfTheSameNamesOnce) {
    auto* button = MakeButton<HeardProductButton>("Tea", [&](HeardProductButton& b) {
        b.loot.product = tea();
        b.heard = &heard;
        b.pointable = b.GetSceneObject()->AddComponent<KTN::Pointable>();
    });
    button->GetSceneObject()->SetActive(false);
    button->GetSceneObject()->SetActive(true);  // enabled twice: still one binding
    // The click goes in through the hit area instead of OnClicked, so a second binding would show
    // up as a second "sound".
    button->pointable->TriggerOnClicked();
    EXPECT_EQ(heard, std::vector<std::string>{"sound"});
}

TEST_F(GameButtonTest, DefaultsOfIdentifierAndWork) {
    GameButton* unnamed = MakeButton<GameButton>("Plant");
    GameButton* named =
        MakeButton<GameButton>("Plant 2", [](GameButton& b) { b.shopUpgradeId = "BigPlant"; });
    // Without a shopUpgradeId the shop id falls back to the object's name; setting one changes the
    // shop id but not GetIdentifier.
    EXPECT_EQ(unnamed->GetShopId(), "Plant");
    EXPECT_EQ(named->GetShopId(), "BigPlant");
    EXPECT_EQ(named->GetIdentifier(), "Plant 2");
    EXPECT_TRUE(named->CanHeroWorkOnButton(nullptr));
    engine::LogCapture log;
    EXPECT_TRUE(unnamed->CreateStateParams().empty());
    EXPECT_EQ(log.Count(engine::LogType::Error, "State Param wasn't implemented for this type of button"), 1);
}

using NearestHeroPoint = WalkingTest;

TEST_F(NearestHeroPoint, KeepsTheEarlierOneOnATie) {
    BuildFloor();
    auto* hero = MakeCharacter<Customer>("Hero", {5, 1});
    auto* button = engine::SceneObject::Create("Desk")->AddComponent<GameButton>();
    for (int i = 0; i < 3; ++i) button->heroPoints.Add(button, AnchorPoint(), "heroPoints");
    // Anchors place their points when added, so the mesh positions are set afterwards.
    auto place = [&](int index, float x, float y) {
        button->heroPoints.Item(index)->NavMeshPosition(Nav(x, y));
    };
    // The hero stands at x = 5, so the points are 3, 3 and 4 away and index 0 wins the tie with
    // index 1.
    place(0, 2, 1);
    place(1, 8, 1);
    place(2, 9, 1);
    EXPECT_EQ(button->GetNearestCharacterPoint(hero), button->heroPoints.Item(0));
    // Point 2 is now 1 away and beats both earlier points, although it comes last in the list.
    place(2, 6, 1);
    EXPECT_EQ(button->GetNearestCharacterPoint(hero), button->heroPoints.Item(2)) << "strictly shorter wins";
    // Points 0 and 2 leave the floor, which makes point 1, still 3 away, the answer.
    place(0, -40, 1);
    place(2, 50, 50);
    EXPECT_EQ(button->GetNearestCharacterPoint(hero), button->heroPoints.Item(1)) << "off the mesh: skipped";
}

}  // namespace
