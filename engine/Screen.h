#pragma once
#include "engine/Rect.h"

namespace engine {

// A display mode: size in pixels and refresh rate in hertz.
struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60;
    bool operator==(const Resolution&) const = default;
};

// The device's screen as the game sees it: the size it renders at, its density, the area not covered by
// notches and rounded corners, and the frame-rate and sleep controls. Values belong to the current runtime
// (a new runtime starts with a 1080 x 1920 portrait phone at 60 Hz); tests and presenters set the device
// with SetDevice.
class Screen {
public:
    // Sleep time-outs: the screen never dims, or follows the device's own setting.
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    // Rendering size in pixels.
    static int width();
    static int height();
    // Dots per inch of the physical screen.
    static float dpi();
    // The usable part of the screen in pixels, origin at the bottom left.
    static Rect safeArea();
    static bool fullScreen();
    static void SetFullScreen(bool value);
    // The current display mode (the rendering size and the refresh rate).
    static Resolution currentResolution();
    // The display's refresh rate in hertz (the device's, changed only by the device).
    static void SetRefreshRate(int hertz);
    // Renders at `width` x `height`; the safe area keeps its place in proportion. A refresh rate of 0 keeps
    // the current one. Sizes below one pixel are refused with an error line.
    static void SetResolution(int width, int height, bool fullScreen, int refreshRate = 0);

    // Frames per second the application aims at; -1 is the platform's default.
    static int targetFrameRate();
    static void SetTargetFrameRate(int rate);
    // Vertical blanks per frame (0: not synchronised).
    static int vSyncCount();
    static void SetVSyncCount(int count);
    // Seconds of no input before the screen dims, or NeverSleep or SystemSetting.
    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);

    // The device: its native size, density and safe area (the whole screen when `safe` is empty).
    static void SetDevice(int width, int height, float dpi, Rect safe = {});
};

}  // namespace engine
