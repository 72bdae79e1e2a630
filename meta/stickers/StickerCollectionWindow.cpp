/*
 * Runs the sticker book popup: choosing a group, buying and placing stickers, drawing them on the
 * 3D book and colouring the book. The parts talk through GameEventSystem events instead of calling
 * each other: a pressed group button reaches the window, the other buttons and the tile container,
 * and a placed or removed sticker makes the window redraw the book. StickerManager holds
 * purchases, positions and the book colour, while ScoreSystem supplies stars and diamonds. Code
 * that changes a sticker's placement must store it in StickerManager before raising the event,
 * because the redraw reads it back from there.
 */
#include "meta/stickers/StickerCollectionWindow.h"

#include <string>

#include "app/ui/PopupList.h"
#include "app/ui/PopupManager.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/Material.h"
#include "engine/MethodBinding.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Texture.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "level/ScoreSystem.h"
#include "meta/stickers/PurchaseStickerPopup.h"
#include "meta/stickers/StickerData.h"
#include "meta/stickers/StickerGroup.h"
#include "meta/stickers/StickerManager.h"
#include "meta/worldmap/MetaGameSectionHeaderUI.h"

namespace {
using Position = StickerManager::StickerPosition;
// Stored as the position of a sticker that has just gone on the book without a spot; AddSticker
// replaces it with a random one at the next redraw.
const Position kUnplaced({-1.0f, 0.0f, 0.0f}, 1);

void DestroyChildren(engine::Transform* parent) {
    if (parent == nullptr) return;
    // Iterates over a copy of the child list, so that destroying a child cannot disturb the loop.
    for (engine::Transform* child : std::vector<engine::Transform*>(parent->Children()))
        engine::Destroy(child->GetSceneObject());
}
void Show(const engine::Ref<engine::SceneObject>& object, bool show) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(show);
}
void Write(engine::RichText* text, std::string value) {
    if (text) text->text = std::move(value);
}
void SelectHeader(const engine::Ref<MetaGameSectionHeaderUI>& header, bool selected) {
    if (MetaGameSectionHeaderUI* h = header.Get()) h->SetSelected(selected);
}
// A copy of the template, active, under `parent`.
engine::SceneObject* Spawn(const engine::SceneObject* objectTemplate, engine::Transform* parent) {
    engine::SceneObject* copy = engine::Instantiate(objectTemplate, parent);
    if (copy) copy->SetActive(true);
    return copy;
}
// Finds the open sticker window by type, since the popup stack holds base pointers. Returns null
// when none is on the stack, so callers need a fallback.
StickerCollectionWindow* OpenWindow() {
    for (KTN::PopupBaseWindow* window : KTN::PopupManager::stack())
        if (auto* found = dynamic_cast<StickerCollectionWindow*>(window)) return found;
    return nullptr;
}
}  // namespace

// The window.

StickerCollectionWindow::StickerCollectionWindow() = default;
// Defined here and not in the header because stickerMaterials owns engine::Material through
// unique_ptr, and the header only forward-declares that type; deleting it needs the full
// definition.
StickerCollectionWindow::~StickerCollectionWindow() = default;

void StickerCollectionWindow::Describe(engine::FieldVisitor& v) {
    PopupBaseWindow::Describe(v);
    v.Field("groupButtonContainer", groupButtonContainer);
    v.Field("groupButtonTemplate", groupButtonTemplate);
    v.Field("stickersSection", stickersSection);
    v.Field("colorsSection", colorsSection);
    v.Field("starsProgressImage", starsProgressImage);
    v.Field("starsText", starsText);
    v.Field("diamondsText", diamondsText);
    v.Field("stickerMaterial", stickerMaterial);
    v.Field("sticker3DObjectTemplate", sticker3DObjectTemplate);
    v.Field("book3DObject", book3DObject);
    v.Field("stickerHeader", stickerHeader);
    v.Field("colorsHeader", colorsHeader);
}

void StickerCollectionWindow::Reflect(engine::Reflection<StickerCollectionWindow>& r) {
    r.Add(engine::Method("GoToShopMode", &StickerCollectionWindow::GoToShopMode));
    r.Add(engine::Method("OnRemoveStickerPressed", &StickerCollectionWindow::OnRemoveStickerPressed));
}

