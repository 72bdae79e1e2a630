// The demo's screens at fixed moments, drawn offscreen, shrunk to a third and compared with the pictures
// checked in beside this file (golden/). After a reviewed change of what the screen shows, write them anew:
//   GAME_UPDATE_GOLDEN=1 ./build/default/tests/game_tests --gtest_filter='GoldenPictures.*'
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>
#include <vector>

#include "GameTestFixture.h"
#include "HeadlessRun.h"
#include "engine/OffscreenPresenter.h"
#include "engine/SoftwareRasterizer.h"
#include "engine/Texture.h"

namespace {

namespace fs = std::filesystem;

// A moment of the demo: `frames` frames after the first printed line that starts with `line`.
struct Moment {
    const char* name;
    const char* line;
    int frames;
};

constexpr Moment kMoments[] = {
    {"consent", "Screen: consent", 2},
    {"world_map", "Map: chapter 1", 10},
    {"level_popup", "Screen: popup WorldMapLevelPopup", 20},
    {"intro_balloon", "Dialogue: Froggy", 10},
    {"chat", "Chat: Froggy: Serve them", 20},
    {"minigame", "Screen: popup CheckLobbyWindow", 20},
    {"lobby_mid_shift", "Likes: tier Newcomer completed", 60},
    {"end_of_shift", "Screen: popup EndOfShift", 10},
    {"tabbed_shop", "Screen: popup BuyUpgradeTabbedPopup", 20},
    {"bar_mid_shift", "Shift started: Bar_1", 900},
};

// One in a third of each side: small enough to check in, large enough that a missing label shows.
constexpr int kShrink = 3;
// A pixel differs when a channel differs by more than this; a picture matches while at most one pixel in
// kShare differs (room for a font library's rounding, not for a missing text).
constexpr int kChannel = 12;
constexpr int kShare = 5000;

engine::Picture Shrink(const engine::Picture& full) {
    engine::Picture small;
    small.Resize(full.width / kShrink, full.height / kShrink);
    for (int y = 0; y < small.height; ++y)
        for (int x = 0; x < small.width; ++x) {
            unsigned sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < kShrink; ++dy)
                for (int dx = 0; dx < kShrink; ++dx) {
                    const engine::Color32& p =
                        full.pixels[static_cast<size_t>(y * kShrink + dy) * full.width +
                                    static_cast<size_t>(x * kShrink + dx)];
                    sum[0] += p.r, sum[1] += p.g, sum[2] += p.b, sum[3] += p.a;
                }
            constexpr unsigned n = kShrink * kShrink;
            small.pixels[static_cast<size_t>(y) * small.width + x] = {
                static_cast<uint8_t>((sum[0] + n / 2) / n), static_cast<uint8_t>((sum[1] + n / 2) / n),
                static_cast<uint8_t>((sum[2] + n / 2) / n), static_cast<uint8_t>((sum[3] + n / 2) / n)};
        }
    return small;
}

// Empty when `shown` matches the golden picture in `file`, else what differs and where (screen pixels
// from the top left).
std::string Compare(const engine::Picture& shown, const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    engine::Texture golden;
    if (bytes.empty() || !golden.LoadImage(bytes, file.string())) return "no golden picture " + file.string();
    if (golden.width != shown.width || golden.height != shown.height)
        return "the golden picture is " + std::to_string(golden.width) + "x" + std::to_string(golden.height);
    // The texture's rows run from the bottom up.
    int count = 0, x0 = shown.width, y0 = shown.height, x1 = -1, y1 = -1;
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x) {
            const engine::Color32 a = shown.pixels[static_cast<size_t>(y) * shown.width + x];
            const engine::Color32 b = golden.GetPixel(x, shown.height - 1 - y);
            const int most = std::max(
                {std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
            if (most <= kChannel) continue;
            ++count;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    if (count * kShare <= shown.width * shown.height) return {};
    std::ostringstream said;
    said << count << " of " << shown.width * shown.height << " pixels differ by more than " << kChannel
         << ", within x " << x0 * kShrink << ".." << (x1 + 1) * kShrink << ", y " << y0 * kShrink << ".."
         << (y1 + 1) * kShrink << " of the screen (from the top left)";
    return said.str();
}

class GoldenPictures : public GameTestFixture {
protected:
    GoldenPictures() { contentDir = GAME_CONTENT_DIR; }
    void SetUp() override {
        GameTestFixture::SetUp();
        runtime.reset();  // the run makes its own
    }
};

// Every moment of the demo draws as its golden picture: the texts of its buttons, popups, balloons, chat
// and HUD, the world map's nodes, the sprites where they stand.
TEST_F(GoldenPictures, TheDemosScreensDrawAsTheirCheckedInPictures) {
    // Beside this file: the fixtures' folder is tests/fixtures.
    const fs::path folder = fs::path(TEST_FIXTURE_DIR).parent_path() / "apps" / "golden";
    const bool update = std::getenv("GAME_UPDATE_GOLDEN") != nullptr;
    if (update) fs::create_directories(folder);
    std::ostringstream out;
    HeadlessRun run(GAME_CONTENT_DIR, {}, 0, 1.0f / 30.0f);
    ASSERT_TRUE(run.Start(out));
    engine::OffscreenPresenter offscreen;
    std::vector<long long> due(std::size(kMoments), -1);  // the frame of each moment, once its line came
    std::vector<bool> taken(std::size(kMoments), false);
    size_t read = 0;  // the printed text up to here has been looked through
    while (run.Frame()) {
        const std::string_view printed = out.view().substr(read);
        read += printed.rfind('\n') + 1;  // npos + 1 is 0: nothing new
        for (size_t i = 0; i < std::size(kMoments); ++i) {
            const Moment& m = kMoments[i];
            if (due[i] < 0 && printed.find(m.line) != std::string_view::npos) due[i] = run.played + m.frames;
            if (taken[i] || due[i] != run.played) continue;
            taken[i] = true;
            const engine::Picture shown = Shrink(offscreen.Capture());
            const fs::path file = folder / (std::string(m.name) + ".png");
            if (update) {
                EXPECT_TRUE(engine::OffscreenPresenter::WritePng(shown, file)) << file;
                continue;
            }
            const std::string fault = Compare(shown, file);
            if (fault.empty()) continue;
            const fs::path seen = fs::temp_directory_path() / ("golden-" + file.filename().string());
            engine::OffscreenPresenter::WritePng(shown, seen);
            ADD_FAILURE() << m.name << ": " << fault << " (the picture shown is " << seen.string() << ")";
        }
    }
    EXPECT_EQ(run.Finish(), 0);
    for (size_t i = 0; i < std::size(kMoments); ++i)
        EXPECT_TRUE(taken[i]) << kMoments[i].name << "\n" << out.str();
}

}  // namespace
