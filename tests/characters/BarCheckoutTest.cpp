#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CustomersFixture.h"
#include "app/data/LevelBalancing.h"
#include "app/ui/Balloon.h"
#include "characters/CustomerAndAnimation.h"
#include "characters/CustomerMood.h"
#include "characters/CustomerOrderStates.h"
#include "characters/CustomerParameters.h"
#include "characters/Hero.h"
#include "characters/MoveToState.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/CanvasGroup.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/SimpleClipPlayer.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "hud/CustomerMoodUI.h"
#include "level/LevelComposition.h"
#include "level/LevelScheduler.h"
#include "minigames/MinigameTestSupport.h"
#include "minigames/core/MiniGame.h"
#include "stations/CheckoutStation.h"
#include "stations/CoctailController.h"
#include "stations/Inventory.h"
#include "stations/Product.h"
#include "stations/Service.h"
#include "stations/Station.h"
#include "stations/StationParameters.h"

namespace {

// A bar table whose custom checkouts ask for two drinks, or for one drink and a champagne minigame, with a
// customer work of 500 ms; the hero with a tray of three, a running level clock of 25 ms a frame, and the
// events of the checkout recorded with their level time.
class BarCheckout : public CustomersTest {
protected:
    static constexpr float kFrame = 0.025f;

    void SetUp() override {
        CustomersTest::SetUp();
        quiet =
            std::make_unique<engine::LogCapture>();  // walks have no floor here: their errors are expected
        cola = Asset<Product>("Products/Cola");
        juice = Asset<Product>("Products/Juice");
        champagneGame = Asset<MiniGame>("MiniGames/Champagne");
        drinks = Asset<BarCustomCheckout>("Services/Drinks");
        drinks->products = {cola, juice};
        auto* wave = Load<engine::AnimationClip>("Animation/Clips/Wave");
        drinks->customerWorkAnimation.duration = 500;
        drinks->customerWorkAnimation.clip = wave;
        champagne = Asset<BarCustomCheckout>("Services/Champagne");
        champagne->products = {cola};
        champagne->customerWorkAnimation.duration = 500;
        champagne->customerWorkAnimation.clip = wave;
        champagne->resultGame.gameTemplate = champagneGame;
        table = Asset<StationParameters>("Stations/BarTable");
        table->services = {drinks, champagne};
        table->beforeCustomerMoodDroppingDuration = 60000;
        table->customerMoodDroppingDuration = 60000;
        station = engine::SceneObject::Create("Table")->AddComponent<Station>();
        station->parameters = table;

        engine::SceneObject* heroObject = engine::SceneObject::Create("Hero");
        heroObject->AddComponent<Character>();
        hero = heroObject->AddComponent<Hero>();
        balancing.traySize = 3;
        composition.balancing = &balancing;
        hero->OnLevelLoaded(&composition);
        scheduler = engine::SceneObject::Create("Scheduler")->AddComponent<LevelScheduler>();
        scheduler->gameStarted = true;
        scheduler->IsBar = true;

        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = context;
        events.customerHeartCheckedout.AddListener(KTN::Listener::Of([this](Customer*) { Record("heart"); }));
        events.customerCheckout.AddListener(KTN::Listener::Of([this](Customer*) { Record("checkout"); }));
        events.customerStartedWork.AddListener(KTN::Listener::Of([this](CustomerAndAnimation started) {
            Record("work" + std::to_string(started.animation.duration));
        }));
        events.inventoryProductConsumed.AddListener(
            KTN::Listener::Of([this](Product* p) { consumed.push_back(p); }));
        events.OnCustomerRageQuit.AddListener(KTN::Listener::Of([this](Customer*) { ++rageQuits; }));
        events.customerExit.AddListener(KTN::Listener::Of([this](Customer*) { ++exits; }));
    }
    void TearDown() override {
        KTN::GameEventSystem::UnregisterFromAllEvents(this);
        quiet.reset();
        CustomersTest::TearDown();
    }
    template <class T>
    T* Asset(const std::string& path) {
        return static_cast<T*>(runtime->GetResources().Add(path, std::make_unique<T>()));
    }
    // A customer with three full hearts and a hearts display, at the table for its custom checkout of
    // `service`; a group of `companions` more when there are any.
    Customer* CheckingOut(Service* service, int companions = 0) {
        Customer* customer = MakeCustomer("Guest");
        customer->GetCharacter()->characterAnimator =
            customer->GetSceneObject()->AddComponent<engine::Animator>();
        auto* mood = customer->GetSceneObject()->AddComponent<CustomerMood>();
        customer->mood = mood;
        mood->InitWithHeartsAndCustomer(3, 3, customer);
        auto* moodUI = customer->GetSceneObject()->AddComponent<CustomerMoodUI>();
        moodUI->canvasGroup = customer->GetSceneObject()->AddComponent<engine::CanvasGroup>();
        runtime->StepFrames(16, 0.1f);  // past the row's fade-in, as a customer walking to its table is
        record = std::make_unique<CustomerParameters>();
        record->orderList = {CustomerParameters::Order(table, service)};
        record->MC = companions > 0;
        record->MCount = companions;
        customer->parameters = record.get();
        station->ReserveStation(customer);
        station->CustomerHasArrived(customer);
        customer->ChangeState(customer->GetCurrentOrderParam());
        return customer;
    }
    BarCustomCheckoutState* State(Customer* customer) {
        return dynamic_cast<BarCustomCheckoutState*>(customer->_machine->currentState());
    }
    // The hero's work on the table, from its start to its end; the tray gives up what was consumed.
    void HeroWorks() {
        KTN::GameEventSystem::Events().workStarting.Invoke(station);
        workEnd = LevelScheduler::levelTime();
        KTN::GameEventSystem::Events().workFinished.Invoke(station);
        for (int i = 0; i < hero->GetInventory()->GetCapacity(); ++i)
            hero->GetInventory()->GetSlotAt(i)->Empty();
    }
    // Steps until the customer has checked out (it walks out from the next frame on).
    void StepUntilCheckout() {
        for (int i = 0; i < 200 && (events.empty() || !events.back().starts_with("checkout")); ++i)
            runtime->StepFrames(1, kFrame);
    }
    void Record(const std::string& what) {
        events.push_back(what + "@" + std::to_string(LevelScheduler::levelTime() - workEnd));
    }

