/*
 * Runs a queue of visitors through walking in, asking, being answered and leaving, one at a time.
 * StartOfShift makes the visitors from the level's dialog data, and MoveNextDialogCharacter takes
 * the front one and starts Arrival. From there events carry the step: the arrival starts Settling,
 * an accepted tap leads to the playable, and the end of the cinematic starts Leaving, which calls
 * MoveNextDialogCharacter again. The flag clicked spans the time from the accepted tap to the end
 * of the cinematic, and handlers test it to drop events that belong to another phase.
 */
#include "level/objectives/OverlayDialogObjective.h"

#include <fmt/format.h>

#include <exception>

#include "app/data/LevelBalancing.h"
#include "app/data/PlayableSettingsAsset.h"
#include "app/effects/WorkClock_Gameplay.h"
#include "app/ui/Pointable.h"
#include "characters/AnchorPoint.h"
#include "characters/Character.h"
#include "characters/Customer.h"
#include "characters/ExitState.h"
#include "characters/Hero.h"
#include "characters/IdleState.h"
#include "characters/MoveToParam.h"
#include "characters/MoveToState.h"
#include "characters/ParamForState.h"
#include "engine/FieldVisitor.h"
#include "engine/LogCheck.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "level/LevelComposition.h"
#include "level/LevelScheduler.h"
#include "level/clock/CustomInvoke.h"
#include "level/clock/LevelClock.h"
#include "stations/Inventory.h"
#include "stations/Product.h"
#include "stations/Service.h"
#include "stations/ServiceBalloon.h"
#include "stations/Station.h"
#include "stations/bar/BarTableStation.h"
#include "story/cinematics/CineDirectorController.h"
#include "story/cinematics/PausableWaitCinematic.h"
#include "story/dialogues/BalloonManager.h"

namespace {
// Share of the whole ring added per frame, so a full ring takes about 20 frames and the speed
// follows the frame rate, not the level clock.
constexpr float kGaugeStep = 0.05f;
// Level milliseconds between the visitor's arrival and the balloon.
constexpr int kSettleTime = 500;

// A wait until the level clock has gone `ms` past now; it also holds while the in-level cinematic pauses.
std::shared_ptr<PausableWaitCinematic> LevelWait(int ms) {
    return PausableWaitCinematic::After(ms);
}
}  // namespace

void OverlayDialogObjectiveSettings::Describe(engine::FieldVisitor& visitor) {
    BaseObjectiveSettings::Describe(visitor);
    visitor.Field("dialogInfo", dialogInfo);
}

int OverlayDialogObjectiveSettings::GetObjectiveSteps() const {
    return dialogInfo ? static_cast<int>(dialogInfo->DialogCharacters.size()) : 0;
}

void OverlayDialogObjective::Describe(engine::FieldVisitor& visitor) {
    BaseObjective::Describe(visitor);
    visitor.Field("TargetPoint", TargetPoint);
    visitor.Field("ExitPoint", ExitPoint);
    visitor.Field("SpawnPlace", SpawnPlace);
    visitor.Field("dialogService", dialogService);
    visitor.Field("heroEarDrop", heroEarDrop);
    visitor.Field("askedProduct", askedProduct);
    visitor.Field("eardropAnimation", eardropAnimation);
    visitor.Field("canvasForTimer", canvasForTimer);
    visitor.Field("clickTemplate", clickTemplate);
    visitor.Field("heroListeningTime", heroListeningTime);
}

void OverlayDialogObjective::OnEnabled() {
    BaseObjective::OnEnabled();
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.serviceBalloonClicked.AddListener(KTN::Listener::Of(this, &OverlayDialogObjective::BalloonClicked),
                                             this);
    events.inGameCinematicFinished.AddListener(
        KTN::Listener::Of(this, &OverlayDialogObjective::OnObjectiveComplete), this);
    events.startOfShift.AddListener(KTN::Listener::Of(this, &OverlayDialogObjective::StartOfShift), this);
    events.heroArrivdAtPoint.AddListener(
        KTN::Listener::Of(this, &OverlayDialogObjective::HeroArrivedToStation), this);
    events.endOfShift.AddListener(KTN::Listener::Of(this, &OverlayDialogObjective::ForceFinish), this);
    // This event belongs to MoveToState as a whole, not to one visitor, so the handler has to pick
    // out its own character.
    MoveToState::ArrivedEvent().AddListener(
        KTN::Listener::Of(this, &OverlayDialogObjective::CustomerArrivedAtPoint), this);
}

