/*
 * Takes a bar customer from its checkout order through payment to the exit. Entering adds the
 * wanted drinks to the bar's shared asking list; the hero's work hands them over and may start a
 * mini game, and the end of that work starts CustomerWorks, which leads into CheckoutPoints to
 * pay, free the station and send the customer and its companions out. Each drink put on the shared
 * list has to come off again, either on delivery or in end. A failed mini game marks the exit as
 * angry, which the payment reads later.
 */
#include <algorithm>

#include "app/effects/HudHooks.h"
#include "characters/Character.h"
#include "characters/Customer.h"
#include "characters/CustomerAndAnimation.h"
#include "characters/CustomerMood.h"
#include "characters/CustomerOrderStates.h"
#include "characters/CustomerSpawner.h"
#include "characters/ExitState.h"
#include "characters/Hero.h"
#include "characters/MoveToParam.h"
#include "characters/TimedAnimationPlayer.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneObject.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "level/clock/LevelHost.h"
#include "minigames/core/MiniGame.h"
#include "minigames/core/ResultGame.h"
#include "stations/CoctailController.h"
#include "stations/Service.h"
#include "stations/StartGame.h"
#include "stations/Station.h"
#include "stations/StationParameters.h"

namespace {
// These values belong to the running game rather than to one customer, so every bar checkout state
// reached through the two static accessors reads and writes the same ones.
struct BarCustomCheckoutLocal {
    int champagneNeededAmount = 0;
    bool blueDrinkBonus = false;
};

// The products a bar checkout asks for: none for the office's treatment.
ProductRequest* AskedProducts(Service* service) {
    // Ruled out before the general cast, which would also accept this treatment if it is a kind of
    // ProductRequest.
    if (dynamic_cast<OfficeCheckoutTreatment*>(service) != nullptr) return nullptr;
    return dynamic_cast<ProductRequest*>(service);
}

void RemoveOne(std::vector<Product*>& list, Product* product) {
    // Erases the first match only, because several customers may want the same product: removing A
    // from [A, B, A] leaves [B, A]. A product not in the list is ignored.
    if (auto it = std::find(list.begin(), list.end(), product); it != list.end()) list.erase(it);
}
}  // namespace

int& BarCustomCheckoutState::ChampagneNeededAmount() {
    return engine::RuntimeLocal<BarCustomCheckoutLocal>::Get().champagneNeededAmount;
}

bool& BarCustomCheckoutState::BlueDrinkBonus() {
    return engine::RuntimeLocal<BarCustomCheckoutLocal>::Get().blueDrinkBonus;
}

void BarCustomCheckoutState::begin() {
    CharacterState::begin();
    myParams = std::dynamic_pointer_cast<BarCustomCheckoutParams>(baseParam);
    _customer = dynamic_cast<Customer*>(_context);
    aGame.reset();
    serviceAsked = nullptr;
    if (_customer == nullptr || myParams == nullptr) return;
    serviceAsked = StationService(_customer, myParams->order);
    if (ProductRequest* request = AskedProducts(serviceAsked)) {
        AskForProducts(_customer, *request, needToGiveProducts);
        std::vector<Product*>& barAsked = CoctailController::CurrentAskingProducts();
        // Appended rather than assigned, since the list may already hold the drinks of other
        // customers.
        barAsked.insert(barAsked.end(), needToGiveProducts.begin(), needToGiveProducts.end());
    }
    _customer->CreateServiceBalloon(serviceAsked);
    {
        // The listeners are tied to this state through the context, and end removes them by the
        // same key.
        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = context;
        events.workStarting.AddListener(
            KTN::Listener::Of(this, &BarCustomCheckoutState::OnHeroStartsWorking));
        events.workFinished.AddListener(
            KTN::Listener::Of(this, &BarCustomCheckoutState::OnHeroFinishedWorking));
        events.miniGameFailed.AddListener(KTN::Listener::Of(this, &BarCustomCheckoutState::OnMinigameFailed));
    }
    StartCountdownAtStation(_customer);
    // It needs the hero from now on.
    _customer->TestRequireHeroFlag = true;
    _customer->OnSelected();
}