// Rebuilds the whole window each time it is enabled. Old group buttons are destroyed first, or
// every enable would add another set, and without a sticker asset the group list is simply empty.
void StickerCollectionWindow::OnEnabled() {
    PopupBaseWindow::OnEnabled();
    DestroyChildren(groupButtonContainer.Get());
    const StickerManager* manager = StickerManager::HasAsset() ? StickerManager::Instance() : nullptr;
    const std::vector<StickerGroup*> groups = manager ? manager->groups : std::vector<StickerGroup*>{};
    for (size_t i = 0; i < groups.size() && groupButtonTemplate != nullptr; ++i) {
        engine::SceneObject* copy = Spawn(groupButtonTemplate, groupButtonContainer.Get());
        if (auto* button = copy ? copy->GetComponent<StickerGroupButtonUI>() : nullptr) {
            button->InitWithStickerGroup(groups[i]);
            button->SetSelected(i == 0);
        }
    }
    {
        // Listeners are added under this object, the same key OnDisabled gives to
        // UnregisterFromAllEvents. The inner scope ends the context before the first group event
        // is raised below.
        auto block = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = block;
        events.diamondsCountChanged.AddListener(
            KTN::Listener::Of(this, &StickerCollectionWindow::RefreshDiamonds));
        events.stickerPlaced.AddListener(KTN::Listener::Of(this, &StickerCollectionWindow::OnStickerMoved));
        events.stickerRemoved.AddListener(KTN::Listener::Of(this, &StickerCollectionWindow::OnStickerMoved));
        events.stickerGroupButtonPressed.AddListener(
            KTN::Listener::Of(this, &StickerCollectionWindow::OnGroupPressed));
    }
    // Raised only after the listeners are in place, so that OnGroupPressed records the first group
    // as current. Going through the event lets a tile container that is already listening show the
    // same group.
    if (!groups.empty()) KTN::GameEventSystem::Events().stickerGroupButtonPressed.Invoke(groups[0]);
    const int stars = ScoreSystem::GetTotalStars();
    // The casts keep the fraction: 45 stars of 180 fill 0.25 of the bar, where integer division
    // would give 0. The text then reads "45/180".
    if (engine::Image* bar = starsProgressImage.Get())
        bar->SetFillAmount(static_cast<float>(stars) / static_cast<float>(kMaxStars));
    Write(starsText.Get(), std::to_string(stars) + "/" + std::to_string(kMaxStars));
    RefreshDiamonds();
    RefreshStickersOnBook();
    SelectHeader(stickerHeader, true);
    SelectHeader(colorsHeader, false);
}

void StickerCollectionWindow::OnDisabled() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    PopupBaseWindow::OnDisabled();
}

// Each opening starts on the stickers section, whichever section was showing before.
void StickerCollectionWindow::OnOpening() {
    PopupBaseWindow::OnOpening();
    Show(stickersSection, true);
    Show(colorsSection, false);
}

// Looks the animator up on first use and keeps the reference; while the lookup yields nothing, the
// next call tries again.
engine::Animator* StickerCollectionWindow::CollectionAnimator() {
    if (!_collectionanimator) _collectionanimator = animator();
    return _collectionanimator.Get();
}

void StickerCollectionWindow::RefreshDiamonds() {
    Write(diamondsText.Get(), std::to_string(ScoreSystem::GetAvailableDiamonds()));
}

// Redraws from nothing: the old quads are destroyed before the materials they draw with are
// released, then each placed sticker gets a new quad and material. Without a book object it
// returns early and leaves the materials alone.
void StickerCollectionWindow::RefreshStickersOnBook() {
    engine::SceneObject* book = book3DObject.Get();
    if (book == nullptr) return;
    DestroyChildren(book->GetTransform());
    stickerMaterials.clear();
    float depth = 0.59f;
    for (StickerData* sticker : StickerManager::AllStickers(false)) {
        if (StickerManager::IsPlaced(sticker)) AddSticker(sticker, depth);
        // The depth grows for stickers that are not placed too, so it follows the position in the
        // full list: the third sticker gets 0.592 however many are on the book. Separate depths
        // keep overlapping stickers from fighting for the same plane. Only a sticker without a
        // stored spot uses this value.
        depth += 0.001f;
    }
}

