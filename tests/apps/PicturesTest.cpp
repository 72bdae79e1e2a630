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
#include "engine/Resources.h"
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

TEST_F(DemoPictures, TheLobbyPictureShowsTheDesksPictureWhereItStands) {
    engine::LogCapture log;
    std::ostringstream out;
    HeadlessRun run(GAME_CONTENT_DIR, {}, 0, 1.0f / 30.0f);
    run.screenshots = {{3351, (dir / "lobby.png").string()}, {130, (dir / "splash.png").string()}};
    ASSERT_TRUE(run.Start(out));
    while (run.played < 3351 && run.Frame()) {
    }
    ASSERT_EQ(run.played, 3351);
    // The desk's screen point now, as a named tap aims at it.
    engine::SceneObject* desk = run.runtime()->FindObject("Desk1");
    ASSERT_NE(desk, nullptr);
    const glm::vec3 world = desk->GetTransform()->GetPosition();
    const glm::vec2 onPlane = PlaneProj::Instance()->WorldToScreen(world);
    const glm::vec3 point = PlaneProj::GetMainCamera()->WorldToScreenPoint(glm::vec3(onPlane, world.z));
    // The desk's picture, from the art kit's file beside its texture asset.
    const auto* deskPicture =
        dynamic_cast<const engine::Texture*>(run.runtime()->GetResources().LoadAsset("Art/Desk"));
    ASSERT_NE(deskPicture, nullptr);
    std::set<uint32_t> deskColours;
    for (const engine::Color32& p : deskPicture->pixels())
        if (p.a == 255) deskColours.insert(p.r | (p.g << 8) | (p.b << 16));
    ASSERT_FALSE(deskColours.empty()) << "the desk's texture has no pixels";
    EXPECT_EQ(run.Finish(), 0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);

    const auto lobby = ReadPng(dir / "lobby.png");
    ASSERT_EQ(lobby->width, 1080);
    ASSERT_EQ(lobby->height, 1920);
    EXPECT_GT(Colours(*lobby), 10u);  // the floor, the stations, the hero, their outlines and names
    // At the desk's point a colour of its picture (drawn by nearest pixel), not its placeholder's.
    const engine::Color32 atDesk = lobby->GetPixel(static_cast<int>(point.x), static_cast<int>(point.y));
    EXPECT_NE(atDesk, engine::PlaceholderColor("DeskPicture"));
    EXPECT_EQ(deskColours.count(atDesk.r | (atDesk.g << 8) | (atDesk.b << 16)), 1u)
        << int(atDesk.r) << "," << int(atDesk.g) << "," << int(atDesk.b);
    // The splash's intro: its subtitle in white text on black.
    const auto splash = ReadPng(dir / "splash.png");
    int white = 0;
    for (const engine::Color32& p : splash->pixels()) white += p == engine::Color32{255, 255, 255, 255};
    EXPECT_GT(white, 1000);
    EXPECT_GT(Colours(*splash), 2u);  // the text's edges blend into the black
}

// What a window would hand the run at given steps: a click held for five steps, a resize, a key, a drag
// over twenty steps, and a close.
class ScriptedWindow : public engine::Presenter {
public:
    void PollInput(engine::Runtime& runtime) override {
        using Kind = engine::PlayerInput::Kind;
        inputs.clear();
        engine::Input& input = runtime.GetInput();
        const auto pointer = [&](Kind kind, glm::vec2 at) {
            if (kind == Kind::PointerDown) input.InjectPointerDown(at);
            if (kind == Kind::PointerMove) input.InjectPointerMove(at);
            if (kind == Kind::PointerUp) input.InjectPointerUp(at);
            inputs.push_back({kind, at, {}});
        };
        const glm::vec2 accept{540.0f, 200.0f};  // the consent's accept button
        if (frame == 3) pointer(Kind::PointerDown, accept);
        if (frame == 8) pointer(Kind::PointerUp, accept);
        if (frame == 60) engine::Screen::SetResolution(900, 1600, true);
        if (frame == 250) {
            input.InjectKeyDown("Escape");
            inputs.push_back({Kind::KeyDown, {}, "Escape"});
        }
        if (frame == 253) {
            input.InjectKeyUp("Escape");
            inputs.push_back({Kind::KeyUp, {}, "Escape"});
        }
        const glm::vec2 from{700.0f, 800.0f};
        if (frame == 400) pointer(Kind::PointerDown, from);
        if (frame > 400 && frame <= 420)
            pointer(Kind::PointerMove, from + glm::vec2(-10.5f, 0.25f) * static_cast<float>(frame - 400));
        if (frame == 421) pointer(Kind::PointerUp, from + glm::vec2(-210.0f, 5.0f));
        closing = frame == 700;
        ++frame;
    }
    bool CloseRequested() const override { return closing; }
    std::span<const engine::PlayerInput> Inputs() const override { return inputs; }

private:
    long long frame = 0;
    bool closing = false;
    std::vector<engine::PlayerInput> inputs;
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
    for (const char* line :
         {"frame 3 press-at 540 200\n", "frame 8 release-at 540 200\n", "frame 250 key-down Escape\n",
          "frame 253 key-up Escape\n", "frame 410 move-to 595 802.5\n", "frame 421 release-at 490 805\n"})
        EXPECT_NE(script.find(line), std::string::npos) << line << script;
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

// Screenshots past the run's end are said in one error line that names each.
TEST_F(DemoPictures, ScreenshotsPastTheRunsEndAreOneErrorLine) {
    engine::LogCapture log;
    std::ostringstream out;
    HeadlessRun run(GAME_CONTENT_DIR, {}, 5, 1.0f / 30.0f);
    run.screenshots = {{10, (dir / "a.png").string()}, {20, (dir / "b.png").string()}};
    EXPECT_EQ(run.Play(out), 0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
    EXPECT_EQ(log.Count(engine::LogType::Error, "frame 10 of " + (dir / "a.png").string() + ", frame 20 of " +
                                                    (dir / "b.png").string()),
              1);
    EXPECT_FALSE(std::filesystem::exists(dir / "a.png"));
}

}  // namespace
