/*
 * Plays short scripts of actions against a small level and checks at which button the hint arrow
 * stands after them. SetUp builds the level, and Play turns each action string into an event, a
 * clock change or a direct change of the game's state. Arrow then reads the arrow's place back as
 * a button name. Buttons, customers and requests are kept in maps by name, so each must be made
 * before an action names it. The log is captured while a case runs, so an error line can be
 * expected like the arrow.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../../stations/StationsFixture.h"
#include "app/data/LevelBalancing.h"
#include "characters/AnchorPoint.h"
#include "characters/Character.h"
#include "characters/Customer.h"
#include "characters/CustomerMood.h"
#include "characters/CustomerOrderStates.h"
#include "characters/CustomerParameters.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"
#include "level/LevelComposition.h"
#include "level/LevelScheduler.h"
#include "level/hints/HintManager.h"
#include "stations/CoctailController.h"
#include "stations/CompoundAssembler.h"
#include "stations/DeliveryStation.h"
#include "stations/IngredientButton.h"
#include "stations/Inventory.h"
#include "stations/ProductButton.h"
#include "stations/Service.h"
#include "stations/Station.h"
#include "stations/StationParameters.h"
#include "stations/bar/GlassGameButton.h"
#include "stations/hotel/DeliveryGuy.h"
#include "stations/hotel/DeliveryManager.h"

namespace {

// Seconds per frame. The wait for a hint runs on the level clock in milliseconds instead, so
// stepping frames alone does not bring the arrow.
constexpr float kFrame = 0.05f;

// A lobby with a teapot (tea), a coffee machine (coffee) and a cake made of the ingredients A then B;
// every customer stands at a desk of its own asking for one product. In the bar, coffee is a cocktail of
// the steps Glass, Lime and Shake and the teapot is left out. The level clock is set by hand.
struct Case {
    // GoogleTest finds this friend by argument-dependent lookup and prints the label with a
    // failing case instead of the bytes of the struct.
    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.label; }
    const char* label;
    bool bar;
    // "ask Ann Tea 2": Ann asks for tea with 2 of 3 hearts; "at 4000": the level clock and a frame;
    // "tap X", "start X", "work X": a tap on, a start and an end of work on button X; "carry Tea",
    // "reserve Tea"; "heroAt Ann": the hero works at Ann's desk; "select Ann"; "die Ann"; "full": every
    // glass slot holds a glass; "deliveries ready" (or "busy"): ingredient A is delivered and out, and the
    // delivery guy is ready to give items (or not); "arrow X": the arrow shows at X ("" hidden); "error T":
    // the error line T was written once.
    std::vector<std::string> actions;
};

// GoogleTest makes a new fixture for each Case, so the maps start empty and the numbering of the
// hint points starts again at 1.
class ProductAskedHintTest : public StationsTest, public ::testing::WithParamInterface<Case> {
protected:
    // Builds the parts in the order they need each other: the hint manager, the hero with the
    // balancing, the requests of one shared desk, then the buttons and the recipe that points at
    // them. The shift starts last, when what its listeners look for exists.
    void SetUp() override {
        StationsTest::SetUp();
        quiet = std::make_unique<engine::LogCapture>();
        scheduler = engine::SceneObject::Create("Scheduler")->AddComponent<LevelScheduler>();
        scheduler->IsBar = GetParam().bar;
        engine::SceneObject* arrow = engine::SceneObject::Create("Hints");
        // The object stays inactive until the renderer is in spriteRenderers, so the manager is
        // complete when it is switched on.
        arrow->SetActive(false);
        hints = arrow->AddComponent<HintManager>();
        sprite = arrow->AddComponent<engine::SpriteRenderer>();
        hints->spriteRenderers.emplace_back(sprite);
        arrow->SetActive(true);

        hero = MakeHero();
        balancing.traySize = 3;
        composition.balancing = &balancing;
        hero->OnLevelLoaded(&composition);

        desk = Asset<StationParameters>("Stations/Desk");
        // One request per product, all offered by the same desk parameters. The map key is the
        // product's name, which is the word an "ask" action gives.
        for (Product* product : products) {
            auto* request = Asset<ProductRequest>("Services/Wants" + product->GetName());
            request->products = {product};
            desk->services.push_back(request);
            requests[product->GetName()] = request;
        }
        // The last case relies on this gap: in a bar no button gives tea, so asking for it has to
        // end in the error line.
        if (!GetParam().bar)
            Button<ProductButton>("Teapot", [&](ProductButton& b) { b.loot.product = tea(); });
        // It is made in the bar too, yet there the arrow is expected at Glass, the first step of
        // the cocktail, and not at this button.
        Button<ProductButton>("CoffeeMachine", [&](ProductButton& b) { b.loot.product = coffee(); });
        engine::SceneObject* shaker = engine::SceneObject::Create("Shaker");
        // Inactive until the ingredients and the recipe are in place, as with the hints object
        // above.
        shaker->SetActive(false);
        auto* assembler = shaker->AddComponent<CompoundAssembler>();
        CompoundRecipe recipe;
        recipe.name = "AB>Cake";
        // C belongs to the assembler but to no recipe.
        for (const char* letter : {"A", "B", "C"}) {
            // Each ingredient starts with a full stock of 5, so a guide is not held up by an empty
            // one unless "deliveries" sets A to 0.
            auto* ingredient = Button<IngredientButton>(letter, [](IngredientButton& b) {
                b.hasStock = true;
                b.initialQuantity = 5;
                b.maxQuantity = 5;
            });
            // The order of the letters is the order of the steps. C is still a button of this
            // assembler, which makes "work C" a wrong ingredient that sends the arrow back to A.
            if (std::string(letter) != "C") recipe.steps.emplace_back().button = ingredient;
            assembler->myButtons.push_back(ingredient);
            ingredient->parentAssembler = assembler;
        }
        recipe.lootResult.product = cake();
        assembler->recipes.push_back(recipe);
        shaker->SetActive(true);
        if (GetParam().bar) MakeBar();
        // One frame passes before the shift starts, so the new objects have been updated once when
        // startOfShift reaches them.
        runtime->Step(kFrame);
        events().startOfShift.Invoke(&composition);
    }
    // The capture ends before the base fixture is taken down, so it does not outlast the level it
    // listens to.
    void TearDown() override {
        quiet.reset();
        StationsTest::TearDown();
    }
    void MakeBar() {
        auto* controller = engine::SceneObject::Create("Cocktails")->AddComponent<CoctailController>();
        CoctailController::CocktailHintData data;
        data.AskedProduct = coffee();
        // A braced list is evaluated from left to right, so the three buttons are made, and their
        // hint points numbered, in the order of the steps.
        data.GameButtons = {Button<GlassGameButton>("Glass"), Button<ProductButton>("Lime"),
                            Button<ProductButton>("Shake")};
        controller->HintData.push_back(data);
        // Two slots, matching the loop of the "full" action, which indexes both; change the two
        // numbers together.
        for (int i = 0; i < 2; ++i) controller->coctailSlots.emplace_back();
        cocktails = controller;
    }
    // The resource store takes ownership and the caller gets a plain pointer. The cast relies on
    // Add handing back the object just given to it.
    template <class T>
    T* Asset(const std::string& path) {
        return static_cast<T*>(runtime->GetResources().Add(path, std::make_unique<T>()));
    }
    // Makes a button the arrow can be traced to. The desks in Ask are made with MakeButton
    // directly, so they have no entry in the map and take no number.
    template <class T>
    T* Button(const std::string& name, const std::function<void(T&)>& setUp = {}) {
        T* button = MakeButton<T>(name, setUp);
        AnchorPoint point;
        button->hintPoint.Add(button, point, "hintPoint");
        // Each button's hint point stands apart, so the arrow's place names the button.
        button->hintPoint.First()->WorldPosition({static_cast<float>(buttons.size() + 1), 0.0f, 0.0f});
        // Entered after its point is placed, because the place counts the buttons before it: in
        // the lobby Teapot gets x = 1, CoffeeMachine 2, A 3, B 4 and C 5. Names must differ, since
        // a repeated one would not enlarge the map and the next button would get the same x.
        buttons[name] = button;
        return button;
    }
    // Puts a customer straight into the asking state, without a walk to the desk. The spawn event
    // comes last, so its listeners meet a customer that already has a mood, a desk and an order.
    void Ask(const std::string& name, const std::string& productName, int hearts) {
        Station* station = MakeButton<Station>(name + "Desk", [&](Station& s) { s.parameters = desk; });
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->AddComponent<Character>();
        auto* customer = object->AddComponent<Customer>();
        auto* mood = object->AddComponent<CustomerMood>();
        customer->mood = mood;
        mood->InitWithHeartsAndCustomer(hearts, 3, customer);
        auto record = std::make_unique<CustomerParameters>();
        record->orderList = {CustomerParameters::Order(desk, requests.at(productName))};
        // The customer gets a plain pointer while records keeps the object alive. Moving the
        // unique_ptr moves the ownership and not the object, so the pointer stays good.
        customer->parameters = record.get();
        records.push_back(std::move(record));
        station->ReserveStation(customer);
        station->CustomerHasArrived(customer);
        customer->ChangeState(std::make_shared<AskForServiceParam>(customer->parameters->orderList[0]));
        // A failed ASSERT leaves this function but not Play; the customer is then missing from the
        // map, and a later action naming it throws from at().
        ASSERT_EQ(customer->GetCurrentStateType(), typeid(AskForServiceState));
        customers[name] = customer;
        events().customerSpawned.Invoke(customer);
    }
    // Gives null for a name that no product has.
    Product* ProductNamed(const std::string& name) const {
        for (Product* product : products)
            if (product->GetName() == name) return product;
        return nullptr;
    }
    // The button under the arrow, "" while it is hidden; asking the hint would move its guides on.
    std::string Arrow() const {
        // Either the manager's flag or the switched-off renderer is enough to count as hidden.
        if (!hints->showingHint || !sprite->IsEnabled()) return "";
        const float x = hints->GetTransform()->GetPosition().x;
        // Comparing floats exactly works because the points lie at small whole numbers and the
        // arrow is expected on the very point: in the lobby x = 2 gives CoffeeMachine.
        for (const auto& [name, button] : buttons)
            if (button->hintPoint.First()->WorldPosition().x == x) return name;
        // Shown, but at no known button. No case expects this value, so a misplaced arrow fails
        // instead of passing as hidden.
        return "?";
    }
    void Play(const std::vector<std::string>& actions) {
        int step = 0;
        for (const std::string& action : actions) {
            // Lives until the end of this round, so a failure inside Ask is reported with its step
            // and action too.
            SCOPED_TRACE("step " + std::to_string(step++) + ": " + action);
            std::istringstream in(action);
            std::string verb, what;
            // Hearts for an "ask" without a number. In "ask Ann Tea" the stream is at its end
            // after Tea, so the next read stops before it writes and 2 remains; "ask Cid Coffee 1"
            // gives 1.
            int number = 2;
            in >> verb >> what;
            if (verb == "ask") {
                std::string product;
                in >> product >> number;
                Ask(what, product, number);
            } else if (verb == "at") {
                // The clock is set before the frame, so that frame already sees the new time. In
                // the first case the arrow is missing at 3999 and there at 4000; after the tap at
                // 5000 it is missing at 8999 and back at 9000, a wait of 4000 ms each time.
                LevelScheduler::levelTime(std::stoi(what));
                runtime->Step(kFrame);
            } else if (verb == "tap") {
                // No frame follows, so an "arrow" right after a tap checks that the event itself
                // hides it.
                events().gameButtonClicked.Invoke(buttons.at(what));
            } else if (verb == "start") {
                events().workStarting.Invoke(buttons.at(what));
            } else if (verb == "work") {
                // The frame lets the arrow reach the next step of the guide before it is read.
                events().workFinished.Invoke(buttons.at(what));
                runtime->Step(kFrame);
            } else if (verb == "carry" || verb == "reserve") {
                // Both verbs use the first slot, the one "drop" empties again.
                InventorySlot* slot = hero->GetInventory()->GetSlotAt(0);
                if (verb == "carry")
                    slot->Fill(ProductNamed(what));
                else
                    slot->Reserve(std::make_shared<SlotReservation>(ProductNamed(what)));
            } else if (verb == "drop") {
                hero->GetInventory()->GetSlotAt(0)->Empty();
            } else if (verb == "heroAt") {
                hero->currentStation(customers.at(what)->currentStation());
                hero->GetCharacter()->work(true);
            } else if (verb == "select") {
                events().customerSelected.Invoke(customers.at(what));
            } else if (verb == "die") {
                // The state is set before the event, because listeners are handed the customer
                // alone and have to read the mood from it. No frame follows, so the arrow must go
                // at once.
                customers.at(what)->mood->SetState(CustomerMood::State::Dead);
                events().moodDecreased.Invoke(customers.at(what));
            } else if (verb == "full") {
                // Needs a bar case, as cocktails is null in the lobby. The glasses are made with
                // Button, so each has a place of its own and the case can tell that the first slot
                // is chosen.
                for (int i = 0; i < 2; ++i) {
                    auto& slot = cocktails->coctailSlots[static_cast<size_t>(i)];
                    slot.HaveGlass = true;
                    slot.ObjectSpawned =
                        Button<ProductButton>("GlassInSlot" + std::to_string(i))->GetSceneObject();
                }
            } else if (verb == "deliveries") {
                // A is delivered and out; the delivery guy, never switched on, waits at the dock.
                auto* a = static_cast<IngredientButton*>(buttons.at("A"));
                a->Delivery = true;
                a->CurrentQuantity(0);
                // Made with Button so that the arrow can be recognised at the dock.
                auto* dock = Button<DeliveryStation>("Dock");
                engine::SceneObject* guyObject = engine::SceneObject::Create("DeliveryGuy");
                guyObject->SetActive(false);
                guyObject->AddComponent<Character>();
                auto* guy = guyObject->AddComponent<DeliveryGuy>();
                guy->deliveryStation = dock;
                guy->ReadyToGiveItems = what == "ready";
                DeliveryManager::Instance()->delivery.push_back({guy, dock});
            } else if (verb == "arrow") {
                EXPECT_EQ(Arrow(), what);
            } else if (verb == "error") {
                // Takes the rest of the action from character 6 on, since `what` holds just the
                // first word of the line. The count of 1 after two frames past the wait shows that
                // the error is not repeated.
                EXPECT_EQ(quiet->Count(engine::LogType::Error, action.substr(verb.size() + 1)), 1);
            } else {
                // FAIL returns from Play, so the remaining actions of the case do not run.
                FAIL() << "unknown action";
            }
        }
    }

    std::unique_ptr<engine::LogCapture> quiet;
    LevelScheduler* scheduler = nullptr;
    HintManager* hints = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    Hero* hero = nullptr;
    LevelBalancing balancing;
    LevelComposition composition;
    StationParameters* desk = nullptr;
    CoctailController* cocktails = nullptr;
    std::map<std::string, ProductRequest*> requests;
    std::map<std::string, GameButton*> buttons;
    std::map<std::string, Customer*> customers;
    std::vector<std::unique_ptr<CustomerParameters>> records;
};

TEST_P(ProductAskedHintTest, TheArrowFollowsTheIdlePlayerAndTheGuides) {
    Play(GetParam().actions);
}

// In the third case Ann and Bob both have 2 hearts, so Ann, who came first, is helped at 4000; Cid
// then comes with 1 heart and is the unhappiest at 8000. A death does not restart the wait as a
// tap does: after Ann dies, Bob's arrow is there at 4100.
INSTANTIATE_TEST_SUITE_P(
    Hints, ProductAskedHintTest,
    ::testing::Values(
        Case{"an idle player gets the arrow on the product; a tap hides it and restarts the delay",
             false,
             {"ask Ann Tea", "at 3999", "arrow", "at 4000", "arrow Teapot", "at 5000", "tap CoffeeMachine",
              "arrow", "at 8999", "arrow", "at 9000", "arrow Teapot"}},
        Case{"a carried or reserved product shows nothing",
             false,
             {"ask Ann Tea", "reserve Tea", "at 4000", "arrow", "drop", "carry Tea", "at 5000", "arrow",
              "drop", "at 6000", "arrow Teapot"}},
        Case{"of equal moods the earlier spawned is helped, else the unhappiest",
             false,
             {"ask Ann Tea", "ask Bob Coffee", "at 4000", "arrow Teapot", "ask Cid Coffee 1", "tap A",
              "at 8000", "arrow CoffeeMachine"}},
        Case{"a customer the hero works for is not asking",
             false,
             {"ask Ann Tea", "heroAt Ann", "at 4000", "arrow"}},
        Case{"a compound goes ingredient by ingredient; one outside the guide starts it again; a product "
             "button ends it",
             false,
             {"ask Ann Cake", "at 4000", "arrow A", "tap A", "arrow", "work A", "arrow B", "work C",
              "arrow A", "work A", "arrow B", "work Teapot", "arrow", "at 8000", "arrow A", "work A",
              "arrow B", "work B", "arrow"}},
        Case{"a delivered ingredient that is out sends the arrow to the ready delivery station",
             false,
             {"deliveries ready", "ask Ann Cake", "at 4000", "arrow Dock"}},
        Case{"a delivery guy not ready gives no arrow",
             false,
             {"deliveries busy", "ask Ann Cake", "at 4000", "arrow"}},
        Case{"the helped customer's death hides the arrow at once",
             false,
             {"ask Ann Tea", "ask Bob Coffee 3", "at 4000", "arrow Teapot", "die Ann", "arrow", "at 4100",
              "arrow CoffeeMachine"}},
        Case{
            "a bar cocktail is followed step by step and hidden after the last",
            true,
            {"ask Ann Coffee", "at 4000", "arrow Glass", "tap Glass", "arrow", "work Glass", "arrow Lime",
             "tap Lime", "work Lime", "arrow Shake", "tap Shake", "work Shake", "arrow", "at 4100", "arrow"}},
        Case{"with every glass slot full a glass step points at a glass in a slot",
             true,
             {"ask Ann Coffee", "full", "at 4000", "arrow GlassInSlot0"}},
        Case{"a product that nothing of the level gives is a set-up error naming the customer as the log "
             "lines do, and no arrow",
             true,
             {"ask Ann Tea", "at 4000", "arrow", "at 4100",
              "error Unable to find a way to give Customer 'Ann 1' what they want."}}));

}  // namespace
