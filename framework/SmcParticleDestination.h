#pragma once
#include <glm/vec2.hpp>

// The flight of one likes particle: world x and y of its source and of the meter; copied to each listener.
struct SmcParticleDestination {
    glm::vec2 From{0.0f};
    glm::vec2 To{0.0f};
};
