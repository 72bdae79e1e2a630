#pragma once
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "story/Balloon.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

// The balloon over a customer that shows the products it asks for, and blinks on a mistake.
class ServiceBalloon : public Balloon {
public:
    ENGINE_TYPE(ServiceBalloon, Balloon)
    void Describe(engine::FieldVisitor& visitor) override;

    // Shows the sprites, in order, in place of the ones shown before.
    void InitWithMultiSprites(const std::vector<engine::Sprite*>& sprites);
    // Stops a running error blink and starts a new one from its first blink.
    void DisplayMistake();

    engine::Ref<engine::Image> serviceImage;
    // The overlay that blinks on a mistake.
    engine::Ref<engine::Image> errorImage;
    std::vector<engine::Sprite*> shownSprites;

private:
    // The game parameters' blinks on game time: the overlay's alpha up to 0.8 and back in each.
    engine::Routine ErrorBlink();
    engine::RoutineHandle errorBlink;
};
