#pragma once
#include <vector>

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine
class Archetype;
class EyesColoursPalette;
class Outfit;

// Assembles a character model from an archetype: body and head, outfit pieces, eye colour and size. Run by
// the editor while object templates are built; at run time it only keeps the head group on the head bone.
class CharacterGenerator : public KTN::KTNComponent {
public:
    ENGINE_TYPE(CharacterGenerator, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    // What the editor runs whenever a value changes: clamps the indices and applies the archetype, the
    // eye colour and the outfit as set (nothing random), then randomizes when asked to.
    void Validate();
    void ClampIndexes();
    void SetSkeletonScale();
    void SetEyesPosition();
    void SetCharacterBody();
    void SetEyesColour(bool random);
    void SetCharacterOutfit(bool randomizeHat, bool randomizeHair, bool randomizeProp, bool randomizeUp,
                            bool randomizeDown, bool randomizeShoes);
    void RandomizeCharacter();
    // Places the head group on the head bone.
    void OnFrame() override;

    // The archetype at archetypeIndex; none out of range.
    Archetype* CurrentArchetype() const;

    int archetypeIndex = 0;
    std::vector<Archetype*> archetypes;
    // Outfit indices; -1 means none.
    int hatIndex = 0;
    int hairIndex = 0;
    int propIndex = 0;
    int upIndex = 0;
    int downIndex = 0;
    int shoesIndex = 0;
    EyesColoursPalette* eyesColoursPalette = nullptr;
    int eyesColourIndex = 0;
    engine::Ref<engine::SkinnedMeshRenderer> body;
    engine::Ref<engine::SkinnedMeshRenderer> head;
    engine::Ref<engine::Transform> headGroup;
    engine::Ref<engine::Transform> eyeLeft;
    engine::Ref<engine::Transform> eyeRight;
    engine::Ref<engine::SkinnedMeshRenderer> outfitHat;
    engine::Ref<engine::SkinnedMeshRenderer> outfitHair;
    engine::Ref<engine::SkinnedMeshRenderer> outfitProp;
    engine::Ref<engine::SkinnedMeshRenderer> outfitUp;
    engine::Ref<engine::SkinnedMeshRenderer> outfitDown;
    engine::Ref<engine::SkinnedMeshRenderer> outfitShoes;
    float skeletonScale = 1.0f;
    bool child = false;
    float childScaleOffset = 0.3f;
    engine::Ref<engine::Transform> skeletonRoot;
    engine::Ref<engine::Transform> headBone;
    bool randomizeCharacter = false;

private:
    void PlaceHeadGroup();
};
