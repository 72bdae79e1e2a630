/*
 * Runs the window's side of a step. PollInput opens the window the first time, queues what SDL
 * reports and lets Deliver hand over as much as one step may take; Present draws the picture and
 * shows it; Pace waits until a step is due and says whether to draw it. SDL calls go through a
 * table of function pointers that Open must fill before a presenter can exist. Mouse, touch and
 * resize events wait in window points, and Deliver converts them with the window size it knows at
 * that moment.
 */
#include "engine/WindowPresenter.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <thread>
#include <utility>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"

namespace engine {

namespace {

// SDL is loaded when a window is asked for: a headless run loads none of it, nor the display and sound
// libraries it brings. Each function the window uses, by its own name.
#define ENGINE_SDL_FUNCTIONS(X)   \
    X(SDL_CreateRenderer)         \
    X(SDL_CreateTexture)          \
    X(SDL_CreateWindow)           \
    X(SDL_DestroyRenderer)        \
    X(SDL_DestroyTexture)         \
    X(SDL_DestroyWindow)          \
    X(SDL_GetCurrentVideoDriver)  \
    X(SDL_GetDisplayUsableBounds) \
    X(SDL_GetError)               \
    X(SDL_GetNumVideoDisplays)    \
    X(SDL_GetWindowID)            \
    X(SDL_Init)                   \
    X(SDL_PollEvent)              \
    X(SDL_Quit)                   \
    X(SDL_QuitSubSystem)          \
    X(SDL_RenderClear)            \
    X(SDL_RenderCopy)             \
    X(SDL_RenderPresent)          \
    X(SDL_SetHint)                \
    X(SDL_UpdateTexture)          \
    X(SDL_getenv)

// One pointer for each listed function, with the function's own name and its type taken from the
// SDL header, so a call reads like a plain SDL call and is checked against the same signature.
struct SdlApi {
#define ENGINE_SDL_POINTER(name) decltype(&::name) name = nullptr;
    ENGINE_SDL_FUNCTIONS(ENGINE_SDL_POINTER)
#undef ENGINE_SDL_POINTER
    void* library = nullptr;

