/*
 * Decides when the hint arrow should point at something and at which button: for an item that ran
 * out, for a customer asking for a station and for the intro tutorial. Event listeners record the
 * cause and, for the first two, the level time at which it began. OnFrame compares that time plus
 * a delay with the level clock and sends a request to the HintManager, which later asks for the
 * button through GetGameButtonHint. A restock, a deselection or a close request makes the listener
 * ask the manager to hide the arrow, which it does only for its current hint.
 */
#include "level/hints/GameHint.h"

#include <algorithm>

#include "app/data/GameParameters.h"
#include "characters/Customer.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/LevelScheduler.h"
#include "level/hints/HintManager.h"
#include "stations/ItemButton.h"
#include "stations/Restock.h"
#include "stations/RestockButton.h"
#include "stations/Station.h"
#include "story/cinematics/InGameCinematicSceneLoader.h"

namespace {
// Takes a pointer to member so that each kind of hint can name its own delay, in ms; without a
// GameParameters instance the delay is 4000.
int Delay(int GameParameters::*field) {
    const GameParameters* parameters = GameParameters::Instance();
    return parameters != nullptr ? parameters->*field : 4000;
}
void RequestHide(GameHint* hint) {
    if (HintManager* manager = HintManager::Instance()) manager->RequestHideHint(hint);
}
}  // namespace

// GameHint

GameHint::~GameHint() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void GameHint::OnDisabled() {
    const InGameCinematicSceneLoader* loader = InGameCinematicSceneLoader::Instance();
    // Leaving here also leaves `listening` true, so HintManager::Enable does not add the kept
    // listeners a second time.
    if (loader != nullptr && loader->Pause) return;
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    listening = false;
}

void GameHint::OnFrame() {
    // Once the manager has set showingHint this stops asking; until then the request is repeated
    // frame after frame.
    if (!AbleToShowHint()) return;
    if (HintManager* manager = HintManager::Instance()) manager->RequestShowHint(this);
}

bool GameHint::AbleToShowHint() const {
    return !showingHint && WantToShowHint() && LevelScheduler::levelTime() >= showHintAtLevelTime();
}

// RestockHint

RestockHint::RestockHint() {
    // Room for a shift's worth of outages, so queuing does not allocate during play.
    futureHints.reserve(32);
}

int RestockHint::showHintAtLevelTime() const {
    if (futureHints.empty()) return 0;
    // The oldest outage sets the time. With one begun at 10000 and a delay of 4000, the hint may
    // show from 14000 on, whatever was queued behind it.
    return futureHints.front().startedAtLevelTime + Delay(&GameParameters::restockHintAppearanceDelay);
}

void RestockHint::OnEnabled() {
    auto context = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.startOfShift.AddListener(KTN::Listener::Of(this, &RestockHint::OnStartOfShift));
    events.consumeItem.AddListener(KTN::Listener::Of(this, &RestockHint::OnConsumeItem));
    events.restock.AddListener(KTN::Listener::Of(this, &RestockHint::OnRestock));
}

GameButton* RestockHint::GetGameButtonHint() {
    if (futureHints.empty()) return nullptr;
    const Hint& oldest = futureHints.front();
    // `restocker` is a raw pointer to a member of the restock button, so it may be followed only
    // while the reference to that button is alive.
    return oldest.restockButton ? oldest.restocker->parentButton : nullptr;
}

void RestockHint::OnStartOfShift(LevelComposition* /*composition*/) {
    restockButtons.clear();
    for (RestockButton* button : engine::Runtime::Current().FindObjectsOfType<RestockButton>())
        restockButtons.emplace_back(button);
    // Outages of the previous shift carry its level times and buttons, so they must not reach the
    // new one.
    futureHints.clear();
}

void RestockHint::OnConsumeItem(ItemButton* itemButton) {
    // Only the consumption that leaves the item unavailable counts as an outage; delivered items
    // are not restocked by a button and are left out.
    if (itemButton == nullptr || itemButton->Delivery || itemButton->IsAvailable()) return;
    for (const auto& ref : restockButtons) {
        RestockButton* button = ref.Get();
        if (button == nullptr || !button->restock.ContainsItem(itemButton)) continue;
        // The first button able to restock the item wins. New entries go to the end, which keeps
        // the front the oldest, as showHintAtLevelTime expects.
        futureHints.push_back(Hint{itemButton, &button->restock, button, LevelScheduler::levelTime()});
        return;
    }
    // A scene set-up fault: said once per button, and the consumption goes on.
    engine::Debug::LogOnce(itemButton->GetInstanceId(),
                           "No RestockButton able to restock ItemButton '" + itemButton->name() + "'");
}

