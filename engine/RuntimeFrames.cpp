#include "engine/RuntimeFrames.h"

#include <algorithm>

#include "engine/Bytes.h"
#include "engine/RuntimeRoutines.h"
#include "engine/RuntimeShared.h"

namespace engine {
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

void Runtime::Frames::Run() {
    RunSystems(Phase::Input);
    RunFixedSteps();
    RunFirstFrames();
    RunPass(FrameHook::Frame);
    runtime.routines->RunFrameWaits();
    RunSystems(Phase::Animation);
    RunPass(FrameHook::LateFrame);
    RunSystems(Phase::Presentation);
}

void Runtime::Frames::RunPass(FrameHook which) {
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
            detail::CallHook(entry.component, [&entry, ahead] { entry.call(entry.component, ahead); });
    }
}

void Runtime::Frames::Enlist(Component* c) {
    auto& lc = c->lifecycle;
    for (int i = 0; i < kFrameHookCount; ++i) {
        if (!(c->Hooks() & HookBit(static_cast<FrameHook>(i))) || lc.slots[i] >= 0) continue;
        lc.slots[i] = static_cast<int>(hookLists[i].items.size());
        hookLists[i].items.push_back({c, lc.kind ? lc.kind->calls[i] : kVirtualCalls[i]});
    }
}

void Runtime::Frames::Delist(Component* c) {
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

void Runtime::Frames::RunFixedSteps() {
    TimeState& time = runtime.time;
    while (time.fixedTime + time.fixedStep <= time.time + detail::kTimeEpsilon) {
        time.fixedTime += time.fixedStep;
        time.fixedStepCount++;
        float frameDelta = time.deltaTime;
        time.deltaTime = time.fixedStep;
        time.inFixedStep = true;
        RunPass(FrameHook::FixedStep);
        RunSystems(Phase::FixedStep);
        runtime.routines->RunFixedStepWaits();
        time.inFixedStep = false;
        time.deltaTime = frameDelta;
    }
}

void Runtime::Frames::RunFirstFrames() {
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
            detail::CallHook(c, [&] { routine = c->OnFirstFrame(); });
            // It may have destroyed itself at once: only the reference still knows.
            if (!ref) continue;
            if (!routine.Empty() && c->GetSceneObject()->ActiveInHierarchy())
                runtime.routines->Start(c, std::move(routine));
        }
        // Into the frame lists only now, unless OnFirstFrame disabled or destroyed it.
        if (ref && lc.enabledHooked) Enlist(c);
    }
}

Runtime::SystemId Runtime::Frames::AddSystem(Phase phase, std::function<void()> step) {
    systems.push_back({nextSystemId, phase, std::move(step)});
    return nextSystemId++;
}

void Runtime::Frames::RemoveSystem(SystemId id) {
    std::erase_if(systems, [id](const System& s) { return s.id == id; });
}

void Runtime::Frames::RunSystems(Phase phase) {
    for (size_t i = 0; i < systems.size(); ++i)
        if (systems[i].phase == phase) systems[i].step();
}

}  // namespace engine
