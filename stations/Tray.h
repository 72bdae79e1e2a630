#pragma once
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class GridLayout;
class RectTransform;
class SceneObject;
class Sprite;
class Transform;
}  // namespace engine
class CompoundAssembler;
class FakeTutorialTray;
class Inventory;
class InventorySlot;
class TrayItem;
struct LootAndInventorySlot;

// The on-screen row of the hero's inventory: one item per slot, bound to its slot every frame. It flies
// each product that enters the inventory in from the button that gave it, animates every removal (served,
// deleted by the player, a cancelled compound) by closing the gap and empties the slot at its end, and
// holds the tutorial tray's fake slots. The last tray enabled is Instance(); it listens to the inventory
// and the deletion requests from its enabling to its disabling or destruction.
class Tray : public KTN::KTNComponent {
public:
    ENGINE_TYPE(Tray, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;
    // Binds item i to the inventory's slot i.
    void OnFrame() override;

    static Tray* Instance();

    using KTN::KTNComponent::Init;  // the first-frame set-up routine, beside this one
    // Builds one slot background, item and fake slot per inventory slot, then applies the layout.
    void Init(Inventory* inventory);
    // The game parameters' TrayInfo for the number of slots built: the grids' constraint and the
    // background's size (all zero, with an error line, when the size has no entry).
    void AdjustTraySize();
    // Flies the looted product into the item that shows its slot.
    void ProductAddedToInventory(LootAndInventorySlot slot);
    // Removes the item of a consumed product.
    void ProductRemovedFromInventory(InventorySlot* slot);
    // A deletion by the player; ignored while a removal runs.
    void RemoveTrayItemClick(TrayItem* trayItem);
    // Empties and removes the item reserved for the cancelled compound's product.
    void CompoundCancelled(CompoundAssembler* ca);
    // A flight of the sprite from `pos` to the item at `index`, changing nothing else.
    void FakeProductLootAnimation(glm::vec3 pos, InventorySlot* slot, int index, engine::Sprite* sprite);
    void RemoveItemFromTray(TrayItem* trayItem, bool clickDelete, bool emptySlot);
    // The first item showing the slot, or none.
    TrayItem* GetReservedSlot(const InventorySlot* slot) const;
    // Whether the item is the last one whose slot is full.
    bool IsItemLast(const TrayItem* trayItem) const;
    // Items grid layout on, BlockTray off.
    void FreeTray();

    engine::Ref<engine::GridLayout> itemsGrid;
    engine::Ref<engine::GridLayout> fakeSlotsGrid;
    engine::Ref<engine::GridLayout> slotsGrid;
    engine::Ref<engine::RectTransform> backgroundRect;
    engine::Ref<engine::RectTransform> slotsParent;
    engine::SceneObject* slotTemplate = nullptr;
    engine::SceneObject* fakeSlotTemplate = nullptr;
    TrayItem* trayItemTemplate = nullptr;
    // Seconds.
    float trayMoveTime = 0.2f;
    float deleteAnimationTime = 0.3f;
    bool vertical = false;
    bool debug = false;
    engine::Ref<FakeTutorialTray> fakeTray;
    engine::Ref<engine::Transform> OverloadBalloonAnchor;

    std::vector<engine::Ref<TrayItem>> TrayItems;
    bool BlockTray = false;
    float slotSize = 0.0f;
    int slotsCount = 0;

private:
    void OnInventoryCreated(Inventory* inventory) { Init(inventory); }
    engine::Routine RemoveItem(engine::Ref<TrayItem> trayItem, bool clickDelete, bool emptySlot);
    // A copy of the item template under the tray at `from`, `size` square, flying to `to`; the arrival
    // frees the given item (when any) and plays the arrival sound.
    engine::Routine Flight(engine::Ref<TrayItem> flying, glm::vec3 to, engine::Ref<TrayItem> target);
    TrayItem* MakeFlyingItem(glm::vec3 from, float size);
    engine::Routine BlockItems();
    void DebugLine(const std::string& label, const std::string& value) const;
};
