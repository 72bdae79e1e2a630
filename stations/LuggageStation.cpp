/*
 * Runs the luggage desk: customers are sent to a drop point, leave their piece and join a waiting
 * list, and a tap turns the front of that list into a request to the porter. Arriving owners, the
 * porter and customers with a dead mood all pass through one routine that picks their branch.
 * stackCounter drives the balloon, and when it overflows a tap starts the minigame instead. A
 * pick-up is joined by an id: ZozuzerGoToLuggage stores it, and the arriving porter takes the prop
 * that CreateLuggage recorded under it. OnEnabled must come first, since it fills the drop points
 * and the class-wide instance.
 */
#include "stations/LuggageStation.h"

#include <algorithm>
#include <cmath>

#include "app/data/GameParameters.h"
#include "app/data/LevelBalancing.h"
#include "app/effects/WorkClock_Gameplay.h"
#include "app/ui/Pointable.h"
#include "characters/AnchorPoint.h"
#include "characters/Character.h"
#include "characters/Customer.h"
#include "characters/CustomerMood.h"
#include "characters/MoveToParam.h"
#include "characters/TimedAnimationPlayer.h"
#include "characters/Zozuzer.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "framework/CollectionsExtensions.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "framework/SFXSingletonPlayer.h"
#include "level/clock/LevelClock.h"
#include "level/clock/LevelHost.h"
#include "level/clock/WaitForLevelTime.h"
#include "minigames/core/MiniGame.h"
#include "stations/StartGameWithClient.h"
#include "stations/StoryHook.h"
#include "stations/TimedBalloon.h"

namespace {
// Holds the station behind Instance(). OnEnabled sets it and OnDisabled resets it, so callers of
// Instance() must expect null.
struct LuggageStationLocal {
    engine::Ref<LuggageStation> instance;
};

void PlayPickupSound() {
    if (const GameParameters* game = GameParameters::Instance())
        KTN::SFXSingletonPlayer::StaticPlay(game->PickupLuggageSFX, game->stationAMG);
}
}  // namespace

void LuggageStationParameters::Describe(engine::FieldVisitor& visitor) {
    StationParameters::Describe(visitor);
    visitor.Field("LeaveLuggageAnimation", LeaveLuggageAnimation);
    visitor.Field("LuggageTemplates", LuggageTemplates);
    visitor.Field("ShiftLuggage", ShiftLuggage);
    visitor.Field("ZozuzerAbsenceTime", ZozuzerAbsenceTime);
}

LuggageStation::LuggageStation()
    : zozuzerStartPoint("zozuzerStartPoint"), zozuzerTransitionPoint("zozuzerTransitionPoint") {}

// Only the configured fields are described. Running state such as stackCounter, luggageList and
// the waiting customers is left out.
void LuggageStation::Describe(engine::FieldVisitor& visitor) {
    Station::Describe(visitor);
    visitor.Field("zozuzerStartPoint", zozuzerStartPoint);
    visitor.Field("zozuzerTransitionPoint", zozuzerTransitionPoint);
    visitor.Field("workClockTemplate", workClockTemplate);
    visitor.Field("timerCanvas", timerCanvas);
    visitor.Field("zozuzerTravelCrutchTime", zozuzerTravelCrutchTime);
    visitor.Field("balloonPoint", balloonPoint);
    visitor.Field("luggageMinigame", luggageMinigame);
    visitor.Field("balloonCanvas", balloonCanvas);
    visitor.Field("balloonTemplate", balloonTemplate);
    visitor.Field("minigameAppearBalancings", minigameAppearBalancings);
}

void LuggageStation::OnEnabled() {
    // Taps reach the station through its hit area; nothing else of a station's enabling applies.
    BindPointable();
    accessibleByHero = false;
    // Cleared before refilling, so enabling the station again does not list its drop points twice.
    anchors.clear();
    for (int i = 0; i < customerPoints.Count(); ++i) anchors.push_back(customerPoints.Item(i));
    {
        // The inner block ends the event context's lifetime as soon as both listeners are added.
        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = context;
        events.startOfShift.AddListener(KTN::Listener::Of(this, &LuggageStation::StartOfShift));
        events.miniGameFinished.AddListener(KTN::Listener::Of(this, &LuggageStation::OnMinigameFinished));
    }
    engine::RuntimeLocal<LuggageStationLocal>::Get().instance = this;
}

