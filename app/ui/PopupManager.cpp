/*
 * Makes or reuses popups and keeps the stack, the sibling order, the canvases and the blocker in
 * step with one another. Pop prepares a window and starts its opening; the window's own Open then
 * calls AddOnStack, and its closed step calls RemoveFromStack, which undoes what the push did to
 * the windows below. All of them share one PopupManagerState, whose stack holds raw pointers, so a
 * window has to be taken off before it is gone. Once applicationQuiting is set, pushing, removing
 * and making popups all stop.
 */
#include "app/ui/PopupManager.h"

#include <algorithm>
#include <stdexcept>

#include "app/ui/PopupList.h"
#include "app/ui/UI_Blocker.h"
#include "app/ui/UI_Helper.h"
#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"

namespace KTN {

namespace {

// The class-wide state of the popup service, one per runtime.
struct PopupManagerState {
    PopupManagerState() {
        // Attached directly: the first use may come inside another component's registering block.
        GameEventSystem::Events().onClearLevel.DirectAddListener(
            Listener::Of([] { PopupManager::OnClearLevel(); }));
    }
    bool applicationQuiting = false;
    // The last entry is the topmost popup.
    std::vector<PopupBaseWindow*> stack;  // a popup leaves it at its closed step or its destruction
    engine::Ref<engine::Animator> loadingAnimator;
    engine::Ref<UI_Blocker> blocker;
};

// The state is built on first use, so the level-clear listener exists only from then on.
PopupManagerState& State() {
    return engine::RuntimeLocal<PopupManagerState>::Get();
}

// The blocker when it exists and is not being destroyed.
UI_Blocker* Blocker() {
    // A blocker already asked to be destroyed counts as none, which lets GetBlocker make a fresh
    // one instead of reviving it.
    UI_Blocker* blocker = State().blocker.Get();
    return blocker && !blocker->GetLifecycleDestroyRequested() ? blocker : nullptr;
}

void SetCanvasOf(PopupBaseWindow* window, bool on) {
    if (engine::Canvas* canvas = window->canvas()) canvas->SetEnabled(on);
}

// The object's own canvas wins over one found among its children.
engine::Canvas* CanvasOn(engine::SceneObject* object) {
    if (!object) return nullptr;
    if (auto* canvas = object->GetComponent<engine::Canvas>()) return canvas;
    return object->GetComponentInChildren<engine::Canvas>();
}

}  // namespace

bool& PopupManager::applicationQuiting() {
    return State().applicationQuiting;
}

const std::vector<PopupBaseWindow*>& PopupManager::stack() {
    return State().stack;
}

PopupList* PopupManager::popupList() {
    // The result is not kept here, so each call asks the resources again.
    auto* list = engine::Runtime::Current().GetResources().Load<PopupList>(popupListPath());
    if (!list) engine::Debug::LogError("Couldn't find popupList at " + popupListPath());
    return list;
}

engine::Canvas* PopupManager::FindMainCanvas(bool cineCanvas) {
    engine::Runtime& runtime = engine::Runtime::Current();
    const char* tag = cineCanvas ? "CineCanvas" : "MainCanvas";
    // The tag is tried before the name, with the same word for both.
    engine::SceneObject* object = runtime.FindObjectWithTag(tag);
    if (!object) object = runtime.FindObject(tag);
    if (engine::Canvas* canvas = CanvasOn(object)) return canvas;
    engine::Debug::LogWarning("Failed to find MainCanvas");
    return runtime.FindObjectOfType<engine::Canvas>();
}

// Finds the canvas, looks for a window to reuse, makes one if there is none, then lays it out and
// opens it. While quitting, both the reuse and the making are skipped, so the result is null.
engine::Component* PopupManager::Pop(const engine::Component* windowTemplate, TypeTest isT,
                                     bool strictTypeReuse, bool cine,
                                     const std::string& overrideParentCanvasName, bool useSafeArea) {
    if (!windowTemplate) return nullptr;
    engine::Canvas* canvas = FindMainCanvas(cine);
    if (!canvas) return nullptr;
    const engine::SceneObject* templateObject = windowTemplate->GetSceneObject();
    // Read from the template and applied again below, so a reused popup also gets back the
    // template's layout.
    const auto* layout = templateObject->GetComponent<engine::RectTransform>();
    const bool quitting = applicationQuiting();

    engine::Component* result = nullptr;
    if (const auto* popupTemplate = dynamic_cast<const PopupBaseWindow*>(windowTemplate)) {
        // The caller's canvas name wins over the one the template asks for.
        std::string parentName = overrideParentCanvasName.empty() ? popupTemplate->OverrideParentCanvas()
                                                                  : overrideParentCanvasName;
        if (!parentName.empty()) {
            // A child of the main canvas is preferred to an object of that name elsewhere. If
            // neither leads to a canvas, the main one stays.
            engine::Transform* child = canvas->GetTransform()->Find(parentName);
            engine::Canvas* parentCanvas = child
                                               ? CanvasOn(child->GetSceneObject())
                                               : CanvasOn(engine::Runtime::Current().FindObject(parentName));
            if (parentCanvas) canvas = parentCanvas;
        }
        // Inactive children are searched too, since a closed popup may be waiting there. The
        // strict test wants the template's exact type; the other also takes derived types, so a
        // template of a base class could bring back a window of a derived one. The first match is
        // taken.
        if (!quitting && popupTemplate->IsReusable()) {
            for (engine::Component* candidate :
                 canvas->GetSceneObject()->GetComponentsInChildren<engine::Component>(true)) {
                const bool match =
                    strictTypeReuse ? typeid(*candidate) == typeid(*windowTemplate) : isT(candidate);
                if (!match) continue;
                result = candidate;
                break;
            }
            if (result && result->IsEnabled() && result->GetSceneObject()->ActiveInHierarchy())
                engine::Debug::LogWarning("Reusing an already active Popup (" +
                                          result->GetSceneObject()->GetName() + ").");
        }
        if (!quitting && popupTemplate->UsesLoadingScreen()) ShowLoadingScreen();
    }

    engine::Transform* parent = canvas->GetTransform();
    // The safe area only becomes the parent of a newly made window; a reused one stays where it
    // is.
    if (useSafeArea) {
        if (auto* safeArea = canvas->GetSceneObject()->GetComponentInChildren<engine::SafeAreaPanel>(true)) {
            safeArea->GetTransform()->SetAsLastSibling();
            parent = safeArea->GetTransform();
        }
    }
    if (!result) {
        if (quitting) return nullptr;
        result = UI_Helper::PopUITemplateWithAnchors(windowTemplate, parent);
        if (!result) return nullptr;
    }
    auto* popup = dynamic_cast<PopupBaseWindow*>(result);
    // A popup is switched off while it is moved and laid out, then goes through its own opening.
    // Any other component has no such steps and is simply activated.
    if (popup) popup->GetSceneObject()->SetActive(false);
    result->GetTransform()->SetAsLastSibling();
    UI_Helper::ApplyRectTransformOnSceneObject(result->GetSceneObject(), layout);
    if (popup)
        popup->OpenThenEnableCanvasAtNextFrame();
    else
        result->GetSceneObject()->SetActive(true);
    return result;
}

const engine::Component* PopupManager::TheTemplateIn(const std::string& folder, const std::string& typeName,
                                                     TypeTest isT) {
    std::vector<const engine::Component*> found;
    for (engine::SceneObject* object : engine::Runtime::Current().GetResources().LoadAllTemplates(folder)) {
        // The inner loop stops at the first match, so an object with two fitting components counts
        // as one template and does not raise the "More than one" error.
        for (const auto& component : object->Components())
            if (isT(component.get())) {
                found.push_back(component.get());
                break;
            }
    }
    if (found.empty()) throw std::runtime_error("No " + typeName + " found in Resources/" + folder);
    if (found.size() > 1) {
        std::string message = "More than one popup of type " + typeName + "found in Resources/" + folder;
        for (const engine::Component* each : found) message += "\n- " + each->GetSceneObject()->GetName();
        throw std::runtime_error(message);
    }
    return found.front();
}

void PopupManager::AddOnStack(PopupBaseWindow* newWindow) {
    if (applicationQuiting() || !newWindow) return;
    // The blocker is opened before the window becomes the last sibling, so under a common parent
    // the window ends up above it.
    if (newWindow->UsesBlocker()) {
        if (UI_Blocker* blocker = GetBlocker()) {
            blocker->Open();
            blocker->SetColor(newWindow->BlockerColor());
        }
    }
    auto& entries = State().stack;
    // A window opened again is moved to the top rather than listed twice.
    if (std::find(entries.begin(), entries.end(), newWindow) != entries.end()) {
        PutOnTopOfStack(newWindow);
    } else {
        entries.push_back(newWindow);
        newWindow->GetTransform()->SetAsLastSibling();
    }
    // The canvases switched off here are switched on again by RemoveFromStack.
    if (newWindow->IsFullScreen())
        for (PopupBaseWindow* other : entries)
            if (other != newWindow) SetCanvasOf(other, false);
}

// With [A, B, C], moving A gives [B, C, A]. A window that is not on the stack is left alone.
void PopupManager::PutOnTopOfStack(PopupBaseWindow* window) {
    auto& entries = State().stack;
    auto it = std::find(entries.begin(), entries.end(), window);
    if (it == entries.end()) return;
    entries.erase(it);
    entries.push_back(window);
    window->GetTransform()->SetAsLastSibling();
}

void PopupManager::Forget(PopupBaseWindow* window) {
    std::erase(State().stack, window);
}

// Moves the popups that must stay above the blocker to the end, keeping the order of those moved.
// With [U1, A, U2, B], where U1 and U2 are unblocable, the steps give [A, U2, B, U1] and then [A,
// B, U1, U2].
void PopupManager::SetUnblocableWindowsOnTop() {
    auto& entries = State().stack;
    // The bound shrinks with each move so that entries already sent to the end are not visited
    // again. The last entry needs no visit.
    size_t bound = entries.empty() ? 0 : entries.size() - 1;
    for (size_t i = 0; i < bound;) {
        PopupBaseWindow* window = entries[i];
        if (!window->UnBlocable()) {
            ++i;
            continue;
        }
        // The next entry slides into position i, so i does not advance after a move.
        entries.erase(entries.begin() + static_cast<long>(i));
        entries.push_back(window);
        window->GetTransform()->SetAsLastSibling();
        --bound;
    }
}

// Chooses who keeps the blocker, brings back the canvases below the window, then takes the window
// off. The blocker itself is refused here, since its place follows from the other popups.
void PopupManager::RemoveFromStack(PopupBaseWindow* windowToRemove) {
    if (applicationQuiting() || !windowToRemove || dynamic_cast<UI_Blocker*>(windowToRemove)) return;
    auto& entries = State().stack;
    UI_Blocker* blocker = Blocker();

    // The popup that keeps the blocker: the topmost other user of it, unless a full-screen popup that does
    // not use it comes first. The whole stack is searched, so a dialog closed over a menu hands the
    // blocker back to the menu.
    PopupBaseWindow* keeper = nullptr;
    if (blocker) {
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            PopupBaseWindow* entry = *it;
            if (entry == windowToRemove || entry == blocker) continue;
            if (entry->UsesBlocker()) {
                keeper = entry;
                break;
            }
            if (entry->IsFullScreen()) break;
        }
        if (keeper) {
            engine::Transform* blockerTransform = blocker->GetTransform();
            int index = std::max(0, keeper->GetTransform()->GetSiblingIndex());
            // Taking the blocker out from below the keeper shifts the keeper down by one. With the
            // blocker at 1 and the keeper at 4, the target is 3, which leaves the keeper at 4
            // right above it. A blocker at 5 takes index 4 and pushes the keeper to 5.
            if (blockerTransform->GetParent() == keeper->GetTransform()->GetParent() &&
                blockerTransform->GetSiblingIndex() < index)
                --index;
            blockerTransform->SetSiblingIndex(std::max(0, index));
        }
    }

