/*
 * Decides which mesh an object draws and which bounds it reports, and keeps blend shape weights.
 * MeshRenderer looks up the holder on its object at each call, so a mesh changed there takes
 * effect at once, while SkinnedMeshRenderer reads its own shared mesh. Weights grow to the mesh's
 * shape count on a write and read as 0 until then.
 */
#include "engine/MeshRenderer.h"

#include <algorithm>
#include <string>

#include "engine/FieldVisitor.h"
#include "engine/LogCheck.h"
#include "engine/Mesh.h"
#include "engine/SceneObject.h"

namespace engine {

// Defaulted here because destroying the unique_ptr needs the full definition of Mesh.
MeshHolder::MeshHolder() = default;
MeshHolder::~MeshHolder() = default;

void MeshHolder::Describe(FieldVisitor& v) {
    Component::Describe(v);
    v.Field("sharedMesh", sharedMesh);
}

Mesh* MeshHolder::mesh() {
    if (!ownMesh) {
        // Copying keeps edits made through the returned pointer off the shared asset; without a
        // shared mesh the object starts with an empty one.
        const Mesh* shared = sharedMesh.Get();
        ownMesh = shared ? shared->Copy() : std::make_unique<Mesh>();
    }
    return ownMesh.get();
}

void MeshHolder::SetMesh(std::unique_ptr<Mesh> own) {
    // Null drops the own mesh, so DrawnMesh falls back to the shared one.
    ownMesh = std::move(own);
}

const Mesh* MeshHolder::DrawnMesh() const {
    return ownMesh ? ownMesh.get() : sharedMesh.Get();
}

const Mesh* MeshRenderer::DrawnMesh() const {
    const MeshHolder* holder = GetComponent<MeshHolder>();
    return holder ? holder->DrawnMesh() : nullptr;
}

Bounds MeshRenderer::ShapeBounds() const {
    const Mesh* drawn = DrawnMesh();
    return drawn ? drawn->bounds : localBounds;
}

void SkinnedMeshRenderer::Describe(FieldVisitor& v) {
    Renderer::Describe(v);
    v.Field("sharedMesh", sharedMesh);
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    return index >= 0 && index < static_cast<int>(weights.size()) ? weights[index] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    const Mesh* mesh = sharedMesh.Get();
    const int count = mesh ? mesh->blendShapeCount() : 0;
    if (index < 0 || index >= count) {
        Debug::LogWarning(Where(this, "blend shape " + std::to_string(index) +
                                          " out of range (the mesh has " + std::to_string(count) + ")"));
        return;
    }
    // Only ever grows: weights set under a mesh with more shapes stay stored.
    if (static_cast<int>(weights.size()) < count) weights.resize(count, 0.0f);
    weights[index] = weight;
}

void SkinnedMeshRenderer::SetBlendShapeWeights(const float* values, int count) {
    const Mesh* mesh = sharedMesh.Get();
    const int shapes = mesh ? mesh->blendShapeCount() : 0;
    if (count > shapes) {
        for (int i = 0; i < count; ++i) SetBlendShapeWeight(i, values[i]);  // warns for the missing ones
        return;
    }
    if (count <= 0) return;
    if (static_cast<int>(weights.size()) < shapes) weights.resize(shapes, 0.0f);
    // Here count is at most shapes and weights holds at least shapes entries, so the copy stays in
    // range.
    std::copy(values, values + count, weights.begin());
}

Bounds SkinnedMeshRenderer::ShapeBounds() const {
    const Mesh* mesh = sharedMesh.Get();
    return mesh ? mesh->bounds : localBounds;
}

}  // namespace engine
