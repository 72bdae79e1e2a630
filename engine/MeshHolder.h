#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace engine {

class Mesh;

// Holds the mesh of its object: the shared one, and the object's own when it has one.
class MeshHolder : public Component {
public:
    ENGINE_TYPE(MeshHolder, Component)

    std::shared_ptr<Mesh> sharedMesh;
    std::shared_ptr<Mesh> mesh;

    // The object's own mesh when set, else the shared one; none without either.
    Mesh* ActiveMesh() const;
};

}  // namespace engine
