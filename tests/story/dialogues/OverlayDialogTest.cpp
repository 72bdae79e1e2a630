/*
 * Overlay dialogues are played here on simulated frames, from the call that summons them to the
 * event that gives the level back. A test fills the shared dialog with characters and lines,
 * starts it through the manager, a starter component, a key or a timeline clip, then steps the
 * runtime until the popup's text or the event log shows the expected stage. The log said is the
 * shared record: Closed() searches it, so a test that plays a second dialogue must clear it first.
 * Further tests cover portrait lookup, loading a damaged dialogue asset and the backdrop behind
 * the popup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../level/LevelTestFixture.h"
#include "app/effects/CameraGroup.h"
#include "app/ui/PopupList.h"
#include "app/ui/PopupManager.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PlayableDirector.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/TimelineAsset.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "story/cinematics/CinematicOverlayDialogBehaviour.h"
#include "story/cinematics/InGameCinematicSceneLoader.h"
#include "story/dialogues/OverlayDialog.h"
#include "story/dialogues/OverlayDialogManager.h"
#include "story/dialogues/OverlayDialogPopup.h"
#include "tools/testscene/LevelDesignChecks.h"

namespace {

// A level with the overlay dialogue popup (two slots, a name panel, a text box), a manager, a loader and
// a camera group with its two overlay anchors. Each character's scene "Scenes/<name>" holds one
// OverlayDialogCharacterScene at the origin. The dialogue events are logged with their values.
class OverlayDialogTest : public LevelFixture {
protected:
    // The base fixture comes first, since the canvas, scene objects and events used below rest on
    // it. The popup template must be complete and registered before a test summons a dialogue,
    // because the popup on the stack is made from it.
    void SetUp() override {
        LevelFixture::SetUp();
        MainCanvas();
        popupTemplate = Template<OverlayDialogPopup>("OverlayDialogPopup");
        auto* panel = ChildWith<engine::RectTransform>(popupTemplate, "NamePanel");
        ChildWith<engine::RichText>(panel, "Name");
        popupTemplate->characterNameRect = panel;
        // The number of slots is the limit on characters: with these two, a cast of three is
        // refused with an error. A test that needs more adds a slot to the template before it
        // summons.
        for (const char* slot : {"LeftSlot", "RightSlot"})
            popupTemplate->uiCharacters.push_back({ChildWith<engine::RectTransform>(popupTemplate, slot)});
        popupTemplate->textArea = ChildWith<engine::RichText>(popupTemplate, "Text");
        KTN::PopupManager::popupList()->overlayDialogPopup = popupTemplate;

        auto* cameras = engine::SceneObject::Create("Cameras")->AddComponent<CameraGroup>();
        // The anchors lie at z 0 while the characters are built at z 5. The expected position (-3,
        // 1, 5) thus shows that x and y come from the anchor and z stays the character's own.
        cameras->OverlayDaialogAnchorLeft = Anchor("Left", {-3.0f, 1.0f, 0.0f});
        cameras->OverlayDaialogAnchorRight = Anchor("Right", {3.0f, 1.0f, 0.0f});
        manager = engine::SceneObject::Create("Overlay")->AddComponent<OverlayDialogManager>();
        loader = engine::SceneObject::Create("Loader")->AddComponent<InGameCinematicSceneLoader>();
        for (auto [name, type] : {std::pair{"Vinna", OverlayCharacterType::Vinna},
                                  std::pair{"Froggy", OverlayCharacterType::Froggy},
                                  std::pair{"Mirror", OverlayCharacterType::Mirror}}) {
            const std::string path = std::string("Scenes/") + name;
            // The builder is kept and called when the scene is loaded, long after this loop has
            // moved on, so it captures name and type by value. The name points to a string literal
            // and stays valid.
            runtime->Scenes().RegisterBuilder(path, [name, type](engine::Scene&) {
                auto* character =
                    engine::SceneObject::Create(name)->AddComponent<OverlayDialogCharacterScene>();
                character->Character = type;
                character->Transform = character->GetTransform();
                character->GetTransform()->SetPosition({0.0f, 0.0f, 5.0f});
            });
        }
        KTN::EventHolder& events = Events();
        // The context stays in scope while the listeners below are added. It is keyed by the
        // address of said, the same key that TearDown uses to remove them.
        auto context = KTN::GameEventSystem::Context(&said);
        // Makes a listener that appends its name and value, so a freeze event with true becomes
        // "freeze(true)". Tests compare whole vectors of these strings, which checks the order of
        // events as well as their presence.
        auto flag = [this](const char* name) {
            return KTN::Listener::Of([this, name](bool value) {
                said.push_back(name + std::string(value ? "(true)" : "(false)"));
            });
        };
        events.freezeSceneOnOverlayDialog.AddListener(flag("freeze"));
        events.overlayDialog.AddListener(flag("overlayDialog"));
    }
    // The listeners hold this fixture's pointer, so they are removed before the base fixture is
    // taken down and before said is destroyed.
    void TearDown() override {
        KTN::GameEventSystem::UnregisterFromAllEvents(&said);
        LevelFixture::TearDown();
    }
    static engine::Transform* Anchor(const char* name, glm::vec3 position) {
        engine::Transform* anchor = engine::SceneObject::Create(name)->GetTransform();
        anchor->SetPosition(position);
        return anchor;
    }
    // The order of the list matters: the first character goes to the left anchor, later ones to
    // the right. The path built here must equal one registered in SetUp, such as "Scenes/Froggy",
    // for the scene to be found.
    void Cast(std::initializer_list<OverlayCharacterType> characters) {
        for (OverlayCharacterType character : characters)
            dialog.Characters.push_back({{"Scenes/" + OverlayCharacterName(character)}, character});
    }
    // Adds one line with a single animation entry that names a character but has no clips. The
    // test for missing clips depends on that; other tests can ignore the error it logs. The
    // animated character need not be in the cast.
    void Line(OverlayCharacterType animated, const std::string& text) {
        CharacterDialogStep step;
        step.DialogAnimations.push_back({});
        step.DialogAnimations.back().Character = animated;
        step.Text = text;
        dialog.DialogTimeline.push_back(step);
    }
    OverlayDialogPopup* Popup() const { return KTN::PopupManager::GetFromStack<OverlayDialogPopup>(); }
    // Gives an empty string while no popup is on the stack or it has no text area, so StepUntil
    // can poll it from the first frame, before the popup opens.
    std::string Shown() const {
        const OverlayDialogPopup* popup = Popup();
        return popup && popup->textArea ? popup->textArea->text : "";
    }
    // A character that is not present gives (-100, -100, -100), a place no test expects, so a
    // missing character fails the comparison instead of dereferencing null. Empty entries in the
    // list are passed over.
    glm::vec3 At(OverlayCharacterType type) const {
        for (const auto& character : manager->CurrentCharacters)
            if (character && character->Character == type) return character->GetTransform()->GetPosition();
        return glm::vec3(-100.0f);
    }
    // Looks at the whole log and not at the popup, so it stays true once a dialogue has closed.
    // Without said.clear() before the next dialogue, a wait on it would end at once.
    bool Closed() const { return std::find(said.begin(), said.end(), "freeze(false)") != said.end(); }

    // The manager is given a pointer to this object, so it is kept in the fixture and outlasts the
    // frames in which the dialogue plays.
    OverlayDialog dialog;
    OverlayDialogPopup* popupTemplate = nullptr;
    OverlayDialogManager* manager = nullptr;
    InGameCinematicSceneLoader* loader = nullptr;
    // Holds the event log, and its address is also the key under which the listeners are
    // registered.
    std::vector<std::string> said;
};

TEST_F(OverlayDialogTest, AGameplayDialoguePlacesItsCharactersPlaysEachLineOnATapAndGivesTheLevelBack) {
    Cast({OverlayCharacterType::Froggy, OverlayCharacterType::Vinna});
    Line(OverlayCharacterType::Mirror, "Who is there?");
    Line(OverlayCharacterType::Froggy, "Only me.");
    // Pausing the loader and raising the freeze happen inside this call: both are checked before a
    // single frame is stepped.
    manager->SummonDialog(&dialog);
    EXPECT_TRUE(loader->Pause);
    EXPECT_EQ(said, std::vector<std::string>{"freeze(true)"});
    // A line whose animated character is absent still shows.
    ASSERT_TRUE(StepUntil([this] { return Shown() == "Who is there?"; }));
    // The text can appear before the characters have been put in place, so a further 0.2 s passes
    // before their positions are read.
    runtime->Step(0.2f);
    EXPECT_EQ(At(OverlayCharacterType::Froggy), glm::vec3(-3.0f, 1.0f, 5.0f))
        << "the first character at the left anchor";
    EXPECT_EQ(At(OverlayCharacterType::Vinna), glm::vec3(3.0f, 1.0f, 5.0f));
    EXPECT_EQ(manager->CurrentCharacters.size(), 2u);
    runtime->Step(1.0f);
    EXPECT_EQ(Shown(), "Who is there?") << "each line waits for a tap";
    // The first tap moves from line one to line two. The second finds no line left and closes the
    // dialogue.
    Popup()->FastForward();
    ASSERT_TRUE(StepUntil([this] { return Shown() == "Only me."; }));
    Popup()->FastForward();
    ASSERT_TRUE(StepUntil([this] { return Closed(); }));
    EXPECT_FALSE(loader->Pause);
    EXPECT_EQ(said, (std::vector<std::string>{"freeze(true)", "freeze(false)"}));
    // Unloading a character's scene may end some frames after freeze(false), so its absence is
    // waited for, not checked at once.
    ASSERT_TRUE(StepUntil([this] { return runtime->Scenes().GetSceneByPath("Scenes/Froggy") == nullptr; }));
}

TEST_F(OverlayDialogTest, ANullSummonPlaysTheTestDialogueWithTheSecondAndThirdCharactersAtTheRight) {
    // The third slot must be on the template before the summon. With only two, this cast of three
    // would be refused and no line would appear.
    popupTemplate->uiCharacters.push_back({ChildWith<engine::RectTransform>(popupTemplate, "ThirdSlot")});
    Cast({OverlayCharacterType::Vinna, OverlayCharacterType::Froggy, OverlayCharacterType::Mirror});
    Line(OverlayCharacterType::Vinna, "All here.");
    manager->dialogTest = &dialog;
    // With a null argument the manager falls back to dialogTest, which therefore has to be set
    // beforehand.
    manager->SummonDialog(nullptr);
    ASSERT_TRUE(StepUntil([this] { return Shown() == "All here."; }));
    runtime->Step(0.2f);
    EXPECT_EQ(At(OverlayCharacterType::Vinna), glm::vec3(-3.0f, 1.0f, 5.0f));
    EXPECT_EQ(At(OverlayCharacterType::Froggy), glm::vec3(3.0f, 1.0f, 5.0f));
    // There are only two anchors, so the third character shares the right one with the second and
    // both end at exactly (3, 1, 5).
    EXPECT_EQ(At(OverlayCharacterType::Mirror), glm::vec3(3.0f, 1.0f, 5.0f));
}

TEST_F(OverlayDialogTest, ADialogueFromATimelineResumesItsDirectorOnClosing) {
    engine::TimelineAsset timeline;
    timeline.duration = 10.0;
    auto* director =
        engine::SceneObject::Create("CinematicDirector")->AddComponent<engine::PlayableDirector>();
    director->Play(&timeline);
    // The director is put on hold before the summon, so the Playing state checked at the end can
    // only come from the dialogue resuming it.
    director->Pause();
    Cast({OverlayCharacterType::Vinna});
    Line(OverlayCharacterType::Vinna, "Hello.");
    manager->SummonDialogFromCine(&dialog, director);
    ASSERT_TRUE(StepUntil([this] { return Shown() == "Hello."; }));
    // Skipping ends the dialogue from its current line, and the director is resumed on this route
    // too, not just after a last tap.
    Popup()->SkipDialog();
    ASSERT_TRUE(StepUntil([this] { return Closed(); }));
    EXPECT_EQ(director->state(), engine::PlayState::Playing);
    // A dialogue from a timeline raises overlayDialog(true) where a gameplay one raises
    // freeze(true), and it leaves the loader unpaused. Closing still raises freeze(false), which
    // is why Closed() works for both kinds.
    EXPECT_EQ(said, (std::vector<std::string>{"overlayDialog(true)", "freeze(false)"}));
    EXPECT_FALSE(loader->Pause);
}

TEST_F(OverlayDialogTest, MoreCharactersThanSlotsIsAnErrorAndNothingLoads) {
    Cast({OverlayCharacterType::Vinna, OverlayCharacterType::Froggy, OverlayCharacterType::Mirror});
    Line(OverlayCharacterType::Vinna, "Never shown.");
    engine::LogCapture log;
    manager->SummonDialog(&dialog);
    // One second gives a load that was wrongly started the time to show itself, so the missing
    // scene and empty text below mean something.
    runtime->Step(1.0f);
    // In the message 3 is the size of the cast and 2 the number of slots on the template. The
    // count of 1 also rules out an error repeated on later frames.
    EXPECT_EQ(log.Count(engine::LogType::Error,
                        "You set too many initial characters for dialog = 3. Maximun characters = 2 "),
              1);
    EXPECT_EQ(runtime->Scenes().GetSceneByPath("Scenes/Vinna"), nullptr);
    EXPECT_EQ(Shown(), "");
}

TEST_F(OverlayDialogTest, AnAnimationWithoutClipsIsAnErrorAndTheLineStillShows) {
    Cast({OverlayCharacterType::Vinna});
    Line(OverlayCharacterType::Vinna, "No clips.");
    // The capture begins before the summon so that errors logged inside that call are counted as
    // well.
    engine::LogCapture log;
    manager->SummonDialog(&dialog);
    ASSERT_TRUE(StepUntil([this] { return Shown() == "No clips."; }));
    // The animation may be handled after its text is shown, so another 0.1 s passes before the
    // error is counted.
    runtime->Step(0.1f);
    EXPECT_EQ(log.Count(engine::LogType::Error, "There is no clips in overlay dialog"), 1);
}

TEST_F(OverlayDialogTest, EveryStarterKindSummonsTheDialogueAndOneWithoutStepsClosesAtOnce) {
    // The dialogue has neither characters nor steps in this test, so it closes without a tap. The
    // start is still visible, since freeze(true) is raised inside the call.
    dialog.SummonPlayable();
    EXPECT_EQ(said, std::vector<std::string>{"freeze(true)"});
    ASSERT_TRUE(StepUntil([this] { return Closed(); }));
    said.clear();
    engine::SceneObject* object = engine::SceneObject::Create("Starter");
    // The object is inactive while the component is added, so the dialogue is assigned before the
    // component starts. Activating it then sets the summon going.
    object->SetActive(false);
    object->AddComponent<StoryTellingStarter>()->OverlayDialog = &dialog;
    object->SetActive(true);
    runtime->Step(0.1f);
    EXPECT_TRUE(loader->Pause);
    ASSERT_TRUE(StepUntil([this] { return Closed(); }));
    // The scene's own starter neither pauses nor freezes the level.
    said.clear();
    // The same sequence with the other starter gives a log with freeze(false) alone: the close is
    // announced although no freeze came before it.
    engine::SceneObject* own = engine::SceneObject::Create("OwnStarter");
    own->SetActive(false);
    own->AddComponent<OverlayDialogStarter>()->Dialog = &dialog;
    own->SetActive(true);
    runtime->Step(0.1f);
    EXPECT_FALSE(loader->Pause);
    ASSERT_TRUE(StepUntil([this] { return Closed(); }));
    EXPECT_EQ(said, std::vector<std::string>{"freeze(false)"});
}

TEST_F(OverlayDialogTest, TheTapIndicatorLetsTheScreenSleepOnlyWhileALineWaits) {
    engine::SceneObject::Create("Continue")->AddComponent<ClickToContinue>();
    // One step lets the component start and listen before the first event is raised; an event sent
    // earlier could be missed.
    runtime->Step(0.1f);
    Events().dialogShown.Invoke();
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::SystemSetting);
    Events().dialogSkipped.Invoke();
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::NeverSleep);
}

TEST(OverlayDialogCharacterTest, APortraitFallsBackToCommonAndNamesWhatIsMissing) {
    engine::Sprite common, smile;
    // One portrait lookup: the states the character has, the state asked for, the sprite expected
    // (null for none) and the error texts that must each be logged once.
    struct Case {
        std::vector<OverlayCharacterStateInfo> states;
        OverlayCharacterState asked;
        engine::Sprite* expected;
        std::vector<std::string> errors;
    };
    // In the third row Sad is asked for and only Smile exists: the lookup reports state 3 as
    // missing, tries Common, reports that as missing too and gives null. In the last row an entry
    // for Angry exists but its sprite is null, which has an error of its own with state 6.
    const std::vector<Case> cases = {
        {{{&common, OverlayCharacterState::Common}, {&smile, OverlayCharacterState::Smile}},
         OverlayCharacterState::Smile,
         &smile,
         {}},
        {{{&common, OverlayCharacterState::Common}},
         OverlayCharacterState::Sad,
         &common,
         {"Can't find character info on Froggy by state 3, trying to use Common state"}},
        {{{&smile, OverlayCharacterState::Smile}},
         OverlayCharacterState::Sad,
         nullptr,
         {"Can't find character info on Froggy by state 3, trying to use Common state",
          "No common state info for character Froggy"}},
        {{{nullptr, OverlayCharacterState::Angry}},
         OverlayCharacterState::Angry,
         nullptr,
         {"Can't find sprite on state 6, character - Froggy"}},
    };
    for (const Case& c : cases) {
        OverlayDialogCharacter character;
        character.SetName("Froggy");
        character.States = c.states;
        // A new capture for each case keeps the counts apart; the "by state 3" error occurs in two
        // rows and would otherwise be counted twice.
        engine::LogCapture log;
        EXPECT_EQ(character.GetSprite(c.asked), c.expected);
        for (const std::string& error : c.errors)
            EXPECT_EQ(log.Count(engine::LogType::Error, error), 1) << error;
    }
}

}  // namespace

namespace {

TEST_F(OverlayDialogTest, TheKeyHPlaysTheTestDialogueInDevelopmentBuilds) {
    // The first press comes while dialogTest is still null and must do nothing. This differs from
    // calling SummonDialog with null and a test dialogue set.
    runtime->GetInput().InjectKeyDown("H");
    runtime->Step(0.1f);
    EXPECT_TRUE(said.empty()) << "nothing without a test dialogue";
    manager->dialogTest = &dialog;
    // The key is injected again because the earlier press belongs to a step that has already run.
    runtime->GetInput().InjectKeyDown("H");
    runtime->Step(0.1f);
#ifdef GAME_DEVELOPMENT
    // The test dialogue has no steps, yet after 0.1 s the log holds only its start. Other builds
    // ignore the key, so there the log must stay empty.
    EXPECT_EQ(said, std::vector<std::string>{"freeze(true)"});
#else
    EXPECT_TRUE(said.empty());
#endif
}

}  // namespace

namespace {

// The overlay dialogue fixture with a 10 s timeline on "CinematicDirector" holding one overlay-dialogue
// clip from 1 s to 1.5 s.
class OverlayDialogTrackTest : public OverlayDialogTest {
protected:
    // The clip's Dialog is left unset here: one test assigns it before playing, the other relies
    // on its absence. The name "Talk" is given so that the error message can be matched against
    // it.
    void SetUp() override {
        OverlayDialogTest::SetUp();
        timeline.duration = 10.0;
        director = engine::SceneObject::Create("CinematicDirector")->AddComponent<engine::PlayableDirector>();
        director->playableAsset = &timeline;
        auto* track = timeline.CreateTrack<CinematicOverlayDialogTrack>("Overlay");
        clip = track->CreateClip<CinematicOverlayDialogClip>(1.0, 0.5).Asset<CinematicOverlayDialogClip>();
        clip->SetName("Talk");
    }
    // The track and the clip are created through this timeline, and director and clip are plain
    // pointers that the fixture never frees.
    engine::TimelineAsset timeline;
    engine::PlayableDirector* director = nullptr;
    CinematicOverlayDialogClip* clip = nullptr;
};

TEST_F(OverlayDialogTrackTest, TheClipHoldsTheTimelineUntilTheDialogueCloses) {
    Cast({OverlayCharacterType::Vinna});
    Line(OverlayCharacterType::Vinna, "From the timeline.");
    clip->Dialog = &dialog;
    director->Play();
    ASSERT_TRUE(StepUntil([this] { return Shown() == "From the timeline."; }));
    // The director was started with Play() and nothing in the test pauses it, so the paused state
    // comes from the clip, which holds the timeline while the line waits for a tap.
    EXPECT_EQ(director->state(), engine::PlayState::Paused);
    EXPECT_FALSE(loader->Pause) << "a timeline's dialogue leaves the level's pause alone";
    Popup()->FastForward();
    ASSERT_TRUE(StepUntil([this] { return Closed(); }));
    EXPECT_EQ(director->state(), engine::PlayState::Playing);
    // Compared with SummonDialogFromCine called directly, the log has an extra
    // overlayDialog(false) in front, so that event comes from playing the track. The true value
    // follows when the dialogue is summoned.
    EXPECT_EQ(said,
              (std::vector<std::string>{"overlayDialog(false)", "overlayDialog(true)", "freeze(false)"}));
}

TEST_F(OverlayDialogTrackTest, AClipWithNothingToPlayIsAnErrorAndTheTimelinePlaysOn) {
    engine::LogCapture log;
    director->Play();
    // Fifteen steps of 0.1 s bring the timeline to about 1.5 s, past the clip's start at 1 s.
    // Several of those frames fall within the clip, and the error must still be logged only once.
    runtime->StepFrames(15, 0.1f);
    EXPECT_EQ(log.Count(engine::LogType::Error, "The overlay dialog clip Talk has no dialog or minigame"), 1);
    EXPECT_EQ(director->state(), engine::PlayState::Playing);
    // A timeline held by the clip would stay near 1 s; a time above 1.2 s shows that it ran on.
    EXPECT_GT(director->time, 1.2);
}

}  // namespace

namespace {

// Writes a dialogue asset with some unusable values and loads it through the resource system, to
// show that one bad entry does not lose the rest.
class OverlayDialogAssetTest : public GameTestFixture {
protected:
    // The file is written in the constructor, which the test framework runs before SetUp, so the
    // content exists by the time the fixture is set up.
    OverlayDialogAssetTest() {
        // Three values are of the wrong kind: the number 7 as a scene, "nobody" as a character and
        // the number 5 as a text. They account for the three or more error lines expected below.
        WriteContent("Resources/Dialogs/Bad.asset.json",
                     R"({"type": "OverlayDialog", "fields": {"Characters": [
                        {"Scene": {"path": "Scenes/Froggy"}, "Character": 1}, {"Scene": 7, "Character": "nobody"}],
                        "DialogTimeline": [{"Character": 0, "Text": "ok"}, {"Text": 5}]}})");
    }
};

TEST_F(OverlayDialogAssetTest, ABadEntryIsAnErrorLineNamingTheFileAndABadCharacterIsLeftOut) {
    engine::LogCapture log;
    // The asset is asked for without the "Resources/" folder and the ".asset.json" ending. The
    // cast gives null for a failed load as well as for another asset type, and the assertion below
    // stops the test on either.
    auto* dialog =
        dynamic_cast<OverlayDialog*>(engine::Runtime::Current().GetResources().LoadAsset("Dialogs/Bad"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_GE(log.Count(engine::LogType::Error, "Bad.asset.json"), 3);
    // The entries are counted from zero, so "character 1" in the message is the second one; only
    // the Froggy entry remains.
    const std::vector<OverlayDialogCharacterInfo> characters = dialog->ValidCharacters();
    ASSERT_EQ(characters.size(), 1u);
    EXPECT_EQ(characters[0].Scene.path, "Scenes/Froggy");
    EXPECT_EQ(log.Count(engine::LogType::Error, "Bad: character 1 left out"), 1);
    // A line with a bad text keeps its place, without text.
    ASSERT_EQ(dialog->DialogTimeline.size(), 2u);
    EXPECT_EQ(dialog->DialogTimeline[0].Text, "ok");
}

}  // namespace

namespace {

// With a level environment in the scene the dialogue's backdrop stands behind it, showing the dialogue's
// background on its root and its first child; without one there is none.
TEST_F(OverlayDialogTest, ABackdropStandsAtTheLevelsEnvironmentOnlyWhenThereIsOne) {
    // The template is inactive, so it is not itself the visible backdrop. It has a renderer on its
    // root and another on its child, because both must receive the dialogue's background.
    engine::SceneObject* backdropTemplate = engine::SceneObject::Create("Blur");
    backdropTemplate->SetActive(false);
    backdropTemplate->AddComponent<engine::SpriteRenderer>();
    engine::SceneObject::Create("Inner", backdropTemplate->GetTransform())
        ->AddComponent<engine::SpriteRenderer>();
    popupTemplate->blurTemplate = backdropTemplate;
    popupTemplate->blurZPosition = -24.0f;
    engine::Sprite background;
    dialog.Background = &background;
    Cast({OverlayCharacterType::Froggy});
    Line(OverlayCharacterType::Froggy, "Hello.");

    manager->SummonDialog(&dialog);
    ASSERT_TRUE(StepUntil([this] { return Shown() == "Hello."; }));
    EXPECT_FALSE(Popup()->blur.IsAlive()) << "no environment, no backdrop";
    // The first dialogue has to close before the environment is added, so that the second summon
    // opens a popup which finds it.
    Popup()->FastForward();
    ASSERT_TRUE(StepUntil([this] { return Closed(); }));

    engine::SceneObject* environment = engine::SceneObject::Create("Environment");
    environment->GetTransform()->SetPosition({1.0f, 2.0f, 3.0f});
    // This component is what marks the object as the level's environment.
    environment->AddComponent<EnvironmentChecker>();
    said.clear();
    manager->SummonDialog(&dialog);
    ASSERT_TRUE(StepUntil([this] { return Shown() == "Hello."; }));
    engine::SceneObject* backdrop = Popup()->blur.Get();
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->GetTransform()->GetParent(), environment->GetTransform());
    // The backdrop takes x and y from the environment and adds blurZPosition to its z: 3 + (-24) =
    // -21.
    EXPECT_EQ(backdrop->GetTransform()->GetPosition(), glm::vec3(1.0f, 2.0f, -21.0f));
    // The template was switched off, so the copy must have been switched on when it was placed.
    EXPECT_TRUE(backdrop->ActiveSelf());
    EXPECT_EQ(backdrop->GetComponent<engine::SpriteRenderer>()->sprite.Get(), &background);
    EXPECT_EQ(backdrop->GetTransform()
                  ->Children()
                  .front()
                  ->GetSceneObject()
                  ->GetComponent<engine::SpriteRenderer>()
                  ->sprite.Get(),
              &background);
}

}  // namespace
