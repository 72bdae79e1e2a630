#pragma once
// A window template of any minigame window type W with a preset of type P for the desk and form minigame
// tests: the test minigame's canvas, parameters, animated opening, "Background" child and top bar, plus a
// helper to open it and record the end events.
#include <memory>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "minigames/MinigameTestSupport.h"
#include "minigames/core/MiniGame.h"

namespace desktest {

constexpr float kFrame = 0.05f;

template <class W, class P>
struct Made {
    P* preset = nullptr;
    W* windowTemplate = nullptr;
    MiniGame* game = nullptr;
    engine::SceneObject* object = nullptr;  // the template's object
};

// The template "<name>Window" (800 x 600) with a preset of 10 s, hearts at 2, 4 and 6 s scoring 10, 20
// and 30, and the minigame "Games/<name>".
template <class W, class P>
Made<W, P> MakeWindow(engine::Runtime& runtime, const std::string& name) {
    minigametest::MakeTestMinigame(runtime, "Base" + name);  // the canvas and the parameters
    Made<W, P> made;
    engine::Resources& resources = runtime.GetResources();
    made.preset = static_cast<P*>(resources.Add("Games/" + name + "Preset", std::make_unique<P>()));
    made.preset->gameDuration = 10000;
    made.preset->heartsTimes = {2000, 4000, 6000};
    made.preset->scoreForHeart = {10, 20, 30};
    made.preset->Description = "none";
    engine::SceneObject* object = engine::SceneObject::Create(name + "Window", minigametest::Templates());
    made.object = object;
    minigametest::Rect(object, {800, 600});
    object->AddComponent<engine::Canvas>();
    object->AddComponent<engine::Animator>()->runtimeAnimatorController =
        minigametest::WindowController(runtime, 0.0f);
    engine::SceneObject::Create("Background", object->GetTransform())->AddComponent<engine::RectTransform>();
    made.windowTemplate = object->AddComponent<W>();
    made.windowTemplate->levelPresets = {{nullptr, {made.preset}}};
    made.windowTemplate->topBarTemplate = minigametest::TopBarTemplate();
    made.game = static_cast<MiniGame*>(resources.Add("Games/" + name, std::make_unique<MiniGame>()));
    made.game->window = made.windowTemplate;
    return made;
}

// A child of `parent` with a rect transform.
inline engine::SceneObject* Child(engine::Transform* parent, const std::string& name,
                                  glm::vec2 size = {50, 50}) {
    engine::SceneObject* object = engine::SceneObject::Create(name, parent);
    minigametest::Rect(object, size);
    return object;
}

// The end events of the plays, as "success <h>", "failed", "finished", "checkedIn", in order.
struct EndEvents {
    explicit EndEvents(void* owner) {
        KTN::EventHolder& events = KTN::GameEventSystem::Events();
        events.miniGameSuccess.AddListener(
            KTN::Listener::Of([this](int hearts) { seen.push_back("success " + std::to_string(hearts)); }),
            owner);
        events.miniGameFailed.AddListener(KTN::Listener::Of([this](MiniGame*) { seen.push_back("failed"); }),
                                          owner);
        events.miniGameFinished.AddListener(
            KTN::Listener::Of([this](MiniGame*) { seen.push_back("finished"); }), owner);
        events.customerCheckedIn.AddListener(KTN::Listener::Of([this] { seen.push_back("checkedIn"); }),
                                             owner);
    }
    std::vector<std::string> seen;
};

}  // namespace desktest
