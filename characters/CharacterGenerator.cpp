/*
 * Assembles a character's look from an archetype: skeleton scale, eye placement, body and head
 * meshes, eye colour and six outfit pieces. Validate brings the stored indexes into range and
 * applies them, while RandomizeCharacter draws new values and applies them through the same
 * setters. The archetype index has to be settled first, because the piece indexes point into that
 * archetype's lists. After setup, the per-frame work is to keep the head group on the head bone.
 */
#include "characters/CharacterGenerator.h"

#include <algorithm>

#include "characters/Archetype.h"
#include "characters/EyesColoursPalette.h"
#include "engine/FieldVisitor.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace {

// A uniform draw over [low, high]; low when the range is empty.
int Draw(int low, int high) {
    return engine::Random::Current().Int(low, high);
}

int PieceCount(const std::vector<Outfit*>& pieces) {
    return static_cast<int>(pieces.size());
}

// Shows the piece at `index` on the renderer: -1, an index out of range or a category without pieces
// hides the renderer's object.
void GetOutfit(engine::SkinnedMeshRenderer* renderer, const std::vector<Outfit*>& pieces, int index) {
    // The renderer is used unchecked; SetCharacterOutfit makes sure all six exist before calling.
    engine::SceneObject* object = renderer->GetSceneObject();
    if (index < 0 || index >= PieceCount(pieces)) {
        object->SetActive(false);
        return;
    }
    object->SetActive(true);
    const Outfit* piece = pieces[index];
    // Mesh and material change only as a pair. A piece lacking either leaves the renderer visible
    // with the pair it had.
    if (piece && piece->mesh && piece->material) {
        renderer->sharedMesh = piece->mesh;
        renderer->SetSharedMaterial(piece->material);
    }
}

void SetEyeMaterial(engine::Transform* eye, engine::Material* material) {
    if (eye == nullptr) return;
    if (auto* renderer = eye->GetSceneObject()->GetComponent<engine::MeshRenderer>())
        renderer->SetSharedMaterial(material);
}

}  // namespace

void CharacterGenerator::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("archetypeIndex", archetypeIndex);
    visitor.Field("archetypes", archetypes);
    visitor.Field("hatIndex", hatIndex);
    visitor.Field("hairIndex", hairIndex);
    visitor.Field("propIndex", propIndex);
    visitor.Field("upIndex", upIndex);
    visitor.Field("downIndex", downIndex);
    visitor.Field("shoesIndex", shoesIndex);
    visitor.Field("eyesColoursPalette", eyesColoursPalette);
    visitor.Field("eyesColourIndex", eyesColourIndex);
    visitor.Field("body", body);
    visitor.Field("head", head);
    visitor.Field("headGroup", headGroup);
    visitor.Field("eyeLeft", eyeLeft);
    visitor.Field("eyeRight", eyeRight);
    visitor.Field("outfitHat", outfitHat);
    visitor.Field("outfitHair", outfitHair);
    visitor.Field("outfitProp", outfitProp);
    visitor.Field("outfitUp", outfitUp);
    visitor.Field("outfitDown", outfitDown);
    visitor.Field("outfitShoes", outfitShoes);
    visitor.Field("skeletonScale", skeletonScale);
    visitor.Field("child", child);
    visitor.Field("childScaleOffset", childScaleOffset);
    visitor.Field("skeletonRoot", skeletonRoot);
    visitor.Field("headBone", headBone);
    visitor.Field("randomizeCharacter", randomizeCharacter);
}

// Null means an index out of range or an empty slot in the list, so callers test the result before
// use.
Archetype* CharacterGenerator::CurrentArchetype() const {
    if (archetypeIndex < 0 || archetypeIndex >= static_cast<int>(archetypes.size())) return nullptr;
    return archetypes[archetypeIndex];
}

