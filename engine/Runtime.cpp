#include "engine/Runtime.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <unordered_map>

#include "engine/Bytes.h"
#include "engine/DebugGui.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneManager.h"
#include "engine/SettingsStore.h"
#include "engine/Transform.h"

namespace engine {
namespace {
// Frame times are sums of floats: compare clocks with a little slack so 5 frames of 0.02 s make 0.1 s.
constexpr double kTimeEpsilon = 1e-6;

void LogHookFailure(const char* hook, Component* c, const std::exception* e) {
    std::string line = std::string(hook) + " of " + c->TypeName() + " failed";
    if (e) line += std::string(": ") + e->what();
    Debug::Log(line, LogType::Exception);
}
}  // namespace

template <class F>
void Runtime::CallHook(Component* c, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        LogHookFailure("hook", c, &e);
    } catch (...) {
        LogHookFailure("hook", c, nullptr);
    }
}

Runtime::Runtime(const std::string& contentDir) : Runtime(contentDir, Random::kDefaultSeed) {}

Runtime::Runtime(const std::string& contentDir, uint32_t randomSeed)
    : randomSeed(randomSeed),
      scenes(std::make_unique<SceneManager>(*this)),
      resources(std::make_unique<Resources>(contentDir)),
      input(std::make_unique<Input>()) {
    previous = current;
    current = this;
    PublishLocals();
}

Runtime::~Runtime() {
    // Routines first (their frames may hold references to objects), then every object with its hooks.
    quitRequested = true;
    for (auto& [id, object] : objects)
        for (auto& c : object->components) StopRoutinesOf(c.get());
    std::vector<SceneObject*> roots;
    for (auto& [id, object] : objects)
        if (!object->GetTransform()->GetParent()) roots.push_back(object.get());
    for (SceneObject* root : roots)
        if (objects.count(root->GetInstanceId())) DestroyObjectNow(root);
    objects.clear();
    nextFrameWaiters = {};
    scaledTimers = {};
    realTimers = {};
    conditionWaiters = {};
    endOfFrameWaiters = {};
    fixedWaiters = {};
    scenes.reset();
    resources.reset();
    // Class-wide values last, newest first: an older one may be used by a newer one's destructor.
    while (!localOrder.empty()) {
        size_t slot = localOrder.back();
        localOrder.pop_back();
        std::shared_ptr<void> value = std::move(locals[slot]);
        localValues[slot] = nullptr;  // reads during its destruction find none
        value.reset();
    }
    locals.clear();
    localValues.clear();
    if (current == this) current = previous;
    if (current)
        current->PublishLocals();
    else
        detail::PublishDetached();
}

void* Runtime::SetLocal(size_t slot, std::shared_ptr<void> value) {
    if (slot >= locals.size()) {
        locals.resize(slot + 1);
        localValues.resize(slot + 1, nullptr);
    }
    if (!locals[slot]) localOrder.push_back(slot);
    locals[slot] = std::move(value);
    localValues[slot] = locals[slot].get();
    if (current == this) PublishLocals();
    return localValues[slot];
}

void Runtime::PublishLocals() {
    detail::currentLocals = detail::LocalTable{localValues.data(), localValues.size()};
}

namespace detail {

LocalTable currentLocals;

size_t NewLocalSlot() {
    static size_t next = 0;
    return next++;
}

// Values used with no runtime current (a tool, or code running before the first runtime).
struct DetachedLocals {
    std::vector<std::shared_ptr<void>> values;
    std::vector<void*> raw;
    // At exit: unpublished first, so destructors that look for a value find none.
    ~DetachedLocals() {
        currentLocals = LocalTable{};
        for (size_t i = values.size(); i-- > 0;) {
            std::shared_ptr<void> value = std::move(values[i]);
            value.reset();
        }
    }
};
static DetachedLocals& Detached() {
    static DetachedLocals detached;
    return detached;
}

void PublishDetached() {
    auto& detached = Detached();
    currentLocals = LocalTable{detached.raw.data(), detached.raw.size()};
}

void* SetLocal(size_t slot, std::shared_ptr<void> value) {
    if (Runtime* runtime = Runtime::TryCurrent()) return runtime->SetLocal(slot, std::move(value));
    auto& detached = Detached();
    if (slot >= detached.values.size()) {
        detached.values.resize(slot + 1);
        detached.raw.resize(slot + 1, nullptr);
    }
    detached.values[slot] = std::move(value);
    detached.raw[slot] = detached.values[slot].get();
    PublishDetached();
    return detached.raw[slot];
}

}  // namespace detail

