/*
 * Plays named animation clips by keeping a time and a weight for each and moving both forward once
 * a frame. Play and CrossFade only set up the states; the per-runtime list steps each active
 * player, whose Advance moves the times and carries the fades through. Playing then hands out the
 * enabled clips with their present time and weight. A player joins the list when it is first
 * enabled.
 */
#include "engine/SimpleClipPlayer.h"

#include <algorithm>

#include "engine/AnimationClip.h"
#include "engine/FieldVisitor.h"
#include "engine/PerRuntime.h"

namespace engine {

// The clip players of one runtime, stepped once a frame in the animation phase.
class ClipPlayers {
public:
    static ClipPlayers& Current() {
        return PerRuntime<ClipPlayers>::Current(
            Runtime::Phase::Animation, [] { return std::make_shared<ClipPlayers>(); },
            [](ClipPlayers& players, Runtime& runtime) { players.Step(runtime.Time().deltaTime); });
    }

    // The flag keeps OnEnabled from listing a player again after it was disabled; listed twice, it
    // would advance twice a frame.
    void Add(SimpleClipPlayer* player) {
        player->listed = true;
        players.emplace_back(player);
    }

private:
    // Inactive players stay listed but are skipped, so their clips stand still and go on from the
    // same time later. Empty references are erased after the loop, not while it iterates.
    void Step(float seconds) {
        for (const Ref<SimpleClipPlayer>& ref : players)
            if (SimpleClipPlayer* player = ref.Get(); player && player->IsActiveAndEnabled())
                player->Advance(seconds);
        std::erase_if(players, [](const Ref<SimpleClipPlayer>& ref) { return !ref; });
    }

    std::vector<Ref<SimpleClipPlayer>> players;
};

float SimpleClipPlayer::State::length() const {
    return clip ? clip->length : 0.0f;
}

// Not wrapped for looping clips: a time of 3 in a clip of 2 seconds gives 1.5. A missing or
// zero-length clip gives 0 instead of a division by zero.
float SimpleClipPlayer::State::normalizedTime() const {
    const float seconds = length();
    return seconds > 0.0f ? time / seconds : 0.0f;
}

void SimpleClipPlayer::State::SetNormalizedTime(float value) {
    time = value * length();
}

SimpleClipPlayer::SimpleClipPlayer() = default;
SimpleClipPlayer::~SimpleClipPlayer() = default;

// Only the clips are described, not times, weights or fades. Reading goes through AddClip, so null
// clips and repeated names are dropped.
void SimpleClipPlayer::Describe(FieldVisitor& v) {
    Component::Describe(v);
    std::vector<Ref<AnimationClip>> clips;
    if (!v.IsReading())
        for (const auto& state : states) clips.emplace_back(const_cast<AnimationClip*>(state->clip));
    v.Field("clips", clips);
    if (v.IsReading())
        for (const Ref<AnimationClip>& clip : clips) AddClip(clip.Get());
}

void SimpleClipPlayer::OnEnabled() {
    if (!listed) ClipPlayers::Current().Add(this);
}

// The first state under a name wins and a later one is ignored. The clip is not owned and must
// outlive its state; refusing null here lets Advance use it unchecked.
void SimpleClipPlayer::AddClip(const AnimationClip* clip, std::string name) {
    if (!clip) return;
    if (name.empty()) name = clip->GetName();
    if (GetState(name)) return;
    auto state = std::make_unique<State>();
    state->name = std::move(name);
    state->clip = clip;
    // States are held by pointer, so one obtained from GetState stays valid while the vector
    // grows, until RemoveClip destroys it.
    states.push_back(std::move(state));
}

void SimpleClipPlayer::RemoveClip(std::string_view name) {
    std::erase_if(states, [name](const std::unique_ptr<State>& state) { return state->name == name; });
}

SimpleClipPlayer::State* SimpleClipPlayer::GetState(std::string_view name) {
    for (auto& state : states)
        if (state->name == name) return state.get();
    return nullptr;
}

void SimpleClipPlayer::StopState(State& state) {
    state.enabled = false;
    state.weight = 0.0f;
    state.time = 0.0f;
    state.fadeRate = 0.0f;
}

// Leaves the target's time alone: a clip already playing goes on from where it is, while one
// halted by StopState starts from 0. An unknown name returns false and stops nothing.
bool SimpleClipPlayer::Play(std::string_view name) {
    State* target = GetState(name);
    if (!target) return false;
    for (auto& state : states)
        if (state.get() != target) StopState(*state);
    target->enabled = true;
    target->weight = 1.0f;
    target->fadeRate = 0.0f;
    return true;
}

void SimpleClipPlayer::CrossFade(std::string_view name, float seconds) {
    State* target = GetState(name);
    if (!target) return;
    if (seconds <= 0.0f) {
        Play(name);
        return;
    }
    // Weight per second: a fade of 0.5 seconds gives a rate of 2, so a frame of 0.1 seconds moves
    // the weight by 0.2. The fade starts from the present weight, so a target already at 0.6
    // arrives after 0.2 seconds.
    const float rate = 1.0f / seconds;
    for (auto& state : states) {
        if (state.get() == target) {
            state->enabled = true;
            state->fadeTarget = 1.0f;
            state->fadeRate = rate;
        } else if (state->enabled) {
            state->fadeTarget = 0.0f;
            state->fadeRate = rate;
        }
    }
}

void SimpleClipPlayer::Stop() {
    for (auto& state : states) StopState(*state);
}

bool SimpleClipPlayer::isPlaying() const {
    return std::any_of(states.begin(), states.end(), [](const auto& state) { return state->enabled; });
}

void SimpleClipPlayer::SetOutputWeight(float weight) {
    outputWeight = std::clamp(weight, 0.0f, 1.0f);
}

// Follows the order in which the clips were added. The weights are given as they are, neither
// scaled by `outputWeight` nor made to add up to 1.
std::vector<SimpleClipPlayer::Output> SimpleClipPlayer::Playing() const {
    std::vector<Output> out;
    for (const auto& state : states)
        if (state->enabled) out.push_back({state->clip, state->time, state->weight});
    return out;
}

void SimpleClipPlayer::Advance(float seconds) {
    for (auto& state : states) {
        if (!state->enabled) continue;
        state->time += seconds * state->speed;
        const float length = state->length();
        // A clip that does not loop holds its last frame and stays enabled, so isPlaying remains
        // true until it is stopped or faded out. A looping clip's time keeps growing past its
        // length.
        if (!state->clip->loop) state->time = std::clamp(state->time, 0.0f, length);
        if (state->fadeRate <= 0.0f) continue;
        const float step = state->fadeRate * seconds;
        // The min and max stop the weight at the target: 0.9 plus a step of 0.2 becomes 1, not
        // 1.1.
        if (state->weight < state->fadeTarget)
            state->weight = std::min(state->weight + step, state->fadeTarget);
        else
            state->weight = std::max(state->weight - step, state->fadeTarget);
        // A little slack: weights are sums of floats.
        if (std::abs(state->weight - state->fadeTarget) <= 1e-5f) {
            state->weight = state->fadeTarget;
            state->fadeRate = 0.0f;
            // A finished fade-out disables and rewinds the state; a finished fade-in keeps playing
            // at its target weight.
            if (state->fadeTarget == 0.0f) StopState(*state);
        }
    }
}

}  // namespace engine