void CharacterGenerator::Validate() {
    // The inner max keeps the upper bound at 0 for an empty list, as std::clamp needs a low bound
    // no greater than the high one. CurrentArchetype then returns null and the next line stops.
    archetypeIndex = std::clamp(archetypeIndex, 0, std::max(0, static_cast<int>(archetypes.size()) - 1));
    if (CurrentArchetype() == nullptr) return;
    // Comes before the setters, which read the indexes it corrects.
    ClampIndexes();
    SetSkeletonScale();
    SetEyesPosition();
    SetCharacterBody();
    SetEyesColour(false);
    // With every flag false nothing is drawn: the stored indexes are applied as they are.
    SetCharacterOutfit(false, false, false, false, false, false);
    if (randomizeCharacter) RandomizeCharacter();
}

void CharacterGenerator::ClampIndexes() {
    if (eyesColoursPalette != nullptr) {
        const int colours = static_cast<int>(eyesColoursPalette->eyesColours.size());
        // Eight colours allow 0 to 7, and no palette goes past index 100. An empty palette gives
        // 0, which SetEyesColour then rejects.
        eyesColourIndex = std::clamp(eyesColourIndex, 0, std::min(100, std::max(0, colours - 1)));
    }
    const Archetype* archetype = CurrentArchetype();
    if (archetype == nullptr) return;
    const auto clampPiece = [](int& index, const std::vector<Outfit*>& pieces) {
        // -1 survives as the choice of no piece. For an empty list both bounds are -1, so the
        // index becomes -1.
        index = std::clamp(index, -1, PieceCount(pieces) - 1);
    };
    clampPiece(hatIndex, archetype->hats);
    clampPiece(hairIndex, archetype->hair);
    clampPiece(propIndex, archetype->props);
    clampPiece(upIndex, archetype->ups);
    clampPiece(downIndex, archetype->downs);
    clampPiece(shoesIndex, archetype->shoes);
}

void CharacterGenerator::SetSkeletonScale() {
    engine::Transform* root = skeletonRoot.Get();
    engine::Transform* bone = headBone.Get();
    const Archetype* archetype = CurrentArchetype();
    if (root == nullptr || bone == nullptr) return;
    // The archetype overrides the stored child flag; without an archetype the stored flag decides.
    if (archetype != nullptr) child = archetype->child;
    // Example for a child: a skeletonScale of 1.0 and a childScaleOffset of 0.2 give a root of
    // 0.8, and the head bone gets 1 / 0.8 = 1.25 to cancel it. A root scale of 0 skips that
    // division.
    root->localScale = glm::vec3(child ? skeletonScale - childScaleOffset : skeletonScale);
    // A child's head keeps its adult size.
    bone->localScale =
        child && root->localScale.x != 0.0f ? glm::vec3(1.0f / root->localScale.x) : glm::vec3(1.0f);
}

void CharacterGenerator::SetEyesPosition() {
    // Placed before the checks so that the head group takes up a new skeleton scale even when the
    // eyes or the archetype are missing. SetSkeletonScale must therefore run first.
    PlaceHeadGroup();
    const Archetype* archetype = CurrentArchetype();
    if (!eyeLeft || !eyeRight || archetype == nullptr) return;
    eyeLeft->localPosition = archetype->eyeOffset;
    // The right eye mirrors the left across x: an offset of (0.03, 0.1, 0.08) puts the eyes at x =
    // 0.03 and x = -0.03.
    eyeRight->localPosition = {-archetype->eyeOffset.x, archetype->eyeOffset.y, archetype->eyeOffset.z};
}

void CharacterGenerator::SetCharacterBody() {
    const Archetype* archetype = CurrentArchetype();
    if (!body || !head || archetype == nullptr) return;
    // All four assets are required before anything is assigned, so a body is never paired with
    // another archetype's head.
    if (!archetype->body || !archetype->bodyMaterial || !archetype->head || !archetype->headMaterial) return;
    body->sharedMesh = archetype->body;
    body->SetSharedMaterial(archetype->bodyMaterial);
    head->sharedMesh = archetype->head;
    head->SetSharedMaterial(archetype->headMaterial);
}

