/*
 * Keeps a list of item views in step with the inventory's slots and runs the timed animations
 * around it. Listeners registered in OnEnabled bring in the work: a new inventory builds the row,
 * a loot starts Flight, a consumed product or a deletion click starts RemoveItem. OnFrame binds by
 * index, so the order of TrayItems decides which slot an item shows, and RemoveItem changes that
 * order as it ends. The routines hold Refs and resolve them again after every wait, because items
 * can vanish meanwhile; slots are raw pointers and go through IsLive instead.
 */
#include "stations/Tray.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/data/GameParameters.h"
#include "app/effects/MoveTransformWithCMR.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/Layout.h"
#include "engine/LogCheck.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/TypeRegistry.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/SFXSingletonPlayer.h"
#include "framework/WaitForMilliseconds.h"
#include "stations/Bell.h"
#include "stations/CompoundAssembler.h"
#include "stations/FakeTutorialTray.h"
#include "stations/Inventory.h"
#include "stations/ItemButton.h"
#include "stations/LootAndInventorySlot.h"
#include "stations/LootObject.h"
#include "stations/Product.h"
#include "stations/TrayItem.h"

namespace {

struct TrayLocal {
    engine::Ref<Tray> instance;
};

constexpr float kLootFlightSize = 2.0f;
constexpr float kDecorationFlightSize = 1.5f;
constexpr float kFlightInfluence = 0.1f;
constexpr float kDeletionBlockSeconds = 0.5f;
constexpr int kDefaultTravelDuration = 1000;

std::string NameOf(const Product* product) {
    return engine::IsAlive(product) ? product->GetName() : std::string("null");
}

std::string SlotText(const InventorySlot* slot) {
    if (slot == nullptr) return "null";
    // Indexed by the numeric value of the slot's state, so the order of these names must follow
    // that enum.
    static constexpr const char* kStates[] = {"Empty", "Reserved", "Full"};
    std::string text = kStates[static_cast<int>(slot->state())];
    if (!slot->IsEmpty()) text += " " + NameOf(slot->product());
    return text;
}

// The slot still belongs to the registered inventory (a level cleared during an animation drops it).
bool IsLive(const InventorySlot* slot) {
    // Only addresses are compared and nothing is read through `slot`, so a pointer kept across a
    // wait can be tested even when its inventory has been destroyed.
    const Inventory* inventory = Inventory::Current();
    if (inventory == nullptr || slot == nullptr) return false;
    return std::any_of(inventory->inventorySlots.begin(), inventory->inventorySlots.end(),
                       [&](const auto& held) { return held.get() == slot; });
}

// Takes a pointer to a member, so callers name a sound without fetching the parameters first; with
// no GameParameters nothing plays.
void Play(KTN::SFX* GameParameters::*sound) {
    if (const GameParameters* parameters = GameParameters::Instance())
        KTN::SFXSingletonPlayer::StaticPlay(parameters->*sound, parameters->trayAMG);
}

}  // namespace

Tray* Tray::Instance() {
    auto* local = engine::RuntimeLocal<TrayLocal>::TryGet();
    return local ? local->instance.Get() : nullptr;
}

// Only set-up values are visited. TrayItems, BlockTray, slotSize and slotsCount are left out
// because Init and the routines fill them while the game runs.
void Tray::Describe(engine::FieldVisitor& visitor) {
    KTN::KTNComponent::Describe(visitor);
    visitor.Field("itemsGrid", itemsGrid);
    visitor.Field("fakeSlotsGrid", fakeSlotsGrid);
    visitor.Field("slotsGrid", slotsGrid);
    visitor.Field("backgroundRect", backgroundRect);
    visitor.Field("slotsParent", slotsParent);
    visitor.Field("slotTemplate", slotTemplate);
    visitor.Field("fakeSlotTemplate", fakeSlotTemplate);
    visitor.Field("trayItemTemplate", trayItemTemplate);
    visitor.Field("trayMoveTime", trayMoveTime);
    visitor.Field("deleteAnimationTime", deleteAnimationTime);
    visitor.Field("vertical", vertical);
    visitor.Field("debug", debug);
    visitor.Field("fakeTray", fakeTray);
    visitor.Field("OverloadBalloonAnchor", OverloadBalloonAnchor);
}

