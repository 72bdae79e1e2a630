/*
 * Checks the belt as geometry: a chain of bones runs from an anchor at the origin to the buckle,
 * and a mesh is built over it. Dragging the buckle near the lock snaps it on and hands control to
 * the strip, whose pull to the right flattens the bones between the two ends, so a test of the
 * strip has to lock the buckle first. GenerateMesh reads the bones, the width and the places of
 * buckle and strip, and fills both the belt's arrays and the canvas renderer.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "engine/CanvasRenderer.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "minigames/CloseTheBelt/Belt.h"

using namespace CloseTheBeltMinigame;

namespace {

// A belt of the default 8 segments and 100 units anchored at the origin, its buckle, its strip at (0, 20)
// and the lock at (80, 0).
class BeltTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        engine::SceneObject* object = engine::SceneObject::Create("Belt");
        renderer = object->AddComponent<engine::CanvasRenderer>();
        belt = object->AddComponent<Belt>();
        engine::SceneObject* buckleObject = engine::SceneObject::Create("Buckle", object->GetTransform());
        buckleObject->GetTransform()->localPosition = {0, -10, 0};
        buckle = buckleObject->AddComponent<Buckle>();
        engine::SceneObject* stripObject = engine::SceneObject::Create("Strip", object->GetTransform());
        stripObject->GetTransform()->localPosition = {0, 20, 0};
        strip = stripObject->AddComponent<BeltStrip>();
        belt->goalTransform = buckleObject->GetTransform();
        engine::SceneObject* lock = engine::SceneObject::Create("Lock", object->GetTransform());
        lock->GetTransform()->localPosition = {80, 0, 0};
        belt->lockPosition = lock->GetTransform();
        belt->onBuckleLocked.AddListener([this] { ++locked; });
        belt->onBeltTightened.AddListener([this] { ++tightened; });
        // Init comes last, once the buckle, strip, lock and listeners are in place; its argument
        // equals the buckle's local starting position.
        belt->Init({0, -10, 0});
    }
    // The transform is moved first, since MoveBuckle works from where the buckle stands; true
    // permits the snap onto the lock.
    void DragBuckleTo(glm::vec2 at) {
        buckle->GetTransform()->SetPosition({at, 0.0f});
        belt->MoveBuckle(true);
    }

    engine::CanvasRenderer* renderer = nullptr;
    Belt* belt = nullptr;
    Buckle* buckle = nullptr;
    BeltStrip* strip = nullptr;
    int locked = 0, tightened = 0;
};

TEST_F(BeltTest, TheBuckleNeverLeavesTheBeltsReachAndTheEndBoneStaysAtTheAnchor) {
    // Two of the points lie beyond the belt's 100 units, at 300 and about 206 from the anchor;
    // (30, -40) is 50 away and within reach.
    for (glm::vec2 at : {glm::vec2(300, 0), glm::vec2(-50, 200), glm::vec2(30, -40)}) {
        buckle->GetTransform()->SetPosition({at, 0.0f});
        belt->MoveBuckle(false);
        const float reach = glm::length(belt->BucklePosition());
        EXPECT_LE(reach, 100.0f + 1e-3f) << at.x << ", " << at.y;
        EXPECT_EQ(belt->bones.front().pos, glm::vec2(0.0f));
        if (glm::length(at) > 100.0f) {
            EXPECT_NEAR(reach, 100.0f, 1e-2f) << "pulled back onto the chain's end";
        }
    }
    EXPECT_EQ(locked, 0) << "no snapping without it";
}

TEST_F(BeltTest, TheBuckleSnapsOntoTheLockWithinTheSnapDistanceOnly) {
    // (80, 60) is exactly 100 from the anchor, so the belt reaches it, but it is 60 from the lock.
    // (80, 49) is 49 from the lock and snaps, so the snap distance lies between the two.
    DragBuckleTo({80, 60});
    EXPECT_EQ(locked, 0);
    EXPECT_GT(glm::length(belt->BucklePosition() - glm::vec2(80, 0)), 50.0f);
    DragBuckleTo({80, 49});
    EXPECT_EQ(locked, 1);
    EXPECT_LT(glm::length(belt->BucklePosition() - glm::vec2(80, 0)), 0.05f) << "on the lock at once";
    EXPECT_TRUE(strip->IsEnabled()) << "the strip takes over";
    EXPECT_FALSE(buckle->IsEnabled());
}

TEST_F(BeltTest, TheStripTightensOnlyToTheRightAndAtNinetyFivePercentFlattensTheBelt) {
    // The distance to the lock is the root of 20² + 40², about 44.7, which is near enough to snap.
    DragBuckleTo({60, 40});
    ASSERT_EQ(locked, 1);
    // A copy, since tightening changes the bones in place and the expected heights are fractions
    // of these.
    const std::vector<Belt::Bone> atLock = belt->bones;
    strip->DragTo({-10, 20, 0});
    EXPECT_EQ(strip->GetTransform()->GetPosition().x, 0.0f) << "left does nothing";
    EXPECT_EQ(belt->bones[4].pos, atLock[4].pos);
    // 1.5 of the maxDistance 3 is half the way, so the inner bones keep half of the height they
    // had at the lock.
    strip->DragTo({1.5f, 20, 0});
    EXPECT_EQ(tightened, 0);
    EXPECT_NEAR(belt->bones[4].pos.y, atLock[4].pos.y * 0.5f, 1e-3f);
    // 2.85 / 3 = 0.95 is the threshold itself. From there the inner bones go fully flat, where the
    // proportion alone would leave 5% of their height.
    strip->DragTo({2.85f, 20, 0});
    EXPECT_EQ(tightened, 1);
    for (int i = 1; i < belt->boneCount - 1; ++i) EXPECT_FLOAT_EQ(belt->bones[i].pos.y, 0.0f) << i;
    EXPECT_EQ(belt->bones.front().pos, atLock.front().pos);
    EXPECT_EQ(belt->bones.back().pos, atLock.back().pos) << "the end bones never move";
    // The strip is held at 3, which is past the threshold, so the event is raised a second time: a
    // listener has to expect more than one call.
    strip->DragTo({10, 20, 0});
    EXPECT_FLOAT_EQ(strip->GetTransform()->GetPosition().x, 3.0f) << "stops at maxDistance";
    EXPECT_EQ(tightened, 2);
}

TEST_F(BeltTest, TheMeshIsTheBandOfEverySegmentAndTheStrapInItsCanvasRenderer) {
    // 8 × 9 × 2 = 144 vertices for the segments and 4 for the strap make 148.
    EXPECT_EQ(belt->vertices.size(), 8u * 9u * 2u + 4u);
    EXPECT_EQ(belt->UVs.size(), belt->vertices.size());
    EXPECT_TRUE(belt->colors.empty());
    EXPECT_EQ(renderer->vertices().size(), belt->vertices.size());
    EXPECT_EQ(renderer->triangles(), belt->triangles);
    EXPECT_EQ(belt->triangles.size() % 3, 0u);
    EXPECT_EQ(belt->bones[2].ToString(),
              "(" + fmt::format("{:.1f}, {:.1f}", belt->bones[2].pos.x, belt->bones[2].pos.y) + ")");
}

// A mesh asked again without a change is the same; every input of it (a bone, the strip, the width, the
// renderer's mesh replaced by someone else) makes it again.
TEST_F(BeltTest, TheMeshFollowsEveryChangeOfWhatItIsMadeFrom) {
    const std::vector<glm::vec3> first = renderer->vertices();
    belt->GenerateMesh();
    EXPECT_EQ(renderer->vertices(), first);
    EXPECT_EQ(belt->vertices, first);

    // The change is passed as a callable so that the old mesh can be copied before it. The second
    // check makes sure that the new vertices reached the renderer and not only the belt's own
    // arrays.
    auto remade = [&](const char* what, auto change) {
        const std::vector<glm::vec3> before = renderer->vertices();
        change();
        belt->GenerateMesh();
        EXPECT_NE(renderer->vertices(), before) << what;
        EXPECT_EQ(renderer->vertices(), belt->vertices) << what;
    };
    remade("a bone", [&] { belt->bones[3].pos.y += 5.0f; });
    remade("the strip", [&] { strip->GetTransform()->localPosition = {4, 20, 0}; });
    remade("the width", [&] { belt->beltWidth = 4.0f; });
    // The belt's own inputs stay the same here, so a check of those alone would skip the upload
    // and leave the renderer empty.
    renderer->Clear();
    belt->GenerateMesh();
    EXPECT_EQ(renderer->vertices(), belt->vertices);
}

// The strap runs from the buckle to the strip as the transforms place them, to the bit, wherever they hang:
// under a moved, turned and scaled belt, the strip one level deeper than the buckle.
TEST_F(BeltTest, TheStrapEndsWhereTheTransformsPutTheBuckleAndTheStrip) {
    engine::Transform* own = belt->GetTransform();
    own->localPosition = {3.3f, -7.1f, 0.5f};
    own->SetEulerAngles({0.0f, 0.0f, 17.0f});
    own->localScale = {1.3f, 0.7f, 1.0f};
    engine::SceneObject* holder = engine::SceneObject::Create("Holder", own);
    holder->GetTransform()->localPosition = {1.7f, 2.9f, 0.0f};
    holder->GetTransform()->SetEulerAngles({0.0f, 0.0f, -33.0f});
    strip->GetTransform()->SetParent(holder->GetTransform(), false);
    strip->GetTransform()->localPosition = {4.1f, 18.3f, 0.2f};
    belt->GenerateMesh();
    // The expected points go to world space and back into the belt's space. EXPECT_EQ allows no
    // tolerance, so a mesh that took another route through the parents could fail in the last bit.
    const glm::vec3 b = own->InverseTransformPoint(buckle->GetTransform()->GetPosition());
    const glm::vec3 s = own->InverseTransformPoint(strip->GetTransform()->GetPosition());
    // The width is laid off on both sides, so the strap is twice beltWidth high in the belt's own
    // space.
    const glm::vec3 w(0.0f, belt->beltWidth, 0.0f);
    // This relies on the strap's four vertices standing at the end of the mesh, after those of the
    // segments.
    const std::vector<glm::vec3> strap(belt->vertices.end() - 4, belt->vertices.end());
    // The buckle's end takes its z from the strip, so the strap lies at one depth; its vertices
    // run buckle plus, buckle minus, strip plus, strip minus.
    EXPECT_EQ(strap, (std::vector<glm::vec3>{glm::vec3(b.x, b.y, s.z) + w, glm::vec3(b.x, b.y, s.z) - w,
                                             s + w, s - w}));
}

}  // namespace
