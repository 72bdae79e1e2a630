/*
 * Leads an office pet through a list of requests during a shift. A food request is a timed balloon
 * answered from the hero's inventory; a photo request is a walk to a shared corner where a click
 * starts a mini-game. StartOfShift picks the list and ProcceedNextAction takes one entry at a
 * time, called again when food work is finished or a balloon times out. The blocked flag and the
 * hitbox gate clicks, and isInPhotoCorner decides what a click or a balloon means. Walks are
 * tweens held in moving, which the coroutines poll each frame.
 */
#include "stations/FroggyOffice.h"

#include "app/data/ContentBounds.h"
#include "app/data/GameParameters.h"
#include "app/data/LevelBalancing.h"
#include "app/effects/HudHooks.h"
#include "app/effects/LikesHook.h"
#include "characters/Hero.h"
#include "engine/Animator.h"
#include "engine/FieldVisitor.h"
#include "engine/LogCheck.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "framework/SFXSingletonPlayer.h"
#include "level/clock/CustomInvoke.h"
#include "level/clock/LevelHost.h"
#include "level/clock/WaitForLevelTime.h"
#include "minigames/core/MiniGame.h"
#include "stations/Inventory.h"
#include "stations/Product.h"
#include "stations/StartGameWithClient.h"
#include "stations/TimedBalloon.h"
#include "stations/office/OfficeButtons.h"

namespace {
// Shared by the pets through RuntimeLocal, unlike the isCat member, which belongs to a single pet.
struct FroggyOfficeState {
    bool isCat = false;
    bool isPhotoCornerBusy = false;
};

constexpr int kPhotoLikes = 20;
}  // namespace

// True while a cat is on its photo visit: set from the pet's own isCat when the walk to the corner
// starts, cleared by MovePetBack.
bool& FroggyOffice::IsCat() {
    return engine::RuntimeLocal<FroggyOfficeState>::Get().isCat;
}

// The lock on the photo corner. A pet takes it before walking there and gives it back once it has
// left the seat, not when it is home.
bool& FroggyOffice::IsPhotoCornerBusy() {
    return engine::RuntimeLocal<FroggyOfficeState>::Get().isPhotoCornerBusy;
}

void FroggyOffice::OfficePetBalancingData::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("actionsList", actionsList, ContentBounds::kMaxCustomers);
    visitor.Field("Balancing", Balancing);
    visitor.Field("AskFoodDelay", AskFoodDelay, 0, ContentBounds::kMaxShiftMs);
    visitor.Field("PhotoRequestDelay", PhotoRequestDelay, 0, ContentBounds::kMaxShiftMs);
}

void FroggyOffice::Describe(engine::FieldVisitor& visitor) {
    ProductButton::Describe(visitor);
    visitor.Field("ToFloorMoveDuration", ToFloorMoveDuration);
    visitor.Field("ToPhotoFloorMoveDuration", ToPhotoFloorMoveDuration);
    visitor.Field("ToPhotoPlaceMoveDuration", ToPhotoPlaceMoveDuration);
    visitor.Field("fillDuration", fillDuration, 0, ContentBounds::kMaxShiftMs);
    visitor.Field("points", points);
    visitor.Field("balloonTemplate", balloonTemplate);
    visitor.Field("photoCornerBalloonTemplate", photoCornerBalloonTemplate);
    visitor.Field("canvas", canvas);
    visitor.Field("askedProduct", askedProduct);
    visitor.Field("walkPoint_base", walkPoint_base);
    visitor.Field("walkPoint_photo", walkPoint_photo);
    visitor.Field("seatPoint_photo", seatPoint_photo);
    visitor.Field("animator", animator);
    visitor.Field("isCat", isCat);
    visitor.Field("photoCornerMinigame", photoCornerMinigame);
    visitor.Field("defaultConfig", defaultConfig);
    visitor.Field("balancingData", balancingData, ContentBounds::kMaxCustomers);
    visitor.Field("balloonPoint", balloonPoint);
    visitor.Field("photoPointBalloon", photoPointBalloon);
}

void FroggyOffice::OnEnabled() {
    // A value left over from an interrupted visit would keep every later pet waiting for the
    // corner.
    IsPhotoCornerBusy() = false;
    {
        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = context;
        events.startOfShift.AddListener(KTN::Listener::Of(this, &FroggyOffice::StartOfShift));
        events.heroArrivedAtDestination.AddListener(
            KTN::Listener::Of(this, &FroggyOffice::OnHeroArrivedAtDestination));
        events.levelFinished.AddListener(KTN::Listener::Of(this, &FroggyOffice::EndOfShift));
        events.miniGameFinished.AddListener(KTN::Listener::Of(this, &FroggyOffice::MinigameFinished));
    }
    // No request is open yet, so clicks are refused until FoodRequest or the photo visit unblocks
    // the pet.
    blocked = true;
    SetTappable(false);
    // The starting position is remembered as the home seat. It is a local position, so the moves
    // back to it must be local too.
    seatPoint_base = GetTransform()->localPosition;
    ProductButton::OnEnabled();
}

