/*
 * Plays an animator controller for one object: it keeps parameter values, picks transitions,
 * advances time, fires clip events and calls behaviour hooks. AnimatorSystem steps the listed
 * animators, and each Update enters the start state if needed, changes state, moves time on, ends
 * a finished blend and runs the update and move hooks. Parameter access, queries and playback
 * calls first pass through Prepare, which rebuilds the animator's data when the controller or its
 * graph changed. Play and CrossFade only leave a request for the next Update. Hooks and event
 * methods may destroy, disable or rebuild the animator, so a private step that returns false
 * obliges its caller to return at once.
 */
#include "engine/Animator.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/AnimationClip.h"
#include "engine/AnimatorGraph.h"
#include "engine/Bytes.h"
#include "engine/FieldVisitor.h"
#include "engine/JsonFields.h"
#include "engine/LogCheck.h"
#include "engine/PerRuntime.h"
#include "engine/SceneObject.h"

namespace engine {

// The animators of one runtime that are enabled on active objects, updated once a frame in the animation
// phase by scaled or unscaled frame time.
class AnimatorSystem {
public:
    static AnimatorSystem& Current() {
        return PerRuntime<AnimatorSystem>::Current(
            Runtime::Phase::Animation, [] { return std::make_shared<AnimatorSystem>(); },
            [](AnimatorSystem& system, Runtime& runtime) { system.Step(runtime.Time()); });
    }
    // The paths that leave the list use this one and accept null, so disabling or destroying an
    // animator does not depend on a system being there.
    static AnimatorSystem* TryCurrent() { return PerRuntime<AnimatorSystem>::TryCurrent(); }

    // Precondition: the animator is not listed yet. The flag is what callers test, so the list is
    // not searched for duplicates here.
    void Add(Animator* animator) {
        animator->listed = true;
        animators.push_back(animator);
    }
    // Only blanks the entry. An animator that is disabled and enabled again within one step
    // therefore gets a new entry at the end, and its old one stays null.
    void Remove(Animator* animator) {
        animator->listed = false;
        auto found = std::find(animators.begin(), animators.end(), animator);
        if (found == animators.end()) return;
        *found = nullptr;  // compacted after the step: removal may happen inside a hook
        holes = true;
    }

private:
    void Step(const TimeState& clock) {
        // Animators added during the step wait for the next frame. An animator is listed from its OnEnabled
        // to its OnDisabled, which the runtime calls as soon as it or its hierarchy stops being active, so a
        // listed animator is on an active object: no walk up its hierarchy is needed.
        const size_t count = animators.size();
        for (size_t i = 0; i < count; ++i) {
            // The animators a few entries ahead are fetched while this one updates: they lie apart in memory.
            if (i + kPrefetchAhead < count) Prefetch(animators[i + kPrefetchAhead], sizeof(Animator));
            // Read from the vector by index each time, since an Add inside a hook may reallocate
            // it. A null entry is an animator removed since the last compaction.
            Animator* animator = animators[i];
            if (!animator || !animator->IsEnabled()) continue;
            animator->Update(animator->updateMode == AnimatorUpdateMode::UnscaledTime
                                 ? clock.unscaledDeltaTime
                                 : clock.deltaTime);
        }
        // Erasing inside the loop would shift the entries: with entry 2 erased while i is 2, the
        // old entry 3 would move into its place and miss this frame.
        if (holes) std::erase(animators, nullptr);
        holes = false;
    }

    static constexpr size_t kPrefetchAhead = 4;