// Puts one sticker on the book, at its stored spot if it has one, otherwise at a new random spot
// that is stored for later redraws.
void StickerCollectionWindow::AddSticker(StickerData* data, float depth) {
    if (sticker3DObjectTemplate == nullptr) return;
    engine::SceneObject* quad = Spawn(sticker3DObjectTemplate, book3DObject->GetTransform());
    if (quad == nullptr) return;
    if (stickerMaterial != nullptr) {
        // Each sticker needs its own copy of the material, since setting the texture on the shared
        // one would give all stickers the same picture.
        std::unique_ptr<engine::Material> own = stickerMaterial->Copy(data->GetName());
        if (data->StickerImage != nullptr) own->SetTexture("_MainTex", data->StickerImage->texture.Get());
        if (auto* renderer = quad->GetComponent<engine::Renderer>()) renderer->SetSharedMaterial(own.get());
        // The renderer was handed only a raw pointer, so the window must keep the material alive
        // until the next redraw. Moving the unique_ptr does not move the material itself, so that
        // pointer stays valid.
        stickerMaterials.push_back(std::move(own));
    }
    engine::Transform* transform = quad->GetTransform();
    // Flips the quad left to right by negating its x scale. It must run at most once per quad, as
    // a second call would undo the first.
    const auto mirror = [transform] { transform->localScale.x = -transform->localScale.x; };
    if (const std::optional<Position> stored = StickerManager::GetStickerPosition(data);
        stored && !stored->IsUnplaced()) {
        transform->localPosition = stored->Position();
        if (stored->position_z < 0.0f) mirror();
        return;
    }
    // Picks the face first, then x and y. A draw of 51 or more takes the positive face: with depth
    // 0.592, a draw of 30 gives z = -0.592 and a mirrored quad. Changing the order of the draws
    // would give other spots from the same random state.
    engine::Random& random = engine::Random::Current();
    const int side = random.Int(0, 99);
    const float z = side > 50 ? depth : -depth;
    const float x = random.Float(-0.36f, 0.36f);
    const float y = random.Float(-0.4f, 0.4f);
    if (z < 0.0f) mirror();
    transform->localPosition = {x, y, z};
    // Without this the sticker would jump to another spot at every redraw. stickerPlaced is
    // deliberately not raised after it: OnStickerMoved would start a new redraw in the middle of
    // the current one.
    StickerManager::PlaceSticker(data, Position({x, y, z}, 1));
}

void StickerCollectionWindow::GoToShopMode() {
    _currentMode = eMetaGameWindowMode::shop;
    if (engine::Animator* anim = CollectionAnimator()) anim->SetTrigger("Shop");
}

// Remembers the sticker as well as switching the view, because OnRemoveStickerPressed takes no
// argument and acts on currentEditedSticker.
void StickerCollectionWindow::GoToEditMode(StickerData* data) {
    currentEditedSticker = data;
    _currentMode = eMetaGameWindowMode::edit;
    if (engine::Animator* anim = CollectionAnimator()) anim->SetTrigger("Edit");
}

// Removes the sticker before raising the event, since the redraw it triggers asks StickerManager
// what is still placed. The local copy keeps the same sticker for both calls even if
// currentEditedSticker changes in between.
void StickerCollectionWindow::OnRemoveStickerPressed() {
    StickerData* data = currentEditedSticker;
    if (data == nullptr) return;
    StickerManager::RemoveSticker(data);
    KTN::GameEventSystem::Events().stickerRemoved.Invoke(data);
}

void StickerCollectionButton::Reflect(engine::Reflection<StickerCollectionButton>& r) {
    r.Add(engine::Method("OnPressed", &StickerCollectionButton::OnPressed));
}

// PopWindow opens a window here, it does not close one. Without a popup list the press does
// nothing.
void StickerCollectionButton::OnPressed() {
    if (KTN::PopupList* list = KTN::PopupManager::popupList())
        KTN::PopupManager::PopWindow(list->stickerCollectionWindow);
}

// Group buttons and tiles.

void StickerGroupButtonUI::Describe(engine::FieldVisitor& v) {
    KTNComponent::Describe(v);
    v.Field("groupNameText", groupNameText);
    v.Field("countText", countText);
    v.Field("selectedTextColor", selectedTextColor);
    v.Field("defaultTextColor", defaultTextColor);
    v.Field("selectedBGColor", selectedBGColor);
    v.Field("defaultBGColor", defaultBGColor);
    v.Field("backgroundSprite", backgroundSprite);
}

void StickerGroupButtonUI::Reflect(engine::Reflection<StickerGroupButtonUI>& r) {
    r.Add(engine::Method("OnButtonPressed", &StickerGroupButtonUI::OnButtonPressed));
}

