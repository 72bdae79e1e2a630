/*
 * Runs a SimpleClipPlayer inside a real Runtime in fixed steps and reads back the time, weight and
 * enabled flag of its clip states. The fixture registers the engine types, stores two one-second
 * clips as resources under "Clips/" and hands the same pointers to a player on a new scene object.
 * One clip loops and the other does not, which decides what happens past the end. The last two
 * tests leave that player aside: one fills a second player from JSON, the other samples a clip
 * straight onto a small hierarchy.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "DataTestTypes.h"
#include "engine/AnimationClip.h"
#include "engine/JsonFields.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SimpleClipPlayer.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

using namespace engine;

namespace {

class ClipPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterEngineTypes(TypeRegistry::Global());
        for (const char* name : {"Wave", "Sit"}) {
            auto clip = std::make_unique<AnimationClip>();
            clip->length = 1.0f;
            clip->loop = std::string(name) == "Wave";
            // The unique_ptr is moved into the resources here, so the raw pointer kept for later
            // comparison has to come from what Add returns.
            clips.push_back(static_cast<AnimationClip*>(
                runtime.GetResources().Add(std::string("Clips/") + name, std::move(clip))));
        }
        player = SceneObject::Create("Customer")->AddComponent<SimpleClipPlayer>();
        for (AnimationClip* clip : clips) player->AddClip(clip);
    }
    // The folder given here matters to the tests that ask for "Animation/WindowOpen", a clip SetUp
    // does not add.
    Runtime runtime{datatest::FixtureDir()};
    std::vector<AnimationClip*> clips;
    SimpleClipPlayer* player = nullptr;
};

TEST_F(ClipPlayerTest, NothingPlaysUntilAskedAndPlayCutsToOneClip) {
    runtime.StepFrames(3, 0.1f);
    EXPECT_FALSE(player->isPlaying());
    ASSERT_EQ(player->GetClipCount(), 2);
    ASSERT_TRUE(player->Play("Wave"));
    EXPECT_FALSE(player->Play("Dance"));
    // Speed scales the step: four steps of 0.1 at half speed bring the clip to 0.2, not 0.4.
    player->GetState("Wave")->speed = 0.5f;
    runtime.StepFrames(4, 0.1f);
    EXPECT_NEAR(player->GetState("Wave")->time, 0.2f, 1e-5f);
    player->Play("Sit");
    EXPECT_FALSE(player->GetState("Wave")->enabled);
    EXPECT_FLOAT_EQ(player->GetState("Wave")->weight, 0.0f);
    EXPECT_FLOAT_EQ(player->GetState("Sit")->weight, 1.0f);
    // The steps add up to 1.5 seconds on a one-second clip. A looping clip would wrap to about
    // 0.5, while this one stays at 1.0 and still counts as playing.
    runtime.StepFrames(15, 0.1f);
    EXPECT_FLOAT_EQ(player->GetState("Sit")->normalizedTime(), 1.0f)
        << "a clip that does not loop holds its end";
    ASSERT_EQ(player->Playing().size(), 1u);
    EXPECT_EQ(player->Playing()[0].clip, clips[1]);
}

TEST_F(ClipPlayerTest, CrossFadeMovesWeightsLinearlyAndStopLeavesZero) {
    player->Play("Wave");
    player->CrossFade("Sit", 0.2f);
    // Half of the 0.2 second fade has passed, so both weights are at 0.5. The next step ends it.
    runtime.Step(0.1f);
    EXPECT_NEAR(player->GetState("Wave")->weight, 0.5f, 1e-5f);
    EXPECT_NEAR(player->GetState("Sit")->weight, 0.5f, 1e-5f);
    runtime.Step(0.1f);
    EXPECT_FLOAT_EQ(player->GetState("Sit")->weight, 1.0f);
    EXPECT_FALSE(player->GetState("Wave")->enabled) << "faded out: stopped";
    // The output weight is clamped to 1, so 1.5 reads back as 1.
    player->SetOutputWeight(1.5f);
    EXPECT_FLOAT_EQ(player->GetOutputWeight(), 1.0f);
    player->Stop();
    EXPECT_FALSE(player->isPlaying());
    for (const auto& state : player->States()) {
        EXPECT_FLOAT_EQ(state->weight, 0.0f);
        EXPECT_FLOAT_EQ(state->time, 0.0f);
    }
}

TEST_F(ClipPlayerTest, ClipsListedInDataAreAddedUnderTheirNames) {
    auto* loaded = SceneObject::Create("Model")->AddComponent<SimpleClipPlayer>();
    JsonReadOptions options;
    options.resources = &runtime.GetResources();
    // The second asset is the clip SetUp stored. Each state is named by the last part of the path,
    // so "Animation/WindowOpen" is found as "WindowOpen".
    const auto fields =
        nlohmann::json::parse(R"({"clips": [{"asset": "Animation/WindowOpen"}, {"asset": "Clips/Sit"}]})");
    EXPECT_EQ(FieldsFromJson(*loaded, fields, options), 0);
    ASSERT_EQ(loaded->GetClipCount(), 2);
    EXPECT_NE(loaded->GetState("WindowOpen"), nullptr);
    EXPECT_FALSE(loaded->isPlaying());
    EXPECT_EQ(FieldsToJson(*loaded)["clips"].size(), 2u);
}

TEST_F(ClipPlayerTest, SamplingWritesTheCurvesAtTimeModuloLength) {
    const AnimationClip* open = runtime.GetResources().Load<AnimationClip>("Animation/WindowOpen");
    ASSERT_NE(open, nullptr);
    SceneObject* window = SceneObject::Create("Window");
    Transform* panel = SceneObject::Create("Panel", window->GetTransform())->GetTransform();
    // The starting height of 5 lies outside the 0 to 1 range checked below, so a sample that wrote
    // nothing would fail.
    panel->localScale = {2, 5, 2};
    open->SampleAnimation(window, 0.2f);
    const glm::vec3 atTime = panel->localScale;
    EXPECT_FLOAT_EQ(atTime.x, 2.0f) << "an axis without keys is left alone";
    EXPECT_GT(atTime.y, 0.0f);
    EXPECT_LT(atTime.y, 1.0f);
    // Put back to 5, or the height left by the first sample would satisfy the next check by
    // itself.
    panel->localScale = {2, 5, 2};
    open->SampleAnimation(window, 0.2f + open->length);
    EXPECT_FLOAT_EQ(panel->localScale.y, atTime.y);
    // Negative time wraps too: three lengths before 0.2 is the same pose. The subtraction rounds,
    // hence the tolerance.
    open->SampleAnimation(window, 0.2f - 3.0f * open->length);
    EXPECT_NEAR(panel->localScale.y, atTime.y, 1e-5f);
    open->SampleAnimation(nullptr, 0.1f);  // nothing to pose: nothing happens
}

}  // namespace
