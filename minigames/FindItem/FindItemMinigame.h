#pragma once
#include <typeinfo>
#include <vector>

#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/TypeDescription.h"
#include "engine/TypeInfo.h"
#include "minigames/core/BaseMinigameState.h"
#include "minigames/core/MiniGamePreset.h"
#include "minigames/core/MiniGameWindow.h"

namespace engine {
class Image;
class SceneObject;
class Sprite;
class Transform;
}  // namespace engine
class ScalePulse;

// The find-item minigame: the window shows the product asked for and items laid out at fixed places, one
// of them the asked product. Tapping it ends the play at once with hearts by the time left; tapping another
// makes the asked product's picture pulse and blink red, at no cost in time.
namespace FindItemMinigame {

// How many items are laid out, and where the asked one goes.
class FindItemMinigamePreset : public MiniGamePreset {
public:
    ENGINE_TYPE(FindItemMinigamePreset, MiniGamePreset)
    void Describe(engine::FieldVisitor& visitor) override;

    int itemsCount = 0;
    // The place of the asked product.
    int itemSpawnPositionIndex = 0;
    // The asked product's place is drawn at random instead.
    bool randomizePosition = false;
    // The places with their decoy sprites are shuffled before laying out.
    bool randomizeItems = false;
};

// One place of the layout and the decoy sprite shown there.
struct ItemInfo {
    void Describe(engine::FieldVisitor& visitor);

    engine::Transform* spawnPosition = nullptr;
    engine::Sprite* sprite = nullptr;
};

class FindItemMinigameWindow : public MiniGameWindow {
public:
    ENGINE_TYPE(FindItemMinigameWindow, MiniGameWindow)
    void Describe(engine::FieldVisitor& visitor) override;
    static void Reflect(engine::Reflection<FindItemMinigameWindow>& r);

    const std::type_info& PresetType() const override { return typeid(FindItemMinigamePreset); }
    // The preset, then the layout for the sprite of the product the minigame was started for (none
    // without a product).
    void InitMiniGameWindow(MiniGame* minigame, Customer* customer) override;

    // Lays the items out: the asked one at its place, decoys at the others; the requested picture; the hint.
    void Init(engine::Sprite* requestedItemSprite);
    // Bound in the two item templates. The asked item ends the play; another one is a wrong tap. Nothing
    // once the play has finished.
    void OnItemClick(bool correct);
    // The requested picture pulses once more and blinks to `incorrectColor` and back without end.
    void OnIncorrectItemClick();

    std::vector<ItemInfo> items;
    engine::SceneObject* incorrectItem = nullptr;
    engine::SceneObject* correctItem = nullptr;
    engine::Transform* itemsParent = nullptr;
    engine::Ref<ScalePulse> requestedItemPulse;
    engine::Ref<engine::Image> requestedItemImage;
    engine::Color incorrectColor{1.0f, 0.0f, 0.0f, 1.0f};
    FindItemMinigamePreset* selectedGame = nullptr;
};

// The phase base of the window; no phase derives from it.
class FindItemState : public BaseMinigameState<FindItemMinigameWindow> {
public:
    ENGINE_TYPE(FindItemState, BaseMinigameState<FindItemMinigameWindow>)
};

}  // namespace FindItemMinigame
