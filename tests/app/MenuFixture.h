#pragma once
#include <memory>
#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "app/ui/PointerManager.h"
#include "app/ui/PopupList.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "support/InterfaceBuilder.h"

// A main canvas, the scene's pointer manager and a popup list made in code; menu templates are inactive
// objects built by the tests (InterfaceBuilder) and set into the list. `raised` logs the events a test
// records.
class MenuFixture : public GameTestFixture, protected InterfaceBuilder {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        MainCanvas();
        pointer = engine::SceneObject::Create("Pointer")->AddComponent<KTN::PointerManager>();
        list = static_cast<KTN::PopupList*>(
            runtime->GetResources().Add("Parameters/PopupList", std::make_unique<KTN::PopupList>()));
    }
    void TearDown() override {
        KTN::GameEventSystem::UnregisterFromAllEvents(this);
        GameTestFixture::TearDown();
    }

    template <class Event>
    void Record(const std::string& name, Event& event) {
        event.AddListener(KTN::Listener::Of([this, name] { raised.push_back(name); }), this);
    }

    KTN::PointerManager* pointer = nullptr;
    KTN::PopupList* list = nullptr;
    std::vector<std::string> raised;
};
