#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "TestSupport.h"
#include "app/effects/MoveTransformWithCMR.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/CatmullRom.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "hud/SpinningHeart_UI.h"

namespace {

class MoveTransformWithCMRTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        runtime->Step(10.0f);  // game time 10 s
    }
    engine::Transform* Object(const std::string& name) {
        return engine::SceneObject::Create(name)->GetTransform();
    }
    engine::RectTransform* Rect(const std::string& name) {
        return engine::SceneObject::Create(name)->AddComponent<engine::RectTransform>();
    }
    std::vector<std::string> arrivals;
    std::function<void()> Arrive(const std::string& name) {
        return [this, name] { arrivals.push_back(name); };
    }
};

// A 500 ms flight is halfway along its curve at a quarter second, at its end but not arrived at half a
// second, and arrives in the next frame, once.
TEST_F(MoveTransformWithCMRTest, FlightFollowsItsCurveAndArrivesAfterItsDuration) {
    engine::Transform* heart = Object("Heart");
    const glm::vec3 start(0, 0, 0), end(4, 3, 0);
    MoveTransformWithCMR::MoveTransform(heart, start, end, 500, 1.0f, Arrive("heart"));
    ExpectVec3Near(heart->GetPosition(), start);
    glm::vec3 p0, p3;
    MoveTransformWithCMR::CalculateControlPoints(start, end, 1.0f, p0, p3);
    ExpectVec3Near(p0, {0, -5, 0});
    ExpectVec3Near(p3, {4, -2, 0});
    runtime->Step(0.25f);
    ExpectVec3Near(heart->GetPosition(), KTN::CatmullRom::Get(p0, start, end, p3, 0.5f));
    runtime->Step(0.25f);
    ExpectVec3Near(heart->GetPosition(), end);
    EXPECT_TRUE(arrivals.empty()) << "at exactly its end time it has not arrived";
    runtime->Step(0.05f);
    EXPECT_EQ(arrivals, std::vector<std::string>{"heart"});
    runtime->Step(1.0f);
    EXPECT_EQ(arrivals.size(), 1u);
    EXPECT_TRUE(MoveTransformWithCMR::Instance()->movingObjects.empty());
}

// Flights of 0 ms or less arrive in their first step; two arrivals of one frame run the later-created first;
// a flight started by an arrival first moves in the next frame.
TEST_F(MoveTransformWithCMRTest, ArrivalsOfOneFrameAndFlightsStartedByThem) {
    engine::Transform* a = Object("A");
    engine::Transform* b = Object("B");
    engine::Transform* c = Object("C");
    MoveTransformWithCMR::MoveTransform(a, {0, 0, 0}, {1, 0, 0}, 0, 1.0f, [&] {
        arrivals.push_back("a");
        MoveTransformWithCMR::MoveTransform(c, {5, 0, 0}, {6, 0, 0}, -10, 1.0f, Arrive("c"));
    });
    MoveTransformWithCMR::MoveTransform(b, {0, 0, 0}, {2, 0, 0}, -5, 1.0f, Arrive("b"));
    runtime->Step(0.02f);
    EXPECT_EQ(arrivals, (std::vector<std::string>{"b", "a"}));
    ExpectVec3Near(a->GetPosition(), {1, 0, 0});
    ExpectVec3Near(c->GetPosition(), {5, 0, 0});  // placed at its start, not yet moved
    runtime->Step(0.02f);
    EXPECT_EQ(arrivals, (std::vector<std::string>{"b", "a", "c"}));
    ExpectVec3Near(c->GetPosition(), {6, 0, 0});
}

// A destroyed rect is skipped and its action still runs; clearing the level drops flights without actions.
TEST_F(MoveTransformWithCMRTest, DestroyedRectsAndClearedLevels) {
    engine::RectTransform* rect = Rect("Heart");
    MoveTransformWithCMR::MoveRectTransform(rect, glm::vec2(0, 0), glm::vec2(10, 0), 100, -1.0f,
                                            Arrive("rect"));
    engine::DestroyImmediate(rect->GetSceneObject());
    runtime->Step(0.2f);
    EXPECT_EQ(arrivals, std::vector<std::string>{"rect"});

    engine::RectTransform* followed = Rect("Target");
    followed->SetAnchoredPosition({20, 5});
    engine::RectTransform* moving = Rect("Moving");
    MoveTransformWithCMR::MoveRectTransform(moving, glm::vec2(0, 0), followed, 200, 1.0f, Arrive("follow"));
    MoveTransformWithCMR::MoveRectTransform(
        moving, glm::vec2(0, 0), [] { return glm::vec2(1, 1); }, 200, 1.0f, Arrive("func"));
    runtime->Step(0.1f);
    KTN::GameEventSystem::Events().onClearLevel.Invoke();
    runtime->Step(1.0f);
    EXPECT_EQ(arrivals, std::vector<std::string>{"rect"});
    EXPECT_TRUE(MoveTransformWithCMR::Instance()->movingObjects.empty());

    // A followed end is read at arrival.
    MoveTransformWithCMR::MoveRectTransform(moving, glm::vec2(0, 0), followed, 200, 1.0f, Arrive("follow"));
    followed->SetAnchoredPosition({30, 7});
    runtime->Step(0.3f);
    EXPECT_EQ(arrivals.back(), "follow");
    EXPECT_EQ(moving->anchoredPosition(), glm::vec2(30, 7));
}

