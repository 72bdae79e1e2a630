#pragma once
// A drag window template built in the test: a container whose spawn marks lie at x = -300, -100, 100, 300
// (y -200) and whose final marks lie on the receiver (200 x 200 at y 200) at x = -50, 0, 50, 100, each
// turned by 10 degrees more; a gameplay animator Waiting (`waitSeconds`) -> Dragging -> "success" ->
// Victory (0.1 s) -> Done; and item templates of 100 x 100.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/Graphic.h"
#include "engine/PointerEvents.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/RectTransformExtensions.h"
#include "minigames/Drag/DragDraggable.h"
#include "minigames/Drag/DragMinigameWindow.h"
#include "minigames/MinigameTestSupport.h"
#include "minigames/core/MiniGame.h"

namespace dragtest {

constexpr float kFrame = 0.05f;

inline engine::AnimatorController* GameplayController(engine::Runtime& runtime, const std::string& name,
                                                      float waitSeconds, const char* dragging,
                                                      const char* victory) {
    auto controller = std::make_unique<engine::AnimatorController>();
    controller->parameters.push_back({"success", engine::AnimatorControllerParameterType::Trigger});
    engine::AnimatorControllerLayer layer;
    layer.defaultState = "Waiting";
    layer.states = {minigametest::State("Waiting", waitSeconds, nullptr, "Dragging", nullptr),
                    minigametest::State("Dragging", 1.0f, dragging, "Victory", "success"),
                    minigametest::State("Victory", 0.1f, victory, "Done", nullptr),
                    minigametest::State("Done", 1.0f, nullptr, "Done", "success")};
    layer.states[1].loop = layer.states[3].loop = true;
    controller->layers.push_back(layer);
    return static_cast<engine::AnimatorController*>(
        runtime.GetResources().Add("Animation/" + name, std::move(controller)));
}

template <class W, class C = DragMiniGame::DragDraggableContainer>
class DragFixture : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        minigametest::MakeTestMinigame(*runtime, "Base");
        engine::Resources& resources = runtime->GetResources();
        preset = static_cast<DragMiniGame::DragMinigamePreset*>(
            resources.Add("Games/StampPreset", std::make_unique<DragMiniGame::DragMinigamePreset>()));
        preset->gameDuration = 10000;
        preset->heartsTimes = {1000, 5000};
        preset->scoreForHeart = {10, 20};
        preset->Description = "none";
        engine::SceneObject* object = engine::SceneObject::Create("DragWindow", minigametest::Templates());
        minigametest::Rect(object, {800, 600});
        object->AddComponent<engine::Canvas>();
        object->AddComponent<engine::CanvasHitTester>();
        object->AddComponent<engine::Animator>()->runtimeAnimatorController =
            minigametest::WindowController(*runtime, 0.0f);
        minigametest::Rect(engine::SceneObject::Create("Background", object->GetTransform()), {800, 600});
        window = object->AddComponent<W>();
        window->levelPresets = {{nullptr, {preset}}};
        window->topBarTemplate = minigametest::TopBarTemplate();
        engine::SceneObject* gameplay = Child("Gameplay", object, {0, 0});
        auto* animator = gameplay->AddComponent<engine::Animator>();
        window->gameplayAnimator = animator;
        SetPhases("DragDraggingState", "DragVictoryState");
        engine::SceneObject* receiverObject = Child("Receiver", object, {0, 200});
        minigametest::Rect(receiverObject, {200, 200});
        window->commonDragReceiver = receiverObject->AddComponent<DragMiniGame::DragReceiver>();
        engine::SceneObject* containerObject = Child("Container", object, {0, 0});
        minigametest::Rect(containerObject, {800, 600});
        container = containerObject->AddComponent<C>();
        container->destinationTransform = object->GetTransform();
        window->objectContainer = container;
        engine::SceneObject* spawns = Child("Spawns", object, {0, 0});
        engine::SceneObject* finals = Child("Finals", object, {0, 0});
        for (int i = 0; i < 4; ++i) {
            Child("Spawn", spawns, {-300.0f + 200.0f * i, -200});
            Child("Final", finals, {-50.0f + 50.0f * i, 200})->GetTransform()->localRotation =
                glm::angleAxis(glm::radians(10.0f * (i + 1)), glm::vec3(0, 0, 1));
        }
        container->spawnPositionsParent = spawns->GetTransform();
        container->finalPositionsParent = finals->GetTransform();
        game = static_cast<MiniGame*>(resources.Add("Games/StampForms", std::make_unique<MiniGame>()));
        game->window = window;
        KTN::GameEventSystem::Events().miniGameProgress.AddListener(
            KTN::Listener::Of([this](MiniGame* m) { progress.push_back(m); }), this);
        KTN::GameEventSystem::Events().miniGameSuccess.AddListener(
            KTN::Listener::Of([this](int hearts) { successes.push_back(hearts); }), this);
        KTN::GameEventSystem::Events().miniGameFinished.AddListener(
            KTN::Listener::Of([this](MiniGame*) { ++finished; }), this);
    }

    void SetPhases(const char* dragging, const char* victory, float waitSeconds = 0.1f) {
        window->gameplayAnimator->runtimeAnimatorController =
            GameplayController(*runtime, "DragGameplay", waitSeconds, dragging, victory);
    }

    static engine::SceneObject* Child(const char* name, engine::SceneObject* parent, glm::vec2 at) {
        engine::SceneObject* child = engine::SceneObject::Create(name, parent->GetTransform());
        child->GetTransform()->localPosition = {at.x, at.y, 0};
        return child;
    }

    // An item template of 100 x 100 with an image, added to the preset.
    template <class D = DragMiniGame::DragDraggable>
    D* AddItem(const char* name) {
        engine::SceneObject* item = engine::SceneObject::Create(name, minigametest::Templates());
        minigametest::Rect(item, {100, 100});
        item->AddComponent<engine::Image>();
        auto* draggable = item->AddComponent<D>();
        preset->items.push_back({item});
        return draggable;
    }

    // Runs the game and steps into its dragging phase.
    W* Play(int frames = 6) {
        game->Run(nullptr, false, false);
        runtime->StepFrames(frames, kFrame);
        return runtime->FindObjectOfType<W>();
    }

    // The objects still to place, in spawn order.
    std::vector<DragMiniGame::DragDraggable*> Waiting(W* open) const {
        std::vector<DragMiniGame::DragDraggable*> out;
        for (engine::Transform* child : open->objectContainer->GetTransform()->Children())
            out.push_back(child->GetComponent<DragMiniGame::DragDraggable>());
        return out;
    }

    // A grab, a move of the object to the world point, and a release, as the toolkit calls them.
    static void DropAt(DragMiniGame::DragDraggable* item, glm::vec3 world,
                       engine::PointerButton button = engine::PointerButton::Primary) {
        engine::PointerEventData data;
        data.button = button;
        item->OnPointerDown(data);
        item->OnBeginDrag(data);
        item->GetTransform()->SetPosition(world);
        item->OnEndDrag(data);
        item->OnPointerUp(data);
    }

    glm::vec3 ReceiverAt(W* open, glm::vec2 offset = {0, 0}) const {
        return open->commonDragReceiver->GetTransform()->GetPosition() + glm::vec3(offset, 0.0f);
    }

    DragMiniGame::DragMinigamePreset* preset = nullptr;
    W* window = nullptr;
    C* container = nullptr;
    MiniGame* game = nullptr;
    std::vector<MiniGame*> progress;
    std::vector<int> successes;
    int finished = 0;
};

}  // namespace dragtest