    // The library and every function; false with the reason when one is missing.
    bool Load(std::string& error) {
        // `library` is set only after every function was found, so a failed load leaves it null
        // and the next Open tries again.
        if (library) return true;
        void* opened = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!opened) {
            const char* reason = dlerror();
            error = reason ? reason : "libSDL2-2.0.so.0 cannot be loaded";
            return false;
        }
#define ENGINE_SDL_RESOLVE(name)                                   \
    name = reinterpret_cast<decltype(name)>(dlsym(opened, #name)); \
    if (!name) {                                                   \
        error = "libSDL2-2.0.so.0 has no " #name;                  \
        return false;                                              \
    }
        ENGINE_SDL_FUNCTIONS(ENGINE_SDL_RESOLVE)
#undef ENGINE_SDL_RESOLVE
        library = opened;
        return true;
    }
};

// The one table of the process, made on first use and shared by all presenters.
SdlApi& Api() {
    static SdlApi api;
    return api;
}

std::string& ErrorText() {
    static std::string text;
    return text;
}

// The engine's name of a key, or empty for a key the engine does not name.
std::string KeyName(SDL_Keycode key) {
    // Letters, digits and F1 to F12 each have consecutive key codes, so the distance from the
    // first gives the name: SDLK_c is 2 after SDLK_a and becomes "C".
    if (key >= SDLK_a && key <= SDLK_z) return std::string(1, static_cast<char>('A' + (key - SDLK_a)));
    if (key >= SDLK_0 && key <= SDLK_9) return std::string(1, static_cast<char>('0' + (key - SDLK_0)));
    if (key >= SDLK_F1 && key <= SDLK_F12) return "F" + std::to_string(1 + key - SDLK_F1);
    static constexpr std::pair<SDL_Keycode, const char*> kNamed[] = {
        {SDLK_ESCAPE, "Escape"},
        {SDLK_AC_BACK, "Escape"},
        {SDLK_RETURN, "Return"},
        {SDLK_SPACE, "Space"},
        {SDLK_BACKSPACE, "Backspace"},
        {SDLK_TAB, "Tab"},
        {SDLK_DELETE, "Delete"},
        {SDLK_INSERT, "Insert"},
        {SDLK_HOME, "Home"},
        {SDLK_END, "End"},
        {SDLK_PAGEUP, "PageUp"},
        {SDLK_PAGEDOWN, "PageDown"},
        {SDLK_LEFT, "LeftArrow"},
        {SDLK_RIGHT, "RightArrow"},
        {SDLK_UP, "UpArrow"},
        {SDLK_DOWN, "DownArrow"},
        {SDLK_LSHIFT, "LeftShift"},
        {SDLK_RSHIFT, "RightShift"},
        {SDLK_LCTRL, "LeftControl"},
        {SDLK_RCTRL, "RightControl"},
        {SDLK_LALT, "LeftAlt"},
        {SDLK_RALT, "RightAlt"},
        {SDLK_KP_ENTER, "KeypadEnter"},
        {SDLK_MINUS, "Minus"},
        {SDLK_EQUALS, "Equals"},
        {SDLK_COMMA, "Comma"},
        {SDLK_PERIOD, "Period"},
        {SDLK_SLASH, "Slash"},
        {SDLK_SEMICOLON, "Semicolon"},
        {SDLK_QUOTE, "Quote"},
        {SDLK_BACKQUOTE, "BackQuote"},
    };
    for (const auto& [code, name] : kNamed)
        if (code == key) return name;
    return {};
}

}  // namespace

// The SDL objects of one window. The destructor also shuts SDL down, so this may be created only
// after SDL_Init has succeeded, as Open sees to.
struct WindowPresenter::Sdl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int textureWidth = 0, textureHeight = 0;
    ~Sdl() {
        // What was made last goes first: the texture belongs to the renderer and the renderer to
        // the window, and all three need SDL still running. Each may be null if opening the window
        // failed or nothing was drawn yet.
        if (texture) Api().SDL_DestroyTexture(texture);
        if (renderer) Api().SDL_DestroyRenderer(renderer);
        if (window) Api().SDL_DestroyWindow(window);
        Api().SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Api().SDL_Quit();
    }
};

WindowPresenter::WindowPresenter(std::string title) : sdl(std::make_unique<Sdl>()), title(std::move(title)) {}
WindowPresenter::~WindowPresenter() = default;

const std::string& WindowPresenter::LastError() {
    return ErrorText();
}

bool WindowPresenter::LibraryLoaded() {
    return Api().library != nullptr;
}

std::unique_ptr<WindowPresenter> WindowPresenter::Open(const std::string& title) {
    if (!Api().Load(ErrorText())) return nullptr;
    // Touches arrive as touches; SDL's mouse events made from them would press twice.
    Api().SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Read by SDL when a texture is created, so it has to be set before Present makes one; it
    // smooths the picture when the window is not at the screen's size.
    Api().SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (Api().SDL_Init(SDL_INIT_VIDEO) != 0) {
        ErrorText() = Api().SDL_GetError();
        return nullptr;
    }
    // Without a display SDL falls back to drivers that show nothing; a player sees no window there, unless
    // such a driver was asked for by name.
    const std::string driver = Api().SDL_GetCurrentVideoDriver() ? Api().SDL_GetCurrentVideoDriver() : "";
    const bool showsNothing =
        (driver == "offscreen" || driver == "dummy") && !Api().SDL_getenv("SDL_VIDEODRIVER");
    if (Api().SDL_GetNumVideoDisplays() < 1 || showsNothing) {
        ErrorText() = "no display";
        // No presenter exists yet whose destructor would do this.
        Api().SDL_Quit();
        return nullptr;
    }
    return std::unique_ptr<WindowPresenter>(new WindowPresenter(title));
}

// Chooses one scale for both sides so the picture keeps its shape. A 1080x2340 screen on a display
// with 1920x1040 usable gives min(1, 1.6, 0.4) = 0.4 and a window of 432x936. The scale stays as
// set here for the presenter's life, and later resizes are divided by it.
void WindowPresenter::OpenWindow() {
    const int width = std::max(Screen::width(), 1), height = std::max(Screen::height(), 1);
    SDL_Rect usable{0, 0, width, height};
    // With no bounds to go by, the display counts as exactly the screen's size, which makes the
    // scale 0.9.
    if (Api().SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, width, height};
    // A phone's portrait screen is taller than most displays: shrink it to nine tenths of the display.
    scale = std::min({1.0f, 0.9f * static_cast<float>(usable.w) / static_cast<float>(width),
                      0.9f * static_cast<float>(usable.h) / static_cast<float>(height)});
    windowWidth = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
    windowHeight = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
    sdl->window = Api().SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         windowWidth, windowHeight, SDL_WINDOW_RESIZABLE);
    if (sdl->window) sdl->renderer = Api().SDL_CreateRenderer(sdl->window, -1, 0);
    // The first try takes whatever renderer SDL finds; the software one is asked for by flag only
    // when that fails.
    if (sdl->window && !sdl->renderer)
        sdl->renderer = Api().SDL_CreateRenderer(sdl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl->window || !sdl->renderer) {
        Debug::LogError(std::string("The window could not be opened: ") + Api().SDL_GetError());
        // Besides ending the run, this keeps PollInput from trying to open the window again at
        // each step.
        closeRequested = true;
    }
}

