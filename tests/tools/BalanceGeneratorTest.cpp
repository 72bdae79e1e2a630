/*
 * Builds the balancing tools' screen from code, presses its actions and checks the customers,
 * preview rows, saved text and order rows that come out. Order rows and weight tables feed
 * GenerateListOfCustomers, which fills the customer list and its preview, and SaveBalance then
 * writes that list to a file named after the current location. The generator keeps its customers
 * between calls, so a test that wants new ones calls Clear first. The second fixture adds the
 * order popup and its station sets on top of the first, and its choices end up in the same order
 * list that the generator draws from.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "GameTestFixture.h"
#include "TestSupport.h"
#include "engine/Button.h"
#include "engine/InputField.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "level/Location.h"
#include "stations/Service.h"
#include "stations/StationParameters.h"
#include "tools/balancing/BalanceGenerator.h"
#include "tools/balancing/GeneratorInputs.h"
#include "tools/balancing/OrdersGenerator.h"

#if GAME_DEVELOPMENT
namespace {

using GCustomer = BalanceGenerator::GCustomer;

// The balancing screen built in code: one-value tables and ranges unless a test retypes them, a preview
// row template with its fields, an order row template, and a location "Lobby".
class BalanceGeneratorTest : public GameTestFixture {
protected:
    // The base set-up runs first because the working directory and the scene objects made here
    // depend on what it prepares.
    void SetUp() override {
        GameTestFixture::SetUp();
        location.SetName("Lobby");
        generator = engine::SceneObject::Create("Generator")->AddComponent<BalanceGenerator>();
        // Balance files go to a folder relative to the working directory: the test's own folder.
        workingDirectory.emplace(dir);
        // A relative path, so it resolves inside the test's folder for as long as workingDirectory
        // holds its scope.
        generator->savePath = "GeneratedBalance/";
        generator->customersCount = Field("5");
        generator->levelTime = Field("1000");
        generator->customersContainer = Container("Customers");
        // One entry with weight 100 is certain to be drawn, so the customer type is 2 and the
        // spawn point 1 without fixing a random seed.
        generator->smcGeneratorPanel = Table("Smc", {{"100", 2}});
        generator->spawnGeneratorPanel = Table("Spawn", {{"100", 1}});
        // Equal ends leave a range a single result: moods of 3 and 5 and one order per customer.
        // Tests that need more retype the fields.
        generator->initMoodGenerator = Range("InitMood", "3", "3");
        generator->maxMoodGenerator = Range("MaxMood", "5", "5");
        generator->ordersCountGenerator = Range("OrdersCount", "1", "1");
        // The order string that marks a customer as having luggage; it has to match the text of an
        // order row exactly as a test adds it.
        generator->luggageServiceExceptionString = "Desk.Luggage";
        generator->CurrentLocation = &location;

        engine::SceneObject* row = engine::SceneObject::Create("CustomerRow");
        auto* info = row->AddComponent<CustomerInfo>();
        info->rect = row->AddComponent<engine::RectTransform>();
        info->Go = row;
        // The loop goes over the addresses of the row's pointers, so that assigning through them
        // fills the members themselves with separate empty fields.
        for (engine::InputField** field :
             {&info->time, &info->smcType, &info->spawnPoint, &info->minMood, &info->maxMood, &info->luggage,
              &info->mc, &info->mcCount, &info->orders})
            *field = Field("", row->GetTransform());
        generator->customerInfoTemplate = info;

        // Generator and order list point at each other: the generator draws orders from the list,
        // and the list reads the generator's current location when the popup opens.
        orders = engine::SceneObject::Create("Orders")->AddComponent<OrdersGenerator>();
        orders->generator = generator;
        orders->ordersContainer = Container("OrderRows");
        engine::SceneObject* orderRow = engine::SceneObject::Create("OrderRow");
        auto* item = orderRow->AddComponent<OrderScrollItem>();
        item->rect = orderRow->AddComponent<engine::RectTransform>();
        item->Percent = Field("", orderRow->GetTransform());
        orders->orderScrollItemTemplate = item;
        generator->ordersGenerator = orders;
    }
    // Undoes SetUp in reverse: the working directory scope ends before the base fixture finishes
    // with the folder it points to.
    void TearDown() override {
        workingDirectory.reset();
        GameTestFixture::TearDown();
    }

    // An input field on its own object, holding the given text. With no parent it becomes a root
    // object.
    static engine::InputField* Field(const std::string& text, engine::Transform* parent = nullptr) {
        auto* field = engine::SceneObject::Create("Field", parent)->AddComponent<engine::InputField>();
        field->SetText(text);
        return field;
    }
    // A grid container of 40-pixel cells 10 apart.
    static engine::RectTransform* Container(const std::string& name) {
        // The cell height and the gap make 50 pixels per row, the figure behind the container
        // heights the tests expect: 5 rows give 250.
        engine::SceneObject* object = engine::SceneObject::Create(name);
        auto* grid = object->AddComponent<engine::GridLayout>();
        grid->cellSize = {200.0f, 40.0f};
        grid->spacing = {0.0f, 10.0f};
        return object->AddComponent<engine::RectTransform>();
    }
    // A weight table. The first part of an entry is the weight as typed text, the second the value
    // a draw returns. The object's name matters, since an error about a weight quotes it, as in
    // "Smc weight 1".
    static SmcGeneratorPanel* Table(const std::string& name,
                                    std::vector<std::pair<std::string, int>> entries) {
        auto* panel = engine::SceneObject::Create(name)->AddComponent<SmcGeneratorPanel>();
        for (const auto& [weight, value] : entries) panel->smcInputs.push_back({Field(weight), value});
        return panel;
    }
    // A from-to range whose object name appears in errors about its ends, as in "MaxMood to".
    static FromToInputGenerator* Range(const std::string& name, const std::string& from,
                                       const std::string& to) {
        auto* range = engine::SceneObject::Create(name)->AddComponent<FromToInputGenerator>();
        range->from = Field(from);
        range->to = Field(to);
        return range;
    }
    // Adds an order row and types its percentage. It relies on the new row being the last in the
    // list.
    void AddOrder(const std::string& order, const std::string& percent) {
        orders->AddOrder(order);
        orders->orderScrollItems.back()->Percent->SetText(percent);
    }
    // Reads in binary so that the \r\n line ends reach the comparison unchanged. A file that can't
    // be opened gives an empty string.
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Optional because the scope can start only once SetUp has the folder, and must end in
    // TearDown rather than with the fixture's destructor.
    std::optional<WorkingDirectoryScope> workingDirectory;
    // Owned by the fixture; the generator and the balance infos hold its address.
    Location location;
    BalanceGenerator* generator = nullptr;
    OrdersGenerator* orders = nullptr;
};

// A customer's time is its index times the level time over the count, cut to a whole number: with
// 3 customers in 1000 the third comes at 666, not 667. A count of 0 gives an empty list and an
// empty preview.
TEST_F(BalanceGeneratorTest, CustomersAreSpreadEvenlyOverTheLevelTimeAndPreviewed) {
    struct Case {
        const char* count;
        const char* time;
        std::vector<int> times;
    };
    for (const Case& c : {Case{"5", "1000", {0, 200, 400, 600, 800}}, Case{"3", "1000", {0, 333, 666}},
                          Case{"0", "1000", {}}}) {
        SCOPED_TRACE(c.count);
        // Without clearing, the customers of the previous case would stay and get further orders
        // instead of being replaced.
        generator->Clear();
        generator->customersCount->SetText(c.count);
        generator->levelTime->SetText(c.time);
        AddOrder("Desk.Key", "100");
        generator->GenerateListOfCustomers();
        std::vector<int> times;
        for (const GCustomer& customer : generator->customers) times.push_back(customer.Time);
        EXPECT_EQ(times, c.times);
        ASSERT_EQ(generator->customerInfos.size(), c.times.size());
        // Height is 50 pixels per row: 250 for five customers, 150 for three and 0 for none.
        EXPECT_FLOAT_EQ(generator->customersContainer->sizeDelta.y,
                        50.0f * static_cast<float>(c.times.size()));
        // Taking the last element of an empty list would be undefined, so the case without
        // customers stops here.
        if (!c.times.empty()) {
            const CustomerInfo* last = generator->customerInfos.back();
            EXPECT_EQ(last->time->text(), std::to_string(c.times.back()));
            EXPECT_EQ(last->smcType->text(), "2");
            EXPECT_EQ(last->spawnPoint->text(), "1");
            EXPECT_EQ(last->minMood->text(), "3");
            EXPECT_EQ(last->maxMood->text(), "5");
            // The preview puts "; " after an order's name, the last one included.
            EXPECT_EQ(last->orders->text(), "Desk.Key; ");
            EXPECT_EQ(last->GetTransform()->GetParent(), generator->customersContainer->GetTransform());
        }
        // Takes the row out again, so that the next case starts with a single row of 100 and not
        // two that add up to 200.
        orders->ClearOrdersList();
    }
}

TEST_F(BalanceGeneratorTest, OrderWeightsSetHowOftenEachIsDrawn) {
    AddOrder("Desk.Key", "30");
    AddOrder("Desk.Map", "70");
    int first = 0;
    // With 4000 draws at 0.30 the share's standard deviation is about 0.007, so a tolerance of
    // 0.03 is some four deviations wide and a chance failure is rare.
    const int draws = 4000;
    for (int i = 0; i < draws; ++i)
        first += orders->GetOrderString() == std::optional<std::string>("Desk.Key");
    EXPECT_NEAR(static_cast<double>(first) / draws, 0.30, 0.03);
}

TEST_F(BalanceGeneratorTest, WeightsShortOfAHundredCanDrawNothing) {
    engine::LogCapture log;
    // The entries' values are 7 and 8, so a result of 0 can't have come from the table: it is the
    // fallback when no weight is hit.
    SmcGeneratorPanel* panel = Table("Empty", {{"0", 7}, {"0", 8}});
    EXPECT_EQ(panel->GetRandomValue(), 0);
    EXPECT_EQ(log.Count(engine::LogType::Error, "Can't find smc value."), 1);

    // An order row of weight 0 gives no order, which is different from an error: the five
    // customers are still made, with empty order lists.
    AddOrder("Desk.Key", "0");
    EXPECT_EQ(orders->GetOrderString(), std::nullopt);
    generator->GenerateListOfCustomers();
    ASSERT_EQ(generator->customers.size(), 5u);
    EXPECT_TRUE(generator->customers[0].Orders.empty());
}

TEST_F(BalanceGeneratorTest, WithoutOrderRowsEveryDrawSaysSoAndCustomersGetNone) {
    engine::LogCapture log;
    // Two customers with one draw apiece explain the two errors counted below.
    generator->customersCount->SetText("2");
    generator->GenerateListOfCustomers();
    ASSERT_EQ(generator->customers.size(), 2u);
    EXPECT_TRUE(generator->customers[1].Orders.empty());
    EXPECT_EQ(log.Count(engine::LogType::Error, "You should choose orders "), 2);
}

TEST_F(BalanceGeneratorTest, RepeatedOrdersAreKeptOnceAndTheLuggageOrderSetsLuggage) {
    AddOrder("Desk.Luggage", "100");
    // Three draws from a list with one order give the same name three times; the customer keeps it
    // once.
    generator->ordersCountGenerator->from->SetText("3");
    generator->ordersCountGenerator->to->SetText("3");
    generator->GenerateListOfCustomers();
    ASSERT_EQ(generator->customers.size(), 5u);
    EXPECT_EQ(generator->customers[0].Orders, std::vector<std::string>{"Desk.Luggage"});
    EXPECT_EQ(generator->customers[0].Luggage, 1);

    // A second press draws one more order for each customer instead of new customers.
    orders->ClearOrdersList();
    // With the luggage row gone the added order can only be Desk.Key, and it lands behind the one
    // the customer already had.
    AddOrder("Desk.Key", "100");
    generator->GenerateListOfCustomers();
    ASSERT_EQ(generator->customers.size(), 5u);
    EXPECT_EQ(generator->customers[4].Orders, (std::vector<std::string>{"Desk.Luggage", "Desk.Key"}));
    EXPECT_EQ(generator->customerInfos.back()->orders->text(), "Desk.Luggage; Desk.Key; ");
}

// Fields are broken one at a time. The error has to name the broken field, and neither customers
// nor preview rows may be left behind by the failed attempt.
TEST_F(BalanceGeneratorTest, AFieldThatIsNoWholeNumberNamesItselfAndMakesNothing) {
    AddOrder("Desk.Key", "100");
    struct Case {
        engine::InputField* field;
        const char* text;
        const char* named;
    };
    // The texts cover letters, a fraction, an empty field and a number with a trailing sign.
    // Weights are numbered from 1 in the message, so smcInputs[0] is "weight 1".
    const Case cases[] = {
        {generator->customersCount, "abc", "customersCount"},
        {generator->levelTime, "10.5", "levelTime"},
        {generator->maxMoodGenerator->to, "", "MaxMood to"},
        {generator->smcGeneratorPanel->smcInputs[0].Input, "x", "Smc weight 1"},
        {orders->orderScrollItems[0]->Percent, "30%", "Percent of order Desk.Key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        // The good text goes back after the case, so that the next one has a single bad field and
        // the final generation succeeds.
        const std::string kept = c.field->text();
        c.field->SetText(c.text);
        engine::LogCapture log;
        generator->GenerateListOfCustomers();
        EXPECT_TRUE(generator->customers.empty());
        EXPECT_TRUE(generator->customerInfos.empty());
        EXPECT_EQ(log.Count(engine::LogType::Error, c.named), 1);
        c.field->SetText(kept);
    }
    generator->GenerateListOfCustomers();
    EXPECT_EQ(generator->customers.size(), 5u);
}

TEST_F(BalanceGeneratorTest, SavingWritesTheTabbedLinesAndOverwritesTheFile) {
    AddOrder("Desk.Key", "100");
    generator->customersCount->SetText("2");
    generator->GenerateListOfCustomers();
    engine::LogCapture log;
    generator->SaveBalance();
    // The file name is "balance_", the location's name with its type in brackets, and ".txt". The
    // log shows the relative path, while the test looks the file up from its own folder.
    const std::filesystem::path file = dir / "GeneratedBalance" / "balance_Lobby (Location).txt";
    EXPECT_TRUE(log.Contains("Balance saved to path:'GeneratedBalance/balance_Lobby (Location).txt'"));
    // A tab follows each value, the last order included, and \r\n ends the line. Two customers in
    // 1000 give the times 0 and 500.
    EXPECT_EQ(Read(file), "0\t2\t1\t3\t5\t0\t0\t0\tDesk.Key\t\r\n500\t2\t1\t3\t5\t0\t0\t0\tDesk.Key\t\r\n");

    // The second save has one customer and no order rows, so its text is shorter: anything left of
    // the first save, or appended to it, would show.
    generator->Clear();
    orders->ClearOrdersList();
    generator->customersCount->SetText("1");
    generator->GenerateListOfCustomers();
    generator->SaveBalance();
    EXPECT_EQ(Read(file), "0\t2\t1\t3\t5\t0\t0\t0\t\r\n");
}

// Both kinds of slash and the bare ".." are refused with the same error, since the name becomes
// part of the file's path.
TEST_F(BalanceGeneratorTest, ALocationNameThatLeavesTheFolderIsRefused) {
    for (const char* name : {"../Escape", "Lobby/Sub", "Lobby\\Sub", ".."}) {
        SCOPED_TRACE(name);
        location.SetName(name);
        engine::LogCapture log;
        generator->SaveBalance();
        EXPECT_EQ(log.Count(engine::LogType::Error, "path separator"), 1);
    }
    // The refusal comes before the folder is created, so none of the four attempts leaves one.
    EXPECT_FALSE(std::filesystem::exists(dir / "GeneratedBalance"));
    EXPECT_FALSE(std::filesystem::exists(dir / "Escape (Location).txt"));
}

// The order popup over a location with the station sets Desk (Key, Map) and Bar (Drink).
class ChooseOrdersPopupTest : public BalanceGeneratorTest {
protected:
    void SetUp() override {
        BalanceGeneratorTest::SetUp();
        for (const char* name : {"Key", "Map", "Drink"}) {
            services.push_back(std::make_unique<LiftTreatment>());
            services.back()->SetName(name);
        }
        desk.SetName("Desk");
        // Desk has two services and Bar one, so the number of service rows tells which set the
        // popup is showing.
        desk.services = {services[0].get(), services[1].get()};
        bar.SetName("Bar");
        bar.services = {services[2].get()};

        popup = engine::SceneObject::Create("Popup")->AddComponent<ChooseOrdersPopup>();
        popup->panel = engine::SceneObject::Create("Panel");
        // Hidden at the start, so that an active panel later proves ChooseOrder opened it.
        popup->panel->SetActive(false);
        popup->addButton = engine::SceneObject::Create("Add")->AddComponent<engine::Button>();
        popup->closeButton = engine::SceneObject::Create("Close")->AddComponent<engine::Button>();
        popup->stationParametersContainer = Container("Stations");
        popup->servicesContainer = Container("Services");
        popup->stationParametersTemplate = Selectable<StationParameterScrollItem>("StationRow");
        popup->serviceScrollItemTemplate = Selectable<ServiceScrollItem>("ServiceRow");
        orders->popup = popup;
        // Ties the location to its two station sets. A current location that isn't listed here is
        // reported when the popup opens.
        orders->locationBalanceInfos = {{&location, {&desk, &bar}}};
    }
    template <class Row>
    static Row* Selectable(const std::string& name) {
        // A template row with the parts the popup uses: a button to choose it, a text, and a check
        // mark whose active state shows the selection.
        engine::SceneObject* object = engine::SceneObject::Create(name);
        auto* row = object->AddComponent<Row>();
        row->rect = object->AddComponent<engine::RectTransform>();
        row->chooseButton = object->AddComponent<engine::Button>();
        row->check = engine::SceneObject::Create("Check", object->GetTransform());
        row->text = engine::SceneObject::Create("Text", object->GetTransform())->AddComponent<engine::Text>();
        return row;
    }
    static bool Checked(const auto* row) { return row->check->ActiveSelf(); }

    // Owns the services that desk and bar point to. Being declared before them, it is destroyed
    // after them.
    std::vector<std::unique_ptr<Service>> services;
    StationParameters desk, bar;
    ChooseOrdersPopup* popup = nullptr;
};

// Choosing a set rebuilds the service rows but keeps the service picked earlier, although no new
// row is checked for it. Map from Desk followed by the set Bar therefore adds "Bar.Map".
TEST_F(ChooseOrdersPopupTest, ASetChangedAfterTheServiceCombinesTheNewSetWithTheOldService) {
    orders->ChooseOrder();
    EXPECT_TRUE(popup->panel->ActiveSelf());
    ASSERT_EQ(popup->spItems.size(), 2u);
    EXPECT_EQ(popup->spItems[0]->text->text, "Desk");
    EXPECT_FLOAT_EQ(popup->stationParametersContainer->sizeDelta.y, 100.0f);

    popup->spItems[0]->chooseButton->onClick.Invoke();
    ASSERT_EQ(popup->serviceItems.size(), 2u);
    popup->serviceItems[1]->chooseButton->onClick.Invoke();
    EXPECT_EQ(popup->currentService, services[1].get());
    popup->spItems[1]->chooseButton->onClick.Invoke();
    EXPECT_FALSE(Checked(popup->spItems[0]));
    EXPECT_TRUE(Checked(popup->spItems[1]));
    ASSERT_EQ(popup->serviceItems.size(), 1u);
    EXPECT_FALSE(Checked(popup->serviceItems[0]));

    popup->addButton->onClick.Invoke();
    ASSERT_EQ(orders->orderScrollItems.size(), 1u);
    EXPECT_EQ(orders->orderScrollItems[0]->Order, "Bar.Map");
    EXPECT_FALSE(popup->panel->ActiveSelf());
}

TEST_F(ChooseOrdersPopupTest, AddingWithoutAServiceDoesNothingAndAnUnknownLocationIsReported) {
    orders->ChooseOrder();
    // Chooses a set but no service. AddOrder then adds no row and leaves the panel open.
    popup->spItems[0]->Choose();
    popup->AddOrder();
    EXPECT_TRUE(orders->orderScrollItems.empty());
    EXPECT_TRUE(popup->panel->ActiveSelf());

    // Opening again rebuilds the rows rather than adding to them.
    orders->ChooseOrder();
    EXPECT_EQ(popup->spItems.size(), 2u);

    Location other;
    // Shares its name with a station set, yet it has no entry among the balance infos, so the
    // lookup fails and the error quotes it with its type.
    other.SetName("Bar");
    generator->CurrentLocation = &other;
    engine::LogCapture log;
    orders->ChooseOrder();
    EXPECT_EQ(log.Count(engine::LogType::Error, "Can't find location Bar (Location)"), 1);
}

TEST_F(ChooseOrdersPopupTest, RemovingARowTakesItOutOfTheDrawAndChoosingALocationClearsTheList) {
    AddOrder("Desk.Key", "50");
    AddOrder("Desk.Map", "50");
    orders->orderScrollItems[0]->Remove();
    ASSERT_EQ(orders->orderScrollItems.size(), 1u);
    EXPECT_EQ(orders->orderScrollItems[0]->Order, "Desk.Map");

    auto* panel = engine::SceneObject::Create("LocationPanel")->AddComponent<ChooseLocationPanel>();
    // Hides the fixture's station set of the same name: in this test bar is a location.
    Location bar;
    bar.SetName("Bar");
    panel->locatios = {&location, &bar};
    panel->generator = generator;
    panel->ordersGenerator = orders;
    panel->text = engine::SceneObject::Create("Name")->AddComponent<engine::Text>();
    // The index counts from 0, so 1 picks Bar. One call changes the generator's location, the
    // shown name and the order list.
    panel->ChooseLocation(1);
    EXPECT_EQ(generator->CurrentLocation, &bar);
    EXPECT_EQ(panel->text->text, "Bar");
    EXPECT_TRUE(orders->orderScrollItems.empty());
}

}  // namespace
#endif
