/*
 * Picks the mesh in use and lends it as a raw pointer; the holder keeps ownership.
 */
#include "engine/MeshHolder.h"

#include "engine/Mesh.h"

namespace engine {

Mesh* MeshHolder::ActiveMesh() const {
    return mesh ? mesh.get() : sharedMesh.get();
}

}  // namespace engine