    std::vector<Animator*> animators;
    bool holes = false;
};

namespace {
const char* KindName(AnimatorControllerParameterType type) {
    switch (type) {
        case AnimatorControllerParameterType::Float:
            return "Float";
        case AnimatorControllerParameterType::Int:
            return "Int";
        case AnimatorControllerParameterType::Bool:
            return "Bool";
        case AnimatorControllerParameterType::Trigger:
            return "Trigger";
    }
    return "unknown kind";
}

// The animator's own copy of a behaviour the controller lists, with the controller's field values.
std::unique_ptr<StateMachineBehaviour> CopyBehaviour(const StateBehaviourEntry& entry) {
    if (!entry.prototype) return nullptr;
    std::unique_ptr<StateMachineBehaviour> copy = StateMachineBehaviour::Create(entry.type);
    if (!copy) return nullptr;
    // Writer and reader share this one list, so object references in the fields are resolved
    // against the same entries on both sides.
    std::vector<Object*> externals;
    JsonWriteOptions out;
    out.externals = &externals;
    out.exactFloats = true;
    const nlohmann::json fields = FieldsToJson(*entry.prototype, out);
    JsonReadOptions in;
    in.externals = &externals;
    FieldsFromJson(*copy, fields, in, entry.type, false);
    return copy;
}

// Tolerance for sums of frame times that fall just short of a limit: at an exit time of 1, a
// normalized time of 0.9999995 already counts as reached.
constexpr float kSlack = 1e-6f;
}  // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int hash = Animator::StringToHash(name);
    return hash == shortNameHash || hash == pathHash || hash == fullPathHash;
}

Animator::Animator() = default;

// An animator may be destroyed while still listed; without this the system would keep a dangling
// pointer and update it in the next step.
Animator::~Animator() {
    if (listed)
        if (AnimatorSystem* system = AnimatorSystem::TryCurrent()) system->Remove(this);
}

void Animator::Describe(FieldVisitor& v) {
    Component::Describe(v);
    v.Field("runtimeAnimatorController", runtimeAnimatorController);
    v.Field("speed", speed);
    v.Field("updateMode", updateMode);
}

void Animator::OnEnabled() {
    if (!listed) AnimatorSystem::Current().Add(this);
}

void Animator::OnDisabled() {
    if (listed)
        if (AnimatorSystem* system = AnimatorSystem::TryCurrent()) system->Remove(this);
}

int Animator::StringToHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    // The bytes are taken as unsigned: a signed char of 0x80 or more would be sign-extended and
    // flip the upper bits, giving non-ASCII names another hash. The product wraps modulo 2^32,
    // which is well defined for uint32_t. An empty name returns the start value.
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

const std::vector<AnimatorControllerParameter>& Animator::parameters() const {
    // Static, so the returned reference stays valid when there is no controller.
    static const std::vector<AnimatorControllerParameter> none;
    const AnimatorController* controller = runtimeAnimatorController.Get();
    return controller ? controller->parameters : none;
}

void Animator::Warn(const std::string& problem) const {
    Debug::LogWarning(Where(this, problem));
}

// Values stand at the same index as their parameter in the controller's list; Slot and the
// resolved transition conditions rely on that. Const because it is reached from const getters
// through Prepare, and values is mutable.
void Animator::ResetValues() const {
    const AnimatorController* controller = runtimeAnimatorController.Get();
    if (!controller) return;
    const auto& list = controller->parameters;
    values.resize(list.size());
    for (size_t i = 0; i < list.size(); ++i)
        values[i] = {list[i].defaultFloat, list[i].defaultInt, list[i].defaultBool};
}

// Cheap when nothing changed, so it can run at the head of each query. True means the graph exists
// and has at least one state; false may still leave a graph and values in place, which is why Slot
// ignores the result.
bool Animator::Prepare() const {
    const AnimatorController* controller = runtimeAnimatorController.Get();
    if (!controller) return false;
    // The graph is compared by address: after the controller drops its graph, Graph() builds
    // another one. This animator still holds the old graph, so the new one cannot reuse its
    // address.
    if (valuesFor.Get() != controller || values.size() != controller->parameters.size() || !graph ||
        graph.get() != &controller->Graph())
        const_cast<Animator*>(this)->Rebuild();
    return !graph->states.empty();
}

