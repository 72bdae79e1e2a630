/*
 * Checks that LevelVisibility components switch their scene objects on or off from a list of
 * levels that hide them. The tests build components by hand, drive them through the static calls,
 * the calls on one object or the start of a shift, and read the result back as the object's active
 * state.
 */
#include <gtest/gtest.h>

#include "LevelTestFixture.h"
#include "app/data/Config.h"
#include "engine/Log.h"
#include "level/LevelVisibility.h"

namespace {

class Visibility : public LevelFixture {
protected:
    // The list is set after AddComponent has returned, so whatever runs while the component is
    // added does not see it yet.
    LevelVisibility* Make(const char* name, std::vector<LevelBalancing*> hidden) {
        auto* visibility = engine::SceneObject::Create(name)->AddComponent<LevelVisibility>();
        visibility->hiddenInThose = std::move(hidden);
        return visibility;
    }
    static bool Active(const LevelVisibility* v) { return v->GetSceneObject()->ActiveSelf(); }
};

}  // namespace

TEST_F(Visibility, HiddenOnlyInTheListedLevels) {
    LevelVisibility* everywhere = Make("Everywhere", {});
    LevelVisibility* notInA = Make("NotInA", {Level(0)});
    EXPECT_FALSE(Active(everywhere)) << "created with no scheduler, it waits for the level loader";

    LevelVisibility::ApplyAllVisibilitiesFor(Level(0));
    EXPECT_TRUE(Active(everywhere));
    EXPECT_FALSE(Active(notInA));
    LevelVisibility::ApplyAllVisibilitiesFor(Level(1));
    EXPECT_TRUE(Active(everywhere));
    EXPECT_TRUE(Active(notInA)) << "inactive objects are reached";

    // Show still obeys the list: Level(0) is in it, so the object that Level(1) had switched on
    // goes off again.
    notInA->Show(Level(0));
    EXPECT_FALSE(Active(notInA));
    // ShowAll takes no level and overrides the lists.
    LevelVisibility::ShowAll();
    EXPECT_TRUE(Active(notInA));
    LevelVisibility::HideAll();
    EXPECT_FALSE(Active(everywhere));
    notInA->Clear();
    EXPECT_TRUE(notInA->HiddenInThose().empty());
    EXPECT_TRUE(Active(notInA));
}

TEST_F(Visibility, StartOfShiftShowsEachObjectForTheCurrentLevel) {
    LevelVisibility* notInA = Make("NotInA", {Level(0)});
    // Objects start out inactive here, so the object is switched on first; otherwise the final
    // check would hold without the shift doing anything.
    LevelVisibility::ShowAll();
    StartShift(nullptr, 0);
    runtime->Step(0.1f);
    EXPECT_FALSE(Active(notInA));
}

TEST_F(Visibility, ActiveObjectHiddenForTheLevelWarnsOnceWithDebugLogging) {
    for (bool debugLogging : {true, false}) {
        SCOPED_TRACE(debugLogging);
        Config::Instance()->EnableDebugLogging = debugLogging;
        LevelVisibility* plant = Make("Plant", {Level(0)});
        plant->GetSceneObject()->SetActive(true);
        engine::LogCapture capture;
        EXPECT_TRUE(plant->ApplyVisibilityFor(Level(0)));
        // The call before has already switched the plant off, so this second pass finds nothing
        // active to warn about and the count stays at 1.
        LevelVisibility::ApplyAllVisibilitiesFor(Level(0));
        EXPECT_EQ(capture.Count(engine::LogType::Warning, "Plant is active when starting level Lobby_1"),
                  debugLogging ? 1 : 0);
        engine::DestroyImmediate(plant->GetSceneObject());
    }
}

TEST_F(Visibility, SetHiddenForAddsALevelOnce) {
    LevelVisibility* plant = Make("Plant", {});
    plant->SetHiddenFor(Level(0), true);
    // The repeat adds no second entry, which is why a single removal below empties the list.
    plant->SetHiddenFor(Level(0), true);
    EXPECT_EQ(plant->HiddenInThose(), std::vector<LevelBalancing*>{Level(0)});
    EXPECT_TRUE(plant->isHiddenFor(Level(0)));
    EXPECT_FALSE(plant->ShouldHide(nullptr));
    plant->SetHiddenFor(Level(0), false);
    EXPECT_TRUE(plant->HiddenInThose().empty());
}
