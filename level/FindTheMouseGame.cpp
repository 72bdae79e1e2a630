/*
 * Runs a hide-and-seek mouse through a shift. The level's loading supplies the shift's length, and
 * the start of the shift hands it to `appearances`, whose events call Show and Hide. A tap reaches
 * Found through the hit area only while the mouse is out. Found counts the catch, saves a new best
 * for the level and tells the listeners; once enough are caught it stops every routine, the
 * schedule included. Two flags keep this in order: `hidden` concerns the current appearance,
 * `found` the whole shift.
 */
#include "level/FindTheMouseGame.h"

#include "app/data/GameParameters.h"
#include "app/data/LevelBalancing.h"
#include "app/ui/Pointable.h"
#include "engine/Animator.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/PlayerData.h"
#include "framework/SFXSingletonPlayer.h"
#include "level/LevelComposition.h"
#include "level/LevelScheduler.h"
#if GAME_DEVELOPMENT
#include "engine/MethodBinding.h"
#include "framework/debug/CheatFunction.h"
#include "framework/debug/CheatMessages.h"
#include "level/clock/WaitForLevelTime.h"
#endif

namespace {
// Seconds of one idle pause of the shown mouse.
constexpr float kIdleSeconds = 1.0f;

// Takes a pointer to a member, so the caller names the sound and the parameters are looked up only
// here. Without them nothing plays.
void PlayOnMinigameGroup(KTN::SFX* GameParameters::*sound) {
    if (const GameParameters* parameters = GameParameters::Instance())
        KTN::SFXSingletonPlayer::StaticPlay(parameters->*sound, parameters->miniGameAMG);
}
}  // namespace

void FindTheMouseGame::Describe(engine::FieldVisitor& visitor) {
    KTN::KTNComponent::Describe(visitor);
    visitor.Field("appearances", appearances);
    visitor.Field("messageMouseFound", messageMouseFound);
    visitor.Field("idlesAmount", idlesAmount);
    visitor.Field("blocked", blocked);
    visitor.Field("mouseDurationModifyer", mouseDurationModifyer);
    visitor.Field("animator", animator);
    visitor.Field("carlsNests", carlsNests);
    visitor.Field("pointable", pointable);
}

std::string FindTheMouseGame::BestKey(const std::string& balancingName) {
    return PREFS_BEST_KEY + balancingName;
}

void FindTheMouseGame::OnCreated() {
    // References already set are kept; these are only fallbacks.
    if (!animator) animator = GetComponent<engine::Animator>();
    if (!carlsNests) carlsNests = CarlsNests::Instance();
}

void FindTheMouseGame::OnEnabled() {
    Hide();
    // Removing first keeps one binding however often the mouse is enabled.
    if (KTN::Pointable* hitArea = pointable.Get()) {
        hitArea->OnPointerClicked.RemoveListener<&FindTheMouseGame::Tap>(this);
        hitArea->OnPointerClicked.AddListener<&FindTheMouseGame::Tap>(this);
    }
    auto context = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.startOfShift.AddListener(KTN::Listener::Of(this, &FindTheMouseGame::OnStartOfShift));
    events.levelLoaded.AddListener(KTN::Listener::Of(this, &FindTheMouseGame::OnLevelLoaded));
    events.tutorialFinished.AddListener(KTN::Listener::Of(this, &FindTheMouseGame::OnTutorFinished));
    events.mouseUpgrade.AddListener(KTN::Listener::Of(this, &FindTheMouseGame::OnMouseUpgrade));
}

