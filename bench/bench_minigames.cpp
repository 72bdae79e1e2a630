// One frame of the demo lobby (30 customers, at least 10 stations) with the find-item minigame's window open
// and counting down, against the same frame without it, in one run: the time of a frame with the window over
// the time of one without ("vsWithout"), and the allocations of a frame; the same for the demo's loop-swipe
// popup with one drag event a frame; and the same for each desk and form minigame's window, open in its
// busiest phase (boxes ticked, buttons appearing and flashing, items flashing, the picture dragged, the
// iris closing, rows sliding).
#include <benchmark/benchmark.h>

#include <chrono>

#include "AllocationCount.h"
#include "DemoBench.h"
#include "app/data/GameParameters.h"
#include "characters/Character.h"
#include "characters/Customer.h"
#include "characters/CustomerParameters.h"
#include "engine/Button.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/Transform.h"
#include "minigames/DeskWindows.h"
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

// Opens the minigame, lets its window open, then measures frames against the lobby's without a window;
// `prepare` readies the phase once open, `keepBusy` runs before each frame.
template <class W, class Prepare, class KeepBusy>
void MeasureWindow(benchmark::State& state, engine::Runtime& runtime, MiniGame* game, Customer* customer,
                   Prepare prepare, KeepBusy keepBusy) {
    game->Run(customer, false, false);
    runtime.StepFrames(15, kFrame);
    W* window = runtime.FindObjectOfType<W>();
    if (window == nullptr || window->stopUpdate)
        return state.SkipWithError("the window is not counting down");
    prepare(window);
    const double withWindow = PlayFrames(state, runtime, [&] {
        if (window->timeLeft < 1000) window->ResetTimeLeftToGameDuration();
        keepBusy(window);
    });
    if (framesWithoutWindow > 0.0) state.counters["vsWithout"] = withWindow / framesWithoutWindow;
    if (window->IsFinished()) state.SkipWithError("the window finished while measured");
}

#define DESK_BENCH_START()                     \
    benchdemo::Store store;                    \
    engine::Runtime runtime(GAME_CONTENT_DIR); \
    if (!benchdemo::StartDemoLobby(runtime)) return state.SkipWithError("the demo level did not start")

// The demo's check lobby form with two of its three boxes ticked.
void BM_LobbyFrameWithCheckLobbyWindow(benchmark::State& state) {
    DESK_BENCH_START();
    auto* game = runtime.GetResources().Load<MiniGame>("MiniGames/CheckLobby");
    if (game == nullptr) return state.SkipWithError("no check lobby minigame in the demo");
    MeasureWindow<CheckLobby::CheckMinigameWindow>(
        state, runtime, game, nullptr,
        [&](CheckLobby::CheckMinigameWindow* window) {
            for (int i = 0; i < 2; ++i) window->checkinNodes.front()->OnClick();
            runtime.StepFrames(20, kFrame);
        },
        [](CheckLobby::CheckMinigameWindow*) {});
}
BENCHMARK(BM_LobbyFrameWithCheckLobbyWindow)->Unit(benchmark::kMicrosecond);

// The clipboard's first page ticked, its slider shown with its ant trail.
void BM_LobbyFrameWithClipboardWindow(benchmark::State& state) {
    DESK_BENCH_START();
    auto made = desktest::MakeClipboard(runtime);
    MeasureWindow<ClipboardMinigameWindow>(
        state, runtime, made.game, nullptr,
        [&](ClipboardMinigameWindow* window) {
            for (CheckInNode* node : window->currentPage.Nodes) node->OnClick();
            runtime.StepFrames(20, kFrame);
        },
        [](ClipboardMinigameWindow*) {});
}
BENCHMARK(BM_LobbyFrameWithClipboardWindow)->Unit(benchmark::kMicrosecond);

// The departures board still showing its buttons, every wrong button flashing.
void BM_LobbyFrameWithInformationDeviceWindow(benchmark::State& state) {
    DESK_BENCH_START();
    auto made = desktest::MakeInformationDevice(runtime);
    made.preset->showButtonDelay = 1000000;
    made.preset->timeLostPerMistake = 0.0f;
    MeasureWindow<InformationDevice::InformationDeviceMiniGame>(
        state, runtime, made.game, nullptr,
        [](InformationDevice::InformationDeviceMiniGame* window) {
            for (size_t i = 0; i < window->buttons.size(); ++i) {
                InformationDevice::FlightButton* button = window->buttons[i].Get();
                button->errorClic.duration = 100000000;
                if (static_cast<int>(i) != window->customerDestinationIndex)
                    window->OnButtonClicked(static_cast<int>(i));
            }
        },
        [](InformationDevice::InformationDeviceMiniGame*) {});
}
BENCHMARK(BM_LobbyFrameWithInformationDeviceWindow)->Unit(benchmark::kMicrosecond);

