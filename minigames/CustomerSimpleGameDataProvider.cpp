/*
 * Freezes a customer for the length of one simple game and rewards it at the end. Starting
 * subscribes to a global finish event that carries the game that ended, so the handler compares
 * pointers and ignores an end that comes without a start; a matching end unsubscribes and resumes
 * the customer.
 */
#include "minigames/CustomerSimpleGameDataProvider.h"

#include "characters/Customer.h"
#include "characters/CustomerMood.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "minigames/core/SimpleGame.h"

CustomerSimpleGameDataProvider::CustomerSimpleGameDataProvider(Customer* client, const SimpleGame* simpleGame)
    : customer(client), game(simpleGame) {}

CustomerSimpleGameDataProvider::~CustomerSimpleGameDataProvider() {
    // The listener is bound to this object, so it must not outlive it.
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void CustomerSimpleGameDataProvider::OnSimpleGameStarted() {
    if (customer == nullptr) return;
    playing = true;
    customer->SetUpdatable(false);
    KTN::GameEventSystem::Events().simpleGameFinished.AddListener(
        KTN::Listener::Of(this, &CustomerSimpleGameDataProvider::OnSimpleGameFinished), this);
}

void CustomerSimpleGameDataProvider::OnSimpleGameFinished(SimpleGame* finished) {
    if (!playing || finished != game) return;
    playing = false;
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    customer->SetUpdatable(true);
    if (CustomerMood* mood = customer->mood.Get()) mood->IncreaseMood(CustomerMood::MoodSource::Station, 1);
}
