/*
 * Checks the world map's page titles, its stored level and the colours of a section header. The
 * fixture builds a scroll view one page wide over a strip of three pages and gives the map only
 * two names, so the last page has none. Tests move the map with `GotoPage` and then step frames,
 * because page and title are read after the scroll has had time to run.
 */
#include <gtest/gtest.h>

#include "GameTestFixture.h"
#include "app/data/LevelBalancing.h"
#include "engine/Canvas.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "meta/worldmap/MetaGameSectionHeaderUI.h"
#include "meta/worldmap/WorldMap_UI.h"

using engine::RectTransform;
using engine::SceneObject;

namespace {

// A world map of three 200-unit pages under two location names.
class WorldMapTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        SceneObject* root = SceneObject::Create("Root");
        root->AddComponent<RectTransform>();
        root->AddComponent<engine::Canvas>()->UpdateRect();
        SceneObject* view = Element("Pages", root, {200, 200}, {0, 0});
        // The view stays inactive while its components are added and their fields set, and is
        // switched on last, so the map becomes active with its strip, names and title in place.
        view->SetActive(false);
        auto* scroll = view->AddComponent<engine::ScrollView>();
        SceneObject* strip = Element("Strip", view, {600, 200}, {0, 0});
        content = strip->GetComponent<RectTransform>();
        // Anchor and pivot both sit at the middle of the left edge, so at position 0 the strip
        // starts at the view's left edge and page 0 fills the 200-unit view.
        content->anchorMin = content->anchorMax = content->pivot = {0.0f, 0.5f};
        content->SetAnchoredPosition({0, 0});
        // Centres at -200, 0 and 200 put the 200-unit pages edge to edge across the 600-unit
        // strip.
        for (int i = 0; i < 3; ++i) Element("Page", strip, {200, 200}, {-200.0f + 200.0f * i, 0});
        scroll->content = content;
        scroll->vertical = false;
        scroll->inertia = false;
        view->AddComponent<engine::ScrollSnap>();
        map = view->AddComponent<WorldMap_UI>();
        map->locationNames = {"Lobby", "Bar"};
        map->titleText = Element("Title", root, {100, 20}, {0, 0})->AddComponent<engine::RichText>();
        view->SetActive(true);
    }
    SceneObject* Element(const std::string& name, SceneObject* parent, glm::vec2 size, glm::vec2 offset) {
        SceneObject* object = SceneObject::Create(name, parent->GetTransform());
        auto* rect = object->AddComponent<RectTransform>();
        rect->sizeDelta = size;
        rect->SetAnchoredPosition(offset);
        return object;
    }
    WorldMap_UI* map = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(WorldMapTest, EachPageShowsItsTitleAndAnExtraPageAnEmptyOneWithAWarning) {
    engine::LogCapture log;
    runtime->StepFrames(3, 0.05f);
    EXPECT_EQ(map->displayedPage, 0);
    EXPECT_EQ(map->titleText->text, "Lobby");
    EXPECT_FLOAT_EQ(map->titleText->color.a, 1.0f);
    map->GotoPage(2);
    // 40 frames of 0.05 give the scroll 2 seconds to reach the page.
    runtime->StepFrames(40, 0.05f);
    EXPECT_EQ(map->displayedPage, 2);
    EXPECT_EQ(map->titleText->text, "");
    // The capture has been open since before the first frame, so a count of 1 also means the
    // warning isn't repeated on every frame spent on the page.
    EXPECT_EQ(log.Count(engine::LogType::Warning, "You haven't set enough locations in WorldMap_UI"), 1);
}

TEST_F(WorldMapTest, AStoredLevelThatNoLocationHoldsGivesNone) {
    LevelBalancing unknown;
    unknown.SetName("Nowhere_9");
    WorldMap_UI::lastSelectedlevel(&unknown);
    EXPECT_EQ(WorldMap_UI::lastSelectedlevel(), nullptr);
}

TEST_F(WorldMapTest, ASectionHeaderTakesItsSelectedOrDefaultColours) {
    SceneObject* object = SceneObject::Create("Header");
    auto* header = object->AddComponent<MetaGameSectionHeaderUI>();
    header->backgroundImage = SceneObject::Create("Back")->AddComponent<engine::Image>();
    header->titleText = SceneObject::Create("Text")->AddComponent<engine::RichText>();
    header->selectedBackgroundColor = engine::Color(1, 0, 0, 1);
    header->selectedTitleColor = engine::Color(0, 1, 0, 1);
    header->defaultBackgroundColor = engine::Color(0, 0, 1, 1);
    header->defaultTitleColor = engine::Color(1, 1, 0, 1);
    // Running true before false makes the second pass prove that the default colours replace the
    // selected ones. All four colours differ, so mixing up background and title would fail.
    for (const bool selected : {true, false}) {
        header->SetSelected(selected);
        EXPECT_EQ(header->backgroundImage->color,
                  selected ? header->selectedBackgroundColor : header->defaultBackgroundColor);
        EXPECT_EQ(header->titleText->color,
                  selected ? header->selectedTitleColor : header->defaultTitleColor);
    }
}

}  // namespace