    Product* cola = nullptr;
    Product* juice = nullptr;
    MiniGame* champagneGame = nullptr;
    BarCustomCheckout* drinks = nullptr;
    BarCustomCheckout* champagne = nullptr;
    StationParameters* table = nullptr;
    Station* station = nullptr;
    Hero* hero = nullptr;
    LevelScheduler* scheduler = nullptr;
    LevelBalancing balancing;
    LevelComposition composition;
    std::unique_ptr<CustomerParameters> record;
    std::vector<std::string> events;
    std::vector<Product*> consumed;
    int rageQuits = 0;
    int exits = 0;
    int workEnd = 0;
    std::unique_ptr<engine::LogCapture> quiet;
};

}  // namespace

TEST_F(BarCheckout, TwoDrinksBroughtOneAtATimeTakeTwoWorksThenTheCustomerWorksAndPaysAtTheTable) {
    Customer* customer = CheckingOut(drinks);
    BarCustomCheckoutState* state = State(customer);
    ASSERT_NE(state, nullptr);
    // Asking: it needs the hero, raises its hand, and the bar knows what it asks for.
    EXPECT_TRUE(customer->RequiresHero());
    EXPECT_TRUE(customer->handUp);
    EXPECT_EQ(customer->CurrentAskingProducts, (std::vector<Product*>{cola, juice}));
    EXPECT_EQ(CoctailController::CurrentAskingProducts(), (std::vector<Product*>{cola, juice}));

    Carry(hero, cola);
    HeroWorks();
    EXPECT_EQ(consumed, (std::vector<Product*>{cola}));
    EXPECT_EQ(customer->CurrentAskingProducts, (std::vector<Product*>{juice}));
    EXPECT_EQ(CoctailController::CurrentAskingProducts(), (std::vector<Product*>{juice}));
    runtime->StepFrames(40, kFrame);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(State(customer), state);

    Carry(hero, juice);
    HeroWorks();
    EXPECT_EQ(consumed, (std::vector<Product*>{cola, juice}));
    EXPECT_TRUE(CoctailController::CurrentAskingProducts().empty());
    StepUntilCheckout();
    // The work, then three hearts one duration apart (the work gave a fourth), then the checkout.
    EXPECT_EQ(events, (std::vector<std::string>{"work500@0", "heart@500", "heart@850", "heart@1200",
                                                "heart@1550", "checkout@1900"}));
    EXPECT_FALSE(customer->WithoutSMCPoints);
    EXPECT_EQ(customer->currentStation(), nullptr);
    EXPECT_FALSE(station->IsOccupied());
    EXPECT_EQ(customer->GetCurrentStateType(), typeid(MoveToState));
    runtime->StepFrames(5, kFrame);
    EXPECT_EQ(exits, 1);  // walked out (no floor here: at once) and left
}

