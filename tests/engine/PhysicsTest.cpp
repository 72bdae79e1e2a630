/*
 * Runs physics in whole fixed steps and checks motion, contacts and error reports, then checks how
 * CanvasRenderer takes a mesh. PhysicsTest places objects with At, gives them colliders and
 * bodies, and advances with FixedSteps; a ContactLog on the same object writes down the contact
 * callbacks for the test to compare. A moved transform or body changes contacts at the next step,
 * whereas disabling a collider ends them at once. CanvasRendererTest uses the interface fixture
 * instead and reads the result from InterfaceDrawList.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "InterfaceFixture.h"
#include "engine/CanvasRenderer.h"
#include "engine/Collider.h"
#include "engine/Collider2D.h"
#include "engine/InterfaceDrawList.h"
#include "engine/Log.h"
#include "engine/Mesh.h"
#include "engine/PhysicsWorld.h"
#include "engine/Rigidbody2D.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

using namespace engine;

namespace {

// Writes down the contacts its object hears, and keeps a count of those still going on (a door's rule).
class ContactLog : public Component {
public:
    ENGINE_TYPE(ContactLog, Component)
    void OnContactBegan(Collider* other) override {
        lines.push_back("began " + other->GetSceneObject()->GetName());
        // Goes up and down with the callbacks, so a missed or doubled one shows as a wrong count.
        ++inside;
    }
    void OnContactEnded(Collider* other) override {
        lines.push_back("ended " + other->GetSceneObject()->GetName());
        --inside;
    }
    // A count and not a flag: with two colliders inside, the first one to leave must not close the
    // door.
    bool Open() const { return inside > 0; }
    std::vector<std::string> lines;
    int inside = 0;
};

class PhysicsTest : public ::testing::Test {
protected:
    SceneObject* At(const char* name, glm::vec3 position) {
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform()->localPosition = position;
        return object;
    }
    // Steps whole fixed steps (one frame each).
    void FixedSteps(int count) { runtime.StepFrames(count, Time::FixedStep()); }
    Runtime runtime;
};

TEST_F(PhysicsTest, AKinematicKnifeMovedThroughACircleBeginsAndEndsOneContact) {
    SceneObject* lime = At("Lime", {0, 0, 0});
    lime->AddComponent<CircleCollider2D>()->radius = 0.5f;
    auto* body = lime->AddComponent<Rigidbody2D>();
    // Without gravity the lime stays in the knife's way for the whole pass.
    body->gravityScale = 0.0f;
    auto* limeLog = lime->AddComponent<ContactLog>();

    SceneObject* knife = At("Knife", {-3, 0, 0});
    knife->AddComponent<BoxCollider2D>()->size = {0.2f, 0.2f};
    auto* blade = knife->AddComponent<Rigidbody2D>();
    blade->bodyType = RigidbodyType2D::Kinematic;
    auto* knifeLog = knife->AddComponent<ContactLog>();

    // The knife's box spans y 0..0.2 and reaches 0.1 to each side, so it meets the 0.5 circle
    // while x is within 0.6 of 0: the five steps from -0.5 to 0.5. Steps of 0.25 are exact in
    // floating point, so the loop does arrive at 3.
    for (float x = -3.0f; x <= 3.0f; x += 0.25f) {
        blade->MovePosition({x, 0.1f});
        FixedSteps(1);
    }
    // One pair of lines on each side, so the contact is not announced again during the steps in
    // which it lasts.
    EXPECT_EQ(limeLog->lines, (std::vector<std::string>{"began Knife", "ended Knife"}));
    EXPECT_EQ(knifeLog->lines, (std::vector<std::string>{"began Lime", "ended Lime"}));
    EXPECT_NEAR(blade->position().x, 3.0f, 1e-4f);
    // The kinematic knife passes through without pushing the dynamic lime.
    EXPECT_EQ(body->velocity, glm::vec2(0.0f));
}

TEST_F(PhysicsTest, ARestingBodyMadeDynamicFallsAndAnImpulseAddsImpulseOverMass) {
    SceneObject* cork = At("Cork", {0, 10, 0});
    auto* body = cork->AddComponent<Rigidbody2D>();
    body->bodyType = RigidbodyType2D::Kinematic;
    body->mass = 4.0f;
    body->AddForce({8, 0}, ForceMode2D::Impulse);  // a kinematic body takes none
    FixedSteps(3);
    EXPECT_EQ(cork->GetTransform()->GetPosition(), glm::vec3(0, 10, 0));

    body->bodyType = RigidbodyType2D::Dynamic;
    const float dt = Time::FixedStep();
    FixedSteps(1);
    // Exactly one step's worth of gravity: neither the three kinematic steps nor the refused
    // impulse left anything behind.
    EXPECT_NEAR(body->velocity.y, -9.81f * dt, 1e-5f);
    EXPECT_LT(cork->GetTransform()->GetPosition().y, 10.0f);

    const glm::vec2 before = body->velocity;
    body->AddForce({8, 2}, ForceMode2D::Impulse);
    // The change is impulse over mass, 8 / 4 = 2 and 2 / 4 = 0.5, and it is there at once, without
    // a step.
    EXPECT_NEAR(body->velocity.x - before.x, 2.0f, 1e-6f);
    EXPECT_NEAR(body->velocity.y - before.y, 0.5f, 1e-6f);

    body->gravityScale = 0.0f;
    const glm::vec2 steady = body->velocity;
    FixedSteps(2);
    EXPECT_EQ(body->velocity, steady) << "no gravity, no change";
}

TEST_F(PhysicsTest, ADoorTriggerStaysOpenUntilTheLastColliderHasLeft) {
    SceneObject* door = At("Door", {0, 0, 0});
    auto* trigger = door->AddComponent<BoxCollider>();
    trigger->size = {2, 2, 2};
    trigger->isTrigger = true;
    auto* log = door->AddComponent<ContactLog>();
    SceneObject* first = At("First", {5, 0, 0});
    first->AddComponent<BoxCollider>();
    SceneObject* second = At("Second", {-5, 0, 0});
    second->AddComponent<BoxCollider>();
    // A 2D shape at the same place never meets a 3D one.
    At("Flat", {0, 0, 0})->AddComponent<CircleCollider2D>();

    FixedSteps(1);
    EXPECT_FALSE(log->Open());
    // The trigger reaches from -1 to 1 on each axis. Second's centre at z 1.4 is outside it, so
    // its contact comes from the extent of its own box.
    first->GetTransform()->localPosition = {0.5f, 0, 0};
    second->GetTransform()->localPosition = {-0.5f, 0, 1.4f};
    FixedSteps(1);
    // Two and not three: the flat circle at the door's centre is not counted.
    EXPECT_EQ(log->inside, 2);
    first->GetTransform()->localPosition = {5, 0, 0};
    FixedSteps(1);
    EXPECT_TRUE(log->Open());
    second->GetTransform()->localPosition = {-5, 0, 0};
    FixedSteps(1);
    EXPECT_FALSE(log->Open());
    EXPECT_EQ(log->lines,
              (std::vector<std::string>{"began First", "began Second", "ended First", "ended Second"}));
}

TEST_F(PhysicsTest, ADisabledOrDestroyedColliderHasNoContactsAndThoseItMetHearItLeave) {
    SceneObject* door = At("Door", {0, 0, 0});
    door->AddComponent<BoxCollider2D>()->size = {4, 4};
    auto* log = door->AddComponent<ContactLog>();
    SceneObject* guest = At("Guest", {0, 0, 0});
    auto* guestCollider = guest->AddComponent<CircleCollider2D>();
    SceneObject* porter = At("Porter", {1, 0, 0});
    porter->AddComponent<CircleCollider2D>();
    FixedSteps(1);
    EXPECT_EQ(log->inside, 2);

    // No step runs before the next check, so the ended callback has to come from the disabling
    // itself.
    guestCollider->SetEnabled(false);
    EXPECT_EQ(log->inside, 1) << "left at once";
    FixedSteps(2);
    EXPECT_EQ(log->inside, 1) << "a disabled collider meets nothing";
    // Enabling, unlike disabling, shows in the count after the next step.
    guestCollider->SetEnabled(true);
    FixedSteps(1);
    EXPECT_EQ(log->inside, 2);

    Destroy(porter);
    FixedSteps(2);
    EXPECT_EQ(log->inside, 1);
    // The world's own count must agree with the one kept from the callbacks.
    EXPECT_EQ(PhysicsWorld::Current().ContactCount(door->GetComponent<BoxCollider2D>()), 1);
}

TEST_F(PhysicsTest, ShapesMeetByTheirOwnGeometry) {
    using K = ContactShape::Kind;
    // Bounds take a centre and a full size, so a circle's box is two radii wide.
    const auto circle = [](glm::vec2 c, float r) {
        return ContactShape{K::Circle2D, Bounds{{c, 0}, {2 * r, 2 * r, 0}}, c, r};
    };
    // A box is described by its bounds alone; centre and radius stay zero.
    const auto box = [](glm::vec3 c, glm::vec3 size, K kind = K::Box2D) {
        return ContactShape{kind, Bounds{c, size}, {}, 0.0f};
    };
    struct Case {
        ContactShape a, b;
        bool meet;
    };
    // Touching counts: centres 2 apart with radii 1 + 1 meet. At (1.5, 1.5) the centres are 2.12
    // apart, so the circles miss although their boxes overlap. In the third case the box's nearest
    // corner is (0.9, 0.9), 1.27 from the centre and past the radius of 1.
    const Case cases[] = {
        {circle({0, 0}, 1), circle({2, 0}, 1), true},                   // touching
        {circle({0, 0}, 1), circle({1.5f, 1.5f}, 1), false},            // boxes meet, circles do not
        {circle({0, 0}, 1), box({1.9f, 1.9f, 0}, {2, 2, 0}), false},    // by the box's corner
        {box({1.5f, 0, 0}, {2, 2, 0}), circle({0, 0}, 1), true},        // either order
        {box({0, 0, 5}, {1, 1, 0}), box({0, 0, -5}, {1, 1, 0}), true},  // 2D ignores z
        {box({0, 0, 5}, {1, 1, 1}, K::Box3D), box({0, 0, -5}, {1, 1, 1}, K::Box3D), false},
        {box({0, 0, 0}, {1, 1, 1}, K::Box3D), box({0, 0, 0}, {1, 1, 0}), false},  // 3D never meets 2D
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(ContactShape::Meet(cases[i].a, cases[i].b), cases[i].meet) << "case " << i;
}

TEST_F(PhysicsTest, NonFiniteBodiesAndShapesAreReportedOnceAndLeftAtRest) {
    LogCapture capture;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    SceneObject* lost = At("Lost", {0, 0, 0});
    auto* body = lost->AddComponent<Rigidbody2D>();
    // The two bodies differ in how long the fault lasts: this velocity is reset to zero by the
    // first step, while Astray's infinite position stays bad at every step.
    body->velocity = {nan, 1};
    SceneObject* astray = At("Astray", {std::numeric_limits<float>::infinity(), 0, 0});
    auto* astrayBody = astray->AddComponent<Rigidbody2D>();
    SceneObject* huge = At("Huge", {0, 0, 0});
    huge->AddComponent<CircleCollider2D>()->radius = std::numeric_limits<float>::infinity();
    auto* hugeLog = huge->AddComponent<ContactLog>();
    At("Near", {0.1f, 0, 0})->AddComponent<CircleCollider2D>();
    FixedSteps(1);
    EXPECT_EQ(body->velocity, glm::vec2(0.0f)) << "stopped where it was";
    EXPECT_EQ(lost->GetTransform()->GetPosition(), glm::vec3(0.0f));
    // More steps with Astray still out of range show that a lasting fault is not reported again
    // each time.
    FixedSteps(3);
    EXPECT_EQ(capture.Count(LogType::Error, "Rigidbody2D on 'Lost'"), 1);
    EXPECT_EQ(capture.Count(LogType::Error, "Rigidbody2D on 'Astray'"), 1) << "once while it lasts";
    EXPECT_EQ(astrayBody->velocity, glm::vec2(0.0f));
    EXPECT_EQ(capture.Count(LogType::Error, "CircleCollider2D on 'Huge'"), 1);
    // Near lies well inside an infinite radius, but a shape that is not finite takes part in no
    // contact.
    EXPECT_TRUE(hugeLog->lines.empty());
}

class CanvasRendererTest : public InterfaceFixture {};

TEST_F(CanvasRendererTest, AMeshIsDrawnOverItsBoundsAndABrokenOneIsRefused) {
    SceneObject* canvas = MakeCanvas("Canvas");
    SceneObject* strip = MakeElement("Strip", canvas, {100, 100}, {}, false);
    auto* renderer = strip->AddComponent<CanvasRenderer>();
    Mesh quad;
    // The quad spans x -10..30 and y -5..5, off centre on x, so its 40 x 10 size comes from the
    // vertices.
    quad.vertices = {{-10, -5, 0}, {-10, 5, 0}, {30, 5, 0}, {30, -5, 0}};
    quad.uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    quad.triangles = {0, 1, 2, 0, 2, 3};
    ASSERT_TRUE(renderer->SetMesh(quad));
    renderer->SetColor(Color{1, 0, 0, 1});
    renderer->SetAlpha(0.5f);

    const auto items = InterfaceDrawList();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].mesh, renderer);
    EXPECT_FLOAT_EQ(items[0].color.a, 0.5f);
    // Corners 0 and 2 are opposite ones: 30 - (-10) = 40 across and 5 - (-5) = 10 up.
    EXPECT_FLOAT_EQ(items[0].corners[2].x - items[0].corners[0].x, 40.0f);
    EXPECT_FLOAT_EQ(items[0].corners[2].y - items[0].corners[0].y, 10.0f);

    LogCapture capture;
    struct Case {
        std::vector<int> triangles;
        size_t uvs;
        const char* fault;
    };
    // With four vertices the valid indexes are 0 to 3, so 4 is the first one past the end and -1
    // lies before the start. Two indexes make no whole triangle, and three uvs do not fit four
    // vertices.
    const Case broken[] = {
        {{0, 1, 4}, 4, "indexes past its vertices"},
        {{0, 1, -1}, 4, "indexes past its vertices"},
        {{0, 1}, 4, "not a whole number"},
        {{0, 1, 2}, 3, "do not match"},
    };
    for (const Case& c : broken) {
        Mesh bad;
        bad.vertices = quad.vertices;
        bad.uv = quad.uv;
        bad.triangles = c.triangles;
        bad.uv.resize(c.uvs);
        EXPECT_FALSE(renderer->SetMesh(bad));
        EXPECT_EQ(capture.Count(LogType::Error, c.fault), 1) << c.fault;
        // The first two cases share a message, so the capture is emptied for the count of 1 to
        // hold in each.
        capture.Clear();
    }
    EXPECT_EQ(renderer->triangles(), quad.triangles) << "the shown mesh stays";
}

}  // namespace
