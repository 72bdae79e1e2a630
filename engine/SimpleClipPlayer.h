#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace engine {

class AnimationClip;

// Plays named clips over an object's animator, stepped by scaled time in the animation phase while it is
// enabled on an active object. Each clip has a state: weight, speed, time and whether it plays. Nothing
// plays until asked (no automatic play). Its output's weight (0..1) is how far it overrides the animator.
// It records what plays; it moves no transform.
class SimpleClipPlayer : public Component {
public:
    ENGINE_TYPE(SimpleClipPlayer, Component)
    struct State {
        std::string name;
        const AnimationClip* clip = nullptr;
        float weight = 0.0f;
        float speed = 1.0f;
        float time = 0.0f;  // seconds into the clip
        bool enabled = false;

        float length() const;
        float normalizedTime() const;
        void SetNormalizedTime(float value);

    private:
        friend class SimpleClipPlayer;
        float fadeTarget = 0.0f;
        float fadeRate = 0.0f;  // weight per second; 0 when not fading
    };
    // What one playing clip contributes.
    struct Output {
        const AnimationClip* clip;
        float time;
        float weight;
    };

    SimpleClipPlayer();
    ~SimpleClipPlayer() override;
    // "clips": the clips a template or scene gives it, each added under its own name.
    void Describe(FieldVisitor& visitor) override;
    void OnEnabled() override;

    // Adds `clip` under `name` (the clip's name when empty); a name already used is kept as it is.
    void AddClip(const AnimationClip* clip, std::string name = {});
    void RemoveClip(std::string_view name);
    State* GetState(std::string_view name);
    int GetClipCount() const { return static_cast<int>(states.size()); }
    const std::vector<std::unique_ptr<State>>& States() const { return states; }

    // Cuts to the named clip: full weight and playing (from the start unless it played already); every
    // other clip stops. False when there is no such clip.
    bool Play(std::string_view name);
    // Moves the named clip's weight to 1 and every other playing clip's to 0, linearly over `seconds`;
    // those reaching 0 stop.
    void CrossFade(std::string_view name, float seconds);
    // Every clip stops: weight 0, time 0.
    void Stop();
    bool isPlaying() const;

    float GetOutputWeight() const { return outputWeight; }
    void SetOutputWeight(float weight);
    std::vector<Output> Playing() const;

private:
    friend class ClipPlayers;
    void Advance(float seconds);
    static void StopState(State& state);

    std::vector<std::unique_ptr<State>> states;
    float outputWeight = 1.0f;
    bool listed = false;
};

}  // namespace engine
