/*
 * Shows a pet at one hiding place after another and counts the taps that catch it. The start of
 * the shift runs Initialize, which settles the pet, the catch count and the delays, and then
 * starts the appearance routine. That routine waits, shows the pet, hides it and starts its own
 * successor, so petAppearRoutine has to hold the latest handle for a tap or a pause to stop the
 * chain. The ready flag keeps the shift start, pauses and resumes from acting on an objective that
 * was not set up.
 */
#include "level/objectives/CatchPetObjective.h"

#include "app/data/LevelBalancing.h"
#include "engine/Animator.h"
#include "engine/EnumField.h"
#include "engine/FieldVisitor.h"
#include "engine/LogCheck.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/WaitForMilliseconds.h"
#include "level/LevelScheduler.h"
#include "level/objectives/ObjectiveGauge.h"

void CatchPetObjectiveSettings::Describe(engine::FieldVisitor& visitor) {
    BaseObjectiveSettings::Describe(visitor);
    engine::EnumField(visitor, "petType", petType, PetType::Froggy, PetType::Cat);
    visitor.Field("catches", catches);
    visitor.Field("startDelay", startDelay);
    visitor.Field("appearDelay", appearDelay);
    visitor.Field("stayDelay", stayDelay);
}

void CatchPetObjective::CatchPetInfo::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("PetType", PetType);
    visitor.Field("PetTransform", PetTransform);
    visitor.Field("PetAnimator", PetAnimator);
    visitor.Field("GameButton", GameButton);
    visitor.Field("AnimatorShowTrigger", AnimatorShowTrigger);
    visitor.Field("AnimatorHideTrigger", AnimatorHideTrigger);
}

void CatchPetObjective::Describe(engine::FieldVisitor& visitor) {
    BaseObjective::Describe(visitor);
    visitor.Field("petPositions", petPositions);
    visitor.Field("defaultCatchesCount", defaultCatchesCount);
    visitor.Field("petInfos", petInfos);
    visitor.Field("startDelay", startDelay);
    visitor.Field("appearDelay", appearDelay);
    visitor.Field("stayDelay", stayDelay);
}

void CatchPetObjective::OnEnabled() {
    BaseObjective::OnEnabled();
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    auto context = KTN::GameEventSystem::Context(this);
    // OnDisabled removes these listeners again in one call, so enabling the component once more
    // does not double them.
    events.startOfShift.AddListener(KTN::Listener::Of(this, &CatchPetObjective::StartOfShift));
    events.gameButtonClicked.AddListener(KTN::Listener::Of(this, &CatchPetObjective::OnGameButtonClicked));
    events.miniGameStarted.AddListener(KTN::Listener::Of(this, &CatchPetObjective::OnMiniGameStarted));
    events.phoneOpened.AddListener(KTN::Listener::Of(this, &CatchPetObjective::PauseObjective));
    events.miniGameFinished.AddListener(KTN::Listener::Of(this, &CatchPetObjective::OnMiniGameFinished));
    events.phoneClosed.AddListener(KTN::Listener::Of(this, &CatchPetObjective::ResumeObjective));
}

