/*
 * Checks an objective in which items scattered over the scene are found by clicking their buttons.
 * At the start of the shift the settings' sprites decide how many items are in play, and without
 * settings the whole list is. After that, gameButtonClicked events switch found items off and move
 * the count and the gauge until the last find ends the objective in success.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ObjectiveFixture.h"
#include "app/effects/SimpleInstancedMaterialControl.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "level/objectives/CollectingScatteredItemsObjective.h"
#include "stations/GameButton.h"

namespace {

class ScatteredItemsTest : public ObjectiveFixture {};

// Five scene items, three sprites in the settings: three items dressed and in play, two switched off;
// each find switches its item off and steps the gauge; a found item does not count again.
TEST_F(ScatteredItemsTest, ScatteredItemsInPlayFollowTheSettingsSpritesAndCountOnceEach) {
    engine::Sprite sprites[3];
    CollectingScatteredItemsObjectiveSettings settings;
    settings.ItemsSprites = {&sprites[0], &sprites[1], &sprites[2]};
    balancing.ObjectiveSettings = &settings;
    auto* objective = MakeObjective<CollectingScatteredItemsObjective>();
    ObjectiveGauge* gaugeTemplate = GaugeTemplate();
    // A tip offset would shift the fill away from the plain fraction, and the comparison with 1/3
    // below needs that fraction itself.
    gaugeTemplate->fillTipOffset = 0.0f;
    objective->gauge = gaugeTemplate;
    std::vector<GameButton*> items;
    for (int i = 0; i < 5; ++i) {
        engine::SceneObject* object = engine::SceneObject::Create("Item" + std::to_string(i));
        object->AddComponent<engine::SpriteRenderer>();
        auto* control = object->AddComponent<SimpleInstancedMaterialControl>();
        items.push_back(object->AddComponent<GameButton>());
        items.back()->materialControler = control;
        objective->scatteredObjects.emplace_back(items.back());
    }
    StartOfShift();
    // Three sprites for five items give a goal of 3. Items 0 to 2 take the sprites in order, and
    // items 3 and 4 have nothing to wear and go off.
    EXPECT_EQ(objective->MaxCount(), 3);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[static_cast<size_t>(i)]->GetSceneObject()->ActiveSelf(), i < 3);
        if (i < 3) {
            ASSERT_NE(items[static_cast<size_t>(i)]->GetSpriteRenderer(), nullptr);
            EXPECT_EQ(items[static_cast<size_t>(i)]->GetSpriteRenderer()->sprite, &sprites[i]);
        }
    }

    // Item 3 is out of play, and the second click on item 1 comes after it was found, so three
    // clicks leave a count of 1 and a gauge at 1/3.
    Events().gameButtonClicked.Invoke(items[3]);
    Events().gameButtonClicked.Invoke(items[1]);
    Events().gameButtonClicked.Invoke(items[1]);
    EXPECT_EQ(objective->foundObjectsCount, 1);
    EXPECT_FALSE(items[1]->GetSceneObject()->ActiveSelf());
    EXPECT_NEAR(objective->Gauge()->progressImage->fillAmount(), 1.0f / 3.0f, 1e-5f);
    Events().gameButtonClicked.Invoke(items[0]);
    EXPECT_FALSE(objective->IsFinished());
    // Items 1 and 0 make two of three; this third find is the one that ends the objective.
    Events().gameButtonClicked.Invoke(items[2]);
    EXPECT_TRUE(objective->IsSuccessfull());
}

TEST_F(ScatteredItemsTest, TheOutroSwitchesOffTheScatteredItemsLeft) {
    auto* objective = MakeObjective<CollectingScatteredItemsObjective>();
    GameButton* item = engine::SceneObject::Create("Item")->AddComponent<GameButton>();
    objective->scatteredObjects.emplace_back(item);
    StartOfShift();
    EXPECT_EQ(objective->MaxCount(), 1) << "without settings every item is in play";
    // The item was never clicked, so it is the outro and not a find that switches it off.
    Events().outroStarted.Invoke(true);
    EXPECT_FALSE(item->GetSceneObject()->ActiveSelf());
}

}  // namespace
