/*
 * Checks three components that change scene art according to the level: one swaps sprite pairs
 * while a listed level is current, one replaces a single sprite once its level has a saved result,
 * and one dresses a room from a list of levels. Each test builds its objects inactive, fills in
 * the fields and then activates them, because enabling is when the components look at the level
 * state. Expectations compare sprite pointers, so what counts is which sprite object a renderer
 * holds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/effects/SimpleInstancedMaterialControl.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "hud/EnvironmentArt.h"
#include "level/LevelTestFixture.h"
#include "level/ScoreSystem.h"

namespace {

// The lobby's two levels, with the art "EV2Sprites/Floor1", "Front1", "Floor2", "Front2" and "New".
class EnvironmentArtTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        for (const char* name : {"Floor1", "Front1", "Floor2", "Front2", "New"})
            runtime->GetResources().Add(std::string("EV2Sprites/") + name,
                                        std::make_unique<engine::Sprite>());
    }
    // Load has to hand back the very object SetUp registered under that path, since the tests
    // compare this pointer with what a renderer holds.
    engine::Sprite* Art(const char* name) {
        return runtime->GetResources().Load<engine::Sprite>(std::string("EV2Sprites/") + name);
    }
    // A saved result with a best score of 100 is what makes a level count as played here; no shift
    // is run.
    static void Played(LevelBalancing* level) {
        ScoreSystem::LevelResult result;
        result.bestScore = 100;
        ScoreSystem::SaveLevelResult(level, result);
    }
};

TEST_F(EnvironmentArtTest, SpritePairsSwapInTheHiddenLevelsInactiveChildrenTooAndBackElsewhere) {
    auto* scheduler = engine::SceneObject::Create("Scheduler")->AddComponent<LevelScheduler>();
    scheduler->SetEnabled(false);
    scheduler->CurrentLevel = Level(0);
    engine::Sprite original, replacement, other;
    engine::SceneObject* poster = engine::SceneObject::Create("Poster");
    poster->SetActive(false);
    auto* swap = poster->AddComponent<SpritePerVisibility>();
    swap->HiddenInThose().push_back(Level(0));
    // The second pair has no replacement, so a renderer showing its first sprite must keep it
    // rather than end up with null.
    swap->spriteChanges = {{&original, &replacement}, {&other, nullptr}};
    auto* own = poster->AddComponent<engine::SpriteRenderer>();
    own->sprite = &original;
    engine::SceneObject* child = engine::SceneObject::Create("Corner", poster->GetTransform());
    child->SetActive(false);
    auto* inner = child->AddComponent<engine::SpriteRenderer>();
    inner->sprite = &original;
    auto* untouched =
        engine::SceneObject::Create("Frame", poster->GetTransform())->AddComponent<engine::SpriteRenderer>();
    untouched->sprite = &other;
    poster->SetActive(true);
    swap->ApplyVisibility();
    EXPECT_EQ(own->sprite.Get(), &replacement);
    EXPECT_EQ(inner->sprite.Get(), &replacement) << "inactive children too";
    EXPECT_EQ(untouched->sprite.Get(), &other) << "a pair with a missing sprite is skipped";
    EXPECT_TRUE(poster->ActiveSelf()) << "never switched off";
    // Level 1 is not in the hidden list, so the originals must return. The event carries null and
    // ApplyVisibility is not called again, so the component has to react to the event itself and
    // take the level from the scheduler.
    scheduler->CurrentLevel = Level(1);
    KTN::GameEventSystem::Events().startOfShift.Invoke(nullptr);
    EXPECT_EQ(own->sprite.Get(), &original);
    EXPECT_EQ(inner->sprite.Get(), &original);
}

TEST_F(EnvironmentArtTest, AnAutoUpdatedSpriteChangesOnlyFromTheEnablingAfterItsLevelWasPlayed) {
    engine::Sprite before;
    engine::SceneObject* sign = engine::SceneObject::Create("Sign");
    sign->SetActive(false);
    auto* renderer = sign->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = &before;
    auto* control = sign->AddComponent<SimpleInstancedMaterialControl>();
    auto* update = sign->AddComponent<EnviromentSpriteAutoUpdate>();
    update->balancing = Level(1);
    update->spriteRenderer = renderer;
    update->materialControl = control;
    update->spriteForChangeInResources = "New";
    sign->SetActive(true);
    EXPECT_EQ(renderer->sprite.Get(), &before) << "never played";
    EXPECT_TRUE(control->requests.empty());
    // Saving the result while the sign is enabled must leave the sprite alone; only the off and on
    // below makes the component look again.
    Played(Level(1));
    EXPECT_EQ(renderer->sprite.Get(), &before);
    sign->SetActive(false);
    sign->SetActive(true);
    EXPECT_EQ(renderer->sprite.Get(), Art("New"));
    // Two enablings but one request: the first, before the level was played, asked for nothing.
    EXPECT_EQ(control->requests, (std::vector<std::string>{"UpdateData"}));
}

TEST_F(EnvironmentArtTest, TheRoomShowsTheArtOfTheLatestPlayedEntry) {
    Played(Level(0));
    Played(Level(1));
    engine::SceneObject* room = engine::SceneObject::Create("Room");
    room->SetActive(false);
    auto* art = room->AddComponent<CursedRoomArtUpdater>();
    art->floorSprite =
        engine::SceneObject::Create("Floor", room->GetTransform())->AddComponent<engine::SpriteRenderer>();
    art->frontSprite =
        engine::SceneObject::Create("Front", room->GetTransform())->AddComponent<engine::SpriteRenderer>();
    // Both entries qualify as played, so stopping at the first match would show Floor1 and Front1
    // instead of the second pair.
    art->data = {{Level(0), "Floor1", "Front1"}, {Level(1), "Floor2", "Front2"}};
    room->SetActive(true);
    EXPECT_EQ(art->floorSprite->sprite.Get(), Art("Floor2"));
    EXPECT_EQ(art->frontSprite->sprite.Get(), Art("Front2"));
    runtime->StepFrames(1, 0.05f);
}

}  // namespace