void Runtime::ThrowNoRuntime() {
    throw std::logic_error("no engine runtime");
}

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
    time.deltaTime = std::min(frameTime, time.maximumDeltaTime) * time.timeScale;
    time.time += time.deltaTime;

    scenes->ProcessOperations();
    input->BeginFrame();
    RunSystems(Phase::Input);
    RunFixedSteps();
    RunFirstFrames();
    RunPass(FrameHook::Frame);
    RunFrameWaits();
    RunSystems(Phase::Animation);
    RunPass(FrameHook::LateFrame);
    RunSystems(Phase::Presentation);
    if (debugGuiEnabled) {
        // One OnGuiPass per pass of the debug interface: layout, each input event, repaint.
        DebugGui::RunPasses(
            [](void* self) {
                static_cast<Runtime*>(self)->Broadcast(true, [](Component* c) { c->OnGuiPass(); });
            },
            this);
    }
    RunWaiters(endOfFrameWaiters);
    CarryOutDestruction();
    inFrame = false;
    scenes->ProcessQueued();
}

Runtime::SystemId Runtime::AddSystem(Phase phase, std::function<void()> step) {
    systems.push_back({nextSystemId, phase, std::move(step)});
    return nextSystemId++;
}

void Runtime::RemoveSystem(SystemId id) {
    std::erase_if(systems, [id](const System& s) { return s.id == id; });
}

void Runtime::RunSystems(Phase phase) {
    for (size_t i = 0; i < systems.size(); ++i)
        if (systems[i].phase == phase) systems[i].step();
}

namespace {
// How far ahead of the running hook a frame pass fetches components, and how much of each: the base and the
// first fields of the derived type, where the frame-hot fields of a type are kept.
constexpr size_t kPrefetchAhead = 4;
constexpr size_t kPrefetchBytes = 384;

// The hooks of a component whose type is not recorded: called virtually.
constexpr HookCall kVirtualCalls[kFrameHookCount] = {
    [](Component* c, const HookEntry*) { c->OnFixedStep(); },
    [](Component* c, const HookEntry*) { c->OnFrame(); },
    [](Component* c, const HookEntry*) { c->OnLateFrame(); }};
// How far ahead a hook is shown an entry: one whose component the pass has fetched already.
constexpr size_t kHookAhead = 2;
}  // namespace

void Runtime::RunPass(FrameHook which) {
    HookList& list = hookLists[static_cast<int>(which)];
    if (list.gaps) {
        size_t out = 0;
        for (const HookEntry& entry : list.items) {
            if (!entry.component) continue;
            entry.component->lifecycle.slots[static_cast<int>(which)] = static_cast<int>(out);
            list.items[out++] = entry;
        }
        list.items.resize(out);
        list.gaps = false;
    }
    // Components that join during the pass wait for the next one; those that leave leave an empty slot.
    const size_t n = list.items.size();
    for (size_t i = 0; i < n; ++i) {
        // The components a few entries ahead are fetched while this one runs: a crowd's components lie
        // apart in memory, and their hooks would otherwise each start by waiting for their first lines.
        if (i + kPrefetchAhead < n) Prefetch(list.items[i + kPrefetchAhead].component, kPrefetchBytes);
        const HookEntry entry = list.items[i];
        const HookEntry* ahead = i + kHookAhead < n ? &list.items[i + kHookAhead] : nullptr;
        if (entry.component)
            CallHook(entry.component, [&entry, ahead] { entry.call(entry.component, ahead); });
    }
}

void Runtime::Enlist(Component* c) {
    auto& lc = c->lifecycle;
    for (int i = 0; i < kFrameHookCount; ++i) {
        if (!(c->Hooks() & HookBit(static_cast<FrameHook>(i))) || lc.slots[i] >= 0) continue;
        lc.slots[i] = static_cast<int>(hookLists[i].items.size());
        hookLists[i].items.push_back({c, lc.kind ? lc.kind->calls[i] : kVirtualCalls[i]});
    }
}

void Runtime::Delist(Component* c) {
    auto& lc = c->lifecycle;
    for (int i = 0; i < kFrameHookCount; ++i) {
        int slot = lc.slots[i];
        if (slot < 0) continue;
        lc.slots[i] = -1;
        std::vector<HookEntry>& items = hookLists[i].items;
        if (slot < static_cast<int>(items.size()) && items[slot].component == c) {
            items[slot].component = nullptr;
            hookLists[i].gaps = true;
        }
    }
}