// Every group button hears every group press, which is how the previously selected one learns to
// drop its selected look.
void StickerGroupButtonUI::OnEnabled() {
    KTNComponent::OnEnabled();
    auto block = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = block;
    events.stickerGroupButtonPressed.AddListener(
        KTN::Listener::Of(this, &StickerGroupButtonUI::OnGroupPressed));
}

void StickerGroupButtonUI::OnDisabled() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    KTNComponent::OnDisabled();
}

// Counts the bought stickers at the time of the call, giving for example "3/12" for 3 bought of
// 12. A null group is still stored, but the texts stay as they were.
void StickerGroupButtonUI::InitWithStickerGroup(StickerGroup* group) {
    _group = group;
    if (group == nullptr) return;
    int bought = 0;
    for (const StickerData* sticker : group->stickers)
        if (StickerManager::HasPurchasedSticker(sticker)) ++bought;
    Write(groupNameText.Get(), group->displayName);
    Write(countText.Get(), std::to_string(bought) + "/" + std::to_string(group->stickers.size()));
}

void StickerGroupButtonUI::SetSelected(bool selected) {
    for (engine::RichText* text : {groupNameText.Get(), countText.Get()})
        if (text) text->color = selected ? selectedTextColor : defaultTextColor;
    if (engine::Image* background = backgroundSprite.Get())
        background->color = selected ? selectedBGColor : defaultBGColor;
}

// Does not change its own look directly; the event comes back through OnGroupPressed, so all
// buttons switch by the same path.
void StickerGroupButtonUI::OnButtonPressed() {
    KTN::GameEventSystem::Events().stickerGroupButtonPressed.Invoke(_group);
}

void StickerGroupContainerUI::Describe(engine::FieldVisitor& v) {
    KTNComponent::Describe(v);
    v.Field("stickerTemplate", stickerTemplate);
    v.Field("header", header);
    v.Field("stickersGroupList", stickersGroupList);
}

// Asks for the current group instead of waiting for an event, because the group may have been
// chosen while this container was not listening. It falls back to the first group when no window
// is open or the window has no group yet; with no groups at all, ShowGroup(nullptr) just clears
// the list.
void StickerGroupContainerUI::OnEnabled() {
    KTNComponent::OnEnabled();
    StickerGroup* group = nullptr;
    if (const StickerCollectionWindow* window = OpenWindow()) group = window->CurrentStickerGroup();
    if (group == nullptr && StickerManager::HasAsset() && !StickerManager::Instance()->groups.empty())
        group = StickerManager::Instance()->groups.front();
    ShowGroup(group);
    {
        auto block = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = block;
        events.stickerGroupButtonPressed.AddListener(
            KTN::Listener::Of(this, &StickerGroupContainerUI::ShowGroup));
    }
    SelectHeader(header, true);
    Show(stickersGroupList, true);
}

// Unregisters before destroying the tiles, so that a late group press cannot fill the list again.
void StickerGroupContainerUI::OnDisabled() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    DestroyTiles();
    SelectHeader(header, false);
    Show(stickersGroupList, false);
    KTNComponent::OnDisabled();
}

void StickerGroupContainerUI::DestroyTiles() {
    if (engine::SceneObject* tiles = stickersGroupList.Get()) DestroyChildren(tiles->GetTransform());
}

// Old tiles go before the null checks, so a null group or a missing template leaves an empty list
// and not the previous group's tiles. Also called directly by the group event, so pressing the
// shown group again rebuilds its tiles.
void StickerGroupContainerUI::ShowGroup(StickerGroup* group) {
    DestroyTiles();
    engine::SceneObject* tiles = stickersGroupList.Get();
    if (group == nullptr || stickerTemplate == nullptr || tiles == nullptr) return;
    for (StickerData* sticker : group->stickers) {
        engine::SceneObject* copy = Spawn(stickerTemplate, tiles->GetTransform());
        if (auto* tile = copy ? copy->GetComponent<StickerUI>() : nullptr) tile->InitWithStickerData(sticker);
    }
}

void StickerUI::Describe(engine::FieldVisitor& v) {
    Component::Describe(v);
    v.Field("stickerImage", stickerImage);
    v.Field("stickerBackgroundImage", stickerBackgroundImage);
    v.Field("lockedGroup", lockedGroup);
    v.Field("stickerPriceArea", stickerPriceArea);
    v.Field("stickerPriceText", stickerPriceText);
    v.Field("starsRequiredText", starsRequiredText);
    v.Field("placedSprite", placedSprite);
    v.Field("availableSprite", availableSprite);
    v.Field("buyableSprite", buyableSprite);
    v.Field("lockedSprite", lockedSprite);
}