// Precondition: a controller is set. Playback restarts at the default state, and a request not yet
// carried out is dropped. A Play made right after a controller swap survives, because Play calls
// Prepare before it stores the request.
void Animator::Rebuild() {
    const AnimatorController* controller = runtimeAnimatorController.Get();
    // When only the graph was rebuilt and the parameter count is the same, the values set so far
    // are kept.
    if (valuesFor.Get() != controller || values.size() != controller->parameters.size()) ResetValues();
    valuesFor = runtimeAnimatorController;
    graph = controller->SharedGraph();
    for (const std::string& problem : graph->problems) Warn(problem);
    // Moved aside rather than destroyed, since this can run below a hook of one of these very
    // behaviours, for example when it swaps the controller and then reads a parameter. Update
    // frees them later.
    for (auto& behaviour : behaviours) retired.push_back(std::move(behaviour));
    behaviours.clear();
    stateBehaviours.clear();
    for (const AnimatorGraph::State& state : graph->states) {
        // Ranges index one flat list. States with 2, 0 and 1 behaviours get (0,2), (2,2) and
        // (2,3); a behaviour that could not be copied takes no place.
        const auto begin = static_cast<uint32_t>(behaviours.size());
        for (const StateBehaviourEntry& entry : state.source->behaviours)
            if (auto copy = CopyBehaviour(entry)) behaviours.push_back(std::move(copy));
        stateBehaviours.emplace_back(begin, static_cast<uint32_t>(behaviours.size()));
    }
    current = {graph->defaultState, 0.0f};
    next = {};
    entered = false;
    pending = Pending::None;
    // Call and FireEvents compare this number before and after foreign code runs, to notice that
    // their indexes belong to an older graph.
    ++generation;
}

// The shared path of the setters and getters. It is const yet returns a writable value because
// values is mutable. The pointer holds only until the values are resized, so callers use it at
// once. The first parameter with the hash decides: if its kind is wrong, the search ends with a
// warning.
Animator::Value* Animator::Slot(int id, std::string_view name, std::initializer_list<Kind> kinds,
                                const char* operation) const {
    const AnimatorController* controller = runtimeAnimatorController.Get();
    // Texts are made only when something is wrong: parameters are set every frame.
    auto warn = [&](const std::string& problem) {
        const std::string owner = GetSceneObject() ? GetSceneObject()->GetName() : "(no object)";
        Debug::LogWarning(std::string("Animator.") + operation + " on " + owner + ": " + problem);
    };
    auto label = [&] { return name.empty() ? "hash " + std::to_string(id) : "'" + std::string(name) + "'"; };
    if (!controller) {
        warn("no controller");
        return nullptr;
    }
    // Afterwards the graph exists and values has one entry per parameter, so the index found below
    // is valid for both.
    Prepare();
    const auto& list = controller->parameters;
    // The graph's hashes while they match the list (parameters added since are hashed here).
    const std::vector<int>& hashes = graph->parameterHashes;
    // Parameters added without the controller dropping its graph leave the hash list shorter; then
    // the names are hashed one by one.
    const bool hashed = hashes.size() == list.size();
    for (size_t i = 0; i < list.size(); ++i) {
        if ((hashed ? hashes[i] : list[i].nameHash()) != id) continue;
        if (std::find(kinds.begin(), kinds.end(), list[i].type) != kinds.end()) return &values[i];
        warn("parameter " + label() + " is a " + KindName(list[i].type));
        return nullptr;
    }
    warn("parameter " + label() + " does not exist");
    return nullptr;
}

