/*
 * Checks how an inventory's fixed row of slots changes as products are reserved, looted, consumed
 * or turned away. The tests act through the inventory's own methods, through game events and
 * through executed loot objects, then read the slots back as a short string. The fixture also
 * records the consumed, full and looted events in heard, naming slots by their position. Prepare
 * has to run before slots are read or events about them arrive, because it builds the inventory,
 * connects it to the events and empties heard.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "StationsFixture.h"
#include "engine/Log.h"
#include "framework/PlayerData.h"
#include "stations/Inventory.h"
#include "stations/LootAndInventorySlot.h"
#include "stations/LootObject.h"
#include "stations/ProductButton.h"
#include "stations/Tray.h"
#include "stations/TrayHintBalloon.h"
#include "story/dialogues/BalloonManager.h"

namespace {

class InventoryTest : public StationsTest {
protected:
    void SetUp() override {
        StationsTest::SetUp();
        // The slot is turned into a position when the event arrives, through the fixture's
        // pointer. The listeners can therefore be set up before an inventory exists and still work
        // after Prepare replaces it.
        Record<KTN::GameEvent<InventorySlot*>, InventorySlot*>(
            events().productComsumed, "consumed",
            [this](InventorySlot* const& slot) { return Position(slot); });
        Record<ProductEvent, Product*>(events().inventoryFull, "full",
                                       [](Product* const& product) { return product->GetName(); });
        Record<LootToInventoryEvent, LootAndInventorySlot>(
            events().lootToInventory, "looted",
            [this](const LootAndInventorySlot& looted) { return Position(looted.slot); });
    }

    // The slots in list order: "E" empty, "R x" reserved for x, "F x" holding x.
    std::string Layout(const Inventory& inventory) const {
        std::string out;
        for (const auto& slot : inventory.inventorySlots) {
            if (!out.empty()) out += ", ";
            // Emptiness is tested first, so the product is read just for slots that have one. The
            // inner parentheses matter: + binds tighter than ?:, and without them a reserved slot
            // would print "R " with no name.
            out += slot->IsEmpty() ? "E" : (slot->IsReserved() ? "R " : "F ") + slot->product()->GetName();
        }
        return out;
    }
    // Compares addresses and gives "?" for a slot outside the list. It reads the inventory without
    // a check, so one must exist.
    std::string Position(const InventorySlot* slot) const {
        for (size_t i = 0; i < inventory->inventorySlots.size(); ++i)
            if (inventory->inventorySlots[i].get() == slot) return std::to_string(i);
        return "?";
    }
    void Reserve(Product* product) { inventory->ReserveSlot(std::make_shared<ProductReservation>(product)); }
    // The loot reaches the inventory through its event rather than a direct call, so an
    // unregistered inventory would miss it. The object lives just for this call.
    void Loot(Product* product) {
        LootObject loot(product);
        loot.Execute();
    }
    // Each of "R x" and "F x" in turn; the rest of the slots stay empty.
    void Prepare(int size, const std::vector<std::pair<char, Product*>>& taken) {
        // The new inventory is built before the assignment destroys the old one, so both exist for
        // a moment. Registering comes afterwards, when the old one is gone.
        inventory = std::make_unique<Inventory>(size);
        inventory->RegisterEvents();
        // Order matters, because a loot fills a matching reservation first: 'R' tea followed by
        // 'F' tea would end as one full slot, not two taken ones.
        for (const auto& [kind, product] : taken) {
            if (kind == 'R') {
                Reserve(product);
            } else {
                Loot(product);
            }
        }
        // Looting during the preparation raises events too; they are dropped so that a test hears
        // just its own action.
        heard.clear();
    }

    std::unique_ptr<Inventory> inventory;
};

TEST_F(InventoryTest, SlotStatesMoveAsLootsReservationsAndConsumptionsArrive) {
    struct Case {
        const char* name;
        int size;
        std::vector<std::pair<char, Product*>> taken;
        std::function<void()> act;
        std::string layout;
        std::vector<std::string> heard;
    };
    // The actions use the fixture's current inventory, so they must run after Prepare. Freed slots
    // go to the end while the others keep their order: R Coffee, F Cake, R Tea becomes F Cake, E,
    // E once the reservations are cancelled. Clearing coffee from R Coffee, R Coffee, F Cake, R
    // Coffee frees the first two and stops at the cake, so the last reservation survives. A
    // consumption reports its slot while the layout still shows the product there.
    const std::vector<Case> cases = {
        {"three taps then three loots fill the earliest reservations",
         3,
         {{'R', coffee()}, {'R', coffee()}, {'R', coffee()}},
         [&] {
             // Two loots meet three reservations, so positions 0 and 1 are filled in turn and the
             // last one keeps waiting.
             Loot(coffee());
             Loot(coffee());
         },
         "F Coffee, F Coffee, R Coffee",
         {"looted 0", "looted 1"}},
        {"a loot without reservation takes the first empty slot",
         3,
         {{'F', coffee()}, {'R', tea()}},
         [&] { Loot(cake()); },
         "F Coffee, R Tea, F Cake",
         {"looted 2"}},
        {"a loot fills its own reservation before an empty slot",
         3,
         {{'F', coffee()}, {'R', tea()}},
         [&] { Loot(tea()); },
         "F Coffee, F Tea, E",
         {"looted 1"}},
        {"every slot reserved: full, and a loot of another product overflows",
         2,
         {{'R', coffee()}, {'R', tea()}},
         [&] {
             // Reserved slots count as taken, both for being full and for the filled count, even
             // though nothing is held yet. The cake then finds neither a reservation of its own
             // nor an empty slot.
             EXPECT_TRUE(inventory->IsFull());
             EXPECT_EQ(inventory->CountFilledSlot(), 2);
             Loot(cake());
         },
         "R Coffee, R Tea",
         {"full Cake"}},
        {"one consumption names the first of two full slots",
         3,
         {{'F', tea()}, {'F', coffee()}, {'F', coffee()}},
         [&] { events().inventoryProductConsumed.Invoke(coffee()); },
         "F Tea, F Coffee, F Coffee",
         {"consumed 1"}},
        {"cancelling every reservation leaves the full slot first",
         3,
         {{'R', coffee()}, {'F', cake()}, {'R', tea()}},
         [&] { inventory->CancelAllReservations(); },
         "F Cake, E, E",
         {}},
        {"clearing a product's reservations stops at the first other slot",
         4,
         {{'R', coffee()}, {'R', coffee()}, {'F', cake()}, {'R', coffee()}},
         [&] { inventory->ClearReservationsFor(coffee()); },
         "F Cake, R Coffee, E, E",
         {}},
        {"an overflow clears the reservations of that product",
         3,
         {{'R', tea()}, {'R', coffee()}},
         [&] { events().inventoryFull.Invoke(tea()); },
         "R Coffee, E, E",
         {"full Tea"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prepare(c.size, c.taken);
        c.act();
        EXPECT_EQ(Layout(*inventory), c.layout);
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(inventory->GetCapacity(), c.size) << "slots are only moved, never made or dropped";
    }
}

TEST_F(InventoryTest, QueriesLookAtReservedAndFullSlots) {
    // Slot 0 holds coffee, slot 1 waits for tea, and slots 2 and 3 are empty.
    Prepare(4, {{'F', coffee()}, {'R', tea()}});
    EXPECT_TRUE(inventory->Contains(tea()));
    EXPECT_FALSE(inventory->Contains(cake()));
    EXPECT_FALSE(inventory->Contains(nullptr));
    // One held product from the list is enough: the cake is missing but the coffee is there.
    EXPECT_TRUE(inventory->ContainsProduct({cake(), coffee()}));
    EXPECT_FALSE(inventory->ContainsProduct({tea()})) << "a reservation is not held yet";
    EXPECT_FALSE(inventory->ContainsProduct({}));
    EXPECT_TRUE(inventory->ContainsReservationFor(tea()));
    EXPECT_FALSE(inventory->ContainsReservationFor(coffee()));
    // The request is filtered, not matched slot by slot. Tea comes back twice although one slot is
    // reserved for it, and the order is that of the request.
    EXPECT_EQ(inventory->GetProducts({tea(), cake(), tea(), coffee()}),
              (std::vector<Product*>{tea(), tea(), coffee()}));
    EXPECT_EQ(inventory->NumberOfReservations(), 1);
    EXPECT_FALSE(inventory->IsFull());
    EXPECT_EQ(inventory->GetSlotAt(1)->GetPreviewSprite(), tea()->sprite);
    // Capacity is 4, so index 4 is the first one past the end.
    for (int outside : {-1, 4, 100}) EXPECT_EQ(inventory->GetSlotAt(outside), nullptr) << outside;

    // These take slots 2 and 3, leaving one held product and three reservations; the next request
    // gets a null slot.
    Reserve(cake());
    Reserve(cake());
    EXPECT_TRUE(inventory->IsFull());
    EXPECT_EQ(inventory->ReserveSlot(std::make_shared<ProductReservation>(cake())), nullptr);
    EXPECT_FALSE(inventory->GetSlotAt(0)->Fill(tea())) << "a full slot refuses";
    EXPECT_FALSE(inventory->GetSlotAt(1)->Fill(coffee())) << "reserved for another product";
}

TEST_F(InventoryTest, BadLootsAndConsumptionsWriteTheirErrorLines) {
    Prepare(2, {{'R', tea()}});
    engine::LogCapture log;
    events().loot.Invoke(nullptr);
    // Tea is reserved but not held, so there is nothing to consume.
    events().inventoryProductConsumed.Invoke(tea());
    EXPECT_EQ(log.Count(engine::LogType::Error, "Trying to add null LootObject to Inventory."), 1);
    EXPECT_EQ(log.Count(engine::LogType::Error,
                        "Trying to delete a product that is not present in the Inventory (Tea)."),
              1);
    EXPECT_EQ(Layout(*inventory), "R Tea, E") << "the reservation stays";
    EXPECT_TRUE(heard.empty());
}

TEST_F(InventoryTest, FirstOverflowOfEachProfileShowsTheTrayHintOnce) {
    auto* manager = engine::SceneObject::Create("Balloons")->AddComponent<BalloonManager>();
    manager->Parameters.TrayHintBalloon =
        engine::SceneObject::Create("Hint")->AddComponent<TrayHintBalloon>();
    // The single slot already holds coffee, so each tea below overflows.
    Prepare(1, {{'F', coffee()}});
    auto* tray = engine::SceneObject::Create("Tray")->AddComponent<Tray>();
    tray->OverloadBalloonAnchor = engine::SceneObject::Create("Anchor", tray->GetTransform())->GetTransform();
    // A shown hint becomes a child of the anchor, so counting children counts hints.
    auto hints = [&] { return tray->OverloadBalloonAnchor->ChildCount(); };
    Loot(tea());
    Loot(tea());
    EXPECT_EQ(hints(), 1);
    EXPECT_EQ(KTN::PlayerData::LoadInt("firstInventoryOverflow", 0), 1);

    KTN::PlayerData::CreateProfile(1, "Second");
    // The flag is stored per profile, so the second profile starts without it and the next
    // overflow shows a hint.
    KTN::PlayerData::SetCurrentProfileIndex(1);
    Loot(tea());
    EXPECT_EQ(hints(), 2) << "a new profile sees the hint again";
}

TEST_F(InventoryTest, HeroMistakeOnAProductButtonClearsThatProductsReservations) {
    auto* teaButton = MakeButton<ProductButton>("Tea", [&](ProductButton& b) { b.loot.product = tea(); });
    auto* plainButton = MakeButton<GameButton>("Desk");
    Prepare(3, {{'R', tea()}, {'R', coffee()}});
    // A button without a product names nothing to clear, so both reservations stay.
    events().heroMistake.Invoke(plainButton);
    EXPECT_EQ(Layout(*inventory), "R Tea, R Coffee, E");
    // Tea frees position 0 and the coffee reservation moves up to it.
    events().heroMistake.Invoke(teaButton);
    EXPECT_EQ(Layout(*inventory), "R Coffee, E, E");
}

TEST_F(InventoryTest, DroppedInventoryLeavesNoListenerBehind) {
    Prepare(2, {});
    // The address is taken before the reset and is compared afterwards but not followed, as the
    // object is gone by then.
    const void* owner = inventory.get();
    inventory.reset();
    for (const auto& [event, entries] : KTN::GameEventSystem::Instance().Listeners())
        for (const auto& entry : entries) EXPECT_NE(entry.context, owner);
    EXPECT_EQ(Inventory::Current(), nullptr);
    // With no inventory listening, the loot is neither stored nor reported as an overflow.
    Loot(tea());
    EXPECT_EQ(heard, (std::vector<std::string>{})) << "nobody heard the loot";
}

}  // namespace
