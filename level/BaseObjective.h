#pragma once
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "app/data/TimedAnimation.h"
#include "characters/AnchorReference.h"
#include "engine/Listeners.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "stations/GameButton.h"

namespace engine {
class Sprite;
template <class T>
struct Reflection;
}  // namespace engine
class CharacterBehaviour;
class ObjectiveGauge;

// The base of every level objective: a tappable button with a gauge, progress events and an end rule.
// A kind initialises it once it is ready (as a rule on `startOfShift`), reports progress through
// SetProgress and ends it with End; `objectiveProgress`, `OnSmcScoreObjectiveCompletion` and
// `objectiveEnded` tell the rest of the game.
class BaseObjective : public GameButton {
public:
    ENGINE_TYPE(BaseObjective, GameButton)
    void Describe(engine::FieldVisitor& visitor) override;
    // SummonPlayable, for the progress events' scene calls.
    static void Reflect(engine::Reflection<BaseObjective>& r);

    // What happens to an objective still running when the level finishes.
    enum class AtLevelEnd { DoNothing = 0, Succeed = 1, Fail = 2 };
    // How progress events fire: when the progress crosses their percentage, or one per progress in turn.
    enum class ProgressType { Ratio = 0, Sequential = 1 };

    // A configurable reaction to progress; `name` is a label only.
    struct ProgressEvent {
        void Describe(engine::FieldVisitor& visitor);

        std::string name = "Progress Event";
        // A progress ratio on the scale of SetProgress, 0 to 1.
        float percentage = 0.0f;
        // Scene calls, invoked in order.
        engine::Listeners<> OnReachedPercentage;
    };

    // The objective enabled last; none when it is gone.
    static BaseObjective* CurrentObjective();
    static void CurrentObjective(BaseObjective* objective);

    // The base's enabling step, then this objective is CurrentObjective.
    void OnEnabled() override;
    // Every listener this objective registered is removed.
    void OnDisabled() override;
    // Tapping an objective plays no click sound.
    void OnClickedSFX() override {}
    // Sets `atLevelEnd` to Fail when the obsolete flag is set.
    void SanityCheck() override;

    // What the hero's work on the objective lasts: the base ends at once.
    virtual engine::Routine Work(CharacterBehaviour* character);
    // Where messages about the objective appear: the custom position when asked for, else the objective's.
    virtual glm::vec3 MessagePosition();
    // The number of steps of the objective.
    virtual int MaxCount() const = 0;
    // The settings' sprite, unfinished, the gauge opened, the level-end rule armed, progress from 0.
    virtual void Initialize();
    // The gauge, the progress sound, `objectiveProgress`, then the progress events.
    virtual void SetProgress(float progress);
    virtual void SetGaugeProgess(float progress);
    virtual void PlaySFXProgress(float progress);
    // By the progress type; a type outside Ratio and Sequential is an error line and fires nothing.
    virtual void InvokeProgressEvents(float progress);
    // A scheduler exists, no minigame is open and no gameplay event plays.
    virtual bool ShouldUpdate();
    virtual void PauseObjective() {}
    virtual void ResumeObjective() {}
    // Level-end rule disarmed, result set, success sound and `OnSmcScoreObjectiveCompletion` on success,
    // `objectiveEnded`, the gauge's end. Repeats all of it when called again.
    virtual void End(bool success);
    // Plays the current level's in-level playable at that index; nothing outside the list.
    virtual void SummonPlayable(int index);
    // End(atLevelEnd == Succeed): the listener of `levelFinished` while the rule is armed.
    void ExecuteAtLevelEnd();

    bool IsSuccessfull() const { return isSuccessfull; }
    bool IsFinished() const { return isFinished; }
    ObjectiveGauge* Gauge() const { return gauge.Get(); }

    // In the scene the gauge's window template; after Initialize the opened gauge; none: no gauge.
    engine::Ref<ObjectiveGauge> gauge;
    // Icon shown in the gauge; replaced at Initialize by the level settings' sprite when they have one.
    engine::Sprite* descriptionSprite = nullptr;
    // Score added when the objective ends with success; also shown in the end message.
    int scoreForObjective = 50;
    int smcScoreForObjective = 0;
    // Level milliseconds before the success message shows.
    int showEndMessageDelay = 850;
    // False: the gauge shows full until the end, without steps.
    bool showProgress = true;
    bool playSoundOnProgress = true;
    // Score added at each progress step and shown with the progress message.
    int scoreForProgress = 0;
    int heartForProgress = 0;
    bool useCustomMessagePosition = false;
    // World depth of the canvas of objective balloons made for this objective.
    float gaugeWorldZPosition = 0.0f;
    // When not empty, the text put in place of "[X]" in the description instead of MaxCount.
    std::string overrideXValueParser;
    bool obsolete_failAtLevelEnd = false;
    AtLevelEnd atLevelEnd = AtLevelEnd::DoNothing;
    // The hero's animation while working on the objective.
    TimedAnimation workAnimation;
    AnchorReference customMessagePosition;
    ProgressType progressType = ProgressType::Ratio;
    std::vector<ProgressEvent> progressEvents;
    // Progress of the previous SetProgress call, for Ratio events.
    float previousProgress = 0.0f;
    // Index of the next Sequential event.
    int curSequencialEvent = 0;

protected:
    // The first progress event, when there is one: what the kinds without steps raise on success.
    void InvokeFirstProgressEvent();
    // A count-down of 0 or less would end at once (or divide by zero): an error line naming the object and
    // the field, and 10,000 ms in its place.
    int CheckedCountdown(int duration, const char* field) const;

    bool isSuccessfull = false;
    bool isFinished = false;
};
