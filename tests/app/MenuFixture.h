#pragma once
#include <memory>
#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "app/ui/PointerManager.h"
#include "app/ui/PopupList.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"

// A main canvas, the scene's pointer manager and a popup list made in code; menu templates are inactive
// objects built by the tests and set into the list. `raised` logs the events a test records.
class MenuFixture : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        engine::SceneObject* canvas = engine::SceneObject::Create("Interface");
        canvas->tag = "MainCanvas";
        canvas->AddComponent<engine::Canvas>();
        pointer = engine::SceneObject::Create("Pointer")->AddComponent<KTN::PointerManager>();
        list = static_cast<KTN::PopupList*>(
            runtime->GetResources().Add("Parameters/PopupList", std::make_unique<KTN::PopupList>()));
    }
    void TearDown() override {
        KTN::GameEventSystem::UnregisterFromAllEvents(this);
        GameTestFixture::TearDown();
    }

    // An inactive template root with a component T.
    template <class T>
    T* Template(const char* name) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->SetActive(false);
        return object->AddComponent<T>();
    }
    static engine::SceneObject* Child(engine::Component* parent, const char* name) {
        return engine::SceneObject::Create(name, parent->GetTransform());
    }
    static engine::SceneObject* Child(engine::SceneObject* parent, const char* name) {
        return engine::SceneObject::Create(name, parent->GetTransform());
    }
    template <class C>
    static C* ChildWith(engine::Component* parent, const char* name) {
        return Child(parent, name)->AddComponent<C>();
    }
    // A dialog template with a close button first, a title, a message and one choice under "Buttons".
    template <class T>
    T* DialogTemplate(const char* name) {
        T* dialog = Template<T>(name);
        ChildWith<engine::Button>(dialog, "Close");
        dialog->title = Child(dialog, "Title");
        dialog->title->template AddComponent<engine::RichText>();
        dialog->message = Child(dialog, "Message");
        dialog->message->template AddComponent<engine::RichText>();
        engine::SceneObject* buttonsParent = Child(dialog, "Buttons");
        dialog->buttonsParent = buttonsParent->GetTransform();
        engine::SceneObject* choice = Child(buttonsParent, "Choice");
        choice->AddComponent<engine::Button>();
        Child(choice, "Label")->AddComponent<engine::RichText>();
        return dialog;
    }
    template <class Event>
    void Record(const std::string& name, Event& event) {
        event.AddListener(KTN::Listener::Of([this, name] { raised.push_back(name); }), this);
    }

    KTN::PointerManager* pointer = nullptr;
    KTN::PopupList* list = nullptr;
    std::vector<std::string> raised;
};
