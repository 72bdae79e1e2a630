#include "stations/ServiceBalloon.h"

void ServiceBalloon::InitWithMultiSprites(const std::vector<engine::Sprite*>& sprites) {
    shownSprites = sprites;
}