// 0 until the first PollInput has opened the window.
unsigned WindowPresenter::WindowId() const {
    return sdl->window ? Api().SDL_GetWindowID(sdl->window) : 0;
}

// The y axis turns over between the two spaces. With a 1080x2340 screen in a 432x936 window both
// factors are 2.5, so the window point (216, 100) is the screen pixel (540, 2340 - 250) = (540,
// 2090).
glm::vec2 WindowPresenter::WindowToScreen(glm::vec2 window) const {
    const float sx = static_cast<float>(Screen::width()) / static_cast<float>(std::max(windowWidth, 1));
    const float sy = static_cast<float>(Screen::height()) / static_cast<float>(std::max(windowHeight, 1));
    return {window.x * sx, static_cast<float>(Screen::height()) - window.y * sy};
}

// The inverse of WindowToScreen: (540, 2090) goes back to (216, 250 * 0.4) = (216, 100).
glm::vec2 WindowPresenter::ScreenToWindow(glm::vec2 screen) const {
    const float sx = static_cast<float>(std::max(windowWidth, 1)) / static_cast<float>(Screen::width());
    const float sy = static_cast<float>(std::max(windowHeight, 1)) / static_cast<float>(Screen::height());
    return {screen.x * sx, (static_cast<float>(Screen::height()) - screen.y) * sy};
}

// Only queues events or notes a request to close; nothing reaches the Input here, so Deliver is
// free to leave events for a later step. The parameter is untyped so that the header needs no SDL
// type.
void WindowPresenter::Translate(const void* raw) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
    const auto point = [](float x, float y) { return glm::vec2(x, y); };
    switch (e.type) {
        case SDL_QUIT:
            closeRequested = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested = true;
            // The new size waits in line with the other events, so a mouse press made before the
            // resize is still converted with the old size.
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                waiting.push_back(
                    {Event::Resize,
                     point(static_cast<float>(e.window.data1), static_cast<float>(e.window.data2)),
                     {}});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // A touch already arrives as finger events; its mouse copy is dropped here as well as
            // by the hint set in Open.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            waiting.push_back({e.type == SDL_MOUSEBUTTONDOWN ? Event::Down : Event::Up,
                               point(static_cast<float>(e.button.x), static_cast<float>(e.button.y)),
                               {}});
            break;
        case SDL_MOUSEMOTION:
            // Motion counts only while the left button is down, since the pointer behaves like a
            // finger and has no hover.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !(e.motion.state & SDL_BUTTON_LMASK)) break;
            waiting.push_back(
                {Event::Move, point(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)), {}});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const long long id = static_cast<long long>(e.tfinger.fingerId);
            // The first finger down becomes the pointer and others are ignored until it lifts. If
            // finger 3 is down and 5 joins, events of 5 are dropped; once 3 is up, the next finger
            // to go down takes over.
            if (e.type == SDL_FINGERDOWN && finger < 0) finger = id;
            if (id != finger) break;
            // SDL gives touches as fractions of the window: 0.5 across a 432 wide window is 216,
            // the same units as the mouse.
            const glm::vec2 at(e.tfinger.x * static_cast<float>(windowWidth),
                               e.tfinger.y * static_cast<float>(windowHeight));
            const Event::Kind kind = e.type == SDL_FINGERDOWN ? Event::Down
                                     : e.type == SDL_FINGERUP ? Event::Up
                                                              : Event::Move;
            waiting.push_back({kind, at, {}});
            if (e.type == SDL_FINGERUP) finger = -1;
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // The system's auto-repeat is left out, so a held key is one press and one release.
            if (e.key.repeat) break;
            std::string name = KeyName(e.key.keysym.sym);
            if (name.empty()) break;
            waiting.push_back({e.type == SDL_KEYDOWN ? Event::KeyDown : Event::KeyUp, {}, std::move(name)});
            break;
        }
        case SDL_TEXTINPUT:
            waiting.push_back({Event::Text, {}, e.text.text});
            break;
        default:
            break;
    }
}

