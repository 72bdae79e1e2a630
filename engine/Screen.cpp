/*
 * Keeps the screen values the game reads and sets in one ScreenState per runtime, which each
 * accessor fetches afresh through State(). SetResolution and SetDevice are the two calls that
 * change the size; both pass through ValidSize first, so width and height stay at one or more, and
 * both bring the safe area in step with the new size.
 */
#include "engine/Screen.h"

#include <string>

#include "engine/Log.h"
#include "engine/RuntimeLocal.h"

namespace engine {

namespace {
struct ScreenState {
    Resolution resolution{1080, 1920, 60};
    float dpi = 440.0f;
    Rect safeArea{0.0f, 0.0f, 1080.0f, 1920.0f};
    bool fullScreen = true;
    int targetFrameRate = -1;
    int vSyncCount = 1;
    int sleepTimeout = Screen::SystemSetting;
};

ScreenState& State() {
    return RuntimeLocal<ScreenState>::Get();
}

// Logs the refusal itself, so a caller only has to return. Refusing zero is also what keeps
// SetResolution's divisions by the old size defined.
bool ValidSize(int width, int height) {
    if (width >= 1 && height >= 1) return true;
    Debug::LogError("Screen size " + std::to_string(width) + " x " + std::to_string(height) +
                    " refused: sizes start at one pixel");
    return false;
}
}  // namespace

int Screen::width() {
    return State().resolution.width;
}
int Screen::height() {
    return State().resolution.height;
}
float Screen::dpi() {
    return State().dpi;
}
Rect Screen::safeArea() {
    return State().safeArea;
}
bool Screen::fullScreen() {
    return State().fullScreen;
}
void Screen::SetFullScreen(bool value) {
    State().fullScreen = value;
}
Resolution Screen::currentResolution() {
    return State().resolution;
}

void Screen::SetRefreshRate(int hertz) {
    if (hertz > 0) State().resolution.refreshRate = hertz;
}

void Screen::SetResolution(int newWidth, int newHeight, bool full, int refreshRate) {
    if (!ValidSize(newWidth, newHeight)) return;
    ScreenState& s = State();
    // Taken before the resolution is overwritten, since the factors need the old size. Going from
    // 1080 x 1920 to 540 x 960 gives 0.5 on both axes, so a safe area at y 100 with height 1720
    // becomes y 50 with height 860.
    const float sx = static_cast<float>(newWidth) / static_cast<float>(s.resolution.width);
    const float sy = static_cast<float>(newHeight) / static_cast<float>(s.resolution.height);
    s.safeArea = {s.safeArea.x * sx, s.safeArea.y * sy, s.safeArea.width * sx, s.safeArea.height * sy};
    s.resolution.width = newWidth;
    s.resolution.height = newHeight;
    if (refreshRate > 0) s.resolution.refreshRate = refreshRate;
    s.fullScreen = full;
}

int Screen::targetFrameRate() {
    return State().targetFrameRate;
}
void Screen::SetTargetFrameRate(int rate) {
    State().targetFrameRate = rate;
}
int Screen::vSyncCount() {
    return State().vSyncCount;
}
void Screen::SetVSyncCount(int count) {
    State().vSyncCount = count;
}
int Screen::sleepTimeout() {
    return State().sleepTimeout;
}
void Screen::SetSleepTimeout(int timeout) {
    State().sleepTimeout = timeout;
}

void Screen::SetDevice(int deviceWidth, int deviceHeight, float deviceDpi, Rect safe) {
    if (!ValidSize(deviceWidth, deviceHeight)) return;
    ScreenState& s = State();
    s.resolution.width = deviceWidth;
    s.resolution.height = deviceHeight;
    s.dpi = deviceDpi;
    // One empty side is enough to mean the whole screen.
    const bool whole = safe.width <= 0.0f || safe.height <= 0.0f;
    s.safeArea =
        whole ? Rect{0.0f, 0.0f, static_cast<float>(deviceWidth), static_cast<float>(deviceHeight)} : safe;
}

}  // namespace engine
