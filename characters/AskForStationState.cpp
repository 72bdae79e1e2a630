/*
 * Handles a customer asking for a kind of station, with a variant that assigns one by itself. A
 * click on the customer's balloon or on the station it occupies selects it; a click on another
 * station then sends it there, tries a swap or blinks an error. Both variants leave through
 * GoToStation, which gives up the old station, reserves the new one, queues the order and starts
 * the walk. Meanwhile update follows the best available station and ends the wait when the mood
 * dies.
 */
#include <algorithm>

#include "app/data/GameParameters.h"
#include "characters/Character.h"
#include "characters/CharacterVoicePack.h"
#include "characters/Customer.h"
#include "characters/CustomerMood.h"
#include "characters/CustomerOrderStates.h"
#include "characters/Hero.h"
#include "characters/MoveToParam.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "stations/GameButton.h"
#include "stations/Station.h"
#include "stations/StationBalloon.h"
#include "stations/StationParameters.h"

namespace {
const StationParameters* AskedKind(const std::shared_ptr<AskForStationParam>& params) {
    return params ? params->order.station : nullptr;
}
}  // namespace

void AskForStationState::begin() {
    CharacterState::begin();
    myParams = std::dynamic_pointer_cast<AskForStationParam>(baseParam);
    _customer = dynamic_cast<Customer*>(_context);
    // There may be no such station; PrepareCustomer then creates no balloon.
    currentStationAsked = Station::GetBestAvailableStationWithParameters(AskedKind(myParams));
    if (_customer == nullptr) return;
    PrepareCustomer();
    StartCountdownAtStation(_customer);
    StartRoutine(_customer->AddPhoneProp());
}

void AskForStationState::PrepareCustomer() {
    selected = false;
    if (const Station* asked = currentStationAsked.Get()) _customer->CreateStationBalloon(asked->parameters);
    _customer->SetLookAtCamera();
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.gameButtonClicked.AddListener(KTN::Listener::Of(this, &AskForStationState::OnGameButtonClicked),
                                         this);
    events.stationClicked.AddListener(KTN::Listener::Of(this, &AskForStationState::StationClicked), this);
    events.stationBalloonClicked.AddListener(KTN::Listener::Of(this, &AskForStationState::OnBalloonClicked),
                                             this);
}

void AskForStationState::update(float deltaTime) {
    const CustomerMood* mood = _customer ? _customer->mood.Get() : nullptr;
    if (mood != nullptr && mood->IsDead()) {
        OnDeselected();
        // The customer is already on its way out of this state, hence the return before the base
        // update.
        _customer->OnMoodDeadWhileAsking(false, false);
        return;
    }
    // The best station of the asked kind is followed while the balloon shows it.
    const Character* character = _customer ? _customer->GetCharacter() : nullptr;
    if (character != nullptr && character->HasBalloon()) {
        Station* best = Station::GetBestAvailableStationWithParameters(AskedKind(myParams));
        // Comparing first means the balloon is touched only on a change, not on every update. When
        // no station of the kind is available, the picture passed on is null.
        if (best != currentStationAsked.Get()) {
            currentStationAsked = best;
            // An upgraded station of the kind may have a picture of its own.
            if (StationBalloon* balloon = _customer->CurrentStationBalloon.Get())
                balloon->ChangeBalloonDisplayedSprite(
                    best && best->parameters ? best->parameters->balloonSprite : nullptr);
        }
    }
    CharacterState::update(deltaTime);
}

void AskForStationState::end() {
    CharacterState::end();
    OnDeselected();
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    if (_customer != nullptr) _customer->RemovePhoneProp();
}

void AskForStationState::OnSelected() {
    // The selected flag keeps a repeated click from running the selection again.
    if (_customer == nullptr || !_customer->Clickable || selected) return;
    selected = true;
    _customer->OnSelected();
    if (Hero* hero = Hero::Instance()) hero->aCustomerIsSelected = true;
}

void AskForStationState::OnDeselected() {
    selected = false;
    if (_customer != nullptr) _customer->OnDeselected();
}

void AskForStationState::OnGameButtonClicked(GameButton* gameButton) {
    // Clicks on stations are left to StationClicked, which decides for itself whether to deselect;
    // any other button ends the selection.
    if (dynamic_cast<Station*>(gameButton) == nullptr) OnDeselected();
}

