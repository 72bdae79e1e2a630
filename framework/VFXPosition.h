#pragma once
#include <string>

namespace engine {
class Transform;
}

// Where to play particles and the name of the pool to take them from; copied to each listener.
struct VFXPosition {
    engine::Transform* target = nullptr;
    std::string particle;
};
