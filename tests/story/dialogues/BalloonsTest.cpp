#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BalloonTemplates.h"
#include "GameTestFixture.h"
#include "app/ui/Balloon.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Canvas.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Texture.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "story/dialogues/BalloonManager.h"
#include "story/dialogues/DialogBalloon.h"

namespace {

constexpr float kFrame = 0.02f;

// A balloon manager and dialog balloon templates.
class BalloonsTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        manager = engine::SceneObject::Create("Balloons")->AddComponent<BalloonManager>();
        templates = std::make_unique<BalloonTemplates>();
    }
    template <class T = DialogBalloon>
    T* MakeTemplate(const char* name) {
        return templates->Make<T>(name);
    }
    void Frames(int count) { runtime->StepFrames(count, kFrame); }

    BalloonManager* manager = nullptr;
    std::unique_ptr<BalloonTemplates> templates;
};

TEST_F(BalloonsTest, ADialogBalloonWithoutTemplateOpensOnItsOwnCanvasAndGoesWithItWhenClosed) {
    manager->Parameters.dialogBalloonTemplate = MakeTemplate("Dialog");
    engine::Ref<DialogBalloon> balloon =
        manager->CreateDialogBalloon({1.0f, 2.0f, 0.0f}, {}, "Hello", nullptr);
    ASSERT_TRUE(balloon);
    engine::Ref<engine::Canvas> canvas = balloon->parentCanvas;
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->GetSceneObject()->GetName(), "DialogBalloonCanvas");
    EXPECT_EQ(canvas->sortingOrder, 500);
    EXPECT_EQ(canvas->GetTransform()->GetParent(), manager->GetTransform());
    EXPECT_EQ(balloon->GetText(), "Hello");

    Frames(2);
    EXPECT_TRUE(balloon->BalloonAnimator()->GetBool("Open"));
    balloon->Close(false);
    Frames(3);
    EXPECT_TRUE(balloon) << "alive while the closing state plays";
    Frames(10);
    EXPECT_FALSE(balloon);
    EXPECT_FALSE(canvas);
}

TEST_F(BalloonsTest, ABalloonInAnExistingCanvasLeavesTheCanvasWhenItGoes) {
    engine::Canvas* shared = engine::SceneObject::Create("Shared")->AddComponent<engine::Canvas>();
    engine::Ref<DialogBalloon> balloon =
        manager->CreateDialogBalloon({}, {}, "Hi", shared, MakeTemplate("Dialog"));
    ASSERT_TRUE(balloon);
    EXPECT_FALSE(balloon->parentCanvas);
    EXPECT_EQ(balloon->GetTransform()->GetParent(), shared->GetTransform());
    Frames(2);
    balloon->Close(false);
    Frames(15);
    EXPECT_FALSE(balloon);
    EXPECT_TRUE(shared->IsAlive());
}

TEST_F(BalloonsTest, TheEndOfEveryStoryClosesTheActiveDialogBalloons) {
    DialogBalloon* balloonTemplate = MakeTemplate("Dialog");
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    for (KTN::GameEvent<>* ending :
         {&events.introFinished, &events.outroFinished, &events.tellStoryFinished}) {
        engine::Ref<DialogBalloon> open = manager->CreateDialogBalloon({}, {}, "Open", balloonTemplate);
        engine::Ref<DialogBalloon> hidden = manager->CreateDialogBalloon({}, {}, "Hidden", balloonTemplate);
        hidden->GetSceneObject()->SetActive(false);
        Frames(2);
        ending->Invoke();
        EXPECT_TRUE(open->BalloonAnimator()->GetBool("Close"));
        EXPECT_FALSE(hidden->BalloonAnimator()->GetBool("Close"));
        Frames(15);
        EXPECT_FALSE(open);
        BalloonManager::ClearAllBalloons();
        Frames(1);
    }
}