void Tray::OnEnabled() {
    engine::RuntimeLocal<TrayLocal>::Get().instance = this;
    auto context = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = context;
    events.inventoryCreated.AddListener(KTN::Listener::Of(this, &Tray::OnInventoryCreated));
    events.productComsumed.AddListener(KTN::Listener::Of(this, &Tray::ProductRemovedFromInventory));
    events.lootToInventory.AddListener(KTN::Listener::Of(this, &Tray::ProductAddedToInventory));
    events.removeTrayItemClick.AddListener(KTN::Listener::Of(this, &Tray::RemoveTrayItemClick));
}

void Tray::OnDisabled() {
    // Also at destruction: a tray that is gone must not hear the next level's inventory.
    if (KTN::GameEventSystem::TryInstance()) KTN::GameEventSystem::UnregisterFromAllEvents(this);
    // A tray enabled later may have taken over the registration, so it is cleared only while it
    // still points to this one.
    if (auto* local = engine::RuntimeLocal<TrayLocal>::TryGet(); local && local->instance == this)
        local->instance.Reset();
}

void Tray::OnFrame() {
    const Inventory* inventory = Inventory::Current();
    if (inventory == nullptr) {
        // The level's inventory is gone (the level was cleared): no item keeps a slot of it.
        for (const auto& ref : TrayItems)
            if (TrayItem* item = ref.Get()) item->Slot = nullptr;
        return;
    }
    if (TrayItems.empty()) return;
    const int count = static_cast<int>(TrayItems.size());
    // An item's slot is not fixed: once RemoveItem has rotated the list, the items pick up the
    // slots of their new indices here.
    for (int i = 0; i < count; ++i)
        if (TrayItem* item = TrayItems[i].Get()) item->Show(inventory->GetSlotAt(i));
}

void Tray::Init(Inventory* inventory) {
    if (inventory == nullptr) return;
    slotsCount = inventory->GetCapacity();
    engine::GridLayout* items = itemsGrid.Get();
    // The cell's width is the step for both directions and the base of the flight sizes. Without
    // an items grid it is 0, so gaps close by no distance.
    slotSize = items ? items->cellSize.x : 0.0f;
    if (trayItemTemplate == nullptr)
        engine::Debug::LogError("Tray " + GetSceneObject()->GetName() + " has no trayItemTemplate");
    engine::Transform* itemsParent = items ? items->GetTransform() : GetTransform();
    for (int i = 0; i < slotsCount; ++i) {
        if (slotTemplate && slotsParent) engine::Instantiate(slotTemplate, slotsParent->GetTransform());
        if (trayItemTemplate) TrayItems.emplace_back(engine::Instantiate(trayItemTemplate, itemsParent));
        if (fakeSlotTemplate && fakeSlotsGrid) {
            engine::SceneObject* fake = engine::Instantiate(fakeSlotTemplate, fakeSlotsGrid->GetTransform());
            if (FakeTutorialTray* tutorial = fakeTray.Get())
                tutorial->Slots.emplace_back(fake->GetComponent<engine::RectTransform>());
        }
    }
    AdjustTraySize();
    // Bound at once: a loot in this frame finds the item of its slot.
    OnFrame();
}

