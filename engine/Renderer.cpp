/*
 * Keeps each runtime's list of enabled renderers and settles the material, colour and world box a
 * renderer shows. Materials sit in slots: a slot's shared material is used until material() or
 * materials() makes a private copy, which DrawnMaterial then prefers. A property block lies over
 * both and can replace the material's colour.
 */
#include "engine/Renderer.h"

#include <algorithm>

#include "engine/FieldVisitor.h"
#include "engine/Material.h"
#include "engine/Runtime.h"
#include "engine/RuntimeLocal.h"
#include "engine/Transform.h"

namespace engine {

namespace {
struct EnabledRenderers {
    std::vector<Renderer*> renderers;
};
}  // namespace

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

// Looks the list up without making one. The reference is to the live list, so enabling or
// disabling a renderer changes it under a caller that is looping over it.
const std::vector<Renderer*>& Renderer::Enabled() {
    static const std::vector<Renderer*> none;
    if (!Runtime::TryCurrent()) return none;
    const EnabledRenderers* enabled = RuntimeLocal<EnabledRenderers>::TryGet();
    return enabled ? enabled->renderers : none;
}

void Renderer::OnEnabled() {
    std::vector<Renderer*>& renderers = RuntimeLocal<EnabledRenderers>::Get().renderers;
    // Entered once even if enabled twice, so the single removal in OnDisabled is enough.
    if (std::find(renderers.begin(), renderers.end(), this) == renderers.end()) renderers.push_back(this);
}

void Renderer::OnDisabled() {
    EnabledRenderers* enabled = RuntimeLocal<EnabledRenderers>::TryGet();
    if (!enabled) return;
    // The order does not matter: the last one takes the leaver's place.
    std::vector<Renderer*>& renderers = enabled->renderers;
    auto it = std::find(renderers.begin(), renderers.end(), this);
    if (it == renderers.end()) return;
    *it = renderers.back();
    // When the leaver is itself the last, it was assigned to itself and is dropped here.
    renderers.pop_back();
}

void Renderer::Describe(FieldVisitor& v) {
    Component::Describe(v);
    v.Field("localBounds", localBounds);
    v.Field("sortingOrder", sortingOrder);
    v.Field("sharedMaterials", sharedMaterials);
}

Material* Renderer::sharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front().Get();
}

void Renderer::SetSharedMaterial(Material* value) {
    if (sharedMaterials.empty())
        sharedMaterials.emplace_back(value);
    else
        sharedMaterials.front() = value;
    // Without this DrawnMaterial would go on answering the old private copy. The copy is
    // destroyed, so pointers to it from material() end here.
    if (!ownMaterials.empty()) ownMaterials.front().reset();
}

Material* Renderer::OwnCopy(size_t slot) {
    // `slot` must be below the number of shared materials, as both callers ensure. The resize
    // comes before the reference is taken, since growing the vector could move its elements.
    if (ownMaterials.size() < sharedMaterials.size()) ownMaterials.resize(sharedMaterials.size());
    std::unique_ptr<Material>& own = ownMaterials[slot];
    if (!own) {
        const Material* shared = sharedMaterials[slot].Get();
        own = shared ? shared->Copy(shared->GetName() + " (Instance)") : std::make_unique<Material>();
    }
    return own.get();
}

Material* Renderer::material() {
    // Adds an empty slot so that slot 0 exists; OwnCopy then fills it with a default material.
    if (sharedMaterials.empty()) sharedMaterials.emplace_back();
    return OwnCopy(0);
}

std::vector<Material*> Renderer::materials() {
    std::vector<Material*> out;
    for (size_t slot = 0; slot < sharedMaterials.size(); ++slot) out.push_back(OwnCopy(slot));
    return out;
}

Material* Renderer::DrawnMaterial(size_t slot) const {
    // There may be fewer private copies than slots, since that list grows only when a copy is
    // asked for.
    if (slot < ownMaterials.size() && ownMaterials[slot]) return ownMaterials[slot].get();
    return slot < sharedMaterials.size() ? sharedMaterials[slot].Get() : nullptr;
}

void Renderer::SetPropertyBlock(const PropertyBlock& value) {
    // An empty block is stored as none, so HasPropertyBlock answers false after it.
    if (value.isEmpty())
        block.reset();
    else if (block)
        *block = value;  // keeps the block's storage
    else
        block = std::make_unique<PropertyBlock>(value);
}

void Renderer::SetPropertyFloat(int id, float value) {
    if (!block) block = std::make_unique<PropertyBlock>();
    block->SetFloat(id, value);
}

void Renderer::GetPropertyBlock(PropertyBlock& out) const {
    out = block ? *block : PropertyBlock{};
}

bool Renderer::HasPropertyBlock() const {
    return block != nullptr;
}

Color Renderer::EffectiveColor() const {
    static const int colorId = Material::PropertyToId("_Color");
    Color tint = Color::white;
    // A block that does not set the colour falls through to the material, and white leaves the
    // shape's colour unchanged. The two multiply: 0.5 tinted by 0.5 gives 0.25.
    if (block && block->HasVector(colorId))
        tint = block->GetColor(colorId);
    else if (const Material* drawn = DrawnMaterial(); drawn && drawn->HasProperty(colorId))
        tint = drawn->GetColor(colorId);
    const Color base = ShapeColor();
    return {base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a};
}

Bounds Renderer::bounds() const {
    const Bounds local = ShapeBounds();
    const Transform* transform = GetTransform();
    if (!transform) return local;
    const glm::mat4 toWorld = transform->LocalToWorld();
    const glm::vec3 low = local.min();
    const glm::vec3 high = local.max();
    glm::vec3 worldMin(0.0f), worldMax(0.0f);
    // A rotation can make any corner the outermost, so all eight are transformed: a cube 1 wide
    // turned 45 degrees about z spans about 1.41 in x and y. The bits of `corner` choose the
    // sides, so 5 takes high x, low y and high z. Corner 0 starts the minimum and maximum;
    // otherwise the world origin would be drawn into the box.
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 point((corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y,
                              (corner & 4) ? high.z : low.z);
        const glm::vec3 world(toWorld * glm::vec4(point, 1.0f));
        worldMin = corner == 0 ? world : glm::min(worldMin, world);
        worldMax = corner == 0 ? world : glm::max(worldMax, world);
    }
    return {(worldMin + worldMax) * 0.5f, worldMax - worldMin};
}

}  // namespace engine
