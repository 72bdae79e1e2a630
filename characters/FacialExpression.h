#pragma once
#include <memory>
#include <string>

#include "engine/Asset.h"
#include "engine/TypeInfo.h"

namespace engine {
class SkinnedMeshRenderer;
}

// One face: the fifteen face blend-shape weights of a head mesh (0 to 100, in index order) and the three
// face values of the head's material (anger tint, tears, smirk).
class FacialExpression : public engine::Asset {
public:
    ENGINE_TYPE(FacialExpression, engine::Asset)
    FacialExpression();
    void Describe(engine::FieldVisitor& visitor) override;

    // The values of one face, shared by reference between the assets and the characters showing them.
    class Settings {
    public:
        void Describe(engine::FieldVisitor& visitor);

        // The renderer and its mesh exist and the mesh has at least the fifteen face blend shapes.
        static bool IsSkinnedMeshCompatible(const engine::SkinnedMeshRenderer* head);
        // The head's present face; none for a head that is not compatible.
        static std::shared_ptr<Settings> GetSettingsFromSkinnedMesh(const engine::SkinnedMeshRenderer* head);
        // Writes every value to a compatible head; the material values go on the head's own property
        // block, so that heads sharing a material each show their own face.
        void ApplyToSkinnedMesh(engine::SkinnedMeshRenderer* head) const;
        static void ApplyExpressionSettingsToSkinnedMesh(const Settings* settings,
                                                         engine::SkinnedMeshRenderer* head);
        static void BlendExpressionSettingsOnSkinnedMesh(const Settings& from, const Settings& to, float t,
                                                         engine::SkinnedMeshRenderer* head);
        // Every value interpolated, t clamped to 0 .. 1.
        static std::shared_ptr<Settings> Lerp(const Settings& from, const Settings& to, float t);
        std::string ToString() const;

        // Value i: the blend shape of index i for i < 15, then the three material values.
        float& At(int index) { return *fields[index].value(*this); }
        float At(int index) const { return *fields[index].value(const_cast<Settings&>(*this)); }

        float eyebrowRightAngry = 0.0f;
        float eyebrowLeftAngry = 0.0f;
        float eyebrowRightSad = 0.0f;
        float eyebrowLeftSad = 0.0f;
        float eyebrowRightSurprised = 0.0f;
        float eyebrowLeftSurprised = 0.0f;
        float blinkRight = 0.0f;
        float blinkLeft = 0.0f;
        float mouthSmirkRight = 0.0f;
        float mouthSmirkLeft = 0.0f;
        float mouthSulk = 0.0f;
        float mouthSmileOpen = 0.0f;
        float mouthSmile = 0.0f;
        float mouthKiss = 0.0f;
        float mouthOpen = 0.0f;
        float materialAngriness = 0.0f;
        float materialTears = 0.0f;
        float materialSmirk = 0.0f;

        static constexpr int kBlendShapeCount = 15;
        static constexpr int kValueCount = 18;

    private:
        struct FieldInfo {
            const char* name;
            float* (*value)(Settings&);
        };
        static const FieldInfo fields[kValueCount];
    };

    static constexpr int eyebrowRightAngryIndex = 0;
    static constexpr int eyebrowLeftAngryIndex = 1;
    static constexpr int eyebrowRightSadIndex = 2;
    static constexpr int eyebrowLeftSadIndex = 3;
    static constexpr int eyebrowRightSurprisedIndex = 4;
    static constexpr int eyebrowLeftSurprisedIndex = 5;
    static constexpr int blinkRightIndex = 6;
    static constexpr int blinkLeftIndex = 7;
    static constexpr int mouthSmirkRightIndex = 8;
    static constexpr int mouthSmirkLeftIndex = 9;
    static constexpr int mouthSulkIndex = 10;
    static constexpr int mouthSmileOpenIndex = 11;
    static constexpr int mouthSmileIndex = 12;
    static constexpr int mouthKissIndex = 13;
    static constexpr int mouthOpenIndex = 14;

    // The material properties of the face values, looked up once.
    static int AngrinessId();
    static int TearsId();
    static int SmirkId();

    float eyebrowRightAngry() const { return settings->eyebrowRightAngry; }
    float eyebrowLeftAngry() const { return settings->eyebrowLeftAngry; }
    float eyebrowRightSad() const { return settings->eyebrowRightSad; }
    float eyebrowLeftSad() const { return settings->eyebrowLeftSad; }
    float eyebrowRightSurprised() const { return settings->eyebrowRightSurprised; }
    float eyebrowLeftSurprised() const { return settings->eyebrowLeftSurprised; }
    float blinkRight() const { return settings->blinkRight; }
    float blinkLeft() const { return settings->blinkLeft; }
    float mouthSmirkRight() const { return settings->mouthSmirkRight; }
    float mouthSmirkLeft() const { return settings->mouthSmirkLeft; }
    float mouthSulk() const { return settings->mouthSulk; }
    float mouthSmileOpen() const { return settings->mouthSmileOpen; }
    float mouthSmile() const { return settings->mouthSmile; }
    float mouthKiss() const { return settings->mouthKiss; }
    float mouthOpen() const { return settings->mouthOpen; }
    float materialAngriness() const { return settings->materialAngriness; }
    float materialTears() const { return settings->materialTears; }
    float materialSmirk() const { return settings->materialSmirk; }

    void ApplyToSkinnedMesh(engine::SkinnedMeshRenderer* head) const;
    // Nothing without an expression.
    static void ApplyExpressionToSkinnedMesh(const FacialExpression* expression,
                                             engine::SkinnedMeshRenderer* head);
    // Nothing unless both expressions exist.
    static void BlendExpressionsOnSkinnedMesh(const FacialExpression* from, const FacialExpression* to,
                                              float t, engine::SkinnedMeshRenderer* head);

    // Never none.
    std::shared_ptr<Settings> settings;
};
