/*
 * Runs a customer's request for a service at its station. Entering resolves the service, gathers
 * the products it needs and subscribes to the hero's work events. When the hero starts work there,
 * products change hands and a mini game may start; when the hero finishes, the customer does its
 * own work and the order is validated. needToGiveProducts links the two events: as long as it is
 * not empty, the customer's work does not begin.
 */
#include "app/data/GameParameters.h"
#include "characters/Character.h"
#include "characters/CharacterVoicePack.h"
#include "characters/Customer.h"
#include "characters/CustomerAndAnimation.h"
#include "characters/CustomerMood.h"
#include "characters/CustomerOrderStates.h"
#include "characters/Hero.h"
#include "characters/TimedAnimationPlayer.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "framework/SFXSingletonPlayer.h"
#include "minigames/core/MiniGame.h"
#include "stations/Inventory.h"
#include "stations/LuggageStation.h"
#include "stations/Service.h"
#include "stations/StartGame.h"
#include "stations/Station.h"
#include "stations/StationParameters.h"

void AskForServiceState::begin() {
    CharacterState::begin();
    myParams = std::dynamic_pointer_cast<AskForServiceParam>(baseParam);
    _customer = dynamic_cast<Customer*>(_context);
    // Cleared ahead of the early return, so that the null checks in the other methods hold when it
    // is taken.
    aGame.reset();
    serviceAsked = nullptr;
    if (_customer == nullptr || myParams == nullptr) return;
    serviceAsked = StationService(_customer, myParams->order);
    if (auto* request = dynamic_cast<ProductRequest*>(serviceAsked))
        AskForProducts(_customer, *request, needToGiveProducts);
    _customer->CreateServiceBalloon(serviceAsked);
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.workStarting.AddListener(KTN::Listener::Of(this, &AskForServiceState::OnHeroStartsWorking), this);
    events.workFinished.AddListener(KTN::Listener::Of(this, &AskForServiceState::OnHeroFinishedWorking),
                                    this);
    StartCountdownAtStation(_customer);
    StartRoutine(_customer->AddPhoneProp());
    // A luggage request shows its balloon: the luggage station takes taps again.
    if (dynamic_cast<LuggageTreatment*>(myParams->order.service))
        if (LuggageStation* luggageStation = LuggageStation::Instance()) luggageStation->SetPointable(true);
}

void AskForServiceState::update(float deltaTime) {
    // The base update is skipped once RageQuitWhenDead reports that the customer is leaving.
    if (!RageQuitWhenDead(_customer)) CharacterState::update(deltaTime);
}

