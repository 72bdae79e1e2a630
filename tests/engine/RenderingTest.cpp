/*
 * Checks what would be drawn and how, without drawing: sprites, materials, property blocks,
 * meshes, cameras and particles. Objects are created in the fixture's runtime, and DrawList() is
 * then asked for the sorted items, so a test reads the effect of a change from the next list it
 * asks for. Cameras matter twice, for the distance in that order and for the conversions between
 * screen and world. Only the particle test steps frames; the others look at the state right after
 * each change.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "DataTestTypes.h"
#include "TestSupport.h"
#include "engine/Camera.h"
#include "engine/DrawList.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Texture.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

using namespace engine;

namespace {

class RenderingTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterEngineTypes(TypeRegistry::Global()); }
    // Repeated loads have to give the same object, since tests compare the pointer in a draw item
    // with a fresh call of this.
    Material* Tint() { return runtime.GetResources().Load<Material>("Rendering/Tint"); }
    // Sets no sprite. A renderer without one still appears in the draw list, which is all that the
    // ordering tests need.
    SpriteRenderer* SpriteAt(const char* name, glm::vec3 position, int order = 0) {
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform()->localPosition = position;
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->sortingOrder = order;
        return renderer;
    }
    // Camera::main() goes by the tag, not by the object's name; a later test takes a camera out by
    // changing the tag alone.
    Camera* MainCamera(glm::vec3 position) {
        SceneObject* object = SceneObject::Create("Main Camera");
        object->tag = "MainCamera";
        object->GetTransform()->localPosition = position;
        return object->AddComponent<Camera>();
    }
    Runtime runtime{datatest::FixtureDir()};
};

TEST_F(RenderingTest, SpritesLoadByPathAndCoverTheirRectFromThePivot) {
    const Sprite* heart = runtime.GetResources().Load<Sprite>("EV2Sprites/Heart");
    ASSERT_NE(heart, nullptr);
    ASSERT_NE(heart->texture.Get(), nullptr);
    EXPECT_EQ(heart->texture->width, 512);
    SpriteRenderer* renderer = SpriteAt("Heart", {1, 1, 0});
    renderer->sprite = const_cast<Sprite*>(heart);
    renderer->GetTransform()->localScale = {-1, 1, 1};  // mirrored
    // The sprite is 2 by 1 units with its pivot at the bottom middle, so the centre lies half a
    // unit above the position (1, 1). Mirroring must leave the size positive.
    EXPECT_EQ(renderer->bounds(), (Bounds{{1, 1.5f, 0}, {2, 1, 0}}));

    Texture made;
    made.width = 64;
    // At 32 pixels per unit the 64 by 32 cut is 2 by 1 units, and with the pivot in the corner its
    // centre is (1, 0.5).
    std::unique_ptr<Sprite> cut = Sprite::Create(&made, {0, 0, 64, 32}, {0, 0}, 32);
    EXPECT_EQ(cut->bounds(), (Bounds{{1, 0.5f, 0}, {2, 1, 0}}));
}

TEST_F(RenderingTest, APerRendererCopyLeavesTheSharedMaterialAlone) {
    Material* shared = Tint();
    ASSERT_NE(shared, nullptr);
    SpriteRenderer* mine = SpriteAt("Mine", {});
    SpriteRenderer* other = SpriteAt("Other", {});
    mine->SetSharedMaterial(shared);
    other->SetSharedMaterial(shared);
    // The first call makes a copy for this renderer and from then on draws with it;
    // sharedMaterial() keeps giving the original. Changes for all users belong on the shared one,
    // changes for one renderer here.
    Material* copy = mine->material();
    EXPECT_NE(copy, shared);
    EXPECT_EQ(mine->material(), copy) << "made once and kept";
    EXPECT_EQ(copy->GetName(), "Tint (Instance)");
    copy->SetFloat("_Emission", 2.0f);
    copy->DisableKeyword("GLOW_ON");
    copy->EnableKeyword("BLINK_ON");
    EXPECT_FLOAT_EQ(shared->GetFloat("_Emission"), 0.25f);
    EXPECT_TRUE(shared->IsKeywordEnabled("GLOW_ON"));
    EXPECT_FALSE(shared->IsKeywordEnabled("BLINK_ON"));
    EXPECT_TRUE(copy->IsKeywordEnabled("BLINK_ON"));
    EXPECT_EQ(mine->DrawnMaterial(), copy);
    EXPECT_EQ(other->DrawnMaterial(), shared);
    EXPECT_EQ(mine->sharedMaterial(), shared);

    EXPECT_TRUE(shared->HasProperty(Material::PropertyToId("_MainTex")));
    EXPECT_FALSE(shared->HasProperty("_Missing"));
    EXPECT_EQ(shared->GetTexture("_MainTex"), runtime.GetResources().Load<Texture>("Rendering/Hearts"));
    // The second name is put together at run time, so the ids can match only if they depend on the
    // text and not on the literal's address.
    EXPECT_EQ(Material::PropertyToId("_Color"), Material::PropertyToId(std::string("_") + "Color"));
    EXPECT_NE(Material::PropertyToId("_Color"), Material::PropertyToId("_color"));
}

TEST_F(RenderingTest, ABlocksColourReachesTheDrawListAndClearingItRestoresTheMaterials) {
    SpriteRenderer* renderer = SpriteAt("Tinted", {});
    renderer->color = {1, 1, 1, 0.5f};
    renderer->SetSharedMaterial(Tint());
    ASSERT_EQ(DrawList().size(), 1u);
    EXPECT_EQ(DrawList()[0].color, (Color{1, 0.5f, 0.5f, 0.5f}))
        << "the material's _Color times the sprite's";

    PropertyBlock block;
    EXPECT_TRUE(block.isEmpty());
    block.SetColor("_Color", {0, 1, 0, 1});
    block.SetFloat("_Emission", 3.0f);
    renderer->SetPropertyBlock(block);
    PropertyBlock read;
    renderer->GetPropertyBlock(read);
    EXPECT_FLOAT_EQ(read.GetFloat(Material::PropertyToId("_Emission")), 3.0f);
    EXPECT_EQ(read.GetVector(Material::PropertyToId("_Color")), glm::vec4(0, 1, 0, 1));
    // The block's _Color takes the place of the material's, and the sprite's colour is still
    // multiplied in: (0, 1, 0, 1) times (1, 1, 1, 0.5).
    EXPECT_EQ(DrawList()[0].color, (Color{0, 1, 0, 0.5f}));
    EXPECT_EQ(DrawList()[0].material, Tint()) << "a block copies no material";

    // Setting an empty block removes the block rather than storing one without values.
    renderer->SetPropertyBlock(PropertyBlock{});
    EXPECT_FALSE(renderer->HasPropertyBlock());
    EXPECT_EQ(DrawList()[0].color, (Color{1, 0.5f, 0.5f, 0.5f}));

    // One value set in place makes the block, and keeps the block's other values.
    renderer->SetPropertyFloat(Material::PropertyToId("_Emission"), 1.0f);
    ASSERT_TRUE(renderer->HasPropertyBlock());
    // Replaces the whole block, so _Emission goes back to 3 and _Color is green before the single
    // value is changed.
    renderer->SetPropertyBlock(block);
    renderer->SetPropertyFloat(Material::PropertyToId("_Emission"), 2.0f);
    renderer->GetPropertyBlock(read);
    EXPECT_FLOAT_EQ(read.GetFloat(Material::PropertyToId("_Emission")), 2.0f);
    EXPECT_EQ(read.GetVector(Material::PropertyToId("_Color")), glm::vec4(0, 1, 0, 1));
}

TEST_F(RenderingTest, DrawOrderBySortingOrderThenDistanceThenCreation) {
    MainCamera({0, 0, -14});
    struct Case {
        const char* name;
        glm::vec3 position;
        int order;
    };
    const Case made[] = {{"nearFront", {0, 0, -2}, 5}, {"far", {0, 0, 3}, 0},   {"near", {0, 0, -1}, 0},
                         {"sameA", {0, 0, 1}, 0},      {"sameB", {0, 0, 1}, 0}, {"back", {0, 0, 9}, -1}};
    for (const Case& c : made) SpriteAt(c.name, c.position, c.order);
    SpriteAt("off", {}, 0)->SetEnabled(false);
    SpriteAt("hidden", {}, 0)->GetSceneObject()->SetActive(false);
    SceneObject::Create("Mask")->AddComponent<SpriteMask>();
    SpriteAt("masked", {0, 0, 8}, 9)->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;

    std::vector<std::string> order;
    for (const DrawItem& item : DrawList()) order.push_back(item.renderer->GetSceneObject()->GetName());
    // The camera stands at z = -14, so a larger z is farther away and drawn earlier. The sorting
    // order outranks that: "masked" at z = 8 would come early by distance, but its order 9 puts it
    // last. sameA and sameB tie in both and keep their order of creation. The disabled, the
    // inactive and the mask object itself do not appear.
    EXPECT_EQ(order,
              (std::vector<std::string>{"back", "far", "sameA", "sameB", "near", "nearFront", "masked"}));
    EXPECT_TRUE(DrawList().back().masked);
    EXPECT_FALSE(DrawList().front().masked);
}

TEST_F(RenderingTest, TheDrawListFollowsEnablingActivationReparentingAndDestruction) {
    MainCamera({0, 0, -14});
    SpriteRenderer* a = SpriteAt("a", {0, 0, 1});
    SpriteRenderer* b = SpriteAt("b", {0, 0, 2});
    SpriteRenderer* c = SpriteAt("c", {0, 0, 3});
    SceneObject* off = SceneObject::Create("Off");
    off->SetActive(false);
    auto names = [] {
        std::string out;
        for (const DrawItem& item : DrawList()) out += item.renderer->GetSceneObject()->GetName();
        return out;
    };
    EXPECT_EQ(names(), "cba");
    a->SetEnabled(false);
    b->GetTransform()->SetParent(off->GetTransform());
    EXPECT_EQ(names(), "c") << "a disabled renderer and one under an inactive parent are not drawn";
    a->SetEnabled(true);
    off->SetActive(true);
    EXPECT_EQ(names(), "cba") << "drawn again, in the same order";
    DestroyImmediate(c->GetSceneObject());
    // One object may carry two renderers, each with an item of its own. The new one goes first by
    // its order -1, then come the older b and a; c is gone at once, without waiting for a frame.
    b->GetSceneObject()->AddComponent<SpriteRenderer>()->sortingOrder = -1;
    EXPECT_EQ(names(), "bba");
}

TEST_F(RenderingTest, BlendShapesByIndexAndMeshesBuiltAtRunTime) {
    SceneObject* head = SceneObject::Create("Head");
    auto* skin = head->AddComponent<SkinnedMeshRenderer>();
    skin->sharedMesh = runtime.GetResources().Load<Mesh>("Rendering/Head");
    ASSERT_NE(skin->sharedMesh.Get(), nullptr);
    EXPECT_EQ(skin->sharedMesh->blendShapeCount(), 3);
    EXPECT_EQ(skin->sharedMesh->GetBlendShapeIndex("blink"), 2);
    skin->SetBlendShapeWeight(2, 80.0f);
    EXPECT_FLOAT_EQ(skin->GetBlendShapeWeight(2), 80.0f);
    EXPECT_FLOAT_EQ(skin->GetBlendShapeWeight(0), 0.0f);
    LogCapture log;
    // The mesh has three shapes, so 3 and -1 lie just outside. Such a write changes nothing and
    // warns, and reading a bad index gives 0.
    skin->SetBlendShapeWeight(3, 50.0f);
    skin->SetBlendShapeWeight(-1, 50.0f);
    EXPECT_EQ(log.Count(LogType::Warning, "SkinnedMeshRenderer on 'Head': blend shape"), 2);
    EXPECT_FLOAT_EQ(skin->GetBlendShapeWeight(3), 0.0f);

    SceneObject* floor = SceneObject::Create("Floor");
    auto* holder = floor->AddComponent<MeshHolder>();
    floor->AddComponent<MeshRenderer>();
    holder->sharedMesh = skin->sharedMesh;
    // Makes a mesh for this holder alone, like material() on a renderer, so the edits below do not
    // reach the head that shares the loaded one.
    Mesh* own = holder->mesh();
    EXPECT_NE(own, skin->sharedMesh.Get());
    own->vertices = {{0, 0, 0}, {2, 0, 0}, {0, 0, 4}};
    // The winding decides the side the normal points to: (0, 0, 4) x (2, 0, 0) = (0, 8, 0), which
    // is up. With 0, 1, 2 it would point down. Normals and bounds are derived from the vertices,
    // so they are recalculated after both lists are set.
    own->triangles = {0, 2, 1};
    own->RecalculateNormals();
    own->RecalculateBounds();
    ExpectVec3Near(own->normals[1], {0, 1, 0}, 1e-3f);
    EXPECT_EQ(own->bounds, (Bounds{{1, 0, 2}, {2, 0, 4}}));
    EXPECT_EQ(skin->sharedMesh->vertices.size(), 3u);
    EXPECT_EQ(skin->sharedMesh->vertices[2], glm::vec3(0, 2, 0)) << "the shared mesh is untouched";
    const std::vector<DrawItem> drawn = DrawList();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].mesh, own) << "the floor's box reaches farther: drawn first";
    EXPECT_EQ(drawn[1].mesh, skin->sharedMesh.Get());
}

TEST_F(RenderingTest, OrthographicAndPerspectiveConversions) {
    runtime.GetInput().screenSize = {1080, 1920};
    Camera* camera = MainCamera({0, 0, -14});
    // Half the height of the view in world units. The 1920 pixels thus cover 12 units, and half
    // the width is 6 * 1080 / 1920 = 3.375. The z given to a conversion is the distance from the
    // camera, so 14 lands on the plane z = 0.
    camera->orthographicSize = 6.0f;
    EXPECT_EQ(Camera::main(), camera);
    ExpectVec3Near(camera->ScreenToWorldPoint({540, 960, 14}), {0, 0, 0}, 1e-3f);
    ExpectVec3Near(camera->ScreenToWorldPoint({540, 1920, 14}), {0, 6, 0}, 1e-3f);
    ExpectVec3Near(camera->ScreenToWorldPoint({1080, 0, 14}), {6.0f * 1080 / 1920, -6, 0}, 1e-3f);
    ExpectVec3Near(camera->WorldToScreenPoint({0, 6, 0}), {540, 1920, 14}, 1e-3f);
    // The height is (-3 + 6) / 12 = 0.25 of the view, and the depth is 2 + 14 = 16.
    ExpectVec3Near(camera->WorldToViewportPoint({0, -3, 2}), {0.5f, 0.25f, 16}, 1e-3f);
    ExpectVec3Near(camera->ViewportToScreenPoint({0.5f, 0.25f, 1}), {540, 480, 1}, 1e-3f);

    camera->orthographic = false;
    camera->fieldOfView = 90.0f;  // half height equals the distance
    ExpectVec3Near(camera->ScreenToWorldPoint({540, 1920, 10}), {0, 10, -4}, 1e-3f);
    ExpectVec3Near(camera->WorldToViewportPoint({0, 10, -4}), {0.5f, 1.0f, 10}, 1e-3f);

    SceneObject* second = SceneObject::Create("Interface Camera");
    // The lower depth puts this camera first in allCameras(). It has no MainCamera tag, so it does
    // not step in once the main one is disabled.
    second->AddComponent<Camera>()->depth = -1.0f;
    ASSERT_EQ(Camera::allCameras().size(), 2u);
    EXPECT_EQ(Camera::allCameras()[0]->GetSceneObject(), second);
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(RenderingTest, TheMainCameraFollowsActivationDestructionDepthAndCreationOrder) {
    Camera* first = MainCamera({0, 0, -10});
    Camera* second = MainCamera({0, 0, -20});
    EXPECT_EQ(Camera::main(), first);
    first->GetSceneObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), second);
    first->GetSceneObject()->SetActive(true);
    EXPECT_EQ(Camera::main(), first) << "created first, though enabled again later";
    ASSERT_EQ(Camera::allCameras().size(), 2u);
    EXPECT_EQ(Camera::allCameras()[0], first);
    // The lowest depth wins among the tagged cameras; creation order only decides between equal
    // depths.
    second->depth = -1.0f;
    EXPECT_EQ(Camera::main(), second);
    second->GetSceneObject()->tag = "Untagged";
    EXPECT_EQ(Camera::main(), first);
    // The second camera lost its tag above, so none is left to be main, though it stays in the
    // list of all cameras.
    DestroyImmediate(first->GetSceneObject());
    EXPECT_EQ(Camera::main(), nullptr);
    ASSERT_EQ(Camera::allCameras().size(), 1u);
    EXPECT_EQ(Camera::allCameras()[0], second);
}

TEST_F(RenderingTest, ParticlesCountEmitsAndRateOverTimeAndStopAfterTheirDuration) {
    SceneObject* sparks = SceneObject::Create("Sparks");
    auto* system = sparks->AddComponent<ParticleSystem>();
    system->loop = false;
    system->duration = 1.0f;
    system->rateOverTime = 20.0f;
    SceneObject* trail = SceneObject::Create("Trail", sparks->GetTransform());
    // The object is inactive while the component is added, so playOnAwake can be switched off
    // before activation would start the system.
    trail->SetActive(false);
    auto* child = trail->AddComponent<ParticleSystem>();
    child->playOnAwake = false;
    trail->SetActive(true);
    EXPECT_TRUE(system->isPlaying()) << "plays on awake";
    EXPECT_FALSE(child->isPlaying());
    system->Emit(3);
    runtime.StepFrames(5, 0.1f);
    // A rate of 20 per second gives 2 particles in each 0.1 s frame: 3 emitted by hand and 5 * 2
    // from the rate. Over the full second it is 20, and the frames beyond 1 s add none.
    EXPECT_EQ(system->particleCount(), 3 + 10);
    EXPECT_TRUE(system->isPlaying());
    runtime.StepFrames(7, 0.1f);
    EXPECT_FALSE(system->isPlaying()) << "no loop: it stops after its duration";
    EXPECT_EQ(system->particleCount(), 3 + 20);

    system->Clear();
    system->Play();
    EXPECT_TRUE(child->isPlaying()) << "with children";
    runtime.StepFrames(2, 0.1f);
    EXPECT_EQ(system->particleCount(), 4);
    // The argument false spares the children. The call without it reaches them even though this
    // system has already stopped.
    system->Stop(false);
    EXPECT_TRUE(child->isPlaying());
    system->Stop();
    EXPECT_FALSE(child->isPlaying());
    runtime.StepFrames(2, 0.1f);
    EXPECT_EQ(system->particleCount(), 4) << "stopped systems keep their particles";
}

}  // namespace
