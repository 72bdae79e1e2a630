#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/Asset.h"
#include "engine/TypeInfo.h"

namespace engine {

// A triangle mesh: vertices in its holder's local space and three vertex indices per triangle.
class Mesh : public Asset {
public:
    ENGINE_TYPE(Mesh, Asset)

    std::vector<glm::vec3> vertices;
    std::vector<int> triangles;
};

}  // namespace engine
