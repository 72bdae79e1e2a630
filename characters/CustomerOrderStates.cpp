/*
 * Holds the steps that the customer's order states share: asking for products, taking them from
 * the hero, working, and paying hearts. The helpers keep no state of their own; the calling state
 * passes in its customer and its `needed` and `given` lists, which they change in place. A product
 * moves from `needed` to `given` in HandOver and leaves `given` in ConsumeHandedOver. Working and
 * paying are routines that the caller has to await or start.
 */
#include "characters/CustomerOrderStates.h"

#include <algorithm>

#include "app/data/GameParameters.h"
#include "characters/Character.h"
#include "characters/Customer.h"
#include "characters/CustomerAndAnimation.h"
#include "characters/CustomerMood.h"
#include "characters/Hero.h"
#include "characters/TimedAnimationPlayer.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/SFXSingletonPlayer.h"
#include "level/clock/WaitForLevelTime.h"
#include "minigames/core/MiniGame.h"
#include "stations/Inventory.h"
#include "stations/Service.h"
#include "stations/StartGame.h"
#include "stations/Station.h"
#include "stations/StationParameters.h"

AutomaticAssignStationParam::AutomaticAssignStationParam(CustomerParameters::Order order)
    : AskForStationParam(order) {
    // Assigned after the base constructor has run, so this state type is the one that stays.
    stateType = typeid(AutomaticAssignStationState);
}

void CustomerOrderState::StartCountdownAtStation(Customer* customer) {
    const Station* station = customer->currentStation();
    CustomerMood* mood = customer->mood.Get();
    // Without a mood, a station or station parameters the mood keeps the timings it had.
    if (mood != nullptr && station != nullptr && station->parameters != nullptr)
        mood->SetStateToBeforeMoodDropping(station->parameters->beforeCustomerMoodDroppingDuration,
                                           station->parameters->customerMoodDroppingDuration);
}

Service* CustomerOrderState::StationService(const Customer* customer,
                                            const CustomerParameters::Order& order) {
    const Station* station = customer->currentStation();
    // An order without a service, or a customer that stands at no station, gives null, so callers
    // have to check the result.
    if (station == nullptr || station->parameters == nullptr || order.service == nullptr) return nullptr;
    return station->parameters->GetServiceByName(order.service->GetName());
}

void CustomerOrderState::AskForProducts(Customer* customer, const ProductRequest& request,
                                        std::vector<Product*>& needed) {
    // A list that still holds products is kept, so a customer that asked for three and received
    // one asks for the remaining two. Only an empty list is refilled with the whole request.
    if (needed.empty()) needed = request.products;
    customer->CurrentAskingProducts = needed;
    KTN::GameEventSystem::Events().customerItemRequest.Invoke(customer);
    if (request.ShouldRaiseCustomerHand) customer->OnSelected();
}

bool CustomerOrderState::RageQuitWhenDead(Customer* customer) {
    const CustomerMood* mood = customer ? customer->mood.Get() : nullptr;
    // A customer without a mood counts as not dead. On true the customer has already been told of
    // its dead mood, so the caller should not carry on with the order.
    if (mood == nullptr || !mood->IsDead()) return false;
    customer->OnMoodDeadWhileAsking(false, false);
    return true;
}

bool CustomerOrderState::StartedAMiniGame(const StartGameWithClient* game) {
    return game != nullptr && game->gameToStart != nullptr &&
           dynamic_cast<MiniGame*>(game->gameToStart->gameTemplate) != nullptr;
}

void CustomerOrderState::FinishWork(Customer* customer, bool increaseMoodAfterWork) {
    if (Character* character = customer->GetCharacter()) character->work(false);
    if (CustomerMood* mood = customer->mood.Get()) {
        if (increaseMoodAfterWork) mood->IncreaseMood(CustomerMood::MoodSource::Station, 1);
        // The heart is added before the freeze, and the event comes last, so its listeners find
        // the mood already raised and frozen.
        mood->FreezeMood();
    }
    KTN::GameEventSystem::Events().customerFinishedWork.Invoke(customer);
}

engine::Routine CustomerOrderState::PlayCustomerWork(Customer* customer, const Service* service,
                                                     TimedAnimation animation) {
    Character* character = customer->GetCharacter();
    character->work(true);
    // The service's own work animation decides here, not the `animation` passed in. With a
    // duration of 0 or less, customerStartedWork is not raised. The work flag stays on in both
    // cases until FinishWork clears it.
    if (service->customerWorkAnimation.duration <= 0) {
        engine::Routine stop = TimedAnimationPlayer::Stop(service->customerReceiveAnimation, character, {});
        co_await std::move(stop);
        co_return;
    }
    KTN::GameEventSystem::Events().customerStartedWork.Invoke(CustomerAndAnimation{animation, customer});
    engine::Routine play = TimedAnimationPlayer::PlayOn(animation, character, 0);
    co_await std::move(play);
}

std::vector<Product*> CustomerOrderState::CarriedProducts(const ProductRequest& request) {
    const Hero* hero = Hero::Instance();
    const Inventory* inventory = hero ? hero->GetInventory() : nullptr;
    return inventory ? inventory->GetProducts(request.products) : std::vector<Product*>{};
}

std::vector<Product*> CustomerOrderState::HandOver(Customer* customer, const std::vector<Product*>& carried,
                                                   std::vector<Product*>& needed,
                                                   std::vector<Product*>& given) {
    std::vector<Product*> moved;
    for (Product* product : carried) {
        auto it = std::find(needed.begin(), needed.end(), product);
        if (it == needed.end()) continue;
        // Erases one entry per carried product, so a product asked for twice has to be brought
        // twice. With needed {A, A, B} and carried {A, C}, needed becomes {A, B}, A is added to
        // given and returned, and C is ignored.
        needed.erase(it);
        given.push_back(product);
        moved.push_back(product);
    }
    customer->CurrentAskingProducts = needed;
    return moved;
}

void CustomerOrderState::ShowMissingProducts(Customer* customer, const Service& service,
                                             const std::vector<Product*>& needed) {
    if (Character* character = customer->GetCharacter()) {
        character->UpdateServiceBalloonProducts(needed);
        TimedAnimationPlayer::StartPlayOn(service.customerReceiveAnimation, character);
    }
}

void CustomerOrderState::ConsumeHandedOver(std::vector<Product*>& given) {
    for (Product* product : given) KTN::GameEventSystem::Events().inventoryProductConsumed.Invoke(product);
    // Emptied so that a later call does not consume the same products again.
    given.clear();
}

engine::Routine CustomerOrderState::PayHearts(Customer* customer, bool raiseHearts) {
    const CustomerMood* mood = customer->mood.Get();
    // Read once at the start, so a mood change during the payment does not alter the number of
    // hearts paid. A customer without a mood pays none.
    const int hearts = mood ? mood->GetTotalHearts() : 0;
    const GameParameters* parameters = GameParameters::Instance();
    if (parameters != nullptr)
        KTN::SFXSingletonPlayer::StaticPlay(parameters->heartFliesToGUISFX, parameters->scoreAMG);
    const int duration = parameters ? parameters->oneHeartCheckoutDuration : 350;
    for (int i = 0; i < hearts; ++i) {
        // Raised before the wait: with 3 hearts and a duration of 350 the events come at 0, 350
        // and 700, and the routine ends at 1050. Without `raiseHearts` the waits still take just
        // as long.
        if (raiseHearts) KTN::GameEventSystem::Events().customerHeartCheckedout.Invoke(customer);
        co_await KTN::WaitForDurationInLevel(duration);
    }
}
