#pragma once
// A minimal minigame for tests: a window type with its own preset, a window template with a two-phase
// animator (an opening and a closing state of `phaseSeconds` each, whose behaviours call the window's
// steps), a "Background" child and a top bar with a 200-wide timer, under a canvas tagged "MainCanvas".
// The templates are active objects under the inactive "Templates", so that they never play themselves
// and their copies start active.
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/data/GameParameters.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Canvas.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/StateMachineBehaviour.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "hud/FillImage.h"
#include "minigames/core/BaseMinigameState.h"
#include "minigames/core/MiniGame.h"
#include "minigames/core/MiniGamePreset.h"
#include "minigames/core/MiniGameTopBar_UI.h"
#include "minigames/core/MiniGameWindow.h"

namespace minigametest {

class TestPreset : public MiniGamePreset {
public:
    ENGINE_TYPE(TestPreset, MiniGamePreset)
};

class OtherPreset : public MiniGamePreset {
public:
    ENGINE_TYPE(OtherPreset, MiniGamePreset)
};

class TestWindow;
// A phase of the test window's gameplay animator.
class TestPhase : public BaseMinigameState<TestWindow> {
public:
    ENGINE_TYPE(TestPhase, engine::StateMachineBehaviour)
};

// Counts its set-ups.
class TestWindow : public MiniGameWindow {
public:
    ENGINE_TYPE(TestWindow, MiniGameWindow)
    const std::type_info& PresetType() const override { return typeid(TestPreset); }
    void InitMiniGameWindow(MiniGame* minigame, Customer* customer) override {
        ++inits;
        BaseInit<TestPreset, TestPhase, TestWindow>(minigame, customer);
    }
    int inits = 0;
};

// Asks for a preset of another type than its own.
class WrongPresetWindow : public TestWindow {
public:
    ENGINE_TYPE(WrongPresetWindow, TestWindow)
    void InitMiniGameWindow(MiniGame* minigame, Customer* customer) override {
        SelectPreset<OtherPreset>();
        TestWindow::InitMiniGameWindow(minigame, customer);
    }
};

// Has the luggage debug start's slot.
class LuggageSlotWindow : public TestWindow {
public:
    ENGINE_TYPE(LuggageSlotWindow, TestWindow)
    Luggage** CheatLuggageSlot() override { return &cheatLuggage; }
    Luggage* cheatLuggage = nullptr;
};

inline void RegisterTypes() {
    engine::TypeRegistry& registry = engine::TypeRegistry::Global();
    registry.Register<TestPreset>();
    registry.Register<OtherPreset>();
    registry.Register<TestPhase>();
    registry.Register<TestWindow>();
    registry.Register<WrongPresetWindow>();
    registry.Register<LuggageSlotWindow>();
}

inline engine::AnimatorState State(std::string name, float length, const char* behaviour, std::string to,
                                   const char* trigger) {
    engine::AnimatorState state;
    state.name = std::move(name);
    state.length = length;
    if (behaviour != nullptr)
        state.behaviours.push_back({behaviour, std::shared_ptr<engine::StateMachineBehaviour>(
                                                   engine::StateMachineBehaviour::Create(behaviour))});
    engine::AnimatorStateTransition out;
    out.destinationState = std::move(to);
    if (trigger != nullptr)
        out.conditions.push_back({engine::AnimatorConditionMode::If, trigger, 0.0f});
    else
        out.hasExitTime = true;
    state.transitions.push_back(out);
    return state;
}

// Hidden -> Opening (the window's opening step on entry, opened on exit) -> Shown -> Closing -> Hidden.
inline engine::AnimatorController* WindowController(engine::Runtime& runtime, float phaseSeconds) {
    auto controller = std::make_unique<engine::AnimatorController>();
    using Type = engine::AnimatorControllerParameterType;
    for (const char* trigger : {"open", "close", "correct", "incorrect"})
        controller->parameters.push_back({trigger, Type::Trigger});
    engine::AnimatorControllerLayer layer;
    layer.defaultState = "Hidden";
    layer.states = {State("Hidden", 1.0f, nullptr, "Opening", "open"),
                    State("Opening", phaseSeconds, "BaseWindowOpenedState", "Shown", nullptr),
                    State("Shown", 1.0f, nullptr, "Closing", "close"),
                    State("Closing", phaseSeconds, "BaseWindowClosedState", "Hidden", nullptr)};
    layer.states[0].loop = layer.states[2].loop = true;
    controller->layers.push_back(layer);
    return static_cast<engine::AnimatorController*>(
        runtime.GetResources().Add("Animation/TestMinigameWindow", std::move(controller)));
}

// The inactive holder of the test templates.
inline engine::Transform* Templates() {
    engine::SceneObject* holder = nullptr;
    for (engine::SceneObject* object : engine::Runtime::Current().AllObjects())
        if (object->GetName() == "Templates" && object->GetTransform()->GetParent() == nullptr)
            holder = object;
    if (holder == nullptr) {
        holder = engine::SceneObject::Create("Templates");
        holder->SetActive(false);
    }
    return holder->GetTransform();
}

inline engine::RectTransform* Rect(engine::SceneObject* object, glm::vec2 size) {
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->sizeDelta = size;
    return rect;
}

// A top bar template: a timer 200 wide whose heart markers (copies of the template "Heart") are an "Icon"
// with a "Full" child, its fill a 200 x 20 bar, and "Popup/Mask" for the window's background.
inline MiniGameTopBar_UI* TopBarTemplate() {
    engine::SceneObject* bar = engine::SceneObject::Create("TopBar", Templates());
    Rect(bar, {200, 40});
    engine::SceneObject* timerObject = engine::SceneObject::Create("Timer", bar->GetTransform());
    Rect(timerObject, {200, 20});
    auto* timer = timerObject->AddComponent<MiniGameTimer_UI>();
    engine::SceneObject* heart = engine::SceneObject::Create("Heart", Templates());
    Rect(heart, {10, 10});
    engine::SceneObject* icon = engine::SceneObject::Create("Icon", heart->GetTransform());
    engine::SceneObject::Create("Full", icon->GetTransform());
    timer->timerHeartTemplate = heart;
    engine::SceneObject* fill = engine::SceneObject::Create("Fill", timerObject->GetTransform());
    Rect(fill, {200, 20});
    fill->AddComponent<engine::Image>();
    timer->timerFillImage = fill->AddComponent<FillImage>();
    engine::SceneObject* popup = engine::SceneObject::Create("Popup", bar->GetTransform());
    engine::SceneObject::Create("Mask", popup->GetTransform());
    auto* topBar = bar->AddComponent<MiniGameTopBar_UI>();
    topBar->timer_UI = timer;
    return topBar;
}

// The canvas, the preset, the window template and the minigame asset "Games/<name>".
template <class W = TestWindow>
struct TestMinigame {
    engine::Canvas* mainCanvas = nullptr;
    TestPreset* preset = nullptr;
    W* windowTemplate = nullptr;
    MiniGame* game = nullptr;

