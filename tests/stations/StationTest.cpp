/*
 * Exercises stations in a running scene: how one is chosen, reserved, occupied and freed, when the
 * hero can work there, which state parameters it creates, how upgrades copy its kind, and how it
 * answers taps, pointers and missing set-up. The fixture supplies one desk kind with three
 * services to choose from, and helpers that build stations and customers. Most flows go through
 * MakeStation, MakeCustomer and Seat, in that order, since a customer has to reserve before
 * arriving. Two field visitors fill and list a kind's described fields, so that a copy can be
 * compared with its source.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "StationsFixture.h"
#include "characters/Character.h"
#include "characters/Customer.h"
#include "characters/CustomerAndAnimation.h"
#include "characters/CustomerOrderStates.h"
#include "characters/CustomerParameters.h"
#include "characters/Hero.h"
#include "characters/HeroSimpleGameStateParam.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/CanvasGroup.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Sprite.h"
#include "hud/CustomerMoodUI.h"
#include "minigames/gestures/SimpleGame.h"
#include "stations/Inventory.h"
#include "stations/LootObject.h"
#include "stations/QueueStation.h"
#include "stations/Service.h"
#include "stations/ServiceBalloon.h"
#include "stations/ShopUpgrade.h"
#include "stations/Station.h"
#include "stations/StationController.h"
#include "stations/StationParameters.h"

namespace {

// A character that is neither the hero nor a customer.
class Walker : public CharacterBehaviour {
public:
    // Gives the class its own engine type, with CharacterBehaviour as the base.
    ENGINE_TYPE(Walker, CharacterBehaviour)
    void Tick() override {}
    void OnActionFinished() override {}
};

class StationTest : public StationsTest {
protected:
    void SetUp() override {
        StationsTest::SetUp();
        desk = AddAsset<StationParameters>("Stations/Desk");
        tray = AddAsset<ProductRequest>("Services/Tray");
        tray->products = {tea()};
        massage = AddAsset<Treatment>("Services/Massage");
        nap = AddAsset<SelfTreatment>("Services/Nap");
        // nap is left out of the desk's list; tests that need a self-treatment put it in a kind or
        // an order of their own.
        desk->services = {tray, massage};
    }

    // The asset's name is the part of the path after the first slash, so "Stations/Desk" is named
    // "Desk". The name matters, because kinds are compared and services are looked up by it. The
    // resources take ownership, and the returned pointer is for use only.
    template <class T>
    T* AddAsset(const std::string& path) {
        auto asset = std::make_unique<T>();
        asset->SetName(path.substr(path.find('/') + 1));
        return static_cast<T*>(runtime->GetResources().Add(path, std::move(asset)));
    }
    Station* MakeStation(const std::string& name, StationParameters* kind, int level = 0,
                         bool heroPoint = true) {
        return MakeButton<Station>(name, [&](Station& s) {
            s.parameters = kind;
            s.currentUpgradeLevel = level;
            // Three upgrade entries, so that ApplyUpgradeLevel can be called with levels 0 to 2.
            s.availableUpgrades.resize(3);
            // Left out when a test needs a station that the hero has no point to walk to.
            if (heroPoint) AddPoint(s, &Station::heroPoints, "heroPoints");
        });
    }
    // A customer whose current order is the service at a desk.
    Customer* MakeCustomer(const std::string& name, Service* service) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->AddComponent<Character>();
        auto* customer = object->AddComponent<Customer>();
        auto record = std::make_unique<CustomerParameters>();
        record->orderList = {CustomerParameters::Order(desk, service)};
        customer->parameters = record.get();
        // The customer gets a plain pointer, so the record is kept here for as long as the fixture
        // lives. The newest customer's order can then be found through records.back().
        records.push_back(std::move(record));
        return customer;
    }
    // Reserves first, because an arrival without the reservation is ignored and the station would
    // stay empty.
    Station* Seat(Station* station, Customer* customer) {
        station->ReserveStation(customer);
        station->CustomerHasArrived(customer);
        return station;
    }

    StationParameters* desk = nullptr;
    ProductRequest* tray = nullptr;
    Treatment* massage = nullptr;
    SelfTreatment* nap = nullptr;
    std::vector<std::unique_ptr<CustomerParameters>> records;
};

TEST_F(StationTest, SearchPrefersTheHighestLevelAmongFreeStations) {
    struct Case {
        std::vector<int> levels;  // of A, B, C, registered in that order
        std::vector<bool> free;
        const char* expected;
    };
    // A free station beats a higher level: with levels 0, 2, 2 and A alone free, the answer is A.
    // With none free a station is still returned. Between equal levels no fixed side wins: 0, 2, 2
    // gives the later C, while 2, 2, 0 gives the earlier A, both with none free.
    const std::vector<Case> cases = {
        {{0, 2, 2}, {true, false, false}, "A"},  {{0, 2, 2}, {false, true, false}, "B"},
        {{0, 2, 2}, {false, false, false}, "C"}, {{2, 2, 0}, {false, false, false}, "A"},
        {{0, 2, 2}, {true, true, true}, "C"},
    };
    StationParameters* lounge = AddAsset<StationParameters>("Stations/Lounge");
    for (const Case& c : cases) {
        std::vector<Station*> made;
        for (int i = 0; i < 3; ++i) {
            made.push_back(MakeStation(std::string(1, char('A' + i)), desk, c.levels[i]));
            // Blocking is the test's way to make a station count as not free without seating a
            // customer.
            made.back()->Blocked = !c.free[i];
        }
        // Free and of a higher level than the others, but of another kind, so it must not be
        // found.
        Station* other = MakeStation("Other", lounge, 5);
        Station* found = Station::GetBestAvailableStationWithParameters(desk);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->name(), c.expected) << c.levels[0] << c.levels[1] << c.levels[2];
        // The search goes through a registry shared by all stations; those left over from this
        // case would compete in the next one.
        for (Station* s : made) engine::DestroyImmediate(s->GetSceneObject());
        engine::DestroyImmediate(other->GetSceneObject());
    }
    EXPECT_TRUE(Station::allStations().empty()) << "disabled stations leave the registry";
    EXPECT_EQ(Station::GetBestAvailableStationWithParameters(desk), nullptr);
}

TEST_F(StationTest, AnUpgradedStationKeepsItsKindInAPrivateCopy) {
    engine::Sprite upgradedBalloon;
    Station* station = MakeStation("Desk 1", desk);
    station->availableUpgrades[1].balloonSprite = &upgradedBalloon;
    station->ApplyUpgradeLevel(0);
    // The second upgrade starts from a station whose kind has already been copied once, so the
    // name and the services have to survive repeated copying.
    station->ApplyUpgradeLevel(1);
    ASSERT_NE(station->parameters, desk);
    EXPECT_EQ(station->parameters->GetName(), "Desk");
    EXPECT_EQ(station->GetBallonSprite(), &upgradedBalloon);
    EXPECT_EQ(desk->balloonSprite, nullptr) << "the shared asset is untouched";
    EXPECT_EQ(station->parameters->GetServiceByName("Massage"), massage);
    // The search is given the shared asset while the station holds its copy. They are different
    // objects, and the station is still found because kinds are equal by name.
    EXPECT_EQ(Station::GetBestAvailableStationWithParameters(desk), station);
}

namespace {

// Sets every field a description walks to a value unlike the one it had: bools flipped, numbers moved,
// strings lengthened, arrays of two elements, references to the first candidate that fits.
class FillEveryField final : public engine::FieldVisitor {
public:
    explicit FillEveryField(std::vector<engine::Object*> candidates) : candidates(std::move(candidates)) {}

    // True because this visitor supplies the values; the count set in BeginArray travels the same
    // way.
    bool IsReading() const override { return true; }
    void Bool(std::string_view, bool& value) override { value = !value; }
    void Int32(std::string_view, int32_t& value) override { value += Next(); }
    void Int64(std::string_view, int64_t& value) override { value += Next(); }
    void UInt32(std::string_view, uint32_t& value) override { value += static_cast<uint32_t>(Next()); }
    // The added half gives the value a fraction, and the growing counter makes neighbouring fields
    // change by different amounts.
    void Float(std::string_view, float& value) override { value += static_cast<float>(Next()) + 0.5f; }
    void Double(std::string_view, double& value) override { value += Next() + 0.5; }
    void String(std::string_view, std::string& value) override { value += "filled" + std::to_string(Next()); }
    void Floats(std::string_view, float* values, const char* const*, int count) override {
        for (int i = 0; i < count; ++i) values[i] += static_cast<float>(Next());
    }
    // Takes the first candidate that the kind accepts and that is not the present target, so the
    // reference is sure to change. If none fits, the test fails and names the wanted type; a new
    // reference type in the kind then needs a candidate in the constructor's list.
    void Reference(std::string_view, engine::Object*& target, const engine::RefKind& kind) override {
        for (engine::Object* candidate : candidates)
            if (engine::Object* accepted = kind.accept(candidate); accepted && accepted != target) {
                target = accepted;
                return;
            }
        ADD_FAILURE() << "no candidate for a reference to " << kind.type->name();
    }
    // True lets the walk go into nested records, whose fields are to be filled as well.
    bool BeginRecord(std::string_view) override { return true; }
    void EndRecord() override {}
    bool BeginArray(std::string_view, size_t& count) override {
        count = 2;
        return true;
    }
    void EndArray() override {}

private:
    // Increments before returning, so the first amount is 1 and no number is left unchanged by
    // adding 0.
    int Next() { return ++filled; }
    std::vector<engine::Object*> candidates;
    int filled = 0;
};

// The fields a description walks, one line each ("services[1] = 0x..."), in order.
class ListEveryField final : public engine::FieldVisitor {
public:
    // The visitor lives for one walk, so the path and the element counters start afresh with each
    // list.
    static std::vector<std::string> Of(engine::RecordRef record) {
        ListEveryField list;
        record.Describe(list);
        return list.lines;
    }

    bool IsReading() const override { return false; }
    void Bool(std::string_view name, bool& value) override { Line(name, value ? "true" : "false"); }
    void Int32(std::string_view name, int32_t& value) override { Line(name, std::to_string(value)); }
    void Int64(std::string_view name, int64_t& value) override { Line(name, std::to_string(value)); }
    void UInt32(std::string_view name, uint32_t& value) override { Line(name, std::to_string(value)); }
    void Float(std::string_view name, float& value) override { Line(name, std::to_string(value)); }
    void Double(std::string_view name, double& value) override { Line(name, std::to_string(value)); }
    void String(std::string_view name, std::string& value) override { Line(name, '"' + value + '"'); }
    void Floats(std::string_view name, float* values, const char* const*, int count) override {
        std::string all;
        for (int i = 0; i < count; ++i) all += std::to_string(values[i]) + " ";
        Line(name, all);
    }
    // Writes the address, so two lists agree on a reference when both point to the same object,
    // not when the objects have equal contents.
    void Reference(std::string_view name, engine::Object*& target, const engine::RefKind&) override {
        std::ostringstream address;
        address << static_cast<const void*>(target);
        Line(name, address.str());
    }
    bool BeginRecord(std::string_view name) override {
        // The name is worked out before the step is pushed, because it depends on the enclosing
        // record or array. Inside an array, asking for it also moves on to the next index.
        path.push_back({Name(name), false, 0});
        return true;
    }
    void EndRecord() override { path.pop_back(); }
    bool BeginArray(std::string_view name, size_t& count) override {
        // The length gets a line of its own, so lists of different length differ even where their
        // common elements are equal.
        Line(name, std::to_string(count) + " elements");
        path.push_back({Name(name), true, 0});
        return true;
    }
    void EndArray() override { path.pop_back(); }

private:
    // One open record or array: its full path so far, whether it is an array and, if so, the index
    // its next element will get.
    struct Step {
        std::string name;
        bool array;
        size_t next;
    };
    // The path of a field, or of the next element inside an array.
    std::string Name(std::string_view name) {
        if (path.empty()) return std::string(name);
        Step& top = path.back();
        // The name passed in is not used for array elements. In an array called services, the
        // first call gives services[0] and the next services[1], so it must be called once for
        // each element line.
        if (top.array) return top.name + "[" + std::to_string(top.next++) + "]";
        return top.name + "." + std::string(name);
    }
    void Line(std::string_view name, const std::string& value) {
        lines.push_back(Name(name) + " = " + value);
    }
    std::vector<Step> path;
    std::vector<std::string> lines;
};

}  // namespace

// The upgrade's private copy of the kind keeps every field the kind describes: each is set unlike a new
// kind's, and the copy lists the same (the upgrade's balloon is the kind's own here).
TEST_F(StationTest, AnUpgradeKeepsEveryDescribedFieldOfTheKind) {
    engine::Sprite sprite;
    // The sprite serves the references to pictures and the treatment those to services.
    FillEveryField fill({&sprite, massage});
    desk->Describe(fill);
    const std::vector<std::string> filled = ListEveryField::Of(*desk);
    StationParameters fresh;
    // A line that a new kind and the filled one share means a field still at its default. Losing
    // such a field in the copy would go unnoticed, so this is checked before the copy is made.
    for (const std::string& line : ListEveryField::Of(fresh))
        EXPECT_EQ(std::count(filled.begin(), filled.end(), line), 0) << line << " was not set";

    Station* station = MakeStation("Desk 1", desk);
    // An upgrade puts its own balloon picture into the copy. With the same picture on both sides,
    // the two lists can be compared whole, without an exception for that field.
    station->availableUpgrades[0].balloonSprite = desk->balloonSprite;
    station->ApplyUpgradeLevel(0);
    // Stops here if no copy was made, since the comparison below would then set the desk against
    // itself.
    ASSERT_NE(station->parameters, desk);
    EXPECT_EQ(ListEveryField::Of(*station->parameters), filled);
}

TEST_F(StationTest, SelfTreatmentKindWithoutHeroPointsIsNotAccessible) {
    StationParameters* sofa = AddAsset<StationParameters>("Stations/Sofa");
    // A mixed list: the self-treatment stands beside a treatment, and without hero points the
    // station is still not accessible.
    sofa->services = {nap, massage};
    EXPECT_FALSE(MakeStation("Sofa 1", sofa, 0, false)->AccessibleByHero());
    EXPECT_TRUE(MakeStation("Sofa 2", sofa, 0, true)->AccessibleByHero());
    // Missing hero points alone are not enough; the desk's kind lists no self-treatment, so the
    // answer stays true.
    EXPECT_TRUE(MakeStation("Desk 1", desk, 0, false)->AccessibleByHero());
}

TEST_F(StationTest, OnlyTheReservingCustomerArrivesAndFreeingReportsItsService) {
    Station* station = MakeStation("Desk 1", desk);
    Customer* booked = MakeCustomer("Booked", massage);
    Customer* stranger = MakeCustomer("Stranger", massage);
    station->ReserveStation(booked);
    // An arrival by someone without the reservation leaves both sides as they were: no occupant,
    // the booking still standing, and no current station for the stranger.
    station->CustomerHasArrived(stranger);
    EXPECT_EQ(station->GetOccupant(), nullptr);
    EXPECT_EQ(station->GetCustomerReservation(), booked);
    EXPECT_EQ(stranger->currentStation(), nullptr);

    station->CustomerHasArrived(booked);
    EXPECT_EQ(station->GetOccupant(), booked);
    // Arriving turns the reservation into occupancy. The station is then no longer reserved, but
    // it is not free either.
    EXPECT_FALSE(station->IsReserved());
    EXPECT_EQ(booked->currentStation(), station);
    EXPECT_FALSE(station->IsFree());

    // Both listeners write to the same list, so the comparison also fixes the order: the station's
    // own callbacks run before the game-wide event. The callback still receives the service,
    // although the customer is leaving.
    station->OnLeave.push_back([&](Service* left) { heard.push_back("OnLeave " + left->GetName()); });
    Record<KTN::GameEvent<Station*>, Station*>(events().CustomerLeaveStation, "left",
                                               [](Station* const& s) { return s->name(); });
    station->FreeStation();
    EXPECT_EQ(heard, (std::vector<std::string>{"OnLeave Massage", "left Desk 1"}));
    EXPECT_TRUE(station->IsFree());

    station->ReserveStation(stranger);
    // Destroyed while still holding the reservation and without freeing it, which must not keep
    // the station taken.
    engine::DestroyImmediate(stranger->GetSceneObject());
    EXPECT_TRUE(station->IsFree()) << "a destroyed customer counts as none";
}

TEST_F(StationTest, HeroWorksOnlyForAWaitingOccupantItCanServe) {
    Inventory inventory(2);
    // Registered before any loot is handed out, so that the tea ends up in this inventory.
    inventory.RegisterEvents();
    auto* office = AddAsset<OfficeCheckoutTreatment>("Services/Office");
    struct Case {
        const char* name;
        Service* service;
        bool outOfOrder;
        bool heroCarriesTea;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"products missing", tray, false, false, false},
        {"products carried", tray, false, true, true},
        {"office checkout needs no product", office, false, false, true},
        {"treatment", massage, false, false, true},
        {"out of order", massage, true, false, false},
    };
    for (const Case& c : cases) {
        // Reservations and slots are cleared for each case. Otherwise the tea of the second case
        // would still be carried when the office checkout is to show that it needs none.
        inventory.CancelAllReservations();
        for (int i = 0; i < inventory.GetCapacity(); ++i) inventory.GetSlotAt(i)->Empty();
        if (c.heroCarriesTea) LootObject(tea()).Execute();
        Station* station = Seat(MakeStation(c.name, desk), MakeCustomer("Guest", c.service));
        station->IsOutOfOrder = c.outOfOrder;
        EXPECT_EQ(station->CanHeroWorkOnButton(nullptr), c.expected) << c.name;
    }
    EXPECT_FALSE(MakeStation("Empty", desk)->CanHeroWorkOnButton(nullptr)) << "no occupant";
    Customer* busy = MakeCustomer("Busy", massage);
    // This customer is seated with a service the hero could do, so the working state alone is what
    // turns the answer to false.
    busy->GetCharacter()->work(true);
    EXPECT_FALSE(Seat(MakeStation("Working", desk), busy)->CanHeroWorkOnButton(nullptr))
        << "occupant working";
}

TEST_F(StationTest, StateParameterFollowsTheStationsCopyOfTheService) {
    Station* station = MakeStation("Desk 1", desk);
    Customer* guest = MakeCustomer("Guest", massage);
    Customer* other = MakeCustomer("Other", massage);
    massage->heroTimedAnimation.duration = 1200;

    auto param = station->CreateStateParam(guest);
    // Points into the object that param owns, so param has to stay alive while work is used.
    auto* work = dynamic_cast<StationWorkStateParam*>(param.get());
    ASSERT_NE(work, nullptr);
    EXPECT_EQ(work->animation.duration, 1200);
    // Equal despite an empty animation in place of the 1200 ms one: the comparison goes by station
    // and customer. The next two checks change one of these at a time.
    StationWorkStateParam same(station, TimedAnimation(), guest);
    EXPECT_TRUE(work->Equals(&same));
    EXPECT_FALSE(
        work->Equals(std::make_shared<StationWorkStateParam>(station, TimedAnimation(), other).get()));
    EXPECT_FALSE(work->Equals(
        std::make_shared<StationWorkStateParam>(MakeStation("Desk 2", desk), TimedAnimation(), guest).get()));

    auto* gestures = AddAsset<SimpleGame>("Games/Gestures");
    // Giving the service a game changes the type of parameter made for the same customer at the
    // same station, from plain work to the gesture game.
    massage->resultGame.gameTemplate = gestures;
    EXPECT_NE(dynamic_cast<HeroSimpleGameStateParam*>(station->CreateStateParam(guest).get()), nullptr);
    EXPECT_EQ(station->CreateStateParam(MakeCustomer("Napper", nap)), nullptr) << "not a hero service";
}

TEST_F(StationTest, TapsAndShiftStartGiveTheStationsFeedback) {
    Station* upgraded = MakeStation("Desk 1", desk);
    upgraded->justUpgraded = true;
    Station* plain = MakeStation("Desk 2", desk);
    Station* disabled = MakeStation("Desk 3", desk);
    // Marked as upgraded like the first desk, so that being disabled is the one reason for it not
    // to blink.
    disabled->justUpgraded = true;
    disabled->SetEnabled(false);
    auto name = [](auto* const& b) { return b->name(); };
    Record<GameButtonEvent, GameButton*>(events().gameButtonClicked, "clicked", name);
    Record<StationEvent, Station*>(events().stationClicked, "station", name);
    plain->OnClicked();
    // One tap raises two events, the one for buttons in general first and the one for stations
    // after it.
    EXPECT_EQ(heard, (std::vector<std::string>{"clicked Desk 2", "station Desk 2"}));

    events().startOfShift.Invoke(nullptr);
    // Counts the blink requests noted by the station's material control, so a station that blinked
    // twice would be noticed too.
    auto flicks = [](Station* s) {
        const auto& requests = s->GetMaterialControler()->requests;
        return std::count(requests.begin(), requests.end(), "FlickBlink");
    };
    EXPECT_EQ(flicks(upgraded), 1);
    EXPECT_EQ(flicks(plain), 0);
    EXPECT_EQ(flicks(disabled), 0) << "a disabled station listens to nothing";
}

TEST_F(StationTest, SetUpErrorsAreReportedByName) {
    // Made without a set-up callback, so no kind and no points are given to it here.
    Station* bare = MakeButton<Station>("Desk 1");
    auto* image = engine::SceneObject::Create("Sign", bare->GetTransform())->AddComponent<engine::Image>();
    engine::Sprite sign;
    sign.SetName("SignSprite");
    // The image gets a named sprite and no material, which is enough for the material complaint
    // and puts the sprite's name into it.
    image->sprite = &sign;
    engine::LogCapture log;
    bare->SanityCheck();
    for (const char* line :
         {"Station Desk 1 has no services set!", "Station Desk 1 has no hero points",
          "Station Desk 1 has no customer point set!",
          "Station Desk 1 has an image (SignSprite) that doesn't use MAT_SpriteEnvironment"})
        EXPECT_EQ(log.Count(engine::LogType::Error, line), 1) << line;

    // The hero walks to hero points; every other character, the hero-less porter included, to customer
    // points.
    Hero* hero = MakeHero();
    Walker* porter = engine::SceneObject::Create("Porter")->AddComponent<Walker>();
    const std::vector<std::pair<CharacterBehaviour*, const char*>> walkers = {
        {hero, "No heroPoints defined at Station 'Desk 1'"},
        {MakeCustomer("Guest", massage), "No customerPoints defined at Station 'Desk 1'"},
        {porter, "No customerPoints defined at Station 'Desk 1'"},
    };
    for (const auto& [walker, message] : walkers) {
        try {
            bare->GetNearestCharacterPoint(walker);
            // Reached only if no exception was thrown; the expected message then tells which
            // walker was at fault.
            ADD_FAILURE() << message;
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
    EXPECT_THROW(bare->CreateStateParams(), std::exception);
}

TEST_F(StationTest, ControllerFollowsOnlyCustomersOfItsStation) {
    auto controller = std::make_unique<engine::AnimatorController>();
    using Kind = engine::AnimatorControllerParameterType;
    controller->parameters = {{"start", Kind::Trigger, 0.0f, 0, false},
                              {"leave", Kind::Trigger, 0.0f, 0, false},
                              {"hasService", Kind::Bool, 0.0f, 0, false}};
    auto* asset = static_cast<engine::AnimatorController*>(
        runtime->GetResources().Add("Animation/Desk", std::move(controller)));
    Station* station = MakeStation("Desk 1", desk);
    auto* animator = station->GetSceneObject()->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController = asset;
    engine::SceneObject* holder = engine::SceneObject::Create("Controller");
    // Inactive while it is being filled, so that the controller starts up with its station,
    // services and trigger names in place. Activating it earlier would let it start before they
    // are set.
    holder->SetActive(false);
    station->GetTransform()->SetParent(holder->GetTransform());
    auto* driver = holder->AddComponent<StationController>();
    driver->services = {massage};
    driver->triggerWhenCustomerStartsWorking = "start";
    driver->triggerWhenCustomerLeaves = "leave";
    holder->SetActive(true);
    // The controller was not given a station; it has picked up the one placed under its holder.
    ASSERT_EQ(driver->station.Get(), station);

    // Has the same order as the other customer, so nothing but the station can tell the two apart.
    Customer* elsewhere = MakeCustomer("Elsewhere", massage);
    elsewhere->currentStation(MakeStation("Desk 2", desk));
    Customer* mine = MakeCustomer("Mine", massage);
    mine->currentStation(station);

    events().customerStartedWork.Invoke(CustomerAndAnimation{{}, elsewhere});
    EXPECT_FALSE(animator->GetBool("start"));
    events().customerStartedWork.Invoke(CustomerAndAnimation{{}, mine});
    EXPECT_TRUE(animator->GetBool("start"));
    EXPECT_TRUE(animator->GetBool("hasService"));
    // The customer at the other desk moves first. The leave trigger has to wait for the one whose
    // start of work the controller accepted.
    events().customerStartedMoving.Invoke(elsewhere);
    EXPECT_FALSE(animator->GetBool("leave")) << "only the customer it saw last";
    events().customerStartedMoving.Invoke(mine);
    EXPECT_TRUE(animator->GetBool("leave"));
}

}  // namespace

TEST_F(StationTest, PointerGoesToAnOccupantAskingForAStationElseToTheStation) {
    struct Case {
        const char* name;
        bool occupied;
        bool asking;
        bool customerHighlighted;
    };
    const std::vector<Case> cases = {
        {"occupant asking for a station", true, true, true},
        {"occupant asking for its service", true, false, false},
        {"no occupant", false, false, false},
    };
    for (const Case& c : cases) {
        Station* station = MakeStation(c.name, desk);
        // Made in all three cases, also when nobody is seated, so the last case shows that a
        // customer outside the station gets no highlight.
        Customer* guest = MakeCustomer("Guest", massage);
        auto* guestControl = guest->GetSceneObject()->AddComponent<SimpleInstancedMaterialControl>();
        guest->LinkParameters();
        if (c.occupied) Seat(station, guest);
        // Seated and then asking for a station: this state, not the seat alone, sends the pointer
        // on to the customer. In the second case the guest is seated too, but the station itself
        // lights up.
        if (c.asking) guest->ChangeState(std::make_shared<AskForStationParam>(records.back()->orderList[0]));
        station->OnPointerEnter();
        // Leaving has to reach the same target as entering, or a highlight would stay on; hence
        // the pair of fades is expected on one side and nothing on the other.
        station->OnPointerExit();
        const std::vector<std::string> fades = {"FadeInEmission", "FadeOutEmission"};
        EXPECT_EQ(guestControl->requests, c.customerHighlighted ? fades : std::vector<std::string>{})
            << c.name;
        EXPECT_EQ(station->GetMaterialControler()->requests,
                  c.customerHighlighted ? std::vector<std::string>{} : fades)
            << c.name;
    }
}

TEST_F(StationTest, AQueueSpotPointsAtItsCustomerAndNeverAtItself) {
    auto* spot = MakeButton<QueueStation>("Spot", [&](QueueStation& s) { s.parameters = desk; });
    // With nobody in the spot, a plain station would fade itself in and out here, while the queue
    // spot does nothing.
    spot->OnPointerEnter();
    spot->OnPointerExit();
    EXPECT_TRUE(spot->GetMaterialControler()->requests.empty());
    Customer* guest = MakeCustomer("Guest", massage);
    auto* guestControl = guest->GetSceneObject()->AddComponent<SimpleInstancedMaterialControl>();
    guest->LinkParameters();
    Seat(spot, guest);
    guest->ChangeState(std::make_shared<AskForStationParam>(records.back()->orderList[0]));
    spot->OnPointerEnter();
    spot->OnPointerExit();
    EXPECT_EQ(guestControl->requests, (std::vector<std::string>{"FadeInEmission", "FadeOutEmission"}));
    EXPECT_TRUE(spot->GetMaterialControler()->requests.empty());
    EXPECT_FALSE(spot->AccessibleByHero());
    EXPECT_FALSE(spot->CanHostSimpleGames());
}

TEST_F(StationTest, AKindThatHidesMoodsMakesTheArrivingCustomersHeartsTransparent) {
    auto* bath = AddAsset<StationParameters>("Stations/Bath");
    bath->IsHidingCustomersMood = true;
    bath->services = {massage};
    // The canvas group is returned with the guest, because its alpha is where hiding the hearts
    // shows.
    auto guestWithHearts = [&](const std::string& name) {
        Customer* guest = MakeCustomer(name, massage);
        auto* moodUI = guest->GetSceneObject()->AddComponent<CustomerMoodUI>();
        moodUI->canvasGroup = guest->GetSceneObject()->AddComponent<engine::CanvasGroup>();
        return std::pair{guest, moodUI->canvasGroup.Get()};
    };
    auto [bather, batherHearts] = guestWithHearts("Bather");
    auto [stranger, strangerHearts] = guestWithHearts("Stranger");
    auto [seated, seatedHearts] = guestWithHearts("Seated");
    Station* tub = MakeStation("Tub", bath);
    tub->ReserveStation(bather);
    // The tub is reserved for the bather, so this arrival is refused and must not hide the
    // stranger's hearts on the way.
    tub->CustomerHasArrived(stranger);
    EXPECT_FLOAT_EQ(strangerHearts->alpha, 1.0f) << "someone else's arrival changes nothing";
    tub->CustomerHasArrived(bather);
    EXPECT_FLOAT_EQ(batherHearts->alpha, 0.0f);
    Seat(MakeStation("Desk 1", desk), seated);
    EXPECT_FLOAT_EQ(seatedHearts->alpha, 1.0f) << "a kind that shows moods";
}

TEST_F(StationTest, ARequestWithoutTheProductsBlinksTheOccupantsServiceBalloon) {
    // Holds nothing yet, so the tea that the tray service asks for is missing.
    Inventory inventory(2);
    inventory.RegisterEvents();
    Customer* guest = MakeCustomer("Guest", tray);
    engine::SceneObject* balloonObject = engine::SceneObject::Create("Balloon");
    auto* balloon = balloonObject->AddComponent<ServiceBalloon>();
    balloon->errorImage = balloonObject->AddComponent<engine::Image>();
    // The station reaches the balloon through the occupant's character, so it has to be attached
    // before the hero's request.
    guest->GetCharacter()->SetBalloon(balloon);
    Station* station = Seat(MakeStation("Desk 1", desk), guest);

    // The question has a side effect: when it is refused for missing products, it also starts the
    // blink on the balloon. A caller that asks just to find out would make it blink too.
    EXPECT_FALSE(station->CanHeroWorkOnButton(nullptr));
    runtime->StepFrames(3, 0.05f);
    EXPECT_GT(balloon->errorImage->color.a, 0.0f) << "the mistake blinks on the balloon";

    // With the products carried there is no mistake to show.
    runtime->StepFrames(40, 0.05f);
    // The 40 frames before this are 2 s, time for the first blink to run out; what was left of it
    // would otherwise raise the alpha read at the end.
    LootObject(tea()).Execute();
    EXPECT_TRUE(station->CanHeroWorkOnButton(nullptr));
    runtime->StepFrames(3, 0.05f);
    EXPECT_FLOAT_EQ(balloon->errorImage->color.a, 0.0f);
}