    auto removed = std::find(entries.begin(), entries.end(), windowToRemove);
    if (removed != entries.end()) {
        // The walk starts just under the removed window and goes down to the first full-screen
        // popup, included. With [menu, full-screen map, dialog, removed], the dialog and the map
        // are shown while the menu stays hidden behind the map.
        for (auto it = std::make_reverse_iterator(removed); it != entries.rend(); ++it) {
            SetCanvasOf(*it, true);
            if ((*it)->IsFullScreen()) break;
        }
        entries.erase(removed);
    }
    // The blocker's old entry goes first, so that it is never listed twice. Closing the dialog in
    // [menu, blocker, dialog] gives [blocker, menu] when the menu uses the blocker.
    if (blocker) std::erase(entries, static_cast<PopupBaseWindow*>(blocker));

    if (keeper) {
        // The keeper is looked up again because the erasures above invalidate earlier iterators.
        entries.insert(std::find(entries.begin(), entries.end(), keeper), blocker);
    } else if (blocker) {
        blocker->Close();
    }
}

// Returns the live blocker or makes one on the main canvas. Null when the list, its Blocker
// template or the canvas is missing, and the next call tries again.
UI_Blocker* PopupManager::GetBlocker() {
    PopupManagerState& state = State();
    if (UI_Blocker* blocker = Blocker()) return blocker;
    PopupList* list = popupList();
    if (!list || !list->Blocker) return nullptr;
    engine::Canvas* canvas = FindMainCanvas(false);
    if (!canvas) return nullptr;
    state.blocker = UI_Helper::PopUITemplateWithAnchors(list->Blocker, canvas->GetTransform());
    return state.blocker.Get();
}