void Runtime::RunFixedSteps() {
    while (time.fixedTime + time.fixedStep <= time.time + kTimeEpsilon) {
        time.fixedTime += time.fixedStep;
        time.fixedStepCount++;
        float frameDelta = time.deltaTime;
        time.deltaTime = time.fixedStep;
        time.inFixedStep = true;
        RunPass(FrameHook::FixedStep);
        RunSystems(Phase::FixedStep);
        RunWaiters(fixedWaiters);
        time.inFixedStep = false;
        time.deltaTime = frameDelta;
    }
}

void Runtime::RunFirstFrames() {
    std::vector<Ref<Component>> batch;
    batch.swap(firstFrameList);
    for (auto& ref : batch) {
        Component* c = ref.Get();
        if (!c) continue;
        auto& lc = c->lifecycle;
        lc.firstFramePending = false;
        if (lc.firstFrameDone || !lc.enabledHooked) continue;
        lc.firstFrameDone = true;
        if (c->Hooks() & kFirstFrameHook) {
            Routine routine;
            CallHook(c, [&] { routine = c->OnFirstFrame(); });
            // It may have destroyed itself at once: only the reference still knows.
            if (!ref) continue;
            if (!routine.Empty() && c->GetSceneObject()->ActiveInHierarchy())
                StartRoutine(c, std::move(routine));
        }
        // Into the frame lists only now, unless OnFirstFrame disabled or destroyed it.
        if (ref && lc.enabledHooked) Enlist(c);
    }
}

bool Runtime::Ready(RoutineState& s) const {
    switch (s.wait) {
        case WaitKind::EndOfFrame:
            return true;
        case WaitKind::FixedStep:
            return time.fixedStepCount > s.queuedFixedStep;
        default:
            break;
    }
    if (time.frameCount <= s.queuedFrame) return false;
    switch (s.wait) {
        case WaitKind::Until:
            return s.condition();
        case WaitKind::While:
            return !s.condition();
        case WaitKind::Custom:
            return !s.custom->KeepWaiting();
        default:
            return true;
    }
}

void Runtime::RunWaiters(WaitList& list) {
    list.batch.swap(list.waiting);
    for (auto& s : list.batch) {
        if (s->stopped || s->done) continue;
        bool ready = false;
        try {
            ready = Ready(*s);
        } catch (const std::exception& e) {
            Debug::Log(std::string("wait condition failed: ") + e.what(), LogType::Exception);
            StopRoutine(s);
            continue;
        }
        if (!ready) {
            list.waiting.push_back(std::move(s));
            continue;
        }
        if (s->condition) s->condition = nullptr;
        if (s->custom) s->custom.reset();
        Resume(std::move(s));
    }
    list.batch.clear();
}

// Next-frame waits first, then timers by due time (scaled time, then real time), then conditions, each
// in the order they were filed. A timer not yet due costs nothing here but one look at its heap's top.
void Runtime::RunFrameWaits() {
    RunWaiters(nextFrameWaiters);
    RunTimers(scaledTimers, time.time);
    RunTimers(realTimers, time.realTime);
    RunWaiters(conditionWaiters);
}

namespace {
// Heap order: the top is the earliest due, and of equal due times the first filed.
constexpr auto kDueLater = [](const auto& a, const auto& b) {
    return a.due != b.due ? a.due > b.due : a.order > b.order;
};
}  // namespace

void Runtime::FileTimer(TimerQueue& queue, std::shared_ptr<RoutineState> state) {
    double due = state->until;
    queue.heap.push_back(Timer{due, timersFiled++, std::move(state)});
    std::push_heap(queue.heap.begin(), queue.heap.end(), kDueLater);
}

void Runtime::RunTimers(TimerQueue& queue, double now) {
    if (queue.heap.empty() || queue.heap.front().due > now + kTimeEpsilon) return;
    // Every due timer is taken first: those the resumed routines file are due next frame at the earliest.
    std::vector<Timer> due;
    due.swap(queue.due);
    while (!queue.heap.empty() && queue.heap.front().due <= now + kTimeEpsilon) {
        std::pop_heap(queue.heap.begin(), queue.heap.end(), kDueLater);
        due.push_back(std::move(queue.heap.back()));
        queue.heap.pop_back();
    }
    for (Timer& timer : due) {
        RoutineState& s = *timer.state;
        if (s.stopped || s.done) {
            if (queue.stopped > 0) --queue.stopped;
            continue;
        }
        if (s.queuedFrame >= time.frameCount) {
            // Filed earlier in this frame: it waits for the next one, keeping its place.
            queue.heap.push_back(std::move(timer));
            std::push_heap(queue.heap.begin(), queue.heap.end(), kDueLater);
            continue;
        }
        Resume(std::move(timer.state));
    }
    due.clear();
    queue.due.swap(due);  // keeps its storage for the next frame
}

