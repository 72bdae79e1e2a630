/*
 * Runs the home screen tutorial and the fades of the chapter exteriors in small fixed frames on
 * the main screen fixture. A test builds the screen first and then adds a tutorial, which opens
 * its first balloon once the trigger level has a stored result and moves on with each click until
 * a node tap ends it. Stored player data decides whether it shows at all, so the order of saving,
 * creating and stepping matters.
 */
#include <gtest/gtest.h>

#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/SpriteRenderer.h"
#include "framework/PlayerData.h"
#include "level/ScoreSystem.h"
#include "level/hints/UITutorialBalloon.h"
#include "meta/mainscreen/HomeScreenTutorial.h"
#include "meta/mainscreen/HotelExterior.h"
#include "meta/mainscreen/MainScreenFixture.h"

namespace {

using engine::SceneObject;

class HomeScreenTutorialTest : public MainScreenFixture {
protected:
    // A tutorial of three balloons triggered by the first lobby level, added to the built main screen.
    HomeScreenTutorial* Tutorial() {
        SceneObject* object = SceneObject::Create("Tutorial");
        // Held inactive until the level, the screen and the balloons are set, so the tutorial
        // never becomes active half wired.
        object->SetActive(false);
        auto* tutorial = object->AddComponent<HomeScreenTutorial>();
        tutorial->balancingReach = Level(0);
        tutorial->mainScreenController = screen;
        for (const char* name : {"First", "Second", "Third"}) {
            SceneObject* balloonObject = SceneObject::Create(name, object->GetTransform());
            auto* balloon = balloonObject->AddComponent<UITutorialBalloon>();
            balloon->go = SceneObject::Create("Go", balloonObject->GetTransform());
            balloon->go->SetActive(false);
            // Kept in creation order, so Open(0) is the first balloon. A second call of Tutorial()
            // appends behind the earlier three.
            balloons.push_back(balloon);
            tutorial->tutorialBalloons.emplace_back(balloon);
        }
        screen->homeScreenTutorials = {tutorial};
        object->SetActive(true);
        return tutorial;
    }
    bool Open(int i) const { return balloons[static_cast<size_t>(i)]->go->ActiveSelf(); }
    std::vector<UITutorialBalloon*> balloons;
};

TEST_F(HomeScreenTutorialTest, ThreeBalloonsInTurnThenANodeTapClosesTheLastAndGivesTheControlsBack) {
    Build();
    ScoreSystem::SaveLevelResult(Level(0), ScoreSystem::LevelResult{});
    HomeScreenTutorial* tutorial = Tutorial();
    runtime->StepFrames(2, 0.02f);
    EXPECT_TRUE(Open(0));
    EXPECT_TRUE(screen->IsTutorialPlaying());
    EXPECT_TRUE(screen->blocked);
    // The mark is stored as soon as the first balloon is open, not at the end, so a tutorial left
    // midway counts as shown.
    EXPECT_EQ(KTN::PlayerData::LoadInt("HomeScreenTutor0", 0), 1);

    tutorial->Click();
    // 14 frames of 0.02 s make 0.28 s and two more make 0.32 s. The checks sit on either side of
    // the 0.3 s delay, where rounding in the summed frame times cannot decide the result.
    runtime->StepFrames(14, 0.02f);
    EXPECT_FALSE(Open(1)) << "0.28 s";
    runtime->StepFrames(2, 0.02f);
    EXPECT_TRUE(Open(1)) << "0.3 s after the first click";
    tutorial->Click();
    runtime->StepFrames(16, 0.02f);
    EXPECT_TRUE(Open(2));
    EXPECT_FALSE(screen->IsTutorialPlaying()) << "the third balloon lets the nodes act";

    // The tutorial stopped counting as playing at the third balloon, but the screen's block is a
    // separate state, released by this tap. The 600 frames after it are 12 s, ample time for the
    // easing to settle on the target.
    screen->OnLevelClick(5);
    EXPECT_FALSE(screen->blocked);
    runtime->StepFrames(600, 0.02f);
    EXPECT_FLOAT_EQ(X(), screen->FocusX(5)) << "the strip eases to the node";
}

TEST_F(HomeScreenTutorialTest, ShowsOnlyOnceItsLevelHasAResultAndOncePerProfile) {
    Build();
    Tutorial();
    runtime->StepFrames(2, 0.02f);
    EXPECT_FALSE(Open(0)) << "no result yet";
    EXPECT_FALSE(KTN::PlayerData::HasKey("HomeScreenTutor0"));

    ScoreSystem::SaveLevelResult(Level(0), ScoreSystem::LevelResult{});
    // The level now has a result, so this mark is the only thing left that can keep the balloon
    // closed.
    KTN::PlayerData::SaveInt("HomeScreenTutor0", 1);
    // Without this, Open(0) would still look at the first tutorial's balloon and say nothing about
    // the new one.
    balloons.clear();
    Tutorial();
    runtime->StepFrames(2, 0.02f);
    EXPECT_FALSE(Open(0)) << "already shown";
}

TEST_F(HomeScreenTutorialTest, AChapterChangeMidFadeFadesTheOldOutFromOneAndTheNewInFromZero) {
    engine::Material tint;
    // Each exterior gets a sprite on its own object and a mesh on a child, so the fade is checked
    // on both kinds of renderer. Both meshes share one material, which shows whether a fade writes
    // to the shared copy.
    auto exterior = [&](const char* name) {
        SceneObject* object = SceneObject::Create(name);
        auto* hotel = object->AddComponent<HotelExterior>();
        hotel->spriteRenderers.emplace_back(object->AddComponent<engine::SpriteRenderer>());
        auto* mesh =
            SceneObject::Create("Mesh", object->GetTransform())->AddComponent<engine::MeshRenderer>();
        mesh->SetSharedMaterial(&tint);
        hotel->renderers.emplace_back(mesh);
        return hotel;
    };
    HotelExterior* oldOne = exterior("Chapter1");
    HotelExterior* newOne = exterior("Chapter2");
    newOne->Hide(true);
    oldOne->Show(false);
    runtime->StepFrames(5, 0.02f);  // 0.1 s into its fade in
    // 0.1 s giving an alpha of 0.2 means a linear fade of 0.5 s, which the later numbers rest on.
    EXPECT_NEAR(oldOne->spriteRenderers[0]->color.a, 0.2f, 1e-4f);

    oldOne->Hide(false);
    newOne->Show(false);
    EXPECT_FLOAT_EQ(oldOne->spriteRenderers[0]->color.a, 1.0f) << "the fade out starts from 1";
    EXPECT_FLOAT_EQ(newOne->spriteRenderers[0]->color.a, 0.0f);
    // 10 frames are 0.2 s, or 0.4 of the fade: the old one is at 1 - 0.4 = 0.6 and the new one at
    // 0.4. The next 15 frames complete the 0.5 s, when the old object is switched off.
    runtime->StepFrames(10, 0.02f);
    EXPECT_NEAR(oldOne->spriteRenderers[0]->color.a, 0.6f, 1e-4f);
    EXPECT_NEAR(newOne->spriteRenderers[0]->color.a, 0.4f, 1e-4f);
    EXPECT_NEAR(newOne->renderers[0]->material()->GetColor("_TintColor").a, 0.4f, 1e-4f);
    runtime->StepFrames(15, 0.02f);
    EXPECT_FALSE(oldOne->GetSceneObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(newOne->spriteRenderers[0]->color.a, 1.0f);
    EXPECT_EQ(tint.GetColor("_TintColor").a, 0.0f) << "the shared material stays";
}

}  // namespace