// Takes events from the front of the queue until one does not fit into this step; that one and all
// behind it stay for the next, so their order is kept. A quick click with press and release both
// waiting is spread over two steps: the press now, the release in the next. `inputs` is filled
// anew each time with the pointer and key events handed over.
void WindowPresenter::Deliver(Runtime& runtime) {
    Input& input = runtime.GetInput();
    inputs.clear();
    bool pressed = false, pointerChanged = false;
    std::vector<std::string> keysPressed;
    // The held pointer's last position of the step, handed over before its release or at the end.
    std::optional<glm::vec2> moved;
    const auto move = [&] {
        if (!moved) return;
        input.InjectPointerMove(*moved);
        inputs.push_back({PlayerInput::Kind::PointerMove, *moved, {}});
        moved.reset();
    };
    for (; !waiting.empty(); waiting.pop_front()) {
        const Event& e = waiting.front();
        bool stop = false;
        switch (e.kind) {
            case Event::Down: {
                // Also refused after a release in this step, so a double click takes a step for
                // each press and each release.
                if (pressed || pointerChanged) {  // one press a step
                    stop = true;
                    break;
                }
                const glm::vec2 at = WindowToScreen(e.position);
                input.InjectPointerDown(at);
                inputs.push_back({PlayerInput::Kind::PointerDown, at, {}});
                pressed = pointerChanged = pointerHeld = true;
                break;
            }
            case Event::Up: {
                // Set by a press as well as by a release, so a step has at most one of the two.
                if (pointerChanged) {  // a release in the step after its press at the soonest
                    stop = true;
                    break;
                }
                // Without a press that was handed over, the release has nothing to end and is
                // dropped.
                if (!pointerHeld) break;
                // The drag's last position must come before the release: moves to 10, 20 and 30
                // and then a release give one move to 30 and the release.
                move();
                const glm::vec2 at = WindowToScreen(e.position);
                input.InjectPointerUp(at);
                inputs.push_back({PlayerInput::Kind::PointerUp, at, {}});
                pointerChanged = true;
                pointerHeld = false;
                break;
            }
            case Event::Move:
                // Converted at once, so a resize later in the queue does not shift it; a newer
                // move simply replaces it.
                if (pointerHeld) moved = WindowToScreen(e.position);
                break;
            case Event::KeyDown:
                // Pointer and key presses share this flag: a key pressed after a pointer press
                // waits for the next step.
                if (pressed) {
                    stop = true;
                    break;
                }
                input.InjectKeyDown(e.key);
                inputs.push_back({PlayerInput::Kind::KeyDown, {}, e.key});
                pressed = true;
                keysPressed.push_back(e.key);
                break;
            case Event::KeyUp:
                // Only a key pressed in this same step holds its release back; one held since an
                // earlier step is released at once.
                if (std::find(keysPressed.begin(), keysPressed.end(), e.key) != keysPressed.end()) {
                    stop = true;
                    break;
                }
                input.InjectKeyUp(e.key);
                inputs.push_back({PlayerInput::Kind::KeyUp, {}, e.key});
                break;
            case Event::Text:
                input.InjectText(e.key);
                break;
            case Event::Resize: {
                const int width = static_cast<int>(e.position.x), height = static_cast<int>(e.position.y);
                // Skips an empty size and one already in force, so the screen is not set again for
                // nothing.
                if (width < 1 || height < 1 || (width == windowWidth && height == windowHeight)) break;
                windowWidth = width;
                windowHeight = height;
                // At a scale of 0.4, a window widened from 432 to 500 points gives a screen 1250
                // pixels wide.
                Screen::SetResolution(
                    std::max(1, static_cast<int>(std::lround(static_cast<float>(width) / scale))),
                    std::max(1, static_cast<int>(std::lround(static_cast<float>(height) / scale))),
                    Screen::fullScreen());
                break;
            }
        }
        // A `break` inside the switch leaves only the switch. Leaving the loop here skips its
        // pop_front, which keeps the refused event at the front.
        if (stop) break;
    }
    // A pointer still held at the end of the step reports where it got to.
    move();
}