void Runtime::DropStoppedTimers(TimerQueue& queue) {
    // Stopped routines stay in the heap until due; once they are many, the heap is rebuilt without them.
    if (queue.stopped < 64 || queue.stopped * 2 < queue.heap.size()) return;
    std::erase_if(queue.heap, [](const Timer& t) { return t.state->stopped || t.state->done; });
    std::make_heap(queue.heap.begin(), queue.heap.end(), kDueLater);
    queue.stopped = 0;
}

RoutineHandle Runtime::StartRoutine(Component* owner, Routine routine) {
    if (routine.Empty() || !IsAlive(owner)) return {};
    if (!owner->GetSceneObject() || !owner->GetSceneObject()->ActiveInHierarchy()) {
        Debug::LogError(std::string("Routine couldn't be started because the object of ") +
                        owner->TypeName() + " is inactive");
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    state->root = routine.Release();
    state->root.promise().root = state.get();
    state->current = state->root;
    state->owner = owner;
    owner->routines.push_back(state);
    RoutineHandle handle(state);
    Resume(std::move(state));
    return handle;
}

void Runtime::Resume(std::shared_ptr<RoutineState> state) {
    RoutineState* previousResuming = resuming;
    resuming = state.get();
    state->running = true;
    state->wait = WaitKind::None;
    state->current.resume();
    state->running = false;
    resuming = previousResuming;
    if (state->stopped || state->done) {
        Finish(state);
        return;
    }
    Schedule(state.get());
    switch (state->wait) {
        case WaitKind::EndOfFrame:
            endOfFrameWaiters.waiting.push_back(std::move(state));
            break;
        case WaitKind::FixedStep:
            fixedWaiters.waiting.push_back(std::move(state));
            break;
        case WaitKind::Seconds:
            FileTimer(scaledTimers, std::move(state));
            break;
        case WaitKind::RealSeconds:
            FileTimer(realTimers, std::move(state));
            break;
        case WaitKind::Until:
        case WaitKind::While:
        case WaitKind::Custom:
            conditionWaiters.waiting.push_back(std::move(state));
            break;
        default:
            nextFrameWaiters.waiting.push_back(std::move(state));
            break;
    }
}

void Runtime::Schedule(RoutineState* state) {
    if (state->wait == WaitKind::None) {
        state->wait = WaitKind::NextFrame;
        state->queuedFrame = time.frameCount;
    }
}

void Runtime::Finish(const std::shared_ptr<RoutineState>& state) {
    if (!state->stopped && IsAlive(state->owner)) {
        auto& list = state->owner->routines;
        auto it = std::find(list.begin(), list.end(), state);
        if (it != list.end()) list.erase(it);
    }
    state->done = true;
    if (state->root) {
        auto root = state->root;
        state->root = {};
        root.destroy();
    }
}

void Runtime::StopRoutine(const std::shared_ptr<RoutineState>& state) {
    if (!state || state->done || state->stopped) return;
    if (IsAlive(state->owner)) {
        auto& list = state->owner->routines;
        auto it = std::find(list.begin(), list.end(), state);
        if (it != list.end()) list.erase(it);
    }
    state->stopped = true;
    if (state->running) return;
    if (state->root) {
        auto root = state->root;
        state->root = {};
        root.destroy();
    }
    if (state->wait == WaitKind::Seconds || state->wait == WaitKind::RealSeconds) {
        TimerQueue& queue = state->wait == WaitKind::Seconds ? scaledTimers : realTimers;
        ++queue.stopped;
        DropStoppedTimers(queue);
    }
}

void Runtime::StopRoutinesOf(Component* component) {
    auto list = std::move(component->routines);
    component->routines.clear();
    for (auto& s : list) {
        s->owner = nullptr;
        StopRoutine(s);
    }
}

size_t Runtime::PendingRoutineCount() const {
    auto pending = [](const RoutineState& s) { return !s.stopped && !s.done; };
    size_t n = 0;
    for (auto* l : {&nextFrameWaiters, &conditionWaiters, &endOfFrameWaiters, &fixedWaiters})
        for (auto& s : l->waiting) n += pending(*s);
    for (auto* q : {&scaledTimers, &realTimers})
        for (auto& t : q->heap) n += pending(*t.state);
    return n;
}

// Lifecycle.

namespace {
// Whether the object is part of a template, as far as a short climb tells.
bool NearTemplate(const SceneObject* object) {
    // A few levels' climb, as a search's own check: one deeper is taken as no template (and is only
    // visited, never counted), so that a deep hierarchy is not climbed for every component.
    constexpr int kClimb = 32;
    for (int climbed = 0; object && climbed < kClimb; ++climbed) {
        if (!object->ParentObject()) {
            const Scene* scene = object->GetScene();
            return scene && scene->hidden;
        }
        object = object->ParentObject();
    }
    return false;
}
}  // namespace

void Runtime::ActivateComponent(Component* c, bool hierarchyKnown) {
    ++searchEdits;
    // A template's components never count in a search, so they are left out of the kind lists; should
    // one's object leave the templates, its next activation enrols it.
    if (c->lifecycle.kindSlot < 0 && !c->lifecycle.destroyRequested &&
        (hierarchyKnown || !NearTemplate(c->GetSceneObject())))
        Enrol(c);
    SceneObject* object = c->GetSceneObject();
    // Activity first: it ends at the first inactive object up the hierarchy, and objects being loaded are all
    // inactive, so a deep file loads in time linear in its objects.
    if (!hierarchyKnown && (!object || !object->ActiveInHierarchy() || object->IsTemplate())) return;
    auto& lc = c->lifecycle;
    if (lc.noFrameHooks) return;
    if (!lc.created) {
        lc.created = true;
        // OnCreated may destroy the component or its object at once: ask the liveness record, not them.
        std::shared_ptr<Lifetime> life = c->GetLifetime();
        const uint64_t before = hierarchyChanges;
        CallHook(c, [c] { c->OnCreated(); });
        if (!life->alive || (hierarchyChanges != before && !object->ActiveInHierarchy())) return;
    }
    if (c->enabled && !lc.enabledHooked) {
        lc.enabledHooked = true;
        if (lc.firstFrameDone) {
            Enlist(c);
        } else if (c->Hooks() != 0 && !lc.firstFramePending) {
            // A type with no per-frame hook needs no first frame either.
            lc.firstFramePending = true;
            firstFrameList.emplace_back(c);
        }
        CallHook(c, [c] { c->OnEnabled(); });
    }
}

void Runtime::DeactivateComponent(Component* c) {
    auto& lc = c->lifecycle;
    if (!lc.enabledHooked) return;
    lc.enabledHooked = false;
    Delist(c);
    CallHook(c, [c] { c->OnDisabled(); });
}

namespace {
// Visits the object and its descendants that follow its activation (those active themselves), parents
// first, children in order; a loop, so a deep hierarchy cannot exhaust the stack. `stack` is the walk's
// storage, left empty; an object without children needs none.
template <class Visit>
void ForFollowing(SceneObject* root, std::vector<SceneObject*>& stack, Visit&& visit) {
    stack.clear();
    for (SceneObject* object = root;;) {
        visit(object);
        const auto& children = object->GetTransform()->Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if ((*it)->GetSceneObject()->ActiveSelf()) stack.push_back((*it)->GetSceneObject());
        if (stack.empty()) return;
        object = stack.back();
        stack.pop_back();
    }
}
}  // namespace

void Runtime::OnHierarchyActivationChanged(SceneObject* object, bool active) {
    // Transforms get no hooks; only a routine started on one needs stopping.
    auto concerned = [active](const Component& c) {
        return !c.lifecycle.noFrameHooks || (!active && !c.routines.empty());
    };
    size_t count = 0;
    std::vector<SceneObject*> stack;
    ForFollowing(object, stack, [&](SceneObject* o) {
        for (auto& c : o->components) count += concerned(*c);
    });
    if (count == 0) return;
    // Held weakly: a hook may destroy components of the hierarchy.
    std::vector<Ref<Component>> components;
    components.reserve(count);
    ForFollowing(object, stack, [&](SceneObject* o) {
        for (auto& c : o->components)
            if (concerned(*c)) components.emplace_back(c.get());
    });
    // Every affected object is active in a hierarchy that is no template, until a hook changes that.
    const uint64_t stamp = hierarchyChanges;
    for (auto& ref : components) {
        Component* c = ref.Get();
        if (!c) continue;
        if (active) {
            ActivateComponent(c, hierarchyChanges == stamp);
        } else {
            DeactivateComponent(c);
            StopRoutinesOf(c);
        }
    }
}

// Searches by type.

bool Runtime::SearchesBefore(const Component* a, const Component* b) {
    const uint64_t objectA = a->GetSceneObject()->GetInstanceId();
    const uint64_t objectB = b->GetSceneObject()->GetInstanceId();
    if (objectA != objectB) return objectA < objectB;
    return a->lifecycle.attachOrder < b->lifecycle.attachOrder;
}

void Runtime::Enrol(Component* c) {
    c->lifecycle.attachOrder = ++attachCount;
    KindList* list = &untyped;
    if (const ComponentKind* kind = c->lifecycle.kind) {
        auto [at, added] = kindLists.try_emplace(kind);
        list = &at->second;
        // A new kind joins the lists of every family above it that a search has asked for already.
        if (added)
            for (const KindFamily* family = kind->family; family; family = family->parent)
                if (auto known = familyLists.find(family); known != familyLists.end())
                    known->second.push_back(list);
    }
    if (!list->items.empty() && list->ordered) {
        const Component* last = list->items.back();
        for (auto it = list->items.rbegin(); !last && it != list->items.rend(); ++it) last = *it;
        if (last && SearchesBefore(c, last)) list->ordered = false;
    }
    c->lifecycle.kindSlot = static_cast<int>(list->items.size());
    list->items.push_back(c);
}

void Runtime::Withdraw(Component* c) {
    const int slot = c->lifecycle.kindSlot;
    if (slot < 0) return;
    c->lifecycle.kindSlot = -1;
    KindList& list = c->lifecycle.kind ? kindLists.at(c->lifecycle.kind) : untyped;
    list.items[static_cast<size_t>(slot)] = nullptr;
    if (++list.gaps * 2 < list.items.size()) return;
    // Closed up in place: the order stays.
    size_t kept = 0;
    for (Component* item : list.items)
        if (item) {
            item->lifecycle.kindSlot = static_cast<int>(kept);
            list.items[kept++] = item;
        }
    list.items.resize(kept);
    list.gaps = 0;
    list.ordered = std::is_sorted(list.items.begin(), list.items.end(), SearchesBefore);
}

const std::vector<Runtime::KindList*>& Runtime::ListsOf(const KindFamily& family) const {
    auto [at, added] = familyLists.try_emplace(&family);
    if (added)
        for (auto& [kind, list] : kindLists)
            if (detail::FamilyIsA(kind->family, &family)) at->second.push_back(const_cast<KindList*>(&list));
    return at->second;
}

void Runtime::CollectOfKind(const KindFamily& family, bool (*isA)(Component*), bool includeInactive,
                            std::vector<Component*>& out) const {
    SearchedObjects searched(includeInactive);
    bool sort = false;
    size_t lists = 0;
    const std::vector<KindList*>& kinds = ListsOf(family);
    size_t most = untyped.items.size();
    for (const KindList* list : kinds) most += list->items.size();
    out.reserve(most);
    auto take = [&](const KindList& list, bool cast) {
        const size_t before = out.size();
        for (Component* c : list.items) {
            if (!c) continue;
            ++searchCost.visited;
            if (c->lifecycle.destroyRequested || (cast && !isA(c)) || !searched.Counts(c->GetSceneObject()))
                continue;
            out.push_back(c);
        }
        if (out.size() == before) return;
        sort = sort || !list.ordered || ++lists > 1;
    };
    for (const KindList* list : kinds) take(*list, false);
    if (!untyped.items.empty()) take(untyped, true);
    if (sort) std::sort(out.begin(), out.end(), SearchesBefore);
    searchCost.found += out.size();
}

Component* Runtime::FirstOfKind(const KindFamily& family, bool (*isA)(Component*),
                                bool includeInactive) const {
    SearchedObjects searched(includeInactive);
    Component* first = nullptr;
    auto take = [&](const KindList& list, bool cast) {
        for (Component* c : list.items) {
            if (!c) continue;
            ++searchCost.visited;
            if (c->lifecycle.destroyRequested || (cast && !isA(c)) || (first && !SearchesBefore(c, first)) ||
                !searched.Counts(c->GetSceneObject()))
                continue;
            first = c;
            // In an ordered list, the first counted is the list's earliest.
            if (list.ordered) return;
        }
    };
    for (const KindList* list : ListsOf(family)) take(*list, false);
    if (!untyped.items.empty()) take(untyped, true);
    if (first) ++searchCost.found;
    return first;
}

Component* Runtime::FindComponentWhere(bool (*isA)(const Object*), bool includeInactive) const {
    SearchedObjects searched(includeInactive);
    for (auto& [id, object] : objects)
        for (auto& c : object->components)
            if (!c->GetLifecycleDestroyRequested() && isA(c.get())) {
                // The object's first such component, as GetComponent answers it.
                if (searched.Counts(object.get())) return c.get();
                break;
            }
    return nullptr;
}

template <class F>
void Runtime::Broadcast(bool onlyEnabled, F&& hook) {
    // Snapshot first: hooks may add or destroy components.
    // Whether an object is part of a template is found once per hierarchy, not by a walk per object, so a
    // deep hierarchy costs what a flat one does.
    SearchedObjects searched(true);
    std::vector<Ref<Component>> targets;
    for (auto& [id, o] : objects) {
        auto called = [onlyEnabled](const std::unique_ptr<Component>& c) {
            return onlyEnabled ? c->lifecycle.enabledHooked : c->lifecycle.created;
        };
        if (std::none_of(o->components.begin(), o->components.end(), called) || !searched.Counts(o.get()))
            continue;
        for (auto& c : o->components)
            if (called(c)) targets.emplace_back(c.get());
    }
    for (auto& ref : targets)
        if (Component* c = ref.Get()) CallHook(c, [&] { hook(c); });
}

void Runtime::Quit() {
    if (quitRequested) return;
    quitRequested = true;
    Broadcast(false, [](Component* c) { c->OnQuitting(); });
    SettingsStore::FlushWaiting();
}

void Runtime::SetFocus(bool value) {
    if (focused == value) return;
    focused = value;
    Broadcast(true, [value](Component* c) { c->OnFocusChanged(value); });
}

void Runtime::SetPaused(bool value) {
    if (paused == value) return;
    paused = value;
    Broadcast(true, [value](Component* c) { c->OnPauseChanged(value); });
    if (value) SettingsStore::FlushWaiting();
}

// Objects.

SceneObject* Runtime::CreateObject(std::string name, Transform* parent) {
    return CreateCopyObject(std::move(name), parent, true, 1, 0);
}

SceneObject* Runtime::CreateCopyObject(std::string name, Transform* parent, bool activeSelf,
                                       size_t componentCount, size_t childCount) {
    ++searchEdits;
    auto owned = std::make_unique<SceneObject>(std::move(name));
    SceneObject* object = owned.get();
    // Instance ids only grow: the new object goes last.
    objects.emplace_hint(objects.end(), object->GetInstanceId(), std::move(owned));
    object->components.reserve(componentCount);
    Enrol(object->transform);
    object->transform->children.reserve(childCount);
    if (!activeSelf) {
        object->activeSelf = false;
        SceneObject::NoteHierarchyEdit();
        NoteHierarchyChange();
    }
    if (parent) {
        object->GetTransform()->SetParent(parent, false);
    } else {
        object->SetScene(scenes->ActiveOrDefault());
    }
    // Owned by the runtime from here on; its start under an inactive parent concerns none of its hooks.
    object->registered = true;
    return object;
}

bool SearchedObjects::Counts(const SceneObject* object) {
    // Climbing a few levels costs less than remembering: most objects are answered so.
    constexpr int kClimb = 32;
    int climbed = 0;
    bool active = true;
    const SceneObject* at = object;
    for (; at && climbed < kClimb; ++climbed) {
        active = active && at->ActiveSelf();
        if (!at->ParentObject()) {
            const Scene* scene = at->GetScene();
            return !(scene && scene->hidden) && (includeInactive || active);
        }
        at = at->ParentObject();
    }
    // Deep: up to the first ancestor answered (or the root), then the answers down that path.
    path.clear();
    bool answer = true;
    for (at = object; at; at = at->ParentObject()) {
        if (auto it = deep.find(at); it != deep.end()) {
            answer = it->second;
            break;
        }
        path.push_back(at);
        if (!at->ParentObject()) {
            const Scene* scene = at->GetScene();
            answer = !(scene && scene->hidden);
            break;
        }
    }
    // From the top of the path down: an object counts when its parent does and it is active itself.
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        answer = answer && (includeInactive || (*it)->ActiveSelf());
        deep[*it] = answer;
    }
    return answer;
}