void LuggageStation::OnDisabled() {
    if (auto* local = engine::RuntimeLocal<LuggageStationLocal>::TryGet()) local->instance.Reset();
    // Ends the station's pending drop, pick-up and sound routines along with it.
    StopAllRoutines();
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

engine::Routine LuggageStation::OnFirstFrame() {
    // Params stays null when the station has another kind of parameters. The code below therefore
    // tests it before each use and goes on without animation, models or drop offset.
    Params = dynamic_cast<LuggageStationParameters*>(parameters);
    if (Params == nullptr)
        engine::Debug::LogError("Luggage Station Parameters should be assigned to luggage station!");
    return {};
}

LuggageStation* LuggageStation::Instance() {
    const auto* local = engine::RuntimeLocal<LuggageStationLocal>::TryGet();
    return local ? local->instance.Get() : nullptr;
}

// Prefers the drop point that SendCustomerToLuggageDrop stored on the character, so a customer who
// comes back for its piece is led to the same place. A character without one gets the ordinary
// station point.
AnchorPoint* LuggageStation::GetNearestCharacterPoint(CharacterBehaviour* character) {
    if (Character* visual = character ? character->GetCharacter() : nullptr;
        visual && visual->luggageArrivePoint)
        return visual->luggageArrivePoint;
    return Station::GetNearestCharacterPoint(character);
}

void LuggageStation::CustomerHasArrived(Customer* customer) {
    if (customer != nullptr) StartRoutine(ProcessCustomerArrived(customer));
}

// Handles three kinds of arrival: a dead mood takes the piece back and quits, a porter picks up
// the requested piece, and anyone else drops theirs. The customer is held as a Ref and tested
// again after each wait, because it may be destroyed in between.
engine::Routine LuggageStation::ProcessCustomerArrived(engine::Ref<Customer> customer) {
    customer->ClearStateQueue();
    Character* character = customer->GetCharacter();
    if (const CustomerMood* mood = customer->mood.Get(); mood && mood->IsDead()) {
        // The piece goes back onto the character before the rage quit starts, so that the customer
        // walks out with it.
        if (character != nullptr && character->LuggageProp.propTemplate)
            character->AddProp(character->LuggageProp);
        // The rage quit itself, without the luggage exception that sent it here.
        customer->OnMoodDeadWhileAsking(false, true);
        co_return;
    }
    customer->ToIdle();
    co_await engine::WaitForEndOfFrame{};
    if (!customer) co_return;
    // The porter is himself a Customer, so only this cast tells his pick-up from a customer's
    // drop.
    auto* porter = dynamic_cast<Zozuzer*>(customer.Get());
    if (porter == nullptr) {
        StartRoutine(CustomerLeaveLuggage(customer));
        co_return;
    }
    PlayPickupSound();
    character = customer->GetCharacter();
    if (Params != nullptr && character != nullptr)
        TimedAnimationPlayer::StartPlayOn(Params->LeaveLuggageAnimation, character);
    // The prop appears 0.4 s after the animation starts. The character is fetched again afterwards
    // instead of relying on the pointer from before the wait.
    co_await engine::WaitForSeconds{0.4f};
    if (!customer) co_return;
    character = customer->GetCharacter();
    // Looks up the piece by the id stored when the porter was sent. If none matches, he still
    // walks to the exit and the clock still starts, but he carries nothing.
    auto carried =
        std::find_if(luggageList.begin(), luggageList.end(),
                     [this](const AnimationPropsSettings& s) { return s.id == zozuzerTakeLuggageId; });
    if (character != nullptr && carried != luggageList.end()) {
        character->LuggageProp = *carried;
        character->AddProp(character->LuggageProp);
    }
    porter->StartRoutine(porter->GoToExit());
    // A faster porter gets a shorter clock: 6000 ms at speed 1.5 gives 4000 ms, and 5000 ms gives
    // 3333 ms after rounding. A speed of 0 or less uses the unscaled time, which avoids the
    // division.
    const float speed = porter->Speed();
    StartTimer(speed > 0.0f
                   ? static_cast<int>(std::lround(static_cast<float>(zozuzerTravelCrutchTime) / speed))
                   : zozuzerTravelCrutchTime);
}

// The piece counts as soon as the drop begins, so the balloon can open during the animation. The
// customer joins the waiting list only after the 0.4 s wait, once the prop has been dropped, and a
// tap before then cannot request its piece.
engine::Routine LuggageStation::CustomerLeaveLuggage(engine::Ref<Customer> customer) {
    ++stackCounter;
    SetBalloon(StackOverflow());
    Character* character = customer->GetCharacter();
    if (Params != nullptr && character != nullptr)
        TimedAnimationPlayer::StartPlayOn(Params->LeaveLuggageAnimation, character);
    co_await engine::WaitForSeconds{0.4f};
    if (!customer) co_return;
    // Without parameters the piece is dropped with no offset.
    if ((character = customer->GetCharacter()) != nullptr)
        character->DropProp(Params ? Params->ShiftLuggage : glm::vec3(0.0f), false);
    customer->StartRoutine(customer->OnSpawn());
    if (const GameParameters* game = GameParameters::Instance())
        KTN::SFXSingletonPlayer::StaticPlay(game->LuggageDropSFX, game->customerAMG);
    queueForOnZozuzerClickAction.emplace_back(customer.Get());
}

void LuggageStation::OnClicked() {
    Station::OnClicked();
    // Overflow is tested first: while it lasts, a tap leads to the minigame and leaves the waiting
    // list untouched.
    if (StackOverflow()) {
        PlayMinigame();
        return;
    }
    // A customer already walking out angry (sent away by a full queue) is no longer served.
    std::erase_if(queueForOnZozuzerClickAction,
                  [](const engine::Ref<Customer>& c) { return !c || c->IsRageQuitNow; });
    if (queueForOnZozuzerClickAction.empty()) return;
    // This must be a copy, not a reference to the front element: std::erase below compares against
    // it while shifting the vector's elements.
    engine::Ref<Customer> first = queueForOnZozuzerClickAction.front();
    if (Zozuzer* porter = Zozuzer::Instance()) porter->OnServiceBalloonClicked(first.Get());
    std::erase(queueForOnZozuzerClickAction, first);
}

// Stores one copy in luggageList and returns another, so later changes to the returned settings do
// not reach the recorded piece. The id is what lets the porter find it again.
AnimationPropsSettings LuggageStation::CreateLuggage(const std::string& id) {
    AnimationPropsSettings luggage;
    // Without models the prop has no template, which the props manager reports when it is shown.
    if (Params != nullptr && !Params->LuggageTemplates.empty())
        luggage.propTemplate =
            KTN::Core::CollectionsExtensions::GetElementAtRandomIndex(Params->LuggageTemplates);
    luggage.pickupExistingOne = true;
    luggage.lockOnCharacter = false;
    luggage.characterShouldHaveIt = false;
    luggage.keepInSceneAfterRelease = true;
    luggage.releasePropAtEnd = false;
    luggage.propShowTime = 0;
    luggage.propReleaseTime = 0;
    luggage.rightHand = true;
    luggage.propScale = glm::vec3(1.0f);
    luggage.propRotation = glm::vec3(0.0f);
    luggage.id = id;
    luggageList.push_back(luggage);
    return luggage;
}

void LuggageStation::SendCustomerToLuggageDrop(Customer* customer) {
    if (customer == nullptr) return;
    auto free = std::find_if(anchors.begin(), anchors.end(),
                             [](const AnchorPoint* point) { return point && !point->takenByLuggage; });
    AnchorPoint* point = free != anchors.end() ? *free : nullptr;
    // Stored before the walk starts, because GetNearestCharacterPoint reads it to answer where
    // this customer should stand.
    if (Character* character = customer->GetCharacter(); character && point)
        character->luggageArrivePoint = point;
    customer->MoveTo(std::make_shared<MoveToParam>(this));
    // With no drop point available the customer still walks to the station, but there is nothing
    // to mark as taken.
    if (point == nullptr) return;
    point->takenByLuggage = true;
    // The flags hand out points in turn and do not track whether a piece still lies there. With
    // three points, the third customer takes the last one and clears all three flags, so the
    // fourth customer gets the first point again.
    if (std::all_of(anchors.begin(), anchors.end(),
                    [](const AnchorPoint* p) { return !p || p->takenByLuggage; }))
        for (AnchorPoint* each : anchors)
            if (each) each->takenByLuggage = false;
}

// Only starts the walk back. The piece is handed over on arrival, where ProcessCustomerArrived
// finds the mood dead. The count drops now, which may also close the balloon.
void LuggageStation::TakeBackLuggage(Customer* customer) {
    if (customer == nullptr) return;
    --stackCounter;
    SetBalloon(StackOverflow());
    // It is no longer waiting for the porter: a tap on the station must not serve it on its way out.
    std::erase_if(queueForOnZozuzerClickAction,
                  [customer](const engine::Ref<Customer>& c) { return !c || c.Get() == customer; });
    customer->MoveTo(std::make_shared<MoveToParam>(this));
}

void LuggageStation::ZozuzerGoToLuggage(Customer* customer, const std::string& id) {
    if (customer == nullptr) return;
    --stackCounter;
    // Drops whatever the porter had queued, so that the walk to the station is what follows the
    // transition point.
    customer->ClearStateQueue();
    if (AnchorPoint* transition = zozuzerTransitionPoint.First()) {
        customer->MoveTo(std::make_shared<MoveToParam>(*transition));
        customer->EnqueueStateParam(std::make_shared<MoveToParam>(this));
    } else {
        customer->MoveTo(std::make_shared<MoveToParam>(this));
    }
    // Remembered until he arrives. There is one slot, so a later request replaces the id of an
    // earlier one.
    zozuzerTakeLuggageId = id;
}

bool LuggageStation::ShopMinigameAppear() const {
    const LevelBalancing* level = LevelHost::Installed().RunningShift().level;
    if (level == nullptr) return false;
    // A level matches by identity or by name, so a separate object with the same name counts too.
    // Null entries never match, since a null running level was already ruled out.
    return std::any_of(minigameAppearBalancings.begin(), minigameAppearBalancings.end(),
                       [level](const LevelBalancing* listed) {
                           return listed == level || (listed && listed->GetName() == level->GetName());
                       });
}

bool LuggageStation::StackOverflow() const {
    // In a listed level one piece is not enough and the second one overflows. In other levels the
    // count never matters here.
    return ShopMinigameAppear() && stackCounter > 1;
}

// Compares both id and model and removes only the first match, so any equal records after it
// remain. An unknown piece changes nothing.
void LuggageStation::RemoveFromLuggageList(const AnimationPropsSettings& luggage) {
    auto it = std::find_if(luggageList.begin(), luggageList.end(), [&](const AnimationPropsSettings& s) {
        return s.id == luggage.id && s.propTemplate == luggage.propTemplate;
    });
    if (it != luggageList.end()) luggageList.erase(it);
}

void LuggageStation::SetPointable(bool value) {
    // The wish is recorded even when there is no tap target to switch.
    pointableOn = value;
    if (KTN::Pointable* target = pointable.Get()) target->SetEnabled(value);
}

void LuggageStation::PlayMinigame() {
    StartGameWithClient game(&luggageMinigame, nullptr);
    game.Execute(false, false);
    // Kept so that OnMinigameFinished can recognise this game by name. Without a template the name
    // is empty, and finished games are then ignored.
    minigamePlayed = luggageMinigame.gameTemplate ? luggageMinigame.gameTemplate->GetName() : std::string();
}

void LuggageStation::OnMinigameFinished(MiniGame* miniGame) {
    // The event also arrives for minigames started elsewhere, so anything but the game launched
    // from here is filtered out. A score of 0 or less is not a win and leaves the stack as it is.
    if (miniGame == nullptr || minigamePlayed.empty() || miniGame->GetName() != minigamePlayed) return;
    if (miniGame->SucceedEventScore <= 0) return;
    stackCounter = 0;
    SetBalloon(false);
}

// Can be called after each change of the count: opening with a balloon already shown does nothing,
// and closing with none shown only clears the reference.
void LuggageStation::SetBalloon(bool open) {
    TimedBalloon* shown = balloon.Get();
    if (!open) {
        if (shown != nullptr) shown->Close(false);
        balloon = nullptr;
        return;
    }
    if (shown != nullptr) return;
    engine::RectTransform* parent = balloonCanvas.Get();
    balloon = StoryHook::Installed().CreateBalloonFromTemplate(
        balloonTemplate, parent ? parent->GetTransform() : nullptr, balloonPoint.WorldPosition(), 0);
}

void LuggageStation::StartTimer(int endTime) {
    // The visible clock is optional, but the pick-up sound below is scheduled either way. A trip
    // of 4000 started at level time 12000 ends at 16000.
    if (workClockTemplate != nullptr && timerCanvas) {
        WorkClock_Gameplay* clock = engine::Instantiate(workClockTemplate, timerCanvas->GetTransform());
        clock->StartTime = LevelClock::levelTime();
        clock->EndTime = clock->StartTime + endTime;
    }
    StartRoutine(PickupSoundAfter(endTime));
}

engine::Routine LuggageStation::PickupSoundAfter(int duration) {
    // Waits in level time, the same time base as the clock, so that the sound falls at the clock's
    // end.
    co_await KTN::WaitForDurationInLevel(duration);
    PlayPickupSound();
}

void LuggageStation::StartOfShift(LevelComposition* /*levelCompo*/) {
    Zozuzer* porter = Zozuzer::Instance();
    AnchorPoint* start = zozuzerStartPoint.First();
    if (porter == nullptr || start == nullptr) return;
    porter->GetTransform()->SetPosition(start->WorldPosition());
    // The porter faces the way the start point does by looking at a spot 100 units ahead of it:
    // from (2, 0, 3) with direction (0, 0, 1) that spot is (2, 0, 103).
    porter->SetLookAt(start->WorldPosition() + start->WorldDirection() * 100.0f, true);
}

void RegisterTypesOfLuggageStation(engine::TypeRegistry& registry) {
    registry.Register<LuggageStation>();
    registry.Register<LuggageStationParameters>();
}
