/*
 * Reads, blends and writes faces as a row of eighteen floats. The table below ties each index to a
 * name and a member, and Describe, At and ToString all work through it. Its order is therefore the
 * contract with the head mesh: 0 to 14 are blend-shape indices, 15 to 17 are material properties.
 * Reading from a head and writing to it both begin with IsSkinnedMeshCompatible, and the asset's
 * own methods forward to the Settings object it holds.
 */
#include "characters/FacialExpression.h"

#include <algorithm>

#include "engine/FieldVisitor.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"

// Builds the name and the accessor from one token, so the two cannot drift apart. The lambda
// captures nothing, which lets it convert to the plain function pointer in FieldInfo.
#define FACE_FIELD(name)                                              \
    {                                                                 \
#name, [](FacialExpression::Settings & s) { return &s.name; } \
    }
// The order must match the blend shapes of the mesh and the index constants in the header. A new
// value also needs a changed count, and a new material value a case in MaterialId. With too few
// entries the rest would hold null pointers, which At would call.
const FacialExpression::Settings::FieldInfo FacialExpression::Settings::fields[kValueCount] = {
    FACE_FIELD(eyebrowRightAngry),
    FACE_FIELD(eyebrowLeftAngry),
    FACE_FIELD(eyebrowRightSad),
    FACE_FIELD(eyebrowLeftSad),
    FACE_FIELD(eyebrowRightSurprised),
    FACE_FIELD(eyebrowLeftSurprised),
    FACE_FIELD(blinkRight),
    FACE_FIELD(blinkLeft),
    FACE_FIELD(mouthSmirkRight),
    FACE_FIELD(mouthSmirkLeft),
    FACE_FIELD(mouthSulk),
    FACE_FIELD(mouthSmileOpen),
    FACE_FIELD(mouthSmile),
    FACE_FIELD(mouthKiss),
    FACE_FIELD(mouthOpen),
    FACE_FIELD(materialAngriness),
    FACE_FIELD(materialTears),
    FACE_FIELD(materialSmirk),
};
#undef FACE_FIELD

namespace {
// The material property of each of the three material values, in order.
int MaterialId(int valueIndex) {
    switch (valueIndex) {
        case 15:
            return FacialExpression::AngrinessId();
        case 16:
            return FacialExpression::TearsId();
        default:
            // Index 17; callers pass only 15 to 17.
            return FacialExpression::SmirkId();
    }
}
}  // namespace

int FacialExpression::AngrinessId() {
    // Looked up on the first call, not while the program loads, and reused afterwards.
    static const int id = engine::Material::PropertyToId("_Angriness");
    return id;
}
int FacialExpression::TearsId() {
    static const int id = engine::Material::PropertyToId("_Tears");
    return id;
}
int FacialExpression::SmirkId() {
    static const int id = engine::Material::PropertyToId("_Smirk");
    return id;
}

void FacialExpression::Settings::Describe(engine::FieldVisitor& visitor) {
    for (const FieldInfo& field : fields) visitor.Field(field.name, *field.value(*this));
}

// A mesh may have more than fifteen shapes; those beyond index 14 are neither read nor written.
bool FacialExpression::Settings::IsSkinnedMeshCompatible(const engine::SkinnedMeshRenderer* head) {
    if (head == nullptr) return false;
    const engine::Mesh* mesh = head->sharedMesh.Get();
    return mesh != nullptr && mesh->blendShapeCount() >= kBlendShapeCount;
}

std::shared_ptr<FacialExpression::Settings> FacialExpression::Settings::GetSettingsFromSkinnedMesh(
    const engine::SkinnedMeshRenderer* head) {
    if (!IsSkinnedMeshCompatible(head)) return nullptr;
    auto settings = std::make_shared<Settings>();
    for (int i = 0; i < kBlendShapeCount; ++i) settings->At(i) = head->GetBlendShapeWeight(i);
    engine::PropertyBlock block;
    head->GetPropertyBlock(block);
    const engine::Material* material = head->sharedMaterial();
    for (int i = kBlendShapeCount; i < kValueCount; ++i) {
        const int id = MaterialId(i);
        // The head's own property block comes first, because ApplyToSkinnedMesh writes there and
        // the shared material would not show it. Without either source the value stays 0.
        if (block.HasFloat(id))
            settings->At(i) = block.GetFloat(id);
        else if (material != nullptr)
            settings->At(i) = material->GetFloat(id);
    }
    return settings;
}

