/*
 * Checks how the bar turns waiting glasses into cocktails and what taps, time and events then do
 * to them. Most tests put glasses on the slots, pour with SpawnCoctails, advance the clock and
 * read the slot flags, the cocktail's CurrentState or the event names collected in heard. A poured
 * cocktail is looked up only after at least one frame has run. Objects expected to be destroyed
 * are held as engine::Ref, because IsAlive can still be asked when a raw pointer would dangle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BarFixture.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "stations/CoctailController.h"
#include "stations/Inventory.h"
#include "stations/LootObject.h"
#include "stations/bar/Glass.h"
#include "stations/bar/UnfinishedCoctail.h"

namespace {

using bar_test::CoctailControllerTest;
using bar_test::kFrame;

TEST_F(CoctailControllerTest, APourFillsTheFirstWaitingGlassAndADelayedOneKeepsTheGlassShowing) {
    Glasses(2);
    engine::Ref<engine::SceneObject> firstGlass = bar->coctailSlots[0].ObjectSpawned;
    bar->SpawnCoctails(CoctailType::GreenLime, true);
    // Available and HaveGlass are separate flags: a slot being filled still has its glass but
    // accepts no other pour, which is what sends the second pour to slot 1.
    EXPECT_FALSE(bar->coctailSlots[0].Available) << "being filled";
    EXPECT_TRUE(bar->coctailSlots[0].HaveGlass);
    EXPECT_TRUE(bar->coctailSlots[1].Available);
    StepMs(900);
    EXPECT_TRUE(firstGlass.IsAlive()) << "the glass shows while the pour travels";
    EXPECT_EQ(Cocktail(0), nullptr);
    bar->SpawnCoctails(CoctailType::GreenLime, false);
    runtime->Step(kFrame);
    ASSERT_NE(Cocktail(1), nullptr) << "the second pour goes to the other glass";
    // The delayed pour has now had 900 ms, one frame and 200 ms, enough for its cocktail to
    // replace the glass.
    StepMs(200);
    ASSERT_NE(Cocktail(0), nullptr);
    EXPECT_FALSE(firstGlass.IsAlive());
    EXPECT_FALSE(bar->IsAnyGlass());
    EXPECT_TRUE(bar->CheckGlassesFull() == false);
    EXPECT_EQ(bar->GetSlotForGlass(), &bar->coctailSlots[2]);
}

TEST_F(CoctailControllerTest, CocktailsMixAreReadyAndSpoilOnTheMultipliedTimes) {
    CoctailController::BarCocktailPreparationTimeMult() = 1.5f;
    CoctailController::BarCocktailDecayTimeMult() = 1.5f;
    Glasses(1);
    bar->SpawnCoctails(CoctailType::GreenLime, false);
    runtime->Step(kFrame);
    UnfinishedCoctail* cocktail = Cocktail(0);
    ASSERT_NE(cocktail, nullptr);
    EXPECT_EQ(cocktail->cookingTime, 1500);
    EXPECT_EQ(cocktail->readyTime, 4500);
    EXPECT_EQ(cocktail->spoiledTime, 2000) << "the decay is not multiplied";
    // Mixing, ready and decay add up to 1500 + 4500 + 2000 = 8000 ms. The checks fall at about
    // 1400, 1600, 7800 and 8100 ms, so they bracket the end of mixing and the moment of spoiling;
    // the state stays Ready all through the decay.
    StepMs(1400);
    EXPECT_EQ(cocktail->CurrentState, UnfinishedCoctail::State::Mixing);
    StepMs(200);
    EXPECT_EQ(cocktail->CurrentState, UnfinishedCoctail::State::Ready);
    StepMs(6200);
    EXPECT_EQ(cocktail->CurrentState, UnfinishedCoctail::State::Ready)
        << "spoils after mixing, ready and decay";
    StepMs(300);
    EXPECT_EQ(cocktail->CurrentState, UnfinishedCoctail::State::Spoiled);
    EXPECT_EQ(bar->ContainsProducts({coffee()}), nullptr) << "a spoiled cocktail is offered to no customer";
}

TEST_F(CoctailControllerTest, ATappedReadyCocktailNeverSpoilsAndGoesToTheInventory) {
    Glasses(1);
    bar->SpawnCoctails(CoctailType::GreenLime, false);
    StepMs(1100);
    UnfinishedCoctail* cocktail = Cocktail(0);
    ASSERT_EQ(cocktail->CurrentState, UnfinishedCoctail::State::Ready);
    // Recording starts once the cocktail is ready, so heard holds only what the tap raises, in the
    // order it is raised.
    Record<KTN::GameEvent<CoctailType>, CoctailType>(events().cocktailCreated, "created");
    events().cocktailCreatedAchievement.AddListener(
        KTN::Listener::Of([this] { heard.push_back("achievement"); }), this);
    Record<ProductClicked, ProductButton*>(events().productClicked, "clicked");
    cocktail->OnClicked();
    EXPECT_EQ(heard, (std::vector<std::string>{"created", "achievement", "clicked"}));
    // Ten seconds exceed even the 8000 ms that a cocktail with times multiplied by 1.5 lasts, so
    // only the tap can have kept it Ready.
    StepMs(10000);
    EXPECT_EQ(cocktail->CurrentState, UnfinishedCoctail::State::Ready);
    const engine::Ref<UnfinishedCoctail> served = cocktail;
    // The event stands in for the hero finishing the work. The inventory holds the product at
    // once, but the cocktail object is checked a frame later.
    events().workFinished.Invoke(cocktail);
    EXPECT_TRUE(inventory->Contains(coffee()));
    runtime->Step(kFrame);
    EXPECT_FALSE(served.IsAlive());
    EXPECT_FALSE(bar->coctailSlots[0].HaveGlass) << "the slot is empty again";
    EXPECT_EQ(bar->GetSlotForGlass(), &bar->coctailSlots[0]);
}

TEST_F(CoctailControllerTest, ASecondQuickTapDiscardsAfterTheFirstTapsEffect) {
    Glasses(2);
    bar->SpawnCoctails(CoctailType::GreenLime, false);
    bar->SpawnCoctails(CoctailType::GreenLime, false);
    runtime->Step(kFrame);
    UnfinishedCoctail* mixing = Cocktail(0);
    const engine::Ref<UnfinishedCoctail> mixingRef = mixing;
    mixing->OnClicked();
    const auto& requests = mixing->GetMaterialControler()->requests;
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "ErrorBlink"), 1) << "still mixing";
    // No time passes between the two taps, which makes them a quick pair.
    mixing->OnClicked();
    StepMs(250);
    EXPECT_FALSE(mixingRef.IsAlive()) << "discarded after CoctailsDestroyDelay";
    EXPECT_FALSE(bar->coctailSlots[0].HaveGlass);

    // With the 250 ms above, the other cocktail is now past its mixing time and still well short
    // of spoiling.
    StepMs(1000);
    UnfinishedCoctail* ready = Cocktail(1);
    ASSERT_EQ(ready->CurrentState, UnfinishedCoctail::State::Ready);
    const engine::Ref<UnfinishedCoctail> readyRef = ready;
    Record<ProductClicked, ProductButton*>(events().productClicked, "clicked");
    ready->OnClicked();
    ready->OnClicked();
    StepMs(250);
    // The second tap raises no productClicked of its own; it only discards, even when the cocktail
    // is Ready.
    EXPECT_EQ(heard, (std::vector<std::string>{"clicked"}));
    EXPECT_FALSE(readyRef.IsAlive());
}

TEST_F(CoctailControllerTest, AReadyCocktailRefusedForAFullInventoryIsTappableAgainAfterADeletion) {
    Glasses(1);
    bar->SpawnCoctails(CoctailType::GreenLime, false);
    StepMs(1100);
    UnfinishedCoctail* cocktail = Cocktail(0);
    for (Product* held : {tea(), cake()}) LootObject(held).Execute();
    Record<ProductEvent, Product*>(events().inventoryFull, "full");
    Record<ProductClicked, ProductButton*>(events().productClicked, "clicked");
    cocktail->OnClicked();
    // The refusal is also what raises inventoryFull, hence "full" after "clicked" in heard.
    EXPECT_FALSE(cocktail->CanHeroWorkOnButton(nullptr));
    // The pause keeps the next tap from forming a quick pair with the first, which would discard
    // the cocktail.
    StepMs(1000);
    cocktail->OnClicked();
    EXPECT_EQ(heard, (std::vector<std::string>{"clicked", "full"})) << "a single tap is ignored once taken";
    events().productDestroyedInInventory.Invoke(inventory->GetSlotAt(0));
    StepMs(1000);
    cocktail->OnClicked();
    // The last entry was "full" until now, so a "clicked" at the end can only come from this tap.
    EXPECT_EQ(heard.back(), "clicked");
}

TEST_F(CoctailControllerTest, MissingSetUpIsReportedAndChangesNothing) {
    Glasses(1);
    engine::LogCapture log;
    bar->coctailSlots[1].Type = CoctailType::RedIce;
    EXPECT_FALSE(bar->SpawnGlass(&bar->coctailSlots[1], CoctailType::RedIce));
    EXPECT_FALSE(bar->coctailSlots[1].HaveGlass);
    EXPECT_EQ(
        log.Count(engine::LogType::Error, "CoctailController Bar: coctailsData has no entry for the kind 1"),
        1);

    // Without its sprite data the pour must be refused before the slot changes, or the glass would
    // be lost with no cocktail to replace it.
    bar->coctailsData[0].CoctailTemplate->unfinishedCoctailsData.clear();
    bar->SpawnCoctails(CoctailType::GreenLime, false);
    runtime->Step(kFrame);
    EXPECT_EQ(log.Count(engine::LogType::Error, "has no Spoiled sprite"), 1);
    EXPECT_TRUE(bar->coctailSlots[0].Available) << "the glass still waits";
    EXPECT_EQ(Cocktail(0), nullptr);
}

TEST_F(CoctailControllerTest, ACocktailOutlivingItsCounterReadsNoSlot) {
    Glasses(1);
    bar->SpawnCoctails(CoctailType::GreenLime, false);
    runtime->Step(kFrame);
    UnfinishedCoctail* cocktail = Cocktail(0);
    engine::DestroyImmediate(bar->GetSceneObject());
    // Slot must give null here, as the slots belonged to the controller just destroyed; destroying
    // the cocktail afterwards has to work without one too.
    EXPECT_EQ(cocktail->Slot(), nullptr);
    const engine::Ref<UnfinishedCoctail> outliving = cocktail;
    engine::Destroy(cocktail->GetSceneObject());
    runtime->Step(kFrame);
    EXPECT_FALSE(outliving.IsAlive());
}

TEST_F(CoctailControllerTest, AClearedLevelEmptiesTheAskedProducts) {
    CoctailController::CurrentAskingProducts() = {coffee(), coffee()};
    events().onClearLevel.Invoke();
    EXPECT_TRUE(CoctailController::CurrentAskingProducts().empty());
}

}  // namespace
