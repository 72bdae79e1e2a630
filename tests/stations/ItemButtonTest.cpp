/*
 * Checks the buttons that hold stock, give products or refill others, together with the loot and
 * restock objects they use. Clicks and finished work travel as game events to the inventory and
 * the buttons, and the tests follow them through heard, the stock numbers and the slot layout.
 * Every test starts with a registered inventory of two slots, so reservations and overflows are
 * quick to reach. Flights and click locks need game time, which the tests advance in fixed frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StationsFixture.h"
#include "app/data/LevelBalancing.h"
#include "characters/HeroRestockStateParam.h"
#include "engine/AudioClip.h"
#include "engine/AudioMixer.h"
#include "engine/AudioSystem.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "framework/AudioManager.h"
#include "framework/PlayerData.h"
#include "framework/SFX.h"
#include "level/LevelComposition.h"
#include "level/LevelsManifest.h"
#include "level/Location.h"
#include "level/ScoreSystem.h"
#include "stations/IngredientButton.h"
#include "stations/Inventory.h"
#include "stations/ItemButtonRestock.h"
#include "stations/LootAndInventorySlot.h"
#include "stations/ProductButton.h"
#include "stations/Restock.h"
#include "stations/RestockButton.h"
#include "stations/StartGame.h"

namespace {

constexpr float kFrame = 0.05f;

// An ingredient button whose click sound is heard in the test's list.
class HeardIngredientButton : public IngredientButton {
public:
    // The base version is not called, so the entry in the list is the whole effect.
    void OnClickedSFX() override {
        if (heard) heard->push_back("sound");
    }
    std::vector<std::string>* heard = nullptr;
};

class ItemButtonTest : public StationsTest {
protected:
    void SetUp() override {
        StationsTest::SetUp();
        inventory = std::make_unique<Inventory>(2);
        inventory->RegisterEvents();
    }
    // Builds a product button with limited stock; without a product it gives tea. The quantities
    // are set in the lambda, and the button starts with them as its stock.
    ProductButton* MakeStocked(const std::string& name, int stock, int max, Product* product = nullptr) {
        return MakeButton<ProductButton>(name, [&](ProductButton& b) {
            b.hasStock = true;
            b.initialQuantity = stock;
            b.maxQuantity = max;
            b.loot.product = product ? product : tea();
        });
    }
    RestockButton* MakeRestocker(std::vector<ItemButton*> targets, int quantity) {
        return MakeButton<RestockButton>("Crate", [&](RestockButton& b) {
            // The list is moved out of the parameter, so this lambda is good for a single run.
            b.restock.itemButtons = std::move(targets);
            b.restock.quantity = quantity;
            // Short enough for a flight to land within the six frames the tests wait.
            b.movingSpriteTransitionDuration = 200;
        });
    }
    // Has to be called before the restock that a test wants to hear. The count is the one carried
    // by the event, which can be smaller than the quantity sent.
    void HearRestockCounts() {
        Record<ItemButtonRestockEvent, ItemButtonRestock>(
            events().restockCount, "restocked",
            [](const ItemButtonRestock& r) { return r.button->name() + " " + std::to_string(r.count); });
    }
    // Each slot ends in a space, the last one too, so two empty slots read "E E ".
    std::string Layout() const {
        std::string out;
        for (const auto& slot : inventory->inventorySlots)
            out += slot->IsEmpty() ? "E "
                                   : (slot->IsReserved() ? "R " : "F ") + slot->product()->GetName() + " ";
        return out;
    }

    std::unique_ptr<Inventory> inventory;
};

TEST_F(ItemButtonTest, PredictionFallsOnlyThroughPreConsumption) {
    ProductButton* cup = MakeStocked("Cup", 1, 3);
    EXPECT_EQ(cup->predictedQuantity(), 1) << "enabling set the stock through the setter";
    // Lowers the prediction from 1 to 0 and leaves the stock at 1, so the button is available now
    // but will not be later.
    cup->PreConsumeItem();
    EXPECT_EQ(cup->predictedQuantity(), 0);
    EXPECT_FALSE(cup->WillBeAvailable());
    EXPECT_TRUE(cup->IsAvailable()) << "the stock itself is still there";
    // A prediction of 0 does not go negative.
    cup->PreConsumeItem();
    EXPECT_EQ(cup->predictedQuantity(), 0);

    // 7 is cut to the maximum of 3, and the prediction goes from 0 to 3 with it.
    cup->CurrentQuantity(7);
    EXPECT_EQ(cup->CurrentQuantity(), 3) << "clamped to the maximum";
    EXPECT_EQ(cup->predictedQuantity(), 3) << "an increase raises the prediction";
    cup->CurrentQuantity(1);
    EXPECT_EQ(cup->predictedQuantity(), 3) << "a decrease leaves it";
}

TEST_F(ItemButtonTest, ConsumptionKeepsStockAtZeroAndAlwaysRaisesConsumeItem) {
    ProductButton* stocked = MakeStocked("Stocked", 1, 3);
    // hasStock is not set here, so consuming cannot use this button up.
    ProductButton* endless = MakeButton<ProductButton>("Endless");
    Record<ItemButtonEvent, ItemButton*>(events().consumeItem, "consume",
                                         [](ItemButton* const& b) { return b->name(); });
    stocked->ConsumeItem();
    // The stock is already 0: it stays there, yet the event is raised again.
    stocked->ConsumeItem();
    endless->ConsumeItem();
    EXPECT_EQ(stocked->CurrentQuantity(), 0);
    EXPECT_FALSE(stocked->IsAvailable());
    EXPECT_TRUE(endless->IsAvailable());
    EXPECT_TRUE(endless->WillBeAvailable());
    EXPECT_EQ(heard, (std::vector<std::string>{"consume Stocked", "consume Stocked", "consume Endless"}));
}

TEST_F(ItemButtonTest, RestockFlightsRaiseTheRealRiseOnArrival) {
    HearRestockCounts();
    ProductButton* low = MakeStocked("Low", 2, 5);
    ProductButton* full = MakeStocked("Full", 4, 4);
    RestockButton* crate = MakeRestocker({low, full}, 5);
    // The crate is put among its own targets, with stock switched on, to show that it is still
    // passed over.
    crate->hasStock = true;
    crate->restock.itemButtons.push_back(crate);
    // Low has 2 of 5, so of the 5 units sent it can take 3, and 3 is the number reported. Full has
    // 4 of 4 and gets nothing.
    crate->restock.Execute();
    EXPECT_NE(runtime->FindObject("Low_restock"), nullptr);
    EXPECT_EQ(runtime->FindObject("Full_restock"), nullptr) << "a full button takes no flight";
    EXPECT_EQ(runtime->FindObject("Crate_restock"), nullptr)
        << "a restock button never hears its own restock";
    runtime->StepFrames(6, kFrame);
    EXPECT_EQ(heard, (std::vector<std::string>{"restocked Low 3"}));
    EXPECT_EQ(low->CurrentQuantity(), 5);
    EXPECT_EQ(runtime->FindObject("Low_restock"), nullptr) << "the flying sprite is removed";

    heard.clear();
    // One unit is missing, and both flights leave before either lands. The first brings the stock
    // to 5; the second adds nothing and raises no event, though its sprite is still removed.
    low->CurrentQuantity(4);
    crate->restock.quantity = 1;
    crate->restock.Execute();
    crate->restock.Execute();
    runtime->StepFrames(6, kFrame);
    EXPECT_EQ(heard, (std::vector<std::string>{"restocked Low 1"})) << "the second lands on a full stock";
    EXPECT_EQ(runtime->FindObject("Low_restock"), nullptr);
}

TEST_F(ItemButtonTest, ButtonsDestroyedDuringAFlightAreLeftAlone) {
    HearRestockCounts();
    ProductButton* low = MakeStocked("Low", 0, 5);
    RestockButton* crate = MakeRestocker({low}, 2);
    crate->restock.Execute();
    // One frame puts the flight on its way, so the target disappears while the sprite is still
    // moving.
    runtime->Step(kFrame);
    engine::Destroy(low->GetSceneObject());
    runtime->StepFrames(6, kFrame);
    // Without a target there is no rise to report, and the sprite has to be cleaned up all the
    // same.
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(runtime->FindObject("Low_restock"), nullptr);

    ProductButton* other = MakeStocked("Other", 0, 5);
    RestockButton* gone = MakeRestocker({other}, 3);
    gone->restock.Execute();
    runtime->Step(kFrame);
    // This time the sender goes. The flight still delivers its 3 units, so landing cannot depend
    // on the crate being alive.
    engine::Destroy(gone->GetSceneObject());
    runtime->StepFrames(6, kFrame);
    EXPECT_EQ(heard, (std::vector<std::string>{"restocked Other 3"}))
        << "the departure quantity, read safely";
}

TEST_F(ItemButtonTest, TheLaterMatchingCompletedLevelSetsTheStockLimits) {
    // Gives the resources ownership of the asset and returns a typed pointer to it. The name is
    // what follows the last slash, "First" for "Levels/First"; a path without a slash would be
    // used whole, since npos + 1 wraps to 0.
    auto addAsset = [&](auto asset, const std::string& path) {
        asset->SetName(path.substr(path.rfind('/') + 1));
        return static_cast<typename decltype(asset)::element_type*>(
            runtime->GetResources().Add(path, std::move(asset)));
    };
    LevelBalancing* first = addAsset(std::make_unique<LevelBalancing>(), "Levels/First");
    LevelBalancing* second = addAsset(std::make_unique<LevelBalancing>(), "Levels/Second");
    LevelBalancing* unplayed = addAsset(std::make_unique<LevelBalancing>(), "Levels/Third");
    Location* hotel = addAsset(std::make_unique<Location>(), "Locations/Hotel");
    for (LevelBalancing* level : {first, second, unplayed}) {
        LevelComposition composition;
        composition.balancing = level;
        hotel->levels.push_back(composition);
    }
    LevelsManifest* manifest = addAsset(std::make_unique<LevelsManifest>(), LevelsManifest::PathName());
    manifest->locations = {hotel};
    // A saved value of 1 marks the first two levels as completed; the third has none, so its entry
    // must not count.
    for (LevelBalancing* played : {first, second})
        KTN::PlayerData::SaveInt(ScoreSystem::KeyForLocationAndBalancing(hotel, played), 1);

    // The manifest and the saved values have to be in place first, because the limits are already
    // expected once the button is made.
    ProductButton* cup = MakeButton<ProductButton>("Cup", [&](ProductButton& b) {
        b.hasStock = true;
        // Each entry is a level, a maximum and a starting stock. The first and second both match,
        // and the later one wins with 6 and 5; the 9s belong to the level not played.
        b.maxQuantityInfos = {{first, 4, 2}, {second, 6, 5}, {unplayed, 9, 9}};
    });
    EXPECT_EQ(cup->maxQuantity, 6);
    EXPECT_EQ(cup->CurrentQuantity(), 5);
}

TEST_F(ItemButtonTest, IngredientTapsWithinTheLockDoNothing) {
    auto* flour =
        MakeButton<HeardIngredientButton>("Flour", [&](HeardIngredientButton& b) { b.heard = &heard; });
    Record<IngredientClicked, IngredientButton*>(events().ingredientClicked, "ingredient");
    flour->OnClicked();
    // After 0.2 s the button is still locked, so the next tap adds neither a sound nor an event.
    runtime->StepFrames(4, kFrame);
    flour->OnClicked();
    EXPECT_EQ(heard, (std::vector<std::string>{"sound", "ingredient"}));
    // This makes 7 frames since the first tap, 0.35 s, which is past the lock. The third tap adds
    // its own two entries, giving 4.
    runtime->StepFrames(3, kFrame);
    flour->OnClicked();
    EXPECT_EQ(heard.size(), 4u) << "after 0.3 s of game time the button takes taps again";
    EXPECT_FALSE(flour->CanHeroWorkOnButton(nullptr)) << "the assembler does not want the ingredient yet";
}

TEST_F(ItemButtonTest, StockBadgeShowsTheStockOutsideIntrosAndOutros) {
    engine::Text* text = nullptr;
    ProductButton* cup = MakeButton<ProductButton>("Cup", [&](ProductButton& b) {
        b.hasStock = true;
        b.maxQuantity = 5;
        b.initialQuantity = 3;
        // The text hangs under the badge and the badge under the button, so switching the badge
        // object off hides the text as well.
        engine::SceneObject* badge = engine::SceneObject::Create("Badge", b.GetTransform());
        b.stockRenderer = badge->AddComponent<engine::SpriteRenderer>();
        text = engine::SceneObject::Create("Count", badge->GetTransform())->AddComponent<engine::Text>();
        b.stockText = text;
    });
    EXPECT_EQ(text->text, "3");
    cup->ConsumeItem();
    EXPECT_EQ(text->text, "2");
    // The intro both disables the badge's renderer and deactivates the object that holds the text,
    // which is why the two are checked separately.
    events().introStarted.Invoke(false);
    EXPECT_FALSE(cup->stockRenderer->IsEnabled());
    EXPECT_FALSE(text->GetTransform()->GetParent()->GetSceneObject()->ActiveSelf());
    events().introFinished.Invoke();
    EXPECT_TRUE(cup->stockRenderer->IsEnabled());
    EXPECT_TRUE(text->IsEnabled());
    events().outroStarted.Invoke(true);
    EXPECT_FALSE(text->IsEnabled());
}

TEST_F(ItemButtonTest, NothingIsAvailableWhileTheHeroIsBusy) {
    ProductButton* stocked = MakeStocked("Stocked", 2, 3);
    // Has neither stock nor a product, so just the busy hero can make it unavailable.
    ProductButton* endless =
        MakeButton<ProductButton>("Endless", [](ProductButton& b) { b.loot.product = nullptr; });
    Hero* hero = MakeHero();
    // The buttons are not told about the hero here; IsAvailable finds the state by itself, for
    // limited and unlimited buttons alike.
    hero->Buzy = true;
    EXPECT_FALSE(stocked->IsAvailable());
    EXPECT_FALSE(endless->IsAvailable());
    stocked->OnClicked();
    EXPECT_EQ(Layout(), "E E ") << "an unavailable product reserves no slot";
    EXPECT_FALSE(stocked->CanHeroWorkOnButton(hero));

    hero->Buzy = false;
    EXPECT_TRUE(stocked->IsAvailable());
    EXPECT_TRUE(endless->IsAvailable());
}

TEST_F(ItemButtonTest, ClickSoundTellsWhetherTheItemIsThere) {
    engine::AudioMixer mixer{"Master"};
    for (const char* name : {"GlobalMasterVolume", "GlobalMusicVolume", "GlobalSFXVolume"})
        mixer.ExposeParameter(name, 0.0f);
    engine::AudioMixerGroup* group = mixer.AddGroup("SFX");
    engine::SceneObject* audio = engine::SceneObject::Create("AudioManager");
    // Kept inactive while its fields are filled, so that the manager already has its mixer and
    // pool size when it is switched on.
    audio->SetActive(false);
    auto* manager = audio->AddComponent<KTN::AudioManager>();
    manager->masterMixer = &mixer;
    manager->audioSourcePoolSize = 4;
    audio->SetActive(true);
    engine::AudioClip clickClip{"Click", 1.0f};
    engine::AudioClip emptyClip{"Empty", 1.0f};
    KTN::SFX click;
    KTN::SFX noStock;
    click.sounds.push_back({&clickClip, 1.0f, 1.0f, true});
    noStock.sounds.push_back({&emptyClip, 1.0f, 1.0f, true});
    GameParameters::Instance()->noStockSFX = &noStock;
    ProductButton* cup = MakeButton<ProductButton>("Cup", [&](ProductButton& b) {
        b.hasStock = true;
        b.maxQuantity = 2;
        b.onClickedSFX = &click;
        b.audioMixerGroup = group;
    });
    // Lists the clips still playing. No frame is stepped between the two clicks, so the first
    // sound is still there when the second starts.
    auto played = [] {
        std::vector<std::string> clips;
        for (const auto& sound : engine::AudioSystem::Current().Playing()) clips.push_back(sound.clip);
        return clips;
    };
    // No starting quantity was given, so the stock is 0 and the tap plays the "Empty" clip. With
    // one unit in stock the next tap plays the button's own sound.
    cup->OnClicked();
    cup->CurrentQuantity(1);
    cup->OnClicked();
    EXPECT_EQ(played(), (std::vector<std::string>{"Empty", "Click"}));
}

TEST_F(ItemButtonTest, ProductTapsReserveOnlyWhenTheWorkCanGiveTheProduct) {
    Record<ProductClicked, ProductButton*>(events().productClicked, "product");
    Record<ProductEvent, Product*>(events().inventoryFull, "full",
                                   [](Product* const& p) { return p->GetName(); });
    ProductButton* empty = MakeStocked("Empty", 0, 3);
    // The tap event is raised even with no stock; it is the reservation that is left out.
    empty->OnClicked();
    EXPECT_EQ(heard, (std::vector<std::string>{"product"}));
    EXPECT_EQ(Layout(), "E E ") << "an unavailable product reserves nothing";
    EXPECT_FALSE(empty->CanHeroWorkOnButton(nullptr));

    ProductButton* teaPot = MakeStocked("TeaPot", 3, 3, tea());
    teaPot->OnClicked();
    // Tea is reserved in the first slot, so the cake takes the second and the inventory is full.
    // The tea button can still be worked on.
    LootObject(cake()).Execute();
    EXPECT_EQ(Layout(), "R Tea F Cake ");
    EXPECT_TRUE(teaPot->CanHeroWorkOnButton(nullptr)) << "its reservation waits for it";
    heard.clear();
    // Cancelling moves the held cake to the front and frees one slot, which the next cake takes.
    // Both slots are then held and tea has nowhere to go.
    inventory->CancelAllReservations();
    LootObject(cake()).Execute();
    // Asking has a side effect: with no room for the tea, this call itself raises the
    // inventoryFull event heard below.
    EXPECT_FALSE(teaPot->CanHeroWorkOnButton(nullptr));
    EXPECT_EQ(heard, (std::vector<std::string>{"full Tea"}));
}

TEST_F(ItemButtonTest, WorkEndGivesTheLootThenConsumes) {
    ProductButton* teaPot = MakeStocked("TeaPot", 2, 3, tea());
    ProductButton* other = MakeStocked("Other", 2, 3, cake());
    Record<LootToInventoryEvent, LootAndInventorySlot>(
        events().lootToInventory, "looted", [](const LootAndInventorySlot& l) { return l.loot->ToString(); });
    Record<ItemButtonEvent, ItemButton*>(events().consumeItem, "consume");
    Record<KTN::GameEvent<ProductButton*>, ProductButton*>(events().productButtonConsumed, "consumed");
    // Reserves a slot for tea, which the loot fills when the work ends.
    teaPot->OnClicked();
    // The event reaches listeners of every button, so each must compare the button it carries with
    // itself. The loot goes out before the stock drops from 2 to 1, and productButtonConsumed
    // comes last.
    events().workFinished.Invoke(teaPot);
    EXPECT_EQ(heard, (std::vector<std::string>{"looted Loot Tea", "consume", "consumed"}));
    EXPECT_EQ(Layout(), "F Tea E ");
    EXPECT_EQ(teaPot->CurrentQuantity(), 1);
    EXPECT_EQ(teaPot->loot.origin, LootObject::eLootOrigin::productButton);
    EXPECT_EQ(other->CurrentQuantity(), 2) << "the event was for another button";
}

TEST_F(ItemButtonTest, RestockButtonWorksWhileAButtonNeedsIt) {
    ProductButton* shelf = MakeStocked("Shelf", 3, 3);
    RestockButton* crate = MakeRestocker({shelf}, 1);
    // An arbitrary duration, looked for again in the state parameter to show that the animation is
    // passed on.
    crate->workAnimation.duration = 800;
    Record<RestockEvent, Restock*>(events().restock, "restock",
                                   [](Restock* const& r) { return std::to_string(r->quantity); });
    // The shelf is at 3 of 3, so there is no work; consuming one unit below opens a gap and the
    // answer changes.
    EXPECT_FALSE(crate->CanHeroWorkOnButton(nullptr));
    shelf->ConsumeItem();
    EXPECT_TRUE(crate->CanHeroWorkOnButton(nullptr));
    auto params = crate->CreateStateParams();
    ASSERT_EQ(params.size(), 1u);
    // The cast checks which kind of parameter was made. The asserts stop the test at this point,
    // because the lines after them read through the pointer.
    auto* work = dynamic_cast<HeroRestockStateParam*>(params.front().get());
    ASSERT_NE(work, nullptr);
    EXPECT_EQ(work->button.Get(), crate);
    EXPECT_EQ(work->animation.duration, 800);
    // The delivered amount replaces the quantity of 1 set at creation, and the event carries 4.
    crate->DeliveryRestock(4);
    EXPECT_EQ(heard, (std::vector<std::string>{"restock 4"}));
    EXPECT_EQ(crate->restock.parentButton, crate);
}

TEST_F(ItemButtonTest, ResultsAndSetUpChecksSayWhatTheyAre) {
    Restock restock;
    restock.quantity = 5;
    restock.loop = true;
    // A has 1 of 2 and B has 2 of 2, so A alone needs restocking; once it is inactive the answer
    // turns false.
    restock.itemButtons = {MakeStocked("A", 1, 2), MakeStocked("B", 2, 2)};
    EXPECT_EQ(LootObject(coffee()).ToString(), "Loot Coffee");
    // Without a product the name is left out but the space before it stays.
    EXPECT_EQ(LootObject().ToString(), "Loot ");
    EXPECT_EQ(restock.ToString(), "Restock 5 to 2 item buttons loop");
    EXPECT_TRUE(restock.AnyItemNeedsRestocking());
    restock.itemButtons.front()->GetSceneObject()->SetActive(false);
    EXPECT_FALSE(restock.AnyItemNeedsRestocking()) << "inactive buttons need nothing";

    engine::LogCapture log;
    StartGame().Execute();
    // The shelf is meant to have stock but gets no maximum and no loot, so a single check writes
    // both errors counted below.
    MakeButton<ProductButton>("Shelf", [](ProductButton& b) { b.hasStock = true; })->SanityCheck();
    EXPECT_EQ(log.Count(engine::LogType::Error,
                        "you can't Execute a StartGame on its own. Generate a StartGameWithClient"),
              1);
    EXPECT_EQ(log.Count(engine::LogType::Error,
                        "ItemButton Shelf is supposed to have stock but has no max quantity."),
              1);
    EXPECT_EQ(log.Count(engine::LogType::Error, "ProductButton Shelf has no loot"), 1);
}

}  // namespace