void OverlayDialogObjective::OnDisabled() {
    BaseObjective::OnDisabled();
    MoveToState::ArrivedEvent().RemoveListener(
        KTN::Listener::Of(this, &OverlayDialogObjective::CustomerArrivedAtPoint));
}

// Null when no visitor is current and also when the visitor's object has gone. The routines
// therefore ask again after each wait instead of keeping the pointer from before it.
Customer* OverlayDialogObjective::CurrentCustomer() const {
    return currentDialogCharacter ? currentDialogCharacter->Behaviour.Get() : nullptr;
}

void OverlayDialogObjective::StartOfShift(LevelComposition* composition) {
    DisableHightTeaPointables();
    const LevelScheduler* scheduler = LevelScheduler::Instance();
    // The scheduler's current level wins; the composition's balancing serves only when there is no
    // scheduler or it has no level.
    const LevelBalancing* level = scheduler && scheduler->CurrentLevel ? scheduler->CurrentLevel
                                  : composition                        ? composition->balancing
                                                                       : nullptr;
    const auto* settings = LevelObjectiveSettings<const OverlayDialogObjectiveSettings>(level);
    currentDialogInfo = settings ? settings->dialogInfo : nullptr;
    ENGINE_FAIL_IF(currentDialogInfo == nullptr,
                   fmt::format("Dialog objective don't have dialog info for this balance = {0}",
                               composition ? composition->Name() : std::string("null")));
    currentCharacters.clear();
    for (const DialogCharacter& entry : currentDialogInfo->DialogCharacters) {
        const Customer* visitorTemplate = entry.Behaviour.Get();
        if (visitorTemplate == nullptr) {
            engine::Debug::LogError(
                fmt::format("OverlayDialogObjective '{}': a DialogCharacters entry of '{}' "
                            "has no Behaviour",
                            name(), currentDialogInfo->GetName()));
            continue;
        }
        Customer* made = engine::Instantiate(visitorTemplate);
        made->IsDummy = true;
        made->GetSceneObject()->SetName(visitorTemplate->GetSceneObject()->GetName());
        made->GetTransform()->SetPosition(SpawnPlace.WorldPosition());
        currentCharacters.push_back({made, entry.AppearDelay, entry.ExitDelay});
    }
    // Counts the visitors made, not the entries listed: four entries of which one has no Behaviour
    // give 3, so each visit fills a third of the ring. Set before Initialize, which opens the
    // gauge.
    steps = maxCount = static_cast<int>(currentCharacters.size());
    if (currentCharacters.empty()) {
        // Nothing to visit: the objective stays idle rather than succeeding for free.
        engine::Debug::LogError(fmt::format("OverlayDialogObjective '{}': DialogCharacters of '{}' is empty",
                                            name(), currentDialogInfo->GetName()));
        return;
    }
    Initialize();
    MoveNextDialogCharacter();
}

void OverlayDialogObjective::MoveNextDialogCharacter() {
    if (currentCharacters.empty()) {
        // ForceFinish may already have ended the objective while the last visitor was still
        // leaving, hence the test before ending it here.
        if (!IsFinished()) End(true);
        return;
    }
    currentDialogCharacter = currentCharacters.front();
    // The current visitor is out of the queue from here on, so an empty queue means that the
    // current one is the last. ForceFinish relies on this.
    currentCharacters.erase(currentCharacters.begin());
    if (Customer* visitor = CurrentCustomer()) {
        if (currentDialogInfo->Seated) visitor->ForceSeated = true;
        if (const FacialExpression* face = currentDialogInfo->FacialExpression.Get())
            if (Character* character = visitor->GetCharacter()) character->BlendInFacialExpression(face);
    }
    StartRoutine(Arrival());
}

engine::Routine OverlayDialogObjective::Arrival() {
    co_await engine::WaitForEndOfFrame{};
    // The frame's end has passed since the start, so the current visitor is checked again before
    // its delay is read.
    if (!currentDialogCharacter) co_return;
    const std::shared_ptr<PausableWaitCinematic> wait = LevelWait(currentDialogCharacter->AppearDelay);
    co_await wait;
    // A cinematic playing now keeps the character at the spawn place.
    if (CineDirectorController::CinePlaying()) co_return;
    Customer* visitor = CurrentCustomer();
    const AnchorPoint* target = TargetPoint.First();
    if (visitor == nullptr || target == nullptr) co_return;
    visitor->MoveTo(std::make_shared<MoveToParam>(*target));
    // Queued behind the walk, so the visitor stands idle once it has reached the target point.
    visitor->EnqueueStateParam(std::make_shared<ParamForState<IdleState>>());
}

