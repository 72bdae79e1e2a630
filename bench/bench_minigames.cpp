// One frame of the demo lobby (30 customers, at least 10 stations) with the find-item minigame's window open
// and counting down, against the same frame without it, in one run: the time of a frame with the window over
// the time of one without ("vsWithout"), and the allocations of a frame; the same for the demo's loop-swipe
// popup with one drag event a frame, and for the demo's drag minigame with a form dragged across its tray.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "AllocationCount.h"
#include "DemoBench.h"
#include "app/data/GameParameters.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/RectTransformExtensions.h"
#include "minigames/Drag/DragDraggable.h"
#include "minigames/Drag/DragMinigameWindow.h"
#include "minigames/core/MiniGame.h"
#include "minigames/core/MiniGameWindow.h"
#include "minigames/gestures/ISimpleGameDataProvider.h"
#include "minigames/gestures/SimpleGame.h"
#include "minigames/gestures/SwipeGesture.h"

namespace {

using benchdemo::kFrame;

// Nanoseconds of a frame without the window, measured by the first benchmark of the run.
double framesWithoutWindow = 0.0;

// Steps frames for the benchmark's iterations; `beforeFrame` runs untimed-in-spirit bookkeeping inside.
template <class F>
double PlayFrames(benchmark::State& state, engine::Runtime& runtime, F beforeFrame) {
    const long long before = benchalloc::allocations.load();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        beforeFrame();
        runtime.Step(kFrame);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocsPerFrame"] = static_cast<double>(benchalloc::allocations.load() - before) / frames;
    return seconds * 1e9 / frames;
}

void BM_LobbyFrame(benchmark::State& state) {
    benchdemo::Store store;
    engine::Runtime runtime(GAME_CONTENT_DIR);
    if (!benchdemo::StartDemoLobby(runtime)) return state.SkipWithError("the demo level did not start");
    framesWithoutWindow = PlayFrames(state, runtime, [] {});
}
BENCHMARK(BM_LobbyFrame)->Unit(benchmark::kMicrosecond);

void BM_LobbyFrameWithFindItemWindow(benchmark::State& state) {
    benchdemo::Store store;
    engine::Runtime runtime(GAME_CONTENT_DIR);
    if (!benchdemo::StartDemoLobby(runtime)) return state.SkipWithError("the demo level did not start");
    auto* game = runtime.GetResources().Load<MiniGame>("MiniGames/FindKey");
    if (game == nullptr) return state.SkipWithError("no find-item minigame in the demo");
    game->Run(nullptr, false, false);
    runtime.StepFrames(15, kFrame);  // its opening
    MiniGameWindow* window = runtime.FindObjectOfType<MiniGameWindow>();
    if (window == nullptr || window->stopUpdate)
        return state.SkipWithError("the window is not counting down");
    // The countdown runs every frame; it starts again before it would time out.
    const double withWindow = PlayFrames(state, runtime, [window] {
        if (window->timeLeft < 1000) window->ResetTimeLeftToGameDuration();
    });
    if (framesWithoutWindow > 0.0) state.counters["vsWithout"] = withWindow / framesWithoutWindow;
    if (window->IsFinished()) state.SkipWithError("the window finished while measured");
}
BENCHMARK(BM_LobbyFrameWithFindItemWindow)->Unit(benchmark::kMicrosecond);

// A provider of the game parameters' templates that nothing else hears of.
class QuietProvider : public ISimpleGameDataProvider {
public:
    void OnStartGame() override {}
    void OnEndGame(int) override {}
    void OnNewGesture(int, BaseGesture*) override {}
    void Randomize(const std::vector<int>&) override {}
    BaseGesture* GetTemplate(GestureType type) override {
        return GameParameters::GetTemplateForGesture(type);
    }
};

// The demo's loop-swipe popup open with strokes enough never to complete, and the finger held on its handle
// moving 10 pixels a frame along the path, turning at its ends: one drag event a frame.
void BM_LobbyFrameWithLoopSwipePopup(benchmark::State& state) {
    benchdemo::Store store;
    engine::Runtime runtime(GAME_CONTENT_DIR);
    if (!benchdemo::StartDemoLobby(runtime)) return state.SkipWithError("the demo level did not start");
    auto* game = static_cast<SimpleGame*>(
        runtime.GetResources().Add("MiniGames/BenchSwipes", std::make_unique<SimpleGame>()));
    GestureParameters loop;
    loop.gestureType = GestureType::LoopSwipe;
    loop.repeatCount = 1000000;
    game->gesturesParameters = {loop};
    QuietProvider provider;
    game->Play(&provider);
    auto* popup = runtime.FindObjectOfType<SwipeGesture>();
    if (popup == nullptr) return state.SkipWithError("no swipe popup opened");
    engine::Input& input = runtime.GetInput();
    const auto handle = [popup] { return glm::vec2(popup->cursor->GetTransform()->GetPosition()); };
    const float startX = popup->start->GetPosition().x, endX = popup->end->GetPosition().x;
    runtime.StepFrames(2, kFrame);  // a new popup's canvas shows from its second frame
    input.InjectPointerDown(handle());
    runtime.StepFrames(2, kFrame);
    float direction = 1.0f;
    const double withPopup = PlayFrames(state, runtime, [&] {
        const glm::vec2 at = handle();
        if (at.x >= endX - 1.0f) direction = -1.0f;
        if (at.x <= startX + 1.0f) direction = 1.0f;
        input.InjectPointerMove(at + glm::vec2(10.0f * direction, 0.0f));
    });
    if (framesWithoutWindow > 0.0) state.counters["vsWithout"] = withPopup / framesWithoutWindow;
    state.counters["strokesMade"] = static_cast<double>(loop.repeatCount - popup->CountToGo());
    if (popup->IsCompleted()) state.SkipWithError("the popup completed while measured");
}
BENCHMARK(BM_LobbyFrameWithLoopSwipePopup)->Unit(benchmark::kMicrosecond);

// The demo's stamp-forms window in its dragging phase, a form held and moved 10 pixels a frame up and
// down across the tray (never released): one drag event and one overlap test a frame.
void BM_LobbyFrameWithDragMinigame(benchmark::State& state) {
    benchdemo::Store store;
    engine::Runtime runtime(GAME_CONTENT_DIR);
    if (!benchdemo::StartDemoLobby(runtime)) return state.SkipWithError("the demo level did not start");
    auto* game = runtime.GetResources().Load<MiniGame>("MiniGames/StampForms");
    if (game == nullptr) return state.SkipWithError("no drag minigame in the demo");
    game->Run(nullptr, false, false);
    runtime.StepFrames(30, kFrame);  // its opening and the wait before the dragging phase
    auto* window = runtime.FindObjectOfType<DragMiniGame::DragMinigameWindow>();
    if (window == nullptr) return state.SkipWithError("the drag window did not open");
    auto* form = runtime.FindObjectOfType<DragMiniGame::DragDraggable>();
    if (form == nullptr) return state.SkipWithError("no form to drag");
    const auto screenOf = [](const engine::Component* c) {
        return KTN::RectTransformExtensions::ConvertFromScreenUIOverlayToScreenCoordinates(
                   c->GetComponent<engine::RectTransform>())
            .center();
    };
    engine::Input& input = runtime.GetInput();
    const glm::vec2 start = screenOf(form), tray = screenOf(window->commonDragReceiver.Get());
    input.InjectPointerDown(start);
    runtime.StepFrames(2, kFrame);
    glm::vec2 at = start;
    float direction = 1.0f;
    float farthest = 0.0f;  // how far the form got from its start: it follows the pointer
    const double withWindow = PlayFrames(state, runtime, [&] {
        farthest = std::max(farthest, glm::distance(screenOf(form), start));
        if (window->timeLeft < 1000) window->ResetTimeLeftToGameDuration();
        if (at.y >= tray.y) direction = -1.0f;
        if (at.y <= start.y) direction = 1.0f;
        at.y += 10.0f * direction;
        input.InjectPointerMove(at);
    });
    if (framesWithoutWindow > 0.0) state.counters["vsWithout"] = withWindow / framesWithoutWindow;
    state.counters["farthestPx"] = farthest;
    if (window->IsFinished()) state.SkipWithError("the window finished while measured");
}
BENCHMARK(BM_LobbyFrameWithDragMinigame)->Unit(benchmark::kMicrosecond);

}  // namespace
