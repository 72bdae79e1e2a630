#pragma once
#include <memory>
#include <vector>

namespace engine {
class Sprite;
template <class T>
struct Reflection;
}  // namespace engine
class GameButton;
class InventorySlot;
class LootObject;
class Product;

// A slot's state.
enum class InventorySlotState : int { Empty = 0, Reserved = 1, Full = 2 };

// A slot held for a product on its way. Shared between the slot that accepted it and the party that
// made it.
class SlotReservation {
public:
    explicit SlotReservation(Product* product) : _product(product) {}
    virtual ~SlotReservation() = default;

    Product* product() const { return _product; }
    // The expected product's sprite.
    virtual engine::Sprite* GetPreviewSprite() const;

    // Set by the slot that accepts it.
    InventorySlot* inventorySlot = nullptr;
    Product* _product = nullptr;

private:
    friend class InventorySlot;
};

// The reservation that product buttons, self-cooking items and the compound assembler make.
class ProductReservation : public SlotReservation {
public:
    using SlotReservation::SlotReservation;
};

// One slot of the inventory: empty, reserved for a coming product, or full.
class InventorySlot {
public:
    using SlotState = InventorySlotState;

    SlotState state() const { return _state; }
    // None when empty, the expected product when reserved, the held one when full.
    Product* product() const;
    engine::Sprite* GetPreviewSprite() const;
    bool IsEmpty() const { return _state == SlotState::Empty; }
    bool IsReserved() const { return _state == SlotState::Reserved; }
    bool IsFull() const { return _state == SlotState::Full; }
    const std::shared_ptr<SlotReservation>& Reservation() const { return _reservation; }

    // Takes the reservation when empty; raises slotReservedInInventory.
    bool Reserve(std::shared_ptr<SlotReservation> reservation);
    // Holds the product when empty or reserved for it; raises productAddedToInventory.
    bool Fill(Product* product);
    // Drops product and reservation; raises productRemovedFromInventory.
    void Empty();
    // A held product turned into another (a decoration put on a carried cocktail); nothing unless full.
    void ReplaceProduct(Product* product) {
        if (_state == SlotState::Full && product != nullptr) _product = product;
    }

private:
    Product* _product = nullptr;
    SlotState _state = SlotState::Empty;
    std::shared_ptr<SlotReservation> _reservation;
};

// What the hero carries during one level: a fixed row of slots, non-empty ones first in the order they
// were taken, empty ones after them. It listens to the level's loot, consumption, overflow and mistake
// events as its own owner while registered, and unregisters when destroyed.
class Inventory {
public:
    using Slot = InventorySlot;
    using SlotState = InventorySlotState;

    // `size` empty slots; raises inventoryCreated.
    explicit Inventory(int size);
    ~Inventory();
    Inventory(const Inventory&) = delete;
    Inventory& operator=(const Inventory&) = delete;

    void RegisterEvents();
    void UnregisterEvents();
    // The inventory whose listeners are registered, or none.
    static Inventory* Current();

    // The first empty slot, which takes the reservation; none when no slot is empty.
    Slot* ReserveSlot(std::shared_ptr<SlotReservation> reservation);
    // None outside 0 to capacity - 1.
    Slot* GetSlotAt(int index) const;
    int GetSize() const { return size; }
    int GetCapacity() const { return capacity; }
    bool Contains(const Product* product) const;
    bool ContainsProduct(const std::vector<Product*>& products) const;
    bool ContainsReservationFor(const Product* product) const;
    std::vector<Product*> GetProducts(const std::vector<Product*>& requestProducts) const;
    bool IsFull() const;
    int CountFilledSlot() const;
    void CancelAllReservations();
    int NumberOfReservations() const;
#if GAME_DEVELOPMENT
    static void Reflect(engine::Reflection<Inventory>& r);
    // Development builds: cancels every reservation of the registered inventory.
    static void CheatCancelAllReservations();
#endif

    void OnLoot(LootObject* loot);
    void OnProductDeleted(Slot* slot);
    void OnProductConsumed(Product* product);
    void OnInventoryIsFull(Product* product);
    void OnHeroMistake(GameButton* button);
    // Empties the run of reservations for the product from its first reserved slot on.
    void ClearReservationsFor(const Product* product);

    std::vector<std::unique_ptr<Slot>> inventorySlots;
    int size = 0;
    int capacity = 0;
};
