/*
 * Checks the balloon that pictures a compound while it is being mixed, from the first ingredient
 * to its merging or cancelling. The tests raise workFinished for an ingredient; the assembler
 * turns that into step events, and the BalloonManager answers by opening, updating or letting go
 * of its current balloon. The fixture wires up a real assembler and manager, and a counting
 * balloon type takes the place of the real closing. The last test leaves the manager's part behind
 * and drives the animator state by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../StationsFixture.h"
#include "engine/Animator.h"
#include "engine/AnimatorStateInfo.h"
#include "engine/Canvas.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "stations/CompoundAssembler.h"
#include "stations/CompoundBalloon.h"
#include "stations/IngredientButton.h"
#include "stations/Inventory.h"
#include "story/dialogues/BalloonManager.h"

namespace {

constexpr float kFrame = 0.05f;

// A compound balloon whose closes are counted.
class CountedCompoundBalloon : public CompoundBalloon {
public:
    // Only counts and does not call the base, so the balloon remains readable after a close and
    // repeated closes show up.
    void CloseBalloon() override { ++closes; }
    int closes = 0;
};

// A balloon manager with a compound balloon template of three images, over a two-step recipe of
// gin then syrup whose steps picture the compound after them.
class CompoundBalloonTest : public StationsTest {
protected:
    void SetUp() override {
        StationsTest::SetUp();
        inventory = std::make_unique<Inventory>(3);
        inventory->RegisterEvents();
        // The order matters, as the sprites are used by index: 0 and 1 picture the compound after
        // step one and two, 2 and 3 are the ingredients' own pictures.
        for (const char* name : {"Half", "Full", "GinPicture", "SyrupPicture"})
            sprites.push_back(static_cast<engine::Sprite*>(runtime->GetResources().Add(
                std::string("Sprites/") + name, std::make_unique<engine::Sprite>())));
        engine::SceneObject* object = engine::SceneObject::Create("BalloonTemplate");
        // The template stays inactive because it serves only as a pattern for the balloons the
        // manager opens.
        object->SetActive(false);
        auto* balloon = object->AddComponent<CountedCompoundBalloon>();
        // The loop goes over the addresses of the three references, so the assignment fills the
        // balloon's own fields.
        for (auto* image : {&balloon->leftImage, &balloon->rightImage, &balloon->resultImage})
            *image =
                engine::SceneObject::Create("Image", object->GetTransform())->AddComponent<engine::Image>();
        manager = engine::SceneObject::Create("Balloons")->AddComponent<BalloonManager>();
        manager->Parameters.compoundBalloonTemplate = balloon;

        for (int i = 0; i < 2; ++i)
            ingredients.push_back(MakeButton<IngredientButton>(
                i == 0 ? "Gin" : "Syrup",
                [&](IngredientButton& b) { b.GetSpriteRenderer()->sprite = sprites[2 + i]; }));
        engine::SceneObject* shaker = engine::SceneObject::Create("Shaker");
        // The shaker is activated only when its recipe and buttons are set, so the assembler never
        // starts half configured.
        shaker->SetActive(false);
        assembler = shaker->AddComponent<CompoundAssembler>();
        CompoundRecipe recipe;
        recipe.name = "GreenLime";
        recipe.lootResult.product = coffee();
        for (int i = 0; i < 2; ++i) {
            CompoundRecipe::Step step;
            step.button = ingredients[i];
            step.balloonSprite = sprites[i];
            recipe.steps.push_back(step);
            ingredients[i]->parentAssembler = assembler;
        }
        assembler->recipes.push_back(recipe);
        assembler->myButtons = ingredients;
        shaker->SetActive(true);
        runtime->Step(kFrame);
    }
    void TearDown() override {
        inventory.reset();
        StationsTest::TearDown();
    }
    engine::Sprite* Shown(const engine::Ref<engine::Image>& image) const { return image->sprite.Get(); }

    BalloonManager* manager = nullptr;
    CompoundAssembler* assembler = nullptr;
    std::vector<IngredientButton*> ingredients;
    std::vector<engine::Sprite*> sprites;
    std::unique_ptr<Inventory> inventory;
};

TEST_F(CompoundBalloonTest, TheManagerOpensTheBalloonOnTheFirstStepAndMergesTheLast) {
    events().workFinished.Invoke(ingredients[0]);
    // The cast succeeds only if the opened balloon kept the template's derived type, which the
    // close counter depends on.
    auto* balloon = dynamic_cast<CountedCompoundBalloon*>(manager->currentCompoundBalloon.Get());
    ASSERT_NE(balloon, nullptr);
    // After the first step there is no earlier compound, so the left image shows the same picture
    // as the result.
    EXPECT_EQ(Shown(balloon->leftImage), sprites[0]);
    EXPECT_EQ(Shown(balloon->rightImage), sprites[2]) << "the step's ingredient";
    EXPECT_EQ(Shown(balloon->resultImage), sprites[0]);
    EXPECT_EQ(manager->currentCompoundAssembler.Get(), assembler);

    events().workFinished.Invoke(ingredients[1]);
    // The manager has already let go of the balloon here, but the object itself still exists and
    // can be read through the pointer kept from the first step.
    EXPECT_EQ(Shown(balloon->leftImage), sprites[0]) << "the compound so far";
    EXPECT_EQ(Shown(balloon->rightImage), sprites[3]);
    EXPECT_EQ(Shown(balloon->resultImage), sprites[1]);
    EXPECT_EQ(manager->currentCompoundBalloon.Get(), nullptr) << "forgotten once merged";
    EXPECT_EQ(manager->currentCompoundAssembler.Get(), nullptr);
}

TEST_F(CompoundBalloonTest, ACancelClosesTheBalloonAndALastStepWithoutOneIsReported) {
    events().workFinished.Invoke(ingredients[0]);
    auto* balloon = dynamic_cast<CountedCompoundBalloon*>(manager->currentCompoundBalloon.Get());
    ASSERT_NE(balloon, nullptr);
    events().allCompoundsCancelled.Invoke();
    // A cancel may close the balloon more than once, so only a lower bound is checked.
    EXPECT_GE(balloon->closes, 1);
    EXPECT_EQ(manager->currentCompoundAssembler.Get(), nullptr);
    engine::LogCapture log;
    // Dropping the balloon by hand and raising the last step's event directly produces a finish
    // with no balloon open; it must end in a report and not in a null access.
    manager->currentCompoundBalloon.Reset();
    events().compoundStepFinished.Invoke(&assembler->recipes[0].steps[1]);
    EXPECT_EQ(log.Count(engine::LogType::Error,
                        "Trying to animate balloon for last compound step, but there was no step before"),
              1);
}

TEST_F(CompoundBalloonTest, TheOpenBalloonTellsWhereItIsAndWithoutOneThePositionIsZero) {
    EXPECT_EQ(manager->CompoundBalloonPosition(), glm::vec3(0.0f)) << "before any step";
    ingredients[0]->GetTransform()->SetPosition({3.0f, 2.0f, 0.0f});
    // The ingredient at (3, 2, 0) plus the shift (0.5, 1, 0) puts the balloon at x 3.5 and y 3.
    // Both are set before the step that opens it.
    assembler->recipes[0].steps[0].balloonShift = {0.5f, 1.0f, 0.0f};
    // The two rounds end the balloon in different ways. The first finishes the recipe, which also
    // leaves the assembler ready to begin again with gin in the second.
    for (bool cleared : {false, true}) {
        SCOPED_TRACE(cleared ? "balloons cleared" : "recipe merged");
        events().workFinished.Invoke(ingredients[0]);
        CompoundBalloon* balloon = manager->currentCompoundBalloon.Get();
        ASSERT_NE(balloon, nullptr);
        const glm::vec3 at = manager->CompoundBalloonPosition();
        EXPECT_EQ(at.x, 3.5f) << "over its ingredient, shifted";
        EXPECT_EQ(at.y, 3.0f);
        // Moving the canvas after opening shows that the position is read from the balloon each
        // time and not remembered from when it opened.
        balloon->parentCanvas->GetTransform()->SetPosition({-1.0f, 4.0f, 0.5f});
        EXPECT_EQ(manager->CompoundBalloonPosition(), glm::vec3(-1.0f, 4.0f, 0.5f)) << "where it is now";
        if (cleared) {
            BalloonManager::ClearAllBalloons();
            runtime->Step(kFrame);
        } else {
            events().workFinished.Invoke(ingredients[1]);
        }
        EXPECT_EQ(manager->CompoundBalloonPosition(), glm::vec3(0.0f));
    }
}

TEST_F(CompoundBalloonTest, TheFinishedStateClosesTheBalloonOnceAtNineTenths) {
    events().workFinished.Invoke(ingredients[0]);
    auto* balloon = dynamic_cast<CountedCompoundBalloon*>(manager->currentCompoundBalloon.Get());
    ASSERT_NE(balloon, nullptr);
    CompoundFinishedState state;
    state.parentBalloon = balloon;
    engine::AnimatorStateInfo info;
    engine::Animator* animator = balloon->GetSceneObject()->AddComponent<engine::Animator>();
    // 0.5 and 0.89 lie below the threshold and 0.9 is the first value to close. The state is
    // updated again at 0.95 and 1.0, where hasClosed has to prevent a second and third close.
    for (float t : {0.5f, 0.89f, 0.9f, 0.95f, 1.0f}) {
        info.normalizedTime = t;
        state.OnPhaseUpdate(*animator, info, 0);
    }
    EXPECT_EQ(balloon->closes, 1);
    EXPECT_TRUE(state.hasClosed);
}

}  // namespace