// Arrivals of other characters are dropped here. So is a visitor reaching the exit, because
// Leaving has cleared the current character by then. The clicked test keeps an answered visitor
// from getting a second balloon.
void OverlayDialogObjective::CustomerArrivedAtPoint(CharacterBehaviour* character) {
    const Customer* visitor = CurrentCustomer();
    if (visitor == nullptr || character != static_cast<const CharacterBehaviour*>(visitor) || clicked) return;
    StartRoutine(Settling());
}

engine::Routine OverlayDialogObjective::Settling() {
    co_await engine::WaitForEndOfFrame{};
    if (Customer* visitor = CurrentCustomer())
        visitor->SetLookAt(100.0f * TargetPoint.WorldDirection(), false);
    const std::shared_ptr<PausableWaitCinematic> wait = LevelWait(kSettleTime);
    co_await wait;
    Customer* visitor = CurrentCustomer();
    BalloonManager* manager = BalloonManager::Instance();
    Character* character = visitor ? visitor->GetCharacter() : nullptr;
    if (character == nullptr || manager == nullptr) co_return;
    ServiceBalloon* made = manager->CreateServiceBalloon(character->GetBalloonAnchorPosition(), dialogService,
                                                         ServiceBalloonType::Common);
    balloon = made;
    // Ties the balloon to its visitor; BalloonClicked accepts only a tap that carries the current
    // one.
    if (made != nullptr) made->Customer = visitor;
}

void OverlayDialogObjective::BalloonClicked(Customer* customer) {
    if (!currentDialogCharacter || levelFinished || customer == nullptr || customer != CurrentCustomer() ||
        clicked)
        return;
    const Inventory* inventory = Inventory::Current();
    if (inventory == nullptr || !inventory->Contains(askedProduct)) {
        // A tap without the product counts as a mistake but leaves clicked false, so the player
        // can fetch the product and tap again.
        KTN::GameEventSystem::Events().heroMistake.Invoke(this);
        return;
    }
    // Set before the hero walks or the playable starts: further taps are then ignored, and
    // OnObjectiveComplete accepts the end of the cinematic only while this is true.
    clicked = true;
    if (heroEarDrop) {
        HeroGoToStation();
        return;
    }
    SummonStepPlayable();
}

// The playables come from the balancing named by the dialog data, indexed by currentStep. With
// three entries, steps 0 to 2 can play and step 3 returns here. A playable that throws is logged
// with its step, and the exception goes no further.
void OverlayDialogObjective::SummonStepPlayable() {
    const LevelBalancing* dialogLevel = currentDialogInfo ? currentDialogInfo->Balance.Get() : nullptr;
    if (dialogLevel == nullptr || currentStep < 0 ||
        currentStep >= static_cast<int>(dialogLevel->IngamePlayableData.size()))
        return;
    PlayableSettingsAsset* playable = dialogLevel->IngamePlayableData[static_cast<size_t>(currentStep)];
    if (playable == nullptr) return;
    try {
        playable->SummonPlayable();
    } catch (const std::exception& error) {
        engine::Debug::LogError(
            fmt::format("OverlayDialogObjective '{}': the playable of step {} cannot play: {}", name(),
                        currentStep, error.what()));
    }
}

void OverlayDialogObjective::HeroGoToStation() {
    Hero* hero = Hero::Instance();
    const AnchorPoint* point = heroPoints.First();
    if (hero == nullptr || point == nullptr) return;
    // Kept as the identity of this walk: HeroArrivedToStation compares the pointer to tell it from
    // the hero's other walks.
    heroMoveParam = std::make_shared<MoveToParam>(*point);
    hero->EnqueueStateParam(heroMoveParam);
}

void OverlayDialogObjective::HeroArrivedToStation(MoveToParam* param) {
    // The null test is needed besides the comparison: before the first walk heroMoveParam is empty
    // too, and two null pointers would match.
    if (param == nullptr || param != heroMoveParam.get()) return;
    CloseBalloon();
    KTN::GameEventSystem::Events().inventoryProductConsumed.Invoke(askedProduct);
    SummonStepPlayable();
}

void OverlayDialogObjective::CloseBalloon() {
    if (ServiceBalloon* shown = balloon.Get()) shown->Close(false);
}