// A failed game of the checkout pays no hearts and gives no likes, but the customer works and waits as long
// as one whose game went well; another game's failure changes nothing. The game opens its window (its
// opening takes no level time) and is won, or lost with no time left, before the work ends.
TEST_F(BarCheckout, AFailedMinigameHidesTheHeartsAndPaysNoneInTheSameTime) {
    const auto game = minigametest::MakeTestMinigame(*runtime, "Champagne");
    champagne->resultGame.gameTemplate = champagneGame = game.game;
    const std::vector<std::string> paid = {"work500@0", "heart@500", "heart@850", "heart@1200",
                                           "checkout@1550"};
    // The checkout station gives the likes of a checkout.
    engine::SceneObject::Create("Checkout")->AddComponent<CheckoutStation>();
    int likes = 0;
    KTN::GameEventSystem::Events().OnCustomerSmcScore.AddListener(
        KTN::Listener::Of([&likes](Customer*) { ++likes; }), this);
    for (bool failed : {false, true}) {
        events.clear();
        likes = 0;
        Customer* customer = CheckingOut(champagne);
        auto* balloon = engine::SceneObject::Create("Balloon")->AddComponent<Balloon>();
        customer->GetCharacter()->SetBalloon(balloon);
        Carry(hero, cola);
        KTN::GameEventSystem::Events().workStarting.Invoke(station);
        runtime->Step(0.0f);
        runtime->Step(0.0f);
        minigametest::TestWindow* window = game.Open();
        ASSERT_NE(window, nullptr);
        KTN::GameEventSystem::Events().miniGameFailed.Invoke(Asset<MiniGame>("MiniGames/Darts"));
        if (failed) window->timeLeft = 0;
        window->OnGameFinished();
        workEnd = LevelScheduler::levelTime();
        KTN::GameEventSystem::Events().workFinished.Invoke(station);
        hero->GetInventory()->GetSlotAt(0)->Empty();
        StepUntilCheckout();

        std::vector<std::string> expected = paid;
        if (failed) std::erase_if(expected, [](const std::string& e) { return e.starts_with("heart"); });
        EXPECT_EQ(events, expected) << failed;
        EXPECT_EQ(customer->WithoutSMCPoints, failed);
        EXPECT_EQ(likes, failed ? 0 : 1);
        EXPECT_EQ(customer->GetSceneObject()->GetComponent<CustomerMoodUI>()->canvasGroup->alpha,
                  failed ? 0.0f : 1.0f);
        EXPECT_EQ(customer->GetCharacter()->HasBalloon(), !failed);
        EXPECT_EQ(rageQuits, 0);
        engine::DestroyImmediate(customer->GetSceneObject());
    }
}

TEST_F(BarCheckout, TheChampagneGameAsksForAGlassForEachOfTheGroup) {
    struct Case {
        int companions;
        int glasses;
    };
    for (const Case& c : {Case{0, 1}, Case{2, 3}}) {
        BarCustomCheckoutState::ChampagneNeededAmount() = 0;
        Customer* customer = CheckingOut(champagne, c.companions);
        Carry(hero, cola);
        KTN::GameEventSystem::Events().workStarting.Invoke(station);
        EXPECT_EQ(BarCustomCheckoutState::ChampagneNeededAmount(), c.glasses) << c.companions;
        EXPECT_EQ(State(customer)->currentGamePlayedName, "Champagne");
        hero->GetInventory()->GetSlotAt(0)->Empty();
        engine::DestroyImmediate(customer->GetSceneObject());
    }
}

