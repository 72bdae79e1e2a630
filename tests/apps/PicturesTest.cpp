#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <vector>

#include "GameTestFixture.h"
#include "HeadlessRun.h"
#include "characters/PlaneProj.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Presenter.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/SoftwareRasterizer.h"
#include "engine/Texture.h"
#include "engine/Transform.h"

namespace {

// The demo's content played in this process, on the fixture's store.
class DemoPictures : public GameTestFixture {
protected:
    DemoPictures() { contentDir = GAME_CONTENT_DIR; }
    void SetUp() override {
        GameTestFixture::SetUp();
        runtime.reset();  // each run makes its own
    }
    static std::unique_ptr<engine::Texture> ReadPng(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
        auto texture = std::make_unique<engine::Texture>();
        EXPECT_TRUE(texture->LoadImage(bytes, file.string())) << file;
        return texture;
    }
    static size_t Colours(const engine::Texture& picture) {
        std::set<uint32_t> seen;
        for (const engine::Color32& p : picture.pixels())
            seen.insert(p.r | (p.g << 8) | (p.b << 16) | (static_cast<uint32_t>(p.a) << 24));
        return seen.size();
    }
};

TEST_F(DemoPictures, TheLobbyPictureShowsTheDesksPictureInItsPlaceholderColourWhereItStands) {
    engine::LogCapture log;
    std::ostringstream out;
    HeadlessRun run(GAME_CONTENT_DIR, {}, 0, 1.0f / 30.0f);
    run.screenshots = {{3257, (dir / "lobby.png").string()}, {130, (dir / "splash.png").string()}};
    ASSERT_TRUE(run.Start(out));
    while (run.played < 3257 && run.Frame()) {
    }
    ASSERT_EQ(run.played, 3257);
    // The desk's screen point now, as a named tap aims at it.
    engine::SceneObject* desk = run.runtime()->FindObject("Desk1");
    ASSERT_NE(desk, nullptr);
    const glm::vec3 world = desk->GetTransform()->GetPosition();
    const glm::vec2 onPlane = PlaneProj::Instance()->WorldToScreen(world);
    const glm::vec3 point = PlaneProj::GetMainCamera()->WorldToScreenPoint(glm::vec3(onPlane, world.z));
    EXPECT_EQ(run.Finish(), 0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);

    const auto lobby = ReadPng(dir / "lobby.png");
    ASSERT_EQ(lobby->width, 1080);
    ASSERT_EQ(lobby->height, 1920);
    EXPECT_GT(Colours(*lobby), 10u);  // the floor, the stations, the hero, their outlines and names
    EXPECT_EQ(lobby->GetPixel(static_cast<int>(point.x), static_cast<int>(point.y)),
              engine::PlaceholderColor("DeskPicture"));  // its sprite, whose texture has no pixels yet
    // The splash's intro: its subtitle in white text on black.
    const auto splash = ReadPng(dir / "splash.png");
    int white = 0;
    for (const engine::Color32& p : splash->pixels()) white += p == engine::Color32{255, 255, 255, 255};
    EXPECT_GT(white, 1000);
    EXPECT_GT(Colours(*splash), 2u);  // the text's edges blend into the black
}

// Presses at given frames, frame times that change, a resize and a close, as a window would hand them.
class ScriptedWindow : public engine::Presenter {
public:
    void PollInput(engine::Runtime& runtime) override {
        presses.clear();
        if (frame == 3) {
            runtime.GetInput().InjectPointerDown({540.0f, 200.0f});  // the consent's accept button
            presses.push_back({engine::PlayerPress::Kind::Pointer, {540.0f, 200.0f}, {}});
        }
        if (frame == 4) runtime.GetInput().InjectPointerUp({540.0f, 200.0f});
        if (frame == 60) engine::Screen::SetResolution(900, 1600, true);
        if (frame == 250) {
            runtime.GetInput().InjectKeyDown("Escape");
            presses.push_back({engine::PlayerPress::Kind::Key, {}, "Escape"});
        }
        if (frame == 251) runtime.GetInput().InjectKeyUp("Escape");
        closing = frame == 700;
        ++frame;
    }
    bool CloseRequested() const override { return closing; }
    std::optional<float> NextFrameTime() override { return frame % 50 == 7 ? 0.05f : 1.0f / 60.0f; }
    std::span<const engine::PlayerPress> Presses() const override { return presses; }

private:
    long long frame = 0;
    bool closing = false;
    std::vector<engine::PlayerPress> presses;
};

// What a window hands the run, recorded, plays back through --input to the same standard output.
TEST_F(DemoPictures, ARecordingReplaysToTheSameOutput) {
    const std::string recording = (dir / "recording.txt").string();
    engine::LogCapture log;
    std::ostringstream played, replayed;
    ScriptedWindow window;
    HeadlessRun live(GAME_CONTENT_DIR, {}, 0, 1.0f / 30.0f);
    live.presenter = &window;
    live.window = true;
    live.record = recording;
    EXPECT_EQ(live.Play(played), 0);
    EXPECT_EQ(live.played, 700);

    std::ifstream in(recording);
    const std::string script{std::istreambuf_iterator<char>(in), {}};
    EXPECT_NE(script.find("frame 3 tap-at 540 200\n"), std::string::npos) << script;
    EXPECT_NE(script.find("frame 60 screen 900 1600\n"), std::string::npos) << script;
    EXPECT_NE(script.find("frame 700 quit\n"), std::string::npos) << script;

    // A new player's store, as the window's run started with.
    store.Close();
    std::filesystem::remove(file);
    ASSERT_TRUE(store.Open(file));
    HeadlessRun replay(GAME_CONTENT_DIR, recording, 0, 1.0f / 30.0f);
    EXPECT_EQ(replay.Play(replayed), 0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    EXPECT_NE(played.str().find("Screen: world map WorldMap"), std::string::npos) << played.str();
    EXPECT_EQ(played.str(), replayed.str());
}

}  // namespace
