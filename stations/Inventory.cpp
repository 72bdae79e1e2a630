/*
 * Keeps the hero's products in a row of slots, each empty, reserved for one product, or full. Loot
 * arrives by event and goes to the first slot that accepts it; emptying a slot raises an event on
 * which the inventory moves that slot behind the others. This upkeep depends on RegisterEvents,
 * which the constructor does not call and which also makes the inventory the one Current returns.
 * Slots change state before raising their event, so listeners see the new state.
 */
#include "stations/Inventory.h"

#include <algorithm>

#include "engine/LogCheck.h"
#include "engine/MethodBinding.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/TypeRegistry.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/PlayerData.h"
#include "framework/debug/CheatFunction.h"
#include "stations/ItemButtonWithResult.h"
#include "stations/LootAndInventorySlot.h"
#include "stations/LootObject.h"
#include "stations/Product.h"
#include "stations/StoryHook.h"

namespace {
// Held per runtime. It points, without owning, at the inventory that called RegisterEvents last.
struct InventoryState {
    Inventory* registered = nullptr;
};
KTN::EventHolder& Events() {
    return KTN::GameEventSystem::Events();
}
}  // namespace

engine::Sprite* SlotReservation::GetPreviewSprite() const {
    return engine::IsAlive(_product) ? _product->sprite : nullptr;
}

// A reserved slot answers with the product it waits for, so a non-null result does not prove that
// the hero holds it; IsFull tells the two apart.
Product* InventorySlot::product() const {
    switch (_state) {
        case SlotState::Reserved:
            return _reservation ? _reservation->product() : nullptr;
        case SlotState::Full:
            return _product;
        default:
            return nullptr;
    }
}

engine::Sprite* InventorySlot::GetPreviewSprite() const {
    switch (_state) {
        case SlotState::Reserved:
            return _reservation ? _reservation->GetPreviewSprite() : nullptr;
        case SlotState::Full:
            return engine::IsAlive(_product) ? _product->sprite : nullptr;
        default:
            return nullptr;
    }
}

// Only an empty slot accepts. The reservation learns its slot before the event is raised, so
// listeners can follow the link both ways; a refused reservation is left untouched.
bool InventorySlot::Reserve(std::shared_ptr<SlotReservation> reservation) {
    if (reservation == nullptr || _state != SlotState::Empty) return false;
    reservation->inventorySlot = this;
    _reservation = std::move(reservation);
    _state = SlotState::Reserved;
    Events().slotReservedInInventory.Invoke(this);
    return true;
}

// An empty slot takes any product, a reserved one only the product it was reserved for: a slot
// reserved for A refuses B and stays reserved. Filling it drops the reservation.
bool InventorySlot::Fill(Product* product) {
    if (product == nullptr || _state == SlotState::Full) return false;
    if (_state == SlotState::Reserved && (_reservation == nullptr || _reservation->product() != product))
        return false;
    _product = product;
    _reservation.reset();
    _state = SlotState::Full;
    Events().productAddedToInventory.Invoke(this);
    return true;
}

// Also cancels reservations, so the removal event is raised even when no product was in the slot.
// A registered inventory reorders its slots during this call, which loops over inventorySlots must
// allow for.
void InventorySlot::Empty() {
    _product = nullptr;
    _reservation.reset();
    _state = SlotState::Empty;
    Events().productRemovedFromInventory.Invoke(this);
}

// The event comes last, so its listeners find all slots in place and empty. Slots are held by
// pointer so that their addresses survive reordering. A negative count gives no slots.
Inventory::Inventory(int slots) : size(slots), capacity(slots) {
    inventorySlots.reserve(std::max(slots, 0));
    for (int i = 0; i < slots; ++i) inventorySlots.push_back(std::make_unique<Slot>());
    Events().inventoryCreated.Invoke(this);
}

Inventory::~Inventory() {
    // Dropped without UnregisterEvents, its listeners would run on freed memory.
    UnregisterEvents();
}

void Inventory::RegisterEvents() {
    auto context = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = context;
    events.loot.AddListener(KTN::Listener::Of(this, &Inventory::OnLoot));
    events.productRemovedFromInventory.AddListener(KTN::Listener::Of(this, &Inventory::OnProductDeleted));
    events.inventoryProductConsumed.AddListener(KTN::Listener::Of(this, &Inventory::OnProductConsumed));
    events.inventoryFull.AddListener(KTN::Listener::Of(this, &Inventory::OnInventoryIsFull));
    events.heroMistake.AddListener(KTN::Listener::Of(this, &Inventory::OnHeroMistake));
    engine::RuntimeLocal<InventoryState>::Get().registered = this;
}

