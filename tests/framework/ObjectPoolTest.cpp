/*
 * Checks the object pools from the plain stack logic up to clones, timed returns and audio
 * sources. The pattern is the same throughout: InitWithSize() fills the pool, Spawn() hands out
 * the object freed last and grows the pool when none is free, and Despawn() or DespawnAll() takes
 * objects back. Free and active objects together must make up the pool size. The timed tests
 * advance the runtime in fixed frames, so a countdown can be checked to the frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/TypeInfo.h"
#include "engine/TypeRegistry.h"
#include "framework/AudioSourcePool.h"
#include "framework/AutoDespawnPool.h"
#include "framework/FrameworkTypes.h"
#include "framework/PoolableComponent.h"

using engine::LogCapture;
using engine::LogType;
using engine::SceneObject;

namespace {

// Fifty of these frames make one second, the time to live that the countdown tests expect by
// default.
constexpr float kFrame = 0.02f;

struct Token {
    int id;
};

// The smallest possible pool: no scene, no parent and no template, so only the shared stack logic
// is under test.
class TokenPool : public KTN::AbstractObjectPool<Token> {
public:
    // Keep() takes ownership and gives back the raw pointer that is handed out. The id is the
    // count before this object, so created equals the number of objects made.
    Token* CreateObject() override { return Keep(std::make_unique<Token>(Token{created++})); }
    int created = 0;
};

// Counts its hooks; the counters are not copied into clones.
class CountingPoolable : public KTN::AutoDespawnPoolableComponent {
    ENGINE_TYPE(CountingPoolable, KTN::AutoDespawnPoolableComponent)
    void OnSpawn() override { ++spawns; }
    void OnDespawn() override { ++despawns; }
    int spawns = 0;
    int despawns = 0;
};

class ObjectPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& registry = engine::TypeRegistry::Global();
        KTN::RegisterFrameworkTypes(registry);
        registry.Register<CountingPoolable>();
    }
    // A live object carrying the poolable, as a scene would hold it.
    CountingPoolable* MakeTemplate() {
        SceneObject* object = SceneObject::Create("Heart");
        auto* poolable = object->AddComponent<CountingPoolable>();
        // Off the origin, so that a clone which lost the template's position would be noticed.
        object->GetTransform()->localPosition = {1.0f, 2.0f, 0.0f};
        return poolable;
    }

    engine::Runtime runtime;
};

TEST_F(ObjectPoolTest, EmptyPoolGrowsByHalfRoundedUpAndWarnsWithTheNewSize) {
    struct Case {
        int initial;
        int spawns;
        int size;
        std::vector<std::string> warnings;
    };
    // From 30, the 31st spawn adds 15 for a size of 45, and the 46th adds 22.5 rounded up to 23
    // for 68. Growth happens only when a spawn finds nothing free, so 30 spawns alone would log
    // nothing.
    const Case cases[] = {
        {2, 3, 3, {"Refilled stack. New size = 3"}},
        {30, 46, 68, {"Refilled stack. New size = 45", "Refilled stack. New size = 68"}},
        {0, 1, 1, {"Refilled stack. New size = 1"}},  // nothing to halve: grows by one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.initial);
        LogCapture log;
        TokenPool pool;
        pool.InitWithSize(c.initial, nullptr);
        for (int i = 0; i < c.spawns; ++i) ASSERT_NE(pool.Spawn(), nullptr);
        EXPECT_EQ(pool.CurrentPoolSize(), c.size);
        EXPECT_EQ(pool.created, c.size);
        EXPECT_EQ(pool.ActiveObjects(), c.spawns);
        EXPECT_EQ(pool.AvailablesObjectsInPool(), c.size - c.spawns);
        std::vector<std::string> warnings;
        for (const auto& line : log.Lines())
            if (line.type == LogType::Warning) warnings.push_back(line.message);
        EXPECT_EQ(warnings, c.warnings);
    }
}

// Sizes come from content (an audio manager's "audioSourcePoolSize"): past the limit, an error line and the
// limit, before any object is made.
TEST_F(ObjectPoolTest, InitialSizePastTheLimitIsBoundedWithAnErrorLine) {
    constexpr int limit = TokenPool::kMaxInitialSize;
    // The limit itself is still allowed and must not log an error; only a larger request does.
    const std::pair<int, int> cases[] = {{3000000, limit}, {2147483647, limit}, {limit, limit}, {30, 30}};
    for (auto [asked, made] : cases) {
        SCOPED_TRACE(asked);
        LogCapture log;
        TokenPool pool;
        pool.InitWithSize(asked, nullptr);
        EXPECT_EQ(pool.created, made);
        EXPECT_EQ(pool.CurrentPoolSize(), made);
        // The line names the size asked for as well as the one used, so the wrong value can be
        // found in the content.
        EXPECT_EQ(log.Count(LogType::Error, "Pool size " + std::to_string(asked) + " is more than the " +
                                                std::to_string(limit) + " allowed; " + std::to_string(limit) +
                                                " is used"),
                  asked > limit ? 1 : 0);
    }
}

TEST_F(ObjectPoolTest, FreedObjectsComeBackLastInFirstOutAndNeverTwice) {
    TokenPool pool;
    pool.InitWithSize(3, nullptr);
    Token* a = pool.Spawn();
    Token* b = pool.Spawn();
    Token* c = pool.Spawn();
    pool.Despawn(a);
    pool.Despawn(b);
    // The first token handed back lies under the second, so b comes out first and a stays free.
    EXPECT_EQ(pool.Spawn(), b);

    // DespawnAll pushes in spawn order (c, then b): the next spawn hands out b.
    pool.DespawnAll();
    EXPECT_EQ(pool.ActiveObjects(), 0);
    EXPECT_EQ(pool.Spawn(), b);

    // Giving back an object that is not handed out changes nothing.
    pool.Despawn(c);
    // Token c has been free since DespawnAll(), and a and c are the two free ones. A second push
    // of c would make this three and break the sum below.
    EXPECT_EQ(pool.AvailablesObjectsInPool(), 2);
    EXPECT_EQ(pool.ActiveObjects() + pool.AvailablesObjectsInPool(), pool.CurrentPoolSize());
    // Takes the last two free tokens. Had c been stored twice, both calls would return it and two
    // users would share one object.
    EXPECT_NE(pool.Spawn(), pool.Spawn());
}

TEST_F(ObjectPoolTest, PoolsInitialisedWithoutTheirParentOrTemplateThrow) {
    KTN::AudioSourcePool sources;
    try {
        sources.InitWithSize(3, nullptr);
        FAIL() << "no parent accepted";
    } catch (const std::exception& e) {
        EXPECT_STREQ(
            e.what(),
            "This type of AbstractPool requires a Transform 'theParentTransform' to be initialized.");
    }
    KTN::ComponentPool clones;
    const char* noTemplate =
        "This type of AbstractPool requires a PoolableComponent 'thePoolable' to be initialized.";
    try {
        // The parent is valid here, so the exception can only be about the template, which this
        // form has no way to pass.
        clones.InitWithSize(3, SceneObject::Create("Parent")->GetTransform());
        FAIL() << "two-argument form accepted";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), noTemplate);
    }
    try {
        clones.InitWithSize(3, nullptr, nullptr);
        FAIL() << "no template accepted";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), noTemplate);
    }
}

TEST_F(ObjectPoolTest, ClonesGoUnderTheParentAndDeactivationSwitchesThemOff) {
    CountingPoolable* original = MakeTemplate();
    SceneObject* parent = SceneObject::Create("Effects");
    parent->GetTransform()->localPosition = {10.0f, 0.0f, 0.0f};
    KTN::ComponentPool pool;
    pool.InitWithSize(2, original, parent->GetTransform());
    // The template stays outside the parent and is not used as a pool object, so the count equals
    // the requested size.
    EXPECT_EQ(parent->GetTransform()->ChildCount(), 2);

    auto* first = static_cast<CountingPoolable*>(pool.Spawn());
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, original);
    EXPECT_EQ(first->GetTransform()->GetParent(), parent->GetTransform());
    // The local position is kept as it is under the new parent; the parent's offset of 10 shows
    // only in the world position.
    EXPECT_EQ(first->GetTransform()->localPosition, original->GetTransform()->localPosition);
    EXPECT_EQ(first->spawns, 1);

    pool.DeactivateAll();
    EXPECT_FALSE(first->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(first->despawns, 1);
    // Spawning does not switch it on again.
    EXPECT_EQ(pool.Spawn(), first);
    EXPECT_FALSE(first->GetSceneObject()->ActiveSelf());
    // The hooks run on the clones only; the template's counters stay at zero.
    EXPECT_EQ(original->spawns + original->despawns, 0);
}

TEST_F(ObjectPoolTest, AutoDespawnObjectReturnsAfterItsTimeToLiveOfGameTime) {
    KTN::AutoDespawnPool pool;
    pool.InitWithSize(1, MakeTemplate(), nullptr);
    // The second pass reuses the only clone, which shows that a new spawn starts a full countdown
    // and that one use ends with exactly one despawn.
    for (int cycle = 1; cycle <= 2; ++cycle) {
        SCOPED_TRACE(cycle);
        auto* object = static_cast<CountingPoolable*>(pool.Spawn());
        EXPECT_EQ(object->spawns, cycle);
        // 49 frames are 0.98 s, just short of the end; the single step after them reaches 1 s.
        runtime.StepFrames(49, kFrame);
        EXPECT_EQ(pool.ActiveObjects(), 1);
        runtime.Step(kFrame);
        EXPECT_EQ(pool.ActiveObjects(), 0);
        EXPECT_EQ(object->despawns, cycle);
        EXPECT_EQ(object->spawns, cycle);
    }
    // Paused game time holds the countdown.
    engine::Time::SetTimeScale(0.0f);
    pool.Spawn();
    // Two seconds of frames, twice the time to live, yet no game time passes.
    runtime.StepFrames(100, kFrame);
    EXPECT_EQ(pool.ActiveObjects(), 1);
}

TEST_F(ObjectPoolTest, EarlyReturnCancelsTheCountdownOfThatUse) {
    KTN::AutoDespawnPool pool;
    pool.InitWithSize(1, MakeTemplate(), nullptr);
    auto* object = static_cast<CountingPoolable*>(pool.Spawn());
    runtime.StepFrames(25, kFrame);
    pool.DespawnAll();
    runtime.StepFrames(5, kFrame);
    EXPECT_EQ(pool.Spawn(), object);
    // The second use starts at frame 30, so this runs to frame 70, while the first countdown would
    // have ended at frame 50. A leftover countdown would take the object away from its new user
    // after 20 frames.
    runtime.StepFrames(40, kFrame);  // past the first use's end: that countdown is gone
    EXPECT_EQ(pool.ActiveObjects(), 1);
    runtime.StepFrames(10, kFrame);
    EXPECT_EQ(pool.ActiveObjects(), 0);
    // One despawn comes from DespawnAll() and one from the second countdown.
    EXPECT_EQ(object->despawns, 2);
}

TEST_F(ObjectPoolTest, AudioSourceComesBackCleanAfterALoopingPlay) {
    engine::AudioClip clip("Loop", 1.0f);
    SceneObject* holder = SceneObject::Create("Sources");
    KTN::AudioSourcePool pool;
    pool.InitWithSize(1, holder->GetTransform());
    // The sources are components of the parent's own object, not child objects as the clones are.
    EXPECT_EQ(holder->GetComponents<engine::AudioSource>().size(), 1u);

    engine::AudioSource* source = pool.Spawn();
    // Changes the settings a user may touch, so the checks after the next spawn compare against
    // values that really differed from the defaults.
    source->clip = &clip;
    source->loop = true;
    source->volume = 0.3f;
    source->pitch = 2.0f;
    source->panStereo = -1.0f;
    source->Play();
    runtime.Step(0.25f);
    pool.Despawn(source);
    // Stopping and dropping the clip must be done by the time Despawn() returns, so a free source
    // neither sounds nor holds on to its clip.
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->clip.Get(), nullptr);

    ASSERT_EQ(pool.Spawn(), source);
    EXPECT_FALSE(source->loop);
    EXPECT_FLOAT_EQ(source->volume, 1.0f);
    EXPECT_FLOAT_EQ(source->pitch, 1.0f);
    EXPECT_FLOAT_EQ(source->panStereo, 0.0f);
    EXPECT_FLOAT_EQ(source->time, 0.0f);
    EXPECT_FALSE(source->playOnAwake);
}

TEST_F(ObjectPoolTest, SourceDestroyedWhileFreeIsDroppedNotHandedOut) {
    SceneObject* holder = SceneObject::Create("Sources");
    KTN::AudioSourcePool pool;
    pool.InitWithSize(2, holder->GetTransform());
    engine::AudioSource* kept = pool.Spawn();
    engine::AudioSource* lost = pool.Spawn();
    pool.Despawn(kept);
    pool.Despawn(lost);
    // The destroyed source was freed last and lies on top of the stack, so the next spawn meets it
    // first and has to discard it and go on to the one below.
    engine::DestroyImmediate(lost);
    EXPECT_EQ(pool.Spawn(), kept);
    // The size falls from 2 to 1, which keeps the sum of active and free objects correct after the
    // loss.
    EXPECT_EQ(pool.CurrentPoolSize(), 1);
}

}  // namespace