void CatchPetObjective::OnDisabled() {
    BaseObjective::OnDisabled();
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

CatchPetObjective::CatchPetInfo* CatchPetObjective::GetPet(CatchPetObjectiveSettings::PetType petType) {
    for (CatchPetInfo& info : petInfos)
        if (info.PetType == petType) return &info;
    return nullptr;
}

void CatchPetObjective::Initialize() {
    // Cleared before the checks, so leaving early keeps the shift start, pausing and resuming
    // without effect.
    ready = false;
    ENGINE_FAIL_IF(petInfos.empty(), "CatchPet objective requires at least 1 pet assigned in pet infos!");
    if (petPositions.empty()) {
        // No place to show the pet at: nothing is shown or run.
        engine::Debug::LogError(GetSceneObject()->GetName() + ": CatchPet objective has no petPositions");
        return;
    }
    const LevelScheduler* scheduler = LevelScheduler::Instance();
    const LevelBalancing* level = scheduler ? scheduler->CurrentLevel : nullptr;
    objectiveSettings = LevelObjectiveSettings<CatchPetObjectiveSettings>(level);
    if (objectiveSettings) {
        catchesMaxCount = objectiveSettings->catches;
        startDelay = objectiveSettings->startDelay;
        appearDelay = objectiveSettings->appearDelay;
        stayDelay = objectiveSettings->stayDelay;
        petToCatch = GetPet(objectiveSettings->petType);
    } else {
        // Without usable settings only the count and the pet need choosing, because the delays
        // already hold the component's own values.
        catchesMaxCount = defaultCatchesCount;
        petToCatch = GetPet(petInfos.front().PetType);
    }
    ready = true;
    BaseObjective::Initialize();
}

void CatchPetObjective::StartOfShift(LevelComposition* /*composition*/) {
    Initialize();
    if (ready) StartAppearing(startDelay);
}

void CatchPetObjective::StartAppearing(int delay) {
    petAppearRoutine = StartRoutine(PetAppearRoutine(delay));
}

// One appearance and the start of the next. With delays of 1000 to start, 2000 to stay and 6000 to
// appear, the pet shows at about 1 s, hides at 3 s and shows again at 9 s.
engine::Routine CatchPetObjective::PetAppearRoutine(int delay) {
    co_await KTN::WaitForMilliseconds(delay);
    const int count = static_cast<int>(petPositions.size());
    engine::Transform* place =
        count > 0 ? petPositions[static_cast<size_t>(currentPosition % count)].Get() : nullptr;
    // The position advances even when this place is missing, so an empty entry costs one turn and
    // does not hold up the rest. With three places the turns use 0, 1, 2, 0 and so on.
    ++currentPosition;
    if (petToCatch != nullptr && place != nullptr) {
        if (engine::Transform* pet = petToCatch->PetTransform.Get()) pet->SetPosition(place->GetPosition());
        // A pet left showing by a pause moves on: the place it leaves is not tappable any more.
        if (::GameButton* left = petToCatch->GameButton.Get()) left->SetEnabled(false);
        // Clicks are matched against this button, so it has to follow the pet. A place without a
        // game button shows the pet but takes no tap.
        petToCatch->GameButton = place->GetComponent<::GameButton>();
        SetPetActive(true);
    }
    co_await KTN::WaitForMilliseconds(stayDelay);
    SetPetActive(false);
    // The successor's handle replaces this routine's own just before this one ends.
    StartAppearing(appearDelay);
}

// With an animator, hiding only fires the trigger and leaves the object active for the animation
// to play; without one, the object itself is switched.
void CatchPetObjective::SetPetActive(bool active) {
    if (petToCatch == nullptr) return;
    if (::GameButton* button = petToCatch->GameButton.Get()) button->SetEnabled(active);
    engine::Transform* pet = petToCatch->PetTransform.Get();
    if (engine::Animator* animator = petToCatch->PetAnimator.Get()) {
        // The object goes active before the show trigger, so the animation has an active object to
        // play on.
        if (active && pet) pet->GetSceneObject()->SetActive(true);
        animator->SetTrigger(active ? petToCatch->AnimatorShowTrigger : petToCatch->AnimatorHideTrigger);
    } else if (pet) {
        pet->GetSceneObject()->SetActive(active);
    }
}

void CatchPetObjective::OnGameButtonClicked(::GameButton* button) {
    // The event reports other game buttons too, so only the enabled button of the pet's current
    // place counts.
    if (petToCatch == nullptr || button == nullptr || !button->IsEnabled() ||
        petToCatch->GameButton.Get() != button)
        return;
    button->SetEnabled(false);
    SetPetActive(false);
    // The routine is still waiting out its stay; left running, it would hide the pet again and
    // start a second chain beside the one started below.
    StopRoutine(petAppearRoutine);
    petAppearRoutine = {};
    ++catchesCount;
    const int max = MaxCount();
    // The first of 4 catches sets the gauge to 0.25; a maximum of 0 shows it full instead of
    // dividing by zero.
    if (ObjectiveGauge* opened = Gauge())
        opened->SetProgress(max > 0 ? static_cast<float>(catchesCount) / static_cast<float>(max) : 1.0f);
    if (catchesCount == max)
        End(true);
    else
        StartAppearing(appearDelay);
}

void CatchPetObjective::OnMiniGameStarted(MiniGame* /*game*/) {
    PauseObjective();
}

void CatchPetObjective::OnMiniGameFinished(MiniGame* /*game*/) {
    ResumeObjective();
}

void CatchPetObjective::PauseObjective() {
    if (isFinished || !ready) return;
    // Only the routine stops: a pet already in view stays there until the next appearance moves
    // it.
    StopRoutine(petAppearRoutine);
    petAppearRoutine = {};
}

void CatchPetObjective::ResumeObjective() {
    if (isFinished || !ready) return;
    // A resume can come without a pause before it, or twice when both the phone and a minigame
    // close; the check keeps a second chain from starting.
    if (!petAppearRoutine.IsRunning()) StartAppearing(startDelay);
}

void CatchPetObjective::End(bool success) {
    BaseObjective::End(success);
    if (success) InvokeFirstProgressEvent();
}