class BalloonParametersTest : public GameTestFixture {
protected:
    BalloonParametersTest() {
        WriteContent("Resources/Parameters/BalloonParameters.asset.json",
                     R"({"type": "BalloonParameters", "fields": {"maxWidth": 250,
                         "pointers": [{"name": "Down", "spriteHeight": 12}, {"name": "Side"}],
                         "extraDialogBalloons": [{"name": "Phone"}]}})");
    }
};

TEST_F(BalloonParametersTest, TheParametersComeFromTheSettingsAsset) {
    auto* loaded = engine::SceneObject::Create("Balloons")->AddComponent<BalloonManager>();
    EXPECT_EQ(loaded->Parameters.maxWidth, 250.0f);
    EXPECT_EQ(loaded->Parameters.AllPointersName(), (std::vector<std::string>{"Down", "Side"}));
    EXPECT_EQ(loaded->Parameters.pointers[0].spriteHeight, 12.0f);
    EXPECT_EQ(loaded->Parameters.AllExtraBalloonsName(), std::vector<std::string>{"Phone"});
}

// A damaged asset: each bad field is an error line naming the file and the field, the rest is read.
class DamagedBalloonParametersTest : public GameTestFixture {
protected:
    DamagedBalloonParametersTest() {
        WriteContent("Resources/Parameters/BalloonParameters.asset.json",
                     R"({"type": "BalloonParameters", "fields": {"maxWidth": "wide",
                         "pointers": [{"name": "Down", "spriteHeight": "tall"}, {"name": "Side"}]}})");
    }
};

TEST_F(DamagedBalloonParametersTest, ABadFieldIsReportedAndTheRestIsRead) {
    engine::LogCapture log;
    auto* loaded = engine::SceneObject::Create("Balloons")->AddComponent<BalloonManager>();
    EXPECT_EQ(loaded->Parameters.maxWidth, BalloonParameters::kDefaultMaxWidth);
    EXPECT_EQ(loaded->Parameters.AllPointersName(), (std::vector<std::string>{"Down", "Side"}));
    int named = 0;
    for (const engine::LogLine& line : log.Lines())
        if (line.message.find("BalloonParameters") != std::string::npos &&
            (line.message.find("maxWidth") != std::string::npos ||
             line.message.find("spriteHeight") != std::string::npos))
            ++named;
    EXPECT_EQ(named, 2) << "one line for each bad field";
}

class DialogBalloonTest : public BalloonsTest {
protected:
    void SetUp() override {
        BalloonsTest::SetUp();
        font.fontFile = "DejaVuSans.ttf";
        manager->Parameters.minMaxPointerOffset = {-0.3f, 0.3f};
        manager->Parameters.minMaxCenterPointerOffset = {-0.1f, 0.1f};
        texture.width = 64;
        texture.height = 64;
        for (engine::Sprite** sprite : {&center, &left, &right}) {
            sprites.push_back(engine::Sprite::Create(&texture, {0, 0, 16, 8}));
            *sprite = sprites.back().get();
        }
        pointer = {"Down", center, left, right, 14.0f};
    }
    DialogBalloon* Open(const std::string& text) {
        DialogBalloon* balloonTemplate = MakeTemplate("Dialog");
        balloonTemplate->dialogText->font = &font;
        return manager->CreateDialogBalloon({}, {}, text, balloonTemplate);
    }

    engine::FontAsset font;
    engine::Texture texture;
    std::vector<std::unique_ptr<engine::Sprite>> sprites;
    engine::Sprite* center = nullptr;
    engine::Sprite* left = nullptr;
    engine::Sprite* right = nullptr;
    BalloonParameters::BalloonPointer pointer;
};