void Tray::AdjustTraySize() {
    TrayInfo info;
    const GameParameters* parameters = GameParameters::Instance();
    const auto* entries = parameters ? &parameters->TrayInfo : nullptr;
    // Without parameters `found` is a value-initialised iterator that must not be compared with
    // end(), which is why the test below checks `entries` first.
    const auto found = entries ? std::find_if(entries->begin(), entries->end(),
                                              [&](const TrayInfo& e) { return e.TraySize == slotsCount; })
                               : std::vector<TrayInfo>::const_iterator{};
    if (entries && found != entries->end())
        info = *found;
    else
        engine::Debug::LogError(fmt::format("Tray {}: GameParameters.TrayInfo has no entry for tray size {}",
                                            GetSceneObject()->GetName(), slotsCount));
    // All three grids get the same constraint, so items, fake slots and backgrounds break into
    // rows or columns at the same place.
    for (const auto& grid : {itemsGrid, fakeSlotsGrid, slotsGrid})
        if (engine::GridLayout* layout = grid.Get()) layout->constraintCount = info.GridCapacity;
    if (engine::RectTransform* background = backgroundRect.Get())
        background->sizeDelta = {info.BackgroundWidth, info.BackgroundHeigh};
}

// Compares pointers only and ignores the slot's state, so it finds full and empty slots as well as
// reserved ones.
TrayItem* Tray::GetReservedSlot(const InventorySlot* slot) const {
    for (const auto& ref : TrayItems)
        if (TrayItem* item = ref.Get(); item && item->Slot == slot) return item;
    return nullptr;
}

// Reserved and empty slots do not count: with slots full, full, reserved the second item is the
// last. When no slot is full the answer is false for every item.
bool Tray::IsItemLast(const TrayItem* trayItem) const {
    const TrayItem* last = nullptr;
    for (const auto& ref : TrayItems)
        if (TrayItem* item = ref.Get(); item && item->Slot && item->Slot->IsFull()) last = item;
    return last != nullptr && last == trayItem;
}

void Tray::FreeTray() {
    if (engine::GridLayout* layout = itemsGrid.Get()) layout->SetEnabled(true);
    BlockTray = false;
}

// Callers build `value` even when debug is off, so it has to cope with missing objects; NameOf and
// SlotText return "null" for them.
void Tray::DebugLine(const std::string& label, const std::string& value) const {
    if (debug) engine::Debug::LogError(fmt::format(" --- tray --- {0} = {1}", label, value));
}

TrayItem* Tray::MakeFlyingItem(glm::vec3 from, float size) {
    if (trayItemTemplate == nullptr) return nullptr;
    // The copy hangs under the tray itself and is not added to TrayItems, so OnFrame never rebinds
    // it to a slot. Whoever asks for it must also have it destroyed, which Flight does on arrival.
    TrayItem* flying = engine::Instantiate(trayItemTemplate, GetTransform());
    flying->Block = true;
    flying->GetTransform()->SetPosition(from);
    if (engine::RectTransform* rect = flying->rect()) rect->sizeDelta = {size, size};
    return flying;
}

void Tray::ProductAddedToInventory(LootAndInventorySlot slot) {
    DebugLine("ProductAddedToInventory", NameOf(slot.loot ? slot.loot->product : nullptr));
    TrayItem* item = GetReservedSlot(slot.slot);
    if (item == nullptr) return;
    // Stays set until Flight clears it on arrival.
    item->ItemComing = true;
    const ItemButton* button = slot.loot ? slot.loot->parentButton : nullptr;
    // If the giving button is gone, the flight starts at its own destination; it still takes its
    // full time and releases the item as usual.
    const glm::vec3 from =
        engine::IsAlive(button) ? button->GetTransform()->GetPosition() : item->GetTransform()->GetPosition();
    // With a slot size of 100 the copy is 200 square; the decoration flight below uses 150.
    TrayItem* flying = MakeFlyingItem(from, kLootFlightSize * slotSize);
    if (flying) flying->ShowAsPreview(slot.slot);
    // Started even when no copy could be made, because Flight is also what releases the target
    // item and plays the sounds.
    StartRoutine(Flight(flying, item->GetTransform()->GetPosition(), item));
}