void AskForServiceState::end() {
    if (_customer != nullptr) _customer->RemovePhoneProp();
    CharacterState::end();
    // Removes the listeners added with this state as their key, including the mini game one added
    // during the hero's work. Left in place, they would go on calling a state that has ended.
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void AskForServiceState::CheckMoodIncrease() {
    if (_customer == nullptr || serviceAsked == nullptr) return;
    const Character* character = _customer->GetCharacter();
    // The limit itself is too late: with a quickServiceTime of 5, a timeInState of 4.9 earns the
    // heart and 5.0 does not. A customer already working earns nothing either.
    if (timeInState >= static_cast<float>(serviceAsked->quickServiceTime) || (character && character->work()))
        return;
    if (CustomerMood* mood = _customer->mood.Get()) mood->IncreaseMood(CustomerMood::MoodSource::Hero, 1);
    KTN::GameEventSystem::Events().quickService.Invoke(_customer);
}

void AskForServiceState::OnHeroStartsWorking(GameButton* button) {
    if (_customer == nullptr || serviceAsked == nullptr) return;
    Character* character = _customer->GetCharacter();
    // The event is global and names the button being worked at, so each waiting customer has to
    // filter for its own station.
    if (button == nullptr || button != _customer->currentStation() || (character && character->work()))
        return;
    if (auto* request = dynamic_cast<ProductRequest*>(serviceAsked)) {
        const std::vector<Product*> carried = CarriedProducts(*request);
        // A hero who carries none of the requested products changes nothing: the request stays
        // open and no event goes out.
        if (carried.empty()) return;
        if (character && character->voicePack) {
            const GameParameters* parameters = GameParameters::Instance();
            KTN::SFXSingletonPlayer::StaticPlay(character->voicePack->receiveProduct,
                                                parameters ? parameters->customerAMG : nullptr);
        }
        HandOver(_customer, carried, needToGiveProducts, productsGivenOnInteraction);
        // Handles a partial delivery. If A and B are asked for and only A is carried, B remains;
        // it is shown as missing and the return skips the game, the quick service check and the
        // mood freeze until a later visit completes the request.
        if (!needToGiveProducts.empty()) {
            ShowMissingProducts(_customer, *serviceAsked, needToGiveProducts);
            return;
        }
        if (Hero* theHero = Hero::Instance()) theHero->IncreaseServiceChainCombo();
    }
    if (character) {
        TimedAnimationPlayer::StartPlayOn(serviceAsked->customerReceiveAnimation, character);
        if (auto* heroService = dynamic_cast<HeroService*>(serviceAsked))
            character->PlaySFX(heroService->onDeliveredSFX);
    }
    if (auto* heroService = dynamic_cast<HeroService*>(serviceAsked); heroService && heroService->HasGame()) {
        // Kept as a member because later events need it: OnHeroFinishedWorking asks whether a game
        // was started, and MinigameFailed compares the failed game with it.
        aGame = std::make_unique<StartGameWithClient>(&heroService->resultGame, _customer);
        aGame->Execute();
        KTN::GameEventSystem::Events().miniGameFailed.AddListener(
            KTN::Listener::Of(this, &AskForServiceState::MinigameFailed), this);
    }
    KTN::GameEventSystem::Events().heroStartedCustomerInteraction.Invoke(_customer);
    if (character) TimedAnimationPlayer::StartPlayOn(serviceAsked->customerReceiveAnimation, character);
    CheckMoodIncrease();
    if (CustomerMood* mood = _customer->mood.Get()) mood->FreezeMood();
    if (character) character->CloseBalloon(false);
}

void AskForServiceState::OnHeroFinishedWorking(GameButton* button) {
    if (_customer == nullptr || dynamic_cast<Station*>(button) == nullptr ||
        button != _customer->currentStation())
        return;
    // What was handed over is consumed after each visit, even when products are still missing;
    // only the customer's work waits for the last one.
    if (dynamic_cast<ProductRequest*>(serviceAsked)) ConsumeHandedOver(productsGivenOnInteraction);
    if (!needToGiveProducts.empty()) return;
    // A started mini game turns off the mood increase that FinishWork would otherwise be asked
    // for.
    StartRoutine(CustomerWorks(!StartedAMiniGame(aGame.get())));
}

void AskForServiceState::MinigameFailed(MiniGame* game) {
    // The started game is known by its template, which SameGame compares with the reported one.
    // Failures of other games, or a failure when none was started here, are ignored.
    const MiniGame* started =
        aGame && aGame->gameToStart ? dynamic_cast<MiniGame*>(aGame->gameToStart->gameTemplate) : nullptr;
    if (started == nullptr || !MiniGame::SameGame(started, game)) return;
    if (_customer != nullptr) _customer->OnMoodDeadWhileAsking(false, false);
}

engine::Routine AskForServiceState::CustomerWorks(bool increaseMoodAfterWork) {
    // Copied before the co_await, so that the steps after it act on the same customer even if
    // begin has reassigned the member meanwhile.
    Customer* customer = _customer;
    Character* character = customer ? customer->GetCharacter() : nullptr;
    const Service* service = serviceAsked;
    if (character == nullptr || service == nullptr) co_return;
    engine::Routine work = PlayCustomerWork(customer, service, service->customerWorkAnimation);
    co_await std::move(work);
    // Runs only after the work animation has been awaited; validating the order comes last because
    // it closes what this routine was serving.
    FinishWork(customer, increaseMoodAfterWork);
    customer->ValidateCurrentOrder();
}
