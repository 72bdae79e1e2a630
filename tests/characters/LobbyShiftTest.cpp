#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "ScriptPlayer.h"
#include "app/data/LevelBalancing.h"
#include "characters/Customer.h"
#include "characters/CustomerAndAnimation.h"
#include "characters/PersistentCustomer.h"
#include "characters/Zozuzer.h"
#include "engine/AnimationClip.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "level/LevelComposition.h"
#include "level/LevelCustomerList.h"
#include "level/LevelScheduler.h"
#include "stations/CheckoutStation.h"
#include "stations/Station.h"

namespace {

// A whole lobby shift, headless, on the content of tests/characters/fixtures/Shift. The scene
// "Scenes/LobbyShift" holds the desk kind (two desks behind a three-spot queue), the lounge kind (one
// lounge, a coffee machine and a waiting room of two seats), a two-spot checkout, a sofa of persistent
// customers with their manager, the luggage desk with its porter, the hero, and the customer list that the
// balancing "Levels/LobbyShift" plays: eight records, among them a visit for the sofa, a customer with a
// single heart, one that stretches at its desk after checking in, one with luggage, which it leaves at
// the luggage desk for the porter before it checks in, and one that finds the checkout full.
// The level is loaded and made ready as the game start does; the hero follows "Scripts/LobbyShift.txt".
class LobbyShiftTest : public GameTestFixture {
protected:
    static constexpr float kFrame = 1.0f / 30.0f;
    static constexpr int kFrameCap = 30 * 180;  // three minutes of play

    // The course of one customer's visit, each event with its level time.
    struct Visit {
        std::string name;
        std::vector<std::string> events;
        int exits = 0;
        bool served = false;
        bool angry = false;
        bool persistent = false;
    };

    LobbyShiftTest() {
        contentDir = (std::filesystem::path(TEST_FIXTURE_DIR) / ".." / "characters" / "fixtures" / "Shift")
                         .lexically_normal();
    }
    void SetUp() override {
        GameTestFixture::SetUp();
        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = context;
        events.customerSpawned.AddListener(KTN::Listener::Of([this](Customer* c) { Note(c, "spawned"); }));
        events.customerCheckout.AddListener(KTN::Listener::Of([this](Customer* c) {
            if (Visit* visit = Note(c, "checkout")) visit->served = true;
        }));
        events.OnCustomerRageQuit.AddListener(KTN::Listener::Of([this](Customer* c) {
            if (Visit* visit = Note(c, "rage")) visit->angry = true;
        }));
        events.customerLeavesCheckout.AddListener(KTN::Listener::Of([this](Customer* c) {
            if (Visit* visit = Note(c, "leaves checkout")) visit->angry = true;
        }));
        events.customerExit.AddListener(KTN::Listener::Of([this](Customer* c) {
            if (Visit* visit = Note(c, "exit")) ++visit->exits;
        }));
        // The work clip tells a self treatment from a customer's work after the hero's service.
        events.customerStartedWork.AddListener(KTN::Listener::Of([this](CustomerAndAnimation work) {
            if (work.animation.clip && work.animation.clip->GetName() == "Stretch")
                Note(work.customer, "stretches");
        }));
        events.zozuzerAfkState.AddListener(KTN::Listener::Of([this](bool idle) {
            if (!idle) ++porterTrips;
        }));
        events.levelFinished.AddListener(KTN::Listener::Of([this] { finished = true; }));
    }
    void TearDown() override {
        KTN::GameEventSystem::UnregisterFromAllEvents(this);
        GameTestFixture::TearDown();
    }

    // The visit of a customer, or none for an event without one (a dropped persistent visit).
    Visit* Note(Customer* customer, const std::string& what) {
        const std::string at = what + "@" + std::to_string(LevelScheduler::levelTime());
        if (customer == nullptr) {
            course += "(none) " + at + "\n";
            return nullptr;
        }
        Visit& visit = visits[customer];
        visit.name = customer->GetSceneObject()->GetName();
        visit.persistent = dynamic_cast<PersistentCustomer*>(customer) != nullptr;
        visit.events.push_back(at);
        course += visit.name + " " + at + "\n";
        return &visit;
    }

