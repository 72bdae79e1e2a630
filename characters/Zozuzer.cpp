/*
 * Runs the porter's round trip as a chain of routines and finished actions. A tap on a luggage
 * order marks him busy and hands the errand to the luggage station; `GoToExit` then queues the
 * walk out, and the next finished action drops the luggage and starts `ToStartPosition`, which
 * waits out his absence and sends him back to his post. `busy` keeps a second errand from
 * starting, while `goindToExit` tells the finish at the exit from other finished actions. The
 * current porter and the two speed bonuses are kept outside the object, in a runtime local.
 */
#include "characters/Zozuzer.h"

#include "characters/AnchorPoint.h"
#include "characters/Character.h"
#include "characters/CustomerMood.h"
#include "characters/CustomerParameters.h"
#include "characters/CustomerSpawner.h"
#include "characters/Hero.h"
#include "characters/IdleState.h"
#include "characters/MoveToParam.h"
#include "characters/ParamForState.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/RuntimeLocal.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "framework/SFX.h"
#include "framework/WaitForMilliseconds.h"
#include "stations/LuggageStation.h"
#include "stations/Service.h"

namespace {
struct ZozuzerLocal {
    engine::Ref<Zozuzer> instance;
    // Both factors start at 1, which leaves the speed unchanged.
    float bonus = 1.0f;
    float bonus2 = 1.0f;
};
std::shared_ptr<KTN::Core::BaseParam> IdleParam() {
    return std::make_shared<ParamForState<IdleState>>();
}
}  // namespace

void Zozuzer::Describe(engine::FieldVisitor& visitor) {
    Customer::Describe(visitor);
    visitor.Field("busy", busy);
    visitor.Field("goindToExit", goindToExit);
    visitor.Field("ready", ready);
    visitor.Field("ReadySFX", ReadySFX);
}

Zozuzer* Zozuzer::Instance() {
    const auto* local = engine::RuntimeLocal<ZozuzerLocal>::TryGet();
    return local ? local->instance.Get() : nullptr;
}

float& Zozuzer::BonusSpedMultiplyer() {
    return engine::RuntimeLocal<ZozuzerLocal>::Get().bonus;
}

float& Zozuzer::BonusSpedMultiplyer2() {
    return engine::RuntimeLocal<ZozuzerLocal>::Get().bonus2;
}

// The bonuses multiply rather than add: a customer speed of 2 with bonuses 1.5 and 1.2 gives 3.6.
float Zozuzer::Speed() {
    return Customer::Speed() * BonusSpedMultiplyer() * BonusSpedMultiplyer2();
}

void Zozuzer::OnEnabled() {
    // Set before the base call and `ToIdle`, so `Instance()` already finds him while they run.
    engine::RuntimeLocal<ZozuzerLocal>::Get().instance = this;
    Customer::OnEnabled();
    ToIdle();
    KTN::GameEventSystem::Events().serviceBalloonClicked.AddListener(
        KTN::Listener::Of(this, &Zozuzer::OnServiceBalloonClicked), this);
}

void Zozuzer::OnDisabled() {
    Customer::OnDisabled();
    auto* local = engine::RuntimeLocal<ZozuzerLocal>::TryGet();
    // Another porter may have been enabled since and taken the place; his entry must stay.
    if (local && local->instance.Get() == this) local->instance.Reset();
    StopAllRoutines();
}

engine::Routine Zozuzer::OnFirstFrame() {
    luggageStation = LuggageStation::Instance();
    KTN::GameEventSystem::Events().zozuzerAfkState.Invoke(true);
    return {};
}

