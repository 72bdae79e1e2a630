// One frame of the demo lobby (30 customers, at least 10 stations, the level's time held as a window holds
// it) with the find-item minigame's window open and counting down, against the same frame without it, in one
// run: the time of a frame with the window over the time of one without ("vsWithout"), and the allocations of
// a frame; the same for the demo's loop-swipe popup with one drag event a frame; for each desk and form
// minigame's window, open in its busiest phase (boxes ticked, buttons appearing and flashing, items flashing,
// the picture dragged, the iris closing, rows sliding); for the demo's drag minigame with a form dragged
// across its tray, for a basket piece moved over a 7 x 4 grid, for the search detector over four hidden
// objects and for the x-ray slider moving. Last, the belt's mesh remade (the default 8 segments of 8
// subdivisions and the strap) against copying the same number of vertices ("vsCopy"), with its allocations.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "AllocationCount.h"
#include "DemoBench.h"
#include "app/data/GameParameters.h"
#include "characters/Character.h"
#include "characters/Customer.h"
#include "characters/CustomerParameters.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/CanvasRenderer.h"
#include "engine/Gradient.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/StateMachineBehaviour.h"
#include "engine/Texture.h"
#include "engine/Toggle.h"
#include "engine/Transform.h"
#include "framework/RectTransformExtensions.h"
#include "level/LevelScheduler.h"
#include "minigames/Basket/BasketMinigameWindow.h"
#include "minigames/CloseTheBelt/Belt.h"
#include "minigames/DeskWindows.h"
#include "minigames/Drag/DragDraggable.h"
#include "minigames/Drag/DragMinigameWindow.h"
#include "minigames/Search/SearchMiniGameWindow.h"
#include "minigames/XRay/XRayMiniGameWindow.h"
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

// The level's time held as an open window holds it: its 30 customers stay, frozen as they are under a
// window, however many frames the benchmark plays (left running, they would leave and the shift end).
void HoldLevelTime() {
    if (LevelScheduler* scheduler = LevelScheduler::Instance()) scheduler->PausedInUi = true;
}

