/*
 * Stores controllers as lists that refer to states and parameters by name, and turns them into an
 * AnimatorGraph that works with indexes and hashes. The Describe methods serve both reading and
 * writing of fields. Graph() builds the graph on first use through Build and Resolve, and
 * Changed() drops it so that the next use builds it again from the current lists. Faults in the
 * data do not stop the build: they are collected as problems in the graph, for its users to
 * report.
 */
#include "engine/AnimatorController.h"

#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/AnimatorGraph.h"
#include "engine/FieldVisitor.h"
#include "engine/StateMachineBehaviour.h"

namespace engine {

// Uses the animator's own hash, so ids a caller makes with Animator::StringToHash match.
int AnimatorControllerParameter::nameHash() const {
    return Animator::StringToHash(name);
}

void AnimatorControllerParameter::Describe(FieldVisitor& v) {
    v.Field("name", name);
    v.Field("type", type);
    v.Field("defaultFloat", defaultFloat);
    v.Field("defaultInt", defaultInt);
    v.Field("defaultBool", defaultBool);
}

void AnimatorCondition::Describe(FieldVisitor& v) {
    v.Field("mode", mode);
    v.Field("parameter", parameter);
    v.Field("threshold", threshold);
}

void AnimatorStateTransition::Describe(FieldVisitor& v) {
    v.Field("destinationState", destinationState);
    v.Field("conditions", conditions);
    v.Field("hasExitTime", hasExitTime);
    v.Field("exitTime", exitTime);
    v.Field("duration", duration);
}

// A clip's length wins over the state's own, which counts only while no clip is set.
float AnimatorState::Length() const {
    const AnimationClip* clip = motion.Get();
    return clip ? clip->length : length;
}

bool AnimatorState::Loops() const {
    const AnimationClip* clip = motion.Get();
    return loop || (clip && clip->loop);
}

void AnimatorState::Describe(FieldVisitor& v) {
    v.Field("name", name);
    v.Field("motion", motion);
    v.Field("length", length);
    v.Field("speed", speed);
    v.Field("loop", loop);
    v.Field("fullPathHash", fullPathHash);
    // Written by hand rather than as one field, because each record's fields depend on the type it
    // names. The count goes in when writing and comes out when reading.
    size_t count = behaviours.size();
    if (v.BeginArray("behaviours", count)) {
        const bool reading = v.IsReading();
        // Old entries are dropped, so a second read does not mix earlier behaviours with the new
        // ones.
        if (reading) behaviours.assign(count, {});
        for (size_t i = 0; i < count; ++i) {
            if (!v.BeginRecord({})) continue;
            StateBehaviourEntry& entry = behaviours[i];
            v.String("type", entry.type);
            // The type must be read first: it decides which object receives the rest of the
            // record. If it cannot be created, the entry keeps its type name and Build reports it.
            if (reading) entry.prototype = StateMachineBehaviour::Create(entry.type);
            if (entry.prototype) entry.prototype->Describe(v);
            v.EndRecord();
        }
        v.EndArray();
    }
    v.Field("transitions", transitions);
}

void AnimatorControllerLayer::Describe(FieldVisitor& v) {
    v.Field("name", name);
    v.Field("defaultState", defaultState);
    v.Field("states", states);
    v.Field("anyStateTransitions", anyStateTransitions);
}

AnimatorController::AnimatorController() = default;
AnimatorController::~AnimatorController() = default;

void AnimatorController::Describe(FieldVisitor& v) {
    Asset::Describe(v);
    v.Field("parameters", parameters);
    v.Field("layers", layers);
    // The cached graph points into the lists just replaced, so it must not be handed out again.
    if (v.IsReading()) Changed();
}

// Lets go of the controller's own reference only. Animators that share the old graph keep it until
// Prepare sees that the address differs.
void AnimatorController::Changed() {
    graph.reset();
}

namespace {

// Turns names into indexes once, so the tests run each frame need no text search. The graph must
// already hold the layer's states, as destinations are looked up in it. The order of the
// transitions is kept, since the first that holds is taken.
std::vector<AnimatorGraph::Transition> Resolve(const AnimatorController& controller,
                                               const AnimatorGraph& graph,
                                               const std::vector<AnimatorStateTransition>& transitions,
                                               const std::string& from, std::vector<std::string>& problems) {
    std::vector<AnimatorGraph::Transition> out;
    const std::string where = "state '" + from + "' of controller '" + controller.GetName() + "'";
    for (const AnimatorStateTransition& transition : transitions) {
        const int destination = graph.FindState(transition.destinationState);
        if (destination < 0) {
            problems.push_back(where + ": transition to missing state '" + transition.destinationState +
                               "' skipped");
            continue;
        }
        AnimatorGraph::Transition resolved{
            destination, transition.hasExitTime, transition.exitTime, transition.duration, {}};
        // With neither an exit time nor a condition there is nothing to test, and the transition
        // would hold in every update; it is left out instead.
        bool usable = transition.hasExitTime || !transition.conditions.empty();
        if (!usable)
            problems.push_back(where + ": transition to '" + transition.destinationState +
                               "' has neither conditions nor an exit time; never taken");
        for (const AnimatorCondition& condition : transition.conditions) {
            int index = -1;
            for (size_t p = 0; p < controller.parameters.size(); ++p)
                if (controller.parameters[p].name == condition.parameter) index = static_cast<int>(p);
            if (index < 0) {
                problems.push_back(where + ": transition to '" + transition.destinationState +
                                   "' tests missing parameter '" + condition.parameter + "'; skipped");
                // One missing parameter drops the whole transition. Leaving out just the condition
                // would make it fire more easily than its data says.
                usable = false;
                break;
            }
            // The index is also the place of the value in each animator's values list.
            resolved.conditions.push_back(
                {index, controller.parameters[index].type, condition.mode, condition.threshold});
        }
        if (usable) out.push_back(std::move(resolved));
    }
    return out;
}

// The order matters: all states are added first, because the default state and the transitions are
// looked up among them.
std::shared_ptr<AnimatorGraph> Build(const AnimatorController& controller) {
    auto graph = std::make_shared<AnimatorGraph>();
    graph->parameterHashes.reserve(controller.parameters.size());
    for (const AnimatorControllerParameter& parameter : controller.parameters)
        graph->parameterHashes.push_back(parameter.nameHash());
    // The hashes are ready by now, so parameters can be set and read even on a controller without
    // layers.
    if (controller.layers.empty()) return graph;
    const AnimatorControllerLayer& layer = controller.layers.front();
    graph->layerName = layer.name;
    for (const AnimatorState& state : layer.states) {
        const int path = Animator::StringToHash(layer.name + "." + state.name);
        // Keeps a pointer into the controller's own list, so the graph must be dropped when that
        // list changes. A stored full path hash of 0 counts as not set and is replaced by the hash
        // of layer and state name, such as "Base.Walk".
        graph->states.push_back({&state,
                                 state.fullPathHash != 0 ? state.fullPathHash : path,
                                 Animator::StringToHash(state.name),
                                 path,
                                 {}});
        for (const StateBehaviourEntry& entry : state.behaviours)
            if (!entry.prototype)
                graph->problems.push_back("state '" + state.name + "' of controller '" +
                                          controller.GetName() + "': unregistered behaviour type '" +
                                          entry.type + "' skipped");
    }
    // With no states this stays -1; Animator::Prepare then returns false and nothing plays.
    graph->defaultState = layer.states.empty() ? -1 : 0;
    if (!layer.defaultState.empty()) {
        const int found = graph->FindState(layer.defaultState);
        if (found >= 0)
            graph->defaultState = found;
        else
            graph->problems.push_back("state '" + layer.defaultState + "' of controller '" +
                                      controller.GetName() +
                                      "': default state missing; the first state is used");
    }
    for (size_t i = 0; i < layer.states.size(); ++i)
        graph->states[i].transitions =
            Resolve(controller, *graph, layer.states[i].transitions, layer.states[i].name, graph->problems);
    graph->anyStateTransitions =
        Resolve(controller, *graph, layer.anyStateTransitions, "Any State", graph->problems);
    return graph;
}

}  // namespace

// The reference holds until Changed() drops the graph, unless someone shares it through
// SharedGraph.
const AnimatorGraph& AnimatorController::Graph() const {
    if (!graph) graph = Build(*this);
    return *graph;
}

std::shared_ptr<const AnimatorGraph> AnimatorController::SharedGraph() const {
    // Called for its effect of building the graph if there is none.
    Graph();
    return graph;
}

// Plain names are compared as text first. Only then is the hash tried, which also finds a state by
// its path: "Base.Walk" matches no name but the path hash of Walk in layer Base.
int AnimatorGraph::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].source->name == name) return static_cast<int>(i);
    return FindStateByHash(Animator::StringToHash(name));
}

// The first state in list order that matches by any of its hashes wins; -1 means none, which
// callers test before using it as an index.
int AnimatorGraph::FindStateByHash(int hash) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].shortNameHash == hash || states[i].pathHash == hash || states[i].fullPathHash == hash)
            return static_cast<int>(i);
    return -1;
}

}  // namespace engine