std::vector<SceneObject*> Runtime::AllObjects() const {
    std::vector<SceneObject*> out;
    out.reserve(objects.size());
    for (auto& [id, o] : objects) out.push_back(o.get());
    return out;
}

SceneObject* Runtime::FindObject(std::string_view name) const {
    for (auto& [id, o] : objects)
        if (o->GetName() == name && !o->IsTemplate() && o->ActiveInHierarchy()) return o.get();
    return nullptr;
}

SceneObject* Runtime::FindObjectWithTag(std::string_view tag) const {
    for (auto& [id, o] : objects)
        if (o->tag == tag && !o->IsTemplate() && o->ActiveInHierarchy()) return o.get();
    return nullptr;
}

std::vector<SceneObject*> Runtime::FindObjectsWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    for (auto& [id, o] : objects)
        if (o->tag == tag && !o->IsTemplate() && o->ActiveInHierarchy()) out.push_back(o.get());
    return out;
}

void Runtime::KeepAcrossLoads(SceneObject* object) {
    if (!IsAlive(object)) return;
    Transform* root = object->GetTransform()->Root();
    root->GetSceneObject()->SetScene(scenes->KeptScene());
}

void Runtime::RequestDestroy(Object* object, float delay) {
    if (!IsAlive(object)) return;
    pendingDestroy.push_back({object, object->GetLifetime(), time.time + delay});
}

