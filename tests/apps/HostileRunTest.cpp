// The demo's content damaged as a hostile author would damage it, each copy played by the executable: every
// case ends in its error line (or a bounded, clean result), never in a signal, a sanitizer report, a hang or
// a file read outside the content folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "apps/GameRun.h"

namespace {

namespace fs = std::filesystem;
using gamerun::RunGame;
using gamerun::RunResult;

// A copy of the demo's content in a temporary folder, edited by the case.
class DamagedContent {
public:
    // The folder's name depends on the process alone, so only one DamagedContent may exist at a
    // time. Whatever an earlier one left there is cleared first, and the folder is created before
    // the copy, which makes the content folder itself but not the folders above it.
    DamagedContent() : folder(fs::temp_directory_path() / ("hostile-run-" + std::to_string(getpid()))) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::copy(GAME_CONTENT_DIR, Content(), fs::copy_options::recursive);
        outside = folder / "outside";
        fs::create_directories(outside);
    }
    // Takes the stores with it that the tests put in this folder.
    ~DamagedContent() { fs::remove_all(folder); }
    fs::path Content() const { return folder / "content"; }
    // A file that cannot be opened gives an empty text, not an error; Replace then fails for want
    // of its `from`.
    std::string Read(const std::string& relative) const {
        std::ifstream file(Content() / relative);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // Replaces the whole file. Binary mode keeps the bytes as given, which the damaged PNG needs.
    void Write(const std::string& relative, const std::string& text) const {
        std::ofstream(Content() / relative, std::ios::binary | std::ios::trunc) << text;
    }
    // Replaces the first `from` of a file by `to`; the case fails when the file has no `from`.
    void Replace(const std::string& relative, const std::string& from, const std::string& to) const {
        std::string text = Read(relative);
        const size_t at = text.find(from);
        // ASSERT returns from this method only: the test is marked as failed, but the caller goes
        // on with the file undamaged.
        ASSERT_NE(at, std::string::npos) << relative << " has no " << from;
        Write(relative, text.replace(at, from.size(), to));
    }

    // Sets the vertices of the floor's navigation outline in the lobby scene.
    void FloorOutline(const nlohmann::json& vertices) const {
        const std::string scene = "Scenes/Lobby.scene.json";
        // Works on the parsed scene, because the outline is a list that a text search could not
        // replace as a whole.
        nlohmann::json document = nlohmann::json::parse(Read(scene));
        for (nlohmann::json& object : document["objects"])
            if (object["name"] == "Floor")
                for (nlohmann::json& component : object["components"])
                    if (component["type"] == "ProjectedNavmesh") component["fields"]["vertices"] = vertices;
        // dump() writes the scene without spaces and with its keys sorted. A Replace on this file
        // afterwards would not find a text such as "name": "Floor" with its space.
        Write(scene, document.dump());
    }

    fs::path folder;
    fs::path outside;
};

// A convex outline of `points` corners around (5, 5) of radius 5.
nlohmann::json Circle(int points) {
    nlohmann::json vertices = nlohmann::json::array();
    for (int i = 0; i < points; ++i) {
        // Divides a full turn evenly, counter-clockwise from the right: 4 points give (10, 5), (5,
        // 10), (0, 5) and (5, 0). The first corner is not repeated at the end.
        const double angle = 6.283185307179586 * i / points;
        vertices.push_back({{"x", 5 + 5 * std::cos(angle)}, {"y", 5 + 5 * std::sin(angle)}});
    }
    return vertices;
}

std::string Repeat(const std::string& text, int times) {
    std::string out;
    // Reserves the full size once, 600,000 bytes for 200,000 times "<b>". `times` must not be
    // negative, as the cast would turn it into a huge size.
    out.reserve(text.size() * static_cast<size_t>(times));
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// Relative to the content folder, as Read, Write and Replace take their paths.
const char* const kLevel = "Resources/Levels/Lobby_1.asset.json";
const char* const kScript = "Scripts/Demo.txt";
// A script that only accepts the consent and starts the level: for cases about loading and playing, where
// the demo's taps would meet a course the damage changed.
// Into the shift: past the consent, into the level, and on through the intro's two lines, its chat and the
// two steps of its tutorial.
constexpr const char* kIntoTheShift =
    "frame 3 tap-at 540 200\nframe 10 start Lobby_1\non \"Dialogue: Froggy\" tap SkipDialog\n"
    "on \"Dialogue: Hero\" tap SkipDialog\non \"Chat: Froggy: Serve them\" tap "
    "PhoneRurodozMessenger(Clone)/TapDetector\nafter 2500 tap PhoneRurodozMessenger(Clone)/TapDetector\n"
    "on \"Dialogue: Hero: Tap the key box\" tap TutorialKeyBox\non \"Dialogue: Hero: Tap a desk\" tap "
    "TutorialDesk1\n";

// The lines in `said` are searched one by one, so their order in the output is not checked. A case
// that leaves out `arguments` gets 900 frames, which bounds its run.
struct Case {
    const char* name;
    std::function<void(const DamagedContent&)> damage;
    std::vector<std::string> said;  // lines the run must write
    int exitCode;
    std::string arguments = "--frames 900";
};

// An exit code of 1 does not mean that play stopped at the fault: the case of 100,000 customers
// keeps the default list, plays to "Shift over: Lobby_1" and still exits with 1 for the error line
// it printed.
TEST(HostileRun, DamagedCopiesOfTheDemoEndInTheirErrorLines) {
    const std::string level = kLevel;
    const Case cases[] = {
        {"the script starts the level on two lines",
         [](const DamagedContent& d) {
             std::string script = kIntoTheShift;
             // Puts a second copy of the line in front of the first, so both starts fall due at
             // frame 10.
             script.insert(script.find("frame 10 start Lobby_1\n"), "frame 10 start Lobby_1\n");
             d.Write(kScript, script);
         },
         {"Shift started: Lobby_1"},
         0},
        {"the script restarts the level during the shift",
         [](const DamagedContent& d) {
             // After the first round of taps and the first arrival, past the level's intro.
             d.Replace(kScript, "at 8000 tap Checkout\n", "frame 700 start Lobby_1\n");
         },
         {"Family 1 arrives", "Shift started: Lobby_1"},
         0,
         "--frames 1100"},
        {"a location whose scenes start the game again",
         [](const DamagedContent& d) {
             // The location's own scene stays first in the list and the start scene is added after
             // it.
             d.Replace("Resources/Locations/WorldMap.asset.json", R"({"path": "Scenes/WorldMap"})",
                       R"({"path": "Scenes/WorldMap"}, {"path": "Scenes/Start"})");
         },
         {"Location WorldMap loads scene Scenes/Start, which starts the game again; its start object is "
          "removed",
          "Shift started: Lobby_1"},
         1},
        {"a localization table nested 200,000 deep",
         [](const DamagedContent& d) {
             // Each opened element is closed again, so the table is well-formed XML and its depth
             // is the only reason to refuse it.
             d.Replace("StreamingAssets/Localization/Game.xml", "<English>Nice!</English>",
                       "<English>" + Repeat("<b>", 200000) + "Nice!" + Repeat("</b>", 200000) + "</English>");
         },
         {"Localization Localization/Game.xml: nested deeper than 64 elements; refused"},
         1},
        {"100 kB of nested colour markup in a subtitle",
         [](const DamagedContent& d) {
             // 9000 times 7 opening and 4 closing characters make 99,000. This is text inside one
             // element and not XML nesting, so the depth limit does not apply and the run must end
             // with 0.
             d.Replace("StreamingAssets/Localization/Game.xml", "<English>Every shift starts with a smile.",
                       "<English>" + Repeat("%c:red%", 9000) + "Every shift" + Repeat("%ce%", 9000) +
                           " starts with a smile.");
         },
         {"Subtitle: <color=#"},
         0},
        {"a combo start of INT_MIN",
         [](const DamagedContent& d) {
             d.Replace("Resources/Parameters/GameParameters.asset.json",
                       R"("checkoutComboStartsOnClient": 2)",
                       R"("checkoutComboStartsOnClient": -2147483648)");
         },
         {"GameParameters.asset.json (GameParameters): field 'checkoutComboStartsOnClient': -2147483648 is "
          "outside 0..1000; the default 2 is kept"},
         1},
        {"a tray of 2147483647 slots",
         [&](const DamagedContent& d) { d.Replace(level, R"("traySize": 3)", R"("traySize": 2147483647)"); },
         {"Lobby_1.asset.json (LevelBalancing): field 'traySize': 2147483647 is outside 1..16; the default 4 "
          "is "
          "kept"},
         1},
        {"a shift of 24 days",
         [&](const DamagedContent& d) {
             // 2147483647 ms, the largest 32-bit int, is a little under 25 days. The number reads
             // without error, so it must be the range check that refuses it.
             d.Replace(level, R"("serviceDuration": 120000)", R"("serviceDuration": 2147483647)");
         },
         {"Lobby_1.asset.json (LevelBalancing): field 'serviceDuration': 2147483647 is outside 1..3600000; "
          "the "
          "default 300000 is kept"},
         1},
        {"100,000 customers at time 0, in a shift of ten seconds",
         [&](const DamagedContent& d) {
             // A shift of 10,000 ms lasts about 100 frames at the 0.1 s per frame of this case,
             // which has no --frames and plays to the end of the shift.
             d.Replace(level, R"("serviceDuration": 120000)", R"("serviceDuration": 10000)");
             const std::string scene = "Scenes/Lobby_1.scene.json";
             const std::string text = d.Read(scene);
             const size_t list = text.find("\"customerList\": [");
             ASSERT_NE(list, std::string::npos);
             // Just past the opening bracket, so the new customers come before those already in
             // the list.
             const size_t at = list + std::string("\"customerList\": [").size();
             std::string crowd;
             // Each entry ends with a comma and the last one is followed by the file's own first
             // customer, so the list must not be empty to start with. The count in the message
             // includes those customers, which is why the expected text stops at "has 1000" and
             // leaves the last digits open.
             for (int i = 0; i < 100000; ++i) crowd += R"({"time": 0, "orderList": []}, )";
             d.Write(scene, text.substr(0, at) + crowd + text.substr(at));
             d.Write("Scripts/Demo.txt", kIntoTheShift);
         },
         {"(LevelCustomerList): field 'customerList': has 1000",
          " elements, more than the 1000 allowed; the default is kept", "Shift over: Lobby_1"},
         1,
         "--frame-time 0.1"},
        {"a scene 100,000 objects deep",
         [](const DamagedContent& d) {
             const std::string scene = "Scenes/Lobby_1.scene.json";
             const std::string text = d.Read(scene);
             // The last closing bracket of the file is taken as the end of the object list; the
             // chain goes in right before it.
             const size_t end = text.rfind(']');
             std::string chain;
             // Each object names the one before it as its parent: 900001 hangs under 900000,
             // 900002 under 900001. Only the first has parent 0. The comma comes first in each
             // piece because the chain follows existing objects.
             for (int i = 0; i < 100000; ++i)
                 chain += ", {\"id\": " + std::to_string(900000 + i) + ", \"name\": \"Deep" +
                          std::to_string(i) + "\", \"parent\": " + std::to_string(i ? 900000 + i - 1 : 0) +
                          "}";
             d.Write(scene, text.substr(0, end) + chain + text.substr(end));
             d.Write("Scripts/Demo.txt", kIntoTheShift);
         },
         {"Shift started: Lobby_1", "Played 1000 frames"},
         0,
         "--frames 1000"},
        {"a floor outline of 20,000 points",
         [](const DamagedContent& d) { d.FloorOutline(Circle(20000)); },
         {"Outline Floor has 20000 points, more than the 2048 triangulated; refused"},
         1,
         "--frames 400"},
        {"a floor outline of 40,000 points",
         [](const DamagedContent& d) { d.FloorOutline(Circle(40000)); },
         {"Outline Floor has 40000 points, more than the 2048 triangulated; refused"},
         1,
         "--frames 400"},
        {"a floor 400 x 400 units",
         [](const DamagedContent& d) {
             // Only four corners, far below the limit of 2048 points, so here it is the size of
             // the surface that must be refused.
             d.FloorOutline(nlohmann::json::parse(
                 R"([{"x": 0, "y": 0}, {"x": 400, "y": 0}, {"x": 400, "y": 400}, {"x": 0, "y": 400}])"));
         },
         {"Navigation surface Floor could not be built: "},
         1,
         "--frames 400"},
        {"a picture declaring 16384 x 16384 pixels",
         [](const DamagedContent& d) {
             std::string png = d.Read("StreamingAssets/Splash/Studio.png");
             // The header bytes replaced below end at offset 23, so a shorter file would not have
             // them.
             ASSERT_GT(png.size(), 24u);
             // In a PNG the width is at byte 16 and the height at byte 20, after 8 bytes of
             // signature and 8 of chunk length and type, each as 4 bytes with the highest first:
             // 00 00 40 00 is 16384. The length 8 must be given, since the text would otherwise
             // end at its first zero byte. 16384 x 16384 is 268,435,456 pixels, 16 times the
             // limit.
             png.replace(16, 8, std::string("\x00\x00\x40\x00\x00\x00\x40\x00", 8));
             d.Write("StreamingAssets/Splash/Studio.png", png);
         },
         {"Can't decode picture 'Splash/Studio.png': it declares 16384 x 16384 pixels, more than the "
          "16777216 a "
          "picture may have"},
         1,
         "--frames 200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new copy for each case, removed at the end of the round, so no damage carries over to
        // the next.
        DamagedContent content;
        c.damage(content);
        const fs::path store = content.folder / "store.db";
        RunResult r =
            RunGame(c.arguments + " --content " + content.Content().string() + " --store " + store.string());
        EXPECT_EQ(r.exitCode, c.exitCode) << r.output.substr(0, 4000);
        for (const std::string& line : c.said) EXPECT_NE(r.output.find(line), std::string::npos) << line;
        // Marks of a sanitizer report, an uncaught exception and a crash. The message after the
        // check is built only when it fails, and the mark then has a position; with npos, substr
        // would throw.
        for (const char* fault : {"AddressSanitizer", "runtime error", "terminate called", "Segmentation"})
            EXPECT_EQ(r.output.find(fault), std::string::npos) << r.output.substr(r.output.find(fault), 3000);
    }
}

// A level started again once its shift is over (its result popup showing) plays through to its own summary:
// the scene load that destroys the popups leaves none of them on the popup stack.
TEST(HostileRun, ALevelStartedAgainAfterItsShiftPlaysToItsSummary) {
    DamagedContent content;
    const std::string intro =
        "on \"Dialogue: Froggy\" tap SkipDialog\non \"Dialogue: Hero\" tap SkipDialog\non \"Chat: Froggy: "
        "Serve "
        "them\" tap PhoneRurodozMessenger(Clone)/TapDetector\nafter 2500 tap "
        "PhoneRurodozMessenger(Clone)/TapDetector\non \"Dialogue: Hero: Tap the key box\" tap "
        "TutorialKeyBox\non \"Dialogue: Hero: Tap a desk\" tap TutorialDesk1\n";
    // The intro's steps are written twice because the second start leads through the intro again.
    // The run has no frame limit of its own, so it can reach the second summary.
    content.Write(kScript, "frame 3 tap-at 540 200\nframe 10 start Lobby_1\n" + intro +
                               "on \"Shift over: Lobby_1\" start Lobby_1\n" + intro);
    const RunResult r = RunGame("--content " + content.Content().string() + " --store " +
                                (content.folder / "store.db").string());
    EXPECT_EQ(r.exitCode, 0) << r.output.substr(0, 4000);
    size_t summaries = 0;
    for (size_t at = r.output.find("Shift over: Lobby_1"); at != std::string::npos;
         at = r.output.find("Shift over: Lobby_1", at + 1))
        ++summaries;
    // Exactly two, one for each start. The size is tested before subtracting because it is
    // unsigned: 2000 - 3000 would wrap to a huge offset and substr would throw.
    EXPECT_EQ(summaries, 2u) << r.output.substr(r.output.size() > 3000 ? r.output.size() - 3000 : 0);
}

// A content folder named relative to the working folder, as a user types it, plays as the absolute one.
TEST(HostileRun, ARelativeContentFolderPlaysLikeTheAbsoluteOne) {
    DamagedContent content;
    // The third argument makes the shell change to this folder first, so "content" and "store.db"
    // are found relative to it. The executable's path must therefore be absolute.
    RunResult r = RunGame("--frames 400 --content content --store store.db", {}, content.folder);
    EXPECT_EQ(r.exitCode, 0) << r.output.substr(0, 4000);
    EXPECT_EQ(r.output.find("is missing"), std::string::npos) << r.output.substr(0, 4000);
    // Reaching the level shows that files were found through the relative path during play as well
    // as at the start.
    EXPECT_NE(r.output.find("Screen: level Lobby_1"), std::string::npos) << r.output.substr(0, 4000);
}

}  // namespace
