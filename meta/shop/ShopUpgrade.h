#pragma once
#include <string>
#include <vector>

namespace engine {
class FieldVisitor;
class Sprite;
}  // namespace engine
class Bonus;

// One upgrade level of a shop item: the object's new picture, the descendants it switches on and off,
// the balloon picture of an upgraded station and the bonuses it applies.
class ShopUpgrade {
public:
    void Describe(engine::FieldVisitor& visitor);

    engine::Sprite* inGameSprite = nullptr;
    std::vector<std::string> childrenToActivate;
    std::vector<std::string> childrenToDeactivate;
    engine::Sprite* balloonSprite = nullptr;
    std::vector<Bonus*> bonuses;
};