// The registration is cleared only if it is still this inventory's, so an old inventory going away
// after a new one has registered does not remove the new one.
void Inventory::UnregisterEvents() {
    if (KTN::GameEventSystem::TryInstance()) KTN::GameEventSystem::UnregisterFromAllEvents(this);
    if (auto* state = engine::RuntimeLocal<InventoryState>::TryGet(); state && state->registered == this)
        state->registered = nullptr;
}

Inventory* Inventory::Current() {
    auto* state = engine::RuntimeLocal<InventoryState>::TryGet();
    return state ? state->registered : nullptr;
}

// Each try gets its own copy of the shared pointer, so a slot that refuses does not use it up.
// Null means that no slot was empty.
Inventory::Slot* Inventory::ReserveSlot(std::shared_ptr<SlotReservation> reservation) {
    if (reservation == nullptr) return nullptr;
    for (const auto& slot : inventorySlots)
        if (slot->Reserve(reservation)) return slot.get();
    return nullptr;
}

// An index is a position, not a lasting name for a slot: when slot 0 is emptied, the slot at 2
// moves to 1.
Inventory::Slot* Inventory::GetSlotAt(int index) const {
    if (index < 0 || index >= capacity || index >= static_cast<int>(inventorySlots.size())) return nullptr;
    return inventorySlots[index].get();
}

// Counts reservations as well as held products, unlike ContainsProduct, which looks at full slots
// only.
bool Inventory::Contains(const Product* product) const {
    if (product == nullptr) return false;
    return std::any_of(inventorySlots.begin(), inventorySlots.end(),
                       [&](const auto& slot) { return !slot->IsEmpty() && slot->product() == product; });
}

bool Inventory::ContainsProduct(const std::vector<Product*>& products) const {
    return std::any_of(inventorySlots.begin(), inventorySlots.end(), [&](const auto& slot) {
        return slot->IsFull() &&
               std::find(products.begin(), products.end(), slot->product()) != products.end();
    });
}

bool Inventory::ContainsReservationFor(const Product* product) const {
    if (product == nullptr) return false;
    const int examined = std::min(size, static_cast<int>(inventorySlots.size()));
    for (int i = 0; i < examined; ++i)
        if (inventorySlots[i]->IsReserved() && inventorySlots[i]->product() == product) return true;
    return false;
}

// The result follows the order of the request, not of the slots, and reserved products count.
// Slots are not used up by a match: asking for A twice with a single A gives A twice.
std::vector<Product*> Inventory::GetProducts(const std::vector<Product*>& requestProducts) const {
    std::vector<Product*> found;
    for (Product* requested : requestProducts) {
        if (requested == nullptr) continue;
        for (const auto& slot : inventorySlots) {
            if (!slot->IsEmpty() && slot->product() == requested) {
                found.push_back(slot->product());
                break;
            }
        }
    }
    return found;
}

// Reserved slots count as filled: with 3 slots, one full and two reserved, this is true. An
// inventory without slots is full as well.
bool Inventory::IsFull() const {
    return CountFilledSlot() >= std::min(size, static_cast<int>(inventorySlots.size()));
}

int Inventory::CountFilledSlot() const {
    const int examined = std::min(size, static_cast<int>(inventorySlots.size()));
    int filled = 0;
    for (int i = 0; i < examined; ++i)
        if (!inventorySlots[i]->IsEmpty()) ++filled;
    return filled;
}

// Full slots keep their products and close up to the front: reserved A, full B, reserved C becomes
// full B followed by two empty slots.
void Inventory::CancelAllReservations() {
    // Backwards: each emptied slot moves to the end without another being skipped.
    for (int i = static_cast<int>(inventorySlots.size()) - 1; i >= 0; --i)
        if (inventorySlots[i]->IsReserved()) inventorySlots[i]->Empty();
}

int Inventory::NumberOfReservations() const {
    return static_cast<int>(std::count_if(inventorySlots.begin(), inventorySlots.end(),
                                          [](const auto& slot) { return slot->IsReserved(); }));
}

