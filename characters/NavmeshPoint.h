#pragma once
#include <glm/vec3.hpp>
#include <string>

#include "characters/AnchorPoint.h"
#include "characters/ICharacterDestination.h"

// A free point to walk to, given in screen, world or navigation-mesh space.
class NavmeshPoint : public ICharacterDestination {
public:
    enum class SpaceParam { ScreenSpace = 0, WorldSpace = 1, NavmeshSpace = 2 };

    NavmeshPoint(glm::vec3 position, SpaceParam fromSpace);
    // A fresh point facing down the screen at the position, placed through the projection.
    void SetPosition(glm::vec3 pos, SpaceParam fromSpace);

    AnchorPoint* GetNearestCharacterPoint(CharacterBehaviour*) override { return &point; }
    std::string name() const override { return "nav"; }

    AnchorPoint point;
};
