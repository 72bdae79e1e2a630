#pragma once
#include <vector>

#include "story/Balloon.h"

namespace engine {
class Sprite;
}

// The balloon over a customer that shows the products it asks for.
class ServiceBalloon : public Balloon {
public:
    ENGINE_TYPE(ServiceBalloon, Balloon)

    // Shows the sprites, in order, in place of the ones shown before.
    void InitWithMultiSprites(const std::vector<engine::Sprite*>& sprites);

    std::vector<engine::Sprite*> shownSprites;
};
