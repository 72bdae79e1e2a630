/*
 * Checks how a character gets its look: skeleton scale, eye positions and outfit pieces from an
 * archetype, skin materials from an index, turning and tilt from movement, and size from an
 * animator state's time. The generator tests change the archetype or the indices and then call
 * Validate, which applies them at once and writes corrected indices back. The group and skin tests
 * set their input and then step the runtime before reading the result. The size test needs no
 * scene, only a state info filled by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "GameTestFixture.h"
#include "characters/Archetype.h"
#include "characters/ChangingSizeState.h"
#include "characters/CharacterGenerator.h"
#include "characters/CharacterGroup.h"
#include "characters/CustomerSkinSetter.h"
#include "engine/AnimatorStateInfo.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace {

// A generated character: skeleton root with a head bone, head group, two eyes, body and head renderers
// and the six outfit renderers; one archetype with one piece in every outfit category.
class GeneratorTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        root = engine::SceneObject::Create("Customer");
        generator = root->AddComponent<CharacterGenerator>();
        engine::Transform* skeleton = Child("Skeleton", root->GetTransform());
        generator->skeletonRoot = skeleton;
        generator->headBone = Child("HeadBone", skeleton);
        generator->headGroup = Child("HeadGroup", root->GetTransform());
        generator->eyeLeft = Child("EyeLeft", generator->headGroup.Get());
        generator->eyeRight = Child("EyeRight", generator->headGroup.Get());
        generator->body = Renderer("Body");
        generator->head = Renderer("Head");
        generator->outfitHat = Renderer("Hat");
        generator->outfitHair = Renderer("Hair");
        generator->outfitProp = Renderer("Prop");
        generator->outfitUp = Renderer("Up");
        generator->outfitDown = Renderer("Down");
        generator->outfitShoes = Renderer("Shoes");

        archetype = Add<Archetype>("Archetypes/Adult");
        // Three different values, so a mixed-up axis would show in the eye positions.
        archetype->eyeOffset = {0.1f, 0.2f, 0.3f};
        piece = Add<Outfit>("Outfits/Piece");
        piece->mesh = Add<engine::Mesh>("Meshes/Piece");
        piece->material = Add<engine::Material>("Materials/Piece");
        // All six categories share one piece, so 0 is the only index that shows something and -1
        // stands for none.
        for (auto* category : {&archetype->hats, &archetype->hair, &archetype->props, &archetype->ups,
                               &archetype->downs, &archetype->shoes})
            category->push_back(piece);
        generator->archetypes = {archetype};
    }
    template <class T>
    T* Add(const std::string& path) {
        // The runtime's resources take ownership through the unique_ptr; callers only borrow the
        // returned pointer.
        return static_cast<T*>(runtime->GetResources().Add(path, std::make_unique<T>()));
    }
    engine::Transform* Child(const std::string& name, engine::Transform* parent) {
        return engine::SceneObject::Create(name, parent)->GetTransform();
    }
    engine::SkinnedMeshRenderer* Renderer(const std::string& name) {
        return engine::SceneObject::Create(name, root->GetTransform())
            ->AddComponent<engine::SkinnedMeshRenderer>();
    }

    engine::SceneObject* root = nullptr;
    CharacterGenerator* generator = nullptr;
    Archetype* archetype = nullptr;
    Outfit* piece = nullptr;
};

}  // namespace

TEST_F(GeneratorTest, ChildArchetypeShrinksTheSkeletonButNotTheHead) {
    archetype->child = true;
    generator->Validate();
    EXPECT_TRUE(generator->child);
    EXPECT_FLOAT_EQ(generator->skeletonRoot->localScale.x, 0.7f);
    EXPECT_FLOAT_EQ(generator->skeletonRoot->localScale.z, 0.7f);
    // The bone undoes the skeleton's shrinking: 0.7 times 1 / 0.7 (about 1.43) is 1.
    EXPECT_FLOAT_EQ(generator->headBone->localScale.y, 1.0f / 0.7f);
    // The head group takes the bone's scale times the root's: the adult size.
    EXPECT_NEAR(generator->headGroup->localScale.x, 1.0f, 1e-5f);
    EXPECT_EQ(generator->eyeLeft->localPosition, glm::vec3(0.1f, 0.2f, 0.3f));
    // The right eye mirrors the archetype's offset in x, from 0.1 to -0.1, and keeps y and z.
    EXPECT_EQ(generator->eyeRight->localPosition, glm::vec3(-0.1f, 0.2f, 0.3f));

    // Validating the same generator again must bring the scales back to 1, so they are set afresh
    // and not multiplied onto the child's values.
    archetype->child = false;
    generator->Validate();
    EXPECT_FLOAT_EQ(generator->skeletonRoot->localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(generator->headBone->localScale.x, 1.0f);
}

TEST_F(GeneratorTest, OutfitIndicesShowHideAndClampPieces) {
    archetype->shoes.clear();
    generator->hatIndex = -1;
    generator->hairIndex = 0;
    generator->upIndex = 7;     // clamped to the last piece
    generator->propIndex = -5;  // clamped to none
    generator->Validate();
    EXPECT_FALSE(generator->outfitHat->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(generator->outfitProp->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(generator->propIndex, -1);
    EXPECT_EQ(generator->upIndex, 0);
    EXPECT_FALSE(generator->outfitShoes->GetSceneObject()->ActiveSelf());  // a category without pieces
    // A shown piece needs both its mesh and its material on the renderer, besides an active
    // object.
    for (engine::SkinnedMeshRenderer* shown : {generator->outfitHair.Get(), generator->outfitUp.Get()}) {
        EXPECT_TRUE(shown->GetSceneObject()->ActiveSelf());
        EXPECT_EQ(shown->sharedMesh.Get(), piece->mesh);
        EXPECT_EQ(shown->sharedMaterial(), piece->material);
    }
}

TEST_F(GeneratorTest, RandomHatsAndPropsMayBeNoneHairAndClothesNever) {
    std::set<int> hats, props, others;
    // With one piece per category a hat or prop can only come out as -1 or 0. Many draws make it
    // practically certain that both turn up, and the exact set comparison also catches an index
    // outside that range.
    for (int draw = 0; draw < 200; ++draw) {
        // Validate clears the flag once it has drawn, so it must be raised again for the next
        // draw.
        generator->randomizeCharacter = true;
        generator->Validate();
        EXPECT_FALSE(generator->randomizeCharacter);
        EXPECT_GE(generator->skeletonScale, 0.9f);
        EXPECT_LE(generator->skeletonScale, 1.1f);
        hats.insert(generator->hatIndex);
        props.insert(generator->propIndex);
        for (int index :
             {generator->hairIndex, generator->upIndex, generator->downIndex, generator->shoesIndex})
            others.insert(index);
    }
    EXPECT_EQ(hats, (std::set<int>{-1, 0}));
    EXPECT_EQ(props, (std::set<int>{-1, 0}));
    EXPECT_EQ(others, (std::set<int>{0}));
}

namespace {

// A rig standing still: the tilt transform and the body under the group's object.
class CharacterGroupTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        engine::SceneObject* object = engine::SceneObject::Create("Extra");
        group = object->AddComponent<CharacterGroup>();
        group->characterTilt = engine::SceneObject::Create("Tilt", object->GetTransform())->GetTransform();
        group->character = engine::SceneObject::Create("Body", group->characterTilt.Get())->GetTransform();
        // Runs one frame at the starting position before the test begins to move or turn the
        // group.
        runtime->Step(0.02f);
    }
    CharacterGroup* group = nullptr;
};

}  // namespace

TEST_F(CharacterGroupTest, StandingStillTurnsTowardTheViewer) {
    group->characterRotation = 90.0f;
    // The share of the turn made in a step is rate times time: 10 * 0.05 = 0.5 goes from 90 to
    // 135, and then 10 * 0.1 = 1 covers the rest to 180.
    group->rotationLerpRate = 10.0f;
    runtime->Step(0.05f);  // half way
    EXPECT_FLOAT_EQ(group->targetCharacterRotation, 180.0f);
    EXPECT_NEAR(group->characterRotation, 135.0f, 0.01f);
    runtime->Step(0.1f);
    EXPECT_NEAR(group->characterRotation, 180.0f, 0.01f);
}

TEST_F(CharacterGroupTest, WalkingTurnsTowardTheDirectionOfTravel) {
    group->rotationLerpRate = 1000.0f;
    struct Case {
        glm::vec3 step;
        float target;
    };
    // Travel along x gives 90 or -90 by its sign. Travel up along y gives 0, the opposite of the
    // 180 used when standing still.
    for (const Case& c : {Case{{1.0f, 0.0f, 0.0f}, 90.0f}, Case{{-1.0f, 0.0f, 0.0f}, -90.0f},
                          Case{{0.0f, 1.0f, 0.0f}, 0.0f}}) {
        group->GetTransform()->localPosition += c.step;
        runtime->Step(0.02f);
        EXPECT_NEAR(group->targetCharacterRotation, c.target, 1e-3f);
    }
}

TEST_F(CharacterGroupTest, AutomatedTiltFollowsHowSidewaysTheBodyIs) {
    group->automateTilt = true;
    // A zero rate keeps the group from turning toward its target, so the rotation set by each case
    // is still there when the tilt is computed.
    group->rotationLerpRate = 0.0f;
    struct Case {
        float rotation, tilt;
    };
    // The tilt is 0 when the body faces straight to or away from the viewer and -20 when it is
    // fully sideways, with the same sign for both sides.
    for (const Case& c : {Case{0.0f, 0.0f}, Case{180.0f, 0.0f}, Case{90.0f, -20.0f}, Case{-90.0f, -20.0f}}) {
        group->characterRotation = c.rotation;
        runtime->Step(0.02f);
        EXPECT_NEAR(group->currentTilt, c.tilt, 1e-4f) << c.rotation;
    }
    // With automation off the tilt is left alone, so the -20 of the last case remains.
    group->automateTilt = false;
    runtime->Step(0.02f);
    EXPECT_FLOAT_EQ(group->currentTilt, -20.0f);
}

TEST_F(GeneratorTest, SkinIndexOutsideAnArrayLeavesThatRenderer) {
    auto* setter = root->AddComponent<CustomerSkinSetter>();
    setter->head = generator->head;
    setter->body = generator->body;
    auto* headA = Add<engine::Material>("Materials/HeadA");
    auto* headB = Add<engine::Material>("Materials/HeadB");
    auto* bodyA = Add<engine::Material>("Materials/BodyA");
    setter->headMaterials = {headA, headB};
    setter->bodyMaterials = {bodyA};
    struct Case {
        int index;
        engine::Material* head;
        engine::Material* body;
    };
    // The cases run in order on one setter, and the index is checked against each array
    // separately. Index 1 fits the two head materials but not the single body material, so only
    // the head changes; 2 and -1 fit neither, so headB and bodyA stay from before.
    for (const Case& c :
         {Case{0, headA, bodyA}, Case{1, headB, bodyA}, Case{2, headB, bodyA}, Case{-1, headB, bodyA}}) {
        setter->SetIndex(c.index);
        runtime->Step(0.02f);
        EXPECT_EQ(setter->head->sharedMaterial(), c.head) << c.index;
        EXPECT_EQ(setter->body->sharedMaterial(), c.body) << c.index;
    }
}

TEST(ChangingSizeState, SizeRunsBackwardWhileTheStatePlaysForward) {
    struct Case {
        float normalizedTime, speed, size;
    };
    // A positive speed gives one minus the time, so 0.25 becomes 0.75; a negative or zero speed
    // gives the time itself. Results below zero are cut off: 1 - 1.5 and -0.5 both end as 0.
    for (const Case& c : {Case{0.25f, 1.0f, 0.75f}, Case{0.25f, -1.0f, 0.25f}, Case{1.5f, 1.0f, 0.0f},
                          Case{-0.5f, -1.0f, 0.0f}, Case{0.4f, 0.0f, 0.4f}}) {
        engine::AnimatorStateInfo state;
        state.normalizedTime = c.normalizedTime;
        state.speed = c.speed;
        EXPECT_FLOAT_EQ(ChangingSizeState::SizeOf(state), c.size) << c.normalizedTime << " " << c.speed;
    }
}