// Hashes the name on each call. The int overloads skip that but can name only the hash in a
// warning; the Parameter overloads avoid both costs.
void Animator::SetFloat(std::string_view name, float value) {
    if (Value* slot = Slot(StringToHash(name), name, {Kind::Float}, "SetFloat")) slot->f = value;
}
void Animator::SetFloat(int id, float value) {
    if (Value* slot = Slot(id, {}, {Kind::Float}, "SetFloat")) slot->f = value;
}
void Animator::SetFloat(const Parameter& parameter, float value) {
    if (Value* slot = Slot(parameter.hash, parameter.name, {Kind::Float}, "SetFloat")) slot->f = value;
}
// Zero is also the answer after a warning, so a caller cannot tell a missing parameter from one
// that holds 0.
float Animator::GetFloat(std::string_view name) const {
    const Value* slot = Slot(StringToHash(name), name, {Kind::Float}, "GetFloat");
    return slot ? slot->f : 0.0f;
}
float Animator::GetFloat(int id) const {
    const Value* slot = Slot(id, {}, {Kind::Float}, "GetFloat");
    return slot ? slot->f : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (Value* slot = Slot(StringToHash(name), name, {Kind::Int}, "SetInteger")) slot->i = value;
}
void Animator::SetInteger(int id, int value) {
    if (Value* slot = Slot(id, {}, {Kind::Int}, "SetInteger")) slot->i = value;
}
int Animator::GetInteger(std::string_view name) const {
    const Value* slot = Slot(StringToHash(name), name, {Kind::Int}, "GetInteger");
    return slot ? slot->i : 0;
}
int Animator::GetInteger(int id) const {
    const Value* slot = Slot(id, {}, {Kind::Int}, "GetInteger");
    return slot ? slot->i : 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    // A trigger is stored in the same bool as a Bool parameter, so both kinds are accepted here.
    // SetTrigger and ResetTrigger take the Trigger kind only.
    if (Value* slot = Slot(StringToHash(name), name, {Kind::Bool, Kind::Trigger}, "SetBool")) slot->b = value;
}
void Animator::SetBool(const Parameter& parameter, bool value) {
    if (Value* slot = Slot(parameter.hash, parameter.name, {Kind::Bool, Kind::Trigger}, "SetBool"))
        slot->b = value;
}
void Animator::SetBool(int id, bool value) {
    if (Value* slot = Slot(id, {}, {Kind::Bool, Kind::Trigger}, "SetBool")) slot->b = value;
}
bool Animator::GetBool(std::string_view name) const {
    const Value* slot = Slot(StringToHash(name), name, {Kind::Bool, Kind::Trigger}, "GetBool");
    return slot && slot->b;
}
bool Animator::GetBool(int id) const {
    const Value* slot = Slot(id, {}, {Kind::Bool, Kind::Trigger}, "GetBool");
    return slot && slot->b;
}

void Animator::SetTrigger(std::string_view name) {
    if (Value* slot = Slot(StringToHash(name), name, {Kind::Trigger}, "SetTrigger")) slot->b = true;
}
void Animator::SetTrigger(int id) {
    if (Value* slot = Slot(id, {}, {Kind::Trigger}, "SetTrigger")) slot->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Value* slot = Slot(StringToHash(name), name, {Kind::Trigger}, "ResetTrigger")) slot->b = false;
}
void Animator::ResetTrigger(int id) {
    if (Value* slot = Slot(id, {}, {Kind::Trigger}, "ResetTrigger")) slot->b = false;
}

// ---------------------------------------------------------------- playing

void Animator::Play(std::string_view stateName) {
    // The order matters: Prepare must succeed before graph may be read.
    if (!Prepare() || graph->FindState(stateName) < 0) {
        Warn("Play: no state '" + std::string(stateName) + "' in controller '" +
             (runtimeAnimatorController ? runtimeAnimatorController->GetName() : std::string("(none)")) +
             "'");
        return;
    }
    pending = Pending::Play;
    // Copied into a string, because the caller's text need not live until the next update.
    pendingState = stateName;
    pendingSeconds = 0.0f;
}

// Stored like a Play request. A duration of zero or less is accepted and becomes a cut when the
// request is carried out.
void Animator::CrossFade(std::string_view stateName, float seconds) {
    if (!Prepare() || graph->FindState(stateName) < 0) {
        Warn("CrossFade: no state '" + std::string(stateName) + "' in controller '" +
             (runtimeAnimatorController ? runtimeAnimatorController->GetName() : std::string("(none)")) +
             "'");
        return;
    }
    pending = Pending::CrossFade;
    pendingState = stateName;
    pendingSeconds = seconds;
}

