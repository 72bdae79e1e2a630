#pragma once
#include <memory>
#include <vector>

#include "app/ui/PopupBaseWindow.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class Animator;
class Image;
class Material;
class RichText;
class SceneObject;
class Sprite;
class Transform;
template <class T>
struct Reflection;
}  // namespace engine
class MetaGameSectionHeaderUI;
class StickerData;
class StickerGroup;

// The sticker book: group buttons, the tiles of the chosen group, the stars and diamonds, and the 3D book
// with the stickers stuck on it. A sticker on the book without a spot gets a random one on either face
// (seeded), stored and kept until it is taken off; one on the negative face is mirrored.
class StickerCollectionWindow : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(StickerCollectionWindow, KTN::PopupBaseWindow)
    StickerCollectionWindow();
    ~StickerCollectionWindow() override;
    void Describe(engine::FieldVisitor& visitor) override;
    static void Reflect(engine::Reflection<StickerCollectionWindow>& r);
    void OnEnabled() override;
    void OnDisabled() override;
    void OnOpening() override;

    enum class eMetaGameWindowMode { edit, shop };
    static constexpr int kMaxStars = 180;

    StickerGroup* CurrentStickerGroup() const { return _currentStickerGroup; }
    engine::Animator* CollectionAnimator();
    void RefreshDiamonds();
    // Redraws every placed sticker on the book.
    void RefreshStickersOnBook();
    void GoToShopMode();
    void GoToEditMode(StickerData* data);
    void OnRemoveStickerPressed();

    engine::Ref<engine::Transform> groupButtonContainer;
    engine::SceneObject* groupButtonTemplate = nullptr;
    engine::Ref<engine::SceneObject> stickersSection;
    engine::Ref<engine::SceneObject> colorsSection;
    engine::Ref<engine::Image> starsProgressImage;
    engine::Ref<engine::RichText> starsText;
    engine::Ref<engine::RichText> diamondsText;
    engine::Material* stickerMaterial = nullptr;
    engine::SceneObject* sticker3DObjectTemplate = nullptr;
    engine::Ref<engine::SceneObject> book3DObject;
    engine::Ref<MetaGameSectionHeaderUI> stickerHeader;
    engine::Ref<MetaGameSectionHeaderUI> colorsHeader;
    StickerData* currentEditedSticker = nullptr;
    eMetaGameWindowMode _currentMode = eMetaGameWindowMode::shop;

private:
    void OnGroupPressed(StickerGroup* group) { _currentStickerGroup = group; }
    void OnStickerMoved(StickerData*) { RefreshStickersOnBook(); }
    void AddSticker(StickerData* data, float depth);

    StickerGroup* _currentStickerGroup = nullptr;
    engine::Ref<engine::Animator> _collectionanimator;
    // The stickers' own materials, one per sticker drawn, replaced on every redraw.
    std::vector<std::unique_ptr<engine::Material>> stickerMaterials;
};

// Opens the sticker book from the popup list.
class StickerCollectionButton : public engine::Component {
public:
    ENGINE_TYPE(StickerCollectionButton, engine::Component)
    static void Reflect(engine::Reflection<StickerCollectionButton>& r);
    void OnPressed();
};

// One group button: its name, bought over total, selected look while its group is shown.
class StickerGroupButtonUI : public KTN::KTNComponent {
public:
    ENGINE_TYPE(StickerGroupButtonUI, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    static void Reflect(engine::Reflection<StickerGroupButtonUI>& r);
    void OnEnabled() override;
    void OnDisabled() override;

    void InitWithStickerGroup(StickerGroup* group);
    void SetSelected(bool selected);
    void OnButtonPressed();

    engine::Ref<engine::RichText> groupNameText;
    engine::Ref<engine::RichText> countText;
    engine::Color selectedTextColor = engine::Color::white;
    engine::Color defaultTextColor = engine::Color::white;
    engine::Color selectedBGColor = engine::Color::white;
    engine::Color defaultBGColor = engine::Color::white;
    engine::Ref<engine::Image> backgroundSprite;
    StickerGroup* _group = nullptr;

private:
    void OnGroupPressed(StickerGroup* group) { SetSelected(group == _group); }
};

// The tiles of the shown group.
class StickerGroupContainerUI : public KTN::KTNComponent {
public:
    ENGINE_TYPE(StickerGroupContainerUI, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;

    void ShowGroup(StickerGroup* group);

    engine::SceneObject* stickerTemplate = nullptr;
    engine::Ref<MetaGameSectionHeaderUI> header;
    engine::Ref<engine::SceneObject> stickersGroupList;

private:
    void DestroyTiles();
};

// One sticker tile: locked by stars, buyable, bought but off the book, or on the book.
class StickerUI : public engine::Component {
public:
    ENGINE_TYPE(StickerUI, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    static void Reflect(engine::Reflection<StickerUI>& r);
    void OnEnabled() override;
    void OnDisabled() override;

    enum class eState { locked = 0, placed = 1, available = 2, buyable = 3 };

    void InitWithStickerData(StickerData* data);
    void Refresh();
    void OnButtonPressed();
    eState State() const { return _currentState; }
    StickerData* Data() const { return _data; }

    engine::Ref<engine::Image> stickerImage;
    engine::Ref<engine::Image> stickerBackgroundImage;
    engine::Ref<engine::SceneObject> lockedGroup;
    engine::Ref<engine::SceneObject> stickerPriceArea;
    engine::Ref<engine::RichText> stickerPriceText;
    engine::Ref<engine::RichText> starsRequiredText;
    engine::Sprite* placedSprite = nullptr;
    engine::Sprite* availableSprite = nullptr;
    engine::Sprite* buyableSprite = nullptr;
    engine::Sprite* lockedSprite = nullptr;

private:
    void OnStickerChanged(StickerData* data) {
        if (data == _data) Refresh();
    }
    StickerData* _data = nullptr;
    eState _currentState = eState::locked;
};

// The colours of the book: one button per colour, the chosen one marked.
class BookColorButtonUI : public engine::Component {
public:
    ENGINE_TYPE(BookColorButtonUI, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    static void Reflect(engine::Reflection<BookColorButtonUI>& r);
    void OnEnabled() override;
    void OnDisabled() override;

    void InitWithColor(engine::Color color);
    void OnButtonPressed();

    engine::Color _color = engine::Color::white;
    engine::Ref<engine::SceneObject> selectionObject;
    engine::Ref<engine::Image> image;

private:
    void OnColorChanged(engine::Color color);
};

class BookColorContainerUI : public KTN::KTNComponent {
public:
    ENGINE_TYPE(BookColorContainerUI, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;

    engine::SceneObject* colorButtonTemplate = nullptr;
    engine::Ref<MetaGameSectionHeaderUI> header;
};

// The book model: its material takes the chosen colour.
class StickerCollectionBook : public engine::Component {
public:
    ENGINE_TYPE(StickerCollectionBook, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;

    engine::Material* material = nullptr;

private:
    void OnColorChanged(engine::Color color);
};
