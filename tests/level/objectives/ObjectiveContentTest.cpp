/*
 * Feeds badly filled tracker assets and a badly filled scene to the objective and time-trigger
 * components and checks that one shift still plays out. The tracker files are written to disk
 * first, the scene is then built from JSON in memory, and a single start of shift drives the
 * objects together. One log capture spans both phases, so its counts add up from the build to the
 * end of the run.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "ObjectiveFixture.h"
#include "engine/Log.h"
#include "engine/SceneFile.h"
#include "level/LevelTimeTrigger.h"
#include "level/objectives/ConditionTrackers.h"
#include "level/objectives/CountingObjectives.h"
#include "level/objectives/CountingTrackers.h"
#include "level/objectives/DataObjective.h"
#include "stations/Inventory.h"
#include "stations/Product.h"

namespace {

class ObjectiveContentTest : public ObjectiveFixture {
protected:
    // `relative` is taken below `contentDir`. The parent folders are made first because an output
    // stream does not create them and would fail without a word. The stream is a temporary, so the
    // file is closed and complete when the statement ends.
    void Write(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((contentDir / relative).parent_path());
        std::ofstream(contentDir / relative) << text;
    }
};

// Content a level designer could get wrong: a gauge that is no gauge, a progress type out of range, a
// count of 0, an inverted random range and negative durations. Each is at most an error line naming its
// object and field; the shift runs on.
TEST_F(ObjectiveContentTest, BadContentIsAtMostAnErrorLineNamingObjectAndField) {
    // The scene below names this file as "Trackers/Zero", without the Resources folder and the
    // .asset.json ending.
    Write("Resources/Trackers/Zero.asset.json",
          R"({"type": "PrepareAProductTracker", "fields": {"maxCount": 0}})");
    Write("Resources/Trackers/Still.asset.json", R"({"type": "DontMoveTracker", "fields": {"timeOut": -5}})");
    Write("Resources/Trackers/Cool.asset.json",
          R"({"type": "KeepCoolTracker", "fields": {"fillTime": -1, "emptyTime": 0}})");
    Write("Resources/Trackers/Window.asset.json",
          R"({"type": "LotOfServices", "fields": {"maxCount": 2, "duration": -15000}})");
    // Id 2 is Desk's Transform, so the gauge reference does resolve, but to a component of the
    // wrong type. Desk starts inactive, which leaves the early trigger's SetActive call as the
    // thing that can switch it on.
    const nlohmann::json scene = nlohmann::json::parse(R"({"objects": [
        {"id": 1, "name": "Desk", "active": false, "components": [{"id": 2, "type": "Transform"}]},
        {"id": 10, "name": "Serve", "components": [{"id": 11, "type": "Transform"},
            {"id": 12, "type": "ServeProductsObjective", "fields": {"gauge": {"ref": 2}, "defaultServesCount": 0}}]},
        {"id": 20, "name": "Zero", "components": [{"id": 21, "type": "Transform"},
            {"id": 22, "type": "DataObjective", "fields": {"tracker": {"asset": "Trackers/Zero"}, "progressType": 7,
                "progressEvents": [{"percentage": 0.5}]}}]},
        {"id": 30, "name": "Still", "components": [{"id": 31, "type": "Transform"},
            {"id": 32, "type": "DataObjective", "fields": {"tracker": {"asset": "Trackers/Still"}, "delayBeforeStart": -20}}]},
        {"id": 40, "name": "Cool", "components": [{"id": 41, "type": "Transform"},
            {"id": 42, "type": "DataObjective", "fields": {"tracker": {"asset": "Trackers/Cool"}}}]},
        {"id": 50, "name": "Window", "components": [{"id": 51, "type": "Transform"},
            {"id": 52, "type": "DataObjective", "fields": {"tracker": {"asset": "Trackers/Window"}}}]},
        {"id": 60, "name": "Triggers", "components": [{"id": 61, "type": "Transform"},
            {"id": 62, "type": "LevelTimeTrigger", "fields": {
                "fixedTimeTriggers": [{"name": "Early", "time": -100, "OnReachedLevelTime": {"calls": [
                    {"target": {"ref": 1}, "typeName": "SceneObject", "methodName": "SetActive",
                     "argumentType": "Boolean", "boolArgument": true}]}}],
                "randomTimeTriggers": [{"name": "Inverted", "from": 700, "to": 500}]}}]}]})");
    // Must exist before Build, which already logs the gauge error.
    engine::LogCapture log;
    engine::SceneFile::BuildOptions options;
    options.where = "Scenes/Bad";
    engine::SceneFile::Build(scene, options);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
    EXPECT_EQ(log.Count(engine::LogType::Error, "field 'gauge'"), 1);

    StartOfShift();
    Product coffee;
    InventorySlot slot;
    slot.Fill(&coffee);
    Events().heroStartsMoving.Invoke(nullptr);
    // 1000 ms lies past both 500 and 700, so the inverted range has had its chance whichever end
    // counts.
    UntilLevelTime(1000);
    // The build's error plus one for the progress type: the inverted range and the negative
    // durations add none.
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);
    EXPECT_EQ(log.Count(engine::LogType::Error, "Objective 'Zero': progressType 7"), 1);
    EXPECT_TRUE(runtime->FindObject("Desk")->ActiveSelf()) << "the early trigger fired at the start";
    // Looks the objective up by its base class, so it serves both kinds used here. The name must
    // exist in the scene, as nothing checks for null.
    auto finished = [this](const char* name) {
        return runtime->FindObject(name)->GetComponent<BaseObjective>()->IsFinished();
    };
    EXPECT_TRUE(finished("Zero"));
    EXPECT_TRUE(finished("Still")) << "a time-out of 0 or less ends at once";
    EXPECT_TRUE(finished("Cool")) << "walking empties a zero time at once";
    // Nothing is served in this test, so a count of 0 must not pass for a goal already reached.
    EXPECT_FALSE(finished("Serve"));
}

}  // namespace
