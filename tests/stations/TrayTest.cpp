/*
 * Drives the tray through looting, deleting, serving and cancelling, and checks its row of items
 * against the inventory slots behind them. The tray builds its items when it hears of a new
 * inventory, so it has to exist and be enabled before `MakeInventory` runs. Changes to the slots
 * show in the row after a further frame, hence the single step that follows most fills. Timed
 * effects are caught by stopping on both sides of their end, and the order of slot changes and
 * events is read from `heard`. The row is read as text: a name is a full item, a name in brackets
 * a preview, a dash an empty one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "StationsFixture.h"
#include "TrayLog.h"
#include "engine/Canvas.h"
#include "engine/Graphic.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "level/LevelScheduler.h"
#include "stations/Bell.h"
#include "stations/CoctailController.h"
#include "stations/CompoundAssembler.h"
#include "stations/FakeTutorialTray.h"
#include "stations/Inventory.h"
#include "stations/LootObject.h"
#include "stations/ProductButton.h"
#include "stations/Tray.h"
#include "stations/TrayHintBalloon.h"
#include "stations/TrayItem.h"
#include "story/cinematics/InGameCinematicSceneLoader.h"
#include "story/dialogues/BalloonManager.h"

namespace {

// 50 ms a frame, so 20 frames make a second; the times checked below are chosen around this grid.
constexpr float kFrame = 0.05f;
// Also the distance between neighbouring items in a row, which is why a finished slide is measured
// as one `kCell`.
constexpr float kCell = 100.0f;

// A tray on an overlay canvas with its three grids, background and templates, fed by a new inventory of
// `size` slots; each product has a sprite. Game time starts a second in, so a first tap is never taken
// for the second one of a double tap.
class TrayTest : public StationsTest {
protected:
    void SetUp() override {
        StationsTest::SetUp();
        // An entry holds the slot count, the column count, then the background's width and height.
        // Sizes other than 3 and 4 have no entry, which the missing-entry test relies on.
        GameParameters::Instance()->TrayInfo = {{3, 3, 330.0f, 120.0f}, {4, 2, 430.0f, 220.0f}};
        for (Product* product : products)
            product->sprite = static_cast<engine::Sprite*>(runtime->GetResources().Add(
                "Sprites/" + product->GetName(), std::make_unique<engine::Sprite>()));
        runtime->StepFrames(20, kFrame);
        tray = MakeTray();
    }
    void TearDown() override {
        // The inventory belongs to the test and not to the scene, so it is let go while the game
        // is still up, before the base fixture takes it down.
        inventory.reset();
        StationsTest::TearDown();
    }

    template <class T>
    static T* Child(engine::SceneObject* parent, const char* name) {
        engine::SceneObject* object = engine::SceneObject::Create(name, parent->GetTransform());
        // When T is itself a RectTransform the second AddComponent supplies it, so an object does
        // not get two.
        if constexpr (!std::is_same_v<T, engine::RectTransform>)
            object->AddComponent<engine::RectTransform>();
        return object->AddComponent<T>();
    }
    // The tray is wired up before an inventory exists, so the grids and templates are in place
    // when it builds its items. The templates stand outside the tray's hierarchy and do not count
    // among its children.
    Tray* MakeTray() {
        engine::SceneObject* canvas = engine::SceneObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        engine::SceneObject* root = engine::SceneObject::Create("Tray", canvas->GetTransform());
        root->AddComponent<engine::RectTransform>();
        Tray* made = root->AddComponent<Tray>();
        made->itemsGrid = Child<engine::GridLayout>(root, "Items");
        made->itemsGrid->cellSize = {kCell, kCell};
        made->itemsGrid->constraint = engine::GridLayout::Constraint::FixedColumnCount;
        made->fakeSlotsGrid = Child<engine::GridLayout>(root, "FakeSlots");
        made->slotsGrid = Child<engine::GridLayout>(root, "SlotBackgrounds");
        made->slotsParent = made->slotsGrid->GetComponent<engine::RectTransform>();
        made->backgroundRect = Child<engine::RectTransform>(root, "Background");
        made->fakeTray = Child<FakeTutorialTray>(root, "Tutorial");
        made->OverloadBalloonAnchor =
            engine::SceneObject::Create("HintAnchor", root->GetTransform())->GetTransform();

        engine::SceneObject* item = engine::SceneObject::Create("ItemTemplate");
        item->AddComponent<engine::RectTransform>();
        auto* trayItem = item->AddComponent<TrayItem>();
        trayItem->Rect = item->GetComponent<engine::RectTransform>();
        trayItem->Image = Child<engine::Image>(item, "Picture");
        trayItem->DeleteCross = engine::SceneObject::Create("Cross", item->GetTransform());
        // The cross starts hidden, so an active cross means that a deletion has begun.
        trayItem->DeleteCross->SetActive(false);
        trayItem->recycle = engine::SceneObject::Create("Recycle", item->GetTransform());
        made->trayItemTemplate = trayItem;
        made->slotTemplate = engine::SceneObject::Create("SlotTemplate");
        made->slotTemplate->AddComponent<engine::RectTransform>();
        made->fakeSlotTemplate = engine::SceneObject::Create("FakeSlotTemplate");
        made->fakeSlotTemplate->AddComponent<engine::RectTransform>();
        return made;
    }
    void MakeInventory(int size) {
        inventory = std::make_unique<Inventory>(size);
        inventory->RegisterEvents();
    }
    TrayItem* Item(int index) const { return tray->TrayItems.at(index).Get(); }
    std::string Row() const { return TrayLog::Row(*tray); }
    // Loots straight into the inventory, in the order given and from the first free slot, without
    // a button or a flight.
    void Fill(std::initializer_list<Product*> held) {
        for (Product* product : held) LootObject(product).Execute();
    }
    void StepSeconds(float seconds) {
        // Rounds because a quotient just under a whole number would lose a frame if it were cut:
        // 0.9 s has to give 18 frames, not 17.
        runtime->StepFrames(static_cast<int>(std::lround(seconds / kFrame)), kFrame);
    }
    float X(int index) const { return Item(index)->rect()->anchoredPosition().x; }
    // The product is read while the event is being raised, so "destroyed Coffee" also shows that
    // the slot had not been emptied yet; otherwise the text would be "destroyed empty".
    void HearDestroyed() {
        Record<InventorySlotEvent, InventorySlot*>(
            events().productDestroyedInInventory, "destroyed",
            [](InventorySlot* const& s) { return s->product() ? s->product()->GetName() : "empty"; });
    }
    // The two taps are one frame, 50 ms, apart. Time measured after this call starts at the second
    // tap.
    void DoubleTap(int index) {
        Item(index)->OnClick();
        runtime->Step(kFrame);
        Item(index)->OnClick();
    }

    Tray* tray = nullptr;
    std::unique_ptr<Inventory> inventory;
};

TEST_F(TrayTest, BuildsOneItemPerSlotAndAppliesTheSizesTrayInfo) {
    MakeInventory(4);
    EXPECT_EQ(tray->TrayItems.size(), 4u);
    EXPECT_EQ(tray->slotsGrid->GetTransform()->ChildCount(), 4);
    EXPECT_EQ(tray->fakeTray->Slots.size(), 4u);
    EXPECT_EQ(tray->slotSize, kCell);
    // The grids must agree on the column count, or items, their backgrounds and the tutorial slots
    // would not line up.
    for (engine::GridLayout* grid : {tray->itemsGrid.Get(), tray->fakeSlotsGrid.Get(), tray->slotsGrid.Get()})
        EXPECT_EQ(grid->constraintCount, 2);
    EXPECT_EQ(tray->backgroundRect->sizeDelta, glm::vec2(430.0f, 220.0f));
    EXPECT_EQ(Tray::Instance(), tray);
}

TEST_F(TrayTest, ASizeWithoutTrayInfoGetsTheZeroEntryAndAnErrorLine) {
    engine::LogCapture log;
    // The missing entry does not stop the build; the layout just gets zero columns and a
    // background of no size.
    MakeInventory(5);
    EXPECT_EQ(log.Count(engine::LogType::Error, "no entry for tray size 5"), 1);
    EXPECT_EQ(tray->itemsGrid->constraintCount, 0);
    EXPECT_EQ(tray->backgroundRect->sizeDelta, glm::vec2(0.0f));
}

TEST_F(TrayTest, ALootedReservedSlotIsAPreviewFromTheTapThroughTheFlight) {
    MakeInventory(3);
    auto* teaPot = MakeButton<ProductButton>("TeaPot", [&](ProductButton& b) { b.loot.product = tea(); });
    // Puts the button away from the tray, so that the start of the flight can be told from the
    // slot where it ends.
    teaPot->GetTransform()->SetPosition({500.0f, 400.0f, 0.0f});
    // The click alone reserves the slot; the product is looted when the work finishes further
    // down.
    teaPot->OnClicked();
    runtime->Step(kFrame);
    EXPECT_EQ(Row(), "(Tea), -, -");
    EXPECT_EQ(Item(0)->Image->sprite.Get(), tea()->sprite);

    teaPot->OnWorkFinished(teaPot);
    runtime->Step(kFrame);
    // The flying copy is added to the tray as its last child, and is held by a Ref since it
    // destroys itself on arrival.
    engine::Ref<engine::SceneObject> flying =
        tray->GetTransform()->GetChild(tray->GetTransform()->ChildCount() - 1)->GetSceneObject();
    ASSERT_NE(flying->GetComponent<TrayItem>(), nullptr);
    EXPECT_EQ(flying->GetComponent<engine::RectTransform>()->sizeDelta, glm::vec2(2.0f * kCell));
    EXPECT_NE(flying->GetTransform()->GetPosition(), Item(0)->GetTransform()->GetPosition());
    // With the frame stepped above this is 950 ms into the flight, one frame short of its end.
    StepSeconds(0.9f);
    EXPECT_EQ(Row(), "(Tea), -, -") << "still flying: the slot is full, the item a preview";
    EXPECT_TRUE(inventory->GetSlotAt(0)->IsFull());
    StepSeconds(0.1f);
    runtime->Step(kFrame);
    EXPECT_EQ(Row(), "Tea, -, -") << "opaque once the 1000 ms flight has arrived";
    EXPECT_FALSE(flying.IsAlive());
}

TEST_F(TrayTest, ADoubleTapCrossesSlidesAndEmptiesTheSlotThenBlocksTaps) {
    MakeInventory(3);
    Fill({coffee(), tea(), cake()});
    runtime->Step(kFrame);
    HearDestroyed();
    const float second = X(1), third = X(2);
    // Kept because the tray reorders slots: the same slot object is looked for at the end of the
    // row later.
    InventorySlot* coffeeSlot = inventory->GetSlotAt(0);

    DoubleTap(0);
    EXPECT_TRUE(Item(0)->DeleteCross->ActiveSelf());
    EXPECT_TRUE(tray->BlockTray);
    StepSeconds(0.25f);
    EXPECT_TRUE(Item(0)->DeleteCross->ActiveSelf()) << "the cross shows for 0.3 s";
    Item(1)->OnClick();
    // Without the block these two clicks would count as a double tap and delete the tea.
    Item(1)->OnClick();
    EXPECT_EQ(inventory->GetSlotAt(1)->product(), tea()) << "taps within 0.5 s hit blocked items";
    // Now 0.35 s after the second tap: the 0.3 s of the cross are over and the slide has begun,
    // but the slot still holds its product.
    StepSeconds(0.1f);
    EXPECT_FALSE(Item(0)->DeleteCross->ActiveSelf());
    EXPECT_TRUE(heard.empty());
    runtime->Step(kFrame);
    EXPECT_LT(X(1), second);
    EXPECT_GT(X(1), second - kCell) << "mid-slide";
    // Brings the time to 0.55 s, past the cross and a slide of 0.2 s. The event, the reordering
    // and the unblocking all come at the end of the slide.
    StepSeconds(0.15f);
    EXPECT_EQ(heard, (std::vector<std::string>{"destroyed Coffee"}));
    EXPECT_EQ(inventory->GetSlotAt(2), coffeeSlot) << "the emptied slot moved to the end";
    EXPECT_TRUE(coffeeSlot->IsEmpty());
    EXPECT_FALSE(tray->BlockTray);
    runtime->Step(kFrame);
    EXPECT_EQ(Row(), "Tea, Cake, -");
    // Both items have moved one cell to the left, into the places that the first and second item
    // had before.
    EXPECT_FLOAT_EQ(X(0), second - kCell);
    EXPECT_FLOAT_EQ(X(1), third - kCell);
}

TEST_F(TrayTest, TheLastFullItemClosesAtOnce) {
    MakeInventory(3);
    Fill({coffee(), tea()});
    runtime->Step(kFrame);
    HearDestroyed();
    DoubleTap(1);
    // Nothing full stands behind the item, so only the 0.3 s of the cross pass. With a slide the
    // event would come at 0.5 s and be missing here.
    StepSeconds(0.4f);
    EXPECT_EQ(heard, (std::vector<std::string>{"destroyed Tea"})) << "the move time is 0";
}

TEST_F(TrayTest, AServedProductSlidesAtOnceAndRaisesTheEventAtTheEnd) {
    MakeInventory(3);
    Fill({coffee(), tea()});
    runtime->Step(kFrame);
    HearDestroyed();
    events().inventoryProductConsumed.Invoke(coffee());
    EXPECT_FALSE(Item(0)->DeleteCross->ActiveSelf()) << "no cross";
    EXPECT_TRUE(inventory->GetSlotAt(0)->IsFull()) << "full while the gap closes";
    // The slide takes 0.2 s: at 0.15 s nothing has been raised, at 0.25 s the event has come.
    StepSeconds(0.15f);
    EXPECT_TRUE(heard.empty());
    StepSeconds(0.1f);
    EXPECT_EQ(heard, (std::vector<std::string>{"destroyed Coffee"}));
    runtime->Step(kFrame);
    EXPECT_EQ(Row(), "Tea, -, -");
}

TEST_F(TrayTest, ACancelledCompoundEmptiesItsReservationFirstAndRaisesNothing) {
    MakeInventory(3);
    Fill({coffee()});
    // Takes the slot after the coffee, which is reserved but not full, as for a compound still
    // being made.
    inventory->ReserveSlot(std::make_shared<ProductReservation>(cake()));
    runtime->Step(kFrame);
    HearDestroyed();
    auto* assembler = engine::SceneObject::Create("Oven")->AddComponent<CompoundAssembler>();
    // This product tells the tray which reservation to drop; the tray clears the field once it has
    // dealt with it.
    assembler->lastItemInteracted = cake();
    tray->CompoundCancelled(assembler);
    EXPECT_EQ(assembler->lastItemInteracted, nullptr);
    EXPECT_EQ(inventory->NumberOfReservations(), 0) << "emptied before the slide";
    // Longer than a slide, so an event raised at its end would have been heard by now.
    StepSeconds(0.3f);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(Row(), "Coffee, -, -");

    tray->debug = true;
    engine::LogCapture log;
    assembler->lastItemInteracted = tea();
    tray->CompoundCancelled(assembler);
    EXPECT_EQ(log.Count(engine::LogType::Error, " --- tray --- ITEM INST RESERVED! = Tea"), 1);
}

TEST_F(TrayTest, DeletingTheRoomKeyGivesTheRackOneKeyBack) {
    Product* key = products[0];
    GameParameters::Instance()->lobbyKeyProduct = key;
    // The rack starts with one key and has room for three, so the returned key is not cut off by
    // the maximum and the count goes from 1 to 2.
    auto* rack = MakeButton<KeyProduct>("Keys", [&](KeyProduct& b) {
        b.hasStock = true;
        b.initialQuantity = 1;
        b.maxQuantity = 3;
        b.loot.product = key;
    });
    MakeButton<Bell>("Bell", [&](Bell& b) { b.restock.itemButtons = {rack}; });
    MakeInventory(3);
    Fill({key});
    runtime->Step(kFrame);
    DoubleTap(0);
    StepSeconds(1.2f);
    EXPECT_EQ(rack->CurrentQuantity(), 2);
}

TEST_F(TrayTest, AHeldPressDeletesOnlyInBarLevelsAfterTheCocktailDelay) {
    // The delay before the deletion is level time, so the clock has to run or the event would not
    // come.
    LevelScheduler* scheduler = RunLevelClock();
    engine::SceneObject::Create("Bar")->AddComponent<CoctailController>()->CoctailsDestroyDelay = 200;
    MakeInventory(3);
    Fill({coffee()});
    runtime->Step(kFrame);
    Record<KTN::GameEvent<TrayItem*>, TrayItem*>(events().removeTrayItemClick, "remove");
    engine::PointerEventData press;
    Item(0)->OnPointerDown(press);
    // 5 s of holding, longer than the press and delay that are enough in a bar level below.
    runtime->StepFrames(100, kFrame);
    EXPECT_TRUE(heard.empty()) << "not a bar level";
    // Ends the first press, so that the time held so far does not count towards the second.
    Item(0)->OnPointerUp(press);

    scheduler->IsBar = true;
    Item(0)->OnPointerDown(press);
    runtime->StepFrames(71, kFrame);
    EXPECT_EQ(Item(0)->currentPressTime, 0) << "reset on the 71st frame";
    // The 200 ms delay starts at the reset: three frames make 150 ms, still too early, and two
    // more make 250 ms.
    runtime->StepFrames(3, kFrame);
    EXPECT_TRUE(heard.empty()) << "the delay is level time";
    runtime->StepFrames(2, kFrame);
    EXPECT_EQ(heard, (std::vector<std::string>{"remove"}));
}

TEST_F(TrayTest, AFakeItemFliesToItsSlotAndTakesTheTraysScaleInWhite) {
    MakeInventory(3);
    runtime->Step(kFrame);
    engine::SceneObject* object = engine::SceneObject::Create("Tutorial item", tray->GetTransform());
    object->AddComponent<engine::RectTransform>();
    auto* item = object->AddComponent<FakeTutorialItem>();
    item->image = Child<engine::Image>(object, "Picture");
    item->IndexFlyTo = 2;
    item->ScaleTo = 0.6f;
    // Checked early in the flight, while the item still has its own scale and is half transparent.
    runtime->StepFrames(2, kFrame);
    EXPECT_EQ(object->GetTransform()->localScale, glm::vec3(0.6f));
    EXPECT_FLOAT_EQ(item->image->color.a, 0.5f);
    EXPECT_EQ(tray->fakeTray->fakeItem.Get(), item);
    // Slot 2 is the `IndexFlyTo` given above; by now the 1 s flight is over and the item is
    // opaque.
    StepSeconds(1.05f);
    EXPECT_LT(glm::distance(object->GetTransform()->GetPosition(),
                            tray->fakeTray->Slots[2]->GetTransform()->GetPosition()),
              1e-3f);
    EXPECT_EQ(object->GetTransform()->localScale, glm::vec3(0.6f)) << "the item's ScaleTo became the tray's";
    EXPECT_EQ(item->image->color, engine::Color::white);
}

TEST_F(TrayTest, ADecorationFlightOnlyFlies) {
    MakeInventory(3);
    Fill({tea()});
    runtime->Step(kFrame);
    const int children = tray->GetTransform()->ChildCount();
    // Set by hand to show that the landing leaves the block alone; a real deletion clears it at
    // its end.
    tray->BlockTray = true;
    tray->FakeProductLootAnimation({10.0f, 10.0f, 0.0f}, inventory->GetSlotAt(0), 1, cake()->sprite);
    ASSERT_EQ(tray->GetTransform()->ChildCount(), children + 1);
    engine::Ref<engine::SceneObject> flying = tray->GetTransform()->GetChild(children)->GetSceneObject();
    // One and a half cells, 150 units, where the flight of a looted product starts at two cells,
    // 200.
    EXPECT_EQ(flying->GetComponent<engine::RectTransform>()->sizeDelta, glm::vec2(1.5f * kCell));
    EXPECT_EQ(flying->GetComponent<TrayItem>()->Image->sprite.Get(), cake()->sprite);
    StepSeconds(1.05f);
    EXPECT_FALSE(flying.IsAlive());
    EXPECT_TRUE(tray->BlockTray) << "nothing else changes";
    EXPECT_EQ(Row(), "Tea, -, -");

    engine::LogCapture log;
    // The row has indices 0 to 2, so 7 ends in an error line, without a flight and without
    // touching the null slot or sprite.
    tray->FakeProductLootAnimation({}, nullptr, 7, nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error, "no tray item at index 7"), 1);
}

TEST_F(TrayTest, ATrayGoneOrDisabledHearsNothing) {
    // Disabled before the inventory is made, the tray misses the event that would have built its
    // items.
    tray->SetEnabled(false);
    MakeInventory(3);
    EXPECT_TRUE(tray->TrayItems.empty());
    EXPECT_EQ(Tray::Instance(), nullptr);
    tray->SetEnabled(true);
    engine::Destroy(tray->GetSceneObject());
    runtime->Step(kFrame);
    // Released first on purpose: assigning a new inventory builds it before the old one is
    // destroyed, and both would be registered for a moment.
    inventory.reset();
    MakeInventory(3);
    Fill({tea()});
    events().inventoryProductConsumed.Invoke(tea());
    runtime->StepFrames(10, kFrame);
    EXPECT_EQ(Tray::Instance(), nullptr);
}

TEST_F(TrayTest, DebugLinesNameWhatTheTrayHears) {
    MakeInventory(3);
    // Switched on after the items are built, so the lines captured belong to the product's arrival
    // and removal.
    tray->debug = true;
    engine::LogCapture log;
    Fill({tea()});
    runtime->Step(kFrame);
    events().inventoryProductConsumed.Invoke(tea());
    EXPECT_EQ(log.Count(engine::LogType::Error, " --- tray --- ProductAddedToInventory = Tea"), 1);
    // "Full" is the slot's state when the removal is heard: a served product stays in its slot
    // until the gap has closed.
    EXPECT_EQ(log.Count(engine::LogType::Error, " --- tray --- ProductRemovedFromInventory = Full Tea"), 1);
}

// The hint holds the level through the in-level cinematic loader's pause, and lets it go however it leaves.
TEST_F(TrayTest, TheHintBalloonReleasesThePauseWhicheverWayItGoes) {
    auto* manager = engine::SceneObject::Create("Balloons")->AddComponent<BalloonManager>();
    engine::SceneObject* hintTemplate = engine::SceneObject::Create("HintTemplate");
    // Copies of an inactive template come out inactive, so a hint takes the pause when the test
    // activates it, not when it is created.
    hintTemplate->SetActive(false);
    hintTemplate->AddComponent<engine::RectTransform>();
    manager->Parameters.TrayHintBalloon = hintTemplate->AddComponent<TrayHintBalloon>();

    // At this point the scene has no cinematic loader; the hint still has to open and be destroyed
    // without one to pause.
    TrayHintBalloon* withoutLoader = BalloonManager::CreateTrayHintBalloon({});
    ASSERT_NE(withoutLoader, nullptr);
    EXPECT_EQ(withoutLoader->GetTransform()->GetParent(), tray->OverloadBalloonAnchor.Get());
    withoutLoader->GetSceneObject()->SetActive(true);
    engine::Destroy(withoutLoader->GetSceneObject());

    auto* loader = engine::SceneObject::Create("Loader")->AddComponent<InGameCinematicSceneLoader>();
    // Closing, disabling and destroying are each tried on a new hint, and the pause is checked
    // before and after, so one way cannot pass on the release of another.
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        TrayHintBalloon* hint = BalloonManager::CreateTrayHintBalloon({});
        hint->GetSceneObject()->SetActive(true);
        EXPECT_TRUE(loader->Pause);
        if (way == 0) hint->Close(false);
        if (way == 1) hint->SetEnabled(false);
        if (way == 2) engine::Destroy(hint->GetSceneObject());
        // Destruction takes effect with the frame, so the pause is read after a step in all three
        // cases.
        runtime->Step(kFrame);
        EXPECT_FALSE(loader->Pause);
    }
}

// A cleared level frees its inventory while the tray stays until its scene goes: from the next frame no
// item holds a slot of it, so neither the tray's taps nor what reads the row touch freed slots.
TEST_F(TrayTest, AClearedLevelsInventoryLeavesNoItemHoldingItsSlots) {
    MakeInventory(3);
    Fill({coffee(), tea()});
    runtime->Step(kFrame);
    ASSERT_EQ(Row(), "Coffee, Tea, -");
    inventory.reset();
    runtime->Step(kFrame);
    // The items themselves stay, still three of them; just their slot pointers are cleared.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Item(i)->Slot, nullptr) << i;
    EXPECT_EQ(Row(), "-, -, -");
    // A double tap on an item without a slot has to do nothing. The 0.4 s outlast the 0.3 s of the
    // cross, so work put off until then would run inside the test.
    DoubleTap(0);
    StepSeconds(0.4f);
}

}  // namespace
