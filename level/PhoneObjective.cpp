/*
 * Runs an objective played on a ringing phone, where each step is one dialogue of the level's
 * RurodozChat. StartOfShift launches DelayedStart, which starts the ringing loop and, after a
 * wait, has Initialize count the steps. RingingLoop opens and closes the spells in which Clicked
 * accepts a click; an accepted click stops the loop and raises objectiveClicked. Work then picks
 * up and opens the chat, and the minigame's finish event leads to FinishWork, which rings again or
 * ends the objective. The flags clickBlock, stopRoutine, CanHeroWorkOn and chatOpen carry the
 * state between these steps.
 */
#include "level/PhoneObjective.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "app/data/ContentBounds.h"
#include "app/data/LevelBalancing.h"
#include "app/effects/WorkGauge.h"
#include "app/ui/PopupList.h"
#include "app/ui/PopupManager.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/MethodBinding.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/LevelScheduler.h"
#include "level/WorkOnObjectiveState.h"
#include "level/clock/CustomInvoke.h"
#include "level/objectives/ObjectiveBallon.h"
#include "stations/StationBalloon.h"
#include "stations/StationParameters.h"
#include "story/cinematics/PausableWaitCinematic.h"
#include "story/dialogues/BalloonManager.h"
#include "story/phone/PhoneRurodozMessenger.h"
#include "story/phone/RurodozChat.h"

namespace {
struct PhoneObjectiveState {
    bool phoneEv2Buyed = false;
};
// Share of the gauge filled per frame: a step worth a quarter of it takes about 25 frames.
constexpr float kGaugeStep = 0.01f;
}  // namespace

void PhoneObjectiveSettings::Describe(engine::FieldVisitor& visitor) {
    BaseObjectiveSettings::Describe(visitor);
    visitor.Field("RurodozChat", RurodozChat);
}

int PhoneObjectiveSettings::GetObjectiveSteps() const {
    return RurodozChat ? static_cast<int>(RurodozChat->Dialogs.size()) : 1;
}

bool& PhoneObjective::IsPhoneEv2Buyed() {
    return engine::RuntimeLocal<PhoneObjectiveState>::Get().phoneEv2Buyed;
}

void PhoneObjective::Describe(engine::FieldVisitor& visitor) {
    BaseObjective::Describe(visitor);
    visitor.Field("states", states);
    visitor.Field("startDelay", startDelay, 0, ContentBounds::kMaxShiftMs);
    visitor.Field("warningBalloonAppearDelay", warningBalloonAppearDelay, 0, ContentBounds::kMaxShiftMs);
    visitor.Field("balloonShowDelay", balloonShowDelay, 0, ContentBounds::kMaxStepMs);
    visitor.Field("waitBalloonDelay", waitBalloonDelay, 0, ContentBounds::kMaxStepMs);
    visitor.Field("pickUpPhoneDelay", pickUpPhoneDelay, 0, ContentBounds::kMaxStepMs);
    visitor.Field("objectsToHideWhileWorking", objectsToHideWhileWorking);
    visitor.Field("phoneSpriteOff", phoneSpriteOff);
    visitor.Field("phoneSpriteOn", phoneSpriteOn);
    visitor.Field("phoneSpriteOnEV2", phoneSpriteOnEV2);
    visitor.Field("phoneSpriteOffEV2", phoneSpriteOffEV2);
    visitor.Field("phoneSprite", phoneSprite);
    visitor.Field("phoneStationParameters", phoneStationParameters);
    visitor.Field("canvas", canvas);
    visitor.Field("BalloonTemplate", BalloonTemplate);
    visitor.Field("gaugePoint", gaugePoint);
    visitor.Field("balloonPoint", balloonPoint);
    visitor.Field("DialogBalloonPoint", DialogBalloonPoint);
    visitor.Field("CurrentStep", CurrentStep, 1, ContentBounds::kMaxRepeats);
    visitor.Field("workGauge", workGauge);
    visitor.Field("zFix", zFix);
}

void PhoneObjective::Reflect(engine::Reflection<PhoneObjective>& r) {
    r.Add(engine::Method("Clicked", &PhoneObjective::Clicked));
    r.Add(engine::Method("setBlock", &PhoneObjective::setBlock, {"block"}));
}

