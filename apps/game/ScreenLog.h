#pragma once
#include <ostream>
#include <string>

class LevelComposition;
class Location;
namespace engine {
class Runtime;
}

// What a player sees between shifts, printed as each screen shows: the splash scene's consent screen,
// pictures, videos, intro and its subtitles, then every location and level that loads and every window
// that comes on top of the popup stack ("Screen: ..." and "Subtitle: ..." lines). It listens to the
// catalogue from construction to destruction; Frame() looks at the splash manager made last (while its
// object is active) and the popups after every frame.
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

    engine::Runtime& runtime;
    std::ostream& out;
    std::string shown;
    std::string subtitle;
    const void* topWindow = nullptr;
};