void CharacterGenerator::SetEyesColour(bool random) {
    if (eyesColoursPalette == nullptr) return;
    const auto& colours = eyesColoursPalette->eyesColours;
    if (eyesColourIndex < 0 || eyesColourIndex >= static_cast<int>(colours.size()) ||
        !colours[eyesColourIndex])
        return;
    // Both bounds can be drawn, hence size minus one.
    if (random) eyesColourIndex = Draw(0, static_cast<int>(colours.size()) - 1);
    // Both eyes take their material from the same index, so they match.
    SetEyeMaterial(eyeLeft.Get(), colours[eyesColourIndex]);
    SetEyeMaterial(eyeRight.Get(), colours[eyesColourIndex]);
}

void CharacterGenerator::SetCharacterOutfit(bool randomizeHat, bool randomizeHair, bool randomizeProp,
                                            bool randomizeUp, bool randomizeDown, bool randomizeShoes) {
    const Archetype* archetype = CurrentArchetype();
    // One missing renderer stops the whole step before any draw, so the stored indexes keep their
    // values.
    if (archetype == nullptr || !outfitHat || !outfitHair || !outfitProp || !outfitUp || !outfitDown ||
        !outfitShoes)
        return;
    // A hat or a prop drawn at random may be none; hair and clothes never are.
    if (randomizeHat) hatIndex = Draw(-1, PieceCount(archetype->hats) - 1);
    // With no hair pieces this is Draw(0, -1), which gives 0; GetOutfit finds 0 out of range and
    // hides the renderer.
    if (randomizeHair) hairIndex = Draw(0, PieceCount(archetype->hair) - 1);
    if (randomizeProp) propIndex = Draw(-1, PieceCount(archetype->props) - 1);
    if (randomizeUp) upIndex = Draw(0, PieceCount(archetype->ups) - 1);
    if (randomizeDown) downIndex = Draw(0, PieceCount(archetype->downs) - 1);
    if (randomizeShoes) shoesIndex = Draw(0, PieceCount(archetype->shoes) - 1);
    // All six pieces are applied whatever the flags say, so one that was not redrawn still follows
    // a changed archetype.
    GetOutfit(outfitHat.Get(), archetype->hats, hatIndex);
    GetOutfit(outfitHair.Get(), archetype->hair, hairIndex);
    GetOutfit(outfitProp.Get(), archetype->props, propIndex);
    GetOutfit(outfitUp.Get(), archetype->ups, upIndex);
    GetOutfit(outfitDown.Get(), archetype->downs, downIndex);
    GetOutfit(outfitShoes.Get(), archetype->shoes, shoesIndex);
}

void CharacterGenerator::RandomizeCharacter() {
    // Drawn first, because the child flag, the eye offset, the meshes and the piece counts below
    // all come from this archetype.
    if (!archetypes.empty()) archetypeIndex = Draw(0, static_cast<int>(archetypes.size()) - 1);
    skeletonScale = engine::Random::Current().Float(0.9f, 1.1f);
    SetSkeletonScale();
    SetEyesPosition();
    SetCharacterBody();
    SetCharacterOutfit(true, true, true, true, true, true);
    // Clears the request, so the next Validate applies the drawn look instead of drawing another.
    randomizeCharacter = false;
}

// Repeated each frame because the head bone can move after setup.
void CharacterGenerator::OnFrame() {
    PlaceHeadGroup();
}

void CharacterGenerator::PlaceHeadGroup() {
    engine::Transform* group = headGroup.Get();
    engine::Transform* bone = headBone.Get();
    if (group == nullptr || bone == nullptr) return;
    group->SetPosition(bone->GetPosition());
    group->SetRotation(bone->GetRotation());
    const glm::vec3 rootScale = skeletonRoot ? skeletonRoot->localScale : glm::vec3(1.0f);
    // The two scales multiply per axis. A child's 1.25 on the bone and 0.8 on the root give 1,
    // while an adult root of 1.1 gives 1.1. Without a skeleton root its factor is 1.
    group->localScale = bone->localScale * rootScale;
}
