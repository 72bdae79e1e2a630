#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeDescription.h"
#include "engine/TypeInfo.h"
#include "framework/Singleton.h"

namespace engine {
class RichText;
class ScrollSnap;
}  // namespace engine
class LevelBalancing;

// The world map's scene singleton: starts the location's music, pages through the location pages of its
// scroll-snap view under a fading title, and keeps the last played level.
class WorldMap_UI : public KTN::Singleton<WorldMap_UI> {
public:
    ENGINE_TYPE(WorldMap_UI, KTN::Singleton<WorldMap_UI>)
    void Describe(engine::FieldVisitor& visitor) override;
    static void Reflect(engine::Reflection<WorldMap_UI>& r);

    // Hides the cheat menu, fades the location's music in, goes to wantedPage and raises pauseChanged(false).
    engine::Routine Init() override;
    void OnLateFrame() override { DisplayLocationName(); }

    // The last played level, kept by asset name in the global stored setting "LAST_PLAYED_LEVEL" and
    // resolved through the levels manifest; none when nothing or an unknown name is stored.
    static LevelBalancing* lastSelectedlevel();
    static void lastSelectedlevel(const LevelBalancing* level);

    void GotoPage(int page);
    // Waits 1.5 s, then runs `onFinished`; the page is not used.
    engine::Routine GotoPage(int page, std::function<void()> onFinished);
    // The title of the current page, faded in when the page changed; an extra page gets an empty title and a
    // warning.
    void DisplayLocationName();
    // Raises `pauseClicked`, which the screen's settings button hears to open the pause menu, then hides the
    // menu's first button.
    void OnPauseButtonPressed();

    engine::Ref<engine::RichText> titleText;
    float titleTransitionSpeed = 1.0f;  // alpha step per frame of the title fade
    std::vector<std::string> locationNames;
    engine::Ref<engine::ScrollSnap> scrollSnap;
    int wantedPage = 0;
    int displayedPage = -1;

private:
    engine::Routine SetTitleText(std::string title);
};
