#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "app/data/Config.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"
#include "framework/RoutineStarter.h"
#include "framework/SettingsAssetSingleton.h"
#include "framework/Singleton.h"

using engine::LogCapture;
using engine::LogType;
using engine::SceneObject;

namespace {

constexpr float kFrame = 0.02f;

class SingletonTest : public ::testing::Test {
protected:
    engine::Runtime runtime;
};

class Manager : public KTN::Singleton<Manager> {};

TEST_F(SingletonTest, LastCreatedIsRecordedAndReturnedWithoutSearch) {
    LogCapture log;
    SceneObject::Create("First")->AddComponent<Manager>();
    auto* second = SceneObject::Create("Second")->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), second);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(SingletonTest, SearchWithSeveralGivesAnErrorAndNone) {
    LogCapture log;
    SceneObject::Create("A")->AddComponent<Manager>();
    auto* b = SceneObject::Create("B")->AddComponent<Manager>();
    auto* recorded = SceneObject::Create("C")->AddComponent<Manager>();
    engine::DestroyImmediate(recorded->GetSceneObject());
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_EQ(log.Count(LogType::Error,
                        "[Singleton] Something went really wrong  - there should never be more than "
                        "1 singleton! Reopening the scene might fix it."),
              1);
    engine::DestroyImmediate(b->GetSceneObject());
    EXPECT_NE(Manager::Instance(), nullptr);  // one left: the search finds it
}

TEST_F(SingletonTest, AfterASearchFindsNoneTheNextChangeOfTheScenesIsSeen) {
    EXPECT_EQ(Manager::Instance(), nullptr);
    // An earlier manager, put aside: replaced by a later one, then switched off.
    auto* first = SceneObject::Create("First")->AddComponent<Manager>();
    auto* second = SceneObject::Create("Second")->AddComponent<Manager>();
    first->GetSceneObject()->SetActive(false);
    engine::DestroyImmediate(second->GetSceneObject());
    EXPECT_EQ(Manager::Instance(), nullptr) << "none active";
    EXPECT_EQ(Manager::Instance(), nullptr);
    first->GetSceneObject()->SetActive(true);
    EXPECT_EQ(Manager::Instance(), first) << "switched on again: found by a new search";

    // One that an inactive parent hides, the later one destroyed: found once it is moved out.
    SceneObject* parent = SceneObject::Create("Parent");
    auto* hidden = SceneObject::Create("Hidden")->AddComponent<Manager>();
    auto* later = SceneObject::Create("Later")->AddComponent<Manager>();
    engine::DestroyImmediate(first->GetSceneObject());
    parent->SetActive(false);
    hidden->GetTransform()->SetParent(parent->GetTransform());
    engine::DestroyImmediate(later->GetSceneObject());
    EXPECT_EQ(Manager::Instance(), nullptr);
    hidden->GetTransform()->SetParent(nullptr);
    EXPECT_EQ(Manager::Instance(), hidden);
}

class AutoManager : public KTN::AutoSingleton<AutoManager> {
    ENGINE_TYPE(AutoManager, KTN::AutoSingleton<AutoManager>)
};

class AutoSingletonTest : public SingletonTest {
protected:
};

TEST_F(AutoSingletonTest, CreatesAKeptObjectNamedAfterTheTypeOnFirstAccess) {
    LogCapture log;
    Config::Instance()->EnableDebugLogging = true;
    AutoManager* created = AutoManager::Instance();
    Config::Instance()->EnableDebugLogging = false;
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GetSceneObject()->GetName(), "AutoManager");
    EXPECT_TRUE(created->GetSceneObject()->GetScene()->IsKeptScene());
    EXPECT_TRUE(AutoManager::HasBeenInstantiated());
    EXPECT_EQ(AutoManager::Instance(), created);
    EXPECT_EQ(log.Count(LogType::Log,
                        "[Singleton] An instance of (anonymous namespace)::AutoManager is needed in "
                        "the scene, so 'AutoManager' was created"),
              1);
}

