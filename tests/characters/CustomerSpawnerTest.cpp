/*
 * Sends customer records to a spawner through the spawnCustomer event and checks the customer that
 * results: its kind, clothes, place, companions and log name. The spawner draws a kind from a
 * pool, dresses a copy of its template and lists it as active. It then raises customerSpawned,
 * unless an init point makes the customer walk in first, and customerExit takes the customer off
 * the list. Other tests cover the choice of exit, and a second fixture repeats the draw in the
 * demo lobby with fixed seeds.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "characters/Anchor.h"
#include "characters/Character.h"
#include "characters/Customer.h"
#include "characters/CustomerInitPoint.h"
#include "characters/CustomerMood.h"
#include "characters/CustomerParameters.h"
#include "characters/CustomerSpawner.h"
#include "characters/IdleState.h"
#include "characters/NavmeshGround.h"
#include "characters/PlaneProj.h"
#include "characters/ProjectedNavmesh.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/NavMeshArea.h"
#include "engine/NavMeshSurface.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "level/LevelScheduler.h"

namespace {

// A lobby's spawner: two spawn points, three kinds of customer (templates with a mood and "Head" and "Body"
// renderers, two outfits each), a group template with one companion template, and the spawned customers
// recorded through customerSpawned.
class SpawnerTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        spawner = engine::SceneObject::Create("Spawner")->AddComponent<CustomerSpawner>();
        for (glm::vec3 at : {glm::vec3(1.0f, 0.0f, 0.0f), glm::vec3(9.0f, 0.0f, 0.0f)}) {
            spawner->spawnPoints.Add(spawner, AnchorPoint(), "spawnPoints");
            // The position is set on the anchor's own point, after Add has put it there.
            spawner->spawnPoints.anchor->points.back().WorldPosition(at);
        }
        // The order matters: tests name kinds by their index, 0 for A to 2 for C.
        for (const char* kind : {"A", "B", "C"}) {
            CustomerData data;
            data.customerTemplate = Template(std::string("Kind") + kind);
            data.outfits = {Outfit(std::string(kind) + "1"), Outfit(std::string(kind) + "2")};
            spawner->customers.push_back(data);
        }
        engine::SceneObject* companion = Template("Companion");
        // The companion template needs its Customer now, because the group's list of templates
        // holds Customer components. The other templates carry only a Character and a mood.
        companion->AddComponent<Customer>();
        spawner->MultipleCustomerTemplate = Template("Group");
        spawner->MultipleCustomerTemplate->GetComponent<Character>()->fakeCustomerTemplates = {
            companion->GetComponent<Customer>()};

        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = context;
        // Records only customers whose visit has begun. One still walking in from an init point is
        // active but not in `spawned`.
        events.customerSpawned.AddListener(KTN::Listener::Of([this](Customer* c) { spawned.push_back(c); }));
    }
    void TearDown() override {
        KTN::GameEventSystem::UnregisterFromAllEvents(this);
        GameTestFixture::TearDown();
    }
    engine::SceneObject* Template(const std::string& name) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->AddComponent<Character>();
        object->AddComponent<CustomerMood>();
        for (const char* part : {"Head", "Body"})
            engine::SceneObject::Create(part, object->GetTransform())
                ->AddComponent<engine::SkinnedMeshRenderer>();
        return object;
    }
    CustomerOutfit Outfit(const std::string& name) {
        // The resources take ownership of the materials. The outfit returned below only points to
        // them.
        auto* head =
            runtime->GetResources().Add("Materials/Head" + name, std::make_unique<engine::Material>());
        auto* body =
            runtime->GetResources().Add("Materials/Body" + name, std::make_unique<engine::Material>());
        return {static_cast<engine::Material*>(head), static_cast<engine::Material*>(body)};
    }
    CustomerParameters* Record(int time, int spawnPoint = 0) {
        // Held by unique_ptr so its address stays the same when `records` grows, as a customer
        // keeps pointing to its record.
        auto record = std::make_unique<CustomerParameters>();
        record->time = time;
        record->SpawnPoint = spawnPoint;
        records.push_back(std::move(record));
        return records.back().get();
    }
    // The kind drawn for each of `count` records.
    std::vector<int> Draw(int count) {
        std::vector<int> kinds;
        for (int i = 0; i < count; ++i) {
            KTN::GameEventSystem::Events().spawnCustomer.Invoke(Record(1000 * i));
            // lastSpawnedCustomer points into `customers`, so the distance from the first element
            // is the kind's index. This holds only while that vector is not reallocated.
            kinds.push_back(static_cast<int>(spawner->lastSpawnedCustomer - spawner->customers.data()));
        }
        return kinds;
    }

    CustomerSpawner* spawner = nullptr;
    std::vector<std::unique_ptr<CustomerParameters>> records;
    std::vector<Customer*> spawned;
};

}  // namespace

// The first cycle draws all three kinds. Each later cycle leaves out the kind drawn last, so it
// has two: after 0, 2, 1 comes a pair from 0 and 2, and if that ends with 2, the next pair is from
// 0 and 1. No kind comes twice in a row.
TEST_F(SpawnerTest, KindsComeOncePerCycleAndTheLastSitsOutTheNext) {
    const std::vector<int> first = Draw(3);
    EXPECT_EQ(std::set<int>(first.begin(), first.end()), (std::set<int>{0, 1, 2}));
    int last = first.back();
    for (int cycle = 0; cycle < 10; ++cycle) {
        const std::vector<int> pair = Draw(2);
        EXPECT_NE(pair[0], pair[1]);
        EXPECT_NE(pair[0], last);
        EXPECT_NE(pair[1], last);
        last = pair[1];
    }
}

TEST_F(SpawnerTest, SpawnedCustomerIsNamedDressedAndStartsAtItsSpawnPoint) {
    // The time gives the object its name, and spawn point 1 is the second one, at x = 9.
    KTN::GameEventSystem::Events().spawnCustomer.Invoke(Record(12000, 1));
    ASSERT_EQ(spawned.size(), 1u);  // no init points: the visit starts at once
    Customer* customer = spawned[0];
    EXPECT_EQ(customer->GetSceneObject()->GetName(), "Customer 12000");
    EXPECT_EQ(customer->GetTransform()->GetPosition(), glm::vec3(9.0f, 0.0f, 0.0f));
    EXPECT_EQ(customer->Parameters(), records[0].get());
    EXPECT_EQ(customer->mood->GetCustomer(), customer);
    ASSERT_EQ(spawner->activeCustomers.size(), 1u);
    // Each kind wears each of its outfits once per cycle.
    const CustomerData& kind = *spawner->lastSpawnedCustomer;
    // One of the two outfits has been taken from the kind's pool. The one still there must not be
    // the one being worn.
    ASSERT_EQ(kind.outfitsPool.size(), 1u);
    const engine::Material* worn = customer->headRenderer->sharedMaterial();
    EXPECT_NE(worn, kind.outfitsPool[0].headMaterial);
    EXPECT_TRUE(worn == kind.outfits[0].headMaterial || worn == kind.outfits[1].headMaterial);
    EXPECT_EQ(customer->bodyRenderer->GetSceneObject()->GetName(), "Body");

    // The exit event alone clears the active list, with no frame step in between.
    KTN::GameEventSystem::Events().customerExit.Invoke(customer);
    EXPECT_TRUE(spawner->activeCustomers.empty());
}

TEST_F(SpawnerTest, OfficeCustomersAreTheKindOfTheirModelAndThePoolNeverShrinks) {
    auto* scheduler = engine::SceneObject::Create("Level")->AddComponent<LevelScheduler>();
    scheduler->IsOffice = true;
    // Model 2 comes twice within three draws, which the pool would not allow in one cycle. The
    // office picks the kind straight by its index and leaves the pool at its full size.
    for (int model : {2, 0, 2, 1}) {
        CustomerParameters* record = Record(0);
        // In an office MCount is the index of the kind. For a group it is the number of
        // companions.
        record->MCount = model;
        KTN::GameEventSystem::Events().spawnCustomer.Invoke(record);
        EXPECT_EQ(spawner->lastSpawnedCustomer, &spawner->customers[model]);
        EXPECT_EQ(spawner->customersPool.size(), 3u);
    }
    engine::LogCapture log;
    CustomerParameters* outside = Record(0);
    // The kinds are 0 to 2. An index outside them is reported, yet a customer still comes: four
    // from the loop and this one make five.
    outside->MCount = 7;
    KTN::GameEventSystem::Events().spawnCustomer.Invoke(outside);
    EXPECT_EQ(log.Count(engine::LogType::Error, "Office customer model 7"), 1);
    EXPECT_EQ(spawned.size(), 5u);
}

TEST_F(SpawnerTest, SingleKindOutsideTheOfficeKeepsComing) {
    // With a single kind, leaving out the last one drawn would leave nothing to draw, so the rule
    // gives way and the kind repeats.
    spawner->customers.resize(1);
    EXPECT_EQ(Draw(4), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(spawned.size(), 4u);
}

TEST_F(SpawnerTest, GroupRecordTakesTheGroupTemplateAndItsCompanions) {
    CustomerParameters* group = Record(500);
    group->MC = true;
    // Two companions are made from the single companion template.
    group->MCount = 2;
    KTN::GameEventSystem::Events().spawnCustomer.Invoke(group);
    ASSERT_EQ(spawned.size(), 1u);
    Character* character = spawned[0]->GetCharacter();
    // Only the group template has companion templates, so a list with entries shows which template
    // was copied.
    EXPECT_FALSE(character->fakeCustomerTemplates.empty()) << "a copy of the group template";
    ASSERT_EQ(character->fakeCustomersList.size(), 2u);
    for (const engine::Ref<Customer>& dummy : character->fakeCustomersList) {
        EXPECT_TRUE(dummy->IsDummy);
        EXPECT_EQ(dummy->GetCurrentStateType(), typeid(IdleState)) << "idle where the leader stands";
    }
    // Later spawns of that kind use its own template again.
    KTN::GameEventSystem::Events().spawnCustomer.Invoke(Record(600));
    // The group template replaced the kind's own one for that spawn only and was not stored in the
    // kind.
    EXPECT_TRUE(spawned[1]->GetCharacter()->fakeCustomerTemplates.empty());
}

TEST_F(SpawnerTest, InitPointsOutOfReachOrUnsetStartTheVisitAtOnceWithAWarning) {
    spawner->InitPoints = {nullptr};
    struct Case {
        int spawnPoint;
        const char* error;
    };
    // InitPoints has one unset entry. Spawn point 0 finds it empty, 1 lies past its end, and 5
    // lies past the end of the spawn points as well, which adds an error.
    for (const Case& c : {Case{0, nullptr}, Case{1, nullptr}, Case{5, "Spawn point 5"}}) {
        // A new capture for each case, so each count starts at zero.
        engine::LogCapture log;
        const size_t before = spawned.size();
        KTN::GameEventSystem::Events().spawnCustomer.Invoke(Record(0, c.spawnPoint));
        EXPECT_EQ(log.Count(engine::LogType::Warning, "Init point is not assigned on Customer Spawner"), 1);
        EXPECT_EQ(spawned.size(), before + 1);
        if (c.error != nullptr) {
            EXPECT_EQ(log.Count(engine::LogType::Error, c.error), 1);
            // Without a valid spawn point the customer stands at the origin, which differs from
            // both real points, at x = 1 and x = 9.
            EXPECT_EQ(spawned.back()->GetTransform()->GetPosition(), glm::vec3(0.0f));
        }
    }
}

TEST_F(SpawnerTest, AssignedInitPointTakesTheWalkInstead) {
    auto* init = engine::SceneObject::Create("Init")->AddComponent<CustomerInitPoint>();
    // The spawn point's index also picks the init point, so the list needs an entry at 1.
    spawner->InitPoints = {init, init};
    KTN::GameEventSystem::Events().spawnCustomer.Invoke(Record(0, 1));
    EXPECT_TRUE(spawned.empty());
    // The customer exists and counts as active, but customerSpawned has not been raised for it.
    ASSERT_EQ(spawner->activeCustomers.size(), 1u);
    EXPECT_EQ(spawner->activeCustomers[0]->StateQueueCount(), 1);
}

TEST_F(SpawnerTest, SanityCheckNamesWhatIsMissing) {
    CustomerSpawner* bare = engine::SceneObject::Create("Bare")->AddComponent<CustomerSpawner>();
    engine::LogCapture log;
    bare->SanityCheck();
    EXPECT_EQ(log.Count(engine::LogType::Error, "Bare: No Spawn point."), 1);
    EXPECT_EQ(log.Count(engine::LogType::Error, "Bare: No Exit point"), 1);
    // Counted without a text, so it covers all errors: the two above and one more.
    EXPECT_EQ(log.Count(engine::LogType::Error), 3);
}

TEST_F(SpawnerTest, ExitsByPathWithAngryExitsFallingBackToTheNormalOnes) {
    engine::SceneObject* camera = engine::SceneObject::Create("Main Camera");
    camera->GetTransform()->localPosition = {0, 0, -14};
    camera->AddComponent<engine::Camera>();
    camera->AddComponent<PlaneProj>();
    engine::SceneObject* ground = engine::SceneObject::Create("Ground");
    ground->AddComponent<engine::MeshHolder>();
    ground->AddComponent<engine::NavMeshArea>();
    ground->AddComponent<engine::NavMeshSurface>();
    ground->AddComponent<ProjectedNavmesh>()->vertices = {{0, 0}, {10, 0}, {10, 12}, {0, 12}};
    ground->AddComponent<NavmeshGround>();
    // Raised once camera and ground are complete, since the exits are compared by walking distance
    // on this floor.
    KTN::GameEventSystem::Events().locationLayoutModified.Invoke();

    engine::SceneObject* walkerObject = engine::SceneObject::Create("Walker");
    walkerObject->AddComponent<Character>();
    Customer* walker = walkerObject->AddComponent<Customer>();
    walker->GetTransform()->SetPosition({1.0f, 6.0f, 0.0f});
    {
        engine::LogCapture log;
        // `true` asks for an angry exit. With neither list filled the result is the origin, with
        // an error.
        EXPECT_EQ(CustomerSpawner::GetFarthestExitPoint(walker, true), glm::vec3(0.0f));
        EXPECT_EQ(
            log.Count(engine::LogType::Error, "You must have at least 1 exit point on Customer Spawner"), 1);
    }
    // Adding re-projects every point, so the positions are set once all are in.
    for (int i = 0; i < 3; ++i) spawner->exitPoints.Add(spawner, AnchorPoint(), "exitPoints");
    // The farthest exit is in the middle of the list, so taking simply the first or the last would
    // not pass.
    const float xs[] = {2.0f, 8.0f, 5.0f};
    for (int i = 0; i < 3; ++i) {
        spawner->exitPoints.anchor->points[i].WorldPosition({xs[i], 6.0f, 0.0f});
        spawner->exitPoints.anchor->points[i].NavMeshPosition({xs[i], -6.0f, 0.0f});
    }
    // From x = 1 the exits are 1, 7 and 4 away, so the one at 8 wins. It comes from the normal
    // exits, as there are no angry ones yet.
    EXPECT_EQ(CustomerSpawner::GetFarthestExitPoint(walker, true).x, 8.0f);
    // This one looks at the angry exits alone and gives the origin while there are none, although
    // three normal exits exist.
    EXPECT_EQ(spawner->GetFirstExitPoint(walker), glm::vec3(0.0f));
    AnchorPoint angry;
    spawner->angryExitPoints.Add(spawner, angry, "angryExitPoints");
    spawner->angryExitPoints.anchor->points.back().WorldPosition({3.0f, 6.0f, 0.0f});
    spawner->angryExitPoints.anchor->points.back().NavMeshPosition({3.0f, -6.0f, 0.0f});
    // The angry exit is only 2 away and still wins over the normal one at 7: the list is chosen
    // first, the distance compared within it.
    EXPECT_EQ(CustomerSpawner::GetFarthestExitPoint(walker, true).x, 3.0f);
    EXPECT_EQ(CustomerSpawner::GetFarthestExitPoint(walker, false).x, 8.0f);
    EXPECT_EQ(spawner->GetFirstExitPoint(walker).x, 3.0f);
}

TEST_F(SpawnerTest, LuggageWithoutALuggageDeskIsReported) {
    CustomerParameters* record = Record(3000);
    record->Luggage = true;
    engine::LogCapture log;
    KTN::GameEventSystem::Events().spawnCustomer.Invoke(record);
    ASSERT_EQ(spawned.size(), 1u);
    // The expected text is built from the customer, because its kind is drawn at random. The
    // closing 1 is its number among that kind.
    EXPECT_EQ(log.Count(engine::LogType::Error,
                        "You trying to spawn customer with luggage and haveno "
                        "LuggageStation. " +
                            spawned[0]->kindName + " 1"),
              1);
}

// Log lines name a customer by the kind its spawner drew and its number among that kind's customers of the
// shift, fixed once given; a new shift numbers from 1 again, and a customer no spawner made takes the first
// word of its object's name as its kind.
TEST_F(SpawnerTest, CustomersAreNamedByTheirKindAndTheirNumberInTheShift) {
    // A second count kept by the test: the first three draws give each kind its number 1, and the
    // next two, of different kinds, bring a number 2.
    std::map<std::string, int> ofKind;
    std::vector<std::string> names;
    for (int time : {1000, 2000, 3000, 4000, 5000}) {
        KTN::GameEventSystem::Events().spawnCustomer.Invoke(Record(time));
        ASSERT_EQ(spawned.size(), names.size() + 1);
        const Customer* customer = spawned.back();
        // rfind with start 0 can match only at the beginning, so this tests for the prefix.
        ASSERT_EQ(customer->kindName.rfind("Kind", 0), 0u) << customer->kindName;
        names.push_back(customer->kindName + " " + std::to_string(++ofKind[customer->kindName]));
        EXPECT_EQ(customer->LogName(), names.back());
    }
    // The count starts over, but names already given stay, so a customer of the new shift can
    // share its name with one of the last.
    KTN::GameEventSystem::Events().startOfShift.Invoke(nullptr);
    KTN::GameEventSystem::Events().spawnCustomer.Invoke(Record(1000));
    EXPECT_EQ(spawned.back()->LogName(), spawned.back()->kindName + " 1");
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(spawned[i]->LogName(), names[i]) << "fixed once given";
    const Customer* visitor = engine::SceneObject::Create("Visitor 12")->AddComponent<Customer>();
    // The 12 in the object's name is dropped. The number comes from the count of its kind, where
    // this is the first.
    EXPECT_EQ(visitor->LogName(), "Visitor 1");
}

namespace {

// The demo's lobby, whose spawner draws among its three kinds of customer.
class DemoSpawner : public GameTestFixture {
protected:
    // Set in the constructor, which the test framework runs before SetUp.
    DemoSpawner() { contentDir = GAME_CONTENT_DIR; }

    // The templates of the kinds drawn for `count` records, in a new run of the lobby seeded with
    // `runSeed`.
    std::vector<std::string> KindsDrawn(uint32_t runSeed, int count) {
        // Set before Restart, so that the new run starts from this seed.
        seed = runSeed;
        Restart();
        runtime->Scenes().LoadScene("Scenes/Lobby");
        CustomerSpawner* spawner = CustomerSpawner::Instance();
        EXPECT_NE(spawner, nullptr);
        std::vector<std::string> kinds;
        // A lobby without a spawner gives an empty list, after the failed expectation above.
        for (int i = 0; spawner && i < count; ++i) {
            auto record = std::make_unique<CustomerParameters>();
            record->time = 1000 * i;
            KTN::GameEventSystem::Events().spawnCustomer.Invoke(record.get());
            // Moving the pointer leaves the record where it is, so a customer holding its address
            // can go on reading it.
            records.push_back(std::move(record));
            // Names are copied as text, since the lists are compared after a restart has replaced
            // the run they came from.
            kinds.push_back(spawner->lastSpawnedCustomer->customerTemplate->GetName());
        }
        return kinds;
    }

    std::vector<std::unique_ptr<CustomerParameters>> records;
};

}  // namespace

// A run's customer kinds follow its seed: the same seed draws them again, another seed otherwise.
TEST_F(DemoSpawner, OneSeedDrawsTheSameKindsTwiceAndAnotherSeedOthers) {
    const std::vector<std::string> first = KindsDrawn(7, 12);
    ASSERT_EQ(first.size(), 12u);
    EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), 3u);
    EXPECT_EQ(KindsDrawn(7, 12), first);
    // Three kinds allow 6 orders for the first cycle and 2 for each of the five pairs begun after
    // it, 6 x 32 = 192 sequences of twelve. Two seeds could share one by chance, but with both
    // fixed the outcome is the same each time.
    EXPECT_NE(KindsDrawn(8, 12), first);
}