// Runs no exit hook for the state it abandons, and keeps the behaviour copies with whatever they
// hold.
void Animator::Rebind() {
    if (!Prepare()) return;
    ResetValues();
    current = {graph->defaultState, 0.0f};
    next = {};
    entered = false;
    pending = Pending::None;
    blendElapsed = blendDuration = 0.0f;
}

// Counts loops in its whole part: position 2.5 in a clip of length 1 gives 2.5. A state without
// length answers 1, so an exit time of up to 1 is met at once. The state index must be valid.
float Animator::NormalizedTime(const Playing& playing) const {
    const float length = graph->states[playing.state].source->Length();
    return length > 0.0f ? playing.position / length : 1.0f;
}

AnimatorStateInfo Animator::Info(const Playing& playing) const {
    AnimatorStateInfo info;
    // The next state is -1 outside a blend; this turns it into an empty info instead of an index
    // out of range.
    if (playing.state < 0 || !graph) return info;
    const AnimatorGraph::State& state = graph->states[playing.state];
    info.fullPathHash = state.fullPathHash;
    info.shortNameHash = state.shortNameHash;
    info.pathHash = state.pathHash;
    info.normalizedTime = NormalizedTime(playing);
    info.length = state.source->Length();
    info.speed = state.source->speed;
    info.speedMultiplier = speed;
    info.loop = state.source->Loops();
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layer*/) const {
    return Prepare() ? Info(current) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int /*layer*/) const {
    return Prepare() ? Info(next) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int /*layer*/) const {
    return Prepare() && next.state >= 0;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int /*layer*/) const {
    std::vector<AnimatorClipInfo> out;
    if (!Prepare() || current.state < 0) return out;
    // The part of the blend that belongs to the next state: 0.1 s into a blend of 0.4 s gives
    // 0.25, so the current clip weighs 0.75. A state without a clip adds no entry.
    const float share = next.state >= 0 && blendDuration > 0.0f ? blendElapsed / blendDuration : 0.0f;
    if (const AnimationClip* clip = graph->states[current.state].source->motion.Get())
        out.push_back({clip, 1.0f - share});
    return out;
}

std::vector<AnimatorClipInfo> Animator::GetNextAnimatorClipInfo(int /*layer*/) const {
    std::vector<AnimatorClipInfo> out;
    if (!Prepare() || next.state < 0) return out;
    const float share = blendDuration > 0.0f ? blendElapsed / blendDuration : 1.0f;
    if (const AnimationClip* clip = graph->states[next.state].source->motion.Get())
        out.push_back({clip, share});
    return out;
}

// After a false result the animator may no longer exist, so callers return without reading a
// member. The infos passed to the hooks are a snapshot taken before the first one runs.
bool Animator::Call(Hook hook, const Playing& playing) {
    // Without behaviours every state's range is empty: the ranges, kept apart from the animator, are not
    // read.
    if (behaviours.empty()) return true;
    const auto [begin, end] = stateBehaviours[playing.state];
    if (begin == end) return true;
    // Held by a local pointer, so it can still be read after a hook has destroyed the animator.
    const std::shared_ptr<Lifetime> life = GetLifetime();
    const unsigned built = generation;
    const AnimatorStateInfo info = Info(playing);
    for (uint32_t i = begin; i < end; ++i) {
        StateMachineBehaviour& behaviour = *behaviours[i];
        switch (hook) {
            case Hook::Enter:
                behaviour.OnPhaseEnter(*this, info, 0);
                break;
            case Hook::Update:
                behaviour.OnPhaseUpdate(*this, info, 0);
                break;
            case Hook::Move:
                behaviour.OnPhaseMove(*this, info, 0);
                break;
            case Hook::Exit:
                behaviour.OnPhaseExit(*this, info, 0);
                break;
        }
        // The hook may have destroyed the animator, switched it off or given it another controller.
        if (!life->alive || !IsEnabled() || generation != built) return false;
    }
    return true;
}