// Switches the hitbox only. The blocked flag is separate and has to be set by the caller.
void FroggyOffice::SetTappable(bool tappable) {
    EnableHitbox(tappable);
}

void FroggyOffice::CrossFade(const char* state, float seconds) {
    if (engine::Animator* pet = animator.Get()) pet->CrossFade(state, seconds);
}

void FroggyOffice::StartOfShift(LevelComposition* composition) {
    if (!GetSceneObject()->ActiveInHierarchy()) return;
    const LevelBalancing* level = LevelHost::Installed().BalancingOf(composition);
    // The default applies unless an entry names this level's balancing; the first match wins.
    // Without a level balancing the default stays, even if an entry has none either.
    currentConfig = defaultConfig;
    for (const OfficePetBalancingData& entry : balancingData)
        if (level != nullptr && entry.Balancing == level) {
            currentConfig = entry;
            break;
        }
    ProcceedNextAction();
}

void FroggyOffice::ProcceedNextAction() {
    // With three actions, indices 0 to 2 are served and the fourth call does nothing, which ends
    // the pet's requests.
    if (index < 0 || index >= static_cast<int>(currentConfig.actionsList.size())) return;
    const OfficePetBalancingData::PetAction action = currentConfig.actionsList[index];
    // Advanced before the action starts, so whichever way it ends, the next call moves on to the
    // following entry.
    ++index;
    // The photo delay is waited out here, while FoodRequest waits its own delay inside the
    // routine.
    if (action == OfficePetBalancingData::PetAction::Photo)
        KTN::CustomInvoke::Invoke(
            this, [this] { StartRoutine(MovePetToThePhotoCorner()); }, currentConfig.PhotoRequestDelay);
    else
        StartRoutine(FoodRequest());
}

// Waits in level time before it opens the request. It does not touch index, so it can also be
// started again to repeat the same request.
engine::Routine FroggyOffice::FoodRequest() {
    co_await KTN::WaitForDurationInLevel(currentConfig.AskFoodDelay);
    blocked = false;
    SetTappable(true);
    SetBalloon(true, fillDuration);
}

void FroggyOffice::CloseBalloon() {
    if (TimedBalloon* shown = balloon.Get()) shown->Close(false);
}

void FroggyOffice::SetBalloon(bool open, int fillTime) {
    // Routines still running after the end of the level get here too and must not open a new
    // balloon.
    if (levelFinished) return;
    if (!open) {
        // Closing leaves closeRoutine pending; a caller that does not want the time-out to advance
        // the list has to stop it.
        CloseBalloon();
        blocked = true;
        SetTappable(false);
        return;
    }
    // The place decides both template and anchor point, so isInPhotoCorner must be up to date
    // before this call.
    TimedBalloon* created =
        isInPhotoCorner
            ? OpenRequestBalloon(photoCornerBalloonTemplate, canvas.Get(), photoPointBalloon, 0.0f, fillTime)
            : OpenRequestBalloon(balloonTemplate, canvas.Get(), balloonPoint, 0.0f, fillTime);
    ENGINE_FAIL_IF(created == nullptr, name() + ": FroggyOffice has no balloon template for this request");
    balloon = created;
    // The time-out moves on to the next action by itself, so an ignored request does not hold up
    // the list.
    closeRoutine = KTN::CustomInvoke::Invoke(
        this,
        [this] {
            CloseBalloon();
            ProcceedNextAction();
            blocked = true;
        },
        fillTime);
}

void FroggyOffice::OnClicked() {
    if (blocked) return;
    KTN::GameEventSystem::Events().gameButtonClicked.Invoke(this);
    if (isInPhotoCorner) {
        StartGameWithClient game(&photoCornerMinigame, nullptr);
        // Kept so that MinigameFinished can recognise this pet's game by name. Without a template
        // it is empty, and then no result is matched.
        minigamePlayed = photoCornerMinigame.gameTemplate ? photoCornerMinigame.gameTemplate->GetName() : "";
        game.Execute(false, false);
        SetBalloon(false, 0);
        // The balloon's time-out stays: the next request comes when it was due.
        StopRoutine(goBackRoutine);
        // With the timed return stopped, the pet stays seated during the game and MinigameFinished
        // sends it home.
        goBackRoutine = {};
        return;
    }
    const Inventory* inventory = Inventory::Current();
    // A click without the product counts as a mistake but leaves the balloon and its time-out
    // running, so the player can still fetch it.
    if (inventory == nullptr || !inventory->Contains(askedProduct)) {
        if (Hero* hero = Hero::Instance()) hero->FakeMistake();
        ErrorBlink();
        return;
    }
    KTN::GameEventSystem::Events().productClicked.Invoke(this);
    // From here OnWorkFinished advances the list. If the time-out kept running, it could advance
    // the list as well and skip a request.
    StopRoutine(closeRoutine);
    blocked = true;
}