void StickerUI::Reflect(engine::Reflection<StickerUI>& r) {
    r.Add(engine::Method("OnButtonPressed", &StickerUI::OnButtonPressed));
}

void StickerUI::OnEnabled() {
    Component::OnEnabled();
    auto block = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = block;
    // The event reaches every tile whichever sticker changed; OnStickerChanged refreshes only the
    // tile that holds that sticker.
    events.stickerDataChanged.AddListener(KTN::Listener::Of(this, &StickerUI::OnStickerChanged));
}

void StickerUI::OnDisabled() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    Component::OnDisabled();
}

void StickerUI::InitWithStickerData(StickerData* data) {
    _data = data;
    Refresh();
}

// Works out the tile's state and look from scratch, testing stars first, then purchase, then
// placement. The result is kept in _currentState, which decides what a press does.
void StickerUI::Refresh() {
    if (_data == nullptr) return;
    engine::Image* picture = stickerImage.Get();
    engine::Image* background = stickerBackgroundImage.Get();
    if (picture) picture->sprite = _data->StickerImage;
    const auto backgroundSprite = [background](engine::Sprite* sprite) {
        if (background) background->sprite = sprite;
    };
    // The star test comes before the purchase test, so too few stars lock even a bought sticker.
    // With 25 required, 24 stars lock the tile and show "25", while exactly 25 let it through.
    if (ScoreSystem::GetTotalStars() < _data->starsRequired) {
        _currentState = eState::locked;
        Show(lockedGroup, true);
        Show(stickerPriceArea, false);
        if (picture) picture->color = engine::Color::gray;
        backgroundSprite(lockedSprite);
        Write(starsRequiredText.Get(), std::to_string(_data->starsRequired));
        return;
    }
    // Undoes the locked look, since the same tile can be refreshed from locked to open.
    Show(lockedGroup, false);
    if (picture) picture->color = engine::Color::white;
    if (StickerManager::HasPurchasedSticker(_data)) {
        const bool placed = StickerManager::IsPlaced(_data);
        _currentState = placed ? eState::placed : eState::available;
        backgroundSprite(placed ? placedSprite : availableSprite);
        Show(stickerPriceArea, false);
    } else {
        _currentState = eState::buyable;
        backgroundSprite(buyableSprite);
        Show(stickerPriceArea, true);
        Write(stickerPriceText.Get(), std::to_string(_data->diamondPrice));
    }
}

// Acts on the state found by the last Refresh. That state starts as locked, so a tile pressed
// before it has been given a sticker does nothing.
void StickerUI::OnButtonPressed() {
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    switch (_currentState) {
        case eState::locked:
            return;
        case eState::available:
            // The marker position must be stored before stickerPlaced is raised: the listening
            // window redraws the book, finds the sticker placed and picks its spot. By the time
            // stickerWindowEdit follows, that redraw has been requested.
            StickerManager::PlaceSticker(_data, kUnplaced);
            events.stickerPlaced.Invoke(_data);
            events.stickerWindowEdit.Invoke(_data);
            return;
        case eState::placed:
            events.stickerWindowEdit.Invoke(_data);
            return;
        case eState::buyable:
            // Nothing is bought at this point; the popup takes the sticker and does the spending
            // when its own button is pressed.
            if (KTN::PopupList* list = KTN::PopupManager::popupList())
                if (auto* popup = KTN::PopupManager::PopWindow(list->purchaseStickerPopup))
                    popup->InitWithStickerData(_data);
            return;
    }
}

// The purchase popup.

void PurchaseStickerPopup::Describe(engine::FieldVisitor& v) {
    PopupBaseWindow::Describe(v);
    v.Field("stickerImage", stickerImage);
    v.Field("stickerPriceText", stickerPriceText);
    v.Field("purchaseButton", purchaseButton);
}

void PurchaseStickerPopup::Reflect(engine::Reflection<PurchaseStickerPopup>& r) {
    r.Add(engine::Method("OnPurchaseButtonPressed", &PurchaseStickerPopup::OnPurchaseButtonPressed));
}

// Fills the popup and compares the price with the balance: the button works from the exact price
// upwards, so 5 diamonds are enough for a price of 5. A null sticker leaves the shown contents
// alone and makes the purchase handler return early.
void PurchaseStickerPopup::InitWithStickerData(StickerData* data) {
    _data = data;
    if (data == nullptr) return;
    if (engine::Image* picture = stickerImage.Get()) picture->sprite = data->StickerImage;
    Write(stickerPriceText.Get(), "x" + std::to_string(data->diamondPrice));
    if (engine::Button* buy = purchaseButton.Get())
        buy->interactable = ScoreSystem::GetAvailableDiamonds() >= data->diamondPrice;
}

