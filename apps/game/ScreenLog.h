#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "engine/Object.h"

class LevelComposition;
class Location;
class TestAnimaticPlayer;
namespace engine {
class Runtime;
}

// What a player sees between shifts, printed as each screen shows: the splash scene's consent screen,
// pictures, videos, intro and its subtitles, then every location and level that loads and every window
// that comes on top of the popup stack ("Screen: ..." and "Subtitle: ..." lines). It listens to the
// catalogue from construction to destruction; Frame() looks at the splash manager made last (while its
// object is active), the animatic playing and the popups after every frame. Timeline dialogue lines print
// as they show ("Dialogue: <speaker>: <text>").
class ScreenLog {
public:
    ScreenLog(engine::Runtime& runtime, std::ostream& out);
    ~ScreenLog();
    ScreenLog(const ScreenLog&) = delete;
    ScreenLog& operator=(const ScreenLog&) = delete;

    void Frame();
    // The screen printed last ("consent", "world map WorldMap", ...); empty before the first.
    const std::string& Showing() const { return shown; }

private:
    void OnLocationLoad(Location* location);
    void OnLevelReady(LevelComposition* composition);
    // Prints the screen when it differs from the one shown last.
    void Show(const std::string& screen);
    void SplashFrame();
    // The animatic playing and its subtitles; the player is found when an animatic starts.
    void AnimaticFrame();
    void OnAnimaticStart();
    void OnDialogueLine(const std::string& speaker, const std::string& line);

    engine::Runtime& runtime;
    std::ostream& out;
    std::string shown;
    std::string subtitle;
    const void* topWindow = nullptr;
    std::vector<const void*> windowsShown;  // the windows of the popup stack already printed
    engine::Ref<TestAnimaticPlayer> animaticPlayer;
    std::string animaticSubtitle;
    size_t dialogueListener = 0;
};
