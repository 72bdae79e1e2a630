/*
 * Builds and tears down the runtime, steps its frames and hands the remaining calls to the parts
 * it owns. Step moves the clock first, because fixed steps and timed destruction measure against
 * it, then takes the frame through scene operations, input, the frame loop, end-of-frame waits and
 * destruction. Broadcast carries one hook to many components, for the debug interface, quitting,
 * focus and pause. Runtimes nest: each remembers the one that was current before it, and the
 * destructor gives that place back.
 */
#include "engine/Runtime.h"

#include <algorithm>
#include <stdexcept>

#include "engine/DebugGui.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/RuntimeDestruction.h"
#include "engine/RuntimeFrames.h"
#include "engine/RuntimeLocal.h"
#include "engine/RuntimeLocals.h"
#include "engine/RuntimeObjects.h"
#include "engine/RuntimeRoutines.h"
#include "engine/RuntimeSearches.h"
#include "engine/RuntimeShared.h"
#include "engine/SceneManager.h"
#include "engine/SettingsStore.h"
#include "engine/Transform.h"

namespace engine {

// A null `e` ends the line after "failed", with no reason given.
void detail::LogHookFailure(const char* hook, Component* c, const std::exception* e) {
    std::string line = std::string(hook) + " of " + c->TypeName() + " failed";
    if (e) line += std::string(": ") + e->what();
    Debug::Log(line, LogType::Exception);
}

Runtime::Runtime(const std::string& contentDir) : Runtime(contentDir, Random::kDefaultSeed) {}

Runtime::Runtime(const std::string& contentDir, uint32_t randomSeed)
    : randomSeed(randomSeed),
      scenes(std::make_unique<SceneManager>(*this)),
      resources(std::make_unique<Resources>(contentDir)),
      input(std::make_unique<Input>()),
      locals(std::make_unique<Locals>()),
      searches(std::make_unique<Searches>(*this)),
      objects(std::make_unique<Objects>(*this)),
      frames(std::make_unique<Frames>(*this)),
      routines(std::make_unique<Routines>(*this)),
      destruction(std::make_unique<Destruction>(*this)) {
    // Reached only once every part is built, so Current() answers the earlier runtime while the
    // parts are constructed.
    previous = current;
    current = this;
    locals->Publish();
}

Runtime::~Runtime() {
    // Routines first (their frames may hold references to objects), then every object with its hooks.
    quitRequested = true;
    ObjectMap& all = objects->byId;
    for (auto& [id, object] : all)
        for (auto& c : object->components) StopRoutinesOf(c.get());
    // Roots are collected before any is destroyed, since DestroyObjectNow erases from the table
    // walked here. Children need no entry: they go with their root.
    std::vector<SceneObject*> roots;
    for (auto& [id, object] : all)
        if (!object->GetTransform()->GetParent()) roots.push_back(object.get());
    for (SceneObject* root : roots)
        if (all.count(root->GetInstanceId())) destruction->DestroyObjectNow(root);
    // Takes out whatever the table still holds, such as objects that hooks made during the loop
    // above.
    all.clear();
    routines->Clear();
    scenes.reset();
    resources.reset();
    // Class-wide values last.
    locals->DestroyAll();
    // The locals published next belong to whichever runtime is current from here on, or to none.
    if (current == this) current = previous;
    if (current)
        current->locals->Publish();
    else
        detail::PublishDetached();
}

void Runtime::ThrowNoRuntime() {
    throw std::logic_error("no engine runtime");
}

// A quit requested during a frame lets that frame finish and stops the run before the next one. A
// count of zero or less steps nothing.
void Runtime::StepFrames(int count, float frameTime) {
    for (int i = 0; i < count && !quitRequested; ++i) Step(frameTime);
}

void Runtime::Step(float frameTime) {
    // The frame's saves reach the stored-settings file together, at its end.
    SettingsStore::FrameFlushes flushes;
    inFrame = true;
    time.frameCount++;
    time.unscaledDeltaTime = frameTime;
    time.realTime += frameTime;
    // The cap applies before the scale. A frame of 0.5 s at scale 1 gives a deltaTime of 1/3 with
    // the default maximum, while realTime still grows by 0.5. This also bounds the fixed steps one
    // slow frame must catch up on: about 16 of 0.02 s here.
    time.deltaTime = std::min(frameTime, time.maximumDeltaTime) * time.timeScale;
    time.time += time.deltaTime;

    scenes->ProcessOperations();
    input->BeginFrame();
    frames->Run();
    if (debugGuiEnabled) {
        // One OnGuiPass per pass of the debug interface: layout, each input event, repaint.
        DebugGui::RunPasses(
            [](void* self) {
                static_cast<Runtime*>(self)->Broadcast(true, [](Component* c) { c->OnGuiPass(); });
            },
            this);
    }
    // Before destruction, so routines resumed here still find objects whose destruction was
    // requested this frame, and an undelayed request they make is carried out in the same frame.
    routines->RunEndOfFrameWaits();
    destruction->CarryOut();
    inFrame = false;
    // Comes after inFrame is cleared, so InFrame() answers false to code run from here.
    scenes->ProcessQueued();
}

// Calls `hook` on the components that are enabled, or on all created ones when `onlyEnabled` is
// false, object by object in creation order. Templates are left out.
template <class F>
void Runtime::Broadcast(bool onlyEnabled, F&& hook) {
    // Snapshot first: hooks may add or destroy components.
    // Whether an object is part of a template is found once per hierarchy, not by a walk per object, so a
    // deep hierarchy costs what a flat one does.
    SearchedObjects searched(true);
    // References rather than pointers: one whose component an earlier hook destroyed answers null
    // below and is skipped. A component that was merely disabled meanwhile is still called.
    std::vector<Ref<Component>> targets;
    for (auto& [id, o] : objects->byId) {
        auto called = [onlyEnabled](const std::unique_ptr<Component>& c) {
            return onlyEnabled ? c->lifecycle.enabledHooked : c->lifecycle.created;
        };
        // The cheap test on the components comes first, so objects with nothing to call never pay
        // for the template check.
        if (std::none_of(o->components.begin(), o->components.end(), called) || !searched.Counts(o.get()))
            continue;
        for (auto& c : o->components)
            if (called(c)) targets.emplace_back(c.get());
    }
    for (auto& ref : targets)
        if (Component* c = ref.Get()) detail::CallHook(c, [&] { hook(c); });
}

void Runtime::Quit() {
    if (quitRequested) return;
    // Set before the hooks run, so an OnQuitting that calls Quit again returns at once instead of
    // starting a second broadcast.
    quitRequested = true;
    Broadcast(false, [](Component* c) { c->OnQuitting(); });
    // After the hooks, so that settings saved in OnQuitting are included.
    SettingsStore::FlushWaiting();
}

// Repeating the present value calls no hook. The field changes first, so HasFocus() already gives
// the new answer inside OnFocusChanged.
void Runtime::SetFocus(bool value) {
    if (focused == value) return;
    focused = value;
    Broadcast(true, [value](Component* c) { c->OnFocusChanged(value); });
}

// Only tells components and flushes settings on entering the pause; Step does not look at the
// flag, so frames go on if the caller keeps stepping.
void Runtime::SetPaused(bool value) {
    if (paused == value) return;
    paused = value;
    Broadcast(true, [value](Component* c) { c->OnPauseChanged(value); });
    if (value) SettingsStore::FlushWaiting();
}

// The entry points of the parts.

Runtime::SystemId Runtime::AddSystem(Phase phase, std::function<void()> step) {
    return frames->AddSystem(phase, std::move(step));
}

void Runtime::RemoveSystem(SystemId id) {
    frames->RemoveSystem(id);
}

RoutineHandle Runtime::StartRoutine(Component* owner, Routine routine) {
    return routines->Start(owner, std::move(routine));
}

void Runtime::StopRoutine(const std::shared_ptr<RoutineState>& state) {
    routines->Stop(state);
}

void Runtime::StopRoutinesOf(Component* component) {
    routines->StopAllOf(component);
}

void Runtime::Schedule(RoutineState* state) {
    routines->Schedule(state);
}

size_t Runtime::PendingRoutineCount() const {
    return routines->PendingCount();
}

const Runtime::ObjectMap& Runtime::ObjectsById() const {
    return objects->byId;
}

// Starts active, with room for one component, its transform, and for no children.
SceneObject* Runtime::CreateObject(std::string name, Transform* parent) {
    return objects->Create(std::move(name), parent, true, 1, 0);
}

SceneObject* Runtime::CreateCopyObject(std::string name, Transform* parent, bool activeSelf,
                                       size_t componentCount, size_t childCount) {
    return objects->Create(std::move(name), parent, activeSelf, componentCount, childCount);
}

// Unfiltered: inactive objects and templates are included. The pointers stay owned by the table
// and end with their objects.
std::vector<SceneObject*> Runtime::AllObjects() const {
    std::vector<SceneObject*> out;
    out.reserve(objects->byId.size());
    for (auto& [id, o] : objects->byId) out.push_back(o.get());
    return out;
}

// The scene is set on the root, so asking for a child moves the hierarchy's top object and not the
// child alone.
void Runtime::KeepAcrossLoads(SceneObject* object) {
    if (!IsAlive(object)) return;
    Transform* root = object->GetTransform()->Root();
    root->GetSceneObject()->SetScene(scenes->KeptScene());
}

void Runtime::ActivateComponent(Component* component, bool hierarchyKnown) {
    objects->Activate(component, hierarchyKnown);
}

void Runtime::DeactivateComponent(Component* component) {
    objects->Deactivate(component);
}

void Runtime::OnHierarchyActivationChanged(SceneObject* object, bool active) {
    objects->OnHierarchyActivationChanged(object, active);
}

void Runtime::RequestDestroy(Object* object, float delay) {
    destruction->Request(object, delay);
}

void Runtime::DestroyNow(Object* object) {
    destruction->DestroyNow(object);
}

}  // namespace engine
