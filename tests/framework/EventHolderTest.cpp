/*
 * Checks the event catalogue in EventHolder against a text table and then in use.
 * KTN_EVENT_HOLDER_FIELDS applies a macro to every field, so the tests expand it repeatedly to
 * gather names and types, attach listeners, raise events and look for leftovers. The static
 * assertions tie named event types to their payloads at compile time. All expansions visit the
 * fields in the same order, which lets one index link a field's name to its call count.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "characters/CustomerAndAnimation.h"
#include "framework/EventHolder.h"
#include "framework/FeedbackSimpleText.h"
#include "framework/GameEventSystem.h"
#include "framework/SmcParticleDestination.h"
#include "framework/VFXPosition.h"
#include "stations/ItemButtonRestock.h"
#include "stations/LootAndInventorySlot.h"

using KTN::EventHolder;
using KTN::GameEvent;
using KTN::GameEventSystem;
using KTN::Listener;

namespace {

// The catalogue as listed in the fixture table: "name type" per line, in order.
std::vector<std::pair<std::string, std::string>> ListedFields() {
    // A missing or unreadable file gives an empty list rather than an error here. The test asserts
    // that the list is not empty, so a wrong path cannot pass unnoticed.
    std::ifstream in(std::filesystem::path(TEST_FIXTURE_DIR).parent_path() / "framework" / "fixtures" /
                     "EventCatalogue.txt");
    std::vector<std::pair<std::string, std::string>> fields;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const size_t space = line.find(' ');
        // Only the first space separates name and type, so a type may contain spaces itself. A
        // line without a space becomes a name with an empty type, which then fails the comparison.
        fields.emplace_back(line.substr(0, space), space == std::string::npos ? "" : line.substr(space + 1));
    }
    return fields;
}

// A type as the catalogue spells it, in the table's form: no spaces, no "KTN::", and a nested payload
// type by the leaf name it now has.
std::string Normalized(std::string type) {
    // Spaces go first, so the patterns below match however the type was laid out. Both the macro
    // text and the table text pass through here, which lets either side use the nested or the flat
    // spelling.
    std::erase(type, ' ');
    // Each pair is applied until its pattern is gone, searching again from the start. A
    // replacement must therefore never contain its own pattern, or the loop would not end. For
    // example, GameEvent<KTN::Inventory::Slot*> loses the namespace first and then becomes
    // GameEvent<InventorySlot*>.
    for (auto [from, to] : {std::pair{"KTN::", ""},
                            {"CoctailController::", ""},
                            {"DecorGameButton::", ""},
                            {"Inventory::Slot", "InventorySlot"},
                            {"TestAnimaticPlayer::", ""},
                            {"CompoundRecipe::Step", "CompoundRecipeStep"},
                            {"PerformanceManager::Quality", "PerformanceQuality"}})
        for (size_t at; (at = type.find(from)) != std::string::npos;)
            type.replace(at, std::string(from).size(), to);
    return type;
}

std::vector<std::pair<std::string, std::string>> CatalogueFields() {
    std::vector<std::pair<std::string, std::string>> fields;
// The # operator takes the type as written in the catalogue, so an alias or a named event such as
// IntEvent appears under that name and not as the type behind it.
#define FIELD(Type, name) fields.emplace_back(#name, Normalized(#Type));
    KTN_EVENT_HOLDER_FIELDS(FIELD)
#undef FIELD
    return fields;
}

std::vector<std::string> CatalogueFieldNames() {
    std::vector<std::string> names;
#define NAME(Type, name) names.push_back(#name);
    KTN_EVENT_HOLDER_FIELDS(NAME)
#undef NAME
    return names;
}

// Named event types and their payloads; none has members of its own.
#define NAMED(Type, Payload)                                                         \
    static_assert(std::is_base_of_v<GameEvent<Payload>, Type>, "payload of " #Type); \
    static_assert(sizeof(Type) == sizeof(GameEvent<Payload>), #Type " adds members")
// A wrong payload stops the build before a test can run. The base-class check fixes the payload,
// and the equal size rules out added data members.
NAMED(KTN::BoolEvent, bool);
NAMED(KTN::IntEvent, int);
NAMED(KTN::FloatEvent, float);
NAMED(KTN::StringEvent, std::string);
NAMED(KTN::StringArrayEvent, std::vector<std::string>);
NAMED(KTN::ColorEvent, engine::Color);
NAMED(KTN::TransformEvent, engine::Transform*);
NAMED(KTN::SceneObjectEvent, engine::SceneObject*);
NAMED(AchievementEvent, Achievements::AchievementDefinition*);
NAMED(CharacterDestinationEvent, ICharacterDestination*);
NAMED(CompoundAsemblerEvent, CompoundAssembler*);
NAMED(CompoundStepEvent, CompoundRecipeStep*);
NAMED(CookerClicked, CookerButton*);
NAMED(CustomerEvent, Customer*);
NAMED(CustomerSpawnEvent, CustomerParameters*);
NAMED(CustomerTimedEvent, CustomerAndAnimation);
NAMED(DeliveryEvent, Delivery*);
NAMED(FeedbackMessageEvent, FeedbackSimpleText);
NAMED(FindTheMouseGameEvent, FindTheMouseGame*);
NAMED(GameButtonEvent, GameButton*);
NAMED(GestureEvent, BaseGesture*);
NAMED(IngredientClicked, IngredientButton*);
NAMED(InventoryEvent, Inventory*);
NAMED(InventorySlotEvent, InventorySlot*);
NAMED(ItemButtonEvent, ItemButton*);
NAMED(ItemButtonRestockEvent, ItemButtonRestock);
NAMED(LevelBalancingEvent, LevelBalancing*);
NAMED(LevelCompositionEvent, LevelComposition*);
NAMED(LocationEvent, Location*);
NAMED(LootEvent, LootObject*);
NAMED(LootToInventoryEvent, LootAndInventorySlot);
NAMED(MiniGameEvent, MiniGame*);
NAMED(MiniGameWindowEvent, MiniGameWindow*);
NAMED(ObjectiveEvent, BaseObjective*);
NAMED(ProductClicked, ProductButton*);
NAMED(ProductEvent, Product*);
NAMED(QualityEvent, PerformanceQuality);
NAMED(RestockClicked, RestockButton*);
NAMED(RestockEvent, Restock*);
NAMED(SelfCookingItemButtonEvent, SelfCookingItemButton*);
NAMED(KTN::ShakeEvent, KTN::ShakeParameters*);
NAMED(SimpleGameEvent, SimpleGame*);
NAMED(StationEvent, Station*);
NAMED(StickerDataEvent, StickerData*);
NAMED(StickerGroupEvent, StickerGroup*);
NAMED(VFXEvent, VFXPosition);
#undef NAMED

// Adds a listener that counts its calls, whatever the payload.
template <class T>
void Count(GameEvent<T>& event, int& calls) {
    // The lambda keeps a reference to the counter, so the counter must stay in place until the
    // listener is removed. For a named event, T is deduced through its GameEvent base.
    event.AddListener(Listener::Of([&calls](const T&) { ++calls; }));
}
// An event without payload calls its listeners with no argument, so it needs its own overload,
// preferred over the template.
void Count(GameEvent<>& event, int& calls) {
    event.AddListener(Listener::Of([&calls] { ++calls; }));
}

template <class T>
void Raise(GameEvent<T>& event) {
    // T{} gives null for pointer payloads and zero for numbers, so listeners reached this way must
    // not dereference what they receive. Payloads passed by value need their full definition,
    // hence the headers for them above.
    event.Invoke(T{});
}
void Raise(GameEvent<>& event) {
    event.Invoke();
}

}  // namespace

TEST(EventHolder, FieldsAreNamedAndTypedAsListed) {
    const auto listed = ListedFields();
    const auto catalogue = CatalogueFields();
    ASSERT_FALSE(listed.empty());
    // Sizes are asserted before the loop because it indexes both lists with i. The comparison is
    // by position: a field inserted in the middle of one list shifts every later pair.
    ASSERT_EQ(catalogue.size(), listed.size());
    for (size_t i = 0; i < listed.size(); ++i) {
        EXPECT_EQ(catalogue[i].first, listed[i].first) << "field " << i;
        EXPECT_EQ(catalogue[i].second, Normalized(listed[i].second)) << listed[i].first;
    }
}

TEST(EventHolder, EachFieldIsItsOwnEventAndReachesItsListeners) {
    EventHolder& events = GameEventSystem::Events();
    const std::vector<std::string> names = CatalogueFieldNames();
    // Sized once and not resized afterwards, since the listeners hold references to its elements.
    std::vector<int> calls(names.size(), 0);
    int owner = 0;
    {
        auto block = GameEventSystem::Context(&owner);
        // The context converts to the catalogue itself, not to a copy, so listeners added through
        // it are reached by raises on events.
        EventHolder& viaBlock = block;
        EXPECT_EQ(&viaBlock, &events);
        size_t i = 0;
#define COUNT(Type, name) Count(viaBlock.name, calls[i++]);
        KTN_EVENT_HOLDER_FIELDS(COUNT)
#undef COUNT
    }
    // Raising one field calls only its own listener: two fields of one type are still two events.
#define RAISE(Type, name) Raise(events.name);
    KTN_EVENT_HOLDER_FIELDS(RAISE)
#undef RAISE
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(calls[i], 1) << names[i];

    // The catalogue outlives this test, while the listeners refer to the local calls vector. They
    // must be detached before it goes out of scope.
    GameEventSystem::UnregisterFromAllEvents(&owner);
    const auto& registry = GameEventSystem::Instance().Listeners();
// The registry is keyed by event address, so a count of zero shows that no entry is left for that
// field.
#define GONE(Type, name) EXPECT_EQ(registry.count(&events.name), 0u) << #name;
    KTN_EVENT_HOLDER_FIELDS(GONE)
#undef GONE
    EXPECT_EQ(&GameEventSystem::Events(), &events);  // the same catalogue for the whole run
}