TEST_F(DialogBalloonTest, TheBodyFitsTheText) {
    for (const char* exclamation : {"!", " ! "}) {
        DialogBalloon* balloon = Open(exclamation);
        EXPECT_EQ(balloon->dialogText->fontSize, 100.0f) << exclamation;
        EXPECT_EQ(balloon->balloonRect->sizeDelta, glm::vec2(140.0f, 70.0f)) << exclamation;
    }

    DialogBalloon* longLine = Open("A line far too long to stand on one row of the balloon");
    EXPECT_EQ(longLine->balloonRect->sizeDelta.x, 200.0f + 20.0f) << "capped at the text area";

    DialogBalloon* shortLine = Open("Hi");
    float right = 0.0f;
    for (const engine::TextCharacter& character : shortLine->dialogText->characters())
        right = std::max(right, character.bottomRight.x);
    ASSERT_GT(right, 0.0f);
    EXPECT_FLOAT_EQ(shortLine->balloonRect->sizeDelta.x, right + 150.0f + 20.0f);
    EXPECT_FLOAT_EQ(shortLine->sizeFitter->anchoredPosition().x, 0.5f * (200.0f - (right + 150.0f)));
}

TEST_F(DialogBalloonTest, ThePointerIsPlacedClampedButChosenUnclamped) {
    DialogBalloon* balloon = Open("Hello");
    EXPECT_EQ(balloon->GetPointerHeight(), 0.0f) << "no pointer yet";
    engine::RectTransform* canvasRect = balloon->parentCanvas->GetComponent<engine::RectTransform>();
    canvasRect->sizeDelta = {400.0f, 300.0f};

    struct Case {
        float offset;
        engine::Sprite* sprite;
        float pointerX;
    };
    for (const Case& c : {Case{0.0f, center, 0.0f}, Case{0.2f, left, 80.0f}, Case{0.5f, left, 120.0f},
                          Case{-0.15f, right, -60.0f}, Case{-0.9f, right, -120.0f}}) {
        balloon->SetOffset(c.offset);
        balloon->SetPointer(pointer);
        EXPECT_EQ(balloon->pointerImage->sprite.Get(), c.sprite) << c.offset;
        EXPECT_FLOAT_EQ(balloon->pointerImage->rectTransform()->anchoredPosition().x, c.pointerX) << c.offset;
    }
    EXPECT_EQ(balloon->GetPointerHeight(), 14.0f);
    balloon->FitToText();
    const engine::RectTransform* own = balloon->GetComponent<engine::RectTransform>();
    EXPECT_EQ(own->sizeDelta.y, 14.0f + balloon->balloonRect->sizeDelta.y) << "lifted by the pointer";
    EXPECT_EQ(canvasRect->pivot, glm::vec2(0.5f, 0.0f));
}

TEST_F(DialogBalloonTest, OnlyABalloonThatPausesTheGameSaysItIsShown) {
    int shown = 0;
    {
        auto block = KTN::GameEventSystem::Context(this);
        KTN::GameEventSystem::Events().dialogShown.AddListener(KTN::Listener::Of([&shown] { ++shown; }));
    }
    Open("Pauses");
    EXPECT_EQ(shown, 1);

    DialogBalloon* quiet = MakeTemplate("Quiet");
    quiet->pausesGame = false;
    manager->CreateDialogBalloon({}, {}, "Goes on", quiet);
    manager->CreatePostBalloon({}, {}, "Posted", MakeTemplate<PostBalloon>("Post"));
    EXPECT_EQ(shown, 1);
}

TEST_F(DialogBalloonTest, FlipTurnsTheCanvasAndTheTextUpsideDownAndTheYOffsetLiftsTheBalloon) {
    DialogBalloon* balloon = Open("Hello");
    balloon->pointerImage = nullptr;
    balloon->GetTransform()->SetPosition({3.0f, 4.0f, 5.0f});
    balloon->FitToText();  // without a pointer it records where it stands
    const float canvasScale = balloon->parentCanvas->GetTransform()->localScale.y;
    balloon->Flip();
    EXPECT_EQ(balloon->parentCanvas->GetTransform()->localScale.y, -canvasScale);
    EXPECT_EQ(balloon->textRect->GetTransform()->localScale.y, -1.0f);
    balloon->BubbleYOffset = 2.0f;
    balloon->SETBALLOONPOSITION();
    EXPECT_EQ(balloon->GetTransform()->GetPosition(), glm::vec3(3.0f, 6.0f, 5.0f));
}

}  // namespace
