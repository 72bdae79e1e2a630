#include "characters/Character.h"
#include "characters/Customer.h"
#include "characters/CustomerMood.h"
#include "characters/CustomerOrderStates.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "stations/Service.h"

void AskForServiceState::CheckMoodIncrease() {
    if (_customer == nullptr || serviceAsked == nullptr) return;
    const Character* character = _customer->GetCharacter();
    if (timeInState >= static_cast<float>(serviceAsked->quickServiceTime) || (character && character->work()))
        return;
    if (CustomerMood* mood = _customer->mood.Get()) mood->IncreaseMood(CustomerMood::MoodSource::Hero, 1);
    KTN::GameEventSystem::Events().quickService.Invoke(_customer);
}
