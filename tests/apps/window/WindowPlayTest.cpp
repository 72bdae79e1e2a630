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
    EXPECT_NE(script.find(" tap-at "), std::string::npos) << script;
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

}  // namespace