void Runtime::CarryOutDestruction() {
    for (size_t i = 0; i < pendingDestroy.size(); ++i) {
        PendingDestroy& p = pendingDestroy[i];
        if (!p.life->alive || p.at > time.time + kTimeEpsilon) continue;
        Object* object = p.object;
        p.object = nullptr;
        DestroyNow(object);
    }
    std::erase_if(pendingDestroy,
                  [](const PendingDestroy& p) { return p.object == nullptr || !p.life->alive; });
}

void Runtime::DestroyNow(Object* object) {
    if (!IsAlive(object)) return;
    if (auto* so = dynamic_cast<SceneObject*>(object)) {
        DestroyObjectNow(so);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) {
            DestroyObjectNow(c->GetSceneObject());
        } else {
            DestroyComponentNow(c);
        }
    } else {
        object->MarkDead();
    }
}

void Runtime::DestroyComponentNow(Component* c) {
    if (!IsAlive(c)) return;
    SceneObject* object = c->GetSceneObject();
    c->lifecycle.destroyRequested = true;
    DeactivateComponent(c);
    StopRoutinesOf(c);
    if (c->lifecycle.created) CallHook(c, [c] { c->OnDestroyed(); });
    c->MarkDead();
    Withdraw(c);
    auto& list = object->components;
    auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
    ++searchEdits;
}

