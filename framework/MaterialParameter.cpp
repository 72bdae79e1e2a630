/*
 * Moves the value of one shader property between a MaterialParameter, a material and a property
 * block, blends such values and prints them. The reading, adding, writing and printing code
 * branches on parameterType, uses the value field that matches it, and ends in OutOfRange for a
 * type it does not support. Floats, colours and ints are addressed by the cached NameID, keywords
 * by their name. A blend starts from Zero, calls Add once per weighted value, and hands the result
 * on with SetMaterial.
 */
#include "framework/MaterialParameter.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/EnumField.h"
#include "engine/FieldVisitor.h"
#include "engine/Material.h"
#include "framework/ColorExtensions.h"
#include "framework/IntWrap.h"
#include "framework/Saturating.h"

namespace KTN {

namespace {

using Type = MaterialParameter::EPameterType;

// Declared noreturn so that TypeText may end with this call without returning a value.
[[noreturn]] void OutOfRange(Type type, const char* where) {
    throw std::out_of_range(
        fmt::format("parameterType {} is not supported {}", static_cast<int>(type), where));
}

// Property blocks carry floats and colours only.
void CheckBlockType(Type type) {
    if (type != Type::Float && type != Type::Color) OutOfRange(type, "by a property block");
}

std::string FloatText(float value) {
    return fmt::format("{:.2f}", value);
}

std::string BoolText(bool value) {
    return value ? "True" : "False";
}

std::string ColorText(const engine::Color& c) {
    return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", c.r, c.g, c.b, c.a);
}

std::string VectorText(const glm::vec4& v) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z, v.w);
}

const char* TypeText(Type type) {
    switch (type) {
        case Type::Float:
            return "Float";
        case Type::Color:
            return "Color";
        case Type::Int:
            return "Int";
        case Type::Keyword:
            return "Keyword";
    }
    OutOfRange(type, "as a material parameter");
}

}  // namespace

// Asks other for NameID() instead of copying its cache, so source and copy both hold the id
// afterwards. The defaulted assignment copies the cache as it stands, which may be empty.
MaterialParameter::MaterialParameter(const MaterialParameter& other)
    : name(other.name),
      parameterType(other.parameterType),
      floatValue(other.floatValue),
      colorValue(other.colorValue),
      intValue(other.intValue),
      keywordValue(other.keywordValue),
      nameID(other.NameID()) {}

// Identity comes first because the switch and NameID() below read the copied type and name. The
// value fields of the other types keep their defaults, not the values of other.
MaterialParameter::MaterialParameter(const MaterialParameter& other, const engine::Material& material) {
    CopyIdentity(other);
    switch (parameterType) {
        case Type::Float:
            floatValue = material.GetFloat(NameID());
            break;
        case Type::Color:
            colorValue = material.GetColor(NameID());
            break;
        case Type::Int:
            intValue = material.GetInt(NameID());
            break;
        case Type::Keyword:
            keywordValue = material.IsKeywordEnabled(name);
            break;
        default:
            OutOfRange(parameterType, "as a material parameter");
    }
}

MaterialParameter::MaterialParameter(const MaterialParameter& other, const engine::PropertyBlock& block) {
    CopyIdentity(other);
    CheckBlockType(parameterType);
    if (parameterType == Type::Float) {
        floatValue = block.GetFloat(NameID());
    } else {
        const glm::vec4 v = block.GetVector(NameID());
        colorValue = engine::Color{v.x, v.y, v.z, v.w};
    }
}

void MaterialParameter::CopyIdentity(const MaterialParameter& other) {
    name = other.name;
    parameterType = other.parameterType;
    nameID = other.NameID();
}

void MaterialParameter::Describe(engine::FieldVisitor& v) {
    v.Field("name", name);
    // The last two arguments are the first and last enumerators, so a type added after Keyword has
    // to replace the upper one.
    engine::EnumField(v, "parameterType", parameterType, EPameterType::Float, EPameterType::Keyword);
    v.Field("floatValue", floatValue);
    v.Field("colorValue", colorValue);
    v.Field("intValue", intValue);
    v.Field("keywordValue", keywordValue);
    // A loaded name gets its id again on first use.
    if (v.IsReading()) nameID.reset();
}

