#pragma once
#include <string>
#include <vector>

namespace engine {
class FieldVisitor;
class SceneObject;
class Sprite;
}  // namespace engine
class Bonus;

// One level of a shop item: its gold or diamond price, its texts and preview pictures, the object's new
// picture, the descendants a game button switches on and off, the balloon picture of an upgraded station
// and the bonuses it applies.
class ShopUpgrade {
public:
    void Describe(engine::FieldVisitor& visitor);

    // The localized title and description.
    std::string TitleLocalized() const;
    std::string DescLocalized() const;

    int price = 0;
    // 1 or more: the level costs diamonds instead of gold.
    int diamondPrice = 0;
    bool allScenes = false;
    std::string title;
    std::string description;
    engine::Sprite* popupPreviewBefore = nullptr;
    engine::Sprite* popupPreviewAfter = nullptr;
    // Interface layouts shown instead of the preview pictures when set.
    engine::SceneObject* shopPreviewCompositionBefore = nullptr;
    engine::SceneObject* shopPreviewCompositionAfter = nullptr;
    engine::Sprite* inGameSprite = nullptr;
    std::vector<std::string> childrenToActivate;
    std::vector<std::string> childrenToDeactivate;
    engine::Sprite* balloonSprite = nullptr;
    std::vector<Bonus*> bonuses;
};