    // The window the game opened, if any is there.
    W* Open() const { return engine::Runtime::Current().FindObjectOfType<W>(); }
};

// The game parameters the windows read (sounds, the default top bar), empty, unless loaded already.
inline void EnsureGameParameters(engine::Runtime& runtime) {
    if (!runtime.GetResources().Load<GameParameters>("Parameters/GameParameters"))
        runtime.GetResources().Add("Parameters/GameParameters", std::make_unique<GameParameters>());
}

template <class W = TestWindow>
TestMinigame<W> MakeTestMinigame(engine::Runtime& runtime, const std::string& name = "Darts",
                                 float phaseSeconds = 0.0f) {
    RegisterTypes();
    EnsureGameParameters(runtime);
    TestMinigame<W> made;
    engine::SceneObject* canvas = runtime.FindObject("Interface");
    if (canvas == nullptr) {
        canvas = engine::SceneObject::Create("Interface");
        canvas->tag = "MainCanvas";
        Rect(canvas, {1080, 1920});
        made.mainCanvas = canvas->AddComponent<engine::Canvas>();
    } else {
        made.mainCanvas = canvas->GetComponent<engine::Canvas>();
    }
    engine::Resources& resources = runtime.GetResources();
    made.preset =
        static_cast<TestPreset*>(resources.Add("Games/" + name + "Preset", std::make_unique<TestPreset>()));
    made.preset->heartsTimes = {0};
    made.preset->scoreForHeart = {10};
    made.preset->Description = "none";
    engine::SceneObject* window = engine::SceneObject::Create(name + "Window", Templates());
    Rect(window, {800, 600});
    window->AddComponent<engine::Canvas>();
    window->AddComponent<engine::Animator>()->runtimeAnimatorController =
        WindowController(runtime, phaseSeconds);
    engine::SceneObject* background = engine::SceneObject::Create("Background", window->GetTransform());
    Rect(background, {800, 600});
    background->AddComponent<engine::Image>();
    made.windowTemplate = window->AddComponent<W>();
    made.windowTemplate->levelPresets = {{nullptr, {made.preset}}};
    made.windowTemplate->topBarTemplate = TopBarTemplate();
    made.game = static_cast<MiniGame*>(resources.Add("Games/" + name, std::make_unique<MiniGame>()));
    made.game->window = made.windowTemplate;
    return made;
}

}  // namespace minigametest