// Expects no blend to be running, as it leaves next alone. Cutting to the state that already plays
// restarts it, with its exit and enter hooks.
bool Animator::CutTo(int state) {
    if (entered && !Call(Hook::Exit, current)) return false;
    current = {state, 0.0f};
    entered = true;
    return Call(Hook::Enter, current);
}

// The current state goes on playing beside the next one. The blend is set up before the enter
// hook, so a hook that asks already sees the transition.
bool Animator::BlendTo(int state, float seconds) {
    next = {state, 0.0f};
    blendDuration = seconds;
    blendElapsed = 0.0f;
    return Call(Hook::Enter, next);
}

// The next state takes over with the time it has already played. Its enter hook ran in BlendTo and
// is not run again.
bool Animator::FinishBlend() {
    if (!Call(Hook::Exit, current)) return false;
    current = next;
    next = {};
    blendElapsed = blendDuration = 0.0f;
    return true;
}

// Returns false only when a hook stopped the animator; true does not mean that a state changed. A
// request goes before transitions and ignores their conditions.
bool Animator::ChangeState() {
    if (pending != Pending::None) {
        const Pending what = pending;
        // Cleared before any hook runs, so a Play made inside a hook is kept for the next update.
        pending = Pending::None;
        const int state = graph->FindState(pendingState);
        if (state < 0) return true;
        // A request does not wait for a running blend: the blend is ended at once, and the new
        // change starts from its target.
        if (next.state >= 0 && !FinishBlend()) return false;
        return what == Pending::Play || pendingSeconds <= 0.0f ? CutTo(state)
                                                               : BlendTo(state, pendingSeconds);
    }
    if (next.state >= 0) return true;  // a blend runs to its end
    // This is the time reached by the previous update. With length 1, exit time 1 and steps of 0.5
    // s, the second update reaches 1.0 and the third takes the transition.
    const float normalized = NormalizedTime(current);
    auto holds = [&](const AnimatorGraph::Transition& transition) {
        // A state that does not loop stops at a normalized time of 1, so larger exit times can be
        // met only by looping states, where 2 means after two rounds.
        if (transition.hasExitTime && normalized + kSlack < transition.exitTime) return false;
        for (const AnimatorGraph::Condition& c : transition.conditions) {
            const Value& v = values[c.parameter];
            const bool isInt = c.type == Kind::Int;
            switch (c.mode) {
                case AnimatorConditionMode::If:
                    if (!v.b) return false;
                    break;
                case AnimatorConditionMode::IfNot:
                    if (v.b) return false;
                    break;
                case AnimatorConditionMode::Greater:
                    if (!(isInt ? v.i > c.threshold : v.f > c.threshold)) return false;
                    break;
                case AnimatorConditionMode::Less:
                    if (!(isInt ? v.i < c.threshold : v.f < c.threshold)) return false;
                    break;
                case AnimatorConditionMode::Equals:
                    // The threshold is cut towards zero for the comparison: 2.9 compares as 2.
                    if (v.i != static_cast<int>(c.threshold)) return false;
                    break;
                case AnimatorConditionMode::NotEqual:
                    if (v.i == static_cast<int>(c.threshold)) return false;
                    break;
            }
        }
        return true;
    };
    // Called only for a transition that holds. Triggers tested by transitions that failed, or that
    // come later in the order, stay set.
    auto consumeTriggers = [&](const AnimatorGraph::Transition& transition) {
        for (const AnimatorGraph::Condition& c : transition.conditions)
            if (c.type == Kind::Trigger) values[c.parameter].b = false;
    };
    const AnimatorGraph::Transition* taken = nullptr;
    for (const AnimatorGraph::Transition& transition : graph->anyStateTransitions) {
        if (!holds(transition)) continue;
        if (transition.destination == current.state) {
            // Already there: the state is not entered again, and the trigger does not linger to fire later.
            consumeTriggers(transition);
            continue;
        }
        taken = &transition;
        break;
    }
    if (!taken)
        for (const AnimatorGraph::Transition& transition : graph->states[current.state].transitions)
            if (holds(transition)) {
                taken = &transition;
                break;
            }
    if (!taken) return true;
    consumeTriggers(*taken);
    return taken->duration > 0.0f ? BlendTo(taken->destination, taken->duration) : CutTo(taken->destination);
}