void BM_LobbyFrame(benchmark::State& state) {
    benchdemo::Store store;
    engine::Runtime runtime(GAME_CONTENT_DIR);
    if (!benchdemo::StartDemoLobby(runtime)) return state.SkipWithError("the demo level did not start");
    HoldLevelTime();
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
    HoldLevelTime();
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
    // With its animator, as every customer of the content has one: a character without one logs so each
    // frame, which is not the window's cost.
    guest->AddComponent<Character>()->characterAnimator = guest->AddComponent<engine::Animator>();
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

namespace {

// A window template of type W on the demo's window animator and background, under an inactive holder,
// with a gameplay animator of one looping phase `phase` (a "Start" trigger leaves it for nothing).
template <class W>
W* BenchWindow(engine::Runtime& runtime, const char* name, const char* phase, MiniGamePreset* preset) {
    engine::SceneObject* holder = engine::SceneObject::Create(std::string(name) + "Templates");
    holder->SetActive(false);
    engine::SceneObject* object = engine::SceneObject::Create(name, holder->GetTransform());
    object->AddComponent<engine::RectTransform>()->sizeDelta = {800, 600};
    object->AddComponent<engine::Canvas>();
    object->AddComponent<engine::Animator>()->runtimeAnimatorController =
        runtime.GetResources().Load<engine::AnimatorController>("Animation/MinigameWindow");
    engine::SceneObject::Create("Background", object->GetTransform())->AddComponent<engine::RectTransform>();
    W* window = object->AddComponent<W>();
    window->levelPresets = {{nullptr, {preset}}};
    preset->gameDuration = 60000;
    preset->heartsTimes = {1000};
    preset->scoreForHeart = {10};
    preset->Description = "none";
    auto controller = std::make_unique<engine::AnimatorController>();
    controller->parameters.push_back({"Start", engine::AnimatorControllerParameterType::Trigger});
    engine::AnimatorControllerLayer layer;
    layer.defaultState = "Phase";
    engine::AnimatorState state;
    state.name = "Phase";
    state.loop = true;
    state.behaviours.push_back({phase, std::shared_ptr<engine::StateMachineBehaviour>(
                                           engine::StateMachineBehaviour::Create(phase))});
    layer.states = {state};
    controller->layers.push_back(layer);
    engine::SceneObject* gameplay = engine::SceneObject::Create("Gameplay", object->GetTransform());
    window->gameplayAnimator = gameplay->AddComponent<engine::Animator>();
    window->gameplayAnimator->runtimeAnimatorController = static_cast<engine::AnimatorController*>(
        runtime.GetResources().Add(std::string("Animation/Bench") + name, std::move(controller)));
    return window;
}

template <class W>
W* OpenBenchWindow(engine::Runtime& runtime, W* windowTemplate, const char* name) {
    auto* game = static_cast<MiniGame*>(
        runtime.GetResources().Add(std::string("MiniGames/Bench") + name, std::make_unique<MiniGame>()));
    game->window = windowTemplate;
    game->Run(nullptr, false, false);
    runtime.StepFrames(15, kFrame);
    return runtime.FindObjectOfType<W>();
}

// A 7 x 4 basket, its piece of 2 x 2 cells held and moved across it one cell a frame: the grid's highlight
// cleared and laid again every frame.
void BM_LobbyFrameWithBasketPieceDragged(benchmark::State& state) {
    using namespace BasketMiniGame;
    benchdemo::Store store;
    engine::Runtime runtime(GAME_CONTENT_DIR);
    if (!benchdemo::StartDemoLobby(runtime)) return state.SkipWithError("the demo level did not start");
    auto* preset = static_cast<BasketMinigamePreset*>(
        runtime.GetResources().Add("MiniGames/BenchBasketPreset", std::make_unique<BasketMinigamePreset>()));
    auto* window = BenchWindow<BasketMinigameWindow>(runtime, "BenchBasket", "FillBasketState", preset);
    engine::SceneObject* root = window->GetSceneObject();
    engine::SceneObject* grid = engine::SceneObject::Create("Grid", root->GetTransform());
    grid->AddComponent<engine::RectTransform>()->sizeDelta = {525, 300};
    window->basketGrid = grid->AddComponent<BasketGrid>();
    engine::SceneObject* cell = engine::SceneObject::Create("Cell", root->GetTransform()->GetParent());
    cell->AddComponent<engine::RectTransform>()->sizeDelta = {75, 75};
    cell->AddComponent<engine::Canvas>();
    auto* gridCell = cell->AddComponent<GridCell>();
    gridCell->image = cell->AddComponent<engine::Image>();
    window->basketGrid->cellTemplate = gridCell;
    engine::SceneObject* pieces = engine::SceneObject::Create("Pieces", root->GetTransform());
    engine::SceneObject::Create("Mark", pieces->GetTransform())->GetTransform()->localPosition = {0, -250, 0};
    window->objectContainer = pieces->AddComponent<DraggableContainer>();
    window->objectContainer->gridTransform = grid->GetTransform();
    engine::SceneObject* piece = engine::SceneObject::Create("Piece", root->GetTransform()->GetParent());
    piece->AddComponent<engine::RectTransform>();
    piece->AddComponent<engine::Image>();
    auto* draggable = piece->AddComponent<Draggable>();
    draggable->size = {2, 2};
    draggable->occupationGrid = {true, true, true, false};
    BasketMinigamePreset::Item item;
    item.template_ = piece;
    preset->items = {item};
    BasketMinigameWindow* open = OpenBenchWindow(runtime, window, "Basket");
    if (open == nullptr) return state.SkipWithError("the basket window did not open");
    Draggable* held = runtime.FindObjectOfType<Draggable>();
    engine::PointerEventData data;
    held->OnBeginDrag(data);
    BasketGrid* basket = open->GetGrid();
    int column = 0, lit = 0;
    const double withWindow = PlayFrames(state, runtime, [&] {
        if (open->timeLeft < 1000) open->ResetTimeLeftToGameDuration();
        column = (column + 1) % 7;
        const glm::vec2 centre = basket->Cell(column, 3)->myRect.center();
        held->GetTransform()->SetPosition({centre.x + 37.0f, centre.y - 37.0f, 0.0f});
        open->dragMove(held);
        lit += basket->Cell(column, 3)->myCanvas->overrideSorting ? 1 : 0;
    });
    if (framesWithoutWindow > 0.0) state.counters["vsWithout"] = withWindow / framesWithoutWindow;
    state.counters["litShare"] = static_cast<double>(lit) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LobbyFrameWithBasketPieceDragged)->Unit(benchmark::kMicrosecond);

// The x-ray window in its frequency phase, the slider moved every frame over a bag of two soft objects
// hiding four metal objects.
void BM_LobbyFrameWithXRaySliderMoving(benchmark::State& state) {
    using namespace XRayMiniGame;
    benchdemo::Store store;
    engine::Runtime runtime(GAME_CONTENT_DIR);
    if (!benchdemo::StartDemoLobby(runtime)) return state.SkipWithError("the demo level did not start");
    auto* preset = static_cast<XRayMiniGamePreset*>(
        runtime.GetResources().Add("MiniGames/BenchXRayPreset", std::make_unique<XRayMiniGamePreset>()));
    preset->correctPosition = {0.9f, 0.9f};
    auto* window = BenchWindow<XRayMiniGameWindow>(runtime, "BenchXRay", "LookForFrequency", preset);
    engine::SceneObject* root = window->GetSceneObject();
    engine::Transform* templates = root->GetTransform()->GetParent();
    window->containerSpawnPoint = engine::SceneObject::Create("Spawn", root->GetTransform())->GetTransform();
    engine::SceneObject* control = engine::SceneObject::Create("SliderControl", root->GetTransform());
    control->AddComponent<XRayControlSlider>();
    engine::SceneObject* sliderObject = engine::SceneObject::Create("Slider", control->GetTransform());
    sliderObject->AddComponent<engine::RectTransform>();
    sliderObject->AddComponent<engine::Slider>();
    root->AddComponent<engine::GradientEffect>()->gradient.colorKeys = {{engine::Color::black, 0.0f},
                                                                        {engine::Color::white, 1.0f}};
    engine::SceneObject* bag = engine::SceneObject::Create("Bag", templates);
    bag->AddComponent<engine::RectTransform>();
    bag->AddComponent<engine::Image>();
    preset->containerTemplate = {bag->AddComponent<XRayContainer>()};
    for (int i = 0; i < 2; ++i) {
        engine::SceneObject* soft = engine::SceneObject::Create("Soft", bag->GetTransform());
        soft->AddComponent<engine::RectTransform>();
        soft->AddComponent<engine::Image>();
        soft->AddComponent<SoftObject>()->spawnRects = {{-20, -20, 40, 40}};
    }
    for (int i = 0; i < 4; ++i) {
        engine::SceneObject* metal = engine::SceneObject::Create("Metal", templates);
        metal->AddComponent<engine::RectTransform>();
        metal->AddComponent<engine::Image>();
        metal->AddComponent<engine::Button>();
        preset->metalObjects.push_back(metal->AddComponent<MetalObject>());
    }
    XRayMiniGameWindow* open = OpenBenchWindow(runtime, window, "XRay");
    if (open == nullptr || !open->slider) return state.SkipWithError("the x-ray window did not open");
    engine::Slider* slider = open->slider.Get();
    float value = 0.0f;
    const double withWindow = PlayFrames(state, runtime, [&] {
        if (open->timeLeft < 1000) open->ResetTimeLeftToGameDuration();
        value = value >= 0.5f ? 0.0f : value + 0.01f;
        slider->SetValue(value);
    });
    if (framesWithoutWindow > 0.0) state.counters["vsWithout"] = withWindow / framesWithoutWindow;
    state.counters["metalObjects"] = static_cast<double>(open->toFind.size());
}
BENCHMARK(BM_LobbyFrameWithXRaySliderMoving)->Unit(benchmark::kMicrosecond);

// The search window in its search phase, the detector following the pointer over four hidden objects
// (never close enough to find one): the gauge, the beep and four indicators updated every frame.
void BM_LobbyFrameWithSearchDetector(benchmark::State& state) {
    using namespace SearchMiniGame;
    benchdemo::Store store;
    engine::Runtime runtime(GAME_CONTENT_DIR);
    if (!benchdemo::StartDemoLobby(runtime)) return state.SkipWithError("the demo level did not start");
    auto* preset = static_cast<SearchMiniGamePreset*>(
        runtime.GetResources().Add("MiniGames/BenchSearchPreset", std::make_unique<SearchMiniGamePreset>()));
    preset->objectCount = 4;
    preset->detectionDistance = 0.01f;
    auto* window = BenchWindow<SearchMiniGameWindow>(runtime, "BenchSearch", "SearchCustomer", preset);
    engine::SceneObject* root = window->GetSceneObject();
    engine::Transform* templates = root->GetTransform()->GetParent();
    engine::SceneObject* areas = engine::SceneObject::Create("Areas", root->GetTransform());
    areas->AddComponent<engine::RectTransform>()->sizeDelta = {200, 300};
    window->searchPositions = {areas->AddComponent<SearchPositions>()};
    for (int i = 0; i < 2; ++i) {
        engine::SceneObject* kind = engine::SceneObject::Create("Kind", templates);
        kind->AddComponent<engine::RectTransform>();
        kind->AddComponent<engine::CanvasGroup>();
        window->searchableObjects.push_back(kind->AddComponent<SearchableObject>());
    }
    engine::SceneObject* indicator = engine::SceneObject::Create("Indicator", templates);
    indicator->AddComponent<engine::RectTransform>();
    window->metallicIndicator = indicator;
    engine::SceneObject* slot = engine::SceneObject::Create("Slot", root->GetTransform());
    slot->AddComponent<engine::RectTransform>()->sizeDelta = {40, 40};
    window->foundReceptacle = slot->GetComponent<engine::RectTransform>();
    engine::SceneObject* detector = engine::SceneObject::Create("Detector", root->GetTransform());
    static engine::Sprite gauge[4];
    auto* meter = detector->AddComponent<Magnetometer>();
    meter->activationSprites = {&gauge[0], &gauge[1], &gauge[2], &gauge[3]};
    meter->activationImage = detector->AddComponent<engine::Image>();
    SearchMiniGameWindow* open = OpenBenchWindow(runtime, window, "Search");
    if (open == nullptr || !open->magnetoMeter) return state.SkipWithError("the search window did not open");
    engine::Input& input = runtime.GetInput();
    float x = 0.0f;
    const double withWindow = PlayFrames(state, runtime, [&] {
        if (open->timeLeft < 1000) open->ResetTimeLeftToGameDuration();
        x = x >= 1000.0f ? 0.0f : x + 7.0f;
        input.InjectPointerMove({x, 1800.0f});
    });
    if (framesWithoutWindow > 0.0) state.counters["vsWithout"] = withWindow / framesWithoutWindow;
    state.counters["hidden"] = static_cast<double>(open->ToFind.size());
}
BENCHMARK(BM_LobbyFrameWithSearchDetector)->Unit(benchmark::kMicrosecond);

double copyNanos = 0.0;

void BM_CopyBeltVertices(benchmark::State& state) {
    std::vector<glm::vec3> from(8 * 9 * 2 + 4, glm::vec3(1.0f)), to(from.size());
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        std::copy(from.begin(), from.end(), to.begin());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    copyNanos = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
                static_cast<double>(state.iterations());
}
BENCHMARK(BM_CopyBeltVertices)->Unit(benchmark::kMicrosecond);

void BM_BeltGenerateMesh(benchmark::State& state) {
    engine::Runtime runtime;
    engine::SceneObject* object = engine::SceneObject::Create("Belt");
    object->AddComponent<engine::CanvasRenderer>();
    auto* belt = object->AddComponent<CloseTheBeltMinigame::Belt>();
    engine::SceneObject* buckle = engine::SceneObject::Create("Buckle", object->GetTransform());
    buckle->AddComponent<CloseTheBeltMinigame::Buckle>();
    engine::SceneObject::Create("Strip", object->GetTransform())
        ->AddComponent<CloseTheBeltMinigame::BeltStrip>();
    belt->goalTransform = buckle->GetTransform();
    belt->Init({60.0f, 40.0f, 0.0f});
    belt->GenerateMesh();
    const long long before = benchalloc::allocations.load();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) belt->GenerateMesh();
    const double nanos =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
        static_cast<double>(state.iterations());
    state.counters["allocsPerMesh"] = static_cast<double>(benchalloc::allocations.load() - before) /
                                      static_cast<double>(state.iterations());
    if (copyNanos > 0.0) state.counters["vsCopy"] = nanos / copyNanos;
}
BENCHMARK(BM_BeltGenerateMesh)->Unit(benchmark::kMicrosecond);

}  // namespace