void Tray::FakeProductLootAnimation(glm::vec3 pos, InventorySlot* slot, int index, engine::Sprite* sprite) {
    TrayItem* target =
        index >= 0 && index < static_cast<int>(TrayItems.size()) ? TrayItems[index].Get() : nullptr;
    ENGINE_FAIL_IF(target == nullptr, fmt::format("Tray {}: no tray item at index {} to fly to",
                                                  GetSceneObject()->GetName(), index));
    TrayItem* flying = MakeFlyingItem(pos, kDecorationFlightSize * slotSize);
    if (flying) {
        flying->Slot = slot;
        if (engine::Image* image = flying->Image.Get()) {
            image->sprite = sprite;
            image->SetEnabled(true);
        }
    }
    // The null target marks the flight as decoration: on arrival Flight then leaves the items and
    // BlockTray alone.
    StartRoutine(Flight(flying, target->GetTransform()->GetPosition(), nullptr));
}

engine::Routine Tray::Flight(engine::Ref<TrayItem> flying, glm::vec3 to, engine::Ref<TrayItem> target) {
    // Read before the wait: if the target item dies during the flight its Ref turns empty, yet the
    // tray must still be freed as for a loot.
    const bool loot = static_cast<bool>(target);
    const GameParameters* parameters = GameParameters::Instance();
    const int duration = parameters ? parameters->lootToTrayTravelDuration : kDefaultTravelDuration;
    Play(&GameParameters::flyingProductSFX);
    if (TrayItem* item = flying.Get())
        MoveTransformWithCMR::MoveTransform(item->GetTransform(), item->GetTransform()->GetPosition(), to,
                                            duration, kFlightInfluence, {});
    // Same duration as the move started above, so the copy disappears as it reaches its
    // destination.
    co_await KTN::WaitForMilliseconds(duration);
    if (TrayItem* item = flying.Get()) engine::Destroy(item->GetSceneObject());
    if (loot) {
        FreeTray();
        if (TrayItem* item = target.Get()) {
            item->Block = false;
            item->ItemComing = false;
        }
    }
    Play(&GameParameters::itemArrivedOnTraySFX);
}

void Tray::ProductRemovedFromInventory(InventorySlot* slot) {
    DebugLine("ProductRemovedFromInventory", SlotText(slot));
    // The slot is not emptied up front here: RemoveItem does that after the gap has closed, once
    // productDestroyedInInventory has gone out.
    if (TrayItem* item = GetReservedSlot(slot)) RemoveItemFromTray(item, false, false);
}

void Tray::RemoveTrayItemClick(TrayItem* trayItem) {
    if (BlockTray || trayItem == nullptr) return;
    DebugLine("RemoveTrayItemClick", NameOf(trayItem->Slot ? trayItem->Slot->product() : nullptr));
    StartRoutine(BlockItems());
    RemoveItemFromTray(trayItem, true, false);
}

void Tray::CompoundCancelled(CompoundAssembler* ca) {
    if (ca == nullptr) return;
    const Product* product = ca->lastItemInteracted;
    DebugLine("ProductRemovedFromInventory", NameOf(product));
    TrayItem* reserved = nullptr;
    for (const auto& ref : TrayItems) {
        TrayItem* item = ref.Get();
        // Several slots may hold the same product, so the slot must also be reserved; the first
        // match in tray order is taken.
        if (item && item->Slot && item->Slot->IsReserved() && item->Slot->product() == product) {
            reserved = item;
            break;
        }
    }
    // Cleared before the check below, so the assembler forgets the product even when no reserved
    // item is found.
    ca->lastItemInteracted = nullptr;
    if (reserved == nullptr) {
        DebugLine("ITEM INST RESERVED!", NameOf(product));
        return;
    }
    RemoveItemFromTray(reserved, false, true);
}

void Tray::RemoveItemFromTray(TrayItem* trayItem, bool clickDelete, bool emptySlot) {
    if (trayItem != nullptr) StartRoutine(RemoveItem(trayItem, clickDelete, emptySlot));
}

engine::Routine Tray::BlockItems() {
    for (const auto& ref : TrayItems)
        if (TrayItem* item = ref.Get()) item->Block = true;
    // A fixed time that does not follow the removal's settings. With their defaults a click
    // deletion takes 0.3 s for the cross and 0.2 s for the move, the same 0.5 s.
    co_await engine::WaitForSeconds{kDeletionBlockSeconds};
    for (const auto& ref : TrayItems)
        if (TrayItem* item = ref.Get()) item->Block = false;
}