// Acts on an existing blocker only; unlike GetBlocker it makes none.
void PopupManager::SetBlocker(bool block) {
    if (UI_Blocker* blocker = Blocker()) blocker->SetBlocker(block);
}

void PopupManager::SetBlockerSiblingIndex(int i) {
    if (UI_Blocker* blocker = Blocker()) blocker->GetTransform()->SetSiblingIndex(i);
}

void PopupManager::DestroyBlocker() {
    // The reference stays set, but Blocker() ignores an object whose destruction is requested.
    if (UI_Blocker* blocker = Blocker()) engine::Destroy(blocker->GetSceneObject());
}

// Kept while the animator lives; after that, or after a failed search, the next call looks the
// canvas up by name again.
engine::Animator* PopupManager::loadingAnimator() {
    PopupManagerState& state = State();
    if (engine::Animator* animator = state.loadingAnimator.Get()) return animator;
    engine::SceneObject* canvas = engine::Runtime::Current().FindObject("LoadingCanvas");
    state.loadingAnimator = canvas ? canvas->GetComponent<engine::Animator>() : nullptr;
    if (!state.loadingAnimator) engine::Debug::LogWarning("Failed to find Loading Canvas");
    return state.loadingAnimator.Get();
}

bool PopupManager::ShowLoadingScreen() {
    engine::Animator* animator = loadingAnimator();
    if (animator) animator->SetTrigger("Open");
    return animator != nullptr;
}

bool PopupManager::HideLoadingScreen() {
    engine::Animator* animator = loadingAnimator();
    if (animator) animator->SetTrigger("Close");
    return animator != nullptr;
}

void PopupManager::Clear() {
    PopupManagerState& state = State();
    UI_Blocker* blocker = state.blocker.Get();
    // Taken off first, so that their destruction hooks find nothing to remove.
    std::vector<PopupBaseWindow*> entries = std::move(state.stack);
    state.stack.clear();
    for (PopupBaseWindow* window : entries) {
        // With the flag cleared, the window's OnDestroyed leaves the stack alone.
        window->ForgetStack();
        // The blocker may be among the entries, so it is passed over here and destroyed once,
        // after the loop.
        if (window != blocker) engine::Destroy(window->GetSceneObject());
    }
    if (blocker) {
        blocker->ForgetStack();
        engine::Destroy(blocker->GetSceneObject());
    }
    state.blocker = nullptr;
}

}  // namespace KTN
