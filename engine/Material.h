#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/Color.h"
#include "engine/TypeInfo.h"

namespace engine {

class Texture;

enum class MaterialPropertyType { Float, Int, Color, Texture };

// One property value of a material, by its shader property name.
struct MaterialProperty {
    std::string name;
    MaterialPropertyType type = MaterialPropertyType::Float;
    float floatValue = 0.0f;
    int intValue = 0;
    Color colorValue;
    Ref<Texture> texture;
    int id = 0;  // PropertyToId(name); not stored

    void Describe(FieldVisitor& visitor);
};

// How a surface is drawn: a shader name, property values (floats, ints, colours, textures) and the
// shader keywords switched on. A material asset is shared by every renderer that uses it; a renderer's own
// copy (Renderer::material) or a property block carries per-object differences.
// Setting a property the material lacks adds it; reading one gives the kind's zero.
class Material : public Asset {
public:
    ENGINE_TYPE(Material, Asset)
    void Describe(FieldVisitor& visitor) override;

    std::string shaderName;
    std::vector<MaterialProperty> properties;
    std::vector<std::string> shaderKeywords;

    // The id of a shader property name: the same in every run (32-bit FNV-1a of the name).
    static int PropertyToId(std::string_view name);

    bool HasProperty(int id) const;
    bool HasProperty(std::string_view name) const { return HasProperty(PropertyToId(name)); }
    float GetFloat(int id) const;
    void SetFloat(int id, float value);
    int GetInt(int id) const;
    void SetInt(int id, int value);
    Color GetColor(int id) const;
    void SetColor(int id, Color value);
    Texture* GetTexture(int id) const;
    void SetTexture(int id, Texture* value);
    float GetFloat(std::string_view name) const { return GetFloat(PropertyToId(name)); }
    void SetFloat(std::string_view name, float value) { SetFloat(PropertyToId(name), value); }
    int GetInt(std::string_view name) const { return GetInt(PropertyToId(name)); }
    void SetInt(std::string_view name, int value) { SetInt(PropertyToId(name), value); }
    Color GetColor(std::string_view name) const { return GetColor(PropertyToId(name)); }
    void SetColor(std::string_view name, Color value) { SetColor(PropertyToId(name), value); }
    Texture* GetTexture(std::string_view name) const { return GetTexture(PropertyToId(name)); }
    void SetTexture(std::string_view name, Texture* value) { SetTexture(PropertyToId(name), value); }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;

    // A new material with the same shader, values and keywords, named `name`.
    std::unique_ptr<Material> Copy(std::string name) const;

private:
    const MaterialProperty* Find(int id) const;
    MaterialProperty& Slot(int id, MaterialPropertyType type);
};

// Per-renderer values laid over a renderer's materials without copying them: floats, four-component
// vectors (colours) and textures by property id.
class PropertyBlock {
public:
    void SetFloat(int id, float value);
    void SetVector(int id, glm::vec4 value);
    void SetColor(int id, Color value) { SetVector(id, {value.r, value.g, value.b, value.a}); }
    void SetTexture(int id, Texture* value);
    void SetFloat(std::string_view name, float value) { SetFloat(Material::PropertyToId(name), value); }
    void SetColor(std::string_view name, Color value) { SetColor(Material::PropertyToId(name), value); }
    void SetVector(std::string_view name, glm::vec4 value) { SetVector(Material::PropertyToId(name), value); }
    void SetTexture(std::string_view name, Texture* value) {
        SetTexture(Material::PropertyToId(name), value);
    }

    bool HasFloat(int id) const;
    bool HasVector(int id) const;
    bool HasTexture(int id) const;
    // The value, or the kind's zero when the block has none.
    float GetFloat(int id) const;
    glm::vec4 GetVector(int id) const;
    Color GetColor(int id) const;
    Texture* GetTexture(int id) const;

    bool isEmpty() const { return floats.empty() && vectors.empty() && textures.empty(); }
    void Clear();

private:
    std::vector<std::pair<int, float>> floats;
    std::vector<std::pair<int, glm::vec4>> vectors;
    std::vector<std::pair<int, Ref<Texture>>> textures;
};

}  // namespace engine
