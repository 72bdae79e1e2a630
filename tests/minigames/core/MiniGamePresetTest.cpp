/*
 * Writes minigame presets and a window template as JSON content, loads them through the runtime's
 * resources and checks what the reading corrects and logs. Bad values are expected to give one
 * error line and a usable preset, not a failed load. The log is captured around each load, so the
 * number of errors can be checked exactly as well as their text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "minigames/FindItem/FindItemMinigame.h"
#include "minigames/MinigameTestSupport.h"

namespace {

// Presets and window templates written as content files and read as the game reads them.
class PresetReading : public GameTestFixture {
protected:
    // An asset without any fields, and so with the defaults throughout. It serves as the valid
    // preset that the window template refers to.
    PresetReading() { Write("Find.asset.json", R"({"type": "FindItemMinigamePreset", "fields": {}})"); }
    // Files are written with their full name and extension, but loaded without it:
    // "Find.asset.json" becomes "Games/Find".
    void Write(const std::string& name, const std::string& text) {
        WriteContent("Resources/Games/" + name, text);
    }
};

// Each case breaks a single rule and keeps the other fields valid, so exactly one error may
// appear. In 'Outside', -5 and 4000 are dropped for lying outside 0..3000 and only 1000 stays; the
// three scores then outnumber the one threshold, which is no error. In 'Repeated', the second 1000
// is dropped before the scores are counted, so two scores are enough for the three thresholds
// written.
TEST_F(PresetReading, ABadPresetIsOneErrorLinePerFieldThenADefault) {
    struct Case {
        const char* name;
        const char* fields;
        // Text that the error line has to contain; it may be just the first part of the line, as
        // in 'Repeated'.
        const char* line;
        int duration;
        std::vector<int> hearts;
    };
    const Case cases[] = {
        {"NoTime",
         R"("gameDuration": 0, "heartsTimes": [], "scoreForHeart": [])",
         "The minigame preset 'NoTime', field gameDuration: 0 is not above 0; 5000 is used",
         5000,
         {}},
        {"Outside",
         R"("gameDuration": 3000, "heartsTimes": [1000, -5, 4000], "scoreForHeart": [1, 2, 3])",
         "The minigame preset 'Outside', field heartsTimes: -5, 4000 lie outside 0..3000 or repeat a "
         "threshold",
         3000,
         {1000}},
        {"Repeated",
         R"("heartsTimes": [1000, 2000, 1000], "scoreForHeart": [1, 2])",
         "The minigame preset 'Repeated', field heartsTimes: 1000 lie outside",
         5000,
         {1000, 2000}},
        {"FewScores",
         R"("heartsTimes": [1000, 2000], "scoreForHeart": [1])",
         "The minigame preset 'FewScores', field scoreForHeart: 1 scores for 2 heart thresholds",
         5000,
         {1000, 2000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write(std::string(c.name) + ".asset.json",
              std::string(R"({"type": "FindItemMinigamePreset", "fields": {)") + c.fields + "}}");
        engine::LogCapture log;
        auto* preset = runtime->GetResources().Load<MiniGamePreset>(std::string("Games/") + c.name);
        ASSERT_NE(preset, nullptr);
        // The first count finds the expected line, and the second shows that no other error came
        // with it. A check for the line alone would let follow-up errors through.
        EXPECT_EQ(log.Count(engine::LogType::Error, c.line), 1);
        EXPECT_EQ(log.Count(engine::LogType::Error), 1);
        // Where a case leaves gameDuration out, the default of 5000 is expected, the same value
        // that replaces the bad 0 in 'NoTime'.
        EXPECT_EQ(preset->gameDuration, c.duration);
        EXPECT_EQ(preset->heartsTimes, c.hearts);
    }
}

// These two preset types keep their scores in scoreForHearts, while the base list is
// scoreForHeart. Neither file sets the base list, so a check that still ran on it would find no
// scores for two thresholds and add an error of its own.
TEST_F(PresetReading, PresetsWithTheirOwnScoreListAreCheckedOnThatList) {
    for (const char* type : {"LatteArtMiniGamePreset", "CheckInMiniGamePreset"}) {
        SCOPED_TRACE(type);
        const std::string name = std::string(type) + "Few";
        Write(name + ".asset.json",
              std::string(R"({"type": ")") + type +
                  R"(", "fields": {"heartsTimes": [1000, 2000], "scoreForHearts": [4]}})");
        Write(
            std::string(type) + ".asset.json",
            std::string(R"({"type": ")") + type +
                R"(", "fields": {"heartsTimes": [1000, 2000], "scoreForHearts": [4, 8], "gameName": ["A"]}})");
        engine::LogCapture log;
        ASSERT_NE(runtime->GetResources().Load<MiniGamePreset>("Games/" + name), nullptr);
        EXPECT_EQ(
            log.Count(engine::LogType::Error, "The minigame preset '" + name +
                                                  "', field scoreForHearts: 1 scores for 2 heart thresholds"),
            1);
        EXPECT_EQ(log.Count(engine::LogType::Error), 1) << "the base list is not theirs";
        // Clearing the capture drops the error of the short list, so that the zero expected below
        // speaks for the valid preset alone.
        log.Clear();
        ASSERT_NE(runtime->GetResources().Load<MiniGamePreset>(std::string("Games/") + type), nullptr);
        EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    }
}

TEST_F(PresetReading, AWindowDropsPresetsOfAnotherTypeAndSaysAnEmptyFirstEntry) {
    // The types have to be registered before the load, because the file below names TestPreset by
    // its type string.
    minigametest::RegisterTypes();
    // A preset of a type that the window does not accept. It stands ahead of the valid one in the
    // same entry, so removing it moves 'Find' to index 0.
    Write("Other.asset.json", R"({"type": "TestPreset", "fields": {}})");
    Write("Window.template.json",
          R"({"objects": [{"id": 1, "name": "FindWindow", "active": true, "components": [
        {"id": 2, "type": "Transform"},
        {"id": 3, "type": "FindItemMinigameWindow", "fields": {"levelPresets": [
          {"presets": []},
          {"presets": [{"asset": "Games/Other"}, {"asset": "Games/Find"}]}]}}]}]})");
    engine::LogCapture log;
    auto* object = runtime->GetResources().Load<engine::SceneObject>("Games/Window");
    ASSERT_NE(object, nullptr);
    auto* window = object->GetComponent<FindItemMinigame::FindItemMinigameWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(
        log.Count(engine::LogType::Error, "Expecting only FindItemMinigamePreset presets in FindWindow"), 1);
    EXPECT_EQ(
        log.Count(engine::LogType::Error,
                  "The minigame window 'FindWindow', field levelPresets: the first entry names no preset"),
        1);
    // The empty first entry is reported but kept, so there are still two entries; only the preset
    // of the wrong type has been taken out.
    ASSERT_EQ(window->levelPresets.size(), 2u);
    ASSERT_EQ(window->levelPresets[1].presets.size(), 1u);
    EXPECT_EQ(window->levelPresets[1].presets[0]->GetName(), "Find");
    // The first preset of a later entry stands in.
    EXPECT_EQ(window->SelectPreset<FindItemMinigame::FindItemMinigamePreset>()->GetName(), "Find");
}

}  // namespace
