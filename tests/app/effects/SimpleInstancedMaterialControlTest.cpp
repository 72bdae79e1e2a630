#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "GameTestFixture.h"
#include "app/data/LevelBalancing.h"
#include "app/effects/RetractableHandle.h"
#include "app/effects/SimpleInstancedMaterialControl.h"
#include "engine/Material.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Texture.h"
#include "framework/CatalogueEvents.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/PlayerData.h"
#include "level/LevelComposition.h"
#include "level/LevelScheduler.h"

namespace {

constexpr float kFrame = 0.05f;

// A desk with a sprite renderer (showing a sprite) and its control; the game parameters are the defaults.
class MaterialControlTest : public GameTestFixture {
protected:
    MaterialControlTest() {
        WriteContent("Resources/Parameters/GameParameters.asset.json",
                     R"({"type": "GameParameters", "fields": {}})");
    }
    void SetUp() override {
        GameTestFixture::SetUp();
        engine::SceneObject* object = engine::SceneObject::Create("Desk");
        renderer = object->AddComponent<engine::SpriteRenderer>();
        sprite.texture = &texture;
        renderer->sprite = &sprite;
        control = object->AddComponent<SimpleInstancedMaterialControl>();
    }
    // The tint the renderer is given.
    static engine::Color DrawnTint(const engine::Renderer* drawn) {
        engine::PropertyBlock block;
        drawn->GetPropertyBlock(block);
        return block.GetColor(engine::Material::PropertyToId("_Color"));
    }
    // The emission the renderer is given.
    float Drawn() const {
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

    engine::Texture texture;
    engine::Sprite sprite;
    engine::SpriteRenderer* renderer = nullptr;
    SimpleInstancedMaterialControl* control = nullptr;
};

}  // namespace

TEST_F(MaterialControlTest, EmissionFadesRunLinearlyOnGameTimeAndEndExactly) {
    control->FadeInEmission(1.0f, 200);
    EXPECT_FLOAT_EQ(control->emission, 0.0f) << "the fade starts from 0 at once";
    const std::vector<float> in = Over(5);
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(in[i], 0.25f * (i + 1), 1e-4f) << i;
    EXPECT_FLOAT_EQ(in[3], 1.0f);
    EXPECT_FLOAT_EQ(Drawn(), 1.0f) << "on the renderer's own values";

    control->FadeOutEmission(1.0f, 0);
    EXPECT_FLOAT_EQ(control->emission, 0.0f) << "a fade of no length ends in its first step";

    control->GetSceneObject()->SetActive(false);
    control->FadeInEmission(0.7f, 200);
    EXPECT_FLOAT_EQ(control->emission, 0.7f) << "an inactive object takes the end value at once";
}

// A hover (fade-in) holds the highlight over a blink: the blink goes on without writing, a stop of the
// blink leaves the hover's emission, and once the hover is gone the stop restores the defaults.
TEST_F(MaterialControlTest, AFadeInHoldsTheHighlightOverTheBlink) {
    control->defaultTint = engine::Color::gray;
    control->HighlightBlink();
    const std::vector<float> blinking = Over(8);  // half a blink of 500 ms is 5 frames
    EXPECT_NEAR(blinking[4], 0.5f, 1e-4f) << "up to the highlight emission";
    EXPECT_NEAR(blinking[7], 0.2f, 1e-4f) << "and back down";

    control->FadeInEmission(0.9f, 100);
    Over(10);
    EXPECT_FLOAT_EQ(control->emission, 0.9f) << "the blink writes nothing under the hover";
    control->StopHighlightBlink();
    Over(4);
    EXPECT_FLOAT_EQ(control->emission, 0.9f);

    control->FadeOutEmission(0.9f, 100);
    Over(4);
    control->HighlightBlink();
    Over(3);
    control->StopHighlightBlink();
    EXPECT_FLOAT_EQ(control->emission, 0.0f);
    EXPECT_EQ(DrawnTint(renderer), engine::Color::gray) << "the default tint is restored";
    Over(4);
    EXPECT_FLOAT_EQ(control->emission, 0.0f) << "no blink runs on";
}

TEST_F(MaterialControlTest, ATintBlinkGoesToItsColourAndBackToWhite) {
    control->BlinkTint(engine::Color::red, 1, 400);
    runtime->StepFrames(4, kFrame);  // half a blink
    EXPECT_NEAR(DrawnTint(renderer).g, 0.0f, 0.26f) << "near the colour at mid-blink";
    runtime->StepFrames(3, kFrame);
    EXPECT_GT(DrawnTint(renderer).g, 0.7f) << "back near white";
}

// With the default parameters a hover fades the emission from 0 to 0.5 in 0.1 s, and leaving it back to 0.
TEST_F(MaterialControlTest, TheDefaultHoverFadesToHalfInATenthOfASecondAndBack) {
    control->FadeInEmission();
    EXPECT_EQ(Over(2), (std::vector<float>{0.25f, 0.5f}));
    control->FadeOutEmission();
    EXPECT_EQ(Over(2), (std::vector<float>{0.25f, 0.0f}));
}

// Zero blinks change nothing; a blink asked on an inactive object does nothing.
TEST_F(MaterialControlTest, BlinksOfNothingOrOnAnInactiveObjectChangeNothing) {
    control->BlinkTint(engine::Color::red, 0, 400);
    control->BlinkEmission(0.5f, 0, 400);
    Over(4);
    EXPECT_FALSE(renderer->HasPropertyBlock());
    control->GetSceneObject()->SetActive(false);
    control->ErrorBlink();
    control->HighlightBlink();
    control->GetSceneObject()->SetActive(true);
    Over(4);
    EXPECT_FALSE(renderer->HasPropertyBlock());
}

// Hiding keeps the tint's colour at alpha 0; a reset applies the default tint with its own alpha. Tint and
// emission go to the renderer in one block with the sprite's texture.
TEST_F(MaterialControlTest, HidingKeepsTheColourAtAlphaZeroAndAResetRestoresTheDefault) {
    control->SetEmissionAndTint(0.3f, {1.0f, 0.5f, 0.25f, 1.0f});
    control->HideObject();
    EXPECT_EQ(DrawnTint(renderer), (engine::Color{1.0f, 0.5f, 0.25f, 0.0f}));
    engine::PropertyBlock block;
    renderer->GetPropertyBlock(block);
    EXPECT_FLOAT_EQ(block.GetFloat(engine::Material::PropertyToId("_Emission")), 0.3f);
    EXPECT_EQ(block.GetTexture(engine::Material::PropertyToId("_MainTex")), &texture);
    control->defaultTint = {0.5f, 0.5f, 0.5f, 0.8f};
    control->ResetValues();
    EXPECT_EQ(DrawnTint(renderer), control->defaultTint);
    EXPECT_FLOAT_EQ(control->emission, 0.0f);
}

// Without a renderer the fields and the block still change and nothing is sent; after a sprite change the
// block holds only the new texture until the next change sends it.
TEST_F(MaterialControlTest, WithoutARendererNothingIsSentAndASpriteChangeWaitsForTheNextChange) {
    auto* bare = engine::SceneObject::Create("Bare")->AddComponent<SimpleInstancedMaterialControl>();
    bare->SetTint(engine::Color::red);
    EXPECT_EQ(bare->tint, engine::Color::red);
    EXPECT_EQ(bare->props.GetColor(engine::Material::PropertyToId("_Color")), engine::Color::red);

    control->SetEmission(0.4f);
    engine::Texture other;
    engine::Sprite changed;
    changed.texture = &other;
    renderer->sprite = &changed;
    control->UpdateData();
    engine::PropertyBlock block;
    renderer->GetPropertyBlock(block);
    EXPECT_EQ(block.GetTexture(engine::Material::PropertyToId("_MainTex")), &texture) << "not sent yet";
    control->SetEmission(0.2f);
    renderer->GetPropertyBlock(block);
    EXPECT_EQ(block.GetTexture(engine::Material::PropertyToId("_MainTex")), &other);
    EXPECT_FALSE(block.HasVector(engine::Material::PropertyToId("_Color")))
        << "the old tint went with the block";
}

// The start-of-shift highlight plays once per profile and object name, only in its level, and stops after
// 2.5 s; a control made while its sprite renderer had no sprite never plays it.
TEST_F(MaterialControlTest, TheStartOfShiftHighlightPlaysOncePerNameInItsLevel) {
    LevelBalancing level, other;
    auto* scheduler = engine::SceneObject::Create("Level")->AddComponent<LevelScheduler>();
    LevelComposition composition;
    auto blinks = [](const SimpleInstancedMaterialControl* c) {
        return std::count(c->requests.begin(), c->requests.end(), "HighlightBlink");
    };
    control->highlightBalancing = &level;
    scheduler->CurrentLevel = &other;
    KTN::GameEventSystem::Events().startOfShift.Invoke(&composition);
    EXPECT_EQ(blinks(control), 0) << "another level";

    scheduler->CurrentLevel = &level;
    KTN::GameEventSystem::Events().startOfShift.Invoke(&composition);
    EXPECT_EQ(blinks(control), 1);
    EXPECT_EQ(KTN::PlayerData::LoadInt("highlight_key_Desk", 0), 1);
    Over(49);
    EXPECT_GT(control->emission, 0.0f) << "still blinking at 2.45 s";
    Over(1);
    EXPECT_FLOAT_EQ(control->emission, 0.0f) << "stopped at 2.5 s";
    Over(5);
    EXPECT_FLOAT_EQ(control->emission, 0.0f);
    KTN::GameEventSystem::Events().startOfShift.Invoke(&composition);
    EXPECT_EQ(blinks(control), 1) << "once per profile";

    engine::SceneObject* late = engine::SceneObject::Create("Lamp");
    auto* lateRenderer = late->AddComponent<engine::SpriteRenderer>();
    auto* lateControl = late->AddComponent<SimpleInstancedMaterialControl>();
    lateRenderer->sprite = &sprite;
    lateControl->highlightBalancing = &level;
    KTN::GameEventSystem::Events().startOfShift.Invoke(&composition);
    EXPECT_EQ(blinks(lateControl), 0) << "made without a sprite";
}

// A multiple control repeats its operations on its active child controls and skips inactive ones; with no
// child controls it acts alone, and a flick never reaches the children.
TEST_F(MaterialControlTest, AMultipleControlRepeatsOnItsActiveChildrenButFlicksAlone) {
    engine::SceneObject* cart = engine::SceneObject::Create("Cart");
    cart->SetActive(false);
    auto* cartRenderer = cart->AddComponent<engine::SpriteRenderer>();
    auto* multiple = cart->AddComponent<MultipleInstancedMaterialControl>();
    std::vector<engine::SpriteRenderer*> wheels;
    for (const char* name : {"Wheel", "Handle", "Hidden"}) {
        engine::SceneObject* part = engine::SceneObject::Create(name, cart->GetTransform());
        wheels.push_back(part->AddComponent<engine::SpriteRenderer>());
        part->AddComponent<SimpleInstancedMaterialControl>();
    }
    wheels[2]->GetSceneObject()->SetActive(false);
    cart->SetActive(true);
    EXPECT_EQ(multiple->controlled.size(), 3u) << "inactive ones are found too";

    multiple->SetObjectVisibility(false);
    EXPECT_FLOAT_EQ(DrawnTint(cartRenderer).a, 0.0f);
    EXPECT_FLOAT_EQ(DrawnTint(wheels[0]).a, 0.0f);
    EXPECT_FLOAT_EQ(DrawnTint(wheels[1]).a, 0.0f);
    EXPECT_FALSE(wheels[2]->HasPropertyBlock()) << "an inactive part is skipped";
    multiple->FlickBlink();
    runtime->StepFrames(5, kFrame);
    EXPECT_NE(DrawnTint(cartRenderer), (engine::Color{1, 1, 1, 0}));
    EXPECT_EQ(DrawnTint(wheels[0]), (engine::Color{1, 1, 1, 0})) << "a flick stays on the cart";

    // A list from content that names the control itself and a part that names the cart back ends.
    auto* handle = wheels[1]->GetSceneObject()->AddComponent<MultipleInstancedMaterialControl>();
    handle->controlled = {multiple};
    multiple->controlled.emplace_back(multiple);
    multiple->controlled.emplace_back(handle);
    multiple->SetObjectVisibility(true);
    EXPECT_FLOAT_EQ(DrawnTint(wheels[1]).a, 1.0f);

    engine::SceneObject* alone = engine::SceneObject::Create("Alone");
    auto* aloneRenderer = alone->AddComponent<engine::SpriteRenderer>();
    auto* single = alone->AddComponent<MultipleInstancedMaterialControl>();
    EXPECT_TRUE(single->controlled.empty());
    single->FadeInEmission(0.5f, 0);
    runtime->Step(kFrame);
    engine::PropertyBlock block;
    aloneRenderer->GetPropertyBlock(block);
    EXPECT_FLOAT_EQ(block.GetFloat(engine::Material::PropertyToId("_Emission")), 0.5f);
}

class RetractableHandleTest : public GameTestFixture {};

TEST_F(RetractableHandleTest, ShowsTheClosedMeshWhileRetractedAndStartsOpened) {
    engine::SceneObject* luggage = engine::SceneObject::Create("Luggage");
    luggage->SetActive(false);
    auto* handle = luggage->AddComponent<RetractableHandle>();
    handle->openedMesh = engine::SceneObject::Create("Opened", luggage->GetTransform());
    handle->closedMesh = engine::SceneObject::Create("Closed", luggage->GetTransform());
    handle->closedMesh->SetActive(true);
    handle->openedMesh->SetActive(false);
    luggage->SetActive(true);  // created now: opened
    for (const bool retracted : {false, true, false}) {
        if (retracted != handle->Retracted()) handle->Retracted(retracted);
        EXPECT_EQ(handle->closedMesh->ActiveSelf(), retracted);
        EXPECT_EQ(handle->openedMesh->ActiveSelf(), !retracted);
    }
}
