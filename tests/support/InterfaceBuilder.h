#pragma once
#include <string>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"

// Interface built in code for window tests (app, hud, meta, minigames, story): the main canvas the popup
// manager puts windows under, window templates (inactive roots, as templates are), their children and
// labelled buttons. A fixture derives from it beside its game fixture:
//     class ShopTest : public LevelFixture, protected InterfaceBuilder { ... };
class InterfaceBuilder {
protected:
    // A canvas tagged "MainCanvas", which the popup manager finds first.
    static engine::Canvas* MainCanvas(const char* name = "Interface") {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->tag = "MainCanvas";
        return object->AddComponent<engine::Canvas>();
    }
    // An inactive template root with a component T: the window that popping it copies.
    template <class T>
    static T* Template(const char* name) {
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
    // A button under `parent` with its text on a child "Label".
    static engine::Button* LabelledButton(engine::SceneObject* parent, const char* name, const char* label) {
        engine::SceneObject* object = Child(parent, name);
        Child(object, "Label")->AddComponent<engine::RichText>()->text = label;
        return object->AddComponent<engine::Button>();
    }
    static engine::Button* LabelledButton(engine::Component* parent, const char* name, const char* label) {
        return LabelledButton(parent->GetSceneObject(), name, label);
    }
    // The text of a button's label.
    static std::string Label(const engine::Button* button) {
        return button->GetSceneObject()->GetComponentInChildren<engine::RichText>(true)->text;
    }
    // A dialog template (a BasePopupDialog kind) with a close button first, a title, a message and one
    // choice under "Buttons".
    template <class T>
    static T* DialogTemplate(const char* name) {
        T* dialog = Template<T>(name);
        ChildWith<engine::Button>(dialog, "Close");
        dialog->title = Child(dialog, "Title");
        dialog->title->template AddComponent<engine::RichText>();
        dialog->message = Child(dialog, "Message");
        dialog->message->template AddComponent<engine::RichText>();
        engine::SceneObject* buttonsParent = Child(dialog, "Buttons");
        dialog->buttonsParent = buttonsParent->GetTransform();
        LabelledButton(buttonsParent, "Choice", "");
        return dialog;
    }
};