void FindTheMouseGame::OnDisabled() {
    // The tap binding sits on the hit area and not in the event system, so the call below would
    // not remove it.
    if (KTN::Pointable* hitArea = pointable.Get())
        hitArea->OnPointerClicked.RemoveListener<&FindTheMouseGame::Tap>(this);
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void FindTheMouseGame::OnLevelLoaded(LevelComposition* level) {
    // A level without balancing leaves the previous duration in place. OnStartOfShift passes on
    // this value, so the level must be loaded before its shift starts.
    if (level != nullptr && level->balancing != nullptr) shiftDuration = level->balancing->serviceDuration;
}

void FindTheMouseGame::OnStartOfShift(LevelComposition* levelCompo) {
    if (blocked) return;
    const LevelBalancing* balancing = levelCompo != nullptr ? levelCompo->balancing : nullptr;
    showTotalTimes = balancing != nullptr ? balancing->frogsAmount : 0;
    foundTimes = 0;
    found = false;
    // There must be at least as many appearances as catches asked for, or the goal could not be
    // reached: 3 appearances with 5 to catch become 5.
    if (appearances.appearanceCount < showTotalTimes) appearances.appearanceCount = showTotalTimes;
    // Both listeners are added before Tick starts, so that the first appearance is not missed.
    appearances.show.AddListener(KTN::Listener::Of(this, &FindTheMouseGame::Show));
    appearances.hide.AddListener(KTN::Listener::Of(this, &FindTheMouseGame::Hide));
    StartRoutine(appearances.Tick(shiftDuration));
}

void FindTheMouseGame::OnTutorFinished() {
    const GameParameters* parameters = GameParameters::Instance();
    const LevelScheduler* scheduler = LevelScheduler::Instance();
    // The check for a missing tutorial level matters: without it, a null current level would equal
    // a null tutorial level and block the game.
    if (parameters == nullptr || scheduler == nullptr || parameters->MouseTutorLevel == nullptr) return;
    if (scheduler->CurrentLevel == parameters->MouseTutorLevel) blocked = true;
}

void FindTheMouseGame::Show() {
    // Without nests (an error line said so) the mouse shows where it stands.
    if (CarlsNests* nests = carlsNests.Get()) {
        if (const CarlsNests::CarlsNestInfo* nest = nests->GetNest()) {
            // A copy, so `currentNest` does not depend on the nest list afterwards.
            currentNest = *nest;
            if (engine::Transform* point = nest->Point.Get())
                GetTransform()->SetPosition(point->GetPosition());
        }
    }
    // From here on a tap counts, until Hide or Found sets it again.
    hidden = false;
    if (engine::Animator* mouse = animator.Get()) mouse->SetTrigger("Show");
    PlayOnMinigameGroup(&GameParameters::mousePopsSFX);
    // Ends the idling of an earlier appearance, so that two such routines never run together.
    StopIdle();
    idleRoutine = StartRoutine(Idling());
}

void FindTheMouseGame::Hide() {
    // After a catch the schedule may still call Hide for the same appearance; the mouse is already
    // marked hidden then, so no "Hide" trigger follows "Found".
    if (hidden) return;
    hidden = true;
    if (engine::Animator* mouse = animator.Get()) mouse->SetTrigger("Hide");
    StopIdle();
}

void FindTheMouseGame::Found() {
    if (found) return;
    ++foundTimes;
    if (engine::Animator* mouse = animator.Get()) mouse->SetTrigger("Found");
    StopIdle();
    PlayOnMinigameGroup(&GameParameters::mouseCatchedSFX);
    const LevelScheduler* scheduler = LevelScheduler::Instance();
    if (scheduler != nullptr && scheduler->CurrentLevel != nullptr) {
        const std::string key = BestKey(scheduler->CurrentLevel->GetName());
        // Written only when beaten: with a stored best of 2, the first two catches save nothing
        // and the third saves 3.
        if (KTN::PlayerData::LoadInt(key, 0) < foundTimes) KTN::PlayerData::SaveInt(key, foundTimes);
    }
    // The handlers may destroy the mouse: what follows reads it only while it lives.
    engine::Ref<FindTheMouseGame> self = this;
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.mouseFound.Invoke(this);
    events.mouseFoundAchievement.Invoke();
    if (!self) return;
    // Makes Tap ignore the caught mouse until the next Show.
    hidden = true;
    // With 3 to catch, the first two leave the schedule running and the third ends it. `found`
    // then turns away later calls, until the next shift clears it.
    if (foundTimes >= showTotalTimes) {
        found = true;
        StopAllRoutines();
    }
}

void FindTheMouseGame::Tap() {
    if (!hidden) Found();
}

engine::Routine FindTheMouseGame::Idling() {
    // With 3 idles, they come about one, two and three seconds after the mouse shows; Hide, Found
    // or a new Show cuts the series short.
    for (int i = 0; i < idlesAmount; ++i) {
        co_await engine::WaitForSeconds{kIdleSeconds};
        Idle();
    }
}

void FindTheMouseGame::StopIdle() {
    StopRoutine(idleRoutine);
}

#if GAME_DEVELOPMENT
void FindTheMouseGame::CheatShowForDuration() {
    // Stops the regular schedule as well, so it cannot hide the mouse or move it during the cheat.
    StopAllRoutines();
    StartRoutine(ShowingForDuration());
}

engine::Routine FindTheMouseGame::ShowingForDuration() {
    // One short of the goal, so a single tap completes the game: with 3 to catch, the count goes
    // from 2 to 3. That catch stops this routine too, and the Hide below is not reached.
    foundTimes = showTotalTimes - 1;
    Show();
    co_await KTN::WaitForDurationInLevel(appearances.appearanceDuration);
    Hide();
}

void FindTheMouseGame::ShowMouse() {
    if (FindTheMouseGame* mouse = engine::Runtime::Current().FindObjectOfType<FindTheMouseGame>()) {
        mouse->CheatShowForDuration();
        return;
    }
    CheatMessages::Display("<color=red>No active mouse found</color>", 0.0f);
}

void FindTheMouseGame::Reflect(engine::Reflection<FindTheMouseGame>& r) {
    r.Add(KTN::Cheat(engine::StaticMethod("ShowMouse", &FindTheMouseGame::ShowMouse),
                     KTN::CheatCategory::InGame));
}
#endif
