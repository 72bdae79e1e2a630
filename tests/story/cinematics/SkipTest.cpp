#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/SceneObject.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "story/cinematics/Skip.h"

namespace {

constexpr float kFrame = 0.1f;

// A skip panel with its main panel, dialogue-skip panel, both buttons and their canvas group, and a record
// of the story events raised.
class SkipTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        engine::SceneObject* root = engine::SceneObject::Create("Skip");
        root->SetActive(false);
        skip = root->AddComponent<Skip>();
        skip->MainPanel = Child(root, "Panel");
        skip->MainPanel->SetActive(false);
        skip->DialogSkipPanel = Child(skip->MainPanel.Get(), "DialogSkip");
        skip->skipButtonCanvasGroup = skip->MainPanel->AddComponent<engine::CanvasGroup>();
        skip->SkipCutSceneButton =
            Child(skip->MainPanel.Get(), "SkipCutscene")->AddComponent<engine::Button>();
        skip->SkipDialogButton =
            Child(skip->DialogSkipPanel.Get(), "SkipDialog")->AddComponent<engine::Button>();
        root->SetActive(true);
        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = KTN::GameEventSystem::Events();
        events.destroyTimelineProps.AddListener(KTN::Listener::Of([this] { raised.push_back("props"); }));
        events.hideSkipDialogPanel.AddListener(KTN::Listener::Of(
            [this](bool hide) { raised.push_back(hide ? "hide dialog skip" : "show dialog skip"); }));
        events.cinematicSkipped.AddListener(KTN::Listener::Of([this] { raised.push_back("skipped"); }));
        events.dialogSkipped.AddListener(KTN::Listener::Of([this] { raised.push_back("dialog"); }));
    }
    static engine::SceneObject* Child(engine::SceneObject* parent, const char* name) {
        return engine::SceneObject::Create(name, parent->GetTransform());
    }
    void Seconds(float seconds) { runtime->StepFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
    bool PanelShown() const { return skip->MainPanel->ActiveSelf(); }
    bool SkipButtonShown() const { return skip->SkipCutSceneButton->GetSceneObject()->ActiveSelf(); }

    Skip* skip = nullptr;
    std::vector<std::string> raised;
};

TEST_F(SkipTest, ThePanelShowsHalfASecondAfterTheIntroAndItsSkipButtonLater) {
    EXPECT_EQ(Skip::Instance(), skip);
    KTN::GameEventSystem::Events().introStarted.Invoke(false);
    EXPECT_TRUE(Skip::ShowSkipAfterDialog());
    Seconds(0.4f);
    EXPECT_FALSE(PanelShown());
    Seconds(0.2f);
    EXPECT_TRUE(PanelShown());
    EXPECT_FALSE(SkipButtonShown());
    Seconds(2.2f);
    EXPECT_FALSE(SkipButtonShown());
    Seconds(0.4f);
    EXPECT_TRUE(SkipButtonShown()) << "2500 ms after the panel";

    KTN::GameEventSystem::Events().introStarted.Invoke(true);
    KTN::GameEventSystem::Events().introFinished.Invoke();
    EXPECT_FALSE(PanelShown());
    Seconds(1.0f);
    EXPECT_FALSE(PanelShown()) << "an in-game timeline never shows the panel";
}

TEST_F(SkipTest, TheSkipClearsTheTimelineThenReportsTheSkipAfterTheFade) {
    skip->MainPanel->SetActive(true);
    skip->SkipCutSceneButton->onClick.Invoke();
    EXPECT_EQ(raised, (std::vector<std::string>{"props", "show dialog skip"}));
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(Skip::Fading());
    Seconds(0.4f);
    EXPECT_EQ(raised.size(), 2u);
    Seconds(0.2f);
    EXPECT_FALSE(Skip::Fading());
    EXPECT_EQ(raised.back(), "skipped");
}

TEST_F(SkipTest, DisablingTheSkipHidesTheButtonsTwoSecondsAndFadesThemIn) {
    for (bool value : {false, true}) {
        skip->skipButtonCanvasGroup->alpha = 1.0f;
        KTN::GameEventSystem::Events().timelineSkipDisable.Invoke(value);
        EXPECT_EQ(skip->skipButtonCanvasGroup->alpha, 0.0f) << value;
        Seconds(2.0f);
        EXPECT_TRUE(PanelShown()) << value;
        EXPECT_FALSE(skip->DialogSkipPanel->ActiveSelf()) << value;
        Seconds(0.5f);
        EXPECT_NEAR(skip->skipButtonCanvasGroup->alpha, 0.5f, 0.11f) << value;
        Seconds(0.7f);
        EXPECT_EQ(skip->skipButtonCanvasGroup->alpha, 1.0f) << value;
    }
}

TEST_F(SkipTest, AfterADisableAndAnEnableOneTapSkipsOneLine) {
    skip->GetSceneObject()->SetActive(false);
    skip->GetSceneObject()->SetActive(true);
    KTN::GameEventSystem::Events().dialogShown.Invoke();
    EXPECT_TRUE(skip->SkipDialogButton->GetSceneObject()->ActiveSelf());
    skip->SkipDialogButton->onClick.Invoke();
    EXPECT_EQ(raised, std::vector<std::string>{"dialog"});
    EXPECT_FALSE(skip->SkipDialogButton->GetSceneObject()->ActiveSelf());
}

}  // namespace