bool Animator::FireEvents(const Playing& playing, float from, float to) {
    const AnimatorState& state = *graph->states[playing.state].source;
    const AnimationClip* clip = state.motion.Get();
    if (!clip || clip->events.empty() || to <= from || clip->length <= 0.0f) return true;
    const std::shared_ptr<Lifetime> life = GetLifetime();
    const unsigned built = generation;
    const float length = clip->length;
    // Position grows even at negative speed, so event times are mirrored instead: in a clip of
    // length 2, an event at 0.5 is met at position 1.5.
    const bool backwards = state.speed * speed < 0.0f;
    const std::vector<AnimationEvent> events = clip->events;  // a method may change the clip
    for (int pass = static_cast<int>(std::floor(from / length));
         pass <= static_cast<int>(std::floor(to / length)); ++pass) {
        for (const AnimationEvent& event : events) {
            const float at = pass * length + (backwards ? length - event.time : event.time);
            // The second test lets an event at time 0 fire in the first update, which the open
            // lower border would leave out.
            if (!((from < at && at <= to) || (from == 0.0f && at == 0.0f))) continue;
            SceneObject* object = GetSceneObject();
            if (!object) return true;
            // The call is made first in any case; the list only limits the warning to one per
            // method name, and it is kept when the controller changes.
            if (!CallAnimationEvent(*object, event) && std::find(warnedEvents.begin(), warnedEvents.end(),
                                                                 event.functionName) == warnedEvents.end()) {
                warnedEvents.push_back(event.functionName);
                Warn("state '" + state.name + "' of controller '" + runtimeAnimatorController->GetName() +
                     "': no component has the animation event method '" + event.functionName +
                     "' among its registered methods");
            }
            if (!life->alive || !IsEnabled() || generation != built) return false;
        }
    }
    return true;
}

// Moves the position before firing, so event methods that query the animator see the new time.
bool Animator::Advance(Playing& playing, float seconds) {
    const AnimatorState& state = *graph->states[playing.state].source;
    const float from = playing.position;
    playing.position += seconds * std::abs(state.speed * speed);
    // Once stopped at the end, later windows are empty and no event fires again. Position 0.9 plus
    // 0.3 in a state of length 1 gives 1.0.
    if (!state.Loops()) playing.position = std::min(playing.position, state.Length());
    return FireEvents(playing, from, playing.position);
}

void Animator::Update(float deltaTime) {
    // Needed for direct calls; the system has already tested this for its own.
    if (!IsEnabled()) return;
    retired.clear();
    if (!Prepare()) return;
    const std::shared_ptr<const AnimatorGraph> keep = graph;  // a hook may replace the controller
    if (!entered) {
        // Set before the hooks, so they are not run a second time if one of them disables the
        // animator.
        entered = true;
        if (!Call(Hook::Enter, current)) return;
    }
    // Comes before the time step, so a state entered now already plays this frame's time.
    if (!ChangeState()) return;
    if (!Advance(current, deltaTime)) return;
    if (next.state >= 0) {
        if (!Advance(next, deltaTime)) return;
        // The animator's speed scales the blend, while the speeds of the two states do not. A
        // blend of 0.3 s at steps of 0.1 s ends in its third update, counting the one that began
        // it.
        blendElapsed += deltaTime * std::abs(speed);
        if (blendElapsed + kSlack >= blendDuration && !FinishBlend()) return;
    }
    // If the blend has just ended, next is empty here, and only the new current state gets the
    // update and move hooks.
    if (!Call(Hook::Update, current)) return;
    if (next.state >= 0 && !Call(Hook::Update, next)) return;
    if (!Call(Hook::Move, current)) return;
    // Nothing follows this call, so its result needs no test.
    if (next.state >= 0) Call(Hook::Move, next);
}

}  // namespace engine
