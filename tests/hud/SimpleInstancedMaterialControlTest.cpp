/*
 * Steps a material control frame by frame and compares its emission and tint with values worked
 * out from the fade or blink length, then checks a handle that swaps two meshes. The fixture puts
 * the control and its sprite renderer on one object, so a test can read both what the control
 * holds and what the renderer received. Fades and blinks share the one emission, and the order of
 * the calls decides which of them writes it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GameTestFixture.h"
#include "engine/Material.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "hud/RetractableHandle.h"
#include "hud/SimpleInstancedMaterialControl.h"

namespace {

// 50 ms a frame, so a fade of 200 ms takes four frames.
constexpr float kFrame = 0.05f;

class MaterialControlTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        engine::SceneObject* object = engine::SceneObject::Create("Desk");
        renderer = object->AddComponent<engine::SpriteRenderer>();
        control = object->AddComponent<SimpleInstancedMaterialControl>();
    }
    // The emission the renderer is given.
    float Drawn() const {
        // Read from the renderer, not from the control's field, so an emission that is computed
        // but not handed over is noticed.
        engine::PropertyBlock block;
        renderer->GetPropertyBlock(block);
        return block.GetFloat(engine::Material::PropertyToId("_Emission"));
    }
    // The emission after each of the next frames.
    std::vector<float> Over(int frames) {
        std::vector<float> values;
        for (int i = 0; i < frames; ++i) {
            runtime->Step(kFrame);
            values.push_back(control->emission);
        }
        return values;
    }

    engine::SpriteRenderer* renderer = nullptr;
    SimpleInstancedMaterialControl* control = nullptr;
};

}  // namespace

TEST_F(MaterialControlTest, EmissionFadesRunLinearlyOnGameTimeAndEndExactly) {
    control->FadeInEmission(1.0f, 200);
    EXPECT_FLOAT_EQ(control->emission, 0.0f) << "the fade starts from 0 at once";
    const std::vector<float> in = Over(5);
    // Frame i ends at 50 * (i + 1) ms of 200, which gives 0.25, 0.5 and 0.75. The fourth has to
    // land on the end value itself.
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(in[i], 0.25f * (i + 1), 1e-4f) << i;
    EXPECT_FLOAT_EQ(in[3], 1.0f);
    EXPECT_FLOAT_EQ(Drawn(), 1.0f) << "on the renderer's own values";

    // No frame is stepped before the check, so the end value must be written within the call.
    control->FadeOutEmission(1.0f, 0);
    EXPECT_FLOAT_EQ(control->emission, 0.0f) << "a fade of no length ends in its first step";

    control->GetSceneObject()->SetActive(false);
    control->FadeInEmission(0.7f, 200);
    EXPECT_FLOAT_EQ(control->emission, 0.7f) << "an inactive object takes the end value at once";
}

// A hover (fade-in) holds the highlight over a blink: the blink goes on without writing, a stop of the
// blink leaves the hover's emission, and once the hover is gone the stop restores the defaults.
TEST_F(MaterialControlTest, AFadeInHoldsTheHighlightOverTheBlink) {
    // Differs from white, so the restored tint can be told from an untouched one.
    control->defaultTint = engine::Color::gray;
    control->HighlightBlink();
    const std::vector<float> blinking = Over(8);  // half a blink of 500 ms is 5 frames
    // Sample 4 is taken at 250 ms, the peak. Sample 7 is at 400 ms, 150 of the 250 ms down: 0.5 *
    // (1 - 0.6) = 0.2.
    EXPECT_NEAR(blinking[4], 0.5f, 1e-4f) << "up to the highlight emission";
    EXPECT_NEAR(blinking[7], 0.2f, 1e-4f) << "and back down";

    control->FadeInEmission(0.9f, 100);
    // The fade needs two frames; the others cover most of a further blink, which would show if it
    // still wrote.
    Over(10);
    EXPECT_FLOAT_EQ(control->emission, 0.9f) << "the blink writes nothing under the hover";
    control->StopHighlightBlink();
    Over(4);
    EXPECT_FLOAT_EQ(control->emission, 0.9f);

    // Ends the hover's hold, so the next stop is free to restore the defaults.
    control->FadeOutEmission(0.9f, 100);
    Over(4);
    control->HighlightBlink();
    // Stopped at 150 ms, on the way up, so the 0 checked below comes from the stop and not from
    // the blink's own end.
    Over(3);
    control->StopHighlightBlink();
    EXPECT_FLOAT_EQ(control->emission, 0.0f);
    EXPECT_EQ(renderer->color, engine::Color::gray) << "the default tint is restored";
    Over(4);
    EXPECT_FLOAT_EQ(control->emission, 0.0f) << "no blink runs on";
}

TEST_F(MaterialControlTest, ATintBlinkGoesToItsColourAndBackToWhite) {
    control->BlinkTint(engine::Color::red, 1, 400);
    runtime->StepFrames(4, kFrame);  // half a blink
    // Green falls from 1 to 0 and rises again. On a linear run a frame is worth 0.25, so the
    // tolerance allows about one frame; three frames later green would be 0.75.
    EXPECT_NEAR(renderer->color.g, 0.0f, 0.26f) << "near the colour at mid-blink";
    runtime->StepFrames(3, kFrame);
    EXPECT_GT(renderer->color.g, 0.7f) << "back near white";
}

class RetractableHandleTest : public GameTestFixture {};

TEST_F(RetractableHandleTest, ShowsTheClosedMeshWhileRetractedAndStartsOpened) {
    engine::SceneObject* luggage = engine::SceneObject::Create("Luggage");
    luggage->SetActive(false);
    auto* handle = luggage->AddComponent<RetractableHandle>();
    handle->openedMesh = engine::SceneObject::Create("Opened", luggage->GetTransform());
    handle->closedMesh = engine::SceneObject::Create("Closed", luggage->GetTransform());
    // Set the wrong way round on purpose: only the activation below can put the meshes right.
    handle->closedMesh->SetActive(true);
    handle->openedMesh->SetActive(false);
    luggage->SetActive(true);  // created now: opened
    for (const bool retracted : {false, true, false}) {
        // The first pass skips the setter and so checks the state that activation left.
        if (retracted != handle->Retracted()) handle->Retracted(retracted);
        EXPECT_EQ(handle->closedMesh->ActiveSelf(), retracted);
        EXPECT_EQ(handle->openedMesh->ActiveSelf(), !retracted);
    }
}