// SDL's own queue is emptied at every call, even when Deliver then holds events back in `waiting`.
void WindowPresenter::PollInput(Runtime& runtime) {
    if (!sdl->window && !closeRequested) OpenWindow();
    SDL_Event event;
    while (Api().SDL_PollEvent(&event)) Translate(&event);
    Deliver(runtime);
}

void WindowPresenter::Present(Runtime& runtime) {
    (void)runtime;
    // Null before the first PollInput and when the window could not be opened.
    if (!sdl->renderer) return;
    rasterizer.Draw(picture);
    // The texture is kept from step to step and made anew only when the picture's size changes, as
    // after a resize.
    if (!sdl->texture || sdl->textureWidth != picture.width || sdl->textureHeight != picture.height) {
        if (sdl->texture) Api().SDL_DestroyTexture(sdl->texture);
        sdl->texture = Api().SDL_CreateTexture(sdl->renderer, SDL_PIXELFORMAT_RGBA32,
                                               SDL_TEXTUREACCESS_STREAMING, picture.width, picture.height);
        sdl->textureWidth = picture.width;
        sdl->textureHeight = picture.height;
        if (!sdl->texture) {
            Debug::LogError(std::string("The window's picture could not be made: ") + Api().SDL_GetError());
            closeRequested = true;
            return;
        }
    }
    // The last argument is the length of a row in bytes: 4 for each RGBA pixel, with no padding
    // between rows.
    Api().SDL_UpdateTexture(sdl->texture, nullptr, picture.pixels.data(), picture.width * 4);
    Api().SDL_RenderClear(sdl->renderer);
    // Null rectangles stretch the whole picture over the whole window.
    Api().SDL_RenderCopy(sdl->renderer, sdl->texture, nullptr, nullptr);
    Api().SDL_RenderPresent(sdl->renderer);
}

// Keeps a schedule in `due`, moved on by one step length per call rather than counted from the
// present, so small delays do not add up. With steps of 20 ms, a call 50 ms late returns at once
// and leaves the next step 30 ms overdue, so this one is not drawn; a call 170 ms late is past 8 *
// 20 ms and starts the schedule again from now.
bool WindowPresenter::Pace(float seconds) {
    // The limits keep a zero or negative step from stopping the schedule, and a huge one from
    // sleeping for more than a second.
    const auto step = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(std::clamp(static_cast<double>(seconds), 1e-3, 1.0)));
    Clock::time_point now = Clock::now();
    if (!paced) {
        paced = true;
        due = now;
    }
    if (now < due) {
        std::this_thread::sleep_until(due);
        // Waking up late is not counted against this step; any real delay shows at the next call,
        // when the clock is read again.
        now = due;
    } else if (now - due > step * kMaxBehind) {
        due = now;  // a stall: its real time is let go
    }
    due += step;
    // Drawn unless the next step is already due and the last few went undrawn.
    const bool draw = now < due || undrawn >= kMaxUndrawn;
    // After 4 undrawn steps in a row the fifth is drawn even if late, so the window keeps changing
    // on a slow machine.
    undrawn = draw ? 0 : undrawn + 1;
    return draw;
}

}  // namespace engine