TEST_F(AutoSingletonTest, OneInTheSceneIsUsedAndNotKept) {
    auto* placed = SceneObject::Create("Placed")->AddComponent<AutoManager>();
    engine::DestroyImmediate(SceneObject::Create("Other")->AddComponent<AutoManager>()->GetSceneObject());
    EXPECT_EQ(AutoManager::Instance(), placed);
    EXPECT_FALSE(placed->GetSceneObject()->GetScene()->IsKeptScene());
}

TEST_F(AutoSingletonTest, AfterQuittingNothingIsCreated) {
    AutoManager* created = AutoManager::Instance();
    runtime.Quit();
    EXPECT_FALSE(AutoManager::HasBeenInstantiated());
    EXPECT_THROW(AutoManager::CheckInstanceAccessConditions(), KTN::InvalidOperationException);
    EXPECT_EQ(AutoManager::Instance(), created);  // still found in the scenes
    engine::DestroyImmediate(created->GetSceneObject());
    EXPECT_EQ(AutoManager::Instance(), nullptr);
    EXPECT_TRUE(runtime.FindObjectsOfType<AutoManager>(true).empty());
}

class Persistent : public KTN::PersistentSingleton<Persistent> {};

TEST_F(SingletonTest, PersistentCopyInAReloadedSceneDestroysItsOwnObject) {
    auto& scenes = runtime.Scenes();
    scenes.SetBuildList({"Scenes/Level"});
    scenes.RegisterBuilder("Scenes/Level", [](engine::Scene&) {
        SceneObject* holder = SceneObject::Create("Holder");
        holder->AddComponent<Persistent>();
    });
    scenes.LoadScene(0);
    Persistent* first = Persistent::Instance();
    ASSERT_NE(first, nullptr);
    scenes.LoadScene(0);
    runtime.Step(kFrame);
    EXPECT_TRUE(engine::IsAlive(first));
    EXPECT_EQ(Persistent::Instance(), first);
    EXPECT_EQ(runtime.FindObjectsOfType<Persistent>().size(), 1u);
    EXPECT_EQ(runtime.FindObject("Holder"), first->GetSceneObject());
}

TEST_F(SingletonTest, PersistentIsCreatedWhenMissing) {
    Persistent* created = Persistent::Instance();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GetSceneObject()->GetName(), "(anonymous namespace)::Persistent");
    EXPECT_TRUE(created->GetSceneObject()->GetScene()->IsKeptScene());
}

class PlainSettings : public KTN::SettingsAssetSingleton<PlainSettings> {
    ENGINE_TYPE(PlainSettings, KTN::SettingsAssetSingleton<PlainSettings>)
};
class FolderSettings : public KTN::SettingsAssetSingleton<FolderSettings> {
    ENGINE_TYPE(FolderSettings, KTN::SettingsAssetSingleton<FolderSettings>)
    static constexpr KTN::ScriptableSingletonFolderAttribute<FolderSettings> scriptableSingletonFolder{
        "Parameters"};
};
// Carries the folder of another class only through inheritance: it does not count.
class MarkedBase {
public:
    static constexpr KTN::ScriptableSingletonFolderAttribute<MarkedBase> scriptableSingletonFolder{
        "Elsewhere"};
};
class InheritingSettings : public KTN::SettingsAssetSingleton<InheritingSettings>, public MarkedBase {
    ENGINE_TYPE(InheritingSettings, KTN::SettingsAssetSingleton<InheritingSettings>)
};

TEST_F(SingletonTest, SettingsPathIsTheOwnFolderAndTheTypeName) {
    EXPECT_EQ(PlainSettings::PathName(), "PlainSettings");
    EXPECT_EQ(FolderSettings::PathName(), "Parameters/FolderSettings");
    EXPECT_EQ(InheritingSettings::PathName(), "InheritingSettings");
}

