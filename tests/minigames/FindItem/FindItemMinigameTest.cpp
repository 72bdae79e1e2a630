/*
 * Checks how the find-item window lays out one asked item among decoys and which taps end the
 * game. SetUp builds the window template, its preset and the game; a test may alter the preset
 * before Play, which sets the product, runs the game and returns the open window. Layout then
 * reads the children of itemsParent in order, and End taps the asked item to close the play before
 * another one starts. Taps are made by calling OnItemClick, where true stands for the asked item.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "GameTestFixture.h"
#include "app/data/GameParameters.h"
#include "app/ui/ScalePulse.h"
#include "engine/Canvas.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "minigames/FindItem/FindItemMinigame.h"
#include "minigames/MinigameTestSupport.h"
#include "minigames/core/MiniGame.h"
#include "stations/Product.h"

using namespace FindItemMinigame;

namespace {

// 50 ms a step, or 20 frames to the second.
constexpr float kFrame = 0.05f;

// A find-item window template with `places` places at x = 100, 200, ..., a decoy and an asked item
// template, the requested picture with its pulse, and a preset of 4 items whose asked product goes to
// place 2.
class FindItemTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        minigametest::MakeTestMinigame(*runtime, "Base");  // for the canvas and parameters it sets up
        // The resources take over the preset; the member is a plain pointer to it, through which a
        // test changes the settings before Play.
        preset = static_cast<FindItemMinigamePreset*>(
            runtime->GetResources().Add("Games/FindPreset", std::make_unique<FindItemMinigamePreset>()));
        // The two lists run in parallel, one entry per heart. A time left of 2500 passes both
        // times, which gives two hearts and the second score, 9.
        preset->heartsTimes = {1000, 2000};
        preset->scoreForHeart = {5, 9};
        preset->Description = "none";
        preset->itemsCount = 4;
        // Counted from 0, so the asked item belongs to the third place, at x = 300.
        preset->itemSpawnPositionIndex = 2;
        engine::SceneObject* object = engine::SceneObject::Create("FindWindow", minigametest::Templates());
        minigametest::Rect(object, {800, 600});
        object->AddComponent<engine::Canvas>();
        object->AddComponent<engine::Animator>()->runtimeAnimatorController =
            minigametest::WindowController(*runtime, 0.0f);
        engine::SceneObject::Create("Background", object->GetTransform())
            ->AddComponent<engine::RectTransform>();
        window = object->AddComponent<FindItemMinigameWindow>();
        window->levelPresets = {{nullptr, {preset}}};
        window->topBarTemplate = minigametest::TopBarTemplate();
        engine::SceneObject* items = engine::SceneObject::Create("Items", object->GetTransform());
        window->itemsParent = items->GetTransform();
        for (int i = 0; i < 4; ++i) {
            engine::SceneObject* place = engine::SceneObject::Create("Place", object->GetTransform());
            place->GetTransform()->localPosition = {100.0f * (i + 1), 0, 0};
            // Each place brings its own decoy picture. The one at the asked item's place stays
            // unused: with the asked item at place 2, decoys[2] is not shown.
            window->items.push_back({place->GetTransform(), &decoys[i]});
        }
        window->incorrectItem = Item("Decoy");
        window->correctItem = Item("Key");
        engine::SceneObject* requested = engine::SceneObject::Create("Requested", object->GetTransform());
        requested->AddComponent<engine::RectTransform>();
        window->requestedItemImage = requested->AddComponent<engine::Image>();
        window->requestedItemPulse = requested->AddComponent<ScalePulse>();
        game = static_cast<MiniGame*>(
            runtime->GetResources().Add("Games/FindKey", std::make_unique<MiniGame>()));
        game->window = window;
        key.sprite = &keySprite;
    }
    engine::SceneObject* Item(const char* name) {
        engine::SceneObject* item = engine::SceneObject::Create(name, window->GetTransform());
        // The templates are inactive, so their copies have to be switched on when they are placed;
        // the first test checks that they are.
        item->SetActive(false);
        item->AddComponent<engine::RectTransform>();
        item->AddComponent<engine::Image>();
        return item;
    }
    FindItemMinigameWindow* Play(Product* product) {
        // Set anew for each play and before Run, because the window takes the asked picture from
        // it. Null is allowed and means a play without a product.
        game->Product = product;
        game->Run(nullptr, false, false);
        runtime->StepFrames(3, kFrame);
        return runtime->FindObjectOfType<FindItemMinigameWindow>();
    }
    // The laid-out items: their names and x positions, in order.
    std::vector<std::pair<std::string, float>> Layout(FindItemMinigameWindow* open) const {
        std::vector<std::pair<std::string, float>> out;
        // These are world positions, so a comparison with the places' own 100 to 400 first has to
        // take off the window's x.
        for (engine::Transform* item : open->itemsParent->Children())
            out.emplace_back(item->GetSceneObject()->GetName(), item->GetPosition().x);
        return out;
    }
    void End(FindItemMinigameWindow* open) {
        // The tap wins the game, and the frames after it let the window close, so that the next
        // Play finds its own window.
        open->OnItemClick(true);
        runtime->StepFrames(4, kFrame);
    }

    FindItemMinigamePreset* preset = nullptr;
    FindItemMinigameWindow* window = nullptr;
    MiniGame* game = nullptr;
    engine::Sprite decoys[4];
    engine::Sprite keySprite;
    Product key;
};

TEST_F(FindItemTest, TheAskedProductGoesToItsPlaceAndDecoysToTheOthersTheSameEveryPlay) {
    FindItemMinigameWindow* open = Play(&key);
    const auto layout = Layout(open);
    ASSERT_EQ(layout.size(), 4u);
    const float x0 = open->GetTransform()->GetPosition().x;
    // Children come in the order of the places. The name tells which template was copied, the
    // sprite which picture the copy was given.
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(layout[i].first, i == 2 ? "Key(Clone)" : "Decoy(Clone)");
        EXPECT_FLOAT_EQ(layout[i].second - x0, 100.0f * (i + 1));
        const engine::Image* picture =
            open->itemsParent->GetChild(static_cast<int>(i))->GetComponent<engine::Image>();
        EXPECT_EQ(picture->sprite.Get(), i == 2 ? &keySprite : &decoys[i]);
        EXPECT_TRUE(open->itemsParent->GetChild(static_cast<int>(i))->GetSceneObject()->ActiveSelf());
    }
    EXPECT_EQ(open->requestedItemImage->sprite.Get(), &keySprite);
    End(open);
    for (int play = 0; play < 3; ++play) {
        open = Play(&key);
        EXPECT_EQ(Layout(open), layout) << "no randomizing: the same layout";
        End(open);
    }
}

TEST_F(FindItemTest, APlaceIndexBeyondThePlacesDrawsAPlace) {
    // Four places have the indexes 0 to 3, so 5 names none of them.
    preset->itemSpawnPositionIndex = 5;
    // If the draw among four places is even, twelve plays would all land on the same one about
    // once in 4 million runs. Two different x positions are therefore enough to tell a draw from a
    // fixed place.
    std::set<float> asked;
    for (int play = 0; play < 12; ++play) {
        FindItemMinigameWindow* open = Play(&key);
        int keys = 0;
        for (const auto& [name, x] : Layout(open))
            if (name == "Key(Clone)") {
                ++keys;
                asked.insert(x);
            }
        // Wherever the draw lands, the asked item is there once, neither missing nor doubled.
        EXPECT_EQ(keys, 1);
        End(open);
    }
    EXPECT_GT(asked.size(), 1u) << "drawn, not fixed";
}

TEST_F(FindItemTest, WrongTapsCostNoTimeAndTheAskedOneWinsEveryHeartLeft) {
    FindItemMinigameWindow* open = Play(&key);
    std::vector<int> won;
    KTN::GameEventSystem::Events().miniGameSuccess.AddListener(
        KTN::Listener::Of([&](int hearts) { won.push_back(hearts); }), this);
    // With the countdown stopped, timeLeft keeps the 2500 set here, and a change after the wrong
    // taps could only come from the taps.
    open->StopUpdate();
    open->timeLeft = 2500;
    open->OnItemClick(false);
    open->OnItemClick(false);
    EXPECT_EQ(open->timeLeft, 2500);
    EXPECT_FALSE(open->IsFinished());
    runtime->StepFrames(2, kFrame);
    // The exact colour two frames into the blink depends on its timing, so the check only asks
    // that it is no longer white.
    EXPECT_NE(open->requestedItemImage->color, engine::Color::white) << "the picture blinks red";
    open->OnItemClick(true);
    open->OnItemClick(true);  // a second tap before the close
    // One entry of two hearts: the second tap reaches a window that has not closed yet and must
    // not win again.
    EXPECT_EQ(won, (std::vector<int>{2}));
    EXPECT_EQ(game->FinalScore, 9);
}

TEST_F(FindItemTest, TooFewPlacesAreSaidAndTheOnesThereAreUsed) {
    preset->itemsCount = 6;
    // Has to exist before Play, since the message is logged while the window lays out its items.
    engine::LogCapture log;
    FindItemMinigameWindow* open = Play(&key);
    EXPECT_EQ(
        log.Count(engine::LogType::Error,
                  "The selected profile has 6 items, though the minigame is limited with 4 item places."),
        1);
    // The error does not stop the play: six were wanted, and the four places there are get filled.
    EXPECT_EQ(Layout(open).size(), 4u);
}

// Mend: today's launchers start the game without a product; it then shows no requested sprite.
TEST_F(FindItemTest, APlayWithoutAProductShowsNoRequestedSprite) {
    FindItemMinigameWindow* open = Play(nullptr);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->requestedItemImage->sprite.Get(), nullptr);
    // Child 2 is the asked item's place. It is still filled with a copy, only without a sprite.
    EXPECT_EQ(open->itemsParent->GetChild(2)->GetComponent<engine::Image>()->sprite.Get(), nullptr);
}

}  // namespace