void Zozuzer::OnServiceBalloonClicked(Customer* theCustomer) {
    const CustomerParameters::Order* order = theCustomer ? theCustomer->currentOrder() : nullptr;
    // Also turns away an order without a service, since the cast of a null pointer gives null.
    if (order == nullptr || dynamic_cast<LuggageTreatment*>(order->service) == nullptr) return;
    LuggageStation* station = luggageStation.Get();
    if (station == nullptr) station = LuggageStation::Instance();
    // Tested before `busy`, so a tap on an overflowing stack counts as a mistake even while he is
    // out.
    if (station != nullptr && station->StackOverflow()) {
        KTN::GameEventSystem::Events().heroMistake.Invoke(theCustomer->currentStation());
        return;
    }
    if (busy || station == nullptr) return;
    Character* own = GetCharacter();
    Character* theirs = theCustomer->GetCharacter();
    // He borrows the customer's arrival point, and this has to be in place before `TakeLuggage`
    // sends him off.
    if (own && theirs) own->luggageArrivePoint = theirs->luggageArrivePoint;
    TakeLuggage(theirs ? theirs->LuggageProp.id : std::string());
    KTN::GameEventSystem::Events().zozuzerAfkState.Invoke(false);
    if (CustomerMood* theirMood = theCustomer->mood.Get())
        theirMood->IncreaseMood(CustomerMood::MoodSource::Station, 1);
    theCustomer->CheckServiceMood();
    theCustomer->ValidateCurrentOrder();
    // Takes this customer out of the queue and clears entries whose customer no longer exists.
    std::erase_if(station->queueForOnZozuzerClickAction,
                  [theCustomer](const engine::Ref<Customer>& c) { return !c || c.Get() == theCustomer; });
    station->SetPointable(false);
    if (Hero* hero = Hero::Instance()) hero->IncreaseServiceChainCombo();
}

void Zozuzer::TakeLuggage(const std::string& id) {
    if (busy) return;
    busy = true;
    LuggageStation* station = luggageStation.Get();
    if (station == nullptr) station = LuggageStation::Instance();
    if (station != nullptr) station->ZozuzerGoToLuggage(this, id);
}

engine::Routine Zozuzer::GoToExit() {
    co_await engine::WaitForEndOfFrame{};
    // Set after the frame wait, so an action finishing before then is not taken for the arrival at
    // the exit.
    goindToExit = true;
    const CustomerSpawner* spawner = CustomerSpawner::Instance();
    AnchorPoint* exit = spawner ? spawner->exitPoints.First() : nullptr;
    if (exit != nullptr) MoveTo(std::make_shared<MoveToParam>(*exit));
    EnqueueStateParam(IdleParam());
    if (exit == nullptr) {
        // Nowhere to carry it: he leaves the luggage here and comes back, rather than stay out for good.
        engine::Debug::LogError("You must have at least 1 exit point on Customer Spawner");
        OnActionFinished();
    }
}

engine::Routine Zozuzer::ToStartPosition() {
    const LuggageStation* station = luggageStation.Get();
    const int absence = station && station->Params ? station->Params->ZozuzerAbsenceTime : 0;
    co_await KTN::WaitForMilliseconds(absence);
    // He is free from the start of the walk back, not from his arrival, so a new tap can be taken
    // on the way.
    busy = false;
    ClearStateQueue();
    // Read again because the station may have gone during the wait.
    station = luggageStation.Get();
    if (AnchorPoint* post = station ? station->heroPoints.First() : nullptr)
        MoveTo(std::make_shared<MoveToParam>(*post));
    EnqueueStateParam(IdleParam());
}

void Zozuzer::OnActionFinished() {
    Customer::OnActionFinished();
    // The list removal comes first, while he still holds the prop it is given. Clearing the flag
    // before the routine starts keeps the next finished action from dropping luggage again.
    if (goindToExit) {
        Character* character = GetCharacter();
        if (LuggageStation* station = luggageStation.Get(); station && character)
            station->RemoveFromLuggageList(character->LuggageProp);
        if (character) character->DropProp(glm::vec3(0.0f), true);
        goindToExit = false;
        StartRoutine(ToStartPosition());
    }
    // Right after the drop `busy` is still true, so this stays silent until `ToStartPosition` has
    // cleared it and he stands idle.
    if (_machine && _machine->currentState() && GetCurrentStateType() == typeid(IdleState) && !busy)
        KTN::GameEventSystem::Events().zozuzerAfkState.Invoke(true);
}
