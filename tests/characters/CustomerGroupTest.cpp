#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "WalkingFixture.h"
#include "characters/Anchor.h"
#include "characters/AnchorPoint.h"
#include "characters/Customer.h"
#include "characters/CustomerParameters.h"
#include "characters/CustomerSpawner.h"
#include "characters/IdleState.h"
#include "characters/MoveToState.h"
#include "engine/Log.h"
#include "framework/Listener.h"
#include "level/LevelScheduler.h"
#include "stations/Station.h"

namespace {

// A group customer with two companions on the walking floor, in a running level, 25 ms a frame.
class CustomerGroupTest : public WalkingTest {
protected:
    static constexpr float kFrame = 0.025f;

    void SetUp() override {
        WalkingTest::SetUp();
        BuildFloor();
        engine::SceneObject::Create("Scheduler")->AddComponent<LevelScheduler>()->gameStarted = true;
        record.MC = true;
        record.MCount = 2;
        leader = MakeCharacter<Customer>("Leader", {2, 2});
        leader->parameters = &record;
        for (const char* name : {"Companion0", "Companion1"}) {
            Customer* dummy = MakeCharacter<Customer>(name, {2, 2});
            dummy->IsDummy = true;
            dummy->ToIdle();
            dummies.push_back(dummy);
            leader->GetCharacter()->fakeCustomersList.emplace_back(dummy);
        }
    }
    // A point of the anchor field at a screen point.
    void AddPoint(engine::Component* owner, AnchorReference& field, const char* fieldName, glm::vec2 screen) {
        field.Add(owner, AnchorPoint(), fieldName);
        AnchorPoint& point = field.anchor->points.back();
        point.screenOffset = screen;  // the owner stands at the origin
        point.ScreenPosition(screen);
        point.NavMeshPosition(Nav(screen.x, screen.y));
        point.WorldPosition(World(Nav(screen.x, screen.y)));
    }
    // How far the customer stands from the screen point, in world units.
    float DistanceTo(const Customer* customer, glm::vec2 screen) const {
        return glm::distance(customer->GetTransform()->GetPosition(), World(Nav(screen.x, screen.y)));
    }

    CustomerParameters record;
    Customer* leader = nullptr;
    std::vector<Customer*> dummies;
};

}  // namespace

// Each companion walks, after a short delay, to the station's customer point after its own index and idles
// there; one for which the station has no point stays where it is.
TEST_F(CustomerGroupTest, CompanionsFollowTheLeaderToTheStationsNextPoints) {
    for (const int points : {3, 2}) {
        SCOPED_TRACE(points);
        for (Customer* dummy : dummies) {
            dummy->GetTransform()->SetPosition(World(Nav(2, 2)));
            dummy->ToIdle();
        }
        auto* station = engine::SceneObject::Create("Table")->AddComponent<Station>();
        for (int i = 0; i < points; ++i)
            AddPoint(station, station->customerPoints, "customerPoints", {8.0f, 1.0f + 2.0f * i});
        engine::LogCapture log;
        leader->MoveDummies(station);
        runtime->StepFrames(5, kFrame);  // 125 ms: nobody has left yet
        for (Customer* dummy : dummies) EXPECT_EQ(dummy->GetCurrentStateType(), typeid(IdleState));
        runtime->StepFrames(400, kFrame);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(dummies[i]->GetCurrentStateType(), typeid(IdleState)) << i;
            const glm::vec2 expected =
                i + 1 < points ? glm::vec2(8.0f, 3.0f + 2.0f * i) : glm::vec2(2.0f, 2.0f);
            EXPECT_LT(DistanceTo(dummies[i], expected), 0.1f) << i;
        }
        EXPECT_EQ(log.Count(engine::LogType::Warning, "Table has no customer point 2 for Companion1"),
                  points < 3 ? 1 : 0);
        engine::DestroyImmediate(station->GetSceneObject());
    }
}

// A leader that walks out angry takes its companions along: they take its walk a little later and leave the
// game at its end as it does.
TEST_F(CustomerGroupTest, CompanionsLeaveWithTheirLeader) {
    auto* spawner = engine::SceneObject::Create("Spawner")->AddComponent<CustomerSpawner>();
    AddPoint(spawner, spawner->angryExitPoints, "angryExitPoints", {9, 9});
    std::vector<std::string> exits;
    KTN::GameEventSystem::Events().customerExit.AddListener(
        KTN::Listener::Of(
            [&exits](Customer* customer) { exits.push_back(customer->GetSceneObject()->GetName()); }),
        this);
    leader->MoveToExit(false);
    runtime->StepFrames(6, kFrame);  // 150 ms
    for (Customer* dummy : dummies) EXPECT_EQ(dummy->GetCurrentStateType(), typeid(IdleState));
    runtime->StepFrames(600, kFrame);
    std::sort(exits.begin(), exits.end());
    EXPECT_EQ(exits, (std::vector<std::string>{"Companion0", "Companion1", "Leader"}));
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}
