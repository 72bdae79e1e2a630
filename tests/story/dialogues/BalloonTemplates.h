#pragma once
#include <memory>

#include "app/ui/Balloon.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "story/dialogues/DialogBalloon.h"

// Dialog balloon templates (and bare ones of other kinds) as the resources hold them (active, in the hidden
// template scene), with a text, its area, fitter, body and pointer, and an animator that closes on "Close"
// and leaves its closing state (which carries the BalloonDestroyedState) 0.1 s later.
class BalloonTemplates {
public:
    BalloonTemplates() : controller(std::make_unique<engine::AnimatorController>()) {
        for (const char* trigger : {"Open", "OpenWobble", "Close"}) {
            engine::AnimatorControllerParameter parameter;
            parameter.name = trigger;
            parameter.type = engine::AnimatorControllerParameterType::Trigger;
            controller->parameters.push_back(parameter);
        }
        auto& layer = controller->layers.emplace_back();
        auto& idle = layer.states.emplace_back();
        idle.name = "Idle";
        auto& toClosing = idle.transitions.emplace_back();
        toClosing.destinationState = "Closing";
        toClosing.conditions.push_back({engine::AnimatorConditionMode::If, "Close"});
        auto& closing = layer.states.emplace_back();
        closing.name = "Closing";
        closing.length = 0.1f;
        closing.behaviours.push_back({"BalloonDestroyedState", std::make_shared<BalloonDestroyedState>()});
        auto& toGone = closing.transitions.emplace_back();
        toGone.destinationState = "Gone";
        toGone.hasExitTime = true;
        layer.states.emplace_back().name = "Gone";
    }

    template <class T = DialogBalloon>
    T* Make(const char* name) {
        T* balloon = Root<T>(name);
        engine::SceneObject* root = balloon->GetSceneObject();
        balloon->balloonRect = Child(root, "Body")->template AddComponent<engine::RectTransform>();
        balloon->sizeFitter = Child(root, "Fitter")->template AddComponent<engine::RectTransform>();
        balloon->sizeFitter->sizeDelta = {300.0f, 80.0f};
        engine::SceneObject* area = Child(balloon->sizeFitter->GetSceneObject(), "Text");
        balloon->textRect = area->AddComponent<engine::RectTransform>();
        balloon->textRect->sizeDelta = {200.0f, 60.0f};
        balloon->textRect->pivot = {0.0f, 1.0f};
        balloon->dialogText = area->AddComponent<engine::RichText>();
        engine::SceneObject* tail = Child(root, "Pointer");
        tail->AddComponent<engine::RectTransform>();
        balloon->pointerImage = tail->AddComponent<engine::Image>();
        balloon->balloonMargins = {20.0f, 10.0f};
        return Publish(balloon);
    }
    // A balloon of another kind with the same closing animator and nothing else.
    template <class T>
    T* MakePlain(const char* name) {
        return Publish(Root<T>(name));
    }

private:
    template <class T>
    T* Root(const char* name) {
        engine::SceneObject* root = engine::SceneObject::Create(name);
        root->SetActive(false);
        T* balloon = root->AddComponent<T>();
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Animator>()->runtimeAnimatorController = controller.get();
        return balloon;
    }
    template <class T>
    static T* Publish(T* balloon) {
        engine::SceneObject* root = balloon->GetSceneObject();
        root->SetScene(engine::Runtime::Current().Scenes().TemplateScene());
        root->SetActive(true);
        return balloon;
    }
    static engine::SceneObject* Child(engine::SceneObject* parent, const char* name) {
        return engine::SceneObject::Create(name, parent->GetTransform());
    }
    std::unique_ptr<engine::AnimatorController> controller;
};