void RestockHint::OnRestock(Restock* restocker) {
    if (restocker == nullptr) return;
    const auto names = [restocker](const Hint& hint) { return hint.restocker == restocker; };
    // Must be looked up before the erasing below, which can remove the very entries that name this
    // restocker.
    const bool found = std::any_of(futureHints.begin(), futureHints.end(), names);
    for (const ItemButton* item : restocker->itemButtons)
        std::erase_if(futureHints, [item](const Hint& hint) { return hint.emptyItemButton == item; });
    if (!found) return;
    std::erase_if(futureHints, names);
    // Other outages may still be waiting; the arrow is given up only when the queue is empty.
    if (!WantToShowHint()) RequestHide(this);
}

// StationAskedHint

int StationAskedHint::showHintAtLevelTime() const {
    // The delay runs from the moment of selection, so a station that becomes free later can be
    // pointed at without a further wait.
    return customerSelectedAtLevelTime + Delay(&GameParameters::stationAskedHintAppearanceDelay);
}

void StationAskedHint::OnEnabled() {
    {
        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = KTN::GameEventSystem::Events();
        events.startOfShift.AddListener(KTN::Listener::Of(this, &StationAskedHint::OnStartOfShift));
        events.customerSelected.AddListener(KTN::Listener::Of(this, &StationAskedHint::OnCustomerSelected));
        events.customerDeselected.AddListener(
            KTN::Listener::Of(this, &StationAskedHint::OnCustomerDeselected));
    }
    selectedCustomer.Reset();
}

bool StationAskedHint::WantToShowHint() const {
    return FindAvailableStationForSelectedCustomer() != nullptr;
}

GameButton* StationAskedHint::GetGameButtonHint() {
    return FindAvailableStationForSelectedCustomer();
}

GameButton* StationAskedHint::FindAvailableStationForSelectedCustomer() const {
    const Customer* customer = selectedCustomer.Get();
    if (customer == nullptr) return nullptr;
    Station* station = Station::GetBestAvailableStationWithParameters(customer->IsAskingForWhichStation());
    // The station is looked up afresh at each call, so the hint stops wanting to show as soon as
    // no free one is found.
    return station != nullptr && station->IsFree() ? station : nullptr;
}

void StationAskedHint::OnStartOfShift(LevelComposition* /*composition*/) {
    selectedCustomer.Reset();
}

void StationAskedHint::OnCustomerSelected(Customer* customer) {
    // Selecting the same customer again returns here, so it does not restart the delay.
    if (customer == nullptr || selectedCustomer == customer || !customer->IsAskingForStation()) return;
    selectedCustomer = customer;
    customerSelectedAtLevelTime = LevelScheduler::levelTime();
}

void StationAskedHint::OnCustomerDeselected(Customer* customer) {
    // The argument is not compared with the stored customer: a deselection of any customer ends
    // the hint.
    if (customer == nullptr || !selectedCustomer) return;
    selectedCustomer.Reset();
    RequestHide(this);
}

// TutorialHint

void TutorialHint::OnEnabled() {
    auto context = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.tutorialHintRequested.AddListener(KTN::Listener::Of(this, &TutorialHint::OnTutorialHintRequested));
    events.tutorialHintCloseRequest.AddListener(KTN::Listener::Of(this, &TutorialHint::Close));
    events.cinematicSkipped.AddListener(KTN::Listener::Of(this, &TutorialHint::Close));
}

void TutorialHint::OnDisabled() {
    GameHint::OnDisabled();
    // The base returns early during a paused cinematic and keeps the listeners. Repeating the
    // removal here makes it unconditional, and `listening` must follow so that a later Enable
    // registers them again.
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    listening = false;
}

void TutorialHint::OnTutorialHintRequested(GameButton* button) {
    currentButton = button;
}

void TutorialHint::Close() {
    // Without a button WantToShowHint turns false, so the hint just hidden does not ask for the
    // arrow again in the next frame.
    currentButton.Reset();
    RequestHide(this);
}
