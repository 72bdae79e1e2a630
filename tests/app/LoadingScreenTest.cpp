/*
 * Drives the loading screen through its events: a test invokes requestOpenLoadingScreen, steps the
 * runtime by hand and checks the text, the dots, the pet or the moment loadingScreenOpened
 * arrives. The fixture loads the loading scene additively and keeps the manager found in it, while
 * a listener writes the time of each opening into openedAt. The last test runs on the bare
 * AppFixture instead, with a manager that has no loading canvas to find.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "app/data/GameParameters.h"
#include "app/shell/LoadingScreenManager.h"
#include "engine/CanvasGroup.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/PlayerData.h"

namespace {

// The fixture's loading canvas (an opening state of 0.3 s, three pets) with four descriptions.
class LoadingScreens : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        runtime->Scenes().LoadScene("Scenes/Loading", engine::LoadSceneMode::Additive);
        runtime->Step(0.1f);
        manager = runtime->FindObjectOfType<LoadingScreenManager>();
        ASSERT_NE(manager, nullptr);
        // The address of openedAt is the owner key that TearDown hands to UnregisterFromAllEvents.
        // The listener captures `this`, so it must be gone before the fixture is.
        Events().loadingScreenOpened.AddListener(
            KTN::Listener::Of([this] { openedAt.push_back(engine::Time::TimeSinceStart()); }), &openedAt);
    }
    void TearDown() override {
        KTN::GameEventSystem::UnregisterFromAllEvents(&openedAt);
        AppFixture::TearDown();
    }
    static KTN::EventHolder& Events() { return KTN::GameEventSystem::Events(); }
    // Index of the first active pet, or -1 when none is active; a second active pet would go
    // unnoticed.
    int ShownPet() const {
        for (size_t i = 0; i < manager->pets.size(); ++i)
            if (manager->pets[i]->ActiveSelf()) return static_cast<int>(i);
        return -1;
    }
    LoadingScreenManager* manager = nullptr;
    std::vector<double> openedAt;
};

}  // namespace

TEST_F(LoadingScreens, OpenedFollowsTheEndOfTheOpeningAnimationWithADescriptionOfTheList) {
    // Starting from 0, the alpha of 1 read below can only come from the request, as no frame is
    // stepped in between.
    manager->group->alpha = 0.0f;
    const double requested = engine::Time::TimeSinceStart();
    Events().requestOpenLoadingScreen.Invoke();
    EXPECT_EQ(manager->group->alpha, 1.0f);
    const std::string text = manager->description->text;
    // Which description comes up is left open, so the checks accept loading_1 to loading_4 by
    // length, prefix and last digit.
    ASSERT_EQ(text.size(), std::string("loading_1").size());
    EXPECT_EQ(text.substr(0, 8), "loading_");
    EXPECT_GE(text.back(), '1');
    EXPECT_LE(text.back(), '4');
    // Ten frames make 0.5 s, enough for the expected 0.35 s; the tolerance is one frame of 0.05 s
    // plus a little for rounding.
    runtime->StepFrames(10, 0.05f);
    ASSERT_EQ(openedAt.size(), 1u);
    EXPECT_NEAR(openedAt[0] - requested, 0.35, 0.051) << "one frame to enter, 0.3 s to play";
}

TEST_F(LoadingScreens, WithoutDescriptionsItWritesTheErrorAndOpensAllTheSame) {
    GameParameters::Instance()->LoadingScreenDescriptions.clear();
    engine::LogCapture capture;
    Events().requestOpenLoadingScreen.Invoke();
    // Counted before any frame is stepped, so the error has to be written during the request
    // itself.
    EXPECT_EQ(capture.Count(engine::LogType::Error, "Please add loading descriptions tp Game Parameters."),
              1);
    runtime->StepFrames(10, 0.05f);
    EXPECT_EQ(openedAt.size(), 1u);
}

TEST_F(LoadingScreens, TheDotsCountUpEveryFourTenthsOfASecond) {
    Events().requestOpenLoadingScreen.Invoke();
    std::vector<std::string> seen;
    // Each sample is taken before its 0.4 s are stepped: the first at 0 s is empty, the fourth at
    // 1.2 s has three dots and the fifth at 1.6 s is empty again.
    for (int step = 0; step < 6; ++step) {
        seen.push_back(manager->dotsText->text);
        runtime->StepFrames(4, 0.1f);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"", ".", "..", "...", "", "."}));
    // Now 0.2 s into a dot's time. Without a restart the next dot would come two frames later, so
    // three unchanged frames after the request show that the count began anew.
    runtime->StepFrames(2, 0.1f);
    const std::string before = manager->dotsText->text;
    Events().requestOpenLoadingScreen.Invoke();  // the cycle starts again: the next dot 0.4 s from now
    runtime->StepFrames(3, 0.1f);
    EXPECT_EQ(manager->dotsText->text, before);
    runtime->Step(0.1f);
    EXPECT_EQ(manager->dotsText->text, before + ".");
}

TEST_F(LoadingScreens, EachOpeningShowsTheNextPetAndStoresIt) {
    // The expected pets fit the remainder by 3, taken as non-negative, plus one: 2 wraps to 0, and
    // -5 has remainder 1 and gives 2. Adding one to INT_MAX before taking the remainder would
    // overflow.
    struct Case {
        const char* name;
        int stored;  // -1: none
        int shown;
    };
    // Any stored number picks one of the pets, the ends of the int range included.
    for (const Case& c :
         {Case{"none stored", -1, 0}, Case{"the last stored", 2, 0}, Case{"the first stored", 0, 1},
          Case{"the largest", INT_MAX, 2}, Case{"the smallest", INT_MIN, 2}, Case{"a negative", -5, 2},
          Case{"the first stored again", 0, 1}}) {
        SCOPED_TRACE(c.name);
        if (c.stored != -1)
            KTN::PlayerData::SaveInt(LoadingScreenManager::PetKey, c.stored);
        else
            KTN::PlayerData::Delete(LoadingScreenManager::PetKey);
        Events().requestOpenLoadingScreen.Invoke();
        EXPECT_EQ(ShownPet(), c.shown);
        EXPECT_EQ(KTN::PlayerData::LoadInt(LoadingScreenManager::PetKey, -1), c.shown);
    }
    // The last case left pet 1 stored and nothing rewrites the key here, so pet 2 follows.
    Events().requestOpenLoadingScreen.Invoke();
    EXPECT_EQ(ShownPet(), 2) << "a request in a row advances again";
}

TEST_F(AppFixture, WithoutALoadingCanvasTheScreenCountsAsOpenAtTheNextFrame) {
    engine::SceneObject::Create("Loading")->AddComponent<LoadingScreenManager>();
    int opened = 0;
    KTN::GameEventSystem::Events().loadingScreenOpened.AddListener(KTN::Listener::Of([&opened] { ++opened; }),
                                                                   &opened);
    engine::LogCapture capture;
    KTN::GameEventSystem::Events().requestOpenLoadingScreen.Invoke();
    EXPECT_EQ(capture.Count(engine::LogType::Warning, "Failed to find Loading Canvas"), 1);
    // Nothing is raised inside the request; the event comes with the next frame, so listeners must
    // not count on it at once.
    EXPECT_EQ(opened, 0);
    runtime->Step(0.1f);
    EXPECT_EQ(opened, 1);
    // The listener holds a reference to a local variable and has to go before the test returns.
    KTN::GameEventSystem::UnregisterFromAllEvents(&opened);
}
