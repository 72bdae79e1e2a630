/*
 * Checks how a chapter button sums up the stars of the day nodes under its parent transform, and
 * when a day node counts as locked. Results are saved first, the nodes are then created and partly
 * given levels, and the button is activated last so that it finds everything in place. The same
 * nodes are afterwards linked to each other to try the lock rule.
 */
#include <gtest/gtest.h>

#include "engine/Graphic.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "hud/FillImage.h"
#include "level/LevelTestFixture.h"
#include "level/ScoreSystem.h"
#include "meta/worldmap/WorldMapChapterButton_UI.h"
#include "meta/worldmap/WorldMapDayButton_UI.h"

namespace {

// The fixture's lobby with a third level.
class ChapterButtonTest : public LevelFixture {
protected:
    ChapterButtonTest() {
        WriteContent("Resources/Locations/Lobby.asset.json", R"({"type": "Location", "fields": {
            "shopUpgradeId": "location_lobby",
            "commonScenes": {"scenePaths": [{"path": "Scenes/LobbyCommon"}]},
            "levels": [{"balancing": {"asset": "Balancing/Lobby_1"}}, {"balancing": {"asset": "Balancing/Lobby_2"}},
                       {"balancing": {"asset": "Balancing/Lobby_3"}}]}})");
        WriteContent("Resources/Balancing/Lobby_3.asset.json",
                     R"({"type": "LevelBalancing", "fields": {"levelNumber": 2, "serviceDuration": 10000}})");
    }
    static ScoreSystem::LevelResult Stars(int stars) {
        ScoreSystem::LevelResult result;
        result.starsReached = stars;
        return result;
    }
};

TEST_F(ChapterButtonTest, StarsOfTheChaptersNodesShowAsCountAndFill) {
    // The three levels get 3, 2 and 1 stars, 6 together.
    for (int i = 0; i < 3; ++i) ScoreSystem::SaveLevelResult(Level(i), Stars(3 - i));
    engine::SceneObject* nodes = engine::SceneObject::Create("Nodes");
    std::vector<WorldMapDayButton_UI*> days;
    for (int i = 0; i < 10; ++i) {
        engine::SceneObject* node =
            engine::SceneObject::Create("Day" + std::to_string(i), nodes->GetTransform());
        days.push_back(node->AddComponent<WorldMapDayButton_UI>());
        // Nodes without a level still count towards the total: ten nodes with three stars each
        // make 30, and 6 of 30 is a fill of 0.2.
        if (i < 3) days.back()->balancing = Level(i);
    }
    engine::SceneObject* object = engine::SceneObject::Create("Chapter1");
    // Inactive until its fields are set, because the button reads its parent transform and texts
    // once it becomes active.
    object->SetActive(false);
    auto* button = object->AddComponent<WorldMapChapterButton_UI>();
    button->chapterNumber = 1;
    button->levelButtonsParent = nodes->GetTransform();
    button->starsText = engine::SceneObject::Create("Stars")->AddComponent<engine::RichText>();
    button->chapterNumberUnlocked = engine::SceneObject::Create("Number")->AddComponent<engine::RichText>();
    engine::SceneObject* fill = engine::SceneObject::Create("Fill");
    auto* image = fill->AddComponent<engine::Image>();
    // The fill amount is what the test reads back, so the image is set to the filled type.
    image->type = engine::ImageType::Filled;
    auto* fillImage = fill->AddComponent<FillImage>();
    fillImage->progressImage = image;
    button->starsFillImage = fillImage;
    object->SetActive(true);
    runtime->StepFrames(2, 0.02f);
    EXPECT_EQ(button->starsText->text, "6/30");
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.2f);
    EXPECT_EQ(button->chapterNumberUnlocked->text, "Chapter 1");
    // A node is locked while the node it follows has no stars, and always when "coming soon".
    days[4]->mustBeCompleted = days[3];
    // The node at index 3 follows one with a single star and is open. The node at index 4 follows
    // index 3, which has no level and so no stars, and is locked.
    days[3]->mustBeCompleted = days[2];
    EXPECT_FALSE(days[3]->IsLocked());
    EXPECT_TRUE(days[4]->IsLocked());
    // The predecessor still has its star, so the flag alone causes the lock here.
    days[3]->forceLocked = true;
    EXPECT_TRUE(days[3]->IsLocked());
}

}  // namespace
