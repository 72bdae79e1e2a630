/*
 * Plays the trolley minigame, where one asked item has to be picked from among decoys, and checks
 * how the trolley is filled, what a wrong tap costs and that a win counts once. SetUp makes the
 * window template, preset and game; a test may change the template, then Play opens a window whose
 * proposedMerchandises and spawn places are inspected. Items are told apart by their sprite and by
 * IsAsked, and taps are given by invoking a button's onClick. The preset is shared between plays,
 * so a reduction made in one play is still there in the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Button.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Transform.h"
#include "minigames/DeskWindows.h"
#include "minigames/TrolleyHiddenObject/TrolleyHiddenObjectMiniGameWindow.h"

using namespace TrolleyHiddenObject;
using desktest::kFrame;

namespace {

// A trolley of `places` places, four kinds of items (each its own sprite), the balloon and a gameplay
// animator Search -> (victory) -> Victory (0.2 s) -> Done.
class TrolleyTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        // The sprites belong to the fixture, and Kinds uses their addresses as the identity of an
        // item's kind.
        made = desktest::MakeTrolley(*runtime, sprites);
    }
    void SetPlaces(int count) {
        // Works on the template, so it has an effect on the next Play only. Places are destroyed
        // at once and not at the end of the frame, because the loop waits for ChildCount to fall.
        engine::Transform* places = made.windowTemplate->spawnPlaceParents;
        while (places->ChildCount() > count) engine::DestroyImmediate(places->GetChild(0)->GetSceneObject());
        while (places->ChildCount() < count) desktest::Child(places, "Place");
    }
    TrolleyHiddenObjectMiniGameWindow* Play() {
        made.game->Run(nullptr, false, false);
        runtime->StepFrames(3, kFrame);
        return runtime->FindObjectOfType<TrolleyHiddenObjectMiniGameWindow>();
    }
    // How many items of each sprite lie on the trolley, and on how many places.
    std::map<const engine::Sprite*, int> Kinds(const TrolleyHiddenObjectMiniGameWindow* open,
                                               int* placesUsed) const {
        // Counts from two sides: places through the transform's children, kinds through the
        // window's item list. On the way it checks that no place holds two items.
        std::map<const engine::Sprite*, int> kinds;
        *placesUsed = 0;
        for (engine::Transform* place : open->spawnPlaceParents->Children()) {
            *placesUsed += place->ChildCount() > 0 ? 1 : 0;
            EXPECT_LE(place->ChildCount(), 1);
        }
        for (const auto& item : open->proposedMerchandises)
            ++kinds[item->GetComponent<engine::Image>()->sprite.Get()];
        return kinds;
    }
    // Gives the first item marked as asked, or null when there is none; Decoy does the same for
    // the unmarked ones.
    Merchandise* Asked(const TrolleyHiddenObjectMiniGameWindow* open) const {
        for (const auto& item : open->proposedMerchandises)
            if (item->IsAsked) return item.Get();
        return nullptr;
    }
    Merchandise* Decoy(const TrolleyHiddenObjectMiniGameWindow* open) const {
        for (const auto& item : open->proposedMerchandises)
            if (!item->IsAsked) return item.Get();
        return nullptr;
    }

    desktest::Made<TrolleyHiddenObjectMiniGameWindow, TrolleyHiddenObjectPreset> made;
    engine::Sprite sprites[4];
};

TEST_F(TrolleyTest, TwentyDecoysOfThreeKindsAndTheAskedOneEachOnItsOwnPlace) {
    TrolleyHiddenObjectMiniGameWindow* open = Play();
    ASSERT_NE(open, nullptr);
    int used = 0;
    const auto kinds = Kinds(open, &used);
    EXPECT_EQ(open->proposedMerchandises.size(), 21u);
    EXPECT_EQ(used, 21);
    std::vector<int> counts;
    for (const auto& [sprite, n] : kinds) counts.push_back(n);
    std::sort(counts.begin(), counts.end());
    // 20 decoys over three kinds are spread as evenly as possible, 7 + 7 + 6, and the asked item
    // adds a kind of its own with 1. Sorting removes the dependence on which kind gets which
    // share.
    EXPECT_EQ(counts, (std::vector<int>{1, 6, 7, 7}));
    Merchandise* asked = Asked(open);
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(kinds.at(asked->GetComponent<engine::Image>()->sprite.Get()), 1);
    EXPECT_EQ(open->balloon->image->sprite.Get(), asked->GetComponent<engine::Image>()->sprite.Get())
        << "the balloon shows the asked template's button sprite";
    EXPECT_TRUE(open->balloon->GetSceneObject()->ActiveSelf());
}

// Too few kinds or places are said, and the preset is reduced to what the window holds.
TEST_F(TrolleyTest, TooFewKindsOrPlacesAreSaidAndThePresetReduced) {
    // Three templates are left, but the preset wants three decoy kinds and the asked one, four in
    // all. The asked kind is kept and the decoy kinds drop to two.
    made.windowTemplate->merchandiseTemplates.pop_back();
    engine::LogCapture log;
    TrolleyHiddenObjectMiniGameWindow* open = Play();
    EXPECT_EQ(log.Count(engine::LogType::Warning, "Not enough object types (3 < 4)"), 1);
    int used = 0;
    EXPECT_EQ(Kinds(open, &used).size(), 3u) << "two decoy kinds and the asked one";
    EXPECT_EQ(made.preset->typeCount, 2);
    // Closes the first window, so that the next Play finds the new one and not this one.
    open->OnGameFinished();
    runtime->StepFrames(2, kFrame);

    SetPlaces(10);
    open = Play();
    EXPECT_EQ(log.Count(engine::LogType::Warning, "Not enough spawn places (10 < 21)"), 1);
    EXPECT_EQ(open->proposedMerchandises.size(), 10u);
    // Of the ten places one is kept for the asked item, which leaves nine decoys; totalCount does
    // not include the asked item.
    EXPECT_EQ(made.preset->totalCount, 9);
}

TEST_F(TrolleyTest, ADecoyCostsItsShareWhenItsFadeEnds) {
    TrolleyHiddenObjectMiniGameWindow* open = Play();
    // With the window's own update stopped the clock stands still, so any change of timeLeft comes
    // from the tapped decoy.
    open->StopUpdate();
    open->timeLeft = 20000;
    Merchandise* decoy = Decoy(open);
    decoy->button->onClick.Invoke();
    runtime->StepFrames(11, kFrame);
    EXPECT_EQ(open->timeLeft, 20000) << "0.55 s: the fade runs";
    EXPECT_NE(decoy->GetComponent<engine::Image>()->color, engine::Color::white) << "it flashes";
    // Two more frames make 0.65 s, by which the fade is over; the cost is taken then, not at the
    // tap. 1500 ms is a twentieth of 30000, and there are twenty decoys: 20000 - 1500 = 18500.
    runtime->StepFrames(2, kFrame);
    EXPECT_EQ(open->timeLeft, 18500) << "1500 ms of 30000";
    EXPECT_FALSE(decoy->GetSceneObject()->ActiveSelf());
}

TEST_F(TrolleyTest, TheAskedItemTappedTwiceWinsOnce) {
    desktest::EndEvents events(this);
    TrolleyHiddenObjectMiniGameWindow* open = Play();
    Merchandise* asked = Asked(open);
    asked->button->onClick.Invoke();
    // 0.1 s later the 0.2 s victory phase is still running, so the second tap reaches an item that
    // has already won.
    runtime->StepFrames(2, kFrame);
    asked->button->onClick.Invoke();
    // Two seconds, long enough for the victory and the close, and for a second win to show in the
    // list if the repeated tap had counted.
    runtime->StepFrames(40, kFrame);
    EXPECT_EQ(events.seen, (std::vector<std::string>{"success 3", "finished"}));
}

}  // namespace
