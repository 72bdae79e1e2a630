/*
 * Checks what the nodes of the world map show and do: revealing new stars and rewards, unlocking
 * the following node, and answering taps with a popup. A test saves results, dresses nodes inside
 * the callback given to BuildScreen, and then steps to chosen times with At. The stored result
 * holds both what was reached and what the map has already shown, and the difference between the
 * two drives each reveal. After a reveal the node saves the result, so a later visit stays quiet.
 * The screen's controls are blocked while a first completion and the unlock after it play.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/data/GameParameters.h"
#include "app/data/LevelBalancing.h"
#include "app/ui/PopupList.h"
#include "app/ui/PopupManager.h"
#include "app/ui/RichTextPopupDialog.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/AudioClip.h"
#include "engine/AudioMixer.h"
#include "engine/CanvasGroup.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "framework/AudioManager.h"
#include "framework/PlayerData.h"
#include "framework/SFX.h"
#include "framework/SFXSingletonPlayer.h"
#include "level/ScoreSystem.h"
#include "meta/mainscreen/MainScreenFixture.h"
#include "meta/worldmap/WorldMapLevelPopup.h"
#include "meta/worldmap/WorldMap_UI.h"

using engine::SceneObject;

namespace {

// The main screen with five lobby levels; the nodes it dresses have three stars, both reward markers with
// animators, an unlock animator and burst templates, and the map's sounds are heard through an audio manager.
class LevelNodeTest : public MainScreenFixture {
protected:
    LevelNodeTest() {
        WriteContent("Resources/Locations/Lobby.asset.json", R"({"type": "Location", "fields": {
            "shopUpgradeId": "location_lobby",
            "commonScenes": {"scenePaths": [{"path": "Scenes/LobbyCommon"}]},
            "levels": [{"balancing": {"asset": "Balancing/Lobby_1"}}, {"balancing": {"asset": "Balancing/Lobby_2"}},
                       {"balancing": {"asset": "Balancing/Lobby_3"}}, {"balancing": {"asset": "Balancing/Lobby_4"}},
                       {"balancing": {"asset": "Balancing/Lobby_5"}}]}})");
        // Only files 3 to 5 are written here. The level number is counted from zero, one below the
        // number in the file name, so Lobby_3 gets 2.
        for (int i = 3; i <= 5; ++i)
            WriteContent("Resources/Balancing/Lobby_" + std::to_string(i) + ".asset.json",
                         R"({"type": "LevelBalancing", "fields": {"levelNumber": )" + std::to_string(i - 1) +
                             R"(, "serviceDuration": 10000}})");
    }
    void SetUp() override {
        MainScreenFixture::SetUp();
        SceneObject* audio = SceneObject::Create("AudioManager");
        // The mixer has to be assigned before the manager is activated, so the object is held
        // inactive in between.
        audio->SetActive(false);
        auto* manager = audio->AddComponent<KTN::AudioManager>();
        manager->masterMixer = &mixer;
        audio->SetActive(true);
        GameParameters* parameters = GameParameters::Instance();
        parameters->worldMapAMG = mixer.AddGroup("Map");
        // The clip lasts 100 seconds, far longer than the tests step, so a sound once started is
        // still found by Playing when a check comes later.
        clip = std::make_unique<engine::AudioClip>("Chime", 100.0f);
        // The four effects share one clip. Playing tells them apart by the address of the effect,
        // not by what is heard.
        for (KTN::SFX* sound : {&first, &second, &third, &unlocked})
            sound->sounds.push_back({clip.get(), 1, 1, true});
        parameters->mapFirstStarSFX = &first;
        parameters->mapSecondStarSFX = &second;
        parameters->mapThirdSFX = &third;
        parameters->NodeUnlockedSFX = &unlocked;
        burst = SceneObject::Create("Burst");
        // An inactive template, copied under a node for each burst.
        burst->SetActive(false);
    }
    // Dresses a node of the level at `index`, following `before` when given.
    void Dress(WorldMapDayButton_UI* node, int index, WorldMapDayButton_UI* before = nullptr) {
        node->balancing = Level(index);
        node->mustBeCompleted = before;
        node->lockedButton = Child(node, "Locked");
        node->unlockedButton = Child(node, "Unlocked");
        for (const char* name : {"Star1", "Star2", "Star3"}) {
            node->stars.emplace_back(Child(node, name));
            // Stars start hidden, so each visible star was turned on by the node.
            node->stars.back()->SetActive(false);
        }
        for (auto* marker : {&node->mouseFound, &node->diamondFound}) {
            *marker = Child(node, "Marker");
            (*marker)->AddComponent<engine::Animator>()->SetEnabled(false);
            (*marker)->SetActive(false);
        }
        node->unlockAnimator = ChildWith<engine::Animator>(node, "Unlock");
        node->unlockAnimator->SetEnabled(false);
        node->canvasGroup = node->GetSceneObject()->AddComponent<engine::CanvasGroup>();
        node->unplayedObject = Child(node, "Unplayed");
        node->smallParticleVFX = burst;
        node->unlockParticleVFX = burst;
    }
    // The arguments come in pairs, the achieved value followed by what the map has already
    // displayed. A pair such as 2, 0 leaves two stars to reveal, while 2, 2 leaves none.
    static ScoreSystem::LevelResult Result(int stars, int shown, bool mouse, bool mouseShown, bool objective,
                                           bool objectiveShown) {
        ScoreSystem::LevelResult result;
        result.starsReached = stars;
        result.starsPreviouslyReached = shown;
        result.mouseFound = mouse;
        result.mouseDisplayedOnMap = mouseShown;
        result.objectiveCompleted = objective;
        result.objectiveDisplayedOnMap = objectiveShown;
        return result;
    }
    static int StarsShown(const WorldMapDayButton_UI* node) {
        int shown = 0;
        for (const auto& star : node->stars) shown += star->ActiveSelf() ? 1 : 0;
        return shown;
    }
    // Counts each transform in the node's hierarchy, inactive ones included, with the stars,
    // markers and the node itself among them. Only the difference between two calls tells how many
    // bursts were added.
    static int Bursts(const WorldMapDayButton_UI* node) {
        return static_cast<int>(
            node->GetSceneObject()->GetComponentsInChildren<engine::Transform>(true).size());
    }
    static bool Playing(const KTN::SFX& sound) {
        for (const auto& playing : KTN::SFXSingletonPlayer::Instance()->CurrentlyPlaying())
            if (playing.sfx.Get() == &sound) return true;
        return false;
    }
    // Steps 20 ms frames until `seconds` of game time have passed since the screen's first frame.
    void At(float seconds) {
        // Time only moves forward, so a test must ask for rising times. The small margin keeps
        // rounding in the summed frame times from adding one frame too many: from 0.06 to 0.9 it
        // is 42 frames.
        while (elapsed + 0.0001f < seconds) {
            runtime->Step(0.02f);
            elapsed += 0.02f;
        }
    }
    void BuildScreen(const std::function<void()>& configure) {
        Build(configure);
        // The build is counted as three frames of 0.02 seconds, and At continues from there.
        elapsed = 0.06f;
    }

    engine::AudioMixer mixer{"Master"};
    std::unique_ptr<engine::AudioClip> clip;
    KTN::SFX first, second, third, unlocked;
    SceneObject* burst = nullptr;
    float elapsed = 0.0f;
};

TEST_F(LevelNodeTest, AFirstPlayRevealsItsStarsAndRewardsThenUnlocksTheNextNode) {
    // Two stars, the mouse and the objective are achieved, and none of them has been displayed
    // yet.
    ScoreSystem::SaveLevelResult(Level(0), Result(2, 0, true, false, true, false));
    WorldMapDayButton_UI *played = nullptr, *next = nullptr;
    BuildScreen([&] {
        played = nodes[0][0];
        next = nodes[0][1];
        Dress(played, 0);
        Dress(next, 1, played);
    });
    // Recording starts after the build, so the list holds what is raised from the first At call
    // on.
    Record("firstResultPlayed", Events().firstResultPlayed);
    Record("mouseFoundOnLevel", Events().mouseFoundOnLevel);
    EXPECT_TRUE(next->lockedButton->ActiveSelf()) << "its predecessor has shown no stars yet";
    EXPECT_FALSE(next->canvasGroup->interactable) << "held while the first completion plays";
    EXPECT_TRUE(screen->blocked);
    At(0.9f);
    EXPECT_EQ(StarsShown(played), 0) << "the replay waits a second";
    At(1.1f);
    EXPECT_EQ(StarsShown(played), 2);
    // Each newly shown star has its own sound. With two stars the third one must stay silent.
    EXPECT_TRUE(Playing(first) && Playing(second));
    EXPECT_FALSE(Playing(third));
    EXPECT_FALSE(played->unplayedObject->ActiveSelf());
    for (auto* marker : {&played->mouseFound, &played->diamondFound}) {
        EXPECT_TRUE((*marker)->ActiveSelf());
        EXPECT_TRUE((*marker)->GetComponent<engine::Animator>()->IsEnabled());
    }
    EXPECT_EQ(Names(), (std::vector<std::string>{"mouseFoundOnLevel", "firstResultPlayed"}));
    // The displayed values now match the achieved ones, which keeps the next visit from playing
    // the reveal again.
    const auto stored = ScoreSystem::GetLevelResult(Level(0));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->starsPreviouslyReached, 2);
    EXPECT_TRUE(stored->mouseDisplayedOnMap && stored->objectiveDisplayedOnMap);

    // The next node: a second's wait, its sound and animation 0.2 s later, the burst 0.3 s later.
    const int before = Bursts(next);
    At(2.05f);
    EXPECT_FALSE(next->unlockAnimator->IsEnabled());
    // The times bracket each step: no animation by 2.05, animation but no burst by 2.35, and one
    // burst by 2.45. Changing a delay in the node means moving these limits too.
    At(2.35f);
    EXPECT_TRUE(next->unlockAnimator->IsEnabled());
    EXPECT_TRUE(Playing(unlocked));
    EXPECT_EQ(Bursts(next), before);
    At(2.45f);
    EXPECT_EQ(Bursts(next), before + 1);
    EXPECT_TRUE(next->canvasGroup->interactable);
    EXPECT_TRUE(screen->blocked) << "the controls come back half a second after the unlock";
    At(2.8f);
    EXPECT_FALSE(screen->blocked);
    // This animator has no controller, so no animation brings the unlocked look: the node takes it.
    EXPECT_TRUE(next->unlockedButton->ActiveSelf());
    EXPECT_FALSE(next->lockedButton->ActiveSelf());
    EXPECT_TRUE(next->unplayedObject->ActiveSelf());
}

// With a controller the unlock animation brings the unlocked look, so the node leaves its looks to it.
TEST_F(LevelNodeTest, AnUnlockAnimationWithItsControllerGivesTheUnlockedLook) {
    ScoreSystem::SaveLevelResult(Level(0), Result(1, 0, false, false, false, false));
    engine::AnimatorController controller;
    // One layer with one state is enough. What matters to the node is that the animator has a
    // controller at all.
    controller.layers.emplace_back();
    controller.layers.back().states.emplace_back().name = "Unlock";
    WorldMapDayButton_UI* next = nullptr;
    BuildScreen([&] {
        Dress(nodes[0][0], 0);
        next = nodes[0][1];
        Dress(next, 1, nodes[0][0]);
        next->unlockAnimator->runtimeAnimatorController = &controller;
    });
    // By this time the node without a controller in the previous test has its unlocked look. Here
    // the buttons are unchanged, although the animator runs.
    At(2.8f);
    EXPECT_TRUE(next->unlockAnimator->IsEnabled());
    EXPECT_TRUE(next->lockedButton->ActiveSelf());
    EXPECT_FALSE(next->unlockedButton->ActiveSelf());
}

TEST_F(LevelNodeTest, LaterVisitsRevealOnlyWhatIsNewAndSaveOnlyThen) {
    struct Case {
        const char* what;
        ScoreSystem::LevelResult stored;
        bool challenge;
        int stars;
        bool mouseShown, diamondShown, saved;
    };
    // In the first case only the third star is new. In the second the stars and the mouse were
    // shown before and the objective was never completed. In the third the mouse and the objective
    // are both unshown, but only the objective's diamond appears, because the level is a
    // challenge.
    const Case cases[] = {
        {"three after two", Result(3, 2, true, true, true, true), false, 3, true, true, true},
        {"nothing new", Result(2, 2, true, true, false, false), false, 2, true, false, false},
        {"a challenge", Result(1, 1, true, false, true, false), true, 1, false, true, true},
    };
    for (int i = 0; i < 3; ++i) {
        Level(i)->isChallenge = cases[i].challenge;
        ScoreSystem::SaveLevelResult(Level(i), cases[i].stored);
    }
    BuildScreen([&] {
        for (int i = 0; i < 3; ++i) Dress(nodes[0][i], i);
    });
    Record("firstResultPlayed", Events().firstResultPlayed);
    // A save would write back the result read at the first frame, without this mark.
    for (int i = 0; i < 3; ++i) {
        ScoreSystem::LevelResult marked = cases[i].stored;
        // The node still holds the result it read before, with a best score of 0. If it saves, the
        // 7 is overwritten by 0; if it has nothing new, the 7 stays.
        marked.bestScore = 7;
        ScoreSystem::SaveLevelResult(Level(i), marked);
    }
    At(1.5f);
    for (int i = 0; i < 3; ++i) {
        const Case& k = cases[i];
        const WorldMapDayButton_UI* node = nodes[0][i];
        EXPECT_EQ(StarsShown(node), k.stars) << k.what;
        EXPECT_EQ(node->mouseFound->ActiveSelf(), k.mouseShown) << k.what;
        EXPECT_EQ(node->diamondFound->ActiveSelf(), k.diamondShown) << k.what;
        EXPECT_EQ(ScoreSystem::GetLevelResult(Level(i))->bestScore == 0, k.saved) << k.what;
    }
    // Of the three nodes only the first has a new star, and that is its third, so the sounds of
    // the earlier stars are not repeated.
    EXPECT_TRUE(Playing(third));
    EXPECT_FALSE(Playing(first));
    // Each stored result has at least one star shown already, so none of them is a first
    // completion.
    EXPECT_EQ(Count("firstResultPlayed"), 0);
    EXPECT_FALSE(ScoreSystem::GetLevelResult(Level(2))->mouseDisplayedOnMap) << "a challenge shows no mouse";
}

// A stored result that is garbage or empty shows as a level never played, and the map goes on.
TEST_F(LevelNodeTest, AnUnreadableStoredResultShowsAsNeverPlayedAndIsKept) {
    const std::string garbage = "not a record at all";
    const auto key = [&](int i) {
        return ScoreSystem::KeyForLocationAndBalancing(Level(i)->location(), Level(i));
    };
    KTN::PlayerData::SaveString(key(0), garbage);
    KTN::PlayerData::SaveString(key(1), "");
    // Capturing begins before the build, since the nodes may read their results while the screen
    // is built.
    engine::LogCapture log;
    BuildScreen([&] {
        Dress(nodes[0][0], 0);
        Dress(nodes[0][1], 1, nodes[0][0]);
        // This level has no stored result at all, so it gives the plain never played look to
        // compare with.
        Dress(nodes[0][2], 2, nodes[0][1]);
    });
    At(2.0f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(StarsShown(nodes[0][i]), 0) << i;
        EXPECT_FALSE(nodes[0][i]->mouseFound->ActiveSelf()) << i;
    }
    EXPECT_TRUE(nodes[0][1]->lockedButton->ActiveSelf()) << "its predecessor reached no star";
    EXPECT_TRUE(nodes[0][2]->lockedButton->ActiveSelf());
    EXPECT_GE(log.Count(engine::LogType::Error, "is not a valid LevelResult"), 1);
    // The unreadable text is not replaced by a fresh record, because nothing was revealed and so
    // nothing is saved.
    EXPECT_EQ(KTN::PlayerData::LoadString(key(0), ""), garbage) << "kept for a later look";
}

TEST_F(LevelNodeTest, TheLastNodesFirstStarsOpenTheNextChapterAndHoldTheControlsUntilItsFollowerUnlocks) {
    ScoreSystem::SaveLevelResult(Level(0), Result(1, 0, false, false, false, false));
    WorldMapDayButton_UI *last = nullptr, *follower = nullptr;
    BuildScreen([&] {
        // The tenth node ends the first chapter and its follower starts the second, so the unlock
        // is played on another page of the map.
        last = nodes[0][9];
        follower = nodes[1][0];
        Dress(last, 0);
        last->switchPage = true;
        Dress(follower, 1, last);
    });
    EXPECT_TRUE(screen->blocked);
    // The stars have been shown by now and the page has changed, while the follower is still
    // waiting for its unlock.
    At(1.5f);
    EXPECT_EQ(screen->CurrentChapter(), 2);
    // Between 2.5 and 2.8 the half second after the unlock runs out and the controls return.
    At(2.5f);
    EXPECT_TRUE(screen->blocked);
    At(2.8f);
    EXPECT_FALSE(screen->blocked);
    EXPECT_TRUE(follower->unlockAnimator->IsEnabled());
}

TEST_F(LevelNodeTest, ATappedLockedNodeEasesToItThenExplainsWhyOncePerTap) {
    KTN::PopupList* list = KTN::PopupManager::popupList();
    list->dialogPopup = DialogTemplate<RichTextPopupDialog>("Dialog");
    BuildScreen([&] {
        Dress(nodes[0][0], 0);
        // The node at place 5 is locked because its predecessor has no stars. The one at place 6
        // has no predecessor and is locked by the flag alone, which selects the other message.
        Dress(nodes[0][4], 1, nodes[0][0]);
        Dress(nodes[0][5], 2);
        nodes[0][5]->forceLocked = true;
    });
    struct Case {
        int place;
        const char* message;
    };
    for (const Case& k : {Case{5, "Complete previous episode to unlock this one"},
                          Case{6, "Thanks for checking out the game! More levels coming soon."}}) {
        WorldMapDayButton_UI* node = nodes[0][k.place - 1];
        EXPECT_TRUE(node->lockedButton->ActiveSelf()) << k.place;
        // The second tap shows that closing the dialog leaves the node ready to move and explain
        // again.
        for (int tap = 0; tap < 2; ++tap) {
            node->OnButtonLockedClicked();
            EXPECT_EQ(node->lockedDialog.Get(), nullptr) << "not before the strip arrives";
            // 600 frames are 12 seconds, ample for the strip to ease to the node and for the
            // dialog to open after it.
            runtime->StepFrames(600, 0.02f);
            EXPECT_FLOAT_EQ(screen->nodesContent->anchoredPosition().x, screen->FocusX(k.place));
            KTN::BasePopupDialog* dialog = node->lockedDialog.Get();
            ASSERT_NE(dialog, nullptr) << k.place;
            EXPECT_EQ(dialog->title->GetComponent<engine::RichText>()->text, "Episode is locked");
            EXPECT_EQ(dialog->message->GetComponent<engine::RichText>()->text, k.message);
            // Called directly, without the movement, while the dialog is still open: the node must
            // keep the one it has.
            node->OpenLockedPopup();
            EXPECT_EQ(node->lockedDialog.Get(), dialog) << "one dialog at a time";
            // The answer clears the node's reference at once. The frames after it give the closing
            // dialog time to finish before the next tap.
            node->OnLockedDialogAnswer(0);
            EXPECT_EQ(node->lockedDialog.Get(), nullptr);
            runtime->StepFrames(30, 0.02f);
        }
    }
}

TEST_F(LevelNodeTest, AnUnlockedNodeOpensOneLevelPopupWithItsResultAndRemembersTheLevel) {
    KTN::PopupList* list = KTN::PopupManager::popupList();
    list->worldMapLevelPopup = Template<WorldMapLevelPopup>("LevelPopup");
    // All three stars were shown before, so no reveal blocks the controls when the node is tapped.
    ScoreSystem::SaveLevelResult(Level(0), Result(3, 3, false, false, false, false));
    BuildScreen([&] { Dress(nodes[0][0], 0); });
    WorldMapDayButton_UI* node = nodes[0][0];
    node->OnButtonClicked();
    // The popup appears only after the strip has moved to the node, as with a locked one.
    runtime->StepFrames(600, 0.02f);
    auto* popup = runtime->FindObjectOfType<WorldMapLevelPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->balancing, Level(0));
    ASSERT_TRUE(popup->levelResult);
    EXPECT_EQ(popup->levelResult->starsReached, 3);
    EXPECT_EQ(WorldMap_UI::lastSelectedlevel(), Level(0));
    // Skips the tap and the movement and asks for the popup directly while the first is still
    // open.
    node->OpenWorldMapPopup();
    EXPECT_EQ(runtime->FindObjectsOfType<WorldMapLevelPopup>().size(), 1u) << "an open popup blocks a second";
}

#if GAME_DEVELOPMENT
TEST_F(LevelNodeTest, TheUnlockCheatsOpenNodesButTheLastLevelsAndKeepThemUnlocked) {
    BuildScreen([&] {
        Dress(nodes[0][0], 0);
        Dress(nodes[0][1], 1, nodes[0][0]);
        Dress(nodes[0][2], 2, nodes[0][1]);
        nodes[0][2]->forceLocked = true;
    });
    screen->lastLevel = Level(1);
    // Number 0 covers the first level only, so the second gets no result.
    WorldMapDayButton_UI::UnlockLevelsUpToNumber(0);
    EXPECT_TRUE(ScoreSystem::HasLevelResult(Level(0)));
    EXPECT_FALSE(ScoreSystem::HasLevelResult(Level(1)));
    // Each node but the one with the last level gets a result and loses its forced lock. The
    // second node holds that last level and is skipped.
    WorldMapDayButton_UI::UnlockAllLevels();
    EXPECT_FALSE(ScoreSystem::HasLevelResult(Level(1))) << "the last level's node stays as it is";
    EXPECT_TRUE(ScoreSystem::HasLevelResult(Level(2)));
    EXPECT_FALSE(nodes[0][2]->forceLocked);
    // The locked look is taken away by hand. SetForLockedLevel would bring it back if the cheat
    // flag were not stored.
    nodes[0][1]->lockedButton->SetActive(false);
    nodes[0][1]->SetForLockedLevel();
    EXPECT_FALSE(nodes[0][1]->lockedButton->ActiveSelf())
        << "the stored cheat flag keeps every node unlocked";
    At(0.5f);
    EXPECT_TRUE(nodes[0][2]->unlockAnimator->IsEnabled());
}
#endif

}  // namespace
