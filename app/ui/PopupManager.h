#pragma once
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "app/ui/PopupBaseWindow.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace engine {
class Animator;
class Canvas;
}  // namespace engine

namespace KTN {

class PopupList;
class UI_Blocker;

// The popup service, class-wide only: makes popups from their object templates, keeps the popup stack in
// drawing order (bottom first), owns the shared blocker kept directly under the topmost popup that asks
// for it, hides the canvases under a full-screen popup and drives the loading-screen animator. Every
// level clear (`onClearLevel`) empties the stack.
class PopupManager {
public:
    static bool& applicationQuiting();
    static bool IsPlaying() { return !applicationQuiting(); }

    // The popup list asset, loaded on first use; none (with an error line, tried again next time) when
    // it is missing.
    static PopupList* popupList();
    static std::string popupListFolder() { return "Parameters"; }
    static std::string popupListPath() { return popupListFolder() + "/PopupList"; }
    static const std::vector<PopupBaseWindow*>& stack();

    // Makes, or reuses, and opens a popup of type T from its template; none without a canvas or a
    // template, or while the application quits with nothing to reuse.
    template <class T>
    static T* PopWindow(const T* windowTemplate, bool strictTypeReuse = false, bool cine = false,
                        const std::string& overrideParentCanvasName = "", bool useSafeArea = false) {
        static_assert(std::is_base_of_v<engine::Component, T>);
        return dynamic_cast<T*>(Pop(
            windowTemplate, [](const engine::Component* c) { return dynamic_cast<const T*>(c) != nullptr; },
            strictTypeReuse, cine, overrideParentCanvasName, useSafeArea));
    }
    // Pops the one template of type T under the resources folder "Popups"; throws when there is none
    // ("No T found in Resources/Popups") or more than one.
    template <class T>
    static T* PopWindow(bool strictTypeReuse = true) {
        const engine::Component* found =
            TheTemplateIn("Popups", engine::DeclaredTypeName<T>(),
                          [](const engine::Component* c) { return dynamic_cast<const T*>(c) != nullptr; });
        return PopWindow(static_cast<const T*>(found), strictTypeReuse);
    }
    // The lowest window of the stack whose type is exactly T.
    template <class T>
    static T* GetFromStack() {
        for (PopupBaseWindow* window : stack())
            if (typeid(*window) == typeid(T)) return static_cast<T*>(window);
        return nullptr;
    }

    // The canvas of the object tagged (else named) "MainCanvas", or "CineCanvas" with `cineCanvas`; else,
    // with a warning, any canvas of the loaded scenes.
    static engine::Canvas* FindMainCanvas(bool cineCanvas = false);

    static void AddOnStack(PopupBaseWindow* newWindow);
    static void RemoveFromStack(PopupBaseWindow* windowToRemove);
    static void PutOnTopOfStack(PopupBaseWindow* window);
    // Takes the window off the stack and nothing more (the run is ending).
    static void Forget(PopupBaseWindow* window);
    static void SetUnblocableWindowsOnTop();

    static UI_Blocker* GetBlocker();
    static void SetBlocker(bool block);
    static void SetBlockerSiblingIndex(int i);
    static void DestroyBlocker();

    // The trigger "Open" or "Close" on the animator of the object named "LoadingCanvas"; false (with a
    // warning) when there is none.
    static bool ShowLoadingScreen();
    static bool HideLoadingScreen();

    // Destroys every popup of the stack and the blocker, and empties the stack.
    static void Clear();
    static void OnClearLevel() { Clear(); }

private:
    using TypeTest = bool (*)(const engine::Component*);
    static engine::Component* Pop(const engine::Component* windowTemplate, TypeTest isT, bool strictTypeReuse,
                                  bool cine, const std::string& overrideParentCanvasName, bool useSafeArea);
    static const engine::Component* TheTemplateIn(const std::string& folder, const std::string& typeName,
                                                  TypeTest isT);
    static engine::Animator* loadingAnimator();
};

}  // namespace KTN