// Elements flying in place under two parents, their anchors at the parents' upper right corners: those
// placed after an arrival that resizes their parent in the same pass are placed in the new size, and an
// element moved under the other parent between two frames is placed in that one.
TEST_F(MoveTransformWithCMRTest, RectFlightsFollowTheirParentsSizeAndParent) {
    auto parentElement = [this](const std::string& name, glm::vec2 size) {
        engine::RectTransform* parent = Rect(name);
        parent->sizeDelta = size;
        return parent;
    };
    engine::RectTransform* big = parentElement("Big", {100, 100});
    engine::RectTransform* small = parentElement("Small", {40, 20});
    auto element = [](const std::string& name, engine::RectTransform* parent) {
        auto* rect =
            engine::SceneObject::Create(name, parent->GetTransform())->AddComponent<engine::RectTransform>();
        rect->anchorMin = rect->anchorMax = {1.0f, 1.0f};
        return rect;
    };
    engine::RectTransform* first = element("First", big);
    engine::RectTransform* resizer = element("Resizer", big);
    engine::RectTransform* last = element("Last", big);
    engine::RectTransform* other = element("Other", small);
    const glm::vec2 at(5, 7);
    // Created first, moved last: the pass runs from the newest flight to the oldest.
    MoveTransformWithCMR::MoveRectTransform(first, at, at, 100000, 1.0f, nullptr);
    MoveTransformWithCMR::MoveRectTransform(resizer, at, at, 0, 1.0f, [big] { big->sizeDelta = {200, 300}; });
    MoveTransformWithCMR::MoveRectTransform(last, at, at, 100000, 1.0f, nullptr);
    MoveTransformWithCMR::MoveRectTransform(other, at, at, 100000, 1.0f, nullptr);
    runtime->Step(0.1f);
    EXPECT_EQ(last->GetTransform()->localPosition.x, 50.0f + 5.0f) << "placed before the resize";
    EXPECT_EQ(first->GetTransform()->localPosition.x, 100.0f + 5.0f) << "placed in the resized parent";
    for (engine::RectTransform* rect : {first, other})
        EXPECT_EQ(rect->anchoredPosition(), at) << rect->GetSceneObject()->GetName();

    first->GetTransform()->SetParent(small->GetTransform(), false);
    small->sizeDelta = {60, 80};
    runtime->Step(0.1f);
    for (engine::RectTransform* rect : {first, last, other})
        EXPECT_EQ(rect->anchoredPosition(), at) << rect->GetSceneObject()->GetName();
    EXPECT_EQ(first->GetTransform()->localPosition.y, 40.0f + 7.0f);
}

}  // namespace

namespace {

// The heart spins by its width, restarting each rotateDuration, and grows along its scale curve over its
// time to live; in the pool and after despawn its image is hidden.
TEST_F(MoveTransformWithCMRTest, SpinningHeartSpinsAndGrowsOverItsLife) {
    engine::SceneObject* object = engine::SceneObject::Create("Heart");
    object->SetActive(false);
    engine::SceneObject* child = engine::SceneObject::Create("Image", object->GetTransform());
    auto* image = child->AddComponent<engine::Image>();
    auto* heart = object->AddComponent<SpinningHeart_UI>();
    const engine::AnimationCurve linear({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}});
    heart->spinCurve = linear;
    heart->scaleCurve = linear;
    heart->timeToLive = 1000;
    object->SetActive(true);
    runtime->Step(0.125f);
    EXPECT_FALSE(image->IsEnabled()) << "hidden while pooled";
    heart->OnSpawn();
    EXPECT_TRUE(image->IsEnabled());
    runtime->Step(0.125f);
    EXPECT_NEAR(child->GetTransform()->localScale.x, 0.125f * (0.125f / 0.3f), 1e-4f);
    EXPECT_NEAR(child->GetTransform()->localScale.y, 0.125f, 1e-4f);
    runtime->StepFrames(2, 0.125f);
    EXPECT_NEAR(child->GetTransform()->localScale.x, 0.0f, 1e-4f) << "the spin restarted past 0.3 s";
    EXPECT_NEAR(child->GetTransform()->localScale.y, 0.375f, 1e-4f);
    heart->OnDespawn();
    EXPECT_FALSE(image->IsEnabled());
    EXPECT_FALSE(heart->isActive);
}

}  // namespace
