/*
 * Drives a VFXManager, mostly by raising game events, and then reads the results from its pools,
 * from the flights listed in MoveTransformWithCMR and from listeners on the arrival events. Tests
 * move time forward by stepping the runtime, so a duration is checked by one look just before it
 * ends and one just after. The flight fixture fills an inactive manager with templates, activates
 * it and steps once before a test body runs; the plain fixture leaves that to the test. The events
 * are global, so listeners are added under an owner's address and removed by that same address.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "GameTestFixture.h"
#include "app/data/PerformanceQuality.h"
#include "app/effects/HudHooks.h"
#include "app/effects/MoveTransformWithCMR.h"
#include "app/effects/WorkClock_Gameplay.h"
#include "characters/AnchorPoint.h"
#include "characters/Character.h"
#include "characters/Customer.h"
#include "characters/CustomerAndAnimation.h"
#include "characters/CustomerMood.h"
#include "characters/CustomerParameters.h"
#include "characters/PlaneProj.h"
#include "engine/CanvasGroup.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Transform.h"
#include "framework/AutoDespawnPool.h"
#include "framework/CatalogueEvents.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/SmcParticleDestination.h"
#include "framework/VFXPosition.h"
#include "hud/CustomerMoodUI.h"
#include "hud/ParticleVFX.h"
#include "hud/SpinningHeart_UI.h"
#include "hud/VFXManager.h"
#include "stations/GameButton.h"
#include "stations/SelfCookingItemButton.h"
#include "stations/Service.h"
#include "stations/Station.h"
#include "stations/StationParameters.h"
#include "stations/TimerPreparaition.h"

namespace {

// Adds nothing to the base fixture, so a test on it decides itself which templates its manager has
// and which are missing.
class VFXManagerTest : public GameTestFixture {};

// A checkout heart and a quick-assign heart each land after the travel duration (500 ms of game time by
// default) as their own event, carrying the station's multiplier times the service's; a missing customer
// flies nothing.
TEST_F(VFXManagerTest, HeartsReachTheScoreAfterTheirFlightWithTheCustomersMultiplier) {
    // No template or canvas is set on this manager, so the test is about the credit alone: the
    // score event must come after the flight time even though nothing was given to draw the heart
    // with.
    engine::SceneObject::Create("VFX")->AddComponent<VFXManager>();
    Station* station = engine::SceneObject::Create("Desk")->AddComponent<Station>();
    station->heartPointMultiplier = 2.0f;
    SelfTreatment service;
    service.heartPointMultiplier = 1.5f;
    CustomerParameters parameters;
    // The customer's multiplier is worked out from the station and the ordered service: 2.0 times
    // 1.5 gives the 3.0 expected below. The order holds a pointer to `service` and the customer
    // one to `parameters`, so both locals have to outlive the raises.
    parameters.orderList.emplace_back(nullptr, &service);
    Customer* customer = engine::SceneObject::Create("Customer")->AddComponent<Customer>();
    customer->parameters = &parameters;
    customer->currentStation(station);

    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    struct Case {
        const char* name;
        KTN::GameEvent<Customer*>* raised;
        KTN::GameEvent<float>* reached;
        // The arrival event of the other kind of heart. It must stay silent, which catches a
        // credit sent through the wrong one of the two.
        KTN::GameEvent<float>* other;
    } cases[] = {
        {"checkout", &events.customerHeartCheckedout, &events.checkoutHeartReachedScore,
         &events.quickAssignHeartReachedScore},
        {"quick assign", &events.quickAssign, &events.quickAssignHeartReachedScore,
         &events.checkoutHeartReachedScore},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> landed, otherLanded;
        // Serves by its address, not its value: the address is the key under which both listeners
        // of this pass are added and later removed together.
        const int owner = 0;
        {
            // AddListener is given no owner here; the context in scope supplies it. Without it,
            // UnregisterFromAllEvents(&owner) would have no way to find these two listeners.
            auto context = KTN::GameEventSystem::Context(&owner);
            c.reached->AddListener(KTN::Listener::Of([&](float m) { landed.push_back(m); }));
            c.other->AddListener(KTN::Listener::Of([&](float m) { otherLanded.push_back(m); }));
        }
        c.raised->Invoke(customer);
        // A null customer is raised right after the real one, in the same frame, so a heart
        // wrongly flown for it would land in the same window and make the list {3.0, something}
        // instead of {3.0}.
        c.raised->Invoke(nullptr);
        // Fifteen frames would be 500 ms exactly, where rounding decides whether the heart has
        // landed. The checks therefore stand one frame to either side, at 14 and at 16.
        runtime->StepFrames(14, 1.0f / 30.0f);  // 466 ms
        EXPECT_TRUE(landed.empty());
        runtime->StepFrames(2, 1.0f / 30.0f);  // 533 ms
        EXPECT_EQ(landed, std::vector<float>{3.0f});
        EXPECT_TRUE(otherLanded.empty());
        // The lambdas refer to `landed` and `otherLanded`, which end with this pass. They must be
        // off the events before that, or the next pass would write into vectors that are gone.
        KTN::GameEventSystem::UnregisterFromAllEvents(&owner);
    }
}

}  // namespace

namespace {

// Confetti comes from its pool where asked, rain at z 0; clearing puts every piece back at once; a manager
// without the confetti templates says which field is missing and pops nothing.
TEST_F(VFXManagerTest, ConfettiComesFromItsPoolsAndClearsAtOnce) {
    // Builds an inactive template for a confetti pool. Its timeToLive is set high so that no piece
    // expires during the one step this test takes after spawning; a count that falls to zero is
    // then the work of the clearing call.
    auto confettiTemplate = [](const char* name) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->SetActive(false);
        object->AddComponent<engine::ParticleSystem>();
        auto* effect = object->AddComponent<ParticleVFX>();
        effect->timeToLive = 3000;
        return effect;
    };
    engine::SceneObject* managerObject = engine::SceneObject::Create("VFX");
    // The object stays inactive while the templates are assigned, so the manager starts up with
    // its fields filled. Added to an active object it would start with them empty and log errors,
    // as the bare manager at the end of this test does.
    managerObject->SetActive(false);
    auto* vfx = managerObject->AddComponent<VFXManager>();
    vfx->confettiVFX = confettiTemplate("Confetti");
    vfx->confettiRainVFX = confettiTemplate("Rain");
    managerObject->SetActive(true);
    runtime->Step(0.1f);
    auto active = [](KTN::AutoDespawnPool* pool) { return pool->ActiveObjects(); };

    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    // The z of 4 is there to be dropped: the piece is looked for at (2, 3, 0) below, and a rain
    // that kept the given depth would not be found.
    events.ConfettiRainParticleSpawn.Invoke(glm::vec3(2, 3, 4));
    events.ConfettiParticleSpawn.Invoke();
    ASSERT_EQ(active(vfx->confettiRainParticlesPool.get()), 1);
    ParticleVFX* rain = nullptr;
    for (ParticleVFX* effect : runtime->FindObjectsOfType<ParticleVFX>(true))
        if (effect->GetTransform()->GetPosition() == glm::vec3(2, 3, 0)) rain = effect;
    ASSERT_NE(rain, nullptr) << "the rain at z 0";
    EXPECT_TRUE(rain->GetComponent<engine::ParticleSystem>()->isPlaying());
    EXPECT_EQ(active(vfx->confettiParticlesPool.get()), 1);
    // The key is a second way to plain confetti, beside the event. One piece is already out from
    // the raise above, so the count goes from 1 to 2 once a step has read the key.
    runtime->GetInput().InjectKeyDown("C");
    runtime->Step(0.1f);
    EXPECT_EQ(active(vfx->confettiParticlesPool.get()), 2) << "the key C";

    // No step runs between this call and the checks, so both pools have to be empty, and the
    // rain's particle system stopped, by the time the call returns.
    vfx->DeactivateConfettiVFX();
    EXPECT_EQ(active(vfx->confettiParticlesPool.get()), 0);
    EXPECT_EQ(active(vfx->confettiRainParticlesPool.get()), 0);
    EXPECT_FALSE(rain->GetComponent<engine::ParticleSystem>()->isPlaying());

    // The filled manager has to go before the bare one is made. Otherwise it could still answer
    // the rain event at the end, and the test would no longer be about a manager without
    // templates.
    engine::DestroyImmediate(managerObject);
    engine::LogCapture log;
    // The object is active, so the manager starts up inside AddComponent with both confetti fields
    // still null. The log capture must already exist at this point to see the two error lines.
    engine::SceneObject::Create("Bare")->AddComponent<VFXManager>();
    EXPECT_EQ(log.Count(engine::LogType::Error, "confettiVFX is not set in VFX manager"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Error, "confettiRainVFX is not set in VFX manager"), 1);
    // Getting past this line is the check: without a rain template the manager must let the event
    // go by and not reach for a pool it could not fill.
    events.ConfettiRainParticleSpawn.Invoke(glm::vec3(0));
}

}  // namespace

namespace {

// A manager with a pooled heart template (an image under it), a likes particle, in-world hearts and a work
// clock; the canvases are plain rects, so canvas positions are the world's x and y.
class VFXManagerFlightTest : public GameTestFixture {
protected:
    // The order matters. The base fixture is set up before any object is created, the templates
    // exist before the manager is activated, and the manager has had a step before the customer
    // appears, so nothing about the customer can influence the manager's start.
    void SetUp() override {
        GameTestFixture::SetUp();
        // Templates are active, as in content: a pool's clones start as their template.
        engine::SceneObject* heartObject = engine::SceneObject::Create("HeartTemplate");
        heartObject->AddComponent<engine::RectTransform>();
        engine::SceneObject::Create("Image", heartObject->GetTransform())->AddComponent<engine::Image>();
        heart = heartObject->AddComponent<SpinningHeart_UI>();
        heart->normalImage = &normal;
        heart->goldenImage = &golden;
        engine::SceneObject* burstObject = engine::SceneObject::Create("BurstTemplate");
        burst = burstObject->AddComponent<InWorldHeartVFX>();
        engine::SceneObject* clockObject = engine::SceneObject::Create("ClockTemplate");
        // Unlike the templates for the pools, this one is inactive. Searches that include inactive
        // objects still return it, so the clock test has to tell it from the clock that was really
        // made.
        clockObject->SetActive(false);
        clock = clockObject->AddComponent<WorkClock_UI>();
        canvas = engine::SceneObject::Create("Overlay")->AddComponent<engine::RectTransform>();

        managerObject = engine::SceneObject::Create("VFX");
        managerObject->SetActive(false);
        vfx = managerObject->AddComponent<VFXManager>();
        vfx->spinningHeartFeedback = heart;
        vfx->SmcParticle = heart;
        // One burst template fills four fields, and the heart template above fills two. The tests
        // can still tell the uses apart, because they count in the pool of each use and not by
        // template.
        vfx->inWorldHeartVFX = burst;
        vfx->clickVFX = burst;
        vfx->minigameClickVFX = burst;
        vfx->minigameSuccessVFX = burst;
        vfx->workClock = clock;
        vfx->overlayVFXCanvas = canvas;
        vfx->heartsVFXCanvas = canvas;
        managerObject->SetActive(true);
        runtime->Step(0.1f);
        engine::SceneObject* customerObject = engine::SceneObject::Create("Guest");
        customerObject->AddComponent<Character>();
        customer = customerObject->AddComponent<Customer>();
        customer->parameters = &parameters;
        mood = customerObject->AddComponent<CustomerMood>();
        // Customer and mood refer to each other: the customer gets the mood here and the mood gets
        // the customer in the next call. Tests change the look of hearts through `mood` and raise
        // events with `customer`.
        customer->mood = mood;
        mood->InitWithHeartsAndCustomer(2, 4, customer);
    }
    // The listener on a float event, owned by the fixture.
    void Watch(KTN::GameEvent<float>& event, std::vector<float>& landed) {
        auto context = KTN::GameEventSystem::Context(this);
        event.AddListener(KTN::Listener::Of([&landed](float m) { landed.push_back(m); }));
    }
    void TearDown() override {
        // The listeners go first, so that nothing raised while the base fixture takes the scene
        // down can reach them and the test's vectors, which no longer exist by now.
        KTN::GameEventSystem::UnregisterFromAllEvents(this);
        GameTestFixture::TearDown();
    }
    // Empty sprites that are told apart by address: an image shows a golden heart when its sprite
    // pointer equals &golden.
    engine::Sprite normal, golden;
    SpinningHeart_UI* heart = nullptr;
    InWorldHeartVFX* burst = nullptr;
    WorkClock_UI* clock = nullptr;
    engine::RectTransform* canvas = nullptr;
    engine::SceneObject* managerObject = nullptr;
    VFXManager* vfx = nullptr;
    CustomerParameters parameters;
    Customer* customer = nullptr;
    CustomerMood* mood = nullptr;
};

// Collects the sprites of the hearts that call themselves active, searching the whole scene, and
// then compares their number with the pool's. The two counts come from different places, so a
// heart that is marked active but missing from the pool, or the reverse, fails the calling test.
std::vector<engine::Sprite*> HeartLooks(KTN::AutoDespawnPool* pool) {
    std::vector<engine::Sprite*> looks;
    for (SpinningHeart_UI* heart : engine::Runtime::Current().FindObjectsOfType<SpinningHeart_UI>(true))
        if (heart->isActive)
            looks.push_back(heart->GetSceneObject()->GetComponentInChildren<engine::Image>()->sprite.Get());
    EXPECT_EQ(static_cast<int>(looks.size()), pool->ActiveObjects());
    return looks;
}

// Four checkout hearts of a golden customer fly as four golden pooled hearts; a minigame starting during the
// flights returns them to their pool after 0.1 s, and each still credits its multiplier when its flight ends.
TEST_F(VFXManagerFlightTest, CheckoutHeartsFlyFromThePoolAndStillCreditAfterAMinigameStarts) {
    mood->SetState(CustomerMood::State::Golden);
    std::vector<float> landed;
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    Watch(events.checkoutHeartReachedScore, landed);
    for (int i = 0; i < 4; ++i) events.customerHeartCheckedout.Invoke(customer);
    EXPECT_EQ(vfx->spinningHeartsPool->ActiveObjects(), 4);
    // The four raises come in one frame and must give four pooled hearts and four separate
    // flights. A heart taken from the pool twice would show up as a smaller number here or above.
    EXPECT_EQ(MoveTransformWithCMR::Instance()->movingObjects.size(), 4u);
    EXPECT_EQ(HeartLooks(vfx->spinningHeartsPool.get()), std::vector<engine::Sprite*>(4, &golden));

    events.miniGameStarted.Invoke(nullptr);
    // At 133 ms the 0.1 s before the return to the pool are over but the 500 ms of flight are not,
    // so an empty pool and an empty `landed` must hold together. Twelve more frames bring the
    // total to 16, past the end of the flight: the credit must not depend on the heart still being
    // on screen.
    runtime->StepFrames(4, 1.0f / 30.0f);  // 133 ms
    EXPECT_EQ(vfx->spinningHeartsPool->ActiveObjects(), 0);
    EXPECT_TRUE(landed.empty());
    runtime->StepFrames(12, 1.0f / 30.0f);  // 533 ms
    EXPECT_EQ(landed, std::vector<float>(4, customer->HeartPointMultiplier()));

    // A heart flown for a tutorial or an objective is normal, whatever flew before.
    vfx->PopHeartFromPositionToScore(false, {0.0f, 0.0f}, false, nullptr, 1.0f);
    // The golden hearts went back to the pool before this, so the new heart may be one of them.
    // Its sprite has to be set again at each use, or gold from the last customer would leak into a
    // plain heart.
    EXPECT_EQ(HeartLooks(vfx->spinningHeartsPool.get()), std::vector<engine::Sprite*>{&normal});
}

// A mood rise flies a heart to the customer that lands on its mood display after the flight, with hearts
// over the customer; a station hiding moods shows nothing; without the in-world template it says so.
TEST_F(VFXManagerFlightTest, MoodHeartsLandOnTheCustomersDisplay) {
    auto* display = customer->GetSceneObject()->AddComponent<CustomerMoodUI>();
    display->customerMood = mood;
    runtime->Step(0.1f);
    // No real number of hearts is -1, so the field works as a marker: it stays -1 until something
    // refreshes the display. It is set after a step, so that the display's own start is over and
    // cannot overwrite it during the flight.
    display->currentNbFullHearts = -1;
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.moodIncreased.Invoke(customer);
    // The hearts over the customer come with the raise itself, before any step, while the flying
    // heart still has its way to go.
    EXPECT_EQ(vfx->inWorldHeartVFXPool->ActiveObjects(), 1);
    runtime->StepFrames(14, 1.0f / 30.0f);
    EXPECT_EQ(display->currentNbFullHearts, -1) << "still flying";
    runtime->StepFrames(2, 1.0f / 30.0f);
    EXPECT_EQ(display->currentNbFullHearts, mood->GetNumberOfFullHearts());

    StationParameters hiding;
    hiding.IsHidingCustomersMood = true;
    Station* station = engine::SceneObject::Create("Spa")->AddComponent<Station>();
    station->parameters = &hiding;
    customer->currentStation(station);
    events.moodIncreased.Invoke(customer);
    // The earlier flight has landed and left the list, so a single entry here could only come from
    // this raise at the station that hides moods.
    EXPECT_TRUE(MoveTransformWithCMR::Instance()->movingObjects.empty());
    // Off the hiding station again, so that the missing template is the one reason left for the
    // next raise to fly nothing.
    customer->currentStation(nullptr);

    vfx->inWorldHeartVFX = nullptr;
    engine::LogCapture log;
    events.moodIncreased.Invoke(customer);
    EXPECT_EQ(log.Count(engine::LogType::Error, "inWorldHeartVFX is not set in VFX manager"), 1);
    EXPECT_TRUE(MoveTransformWithCMR::Instance()->movingObjects.empty());
}

// Hearts over a customer sit at its balloon anchor, 0.1 in front, sorted by that depth, golden for a golden
// customer; without a customer they stay as they were.
TEST_F(VFXManagerFlightTest, InWorldHeartsTakeTheCustomersPlaceAndLook) {
    engine::Material gold, plain;
    engine::SceneObject* object = engine::SceneObject::Create("Hearts");
    auto* hearts = object->AddComponent<InWorldHeartVFX>();
    auto* drawn = engine::SceneObject::Create("Particles", object->GetTransform())
                      ->AddComponent<engine::ParticleRenderer>();
    hearts->goldHeartMaterial = &gold;
    hearts->normalHeartMaterial = &plain;
    // The projection turns a depth into a sorting order. The test asks this same object for the
    // expected value, so it stays right if the projection's numbers change.
    auto* projection = engine::SceneObject::Create("Projection")->AddComponent<PlaneProj>();
    customer->GetTransform()->SetPosition({2.0f, 3.0f, 1.0f});
    // Read after the customer was moved, so that the expected place belongs to where the customer
    // stands now.
    const glm::vec3 anchor = customer->GetCharacter()->GetBalloonAnchorPosition();
    hearts->InitForCustomer(customer);
    EXPECT_EQ(hearts->GetTransform()->GetPosition(), anchor + glm::vec3(0.0f, 0.0f, 0.1f));
    EXPECT_EQ(drawn->sortingOrder, projection->GetSortingOrder(anchor.z + 0.1f));
    EXPECT_EQ(drawn->sharedMaterial(), &plain);
    mood->SetState(CustomerMood::State::Golden);
    hearts->InitForCustomer(customer);
    EXPECT_EQ(drawn->sharedMaterial(), &gold);
    // A place that no anchor in this test gives. The null call must leave it alone, together with
    // the gold material of the call before; a reset to defaults would show in one of the two
    // checks.
    hearts->GetTransform()->SetPosition({9.0f, 9.0f, 9.0f});
    hearts->InitForCustomer(nullptr);
    EXPECT_EQ(hearts->GetTransform()->GetPosition(), glm::vec3(9.0f, 9.0f, 9.0f));
    EXPECT_EQ(drawn->sharedMaterial(), &gold);
}

// Work of the minimum time gets no clock, a millisecond more gets one on the customer's clock canvas, timed
// on the level clock.
TEST_F(VFXManagerFlightTest, OnlyWorkLongerThanTheMinimumGetsAClock) {
    for (int duration : {500, 501}) {
        SCOPED_TRACE(duration);
        // The count includes the template and is taken again before each raise, so only the
        // difference matters: 0 for a duration of 500 and 1 for 501.
        const std::size_t before = runtime->FindObjectsOfType<WorkClock_UI>(true).size();
        KTN::GameEventSystem::Events().customerStartedWork.Invoke(
            CustomerAndAnimation{TimedAnimation(duration), customer});
        std::vector<WorkClock_UI*> clocks = runtime->FindObjectsOfType<WorkClock_UI>(true);
        ASSERT_EQ(clocks.size(), before + (duration > 500 ? 1 : 0));
        if (duration <= 500) continue;
        // The pass with 500 made no clock, so the list now holds the template and the new clock,
        // in an order the test does not rely on. Whichever of the two is not the template is the
        // new one.
        WorkClock_UI* shown = clocks.back() == clock ? clocks.front() : clocks.back();
        EXPECT_EQ(shown->GetTransform()->GetParent()->GetSceneObject()->GetName(), "Guest_ClockCanvas");
        EXPECT_EQ(shown->EndTime - shown->StartTime, duration);
    }
}

// Hearts at a point: none ends at once, three end after three hearts and three waits; quality Low turns the
// hearts' trails off, any other level on.
TEST_F(VFXManagerFlightTest, HeartsAtAPointComeOneAfterAnotherAndQualityDecidesTrails) {
    // With a count of 0 the routine has to be over when StartRoutine returns, as no step runs
    // before the check. An added wait at the end would leave it running.
    engine::RoutineHandle none = vfx->StartRoutine(vfx->ShowHeartsAtPos({1.0f, 2.0f, 0.0f}, 0, 0.2f));
    EXPECT_FALSE(none.IsRunning());
    engine::RoutineHandle three = vfx->StartRoutine(vfx->ShowHeartsAtPos({1.0f, 2.0f, 0.0f}, 3, 0.2f));
    // The first heart leaves inside StartRoutine, before any step; the 0.2 s wait comes after a
    // heart and not before it.
    EXPECT_EQ(MoveTransformWithCMR::Instance()->movingObjects.size(), 1u);
    // With waits of 0.2 s the hearts leave at 0, 0.2 and 0.4 s and the routine ends at 0.6 s. Five
    // steps reach 0.5 s, inside the last wait; two more reach 0.7 s, past the end.
    runtime->StepFrames(5, 0.1f);
    EXPECT_TRUE(three.IsRunning());
    EXPECT_EQ(vfx->spinningHeartsPool->ActiveObjects(), 3) << "three hearts out, the last wait running";
    runtime->StepFrames(2, 0.1f);
    EXPECT_FALSE(three.IsRunning());

    struct Case {
        PerformanceQuality quality;
        bool enabled;
    } cases[] = {{PerformanceQuality::Low, false}, {PerformanceQuality::High, true}};
    for (const Case& c : cases) {
        vfx->OnQualitySet(c.quality);
        EXPECT_EQ(vfx->VFXEnabled, c.enabled);
    }
}

// Taps and minigames take particles from their pools; a `vfx` event names its pool and leaves the particles
// where its target was; another name shows nothing.
TEST_F(VFXManagerFlightTest, TapsAndMinigamesTakeParticlesFromTheirPools) {
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    engine::Transform* target = engine::SceneObject::Create("Target")->GetTransform();
    target->SetPosition({3.0f, 4.0f, 0.0f});
    GameButton* button = engine::SceneObject::Create("Oven")->AddComponent<GameButton>();
    struct Case {
        const char* name;
        std::function<void()> raise;
        // The pool that must grow by exactly one for this event. Null means that none of the three
        // pools may grow.
        KTN::AutoDespawnPool* pool;
    } cases[] = {
        {"button", [&] { events.gameButtonClicked.Invoke(button); }, vfx->clickParticlesPool.get()},
        {"service balloon", [&] { events.serviceBalloonClicked.Invoke(customer); },
         vfx->clickParticlesPool.get()},
        {"station balloon", [&] { events.stationBalloonClicked.Invoke(customer); },
         vfx->clickParticlesPool.get()},
        {"minigame click", [&] { events.miniGameButtonClick.Invoke(glm::vec3(1, 2, 3)); },
         vfx->minigameClickParticlesPool.get()},
        {"minigame success", [&] { events.miniGameSuccess.Invoke(1); },
         vfx->minigameSuccessParticlesPool.get()},
        {"phone success", [&] { events.phoneMiniGameSuccess.Invoke(); },
         vfx->minigameSuccessParticlesPool.get()},
        {"vfx",
         [&] {
             // The pool is chosen by a string, so renaming it in the manager without changing the
             // senders of this event would break the link with no help from the compiler.
             events.vfx.Invoke(VFXPosition{target, "minigameSuccessParticlesPool"});
         },
         vfx->minigameSuccessParticlesPool.get()},
        {"vfx of another pool",
         [&] {
             // The manager does have a pool of this name, but the `vfx` event does not serve it: a
             // name that exists is not enough for particles to appear.
             events.vfx.Invoke(VFXPosition{target, "clickParticlesPool"});
         },
         nullptr},
    };
    // Adds up the three pools, so that a particle taken from a wrong pool, or a second one beside
    // the right one, is noticed too. The check on the single pool below then says that it was the
    // right one.
    auto spawned = [&] {
        return vfx->clickParticlesPool->ActiveObjects() + vfx->minigameClickParticlesPool->ActiveObjects() +
               vfx->minigameSuccessParticlesPool->ActiveObjects();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = c.pool ? c.pool->ActiveObjects() : 0;
        const int all = spawned();
        c.raise();
        EXPECT_EQ(spawned(), all + (c.pool ? 1 : 0));
        if (c.pool) {
            EXPECT_EQ(c.pool->ActiveObjects(), before + 1);
        }
    }
    // The target moves away after the particles were placed. Had they been attached to it, they
    // would now be at (9, 9, 0) and the search at (3, 4, 0) would find none.
    target->SetPosition({9.0f, 9.0f, 0.0f});
    int atTarget = 0;
    for (ParticleVFX* effect : runtime->FindObjectsOfType<ParticleVFX>(true))
        if (effect->GetTransform()->GetPosition() == glm::vec3(3, 4, 0)) ++atTarget;
    EXPECT_EQ(atTarget, 1) << "where the target was";
}

// Placed effects are copies at (x, y, 0) under the overlay at scale 1, gone after their time; the upgrade
// burst takes its scale and goes after a second; the photo flash flies under the hearts canvas and stays.
TEST_F(VFXManagerFlightTest, OneOffEffectsAreCopiesThatGoAfterTheirTime) {
    // The template's scale of 2 differs from both expected results, 1 for a placed effect and 3
    // for the upgrade burst, so a copy that merely kept its template's scale fails either check.
    auto effectTemplate = [](const char* name) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->AddComponent<engine::RectTransform>();
        object->GetTransform()->localScale = glm::vec3(2.0f);
        return object;
    };
    engine::SceneObject* sparkle = effectTemplate("Sparkle");
    vfx->upgradedVFX = effectTemplate("Upgrade");
    vfx->photoVFX = effectTemplate("Photo");
    // Tells copies from templates by their parent, since the templates made here have none. The
    // rfind call at position 0 asks whether the name starts with the given text, which lets a copy
    // carry an added ending.
    auto copies = [this](const std::string& name) {
        std::vector<engine::RectTransform*> found;
        for (engine::RectTransform* rect : runtime->FindObjectsOfType<engine::RectTransform>(true))
            if (rect->GetSceneObject()->GetName().rfind(name, 0) == 0 &&
                rect->GetTransform()->GetParent() != nullptr)
                found.push_back(rect);
        return found;
    };

    vfx->PopParticleVFX(sparkle, {1.0f, 2.0f}, 0.5f);
    vfx->PopUpgradedParticles({4.0f, 5.0f, 6.0f}, glm::vec3(3.0f));
    vfx->PhotoParticles({0.0f, 0.0f}, {10.0f, 0.0f});
    std::vector<engine::RectTransform*> placed = copies("Sparkle");
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0]->GetTransform()->GetParent(), canvas->GetTransform());
    EXPECT_EQ(placed[0]->GetTransform()->GetPosition(), glm::vec3(1, 2, 0));
    EXPECT_EQ(placed[0]->GetTransform()->localScale, glm::vec3(1.0f));
    std::vector<engine::RectTransform*> photo = copies("Photo");
    ASSERT_EQ(photo.size(), 1u);
    // Upgrade copies are recognised by the scale of 3 that was asked for, not by a parent, so the
    // count says nothing about where in the scene they are put.
    auto scaledUpgrades = [this] {
        int count = 0;
        for (engine::RectTransform* rect : runtime->FindObjectsOfType<engine::RectTransform>(true))
            if (rect->GetSceneObject()->GetName().rfind("Upgrade", 0) == 0 &&
                rect->GetTransform()->localScale == glm::vec3(3.0f))
                ++count;
        return count;
    };
    EXPECT_EQ(scaledUpgrades(), 1);

    // At 0.6 s the sparkle's half second is over and the photo has arrived, but the upgrade's
    // second is not up. Five more steps make 1.1 s, which ends that too and leaves only the photo.
    runtime->StepFrames(6, 0.1f);
    EXPECT_TRUE(copies("Sparkle").empty()) << "gone after half a second";
    EXPECT_EQ(photo[0]->anchoredPosition(), glm::vec2(10.0f, 0.0f)) << "landed";
    runtime->StepFrames(5, 0.1f);
    EXPECT_EQ(scaledUpgrades(), 0) << "gone after a second";
    EXPECT_EQ(copies("Photo").size(), 1u) << "the photo removes itself";
}

// A decay clock shows only over a button that decays and has a clock point, on "<button>_DecayCanvas", with
// the button's durations.
TEST_F(VFXManagerFlightTest, DecayClocksNeedDecayAndAClockPoint) {
    engine::SceneObject* clockObject = engine::SceneObject::Create("DecayTemplate");
    clockObject->SetActive(false);
    vfx->decayClock = clockObject->AddComponent<DecayClock_UI>();
    struct Case {
        const char* name;
        bool decays;
        bool point;
        bool shown;
    } cases[] = {
        {"Steady", false, true, false}, {"Pointless", true, false, false}, {"Grill", true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* button = engine::SceneObject::Create(c.name)->AddComponent<SelfCookingItemButton>();
        button->decays = c.decays;
        button->readyDuration = 2000;
        // Skipped for "Pointless", which decays but has nowhere to put a clock. "Steady" has the
        // point but no decay, so the two cases test each condition by itself.
        if (c.point) button->clockPoint.Add(button, AnchorPoint(), "clockPoint");
        KTN::GameEventSystem::Events().selfCookingStarted.Invoke(button);
        // The clock is looked up by the button it belongs to and not by a count, so the template
        // and clocks left from earlier cases cannot be taken for it.
        DecayClock_UI* shown = nullptr;
        for (DecayClock_UI* clock : runtime->FindObjectsOfType<DecayClock_UI>(true))
            if (clock->parentButton == button) shown = clock;
        // Compares presence with the expectation in both directions. A case that rightly has no
        // clock then leaves the pass on the next line, before the pointer is used.
        ASSERT_EQ(shown != nullptr, c.shown);
        if (!shown) continue;
        EXPECT_EQ(shown->GetTransform()->GetParent()->GetSceneObject()->GetName(),
                  std::string(c.name) + "_DecayCanvas");
        EXPECT_EQ(shown->CookingDuration, button->selfCookingDuration);
        EXPECT_EQ(shown->ReadyDuration, 2000);
        EXPECT_EQ(shown->DecayDuration, button->decayDuration);
    }
}

// A likes particle flies from its pool and arrives as `SmcParticleReachedScore` after the travel time.
TEST_F(VFXManagerFlightTest, LikesParticlesArriveAsTheirEvent) {
    int arrived = 0;
    {
        auto context = KTN::GameEventSystem::Context(this);
        KTN::GameEventSystem::Events().SmcParticleReachedScore.AddListener(
            KTN::Listener::Of([&] { ++arrived; }));
    }
    KTN::GameEventSystem::Events().SmcParticleSpawn.Invoke(
        SmcParticleDestination{{0.0f, 0.0f}, {5.0f, 5.0f}});
    // The likes particle shares its template with the hearts but has to come from its own pool.
    EXPECT_EQ(vfx->smcParticlesPool->ActiveObjects(), 1);
    runtime->StepFrames(14, 1.0f / 30.0f);
    EXPECT_EQ(arrived, 0);
    runtime->StepFrames(2, 1.0f / 30.0f);
    EXPECT_EQ(arrived, 1);
}

// The gameplay below the interface reaches the manager and a customer's hearts display through the hooks
// the interface installs when it registers: each call flies its heart or flash, and none without its
// customer or its points; the customer's own fade of its hearts runs on the customer.
TEST_F(VFXManagerFlightTest, TheGameplaysHooksReachTheManagerAndTheHeartsDisplay) {
    const HudHooks& hooks = HudHooks::Installed();
    // The hooks are called directly further down, so a missing one must stop the test here with a
    // message instead of failing inside a call.
    ASSERT_TRUE(hooks.popHeartFromButtonToScore && hooks.popHeartFromPointToScore &&
                hooks.popHeartFromStationToCustomer && hooks.photoParticles && hooks.heartsCanvas &&
                hooks.moodDisplayOf && hooks.firstHeartPosition)
        << "the interface installs its hooks when it registers";
    auto flights = [] { return MoveTransformWithCMR::Instance()->movingObjects.size(); };
    GameButton* button = engine::SceneObject::Create("Flower")->AddComponent<GameButton>();
    engine::Transform* from = engine::SceneObject::Create("From")->GetTransform();
    engine::Transform* to = engine::SceneObject::Create("To")->GetTransform();
    to->SetPosition({10.0f, 0.0f, 0.0f});
    vfx->photoVFX = engine::SceneObject::Create("Photo");
    vfx->photoVFX->AddComponent<engine::RectTransform>();
    auto photos = [this] {
        size_t count = 0;
        for (engine::RectTransform* rect : runtime->FindObjectsOfType<engine::RectTransform>(true))
            if (rect->GetSceneObject()->GetName().rfind("Photo", 0) == 0 && rect->GetTransform()->GetParent())
                ++count;
        return count;
    };
    const struct {
        const char* name;
        std::function<void()> call;
        size_t flights, photos;
    } cases[] = {
        {"a heart from a button", [&] { hooks.popHeartFromButtonToScore(button); }, 1, 0},
        {"a heart from a point", [&] { hooks.popHeartFromPointToScore(glm::vec2(5.0f, 6.0f)); }, 1, 0},
        {"a mood heart to the customer", [&] { hooks.popHeartFromStationToCustomer(nullptr, customer); }, 1,
         0},
        {"no mood heart without a customer", [&] { hooks.popHeartFromStationToCustomer(nullptr, nullptr); },
         0, 0},
        {"the photo flash", [&] { hooks.photoParticles(from, to); }, 1, 1},
        {"no flash without a point", [&] { hooks.photoParticles(from, nullptr); }, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Nothing steps time between the cases, so flights and photos of earlier cases are still
        // there. Taking the difference around the one call removes them from the result.
        const size_t flightsBefore = flights(), photosBefore = photos();
        c.call();
        EXPECT_EQ(flights() - flightsBefore, c.flights);
        EXPECT_EQ(photos() - photosBefore, c.photos);
    }
    EXPECT_EQ(hooks.heartsCanvas(), canvas);

    // The display is added only now, so the mood heart in the cases above already flew to a
    // customer that had none: the flight does not need a display to start.
    auto* display = customer->GetSceneObject()->AddComponent<CustomerMoodUI>();
    display->customerMood = mood;
    display->canvasGroup = customer->GetSceneObject()->AddComponent<engine::CanvasGroup>();
    runtime->StepFrames(60, 1.0f / 30.0f);  // past the display's own fade-in as it starts
    EXPECT_EQ(hooks.moodDisplayOf(customer->GetSceneObject()), display);
    EXPECT_EQ(hooks.moodDisplayOf(button->GetSceneObject()), nullptr);
    EXPECT_EQ(hooks.firstHeartPosition(display), display->FirstHeartPosition());
    // A quarter is neither the start nor the end of the fade that follows, so the later checks can
    // tell a fade that is still waiting from one that has begun or finished.
    hooks.SetMoodDisplayAlpha(customer->GetSceneObject(), 0.25f);
    EXPECT_FLOAT_EQ(display->canvasGroup->alpha, 0.25f);
    customer->HideMoodHearts();  // from 1 to 0 after 1 s, over 0.5 s
    // Twenty frames are 0.67 s, inside the one second of waiting, so the alpha set through the
    // hook must be untouched. Forty more make 2 s, past the end of the fade at 1.5 s.
    runtime->StepFrames(20, 1.0f / 30.0f);
    EXPECT_FLOAT_EQ(display->canvasGroup->alpha, 0.25f) << "still waiting";
    runtime->StepFrames(40, 1.0f / 30.0f);
    EXPECT_FLOAT_EQ(display->canvasGroup->alpha, 0.0f);
}

}  // namespace