engine::Routine Tray::RemoveItem(engine::Ref<TrayItem> trayItem, bool clickDelete, bool emptySlot) {
    TrayItem* item = trayItem.Get();
    // Kept in a local because OnFrame can rebind item->Slot, or set it to null, during the waits
    // below; the routine must finish with the slot it began with.
    InventorySlot* slot = item ? item->Slot : nullptr;
    // Leaves before BlockTray is raised, so a request for an unbound item or an empty slot changes
    // nothing.
    if (slot == nullptr || slot->IsEmpty()) co_return;
    BlockTray = true;
    if (clickDelete) {
        if (engine::SceneObject* cross = item->DeleteCross.Get()) cross->SetActive(true);
        const GameParameters* parameters = GameParameters::Instance();
        // Deleting the lobby key product also calls the bell's restock. This is tested before the
        // first wait, while the slot still holds the product.
        if (parameters && parameters->lobbyKeyProduct && slot->IsFull() &&
            slot->product() == parameters->lobbyKeyProduct)
            Bell::TrayRestock();
        co_await engine::WaitForSeconds{deleteAnimationTime};
        if (!(item = trayItem.Get())) co_return;
    }
    if (engine::SceneObject* cross = item->DeleteCross.Get()) cross->SetActive(false);
    item->DisableImage = true;
    // A cancelled compound gives its slot back before the gap closes, and the later step that
    // raises productDestroyedInInventory is skipped for it.
    if (emptySlot && IsLive(slot)) slot->Empty();
    // The grid would put the items back into their cells and fight the position tweens, so it
    // stays off until FreeTray.
    if (engine::GridLayout* layout = itemsGrid.Get()) layout->SetEnabled(false);
    if (engine::Image* image = item->Image.Get()) image->SetEnabled(false);

    // With no full slot behind the item there is no gap to close, so the move takes no time.
    const float moveTime = IsItemLast(item) ? 0.0f : trayMoveTime;
    auto position = std::find(TrayItems.begin(), TrayItems.end(), trayItem);
    // The removed item, now hidden, moves along with those behind it. With a slot size of 100 and
    // items at x = 0, 100 and 200, removing the first gives -100, 0 and 100: the other two already
    // stand where the grid will place them once the removed one is last.
    for (auto it = position; it != TrayItems.end(); ++it) {
        engine::RectTransform* rect = it->Get() ? (*it)->rect() : nullptr;
        if (rect == nullptr) continue;
        const glm::vec2 at = rect->anchoredPosition();
        const glm::vec2 to = vertical ? glm::vec2(at.x, at.y - slotSize) : glm::vec2(at.x - slotSize, at.y);
        engine::Tweens::AnchorPosTo(rect, to, moveTime);
    }
    co_await engine::WaitForSeconds{moveTime};
    if (!(item = trayItem.Get())) co_return;

    if (!emptySlot && IsLive(slot)) {
        // Raised before Empty so that listeners can still read the product from the slot.
        KTN::GameEventSystem::Events().productDestroyedInInventory.Invoke(slot);
        slot->Empty();
    }
    // The grid arranges by sibling order and OnFrame binds by list order, so both must change
    // together. Removing b from a, b, c leaves a, c, b in each.
    item->GetTransform()->SetAsLastSibling();
    // Searched again because the list may have been reordered or have grown during the wait, which
    // would make the earlier iterator wrong.
    position = std::find(TrayItems.begin(), TrayItems.end(), trayItem);
    if (position != TrayItems.end()) std::rotate(position, position + 1, TrayItems.end());
    item->DisableImage = false;
    if (engine::SceneObject* bin = item->recycle.Get()) bin->SetActive(false);
    // Comes after the reordering, so the grid switches on with the final order and the items do
    // not jump.
    FreeTray();
}

void RegisterTypesOfTray(engine::TypeRegistry& registry) {
    registry.Register<Tray>();
}
