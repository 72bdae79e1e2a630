#include "engine/Material.h"

#include <algorithm>

#include "engine/Animator.h"
#include "engine/FieldVisitor.h"
#include "engine/Texture.h"

namespace engine {

void MaterialProperty::Describe(FieldVisitor& v) {
    v.Field("name", name);
    v.Field("type", type);
    v.Field("floatValue", floatValue);
    v.Field("intValue", intValue);
    v.Field("colorValue", colorValue);
    v.Field("texture", texture);
    if (v.IsReading()) id = Material::PropertyToId(name);
}

void Material::Describe(FieldVisitor& v) {
    Asset::Describe(v);
    v.Field("shaderName", shaderName);
    v.Field("properties", properties);
    v.Field("shaderKeywords", shaderKeywords);
}

int Material::PropertyToId(std::string_view name) {
    return Animator::StringToHash(name);
}

namespace {
// Properties listed in code may carry only their name.
int IdOf(MaterialProperty& property) {
    if (property.id == 0 && !property.name.empty()) property.id = Material::PropertyToId(property.name);
    return property.id;
}
}  // namespace

const MaterialProperty* Material::Find(int id) const {
    for (const MaterialProperty& property : properties)
        if (IdOf(const_cast<MaterialProperty&>(property)) == id) return &property;
    return nullptr;
}

MaterialProperty& Material::Slot(int id, MaterialPropertyType type) {
    for (MaterialProperty& property : properties)
        if (IdOf(property) == id) {
            property.type = type;
            return property;
        }
    MaterialProperty& added = properties.emplace_back();
    added.id = id;
    added.type = type;
    return added;
}

bool Material::HasProperty(int id) const {
    return Find(id) != nullptr;
}

float Material::GetFloat(int id) const {
    const MaterialProperty* property = Find(id);
    return property ? property->floatValue : 0.0f;
}
void Material::SetFloat(int id, float value) {
    Slot(id, MaterialPropertyType::Float).floatValue = value;
}
int Material::GetInt(int id) const {
    const MaterialProperty* property = Find(id);
    return property ? property->intValue : 0;
}
void Material::SetInt(int id, int value) {
    Slot(id, MaterialPropertyType::Int).intValue = value;
}
Color Material::GetColor(int id) const {
    const MaterialProperty* property = Find(id);
    return property ? property->colorValue : Color{};
}
void Material::SetColor(int id, Color value) {
    Slot(id, MaterialPropertyType::Color).colorValue = value;
}
Texture* Material::GetTexture(int id) const {
    const MaterialProperty* property = Find(id);
    return property ? property->texture.Get() : nullptr;
}
void Material::SetTexture(int id, Texture* value) {
    Slot(id, MaterialPropertyType::Texture).texture = value;
}

void Material::EnableKeyword(std::string_view keyword) {
    if (!IsKeywordEnabled(keyword)) shaderKeywords.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
    std::erase(shaderKeywords, keyword);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(shaderKeywords.begin(), shaderKeywords.end(), keyword) != shaderKeywords.end();
}

std::unique_ptr<Material> Material::Copy(std::string name) const {
    auto copy = std::make_unique<Material>();
    copy->SetName(std::move(name));
    copy->shaderName = shaderName;
    copy->properties = properties;
    copy->shaderKeywords = shaderKeywords;
    return copy;
}

// ---------------------------------------------------------------- property block

namespace {
template <class V>
void Put(std::vector<std::pair<int, V>>& list, int id, V value) {
    for (auto& entry : list)
        if (entry.first == id) {
            entry.second = std::move(value);
            return;
        }
    list.emplace_back(id, std::move(value));
}

template <class V>
const V* Lookup(const std::vector<std::pair<int, V>>& list, int id) {
    for (const auto& entry : list)
        if (entry.first == id) return &entry.second;
    return nullptr;
}
}  // namespace

void PropertyBlock::SetFloat(int id, float value) {
    Put(floats, id, value);
}
void PropertyBlock::SetVector(int id, glm::vec4 value) {
    Put(vectors, id, value);
}
void PropertyBlock::SetTexture(int id, Texture* value) {
    Put(textures, id, Ref<Texture>(value));
}
bool PropertyBlock::HasFloat(int id) const {
    return Lookup(floats, id) != nullptr;
}
bool PropertyBlock::HasVector(int id) const {
    return Lookup(vectors, id) != nullptr;
}
bool PropertyBlock::HasTexture(int id) const {
    return Lookup(textures, id) != nullptr;
}
float PropertyBlock::GetFloat(int id) const {
    const float* value = Lookup(floats, id);
    return value ? *value : 0.0f;
}
glm::vec4 PropertyBlock::GetVector(int id) const {
    const glm::vec4* value = Lookup(vectors, id);
    return value ? *value : glm::vec4(0.0f);
}
Color PropertyBlock::GetColor(int id) const {
    const glm::vec4 value = GetVector(id);
    return {value.x, value.y, value.z, value.w};
}
Texture* PropertyBlock::GetTexture(int id) const {
    const Ref<Texture>* value = Lookup(textures, id);
    return value ? value->Get() : nullptr;
}
void PropertyBlock::Clear() {
    floats.clear();
    vectors.clear();
    textures.clear();
}

}  // namespace engine
