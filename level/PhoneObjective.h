#pragma once
#include <string>
#include <vector>

#include "characters/AnchorReference.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "level/BaseObjective.h"
#include "level/objectives/BaseObjectiveSettings.h"

namespace engine {
class SceneObject;
class Sprite;
class SpriteRenderer;
class Transform;
template <class T>
struct Reflection;
}  // namespace engine
namespace ZEVPhone {
class PhoneRurodozMessenger;
class RurodozChat;
}  // namespace ZEVPhone
class LevelBalancing;
class LevelComposition;
class ObjectiveBallon;
class StationBalloon;
class TimedBalloon;
class StationParameters;
class WorkGauge;

// A level's chat for the phone objective: one step per dialogue of the chat.
class PhoneObjectiveSettings : public BaseObjectiveSettings {
public:
    ENGINE_TYPE(PhoneObjectiveSettings, BaseObjectiveSettings)
    void Describe(engine::FieldVisitor& visitor) override;
    // 1 without a chat, else the number of its dialogues.
    int GetObjectiveSteps() const override;

    ZEVPhone::RurodozChat* RurodozChat = nullptr;
};

// A level objective on a phone prop of the scene. Now and then the phone rings: its ringing picture and a
// warning balloon whose fill drains show for `balloonShowDelay` level ms. Tapped while ringing, the hero
// walks over and plays one step (here the next dialogue of the level's chat in the chat popup); tapped at
// rest it is a mistake. Each finished step fills the gauge by one step and earns likes; the last one
// succeeds. The call, photo and pet kinds reuse the ringing loop, the balloon and the gauge fill.
class PhoneObjective : public BaseObjective {
public:
    ENGINE_TYPE(PhoneObjective, BaseObjective)
    void Describe(engine::FieldVisitor& visitor) override;
    // Clicked and setBlock, for the scene's tap bindings.
    static void Reflect(engine::Reflection<PhoneObjective>& r);

    // The upgraded phone was bought: its pictures are used (class-wide, set by a shop bonus).
    static bool& IsPhoneEv2Buyed();

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    int MaxCount() const override;
    // Once: the step count from the kind's settings; then the base's. Without a step to play (wrong
    // settings, a chat without dialogues) an error line and the objective stays idle.
    void Initialize() override;
    ParamList CreateStateParams() override;
    // The chat step: the hero picks up, then the step's dialogue plays in the chat popup until it closes.
    engine::Routine Work(CharacterBehaviour* worker) override;

    // The pictures in use, every routine stopped, then the delayed start.
    virtual void StartOfShift(LevelComposition* composition);
    // Shows (with a fill of `fillTime` level ms) or hides the warning balloon and rings or rests the phone;
    // nothing once every step is done.
    virtual void SetWarningBubble(bool show, int fillTime);

    // The phone's tap: sends the hero while it rings, is a mistake at rest; ignored while blocked.
    void Clicked();
    void setBlock(bool block) { clickBlock = block; }
    void CloseBalloon();
    // Switches the objects hidden while working on or off.
    void ShowObjects(bool show);
    // The ringing picture when `enable`, else the rest picture.
    void SetPhone(bool enable);
    // The hidden objects go while an in-level cinematic pauses the level.
    void CinematicShow(bool pause);
    // The phone app reports the end of the chat: the step is finished.
    void OnPhoneMinigameFinished();

    int currentState() const { return _cu; }
    // Shows `states[value]` alone when it differs from the current one and is an index of `states`.
    void currentState(int value);
    PhoneObjectiveSettings* phoneObjectiveSettings() const { return _phoneObjectiveSettings; }
    bool IsRinging() const { return CanHeroWorkOn; }
    TimedBalloon* WarningBalloon() const { return balloon.Get(); }

    std::vector<engine::SceneObject*> states;
    // Level milliseconds.
    int startDelay = 1000;
    int warningBalloonAppearDelay = 5000;
    int balloonShowDelay = 3000;
    int waitBalloonDelay = 300;
    int pickUpPhoneDelay = 1000;
    std::vector<engine::SceneObject*> objectsToHideWhileWorking;
    engine::Sprite* phoneSpriteOff = nullptr;
    engine::Sprite* phoneSpriteOn = nullptr;
    engine::Sprite* phoneSpriteOnEV2 = nullptr;
    engine::Sprite* phoneSpriteOffEV2 = nullptr;
    engine::Ref<engine::SpriteRenderer> phoneSprite;
    StationParameters* phoneStationParameters = nullptr;
    engine::Ref<engine::Transform> canvas;
    ObjectiveBallon* BalloonTemplate = nullptr;
    // Where a step's likes fly from.
    AnchorReference gaugePoint;
    AnchorReference balloonPoint;
    AnchorReference DialogBalloonPoint;
    // The step to play, 1 for the first; each scored step gives the likes of its entry.
    int CurrentStep = 1;
    bool CanHeroWorkOn = false;
    bool Initialized = false;
    int Steps = 0;
    PhoneObjectiveSettings* _phoneObjectiveSettings = nullptr;
    engine::Ref<TimedBalloon> balloon;
    bool stopRoutine = false;
    engine::Ref<WorkGauge> workGauge;
    bool clickBlock = false;
    // Depth of the warning balloon from the canvas.
    float zFix = -12.0f;
    engine::Ref<ZEVPhone::PhoneRurodozMessenger> phoneRurodozMessenger;
    engine::Sprite* offSprite = nullptr;
    engine::Sprite* onSprite = nullptr;
    int _cu = -1;

protected:
    // Waits `startDelay` before the first ring and `waitBalloonDelay` before initialising.
    engine::Routine DelayedStart();
    // Starts the ringing loop (in place of one still running) with that first delay.
    void StartRingingLoop(int firstDelay);
    // The step done: gauge, likes, then the next ring or success.
    void FinishWork();
    // Fills the gauge from the step's lower bound to its upper one, 0.01 at the end of each frame.
    engine::Routine FillGauge();
    // The start of every step: balloon closed, objects hidden, no ringing, the thinking balloon while the
    // hero picks up for `pickUpPhoneDelay`, then that balloon closed.
    engine::Routine PickUp();
    // The warning balloon made (under `canvas` at `balloonPoint`) or closed, and CanHeroWorkOn = show.
    void ShowWarningBalloon(bool show, int fillTime);
    // Sets Steps from the level (the chat kind: its chat's dialogues); false, after StayIdle, when the kind
    // cannot start.
    virtual bool CountSteps(const LevelBalancing* level);
    // The kind's steps could not be set: an error line naming the field, and the objective stays idle.
    void StayIdle(const std::string& why);
    // The next step is the last one's successor: success.
    bool AllStepsDone() const { return CurrentStep > Steps; }

    engine::Ref<StationBalloon> thinkingBalloon;
    // A chat of this objective is open: only its end finishes a step.
    bool chatOpen = false;
    bool idle = false;

private:
    engine::Routine RingingLoop(int firstDelay);
    engine::RoutineHandle ringingLoop;
};