void OverlayDialogObjective::OnObjectiveComplete() {
    // Only the end of this step's playable moves the visitors on: another in-level cinematic does not.
    if (!clicked || !currentDialogCharacter) return;
    // Cleared first, so a second cinematic end during the same departure does not start Leaving
    // again.
    clicked = false;
    StartRoutine(Leaving());
    // ForceFinish starts the last fill itself when it ends the objective, so a finished objective
    // gets no second one here.
    if (!IsFinished()) StartRoutine(GaugeFill());
}

engine::Routine OverlayDialogObjective::Leaving() {
    if (!currentDialogCharacter) co_return;
    // A copy, because the routine still needs this visitor and its exit delay after the wait,
    // whatever has become of the member by then.
    const DialogCharacter leaving = *currentDialogCharacter;
    Customer* visitor = leaving.Behaviour.Get();
    if (const FacialExpression* face =
            currentDialogInfo ? currentDialogInfo->FacialExpression.Get() : nullptr)
        if (Character* character = visitor ? visitor->GetCharacter() : nullptr)
            character->BlendInFacialExpression(face);
    const std::shared_ptr<PausableWaitCinematic> wait = LevelWait(leaving.ExitDelay);
    co_await wait;
    if (Customer* going = leaving.Behaviour.Get()) {
        // Drops what is still queued, so that the walk to the exit and then the exit state come
        // next.
        going->ClearStateQueue();
        if (const AnchorPoint* exit = ExitPoint.First()) going->MoveTo(std::make_shared<MoveToParam>(*exit));
        going->EnqueueStateParam(std::make_shared<ParamForState<ExitState>>());
    }
    // The visitor and balloon are released only after the exit is queued, and before the next
    // visitor is taken, which would otherwise be overwritten by the reset.
    currentDialogCharacter.reset();
    balloon = nullptr;
    MoveNextDialogCharacter();
}

// Fills from currentStep / steps to (currentStep + 1) / steps. With three steps, step 1 starts at
// 0.333 and passes 0.667 after seven frames, at about 0.683; the next fill starts from the exact
// fraction again, so overshoot does not add up. Zero steps count as one to avoid dividing by zero.
engine::Routine OverlayDialogObjective::GaugeFill() {
    const float count = static_cast<float>(steps > 0 ? steps : 1);
    const float upper = static_cast<float>(currentStep + 1) / count;
    float value = static_cast<float>(currentStep) / count;
    while (value < upper) {
        co_await engine::WaitForEndOfFrame{};
        value += kGaugeStep;
        SetProgress(value);
    }
    // Moves on only after the fill, since both bounds above come from the old value. The same
    // number picks the next visitor's playable.
    ++currentStep;
}

// What happens depends on the phase. An answered visitor with others still queued is left to
// finish its scene. If it is the last one, the objective succeeds at once without waiting for the
// cinematic. With no accepted tap, the pending invokes stop and the balloon closes.
void OverlayDialogObjective::ForceFinish() {
    levelFinished = true;
    if (clicked) {
        if (!currentCharacters.empty()) return;
        End(true);
        StartRoutine(GaugeFill());
        return;
    }
    KTN::CustomInvoke::StopAllRoutines(this);
    CloseBalloon();
}

// Both hitboxes of the high tea station go off, the second station's included. A level without
// such a station is left as it is.
void OverlayDialogObjective::DisableHightTeaPointables() {
    HighTeaStation* highTea = engine::Runtime::Current().FindObjectOfType<HighTeaStation>();
    if (highTea == nullptr) return;
    highTea->EnableHitbox(false);
    if (Station* second = highTea->GetSecondStation()) second->EnableHitbox(false);
}

void OverlayDialogObjective::StartTimer(int endTime) {
    if (clickTemplate == nullptr) return;
    engine::RectTransform* parent = canvasForTimer.Get();
    WorkClock_Gameplay* clock = engine::Instantiate(clickTemplate, parent ? parent->GetTransform() : nullptr);
    // Both ends are level times in milliseconds: started at 12000 with an endTime of 5000, the
    // clock runs to 17000.
    clock->StartTime = LevelClock::levelTime();
    clock->EndTime = LevelClock::levelTime() + endTime;
}

void OverlayDialogObjective::OverlayDialogFinished(bool freeze) {
    // Another way to end the step besides the cinematic event. OnObjectiveComplete clears clicked,
    // so whichever comes first moves the visitors on and the other does nothing.
    if (!freeze && clicked) OnObjectiveComplete();
}
