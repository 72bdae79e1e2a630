#pragma once
#include <memory>
#include <vector>

#include "engine/Renderer.h"

namespace engine {

// Holds the mesh an object's MeshRenderer draws: a shared mesh asset, or the object's own mesh (a copy of
// the shared one made on first access, or one given at run time), which then wins.
class MeshHolder : public Component {
public:
    ENGINE_TYPE(MeshHolder, Component)
    MeshHolder();
    ~MeshHolder() override;
    void Describe(FieldVisitor& visitor) override;

    Ref<Mesh> sharedMesh;
    Mesh* mesh();
    void SetMesh(std::unique_ptr<Mesh> own);
    // The own mesh when there is one, else the shared mesh.
    const Mesh* DrawnMesh() const;

private:
    std::unique_ptr<Mesh> ownMesh;
};

// Draws the mesh of the object's MeshHolder.
class MeshRenderer : public Renderer {
public:
    ENGINE_TYPE(MeshRenderer, Renderer)
    Bounds ShapeBounds() const override;
    const Mesh* DrawnMesh() const override;
};

// Draws a mesh with blend shapes, each weighted 0 to 100 by index.
class SkinnedMeshRenderer : public Renderer {
public:
    ENGINE_TYPE(SkinnedMeshRenderer, Renderer)
    void Describe(FieldVisitor& visitor) override;

    Ref<Mesh> sharedMesh;

    // 0 for an index the mesh lacks.
    float GetBlendShapeWeight(int index) const;
    // An index the mesh lacks warns and writes nothing.
    void SetBlendShapeWeight(int index, float weight);
    // The weights of shapes 0 .. count-1 at once, as that many SetBlendShapeWeight calls would set them.
    void SetBlendShapeWeights(const float* values, int count);

    Bounds ShapeBounds() const override;
    const Mesh* DrawnMesh() const override { return sharedMesh.Get(); }

private:
    std::vector<float> weights;
};

}  // namespace engine