void PhoneObjective::OnEnabled() {
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.startOfShift.AddListener(KTN::Listener::Of(this, &PhoneObjective::StartOfShift), this);
    events.phoneAppMinigameFinished.AddListener(
        KTN::Listener::Of(this, &PhoneObjective::OnPhoneMinigameFinished), this);
    events.cinematicPause.AddListener(KTN::Listener::Of(this, &PhoneObjective::CinematicShow), this);
    CanHeroWorkOn = false;
    onSprite = phoneSpriteOn;
    offSprite = phoneSpriteOff;
    SetPhone(false);
    // Called directly as well as by the event, so a phone enabled after the shift has begun still
    // starts.
    StartOfShift(nullptr);
    BaseObjective::OnEnabled();
}

void PhoneObjective::OnDisabled() {
    BaseObjective::OnDisabled();
    // The listeners were added with `this` as their owner, which lets one call remove them all.
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void PhoneObjective::OnDestroyed() {
    BaseObjective::OnDestroyed();
    KTN::CustomInvoke::StopAllRoutines(this);
}

int PhoneObjective::MaxCount() const {
    const ZEVPhone::RurodozChat* chat =
        _phoneObjectiveSettings ? _phoneObjectiveSettings->RurodozChat : nullptr;
    return chat ? static_cast<int>(chat->Dialogs.size()) : 0;
}

// Picks the sprite pair anew, so a change of IsPhoneEv2Buyed shows from the next start on.
// Routines are stopped before the new one starts, since the other order could stop DelayedStart
// too.
void PhoneObjective::StartOfShift(LevelComposition* /*composition*/) {
    onSprite = IsPhoneEv2Buyed() ? phoneSpriteOnEV2 : phoneSpriteOn;
    offSprite = IsPhoneEv2Buyed() ? phoneSpriteOffEV2 : phoneSpriteOff;
    KTN::CustomInvoke::StopAllRoutines(this);
    StartRoutine(DelayedStart());
}

// The ringing loop is a routine of its own, so both delays count from the same moment: with
// startDelay 5000 and waitBalloonDelay 1000, Initialize runs at 1000 and the first ring comes at
// 5000.
engine::Routine PhoneObjective::DelayedStart() {
    CanHeroWorkOn = false;
    StartRingingLoop(startDelay);
    co_await PausableWaitCinematic::After(waitBalloonDelay);
    Initialize();
}

// The steps are counted on the first call only; later calls go straight to the base class unless
// the phone is idle or has no steps.
void PhoneObjective::Initialize() {
    if (!Initialized) {
        Initialized = true;
        currentState(0);
        const LevelScheduler* scheduler = LevelScheduler::Instance();
        if (!CountSteps(scheduler ? scheduler->CurrentLevel : nullptr)) return;
    }
    if (idle) return;
    if (Steps <= 0) {
        StayIdle("it has no step to play");
        return;
    }
    BaseObjective::Initialize();
}

// Reads the settings and sets Steps, or makes the phone idle and returns false. A missing level
// and settings of another type both end as a null pointer and share one branch.
bool PhoneObjective::CountSteps(const LevelBalancing* level) {
    _phoneObjectiveSettings =
        dynamic_cast<PhoneObjectiveSettings*>(level ? level->ObjectiveSettings : nullptr);
    if (_phoneObjectiveSettings == nullptr) {
        StayIdle("the level's ObjectiveSettings are not PhoneObjectiveSettings");
        return false;
    }
    const ZEVPhone::RurodozChat* chat = _phoneObjectiveSettings->RurodozChat;
    Steps = chat ? static_cast<int>(chat->Dialogs.size()) : 0;
    if (Steps > 0) return true;
    StayIdle(chat ? fmt::format("RurodozChat '{}' has no dialogue", chat->GetName())
                  : std::string("RurodozChat is not set"));
    return false;
}

// Logs the reason and shuts the ringing down. `idle` is set first and makes SetWarningBubble
// refuse to show again, while the hiding call below still passes.
void PhoneObjective::StayIdle(const std::string& why) {
    engine::Debug::LogError(fmt::format("{} '{}': {}, the phone stays idle", TypeName(), name(), why));
    idle = true;
    stopRoutine = true;
    StopRoutine(ringingLoop);
    SetWarningBubble(false, 0);
}

// Leaves exactly the chosen state object active: value 1 of three turns on the second and turns
// off the others. A repeated or out-of-range value changes nothing, and empty slots are skipped.
void PhoneObjective::currentState(int value) {
    if (value == _cu || value < 0 || value >= static_cast<int>(states.size())) return;
    _cu = value;
    for (size_t i = 0; i < states.size(); ++i)
        if (engine::SceneObject* state = states[i]) state->SetActive(static_cast<int>(i) == value);
}

void PhoneObjective::StartRingingLoop(int firstDelay) {
    // Stopping the previous loop first keeps two loops from ringing against each other.
    StopRoutine(ringingLoop);
    ringingLoop = StartRoutine(RingingLoop(firstDelay));
}

// Only the first wait uses firstDelay. With firstDelay 5000, balloonShowDelay 8000 and
// warningBalloonAppearDelay 3000, the phone rings from 5000 to 13000 and again from 16000.
// stopRoutine is read again after each wait, as it may have been set meanwhile.
engine::Routine PhoneObjective::RingingLoop(int firstDelay) {
    int delay = firstDelay;
    while (true) {
        if (stopRoutine) co_return;
        co_await PausableWaitCinematic::After(delay);
        if (stopRoutine) co_return;
        clickBlock = false;
        SetWarningBubble(true, balloonShowDelay);
        co_await PausableWaitCinematic::After(balloonShowDelay);
        if (stopRoutine) co_return;
        // Between rings, clicks are ignored altogether instead of counting as mistakes.
        clickBlock = true;
        SetWarningBubble(false, 0);
        delay = warningBalloonAppearDelay;
    }
}

void PhoneObjective::SetWarningBubble(bool show, int fillTime) {
    // Only showing is refused; hiding must get through so that a balloon already open can be
    // closed.
    if (show && (idle || AllStepsDone())) return;
    ShowWarningBalloon(show, fillTime);
    SetPhone(show);
}

void PhoneObjective::ShowWarningBalloon(bool show, int fillTime) {
    // Closing first means a new balloon replaces the old one and `balloon` refers to one at most.
    CloseBalloon();
    if (show && BalloonTemplate != nullptr) {
        engine::Transform* parent = canvas.Get();
        const glm::vec3 point = balloonPoint.WorldPosition();
        // Position x and y come from balloonPoint, the depth from the canvas: canvas z -2 with
        // zFix 0.5 gives -1.5. Without a canvas the depth is zFix alone.
        const float z = (parent ? parent->GetPosition().z : 0.0f) + zFix;
        balloon = BalloonManager::CreateBalloonFromTemplate(BalloonTemplate, parent, {point.x, point.y, z},
                                                            fillTime);
    }
    // Set even when there is no template, so the phone can be clicked without a balloon.
    CanHeroWorkOn = show;
}

// Has three outcomes: a blocked click does nothing, a click during a ring starts the step, and any
// other click raises heroMistake.
void PhoneObjective::Clicked() {
    if (clickBlock) return;
    if (CanHeroWorkOn) {
        // Both flags are set before the event is raised, so a second click cannot start the same
        // step again.
        clickBlock = true;
        stopRoutine = true;
        // The loop stops at once: it must not close the balloon or ring again during the step.
        StopRoutine(ringingLoop);
        KTN::GameEventSystem::Events().objectiveClicked.Invoke(this);
        return;
    }
    KTN::GameEventSystem::Events().heroMistake.Invoke(this);
}

GameButton::ParamList PhoneObjective::CreateStateParams() {
    // Stops the balloon's fill once the click has been accepted, as the loop that timed it has
    // been stopped.
    if (TimedBalloon* shown = balloon.Get()) shown->FreezeImageFill();
    return {std::make_shared<WorkOnObjectiveStateParam>(this)};
}

void PhoneObjective::CloseBalloon() {
    if (TimedBalloon* shown = balloon.Get()) shown->Close(false);
    balloon = nullptr;
}

void PhoneObjective::ShowObjects(bool show) {
    for (engine::SceneObject* object : objectsToHideWhileWorking)
        if (object != nullptr) object->SetActive(show);
}

void PhoneObjective::SetPhone(bool enable) {
    if (engine::SpriteRenderer* renderer = phoneSprite.Get())
        renderer->sprite = enable ? onSprite : offSprite;
}

void PhoneObjective::CinematicShow(bool pause) {
    ShowObjects(!pause);
}

engine::Routine PhoneObjective::PickUp() {
    // The objective may be destroyed during the wait, and the frame would then hold a dangling
    // `this`; members are touched again only after `self` is tested.
    engine::Ref<PhoneObjective> self = this;
    CloseBalloon();
    ShowObjects(false);
    CanHeroWorkOn = false;
    if (BalloonManager* balloons = phoneStationParameters ? BalloonManager::Instance() : nullptr)
        thinkingBalloon =
            balloons->CreateStationBalloon(DialogBalloonPoint.WorldPosition(), phoneStationParameters);
    co_await PausableWaitCinematic::After(pickUpPhoneDelay);
    if (!self) co_return;
    if (StationBalloon* thinking = thinkingBalloon.Get()) thinking->Close(false);
    thinkingBalloon = nullptr;
}

// Plays the current step's dialogue and returns once the popup is gone. It does not count the step
// itself: that is done by OnPhoneMinigameFinished.
engine::Routine PhoneObjective::Work(CharacterBehaviour* /*worker*/) {
    engine::Ref<PhoneObjective> self = this;
    const ZEVPhone::RurodozChat* chat =
        _phoneObjectiveSettings ? _phoneObjectiveSettings->RurodozChat : nullptr;
    co_await PickUp();
    if (!self) co_return;
    // CurrentStep counts from 1 and Dialogs from 0, so step 3 plays Dialogs[2].
    const int index = CurrentStep - 1;
    if (chat == nullptr || index < 0 || index >= static_cast<int>(chat->Dialogs.size())) {
        engine::Debug::LogError(
            fmt::format("PhoneObjective '{}': no dialogue for step {}", name(), CurrentStep));
        ShowObjects(true);
        SetPhone(false);
        co_return;
    }
    const KTN::PopupList* list = KTN::PopupManager::popupList();
    ZEVPhone::PhoneRurodozMessenger* messenger =
        KTN::PopupManager::PopWindow(list ? list->PhoneRurodozMessengerPopup : nullptr);
    phoneRurodozMessenger = messenger;
    if (messenger == nullptr) {
        engine::Debug::LogError(
            fmt::format("PhoneObjective '{}': no chat popup opens for step {}", name(), CurrentStep));
    } else {
        // Set before messaging starts, so a finish event raised from within StartMessaging already
        // counts for this step.
        chatOpen = true;
        messenger->Init(chat->ChatId, chat->Dialogs[static_cast<size_t>(index)], chat->HeroCorrespondent,
                        false);
        messenger->StartMessaging();
        while (true) {
            // Polled once per frame; the loop ends when the popup is destroyed or inactive, or
            // when the objective itself is gone, which the check after the loop tells apart.
            const ZEVPhone::PhoneRurodozMessenger* open = self ? self->phoneRurodozMessenger.Get() : nullptr;
            if (open == nullptr || !open->GetSceneObject()->ActiveInHierarchy()) break;
            co_await engine::WaitForNextFrame{};
        }
        if (!self) co_return;
    }
    ShowObjects(true);
    SetPhone(false);
}

void PhoneObjective::OnPhoneMinigameFinished() {
    // Only the chat this objective opened ends a step: a chat of a cinematic does not.
    if (!chatOpen) return;
    // Cleared before the step is finished, so a repeated event cannot count the step twice.
    chatOpen = false;
    FinishWork();
}

void PhoneObjective::FinishWork() {
    StartRoutine(FillGauge());
    KTN::GameEventSystem::Events().OnEventSmcScore.Invoke(this);
    // Clicked left this set, and a new ringing loop would return at its first check if it stayed
    // so.
    stopRoutine = false;
    ++CurrentStep;
    // Tested after the increment, so CurrentStep already names the step to come.
    if (AllStepsDone()) {
        ShowObjects(true);
        End(true);
        stopRoutine = true;
        return;
    }
    StartRingingLoop(warningBalloonAppearDelay);
}

// Fills the share of one step: with Steps 4 and CurrentStep 2, from 0.25 to 0.5. Both bounds are
// worked out once, before the first wait, so a later change of CurrentStep does not move them.
engine::Routine PhoneObjective::FillGauge() {
    // At least 1, so that no division by zero occurs when there are no steps.
    const float count = static_cast<float>(std::max(Steps, 1));
    const float upper = static_cast<float>(CurrentStep) / count;
    float value = static_cast<float>(CurrentStep - 1) / count;
    while (value < upper) {
        co_await engine::WaitForEndOfFrame{};
        // The last report lands on the step's bound rather than a hundredth past it.
        value = std::min(value + kGaugeStep, upper);
        SetProgress(value);
    }
}