void BarCustomCheckoutState::update(float deltaTime) {
    if (!RageQuitWhenDead(_customer)) CharacterState::update(deltaTime);
}

void BarCustomCheckoutState::end() {
    CharacterState::end();
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    // A customer that leaves without its drinks (a rage quit) no longer asks the bar for them.
    for (Product* product : needToGiveProducts)
        RemoveOne(CoctailController::CurrentAskingProducts(), product);
}

void BarCustomCheckoutState::OnMinigameFailed(MiniGame* game) {
    // The name is noted when this state starts its game, so an empty one means there is nothing to
    // match, and failures of other games are passed over.
    if (game == nullptr || currentGamePlayedName.empty() || game->GetName() != currentGamePlayedName) return;
    if (_customer == nullptr) return;
    HudHooks::Installed().SetMoodDisplayAlpha(_customer->GetSceneObject(), 0.0f);
    if (Character* character = _customer->GetCharacter()) character->DestroyBalloon();
    // Only recorded here. CheckoutPoints reads it after the customer's work and passes the
    // opposite to PayHearts; the walk out does not start at this point.
    anrgyExit = true;
    _customer->WithoutSMCPoints = true;
}

void BarCustomCheckoutState::OnHeroStartsWorking(GameButton* button) {
    if (_customer == nullptr || serviceAsked == nullptr) return;
    Character* character = _customer->GetCharacter();
    if (button == nullptr || button != _customer->currentStation() || (character && character->work()))
        return;
    if (ProductRequest* request = AskedProducts(serviceAsked)) {
        const std::vector<Product*> carried = CarriedProducts(*request);
        if (carried.empty()) return;
        // HandOver returns the products given on this visit, and they leave the shared list at
        // once. What remains in needToGiveProducts is left for end to remove, so a drink is not
        // taken off twice.
        for (Product* product : HandOver(_customer, carried, needToGiveProducts, productsGivenOnInteraction))
            RemoveOne(CoctailController::CurrentAskingProducts(), product);
        // With two drinks asked for and one delivered, the visit stops here: no game, no mood
        // change, and the order stays open for the next visit.
        if (!needToGiveProducts.empty()) {
            ShowMissingProducts(_customer, *serviceAsked, needToGiveProducts);
            return;
        }
        if (Hero* hero = Hero::Instance()) hero->IncreaseServiceChainCombo();
    }
    auto* heroService = dynamic_cast<HeroService*>(serviceAsked);
    if (character != nullptr) {
        TimedAnimationPlayer::StartPlayOn(serviceAsked->customerReceiveAnimation, character);
        if (heroService != nullptr) character->PlaySFX(heroService->onDeliveredSFX);
    }
    if (heroService != nullptr && heroService->HasGame()) {
        aGame = std::make_unique<StartGameWithClient>(&heroService->resultGame, _customer);
        const CustomerParameters* record = _customer->Parameters();
        // Set before Execute so that the game finds it when it starts. With MC set and an MCount
        // of 2 the amount is 3; without a record or without MC it is 1.
        ChampagneNeededAmount() = record != nullptr && record->MC ? record->MCount + 1 : 1;
        // Has to be stored before Execute as well, or a failure reported while the game starts
        // would not be recognised by OnMinigameFailed.
        currentGamePlayedName = heroService->resultGame.gameTemplate->GetName();
        aGame->Execute();
    }
    KTN::GameEventSystem::Events().heroStartedCustomerInteraction.Invoke(_customer);
    if (character != nullptr)
        TimedAnimationPlayer::StartPlayOn(serviceAsked->customerReceiveAnimation, character);
    CustomerMood* mood = _customer->mood.Get();
    // The quick service.
    if (timeInState < static_cast<float>(serviceAsked->quickServiceTime) &&
        !(character && character->work())) {
        // A customer without a mood gains no heart, but the quick service event still goes out.
        if (mood != nullptr) mood->IncreaseMood(CustomerMood::MoodSource::Hero, 1);
        KTN::GameEventSystem::Events().quickService.Invoke(_customer);
    }
    if (mood != nullptr) mood->FreezeMood();
    if (character != nullptr) character->CloseBalloon(false);
    _customer->OnDeselected();
}