// This question has a side effect. The product may have left the inventory since the click, whose
// time-out is already stopped, so the same request is started again after its delay; otherwise the
// pet would wait with nothing pending.
bool FroggyOffice::CanHeroWorkOnButton(Hero* /*hero*/) {
    const Inventory* inventory = Inventory::Current();
    if (inventory != nullptr && inventory->Contains(askedProduct)) return true;
    StartRoutine(FoodRequest());
    return false;
}

void FroggyOffice::OnHeroArrivedAtDestination(ICharacterDestination* destination) {
    // The event reports arrivals at other destinations too. The cast makes both sides the same
    // interface pointer for the comparison.
    if (destination != static_cast<ICharacterDestination*>(this)) return;
    const Inventory* inventory = Inventory::Current();
    if (inventory == nullptr || !inventory->Contains(askedProduct)) return;
    if (const GameParameters* game = GameParameters::Instance())
        KTN::SFXSingletonPlayer::StaticPlay(game->FrogEatingSFX, game->stationAMG);
    // The balloon closes on arrival, while the product stays in the inventory until OnWorkFinished
    // reports it consumed.
    SetBalloon(false, 0);
}

void FroggyOffice::OnWorkFinished(GameButton* button) {
    if (button != this) return;
    LevelHost::Installed().IncreaseScore(points);
    // The hook is optional, so an unset one is skipped.
    if (const auto pop = HudHooks::Installed().popHeartFromButtonToScore) pop(this);
    if (Hero* hero = Hero::Instance()) hero->IncreaseServiceChainCombo();
    ProcceedNextAction();
    blocked = true;
    const Inventory* inventory = Inventory::Current();
    if (inventory != nullptr && inventory->Contains(askedProduct))
        KTN::GameEventSystem::Events().inventoryProductConsumed.Invoke(askedProduct);
    else
        engine::Debug::LogError("KEROOOOOO");
}

void FroggyOffice::MinigameFinished(MiniGame* minigame) {
    // Games started elsewhere are ignored. The stored name is cleared below, so a second report of
    // the same game has no effect.
    if (minigame == nullptr || minigamePlayed.empty() || minigame->GetName() != minigamePlayed) return;
    // A score of 0 counts as failure: no likes and no combo, but the pet still goes home.
    if (minigame->SucceedEventScore > 0) {
        LikesHook::Installed().AnySMCScore(GetTransform()->GetPosition(), kPhotoLikes);
        if (Hero* hero = Hero::Instance()) hero->IncreaseServiceChainCombo();
    }
    minigamePlayed.clear();
    MovePetBack();
    isInPhotoCorner = false;
    SetTappable(false);
}

void FroggyOffice::EndOfShift() {
    // Stops SetBalloon from opening or closing anything from now on, which is why the shown
    // balloon is closed directly.
    levelFinished = true;
    CloseBalloon();
}

// A null state keeps the current animation. A world move whose point is missing returns no handle,
// which Moving treats as finished, so the walk goes on with its next leg.
engine::TweenHandle FroggyOffice::StartMove(const Move& move) {
    if (move.state != nullptr) CrossFade(move.state, move.fade);
    engine::Transform* transform = GetTransform();
    if (move.toLocal) return engine::Tweens::LocalMoveTo(transform, move.local, move.duration);
    if (engine::Transform* point = move.to.Get())
        return engine::Tweens::MoveTo(transform, point->GetPosition(), move.duration);
    return nullptr;
}

bool FroggyOffice::Moving() const {
    return moving && moving->IsActive();
}

engine::Routine FroggyOffice::MovePetToThePhotoCorner() {
    while (IsPhotoCornerBusy()) co_await engine::WaitForNextFrame{};
    // Reached once the corner is free. No wait stands between that test and setting the busy flag
    // below, so two waiting pets cannot both claim the corner.
    IsCat() = isCat;
    CrossFade(isCat ? "Cat_Jump_Left" : "froggy_jump", 0.001f);
    IsPhotoCornerBusy() = true;
    // The walk has three legs: down to the floor, across to the photo corner and up to the seat. A
    // cat changes animation on each leg, while a frog keeps its jump state for all three.
    moving = StartMove({nullptr, 0.0f, walkPoint_base, false, {}, ToFloorMoveDuration});
    while (Moving()) co_await engine::WaitForNextFrame{};
    moving = StartMove(
        {isCat ? "Cat_Walk" : nullptr, 0.01f, walkPoint_photo, false, {}, ToPhotoFloorMoveDuration});
    while (Moving()) co_await engine::WaitForNextFrame{};
    moving = StartMove(
        {isCat ? "Cat_Jump_Left" : nullptr, 0.01f, seatPoint_photo, false, {}, ToPhotoPlaceMoveDuration});
    while (Moving()) co_await engine::WaitForNextFrame{};
    CrossFade(isCat ? "IdleCat" : "IdleFroggy", 0.1f);
    // Must precede SetBalloon, which would otherwise open the food balloon at the home seat.
    isInPhotoCorner = true;
    SetTappable(true);
    SetBalloon(true, fillDuration);
    blocked = false;
    // Runs for the same time as the balloon's time-out: one sends the pet home, the other starts
    // the next action. A click cancels only this one.
    goBackRoutine = KTN::CustomInvoke::Invoke(
        this, [this] { MovePetBack(); }, fillDuration);
}