void AskForStationState::OnBalloonClicked(Customer* aCustomer) {
    const Station* asked = currentStationAsked.Get();
    // For kinds that block customer clicks, this also ignores clicks on other customers' balloons,
    // so they do not deselect this customer.
    if (asked != nullptr && asked->parameters != nullptr && asked->parameters->blockCustomerClick) return;
    // The event carries whichever customer was clicked. Another customer's balloon lowers this
    // one's selection, provided its hand is up.
    if (aCustomer == _customer)
        OnSelected();
    else if (_customer != nullptr && _customer->handUp)
        OnDeselected();
}

void AskForStationState::StationClicked(Station* station) {
    if (station == nullptr || _customer == nullptr) return;
    // A click on the station the customer occupies counts as a click on the customer, whether or
    // not its hand is up.
    if (station->occupant.Get() == _customer) {
        OnSelected();
        return;
    }
    // Every customer in this state hears the click, so only one with its hand up may react;
    // otherwise several would compete for the same station.
    if (!_customer->handUp) return;
    OnDeselected();
    const bool ofAskedKind = StationParameters::Equal(station->parameters, AskedKind(myParams));
    // A free station of the asked kind takes the customer, and an occupied one is tried as a swap.
    // The wrong kind, a refused swap, or a station that is neither free nor occupied ends in the
    // error blink.
    if (ofAskedKind && station->IsFree()) {
        GoToStation(station);
        return;
    }
    if (ofAskedKind && station->IsOccupied() &&
        Customer::TryToSwapCustomersStations(_customer, station->occupant.Get()))
        return;
    station->ErrorBlink();
}

void AskForStationState::GoToStation(Station* station) {
    if (station == nullptr || _customer == nullptr) return;
    if (CustomerMood* mood = _customer->mood.Get()) {
        mood->RefillCurrentHeart();
        mood->FreezeMood();
    }
    OnGotoStation();
    // Has to come before currentStation is replaced: afterwards the customer no longer leads to
    // its old station, which would stay held.
    if (Station* previous = _customer->currentStation()) previous->FreeStation();
    station->ReserveStation(_customer);
    _customer->currentStation(station);
    // Queued ahead of the state change, so that the order is already waiting when the walk to the
    // station ends.
    if (auto param = _customer->GetCurrentOrderParam()) _customer->EnqueueStateParam(std::move(param));
    _customer->ChangeState(std::make_shared<MoveToParam>(station));
}

void AskForStationState::OnGotoStation() {
    const GameParameters* parameters = GameParameters::Instance();
    // Without game parameters the limit is so high that practically any assignment counts as
    // quick, for example one after 300.
    const float quickAssign = parameters ? static_cast<float>(parameters->timeForQuickAssign) : 10000.0f;
    if (timeInState < quickAssign) KTN::GameEventSystem::Events().quickAssign.Invoke(_customer);
    if (Character* character = _customer->GetCharacter(); character && character->voicePack)
        character->PlaySFX(character->voicePack->sendCustomerToStation);
}

// Replaces the balloon, the camera look and the click listeners with a list of candidates. The
// list is gathered once on entry; whether a station is free is checked later, on each update.
void AutomaticAssignStationState::PrepareCustomer() {
    potentialStations.clear();
    Station::GetMatchingStations(AskedKind(myParams), potentialStations);
    // Ascending order pairs with the reverse walk in update: levels 2, 0, 1 become 0, 1, 2, and
    // the station of level 2 is tried first. Among equal levels, the one gathered last is tried
    // first.
    std::stable_sort(potentialStations.begin(), potentialStations.end(),
                     [](const Station* a, const Station* b) {
                         return a->CurrentUpgradeLevel() < b->CurrentUpgradeLevel();
                     });
}

void AutomaticAssignStationState::update(float deltaTime) {
    for (auto it = potentialStations.rbegin(); it != potentialStations.rend(); ++it) {
        if (*it != nullptr && (*it)->IsFree()) {
            GoToStation(*it);
            // GoToStation has already changed the customer's state, so the base update must not
            // run for this one any more.
            return;
        }
    }
    // Reached only when no candidate is free; the base class then handles a dead mood, and the
    // search repeats on the next update.
    AskForStationState::update(deltaTime);
}
