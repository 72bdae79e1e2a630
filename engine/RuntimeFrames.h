#pragma once
// The frame loop's lists, a part of engine::Runtime: the components each per-frame hook calls, the new
// components waiting for their first frame, and the engine systems stepped in each phase.
#include <functional>
#include <vector>

#include "engine/Runtime.h"

namespace engine {

class Runtime::Frames {
public:
    explicit Frames(Runtime& runtime) : runtime(runtime) {}

    // The frame from its input systems to its presentation, in the engine's order: fixed steps, first
    // frames, OnFrame, the routines' waits, animation, OnLateFrame.
    void Run();
    // Calls the hook on every component of its list, in the order they joined.
    void RunPass(FrameHook which);
    // Into and out of the lists of the hooks its type has.
    void Enlist(Component* component);
    void Delist(Component* component);
    // The fixed steps the frame's time has reached: OnFixedStep, the systems, the fixed-step waits.
    void RunFixedSteps();
    // OnFirstFrame of the components that joined since the last frame, then into the frame lists.
    void RunFirstFrames();
    void AwaitFirstFrame(Component* component) { firstFrameList.emplace_back(component); }

    SystemId AddSystem(Phase phase, std::function<void()> step);
    void RemoveSystem(SystemId id);
    void RunSystems(Phase phase);

private:
    // The components called by one per-frame hook, in the order they joined. One that leaves leaves an
    // empty slot, closed up before the next pass.
    struct HookList {
        std::vector<HookEntry> items;
        bool gaps = false;
    };
    struct System {
        SystemId id;
        Phase phase;
        std::function<void()> step;
    };

    Runtime& runtime;
    HookList hookLists[kFrameHookCount];  // by FrameHook
    std::vector<Ref<Component>> firstFrameList;
    std::vector<System> systems;
    SystemId nextSystemId = 1;
};

}  // namespace engine