// Spends the price, then stores the placement before raising stickerPlaced, so the book's redraw
// can find it. The edit event goes out after the purchase is recorded, and the popup closes last.
void PurchaseStickerPopup::OnPurchaseButtonPressed() {
    StickerData* data = _data;
    if (data == nullptr) return;
    ScoreSystem::SpendDiamonds(data->diamondPrice);
    StickerManager::PlaceSticker(data, kUnplaced);
    KTN::GameEventSystem::Events().stickerPlaced.Invoke(data);
    StickerManager::PurchaseSticker(data);
    KTN::GameEventSystem::Events().stickerWindowEdit.Invoke(data);
    Close();
}

// Book colours.

void BookColorButtonUI::Describe(engine::FieldVisitor& v) {
    Component::Describe(v);
    v.Field("selectionObject", selectionObject);
    v.Field("image", image);
}

void BookColorButtonUI::Reflect(engine::Reflection<BookColorButtonUI>& r) {
    r.Add(engine::Method("OnButtonPressed", &BookColorButtonUI::OnButtonPressed));
}

void BookColorButtonUI::OnEnabled() {
    Component::OnEnabled();
    auto block = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = block;
    events.bookColorChanged.AddListener(KTN::Listener::Of(this, &BookColorButtonUI::OnColorChanged));
}

void BookColorButtonUI::OnDisabled() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    Component::OnDisabled();
}

// Sets _color before calling OnColorChanged, which compares against it. The direct call marks the
// button at once, without waiting for the next colour event.
void BookColorButtonUI::InitWithColor(engine::Color color) {
    _color = color;
    if (engine::Image* swatch = image.Get()) swatch->color = color;
    OnColorChanged(StickerManager::GetBookColor());
}

void BookColorButtonUI::OnColorChanged(engine::Color color) {
    Show(selectionObject, color == _color);
}

// The event may go out before the save because listeners take the colour from its argument, not
// from StickerManager.
void BookColorButtonUI::OnButtonPressed() {
    KTN::GameEventSystem::Events().bookColorChanged.Invoke(_color);
    StickerManager::SaveBookColor(_color);
}

void BookColorContainerUI::Describe(engine::FieldVisitor& v) {
    KTNComponent::Describe(v);
    v.Field("colorButtonTemplate", colorButtonTemplate);
    v.Field("header", header);
}

void BookColorContainerUI::OnEnabled() {
    KTNComponent::OnEnabled();
    // Clears everything under this component's own transform, so only the generated colour buttons
    // should be parented here.
    DestroyChildren(GetTransform());
    const StickerManager* manager = StickerManager::HasAsset() ? StickerManager::Instance() : nullptr;
    if (manager != nullptr && colorButtonTemplate != nullptr)
        for (const engine::Color& color : manager->bookColors) {
            engine::SceneObject* copy = Spawn(colorButtonTemplate, GetTransform());
            if (auto* button = copy ? copy->GetComponent<BookColorButtonUI>() : nullptr)
                button->InitWithColor(color);
        }
    // Sends the saved colour out once the buttons exist. This also brings a listening book model
    // up to date, since it takes its colour only from this event.
    KTN::GameEventSystem::Events().bookColorChanged.Invoke(StickerManager::GetBookColor());
    SelectHeader(header, true);
}

void BookColorContainerUI::OnDisabled() {
    SelectHeader(header, false);
    KTNComponent::OnDisabled();
}

void StickerCollectionBook::Describe(engine::FieldVisitor& v) {
    Component::Describe(v);
    v.Field("material", material);
}

// Only subscribes; the material keeps the colour it has until the next bookColorChanged arrives.
void StickerCollectionBook::OnEnabled() {
    Component::OnEnabled();
    auto block = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = block;
    events.bookColorChanged.AddListener(KTN::Listener::Of(this, &StickerCollectionBook::OnColorChanged));
}

void StickerCollectionBook::OnDisabled() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    Component::OnDisabled();
}

// Colours the assigned material itself, not a copy as AddSticker makes, so whatever else draws
// with that material changes too.
void StickerCollectionBook::OnColorChanged(engine::Color color) {
    if (material) material->SetColor("_Color", color);
}