void Runtime::DestroyObjectNow(SceneObject* object) {
    if (!IsAlive(object)) return;
    NoteHierarchyChange();
    ++searchEdits;
    std::vector<SceneObject*> all;
    std::vector<SceneObject*> stack{object};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        all.push_back(o);
        for (Transform* child : o->GetTransform()->Children()) stack.push_back(child->GetSceneObject());
    }
    for (SceneObject* o : all) o->destroyRequested = true;
    for (SceneObject* o : all)
        for (auto& c : o->components) {
            c->lifecycle.destroyRequested = true;
            DeactivateComponent(c.get());
            StopRoutinesOf(c.get());
        }
    for (SceneObject* o : all)
        for (size_t i = 0; i < o->components.size(); ++i) {
            Component* c = o->components[i].get();
            if (c->lifecycle.created && c->IsAlive()) CallHook(c, [c] { c->OnDestroyed(); });
        }
    for (SceneObject* o : all) {
        for (auto& c : o->components) {
            StopRoutinesOf(c.get());  // routines started from OnDestroyed
            c->MarkDead();
            Withdraw(c.get());
        }
        o->MarkDead();
    }
    if (Transform* parent = object->GetTransform()->GetParent()) {
        auto& siblings = parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), object->GetTransform()), siblings.end());
        object->GetTransform()->parent = nullptr;
        SceneObject::NoteHierarchyEdit();
    }
    // Children first, so no transform outlives its parent's bookkeeping.
    for (auto it = all.rbegin(); it != all.rend(); ++it) objects.erase((*it)->GetInstanceId());
    ++searchEdits;
}

}  // namespace engine