TEST_F(SingletonTest, SettingsAssetIsLoadedOnceAndKeptUntilRefresh) {
    auto* asset = static_cast<FolderSettings*>(
        runtime.GetResources().Add("Parameters/FolderSettings", std::make_unique<FolderSettings>()));
    EXPECT_TRUE(FolderSettings::HasAsset());
    EXPECT_EQ(FolderSettings::Instance(), asset);
    FolderSettings::Refresh();
    EXPECT_EQ(FolderSettings::Instance(), asset);
    FolderSettings::Refresh();
}

TEST_F(SingletonTest, MissingSettingsAssetWarnsOnEveryAccess) {
    LogCapture log;
    EXPECT_EQ(PlainSettings::Instance(), nullptr);
    EXPECT_EQ(PlainSettings::Instance(), nullptr);
    EXPECT_EQ(log.Count(LogType::Warning, "Can't load singleton at PlainSettings"), 2);
    EXPECT_FALSE(PlainSettings::HasAsset());
    EXPECT_EQ(log.Count(LogType::Warning), 2);  // HasAsset is silent
}

class SlowSetUp : public KTN::KTNComponent {
public:
    std::vector<std::string> steps;
    engine::Routine Init() override {
        steps.push_back("start");
        co_await engine::WaitForSeconds{2};
        steps.push_back("done");
    }
};

TEST_F(SingletonTest, InitRunsAsARoutineFromTheFirstFrame) {
    auto* component = SceneObject::Create("Slow")->AddComponent<SlowSetUp>();
    EXPECT_TRUE(component->steps.empty());
    runtime.Step(0.25f);
    EXPECT_EQ(component->steps, (std::vector<std::string>{"start"}));
    runtime.StepFrames(7, 0.25f);
    EXPECT_EQ(component->steps, (std::vector<std::string>{"start"}));
    runtime.Step(0.25f);
    EXPECT_EQ(component->steps, (std::vector<std::string>{"start", "done"}));
    EXPECT_EQ(component->transformCached(), component->GetTransform());
}

TEST(KTNComponent, LogLineStartsWithTheTimeStampInGrey) {
    LogCapture log;
    KTN::KTNComponent::Log("hello", LogType::Warning);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].type, LogType::Warning);
    const std::regex pattern(
        R"(<color=#808080FF>(0[1-9]|1[0-2])/[0-3]\d/\d{4} (0[1-9]|1[0-2]):[0-5]\d:[0-5]\d\.\d{3} (AM|PM)</color> hello)");
    EXPECT_TRUE(std::regex_match(log.Lines()[0].message, pattern)) << log.Lines()[0].message;
}

TEST(KTNComponent, TimeStampUsesATwelveHourClock) {
    struct Case {
        int hour, minute, millis;
        const char* expected;
    };
    const Case cases[] = {
        {0, 5, 7, "03/09/2024 12:05:30.007 AM"},
        {9, 0, 999, "03/09/2024 09:00:30.999 AM"},
        {12, 30, 0, "03/09/2024 12:30:30.000 PM"},
        {23, 59, 120, "03/09/2024 11:59:30.120 PM"},
    };
    for (const Case& c : cases) {
        std::tm local{};
        local.tm_year = 2024 - 1900;
        local.tm_mon = 2;
        local.tm_mday = 9;
        local.tm_hour = c.hour;
        local.tm_min = c.minute;
        local.tm_sec = 30;
        local.tm_isdst = -1;
        auto time =
            std::chrono::system_clock::from_time_t(std::mktime(&local)) + std::chrono::milliseconds(c.millis);
        EXPECT_EQ(KTN::KTNComponent::TimeStamp(time), c.expected);
    }
}

TEST_F(SingletonTest, RoutineStarterRunsARoutineForCodeOutsideComponents) {
    auto* starter = SceneObject::Create("Starter")->AddComponent<KTN::RoutineStarter>();
    int steps = 0;
    starter->StartRoutine([](int& count) -> engine::Routine {
        ++count;
        co_await engine::WaitForNextFrame{};
        ++count;
    }(steps));
    EXPECT_EQ(steps, 1);
    runtime.Step(kFrame);
    EXPECT_EQ(steps, 2);
}

}  // namespace
