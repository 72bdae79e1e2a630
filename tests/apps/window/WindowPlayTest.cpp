// Runs under a virtual X display (RunUnderXvfb.sh): the game in its window, played through SDL's event
// queue as a player's mouse would.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "GameTestFixture.h"
#include "HeadlessRun.h"
#include "engine/AudioDevice.h"
#include "engine/Log.h"
#include "engine/WindowPresenter.h"

namespace {

class WindowPlay : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        runtime.reset();  // each run makes its own
    }
    // A click of the left button at a screen point, as the window's mouse gives it.
    static void Click(const engine::WindowPresenter& window, glm::vec2 screen) {
        const glm::vec2 at = window.ScreenToWindow(screen);
        SDL_Event event{};
        event.type = SDL_MOUSEBUTTONDOWN;
        event.button.windowID = window.WindowId();
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = SDL_PRESSED;
        event.button.clicks = 1;
        event.button.x = static_cast<int>(at.x);
        event.button.y = static_cast<int>(at.y);
        ASSERT_EQ(SDL_PushEvent(&event), 1);
        event.type = SDL_MOUSEBUTTONUP;
        event.button.state = SDL_RELEASED;
        ASSERT_EQ(SDL_PushEvent(&event), 1);  // in the same poll: the release waits a frame
    }
};

// A click at the consent's accept button (the bottom quarter of the screen) leads through the splash to
// the world map, with the sound on the machine's audio device or, without one, silent; closing the window
// ends the run without a fault; the recording of the play, given to --input, prints the same.
TEST_F(WindowPlay, AClickOnTheConsentReachesTheWorldMapAndItsRecordingReplaysTheSame) {
    engine::LogCapture log;
    std::unique_ptr<engine::WindowPresenter> window = engine::WindowPresenter::Open("Shift");
    ASSERT_NE(window, nullptr) << engine::WindowPresenter::LastError();
    // The machine's audio device when it has one; without one the run plays silently, as the game does.
    std::string noDevice;
    std::unique_ptr<engine::AudioDevice> speakers = engine::AudioDevice::Open(noDevice);
    const std::string recording = (dir / "recording.txt").string();
    std::ostringstream played;
    HeadlessRun run(GAME_CONTENT_DIR, {}, 0, 1.0f / 30.0f);
    run.presenter = window.get();
    run.window = true;
    run.record = recording;
    run.audio = speakers.get();
    ASSERT_TRUE(run.Start(played));
    bool clicked = false, closed = false;
    // At most two minutes of frames at 60 a second; the world map comes in under ten seconds.
    while (run.played < 7200 && run.Frame()) {
        const std::string said = played.str();
        if (!clicked && said.find("Screen: consent") != std::string::npos && run.played >= 2) {
            Click(*window, {540.0f, 200.0f});
            clicked = true;
        }
        if (!closed && said.find("Screen: world map WorldMap") != std::string::npos) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            ASSERT_EQ(SDL_PushEvent(&quit), 1);
            closed = true;
        }
    }
    EXPECT_TRUE(closed) << played.str();
    EXPECT_EQ(run.Finish(), 0);
    speakers.reset();
    window.reset();
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    EXPECT_NE(played.str().find("Screen: splash picture"), std::string::npos) << played.str();

    std::ifstream in(recording);
    const std::string script{std::istreambuf_iterator<char>(in), {}};
    EXPECT_NE(script.find(" press-at "), std::string::npos) << script;
    EXPECT_NE(script.find(" release-at "), std::string::npos) << script;
    EXPECT_NE(script.find(" quit\n"), std::string::npos) << script;

    // The same play from the recording, headless, on a new player's store as the window's started.
    store.Close();
    std::filesystem::remove(file);
    ASSERT_TRUE(store.Open(file));
    std::ostringstream replayed;
    HeadlessRun replay(GAME_CONTENT_DIR, recording, 0, 1.0f / 30.0f);
    EXPECT_EQ(replay.Play(replayed), 0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    EXPECT_EQ(played.str(), replayed.str());
}

// The window as it is, on a clock a hundred times as fast: the run falls behind it at once and the window
// asks to show one step in a few, as a slow machine's window would; one in twenty of those is drawn, to keep
// the test short.
class HurriedWindow : public engine::Presenter {
public:
    explicit HurriedWindow(engine::WindowPresenter& window) : window(window) {}
    void PollInput(engine::Runtime& runtime) override { window.PollInput(runtime); }
    void Present(engine::Runtime& runtime) override {
        if (asked++ % 20 == 0) window.Present(runtime);
    }
    bool CloseRequested() const override { return window.CloseRequested(); }
    bool Pace(float seconds) override { return window.Pace(seconds / 100.0f); }
    std::span<const engine::PlayerInput> Inputs() const override { return window.Inputs(); }
    long long asked = 0;  // the steps the window asked to show

private:
    engine::WindowPresenter& window;
};

// The demo's script played in the window prints what it prints headless: the window steps the same fixed
// frame time whatever its clock does, and draws the latest step.
TEST_F(WindowPlay, TheDemoScriptPlaysInTheWindowAsHeadless) {
    engine::LogCapture log;
    const std::string script = std::string(GAME_CONTENT_DIR) + "/Scripts/Demo.txt";
    std::ostringstream headless, windowed;
    HeadlessRun plain(GAME_CONTENT_DIR, script, 0, 1.0f / 30.0f);
    ASSERT_EQ(plain.Play(headless), 0);

    store.Close();
    std::filesystem::remove(file);
    ASSERT_TRUE(store.Open(file));
    std::unique_ptr<engine::WindowPresenter> window = engine::WindowPresenter::Open("Shift");
    ASSERT_NE(window, nullptr) << engine::WindowPresenter::LastError();
    HurriedWindow hurried(*window);
    HeadlessRun run(GAME_CONTENT_DIR, script, 0, 1.0f / 30.0f);
    run.presenter = &hurried;
    run.window = true;
    EXPECT_EQ(run.Play(windowed), 0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    EXPECT_NE(headless.str().find("Shift over: Bar_1"), std::string::npos) << headless.str();
    EXPECT_EQ(windowed.str(), headless.str());
    EXPECT_GT(hurried.asked, run.played / (engine::WindowPresenter::kMaxUndrawn + 1) - 1);
    EXPECT_LT(hurried.asked, run.played);
}

}  // namespace