// Every decoy on the trolley flashing at once.
void BM_LobbyFrameWithTrolleyWindow(benchmark::State& state) {
    DESK_BENCH_START();
    engine::Sprite sprites[4];
    auto made = desktest::MakeTrolley(runtime, sprites);
    MeasureWindow<TrolleyHiddenObject::TrolleyHiddenObjectMiniGameWindow>(
        state, runtime, made.game, nullptr,
        [](TrolleyHiddenObject::TrolleyHiddenObjectMiniGameWindow* window) {
            for (const auto& item : window->proposedMerchandises)
                if (!item->IsAsked) {
                    item->flashDuration = 100000000;
                    item->Clicked();
                }
        },
        [](TrolleyHiddenObject::TrolleyHiddenObjectMiniGameWindow*) {});
}
BENCHMARK(BM_LobbyFrameWithTrolleyWindow)->Unit(benchmark::kMicrosecond);

// The group photo's picture dragged by its horizontal slider every frame.
void BM_LobbyFrameWithPhotoWindow(benchmark::State& state) {
    DESK_BENCH_START();
    auto made = desktest::MakeWindow<PhotoMinigameWindow, PhotoMinigamePreset>(runtime, "Photo");
    engine::SceneObject* picture = desktest::Child(made.object->GetTransform(), "Picture");
    made.windowTemplate->normalPictureRect = picture->GetComponent<engine::RectTransform>();
    made.windowTemplate->maxX = 100.0f;
    made.windowTemplate->sliderHorizontal =
        desktest::Child(made.object->GetTransform(), "Horizontal")->AddComponent<MinigameSlider>();
    made.windowTemplate->sliderHorizontal->hideAnts = true;
    made.windowTemplate->customersPhotoData.resize(1);
    CustomerParameters parameters;
    engine::SceneObject* guest = engine::SceneObject::Create("BenchGuest");
    guest->AddComponent<Character>();
    auto* customer = guest->AddComponent<Customer>();
    customer->parameters = &parameters;
    float progress = 0.0f;
    const bool dragging = state.range(0) != 0;
    MeasureWindow<PhotoMinigameWindow>(
        state, runtime, made.game, customer, [](PhotoMinigameWindow*) {},
        [&](PhotoMinigameWindow* window) {
            if (!dragging) return;
            progress = progress >= 1.0f ? 0.0f : progress + 0.01f;
            window->sliderHorizontal->OnProgressChange(progress);
        });
}
// Argument 0: the window open and still, with its customer; 1: dragged.
BENCHMARK(BM_LobbyFrameWithPhotoWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The pet photo's iris closing every frame, opened again before it shuts.
void BM_LobbyFrameWithPetPhotoWindow(benchmark::State& state) {
    DESK_BENCH_START();
    auto made = desktest::MakePetPhoto(runtime);
    MeasureWindow<PhotoMinigamePetsWindow>(
        state, runtime, made.game, nullptr, [](PhotoMinigamePetsWindow* window) { window->irisValue = 0.9f; },
        [](PhotoMinigamePetsWindow* window) {
            if (window->irisValue < 0.2f) window->irisValue = 0.9f;
        });
}
BENCHMARK(BM_LobbyFrameWithPetPhotoWindow)->Unit(benchmark::kMicrosecond);

// The photo-edit rows sliding: every row pressed again as soon as its slide has ended (each press starts
// the two tweens of its slide).
void BM_LobbyFrameWithPhotoEditWindow(benchmark::State& state) {
    DESK_BENCH_START();
    engine::Texture texture;
    texture.Fill(64, 64, {10, 20, 30, 255});
    auto picture = engine::Sprite::Create(&texture, {0, 0, 64, 64});
    auto made = desktest::MakeDereziva(runtime, picture.get());
    const bool sliding = state.range(0) != 0;
    MeasureWindow<DerezivaMinigameWindow>(
        state, runtime, made.game, nullptr, [](DerezivaMinigameWindow*) {},
        [sliding](DerezivaMinigameWindow* window) {
            if (!sliding) return;
            for (const auto& row : window->pictureRows)
                if (row->rightButton->interactable && !window->AreAllRowsAligned()) row->OnButtonRight();
        });
}
// Argument 0: the rows still; 1: sliding.
BENCHMARK(BM_LobbyFrameWithPhotoEditWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
