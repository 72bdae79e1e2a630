#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "app/data/GameParameters.h"
#include "app/effects/SimpleInstancedMaterialControl.h"
#include "app/ui/Pointable.h"
#include "characters/AnchorPoint.h"
#include "characters/AnchorReference.h"
#include "characters/Character.h"
#include "characters/Hero.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/LevelScheduler.h"
#include "stations/Product.h"

// The game with its game parameters and a few products; buttons are built on new scene objects, and
// `Record` listens to catalogue events, writing what it hears into `heard`.
class StationsTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        runtime->GetResources().Add("Parameters/GameParameters", std::make_unique<GameParameters>());
        for (const char* name : {"Coffee", "Tea", "Cake"}) {
            auto product = std::make_unique<Product>();
            product->SetName(name);
            products.push_back(static_cast<Product*>(
                runtime->GetResources().Add(std::string("Products/") + name, std::move(product))));
        }
    }
    void TearDown() override {
        KTN::GameEventSystem::UnregisterFromAllEvents(this);
        GameTestFixture::TearDown();
    }

    Product* coffee() const { return products[0]; }
    Product* tea() const { return products[1]; }
    Product* cake() const { return products[2]; }
    KTN::EventHolder& events() { return KTN::GameEventSystem::Events(); }

    // A button of type T on a new object, with a material controller over a sprite renderer; the
    // object is made inactive first so that fields can be set before the button is enabled.
    template <class T>
    T* MakeButton(const std::string& name, const std::function<void(T&)>& setUp = {}) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->SetActive(false);
        object->AddComponent<engine::SpriteRenderer>();
        auto* control = object->AddComponent<SimpleInstancedMaterialControl>();
        T* button = object->AddComponent<T>();
        button->materialControler = control;
        if (setUp) setUp(*button);
        object->SetActive(true);
        return button;
    }
    // Gives the button a hit area, enabled with it.
    template <class T>
    static T* WithHitbox(T* button) {
        button->GetSceneObject()->SetActive(false);
        button->pointable = button->GetSceneObject()->template AddComponent<KTN::Pointable>();
        button->GetSceneObject()->SetActive(true);
        return button;
    }
    // A scheduler whose shift has started: the level clock runs with the frames.
    static LevelScheduler* RunLevelClock() {
        auto* scheduler = engine::SceneObject::Create("Scheduler")->AddComponent<LevelScheduler>();
        scheduler->gameStarted = true;
        return scheduler;
    }
    // The scene's hero: the first one created.
    Hero* MakeHero() {
        engine::SceneObject* object = engine::SceneObject::Create("Hero");
        object->AddComponent<Character>();
        return object->AddComponent<Hero>();
    }
    template <class T, class Owner>
    static void AddPoint(T& button, AnchorReference Owner::*field, const std::string& fieldName) {
        (button.*field).Add(&button, AnchorPoint(), fieldName);
    }

    // Listens to the event, appending `label` (and what `describe` makes of the payload) to `heard`.
    template <class Event, class Payload>
    void Record(Event& event, const std::string& label,
                std::function<std::string(const Payload&)> describe = {}) {
        event.AddListener(KTN::Listener::Of([this, label, describe](Payload payload) {
                              heard.push_back(describe ? label + " " + describe(payload) : label);
                          }),
                          this);
    }

    std::vector<Product*> products;
    std::vector<std::string> heard;
};