// An incompatible head is left untouched, material values included. The weights are collected
// first so that they go to the renderer in one call.
void FacialExpression::Settings::ApplyToSkinnedMesh(engine::SkinnedMeshRenderer* head) const {
    if (!IsSkinnedMeshCompatible(head)) return;
    float weights[kBlendShapeCount];
    for (int i = 0; i < kBlendShapeCount; ++i) weights[i] = At(i);
    head->SetBlendShapeWeights(weights, kBlendShapeCount);
    for (int i = kBlendShapeCount; i < kValueCount; ++i) head->SetPropertyFloat(MaterialId(i), At(i));
}

void FacialExpression::Settings::ApplyExpressionSettingsToSkinnedMesh(const Settings* settings,
                                                                      engine::SkinnedMeshRenderer* head) {
    if (settings != nullptr) settings->ApplyToSkinnedMesh(head);
}

// Leaves both inputs unchanged; each call allocates a new Settings for the blend.
void FacialExpression::Settings::BlendExpressionSettingsOnSkinnedMesh(const Settings& from,
                                                                      const Settings& to, float t,
                                                                      engine::SkinnedMeshRenderer* head) {
    Lerp(from, to, t)->ApplyToSkinnedMesh(head);
}

std::shared_ptr<FacialExpression::Settings> FacialExpression::Settings::Lerp(const Settings& from,
                                                                             const Settings& to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    auto settings = std::make_shared<Settings>();
    // From 20 to 60 with t = 0.25 gives 20 + 40 * 0.25 = 30; t = 1.5 has been clamped to 1 and
    // gives 60.
    for (int i = 0; i < kValueCount; ++i) settings->At(i) = from.At(i) + (to.At(i) - from.At(i)) * t;
    return settings;
}

std::string FacialExpression::Settings::ToString() const {
    std::string text = "FacialExpression.Settings";
    for (int i = 0; i < kValueCount; ++i) {
        // An extra line break leaves a blank line between the blend shapes and the material
        // values.
        if (i == kBlendShapeCount) text += "\n";
        // std::to_string writes six decimals: 12.5 comes as "12.500000" and is cut to "12.5". For
        // 100 the cut stops at the point, giving "100." and then "100", so zeros before the point
        // survive.
        std::string value = std::to_string(At(i));
        // Shortest form: no trailing zeros, no trailing point.
        value.erase(value.find_last_not_of('0') + 1);
        if (!value.empty() && value.back() == '.') value.pop_back();
        text += "\n" + std::string(fields[i].name) + ": " + value;
    }
    return text;
}

FacialExpression::FacialExpression() : settings(std::make_shared<Settings>()) {}

void FacialExpression::Describe(engine::FieldVisitor& visitor) {
    Asset::Describe(visitor);
    // The member is public and may have been emptied; it is filled again before being
    // dereferenced.
    if (!settings) settings = std::make_shared<Settings>();
    visitor.Field("settings", *settings);
}

// Dereferences settings without a test and so relies on it never being null.
void FacialExpression::ApplyToSkinnedMesh(engine::SkinnedMeshRenderer* head) const {
    settings->ApplyToSkinnedMesh(head);
}

void FacialExpression::ApplyExpressionToSkinnedMesh(const FacialExpression* expression,
                                                    engine::SkinnedMeshRenderer* head) {
    if (expression != nullptr) expression->ApplyToSkinnedMesh(head);
}

void FacialExpression::BlendExpressionsOnSkinnedMesh(const FacialExpression* from, const FacialExpression* to,
                                                     float t, engine::SkinnedMeshRenderer* head) {
    if (from != nullptr && to != nullptr)
        Settings::BlendExpressionSettingsOnSkinnedMesh(*from->settings, *to->settings, t, head);
}
