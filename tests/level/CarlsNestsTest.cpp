/*
 * Checks how CarlsNests draws a nest, with and without nests to draw from, and that the tutorial's
 * mouse is reported once however often its object is switched on. The draw tests compare pointers
 * into the component's own list; the mouse test counts an event heard under the fixture as owner.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "GameTestFixture.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/CarlsNests.h"
#include "level/FindTheMouseGame.h"

namespace {

class CarlsNestsTest : public GameTestFixture {
protected:
    // A count of 0 gives a component with an empty list. Adding to the list may move its entries,
    // so pointers to nests are taken only after this returns.
    CarlsNests* Nests(int count) {
        auto* nests = engine::SceneObject::Create("Nests")->AddComponent<CarlsNests>();
        for (int i = 0; i < count; ++i) {
            CarlsNests::CarlsNestInfo nest;
            nest.Point = engine::SceneObject::Create("Nest" + std::to_string(i))->GetTransform();
            nests->nests.push_back(nest);
        }
        return nests;
    }
};

TEST_F(CarlsNestsTest, EveryDrawIsOneOfTheNestsAndEachComesUp) {
    for (int count : {1, 3}) {
        CarlsNests* nests = Nests(count);
        std::set<const CarlsNests::CarlsNestInfo*> drawn;
        // If the three nests are equally likely, one given nest stays undrawn in 60 draws with a
        // chance of (2/3)^60, far below one in a billion.
        for (int i = 0; i < 60; ++i) {
            const CarlsNests::CarlsNestInfo* nest = nests->GetNest();
            ASSERT_NE(nest, nullptr);
            ASSERT_GE(nest, &nests->nests.front());
            ASSERT_LE(nest, &nests->nests.back());
            drawn.insert(nest);
        }
        EXPECT_EQ(drawn.size(), static_cast<size_t>(count)) << count << " nests";
        engine::Destroy(nests->GetSceneObject());
    }
}

TEST_F(CarlsNestsTest, NoNestsGiveNoneWithOneErrorLine) {
    engine::LogCapture log;
    CarlsNests* nests = Nests(0);
    EXPECT_EQ(nests->GetNest(), nullptr);
    // Asked a second time so that the single log line below means something: the error is not
    // repeated with each draw.
    EXPECT_EQ(nests->GetNest(), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error, "CarlsNests on 'Nests': nests is empty"), 1);
}

TEST_F(CarlsNestsTest, TheTutorialMouseIsFoundOnceHoweverOftenItIsSwitchedOn) {
    int found = 0;
    FindTheMouseGame* heard = nullptr;
    KTN::GameEventSystem::Events().mouseFound.AddListener(KTN::Listener::Of([&](FindTheMouseGame* game) {
                                                              ++found;
                                                              heard = game;
                                                          }),
                                                          this);
    engine::SceneObject* object = engine::SceneObject::Create("Dive");
    object->SetActive(false);
    auto* fake = object->AddComponent<FindTheMouseGame>();
    // The game is assigned while the object is inactive, so the script already has it when first
    // switched on.
    object->AddComponent<DiveTutorialScript>()->diveFakeGame = fake;
    object->SetActive(true);
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(heard, fake);
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

}  // namespace