#if GAME_DEVELOPMENT
void Inventory::CheatCancelAllReservations() {
    if (Inventory* inventory = Current()) inventory->CancelAllReservations();
}

void Inventory::Reflect(engine::Reflection<Inventory>& r) {
    r.Add(
        KTN::Cheat(engine::StaticMethod("CheatCancelAllReservations", &Inventory::CheatCancelAllReservations),
                   KTN::CheatCategory::InGame));
}
#endif

// Slots are tried in order. With slots reserved for A and B and a third empty, loot B goes to the
// second and loot C to the third. If none accepts, inventoryFull comes back to this inventory's
// own OnInventoryIsFull.
void Inventory::OnLoot(LootObject* loot) {
    ENGINE_FAIL_IF(loot == nullptr, "Trying to add null LootObject to Inventory.");
    const int examined = std::min(size, static_cast<int>(inventorySlots.size()));
    for (int i = 0; i < examined; ++i) {
        Slot* slot = inventorySlots[i].get();
        if (slot->Fill(loot->product)) {
            Events().lootToInventory.Invoke(LootAndInventorySlot{loot, slot});
            return;
        }
    }
    Events().inventoryFull.Invoke(loot->product);
}

// Moves the emptied slot to the end and keeps the order of the rest: emptying B in A, B, C leaves
// A, C, empty. Only the owning pointers move, so slot pointers held elsewhere stay valid. A slot
// of another inventory is not found and changes nothing.
void Inventory::OnProductDeleted(Slot* slot) {
    auto it = std::find_if(inventorySlots.begin(), inventorySlots.end(),
                           [&](const auto& held) { return held.get() == slot; });
    if (it != inventorySlots.end()) std::rotate(it, it + 1, inventorySlots.end());
}

// Picks the first full slot with the product and passes it on in productComsumed; the slot is not
// emptied in this method. A reservation does not count as a product to consume.
void Inventory::OnProductConsumed(Product* product) {
    if (product == nullptr) return;
    for (const auto& slot : inventorySlots) {
        if (slot->IsFull() && slot->product() == product) {
            Events().productComsumed.Invoke(slot.get());
            return;
        }
    }
    engine::Debug::LogError("Trying to delete a product that is not present in the Inventory (" +
                            (engine::IsAlive(product) ? product->GetName() : std::string("null")) + ").");
}

// The hint appears once per saved player data: the flag is stored at the first overflow, before
// the balloon is requested. Reservations are cleared on every overflow.
void Inventory::OnInventoryIsFull(Product* product) {
    ClearReservationsFor(product);
    if (KTN::PlayerData::LoadInt("firstInventoryOverflow", 0) == 0) {
        KTN::PlayerData::SaveInt("firstInventoryOverflow", 1);
        StoryHook::Installed().CreateTrayHintBalloon(glm::vec3(0.0f));
    }
}

// Acts only when the button's result is loot; a null button or one of another type fails the cast
// and is ignored.
void Inventory::OnHeroMistake(GameButton* button) {
    auto* withResult = dynamic_cast<ItemButtonWithResult*>(button);
    if (withResult == nullptr) return;
    if (auto* loot = dynamic_cast<LootObject*>(withResult->result())) ClearReservationsFor(loot->product);
}

// Clears the unbroken run of reservations that starts at the first match. With A, A, B, A
// reserved, both leading A slots are emptied, then B stands at the index and the loop stops, so
// the last A stays reserved.
void Inventory::ClearReservationsFor(const Product* product) {
    if (product == nullptr) return;
    auto reservedFor = [&](const Slot* slot) { return slot->IsReserved() && slot->product() == product; };
    auto first = std::find_if(inventorySlots.begin(), inventorySlots.end(),
                              [&](const auto& slot) { return reservedFor(slot.get()); });
    if (first == inventorySlots.end()) return;
    const size_t index = static_cast<size_t>(first - inventorySlots.begin());
    // Each emptied slot moves to the end, so the next one takes its position.
    for (size_t steps = inventorySlots.size() - index; steps > 0 && reservedFor(inventorySlots[index].get());
         --steps)
        inventorySlots[index]->Empty();
}

#if GAME_DEVELOPMENT
// A class-wide holder of a cheat.
void RegisterInventoryCheats(engine::TypeRegistry& registry) {
    registry.RegisterValue<Inventory>("Inventory");
}
#endif
