#pragma once
#include <optional>
#include <string>

#include "engine/Color.h"

namespace engine {
class FieldVisitor;
class Material;
class PropertyBlock;
}  // namespace engine

namespace KTN {

// One shader property of a material with a value for it: a float, a colour, an int or a keyword switch.
// Only the value field of `parameterType` is meaningful; the others keep whatever they held. It reads and
// writes materials and per-renderer property blocks (which carry floats and colours only), and scales and
// adds values of the same property, so that several weighted values can be blended into one.
// A `parameterType` outside Float..Keyword, and an Int or Keyword on a property block, throw
// std::out_of_range from every operation but the copy, which containers rely on.
struct MaterialParameter {
    enum class EPameterType { Float = 0, Color = 1, Int = 2, Keyword = 3 };

    MaterialParameter() = default;
    // Name, type, values and the id of `other` (filling its cache on the way); it never throws.
    MaterialParameter(const MaterialParameter& other);
    // Name, type and id of `other`, with the material's current value.
    MaterialParameter(const MaterialParameter& other, const engine::Material& material);
    // Name, type and id of `other`, with the block's current float or colour.
    MaterialParameter(const MaterialParameter& other, const engine::PropertyBlock& block);
    MaterialParameter& operator=(const MaterialParameter&) = default;

    void Describe(engine::FieldVisitor& v);

    // The engine's id of `name`, computed on first read and kept.
    int NameID() const;

    // The same property with a zero value: 0, transparent black, 0 or off.
    MaterialParameter Zero() const;
    // Adds `p1`'s value times `f`. An int adds the product truncated toward zero; a keyword takes p1's
    // switch when f > 0.5 and keeps its own otherwise.
    void Add(const MaterialParameter& p1, float f);

    void SetMaterial(engine::Material& material) const;
    void SetMaterial(engine::PropertyBlock& block) const;

    // name + " = " + the current value there (debug texts).
    std::string GetMaterialStatus(const engine::Material& material) const;
    std::string GetMaterialPropertyBlockStatus(const engine::PropertyBlock& block) const;
    // The type's name, the property's name and this value: "Float _Alpha = 0.50".
    std::string ToString() const;

    std::string name;
    EPameterType parameterType = EPameterType::Float;
    float floatValue = 0.0f;
    engine::Color colorValue;
    int intValue = 0;
    bool keywordValue = false;

private:
    // Copies name, type and the id of `other`.
    void CopyIdentity(const MaterialParameter& other);
    mutable std::optional<int> nameID;  // not stored: made again from `name`
};

}  // namespace KTN