// Reached from the timed return or from the end of the mini-game. The photo state is cleared
// before the walk starts, so a balloon opened on the way is no longer treated as a photo request.
void FroggyOffice::MovePetBack() {
    goBackRoutine = {};
    IsCat() = false;
    isInPhotoCorner = false;
    StartRoutine(MoveBack());
}

// Walks the three legs in reverse, each with the duration it had on the way out.
engine::Routine FroggyOffice::MoveBack() {
    moving = StartMove({isCat ? "Cat_Jump_Right" : "froggy_jump",
                        0.01f,
                        walkPoint_photo,
                        false,
                        {},
                        ToPhotoPlaceMoveDuration});
    while (Moving()) co_await engine::WaitForNextFrame{};
    // Off the photo seat: the corner is free for another pet.
    IsPhotoCornerBusy() = false;
    moving = StartMove(
        {isCat ? "Cat_Walk_Right" : nullptr, 0.01f, walkPoint_base, false, {}, ToPhotoFloorMoveDuration});
    while (Moving()) co_await engine::WaitForNextFrame{};
    // The last leg is a local move, as seatPoint_base was stored as a local position.
    moving =
        StartMove({isCat ? "Cat_Jump_Right" : nullptr, 0.01f, {}, true, seatPoint_base, ToFloorMoveDuration});
    while (Moving()) co_await engine::WaitForNextFrame{};
    CrossFade(isCat ? "IdleCat" : "IdleFroggy", 0.1f);
    if (isCat) GetTransform()->localScale = {0.8f, 0.8f, 0.0f};
    blocked = true;
    SetTappable(false);
}

// The list is taken by value so that it lives in the coroutine's frame; a reference would outlast
// the caller's temporary list. These moves leave requests, balloons and the corner lock alone.
engine::Routine FroggyOffice::TutorMoves(std::vector<Move> moves) {
    for (const Move& move : moves) {
        moving = StartMove(move);
        while (Moving()) co_await engine::WaitForNextFrame{};
    }
    CrossFade("IdleFroggy", 0.1f);
}

void FroggyOffice::TutorMoveToPhoto() {
    // A sequence still running would otherwise start its next leg and pull the same transform
    // another way.
    StopRoutine(tutorRoutine);
    tutorRoutine =
        StartRoutine(TutorMoves({{"froggy_jump", 0.01f, walkPoint_base, false, {}, ToFloorMoveDuration},
                                 {nullptr, 0.0f, walkPoint_photo, false, {}, ToPhotoFloorMoveDuration},
                                 {nullptr, 0.0f, seatPoint_photo, false, {}, ToPhotoPlaceMoveDuration}}));
}

// The way back of TutorMoveToPhoto, with the same durations in reverse order and a local move to
// the home seat.
void FroggyOffice::TutorMoveBack() {
    StopRoutine(tutorRoutine);
    tutorRoutine =
        StartRoutine(TutorMoves({{"froggy_jump", 0.01f, walkPoint_photo, false, {}, ToPhotoPlaceMoveDuration},
                                 {nullptr, 0.0f, walkPoint_base, false, {}, ToPhotoFloorMoveDuration},
                                 {nullptr, 0.0f, {}, true, seatPoint_base, ToFloorMoveDuration}}));
}

void FroggyOffice::TutorReset() {
    // Only the pet's own moves stop: other objects' tweens (the tray, the gauge) play on.
    StopRoutine(tutorRoutine);
    // Stopping the routine only prevents further legs; the tween already running has to be killed
    // separately.
    engine::Tweens::KillTarget(GetTransform());
    CrossFade("IdleFroggy", 0.1f);
    // Puts the pet on its home seat almost at once and replaces the killed tween's handle in
    // moving.
    moving = engine::Tweens::LocalMoveTo(GetTransform(), seatPoint_base, 0.001f);
}

void RegisterTypesOfFroggyOffice(engine::TypeRegistry& registry) {
    registry.Register<FroggyOffice>();
}
