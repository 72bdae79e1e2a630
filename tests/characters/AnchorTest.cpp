/*
 * Checks how anchor points turn an offset from their owner into screen, world and navigation
 * positions, and how a reference picks one point among several. AnchorTest works on a sign loaded
 * with the camera scene; its tests move the sign, change offsets or bind new settings, then look
 * at which stored positions follow. AnchorWalkTest adds a navigation mesh and a customer on top of
 * that scene, because its choices go by the path walked and not by the straight line.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "TestSupport.h"
#include "characters/Anchor.h"
#include "characters/AnchorAttributes.h"
#include "characters/AnchorReference.h"
#include "characters/CustomersFixture.h"
#include "characters/PlaneAnchor.h"
#include "characters/PlaneProj.h"
#include "engine/Log.h"
#include "engine/NavigationFixtures.h"
#include "engine/SceneManager.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"

namespace {

// The camera scene's sign at screen (2, 4): its plane anchor's OffsetAnchor field is served by an anchor
// of three points with offsets (1, -1), (-1, -1) (facing nowhere) and (3, -3).
class AnchorTest : public CustomersTest {
protected:
    void SetUp() override {
        CustomersTest::SetUp();
        runtime->Scenes().LoadScene("Scenes/Camera");
        sign = runtime->FindObjectOfType<PlaneAnchor>();
        // A fatal failure in SetUp keeps the test body from running, so the tests use `sign` and
        // `anchor` without checking them.
        ASSERT_NE(sign, nullptr);
        anchor = sign->GetComponent<Anchor>();
        ASSERT_NE(anchor, nullptr);
    }
    AnchorReference& Offset() { return sign->OffsetAnchor; }

    PlaneAnchor* sign = nullptr;
    Anchor* anchor = nullptr;
};

}  // namespace

TEST_F(AnchorTest, PointsAreProjectedFromTheirOwnerAtCreation) {
    AnchorPoint* point = Offset().First();
    ASSERT_NE(point, nullptr);
    // The sign's (2, 4) plus the offset (1, -1) gives (3, 3). The world position keeps that x and
    // y and adds a depth; the navigation position keeps x and depth but lies on the plane's y of
    // -6.
    EXPECT_EQ(point->ScreenPosition(), glm::vec2(3.0f, 3.0f));
    EXPECT_EQ(point->WorldPosition(), glm::vec3(3.0f, 3.0f, -2.75f));
    EXPECT_EQ(point->NavMeshPosition(), glm::vec3(3.0f, -6.0f, -2.75f));
    EXPECT_EQ(Offset().WorldPosition(), glm::vec3(3.0f, 3.0f, -2.75f));
    EXPECT_EQ(Offset().ScreenOffset(), glm::vec2(1.0f, -1.0f));
}

TEST_F(AnchorTest, AnOffsetChangeMovesTheScreenPositionAndRecomputes) {
    Offset().ScreenOffset({2.0f, -1.0f});
    const AnchorPoint* point = Offset().First();
    // (2, 4) plus the new offset (2, -1). Only x differs from before, so the depth stays at -2.75.
    EXPECT_EQ(point->ScreenPosition(), glm::vec2(4.0f, 3.0f));
    EXPECT_EQ(point->WorldPosition(), glm::vec3(4.0f, 3.0f, -2.75f));
    EXPECT_EQ(point->NavMeshPosition(), glm::vec3(4.0f, -6.0f, -2.75f));

    AnchorPoint never;
    never.ScreenOffset({5.0f, 5.0f});
    EXPECT_FALSE(never.screenPos.has_value()) << "a point never initialised stays without positions";
    EXPECT_EQ(never.WorldPosition(), glm::vec3(0.0f));
}

TEST_F(AnchorTest, TheReferenceIsBoundByFieldNameAndIndexedModuloItsPoints) {
    EXPECT_EQ(anchor->Reference(), &Offset());
    EXPECT_EQ(Offset().Count(), 3);
    // 5 % 3 is 2. A negative index is not wrapped round but gives null, as does an index past the
    // end in Item.
    EXPECT_EQ(Offset().Modulo(5), Offset().Item(2));
    EXPECT_EQ(Offset().Modulo(-1), nullptr);
    EXPECT_EQ(Offset().Item(3), nullptr);
    EXPECT_EQ(Offset().maxCount(), INT_MAX);

    AnchorReference unbound("Empty");
    // Without points there is no count to divide by, so the answer has to be null before any
    // remainder is taken.
    EXPECT_EQ(unbound.Modulo(5), nullptr);
    EXPECT_EQ(unbound.Count(), 0);
    EXPECT_EQ(unbound.maxCount(), 0);
    engine::LogCapture log;
    EXPECT_EQ(unbound.WorldPosition(), glm::vec3(0.0f));
    EXPECT_TRUE(log.Contains("Error in anchor Empty"));
    EXPECT_EQ(unbound.ScreenPosition(), glm::vec2(0.0f));
}

TEST_F(AnchorTest, NearestWorldPointKeepsTheLaterOfTwoAtTheSameDistance) {
    // Points 0 and 1 stand at (3, 3) and (1, 3), one unit either side of (2, 3).
    EXPECT_EQ(Offset().NearestWorldPoint({2.0f, 3.0f, -2.75f}), Offset().Item(1));
    // Point 2 stands at (2, 4) + (3, -3) = (5, 1), the x and y asked for here.
    EXPECT_EQ(Offset().NearestWorldPoint({5.0f, 1.0f, -5.5f}), Offset().Item(2));
    EXPECT_EQ(AnchorReference().NearestWorldPoint({0.0f, 0.0f, 0.0f}), nullptr);
}

TEST_F(AnchorTest, AZeroForwardReadsDownTheScreenAndKeepsIt) {
    AnchorPoint* point = Offset().Item(1);
    // Read before ScreenDirection, which replaces a zero forward with the direction it falls back
    // to; after that call the zero is gone.
    EXPECT_EQ(point->forward, glm::vec2(0.0f));
    EXPECT_EQ(point->ScreenDirection(), glm::vec2(0.0f, -1.0f));
    EXPECT_EQ(point->forward, glm::vec2(0.0f, -1.0f));
    // Down the screen becomes toward negative z in the world: the screen's y is carried over to z,
    // and the height takes no part.
    EXPECT_EQ(point->WorldDirection(), glm::vec3(0.0f, 0.0f, -1.0f));
    const AnchorPoint copy(*point);
    EXPECT_FALSE(copy.screenPos.has_value()) << "a copy takes the offset and direction only";
    EXPECT_EQ(copy.screenOffset, point->screenOffset);
}

TEST_F(AnchorTest, RatioChangesAndLevelLoadsReprojectEnabledAnchors) {
    // Positions are stored, so moving the owner alone does not change them; the event makes the
    // anchor project again, to (5, 4) + (1, -1) = (6, 3).
    sign->GetTransform()->SetPosition({5.0f, 4.0f, 0.0f});
    KTN::GameEventSystem::Events().ratioChanged.Invoke();
    EXPECT_EQ(Offset().ScreenPosition(), glm::vec2(6.0f, 3.0f));

    sign->GetTransform()->SetPosition({5.0f, 6.0f, 0.0f});
    KTN::GameEventSystem::Events().levelLoaded.Invoke(nullptr);
    EXPECT_EQ(Offset().ScreenPosition(), glm::vec2(6.0f, 5.0f));

    anchor->SetEnabled(false);
    sign->GetTransform()->SetPosition({0.0f, 0.0f, 0.0f});
    KTN::GameEventSystem::Events().ratioChanged.Invoke();
    EXPECT_EQ(Offset().ScreenPosition(), glm::vec2(6.0f, 5.0f)) << "a disabled anchor listens to nothing";
    anchor->SetEnabled(true);
    EXPECT_EQ(Offset().ScreenPosition(), glm::vec2(1.0f, -1.0f)) << "enabling initialises again";
}

TEST_F(AnchorTest, TheFieldsSettingsLimitThePoints) {
    AnchorRefAttribute settings;
    settings.maxCount = 3;
    settings.iconName = "desk";
    settings.hideForward = true;
    Offset().attribute = &settings;
    Offset().id = "renamed";
    // The settings and the id reach the anchor and its reference when they are bound, so changes
    // to them need this call.
    anchor->BindReference();
    EXPECT_EQ(anchor->maxCount, 3);
    EXPECT_EQ(anchor->iconName, "desk");
    EXPECT_TRUE(anchor->hideForward);
    EXPECT_EQ(Offset().id, "OffsetAnchor") << "the id follows the field name";
    // The anchor already holds its three points, so a limit of 3 leaves no room. The refused
    // points are not kept: the count below is 2 after one removal.
    EXPECT_EQ(MessageOf([&] { anchor->Add(AnchorPoint()); }), "No more than 3anchors allowed");
    EXPECT_THROW(anchor->Add(AnchorPoint()), std::out_of_range);

    // An index out of range is ignored. Removing point 0 moves the others down, so First becomes
    // the point with offset (-1, -1), at (2, 4) + (-1, -1) = (1, 3).
    anchor->Remove(7);
    anchor->Remove(0);
    EXPECT_EQ(Offset().Count(), 2);
    EXPECT_EQ(Offset().First()->ScreenPosition(), glm::vec2(1.0f, 3.0f)) << "the former point 1";

    struct Case {
        const char* iconName;
        const char* iconNameFunction;
        const char* expected;
    };
    for (const Case& c :
         {Case{"desk", "", "desk"}, Case{"", "", "default"}, Case{"", "IconOf", "default Anchor Icon"}}) {
        AnchorRefAttribute attribute;
        attribute.iconName = c.iconName;
        attribute.iconNameFunction = c.iconNameFunction;
        EXPECT_EQ(attribute.GetIconName(sign), c.expected);
    }
}

TEST_F(AnchorTest, AddingToAReferenceMakesItsAnchorOnTheOwner) {
    auto* owner = engine::SceneObject::Create("Stand")->AddComponent<PlaneAnchor>();
    AnchorPoint point;
    point.screenOffset = {0.0f, 1.0f};
    // The new object has no Anchor yet; Add makes one on it and binds it to the field of the given
    // name. The owner stands at the origin, so the point's screen position equals its offset.
    owner->OffsetAnchor.Add(owner, point, "OffsetAnchor");
    ASSERT_TRUE(owner->OffsetAnchor.anchor);
    EXPECT_EQ(owner->OffsetAnchor.anchor->GetSceneObject(), owner->GetSceneObject());
    EXPECT_EQ(owner->OffsetAnchor.anchor->Reference(), &owner->OffsetAnchor);
    EXPECT_EQ(owner->OffsetAnchor.ScreenPosition(), glm::vec2(0.0f, 1.0f));
}

namespace {

// Walking choices on the camera scene's navigation plane (y = -6): a floor from (-6, -5) to (6, 5) cut by a
// wall along x = 0 from the floor's near edge up to z = 3, and a walkable island apart at x 8..10. The
// character stands at (-1, 0), just left of the wall.
class AnchorWalkTest : public AnchorTest {
protected:
    void SetUp() override {
        AnchorTest::SetUp();
        projection = PlaneProj::Instance();
        ASSERT_NE(projection, nullptr);
        surface = navtest::Floor("Ground", -6, -5, 6, 5);
        // The box is given by half sizes: z runs from -1.25 - 4.25 = -5.5 to -1.25 + 4.25 = 3. The
        // wall thus reaches past the floor's edge at -5, and the only way round is its far end.
        navtest::Outline("Wall", {0.0f, -1.25f}, navtest::Box(0.25f, 4.25f), false, false);
        navtest::Outline("Island", {9.0f, 0.0f}, navtest::Box(1.0f, 1.0f), true, true);
        // Built after the floor, wall and island are in place, since the mesh is made from what
        // stands there at this moment.
        ASSERT_TRUE(surface->BuildNavMesh());
        walker = MakeCustomer("Walker");
        walker->GetTransform()->SetPosition(projection->NavmeshToWorld(navtest::At(-1, 0)));
    }
    // An anchor whose points stand at these (x, z) of the navigation plane.
    AnchorReference& PointsAt(std::initializer_list<glm::vec2> places) {
        auto* owner = engine::SceneObject::Create("Stand")->AddComponent<PlaneAnchor>();
        owner->GetTransform()->SetPosition({0.0f, projection->Y(0.0f), 0.0f});
        for (const glm::vec2& place : places) {
            AnchorPoint point;
            // place.y holds a z of the plane. The owner stands at the screen height of z = 0, so
            // taking Y(0) off here makes owner and offset add up to Y(z). Points are added in the
            // order given, so Item(i) is the i-th place.
            point.screenOffset = {place.x, projection->Y(place.y) - projection->Y(0.0f)};
            owner->OffsetAnchor.Add(owner, point, "OffsetAnchor");
        }
        // The reference is a field of the new component, not a local, so it stays valid after this
        // call.
        return owner->OffsetAnchor;
    }

    const PlaneProj* projection = nullptr;
    engine::NavMeshSurface* surface = nullptr;
    Customer* walker = nullptr;
};

}  // namespace

TEST_F(AnchorWalkTest, NearestAndFarthestGoByWalkingDistanceAndTiesKeepTheFirst) {
    // (1, 0) is 2 away across the wall but some 6.3 to walk around it; (-4, 0) is 3 away on open floor.
    AnchorReference& points = PointsAt({{1.0f, 0.0f}, {-4.0f, 0.0f}});
    EXPECT_EQ(points.NearestWorldPoint(walker->GetTransform()->GetPosition()), points.Item(0));
    // The way round is about 3.16 from (-1, 0) to the wall's end near (0, 3) and as much again
    // down to (1, 0). By path the order of the two points is therefore the reverse of the
    // straight-line one.
    EXPECT_EQ(points.NearestNavmeshPoint(walker), points.Item(1));
    EXPECT_EQ(points.FarthestNavmeshPoint(walker), points.Item(0));

    // 2 either side of the walker: the same walking distance.
    walker->GetTransform()->SetPosition(projection->NavmeshToWorld(navtest::At(-3, 0)));
    AnchorReference& tied = PointsAt({{-5.0f, 0.0f}, {-1.0f, 0.0f}});
    // Both searches keep the first of equals, so a later point must be strictly better to replace
    // it, unlike NearestWorldPoint, which keeps the later one.
    EXPECT_EQ(tied.NearestNavmeshPoint(walker), tied.Item(0));
    EXPECT_EQ(tied.FarthestNavmeshPoint(walker), tied.Item(0));
}

TEST_F(AnchorWalkTest, APointNoPathReachesIsNeverChosen) {
    // Off every mesh: outside the floor, inside the wall.
    for (const glm::vec2 offMesh : {glm::vec2(-8.0f, 0.0f), glm::vec2(0.0f, -2.0f)}) {
        AnchorReference& alone = PointsAt({offMesh});
        EXPECT_EQ(alone.NearestNavmeshPoint(walker), nullptr) << offMesh.x;
        EXPECT_EQ(alone.FarthestNavmeshPoint(walker), nullptr) << offMesh.x;
        // The unreachable point comes first, so this shows that it is passed over and does not
        // stop the search or stay as the first choice.
        AnchorReference& beside = PointsAt({offMesh, {-2.0f, 0.0f}});
        EXPECT_EQ(beside.NearestNavmeshPoint(walker), beside.Item(1)) << offMesh.x;
    }
    // On the island a path gets only part of the way, which counts as found, as a walk takes it.
    EXPECT_NE(PointsAt({{9.0f, 0.0f}}).NearestNavmeshPoint(walker), nullptr);

    // From off the mesh nothing is reached.
    walker->GetTransform()->SetPosition(projection->NavmeshToWorld(navtest::At(-8, 0)));
    // (-2, 0) lies on open floor and was chosen above, so here it is the start, 2 outside the
    // floor's edge at x = -6, that leaves no path.
    EXPECT_EQ(PointsAt({{-2.0f, 0.0f}}).NearestNavmeshPoint(walker), nullptr);
    EXPECT_EQ(AnchorReference("Unbound").NearestNavmeshPoint(walker), nullptr);
}
