#pragma once
#include <memory>
#include <vector>

#include "engine/Bounds.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace engine {

class Material;
class Mesh;
class PropertyBlock;
class Sprite;

// Base of everything that is drawn: what it covers, in which order, with which materials. Nothing is drawn
// yet; the state is what tests and the game inspect (DrawList). Switching it off is disabling the component.
class Renderer : public Component {
public:
    ENGINE_TYPE(Renderer, Component)
    Renderer();
    ~Renderer() override;
    void Describe(FieldVisitor& visitor) override;

    // The box covered, in the object's local space (a drawn shape sets it from what it draws).
    Bounds localBounds;
    // Higher orders are drawn later, over lower ones.
    int sortingOrder = 0;
    // The material assets, one per slot; shared by every renderer that uses them and never changed here.
    std::vector<Ref<Material>> sharedMaterials;

    Material* sharedMaterial() const;  // slot 0
    void SetSharedMaterial(Material* value);
    // This renderer's own copy of slot 0 (of every slot), made from the shared one on first access and kept;
    // from then on the renderer draws with it.
    Material* material();
    std::vector<Material*> materials();
    // What slot `slot` draws with: the own copy when made, else the shared material.
    Material* DrawnMaterial(size_t slot = 0) const;

    // Per-renderer values over the materials. Setting an empty block clears it.
    void SetPropertyBlock(const PropertyBlock& block);
    void GetPropertyBlock(PropertyBlock& block) const;
    bool HasPropertyBlock() const;
    // Sets one value of the block in place (the block is made when there is none): what a get, a set of
    // the value and a set of the block do, without copying the block out and back.
    void SetPropertyFloat(int id, float value);

    // The box covered in world space: the axis-aligned box around the shape's local box taken through the
    // object's transform.
    Bounds bounds() const;
    // The colour it is drawn with: the shape's colour times the block's "_Color" when set, else the drawn
    // material's "_Color" when it has one.
    Color EffectiveColor() const;

    // What a kind draws: its local box, colour (white by default), sprite and mesh; whether it is drawn.
    virtual Bounds ShapeBounds() const { return localBounds; }
    virtual Color ShapeColor() const { return Color::white; }
    virtual const Sprite* DrawnSprite() const { return nullptr; }
    virtual const Mesh* DrawnMesh() const { return nullptr; }
    virtual bool IsDrawn() const { return true; }

    // The enabled renderers on active objects of the current runtime, in no particular order: what the
    // draw passes walk instead of searching the scene.
    static const std::vector<Renderer*>& Enabled();
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Material* OwnCopy(size_t slot);
    std::vector<std::unique_ptr<Material>> ownMaterials;  // by slot; none until accessed
    std::unique_ptr<PropertyBlock> block;
};

}  // namespace engine
