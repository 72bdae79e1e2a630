/*
 * Finds the one pointable under the pointer each frame and turns changes of that pick, and of the
 * pointer button, into events. Pointables register themselves through static functions in a shared
 * list whose order decides ties. OnFrame then works in a fixed order: pick, exits, enters,
 * presses, releases, clicks. Any bit set in BlockedBy stops all of these stages. The remaining
 * code names the blocking bits and shows them on screen for debugging.
 */
#include "app/ui/PointerManager.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <memory>
#include <stdexcept>

#include "app/ui/Pointable.h"
#include "engine/Camera.h"
#include "engine/DebugGui.h"
#include "engine/FieldVisitor.h"
#include "engine/Input.h"
#include "engine/MethodBinding.h"
#include "engine/Runtime.h"
#include "engine/RuntimeLocal.h"
#include "engine/Screen.h"
#include "engine/Texture.h"
#include "engine/Transform.h"
#include "framework/TransformExtensions.h"
#include "framework/debug/CheatFunction.h"
#include "framework/debug/CheatMessages.h"

namespace KTN {

namespace {

struct PointableList {
    PointableList() { pointables.reserve(1000); }
    std::vector<Pointable*> pointables;
};

// The label style of the blocker list: the debug style over a black background of alpha 0.25.
struct BlockLabelStyle {
    BlockLabelStyle() {
        shadowBackground.Fill(1, 1, engine::Color32{0, 0, 0, 64});
        // The style points at a texture in this same object, so a copied BlockLabelStyle would
        // still refer to the original's texture. OnGuiPass takes the style by reference.
        style.background = &shadowBackground;
    }
    engine::Texture shadowBackground;
    engine::DebugGui::LabelStyle style = engine::DebugGui::DefaultLabelStyle();
};

template <class List, class T>
bool Holds(const List& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

PointerManager::PointerManager() {
    walked.reserve(10);
    pointedObjects.reserve(10);
    newlyPointedObjects.reserve(10);
    pressedObjects.reserve(10);
}

void PointerManager::Describe(engine::FieldVisitor& visitor) {
    Singleton::Describe(visitor);
    visitor.Field("myCamera", myCamera);
    visitor.Field("enableMultiTouch", enableMultiTouch);
}

std::vector<Pointable*>& PointerManager::pointableObjects() {
    return engine::RuntimeLocal<PointableList>::Get().pointables;
}

// A pointable may be listed only once. To move one to the end of the list, remove it before adding
// it again.
void PointerManager::AddPointableObject(Pointable* pointable) {
    auto& all = pointableObjects();
    if (Holds(all, pointable))
        throw std::invalid_argument(
            "Already in pointable list : " +
            SceneObjectExtensions::HierarchyPath(static_cast<const engine::Component*>(pointable)));
    all.push_back(pointable);
}

void PointerManager::RemovePointableObject(Pointable* pointable) {
    std::erase(pointableObjects(), pointable);
    // The pointed lists hold raw pointers, so the pointable has to leave them too, or a later
    // frame could call a destroyed object. pressedObjects is left alone, as its entries are
    // references that OnFrame reads through Get. Without a manager only the shared list changes.
    if (PointerManager* manager = instance.Get()) {
        std::erase(manager->newlyPointedObjects, pointable);
        std::erase(manager->pointedObjects, pointable);
    }
}

void PointerManager::ClearPointableList() {
    pointableObjects().clear();
}

void PointerManager::OnCreated() {
    Singleton::OnCreated();
    engine::Runtime::Current().GetInput().multiTouchEnabled = enableMultiTouch;
}

void PointerManager::OnDestroyed() {
    ClearPointableList();
}

void PointerManager::OnFrame() {
    // Blocking freezes the state and does not reset it: the pointed and pressed lists keep their
    // entries, and no events are sent from here until a frame runs unblocked. A pointer outside
    // the screen has the same effect.
    if (BlockedBy != 0) return;
    const engine::Input& input = engine::Runtime::Current().GetInput();
    const glm::vec2 screen = input.PointerPosition();
    if (screen.x < 0 || screen.y < 0 || screen.x > static_cast<float>(engine::Screen::width()) ||
        screen.y > static_cast<float>(engine::Screen::height()))
        return;
    const engine::Camera* camera = myCamera.Get();
    if (!camera) camera = engine::Camera::main();
    if (!camera) return;
    // Only x and y are kept, as hitboxes are flat; an object's z matters later, when overlapping
    // hits are ranked.
    const glm::vec2 point(camera->ScreenToWorldPoint(glm::vec3(screen, 0.0f)));

    // Walked from the last registered, so that a tie goes to it.
    Pointable* byPriority = nullptr;
    Pointable* byDepth = nullptr;
    int bestPriority = INT_MIN;
    float bestZ = FLT_MAX;
    const auto& all = pointableObjects();
    for (size_t i = all.size(); i-- > 0;) {
        Pointable* pointable = all[i];
        if (!pointable->HitboxesContainPoint(point)) continue;
        // Overriding hits compete by priority and the winner outranks those ranked by depth, where
        // the smallest z wins. Of two plain hits at z 2 and z 5 the first is picked, but an
        // overriding one at z 9 with priority 1 beats both, and one with priority 3 beats that.
        if (pointable->overridePriority && pointable->priority > bestPriority) {
            byPriority = pointable;
            bestPriority = pointable->priority;
            continue;
        }
        const float z = pointable->GetTransform()->GetPosition().z;
        if (z < bestZ) {
            byDepth = pointable;
            bestZ = z;
        }
    }
    newlyPointedObjects.clear();
    // At most one object is picked, and none when nothing was hit, in which case the next walk
    // sends an exit to whatever was pointed at before.
    if (Pointable* pick = byPriority ? byPriority : byDepth) newlyPointedObjects.push_back(pick);

    // Listeners may disable pointables, which takes them off these lists: each walk is over a copy, kept
    // in a buffer that lasts across frames.
    std::vector<Pointable*>& pointed = walked;
    pointed.assign(pointedObjects.begin(), pointedObjects.end());
    for (size_t i = pointed.size(); i-- > 0;) {
        if (Holds(newlyPointedObjects, pointed[i])) continue;
        // The object leaves the list before its exit event, so a listener that looks at the
        // manager's state finds it already gone.
        std::erase(pointedObjects, pointed[i]);
        pointed[i]->TriggerOnPointerExit();
    }
    // This is the same buffer as `pointed`; the exit walk is over, so its contents can be
    // replaced.
    std::vector<Pointable*>& newly = walked;
    newly.assign(newlyPointedObjects.begin(), newlyPointedObjects.end());
    for (size_t i = newly.size(); i-- > 0;) {
        if (Holds(pointedObjects, newly[i])) continue;
        // Listed before the enter event: if a listener disables the object, RemovePointableObject
        // can take it off again. Adding it afterwards would put a disabled object back.
        pointedObjects.push_back(newly[i]);
        newly[i]->TriggerOnPointerEnter();
    }

    if (input.PointerDown()) {
        // Remembers what was under the pointer at the press, because the release needs it to
        // decide on clicks.
        pressedObjects.assign(pointedObjects.begin(), pointedObjects.end());
        for (size_t i = pressedObjects.size(); i-- > 0;)
            if (Pointable* pressed = pressedObjects[i].Get()) pressed->TriggerOnPressed();
    }
    if (input.PointerUp()) {
        pointed.assign(pointedObjects.begin(), pointedObjects.end());
        // The release event goes to what is under the pointer now, whether or not the press began
        // there.
        for (size_t i = pointed.size(); i-- > 0;) pointed[i]->TriggerOnReleased();
        // An object that was pressed and then left gets no release event, so its flag is cleared
        // here; otherwise it would go on being tested with its grown hitboxes.
        for (const auto& pressed : pressedObjects)
            if (Pointable* alive = pressed.Get()) alive->SetPointableIsPressed(false);
        for (size_t i = pointed.size(); i-- > 0;) {
            // A release listener may have disabled the object, which removes it from
            // pointedObjects; it then gets no click.
            if (!Holds(pointedObjects, pointed[i])) continue;
            // A click needs press and release on the same object. Pressing on one and releasing
            // over another sends a release to the second and a click to neither.
            const bool wasPressed =
                std::any_of(pressedObjects.begin(), pressedObjects.end(),
                            [&](const auto& pressed) { return pressed.Get() == pointed[i]; });
            if (wasPressed) pointed[i]->TriggerOnClicked();
        }
        pressedObjects.clear();
    }
}

// Each name is preceded by a space, so lists from several calls can be joined directly. Bits 5
// with names A, B and C for 1, 2 and 4 give " A C"; no matching bit gives an empty string.
std::string PointerManager::NamesOf(int bits, std::initializer_list<std::pair<int, const char*>> names) {
    std::string list;
    for (auto [bit, name] : names)
        if (bits & bit) list += std::string(" ") + name;
    return list;
}

std::string PointerManager::GetBlockerList() const {
    return NamesOf(BlockedBy, {{BaseGesture, "BaseGesture"},
                               {Blocker_UI, "Blocker_UI"},
                               {Pause_Menu, "Pause_Menu"},
                               {Shop, "Shop"},
                               {Cinematic, "Cinematic"},
                               {Challenge, "Challenge"}});
}

void PointerManager::OnGuiPass() {
    if (!showBlocks) return;
    const std::string list = GetBlockerList();
    // The list is empty when no named bit is set, and then not even the label's background is
    // drawn.
    if (list.empty()) return;
    const auto& style = engine::RuntimeLocal<BlockLabelStyle>::Get().style;
    engine::DebugGui::Label({0.0f, 0.0f, static_cast<float>(engine::Screen::width()), 30.0f}, list, style);
}

#if GAME_DEVELOPMENT
// Reports the blockers and the number of listed pointables, then flips the on-screen list, so a
// second call hides it again. Without a manager it reports "Nothing" and has no flag to flip.
void PointerManager::PointableStatus() {
    PointerManager* manager = Instance();
    const std::string list = manager ? manager->GetBlockerList() : std::string();
    CheatMessages::Display("Blocking :" + (list.empty() ? std::string(" Nothing") : list), 0.0f);
    CheatMessages::Display("Pointable count : " + std::to_string(pointableObjects().size()), 0.0f);
    if (manager) manager->showBlocks = !manager->showBlocks;
}
#endif

}  // namespace KTN

#if GAME_DEVELOPMENT
// Offers PointableStatus as a global cheat, in development builds only.
void KTN::PointerManager::Reflect(engine::Reflection<KTN::PointerManager>& r) {
    r.Add(KTN::Cheat(engine::StaticMethod("PointableStatus", &KTN::PointerManager::PointableStatus),
                     KTN::CheatCategory::Global));
}
#endif