    // Loads and readies the level, then plays the tap script until the level has finished.
    void PlayShift() {
        // A landscape phone: the whole lobby is on screen, so every named tap lands.
        engine::Screen::SetResolution(1920, 1080, true);
        runtime->Scenes().LoadScene("Scenes/LobbyShift");
        runtime->Step(kFrame);
        composition.balancing = runtime->GetResources().Load<LevelBalancing>("Levels/LobbyShift");
        ASSERT_NE(composition.balancing, nullptr);
        KTN::EventHolder& events = KTN::GameEventSystem::Events();
        events.levelLoaded.Invoke(&composition);
        events.levelReady.Invoke(&composition);
        const std::filesystem::path file = contentDir / "Scripts" / "LobbyShift.txt";
        std::optional<InputScript> taps = InputScript::Load(file);
        ASSERT_TRUE(taps.has_value());
        ScriptPlayer player(*runtime, std::move(*taps), file.string());
        for (int frame = 0; frame < kFrameCap && !finished; ++frame) {
            player.Before(frame);
            runtime->Step(kFrame);
            if (const CheckoutStation* checkout = CheckoutStation::Instance()) {
                const auto inLine =
                    std::count_if(checkout->customerSpots.begin(), checkout->customerSpots.end(),
                                  [](const CheckoutStation::Spot& spot) { return !spot.IsFree(); });
                longestLine = std::max(longestLine, static_cast<int>(inLine));
            }
        }
    }

    LevelComposition composition;
    std::map<Customer*, Visit> visits;
    std::string course;
    int porterTrips = 0;
    int longestLine = 0;
    bool finished = false;
};

}  // namespace

TEST_F(LobbyShiftTest, EveryCustomerIsServedOrLeavesAngryExitsOnceAndNoneIsLeft) {
    engine::LogCapture log;
    PlayShift();
    ASSERT_TRUE(finished) << course;

    // One visit per record: seven customers who came in and the sofa's persistent customer.
    const auto* list = runtime->FindObjectOfType<LevelCustomerList>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(visits.size(), list->customerList.size()) << course;
    std::set<std::string> angry;
    for (const auto& [customer, visit] : visits) {
        EXPECT_EQ(visit.exits, 1) << visit.name << "\n" << course;
        EXPECT_NE(visit.served, visit.angry) << visit.name << "\n" << course;
        if (visit.angry) angry.insert(visit.name);
        if (!visit.persistent) {
            EXPECT_EQ(visit.events.front().rfind("spawned@", 0), 0u) << visit.name;
        }
    }
    // Two leave angry: the customer with a single heart, left waiting in the second seat, and the lounge
    // customer served while both checkout spots were held, who raises OnCustomerRageQuit as it walks out.
    EXPECT_EQ(angry, (std::set<std::string>{"Customer 3500", "Customer 5000"})) << course;

    // Nobody is left but the staff of the scene: the persistent customer, back on its sofa and free for
    // the next visit, and the porter, idle.
    int persistentLeft = 0, portersLeft = 0;
    for (Customer* customer : runtime->FindObjectsOfType<Customer>()) {
        if (auto* persistent = dynamic_cast<PersistentCustomer*>(customer)) {
            ++persistentLeft;
            EXPECT_TRUE(persistent->IsAvailable());
            EXPECT_EQ(persistent->currentStation()->GetSceneObject()->GetName(), "Sofa");
        } else if (auto* porter = dynamic_cast<Zozuzer*>(customer)) {
            ++portersLeft;
            EXPECT_FALSE(porter->Busy());
        } else {
            ADD_FAILURE() << customer->GetSceneObject()->GetName() << " is still in the lobby\n" << course;
        }
    }
    EXPECT_EQ(persistentLeft, 1);
    EXPECT_EQ(portersLeft, 1);
    // Both checkout spots were held at once, and the second customer moved up to pay.
    EXPECT_EQ(longestLine, 2);
    // The second desk customer, checked in, stretched at its desk before it went to pay.
    std::set<std::string> stretched;
    for (const auto& [customer, visit] : visits)
        if (std::any_of(visit.events.begin(), visit.events.end(),
                        [](const std::string& event) { return event.rfind("stretches@", 0) == 0; }))
            stretched.insert(visit.name);
    EXPECT_EQ(stretched, (std::set<std::string>{"Customer 1500"})) << course;
    // The luggage customer's piece went out with the porter, once.
    EXPECT_EQ(porterTrips, 1) << course;

    // The shift runs clean: no error, assert or exception line.
    for (const engine::LogLine& line : log.Lines())
        EXPECT_TRUE(line.type != engine::LogType::Error && line.type != engine::LogType::Assert &&
                    line.type != engine::LogType::Exception)
            << engine::LogTypeName(line.type) << ": " << line.message;
}