void BarCustomCheckoutState::OnHeroFinishedWorking(GameButton* button) {
    if (_customer == nullptr || dynamic_cast<Station*>(button) == nullptr ||
        button != _customer->currentStation())
        return;
    // Each visit's drinks are consumed when that visit ends, while the customer's work and the
    // payment wait until nothing is missing.
    if (AskedProducts(serviceAsked) != nullptr) ConsumeHandedOver(productsGivenOnInteraction);
    if (!needToGiveProducts.empty()) return;
    StartRoutine(CustomerWorks(!StartedAMiniGame(aGame.get())));
}

engine::Routine BarCustomCheckoutState::CustomerWorks(bool increaseMoodAfterWork) {
    Customer* customer = _customer;
    Character* character = customer ? customer->GetCharacter() : nullptr;
    const Service* service = serviceAsked;
    if (character == nullptr || service == nullptr) co_return;
    // A copy, because the bonus below may replace it while the service keeps its own animation.
    TimedAnimation animation = service->customerWorkAnimation;
    // A service without a timed animation skips both the bonus and the companions' reaction; the
    // customer's work below still runs with the animation as it is.
    if (animation.duration > 0) {
        // A blue drink in a bar with the bonus plays the bar's bonus animation; the companions react beside.
        const auto* barCheckout = dynamic_cast<const BarCustomCheckout*>(service);
        // Three things must meet: a bar shift, an active bonus and a checkout whose drink is blue.
        if (LevelHost::Installed().RunningShift().bar && BlueDrinkBonus() && barCheckout != nullptr &&
            barCheckout->IsBlueDrink)
            isBlueCocktail = true;
        const CoctailController* bar = CoctailController::Instance();
        // The bonus animation comes from the bar's controller; without one, the customer plays the
        // service's ordinary animation.
        if (BlueDrinkBonus() && isBlueCocktail && bar != nullptr)
            animation = bar->blueBottleBonusTimedAnimation;
        const TimedAnimation companions =
            barCheckout != nullptr ? barCheckout->AdditionalCustomerAnimation : TimedAnimation{};
        // Not awaited, so the customer's own work begins right away instead of after the
        // companions have finished.
        StartRoutine(customer->PlayDummiesAnim(animation, companions));
    }
    engine::Routine work = PlayCustomerWork(customer, service, animation);
    co_await std::move(work);
    FinishWork(customer, increaseMoodAfterWork);
    // The order ends in payment here, where AskForServiceState would validate it and let the
    // customer carry on.
    StartRoutine(CheckoutPoints());
}

engine::Routine BarCustomCheckoutState::CheckoutPoints() {
    Customer* customer = _customer;
    engine::Routine pay = PayHearts(customer, !anrgyExit);
    // Everything below waits for the payment, so the station stays held until the hearts are paid.
    co_await std::move(pay);
    KTN::GameEventSystem::Events().customerCheckout.Invoke(customer);
    // Freed while the customer still points to it; once currentStation is cleared, it could not be
    // found from here.
    if (Station* station = customer->currentStation()) station->FreeStation();
    customer->ClearStateQueue();
    customer->currentStation(nullptr);
    const CustomerSpawner* spawner = CustomerSpawner::Instance();
    const AnchorPoint* exitPoint = spawner ? spawner->exitPoints.First() : nullptr;
    // Without a spawner or an exit point the customer leaves by its own MoveToExit, and the steps
    // for a shared walk with the companions are skipped.
    if (exitPoint == nullptr) {
        customer->MoveToExit(false);
        co_return;
    }
    auto walk = std::make_shared<MoveToParam>(*exitPoint);
    customer->MoveTo(walk);
    // Queued behind the walk so that it follows on arrival. The queue has to be cleared earlier,
    // as above, or this entry would be lost too.
    customer->EnqueueStateParam(std::make_shared<ParamForState<ExitState>>());
    // The companions receive the same walk object as the customer, not a copy, so a change made to
    // it would reach both.
    customer->DummisExit(walk);
}