// With the blue-bottle upgrade a blue drink in the bar plays the bar's bonus animation instead of the
// service's own.
TEST_F(BarCheckout, TheBlueBottleBonusChangesTheWorkOfABlueDrinkInTheBar) {
    auto* bar = engine::SceneObject::Create("Bar")->AddComponent<CoctailController>();
    bar->blueBottleBonusTimedAnimation.duration = 900;
    bar->blueBottleBonusTimedAnimation.clip = drinks->customerWorkAnimation.clip;
    drinks->IsBlueDrink = true;
    struct Case {
        bool bonus;
        bool inBar;
        std::string work;
    };
    for (const Case& c :
         {Case{false, true, "work500@0"}, Case{true, false, "work500@0"}, Case{true, true, "work900@0"}}) {
        events.clear();
        BarCustomCheckoutState::BlueDrinkBonus() = c.bonus;
        scheduler->IsBar = c.inBar;
        Customer* customer = CheckingOut(drinks);
        Carry(hero, cola);
        Carry(hero, juice);
        HeroWorks();
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.front(), c.work) << c.bonus << c.inBar;
        engine::DestroyImmediate(customer->GetSceneObject());
    }
}

// The customer leaves angry, and the bar no longer counts the drinks it asked for, while another
// customer's stay asked.
TEST_F(BarCheckout, ADeadMoodWhileAskingIsARageQuitAndTheBarForgetsItsDrinks) {
    CoctailController::CurrentAskingProducts() = {juice};
    Customer* customer = CheckingOut(drinks);
    Carry(hero, cola);
    HeroWorks();
    EXPECT_EQ(CoctailController::CurrentAskingProducts(), (std::vector<Product*>{juice, juice}));
    customer->mood->SetState(CustomerMood::State::Dead);
    runtime->StepFrames(1, kFrame);
    EXPECT_EQ(rageQuits, 1);
    EXPECT_NE(customer->GetCurrentStateType(), typeid(BarCustomCheckoutState));
    EXPECT_FALSE(station->IsOccupied());
    EXPECT_EQ(CoctailController::CurrentAskingProducts(), (std::vector<Product*>{juice}));
}

// While the customer works, each companion of its group reacts after a short random delay: with the
// service's animation for companions when it has a clip, else with the customer's own.
TEST_F(BarCheckout, TheCompanionsReactWhileTheCustomerWorks) {
    const engine::AnimationClip* wave = drinks->customerWorkAnimation.clip;
    const engine::AnimationClip* sit = Load<engine::AnimationClip>("Animation/Clips/Sit");
    for (const engine::AnimationClip* companionsClip :
         {sit, static_cast<const engine::AnimationClip*>(nullptr)}) {
        drinks->AdditionalCustomerAnimation.clip = const_cast<engine::AnimationClip*>(companionsClip);
        drinks->AdditionalCustomerAnimation.duration = 500;
        Customer* customer = CheckingOut(drinks, 2);
        std::vector<Customer*> companions;
        for (int i = 0; i < 2; ++i) {
            companions.push_back(MakeCustomer("Companion" + std::to_string(i)));
            companions.back()->GetCharacter()->characterAnimator =
                companions.back()->GetSceneObject()->AddComponent<engine::Animator>();
        }
        customer->GetCharacter()->fakeCustomersList.assign(companions.begin(), companions.end());
        Carry(hero, cola);
        Carry(hero, juice);
        HeroWorks();
        // The first clip each companion is seen playing within the next 1.2 s.
        std::vector<const engine::AnimationClip*> played(companions.size(), nullptr);
        for (int frame = 0; frame < 48; ++frame) {
            runtime->StepFrames(1, kFrame);
            for (size_t i = 0; i < companions.size(); ++i) {
                auto* player = companions[i]->GetSceneObject()->GetComponent<engine::SimpleClipPlayer>();
                if (played[i] == nullptr && player != nullptr && !player->Playing().empty())
                    played[i] = player->Playing().front().clip;
            }
        }
        const engine::AnimationClip* expected = companionsClip ? companionsClip : wave;
        EXPECT_EQ(played, (std::vector<const engine::AnimationClip*>(2, expected)))
            << (companionsClip != nullptr);
        for (Customer* companion : companions) engine::DestroyImmediate(companion->GetSceneObject());
        engine::DestroyImmediate(customer->GetSceneObject());
    }
}