// Looks the id up once and keeps it, even through const calls. Assigning to name afterwards does
// not refresh the id; Describe clears it when a name is loaded.
int MaterialParameter::NameID() const {
    if (!nameID) nameID = engine::Material::PropertyToId(name);
    return *nameID;
}

// The values stay at the member defaults because CopyIdentity leaves them alone, which makes the
// result the starting sum for Add.
MaterialParameter MaterialParameter::Zero() const {
    MaterialParameter zero;
    zero.CopyIdentity(*this);
    TypeText(parameterType);  // refuses an unknown type
    return zero;
}

// Reads the field of p1 that matches this object's type, without comparing the two types or names,
// so both must describe the same property. Weights are used as given: from Zero, adding 2.0 at
// 0.25 and 4.0 at 0.75 gives 0.5 + 3.0 = 3.5.
void MaterialParameter::Add(const MaterialParameter& p1, float f) {
    switch (parameterType) {
        case Type::Float:
            floatValue += p1.floatValue * f;
            break;
        case Type::Color:
            colorValue.r += p1.colorValue.r * f;
            colorValue.g += p1.colorValue.g * f;
            colorValue.b += p1.colorValue.b * f;
            colorValue.a += p1.colorValue.a * f;
            break;
        case Type::Int:
            // Each product loses its fraction before it is added: 7 at weight 0.5 adds 3, so two
            // such calls give 6, not 7.
            intValue = Core::IntWrap::Add(intValue,
                                          Core::Saturating::Truncated(static_cast<float>(p1.intValue) * f));
            break;
        case Type::Keyword:
            // A switch cannot be mixed, so the weight decides: exactly 0.5 keeps the present
            // state, and of several weights above 0.5 the last one added wins.
            if (f > 0.5f) keywordValue = p1.keywordValue;
            break;
        default:
            OutOfRange(parameterType, "as a material parameter");
    }
}

void MaterialParameter::SetMaterial(engine::Material& material) const {
    switch (parameterType) {
        case Type::Float:
            material.SetFloat(NameID(), floatValue);
            break;
        case Type::Color:
            material.SetColor(NameID(), colorValue);
            break;
        case Type::Int:
            material.SetInt(NameID(), intValue);
            break;
        case Type::Keyword:
            // Both branches act, so an off value also clears a keyword that the material already
            // had on.
            if (keywordValue)
                material.EnableKeyword(name);
            else
                material.DisableKeyword(name);
            break;
        default:
            OutOfRange(parameterType, "as a material parameter");
    }
}

void MaterialParameter::SetMaterial(engine::PropertyBlock& block) const {
    CheckBlockType(parameterType);
    if (parameterType == Type::Float)
        block.SetFloat(NameID(), floatValue);
    else
        block.SetColor(NameID(), colorValue);
}

std::string MaterialParameter::GetMaterialStatus(const engine::Material& material) const {
    std::string value;
    switch (parameterType) {
        case Type::Float:
            value = FloatText(material.GetFloat(NameID()));
            break;
        case Type::Color:
            value = ColorExtensions::ToHex(material.GetColor(NameID()));
            break;
        case Type::Int:
            value = std::to_string(material.GetInt(NameID()));
            break;
        case Type::Keyword:
            value = BoolText(material.IsKeywordEnabled(name));
            break;
        default:
            OutOfRange(parameterType, "as a material parameter");
    }
    return name + " = " + value;
}

// A colour prints here as four two-decimal numbers, where GetMaterialStatus uses ToHex and
// ToString an RGBA(...) form.
std::string MaterialParameter::GetMaterialPropertyBlockStatus(const engine::PropertyBlock& block) const {
    CheckBlockType(parameterType);
    const std::string value = parameterType == Type::Float ? FloatText(block.GetFloat(NameID()))
                                                           : VectorText(block.GetVector(NameID()));
    return name + " = " + value;
}

std::string MaterialParameter::ToString() const {
    std::string value;
    switch (parameterType) {
        case Type::Float:
            value = FloatText(floatValue);
            break;
        case Type::Color:
            value = ColorText(colorValue);
            break;
        case Type::Int:
            value = std::to_string(intValue);
            break;
        case Type::Keyword:
            value = BoolText(keywordValue);
            break;
        default:
            OutOfRange(parameterType, "as a material parameter");
    }
    return std::string(TypeText(parameterType)) + " " + name + " = " + value;
}

}  // namespace KTN
