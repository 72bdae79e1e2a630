/*
 * Runs the man who brings a delivery to its objective. Spawn reuses or creates him, and
 * StartDelivery sends him walking with the wait for a tap queued behind the walk. Each state then
 * moves him on through the queue: tap, hero's arrival, exchange, walk back to the spawn point.
 * When an action finishes with nothing queued, Tick switches him off. Beside this, the Cancel
 * routine runs on the objective and sends him back if no valid tap came in time.
 * StockDeliveryState handles putting a delivery away and raises deliverySuccess.
 */
#include "level/objectives/DeliveryMan.h"

#include <glm/gtc/quaternion.hpp>

#include "app/ui/Balloon.h"
#include "app/ui/Pointable.h"
#include "characters/Character.h"
#include "characters/Hero.h"
#include "characters/MoveToParam.h"
#include "characters/NavmeshPoint.h"
#include "characters/TimedAnimationPlayer.h"
#include "engine/Canvas.h"
#include "engine/Resources.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/Delivery.h"
#include "level/LevelScheduler.h"
#include "level/clock/WaitForLevelTime.h"
#include "level/objectives/DeliveryObjective.h"
#include "level/objectives/ObjectiveBallon.h"
#include "stations/Service.h"
#include "stations/ServiceBalloon.h"
#include "stations/Station.h"
#include "story/cinematics/InGameCinematicSceneLoader.h"
#include "story/dialogues/BalloonManager.h"

namespace {
// The man in use and the template he was made from. Spawn compares the two with the next delivery
// to decide whether he can serve again.
struct DeliveryManLocal {
    engine::Ref<DeliveryMan> lastTemplateUsed;
    engine::Ref<DeliveryMan> currentDeliveryMan;
};

DeliveryManLocal& Local() {
    return engine::RuntimeLocal<DeliveryManLocal>::Get();
}

// The world position of the objective's spawn point; the objective's own without one.
glm::vec3 SpawnPosition(const DeliveryObjective* objective) {
    if (objective == nullptr) return glm::vec3(0.0f);
    if (const AnchorPoint* point = objective->SpawnPoint()) return point->WorldPosition();
    return objective->GetTransform()->GetPosition();
}
}  // namespace

DeliveryMan* DeliveryMan::currentDeliveryMan() {
    // Reading doesn't need the record to exist: without one the answer is null.
    const auto* local = engine::RuntimeLocal<DeliveryManLocal>::TryGet();
    return local ? local->currentDeliveryMan.Get() : nullptr;
}

DeliveryMan* DeliveryMan::lastTemplateUsed() {
    const auto* local = engine::RuntimeLocal<DeliveryManLocal>::TryGet();
    return local ? local->lastTemplateUsed.Get() : nullptr;
}

DeliveryMan* DeliveryMan::Spawn(Delivery* delivery, engine::Transform* parent) {
    if (delivery == nullptr) return nullptr;
    DeliveryManLocal& local = Local();
    const DeliveryMan* wanted = delivery->deliveryManTemplate.Get();
    const glm::vec3 at = SpawnPosition(delivery->owner.Get());
    // A new man is made when the template differs or the last man is gone; otherwise the same one
    // is placed at the spawn point again.
    if (local.lastTemplateUsed.Get() != wanted || !local.currentDeliveryMan.IsAlive()) {
        local.lastTemplateUsed = delivery->deliveryManTemplate;
        if (wanted == nullptr) return nullptr;
        DeliveryMan* instance = engine::Instantiate(wanted, parent);
        engine::Transform* transform = instance->GetTransform();
        transform->SetPosition(at);
        transform->localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        instance->GetSceneObject()->SetActive(true);  // templates lie inactive in the scene
        local.currentDeliveryMan = instance;
    } else {
        // He has to be active before StartDelivery, since OnEnabled builds the machine and
        // StartDelivery does nothing without it.
        local.currentDeliveryMan->GetSceneObject()->SetActive(true);
        local.currentDeliveryMan->GetTransform()->SetPosition(at);
    }
    DeliveryMan* man = local.currentDeliveryMan.Get();
    man->StartDelivery(delivery);
    return man;
}

void DeliveryMan::StartDelivery(Delivery* delivery) {
    if (delivery == nullptr || !_machine) return;
    Parcel(delivery->instanciedObject.Get());
    const DeliveryObjective* objective = delivery->owner.Get();
    const AnchorPoint* position = objective ? objective->DeliveryPosition() : nullptr;
    // Starts the walk at once, while the wait for a tap is only queued and begins on arrival.
    // Without a delivery position the target is where he already stands, so the same path through
    // the states still applies.
    _machine->changeState(position ? std::make_shared<MoveToParam>(*position)
                                   : std::make_shared<MoveToParam>(GetTransform()->GetPosition(),
                                                                   NavmeshPoint::SpaceParam::WorldSpace));
    EnqueueStateParam(std::make_shared<DeliveryStates::WaitForClickParam>(delivery));
}

void DeliveryMan::Parcel(engine::SceneObject* parcel) {
    Character* character = GetCharacter();
    engine::Transform* hand = character ? character->rightHand.Get() : nullptr;
    // The previous parcel is hidden only while it still hangs on his hand or on himself. One that
    // has been handed over has another parent and stays visible.
    if (engine::SceneObject* previous = _parcel.Get()) {
        const engine::Transform* holder = previous->GetTransform()->GetParent();
        if (holder != nullptr && (holder == hand || holder == GetTransform())) previous->SetActive(false);
    }
    _parcel = parcel;
    if (parcel == nullptr) return;
    parcel->SetActive(true);
    engine::Transform* transform = parcel->GetTransform();
    // Without a character or a right hand the parcel hangs on the man himself. The local position
    // and rotation are then cleared, so it sits exactly at its holder's origin.
    transform->SetParent(hand ? hand : GetTransform(), false);
    transform->localPosition = glm::vec3(0.0f);
    transform->localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

void DeliveryMan::Tick() {
    const InGameCinematicSceneLoader* loader = InGameCinematicSceneLoader::Instance();
    // During a paused cinematic the machine gets no step at all, so walks and waits stay where
    // they are.
    if ((loader != nullptr && loader->Pause) || !_machine) return;
    _machine->update(LevelScheduler::floatLevelDeltaTime());
    // Switched off only once the machine has finished its step: disabling drops the machine.
    if (gone) {
        gone = false;
        GetSceneObject()->SetActive(false);
    }
}

void DeliveryMan::OnActionFinished() {
    if (!_machine) return;
    // With no further state queued he has finished. The flag is only noted here because this is
    // called from inside the states, and Tick acts on it after the machine's step.
    if (_stateQueue.empty()) {
        gone = true;
        return;
    }
    ParamPtr next = _stateQueue.front();
    // Taken off the queue before the change, so a state that queues its successor while starting
    // finds the queue without its own entry.
    _stateQueue.pop_front();
    _machine->changeState(std::move(next));
}

void DeliveryMan::OnEnabled() {
    CharacterBehaviour::OnEnabled();
    // Each activation starts with a fresh machine and an empty queue, so nothing from an earlier
    // delivery carries over to a man who was switched off and is used again.
    gone = false;
    _machine = std::make_unique<Machine>(this, nullptr);
    _machine->addState(std::make_shared<DeliveryManMoveToState>());
    _machine->addState(std::make_shared<DeliveryStates::WaitForClickState>());
    _machine->addState(std::make_shared<DeliveryStates::WaitForHeroState>());
    _machine->addState(std::make_shared<DeliveryStates::DoExchangeState>());
    ClearStateQueue();
}

void DeliveryMan::OnDestroyed() {
    auto* local = engine::RuntimeLocal<DeliveryManLocal>::TryGet();
    // Only the man in use clears the record. One that was replaced earlier must not wipe the entry
    // of his successor.
    if (local == nullptr || local->currentDeliveryMan.Get() != this) return;
    local->currentDeliveryMan.Reset();
    local->lastTemplateUsed.Reset();
}

void DeliveryManMoveToState::begin() {
    _deliveryMan = dynamic_cast<DeliveryMan*>(_context);
    MoveToState::begin();
}

void DeliveryManMoveToState::Arrived() {
    // Arriving counts as the end of the action: the next queued state begins, or he is marked as
    // gone after the walk back.
    MoveToState::Arrived();
    _context->OnActionFinished();
}

ReceiveDeliveryStateParam::ReceiveDeliveryStateParam(DeliveryObjective* objective)
    : WorkStateParam(objective, objective ? objective->workAnimation : TimedAnimation()) {}

namespace DeliveryStates {

// Takes the delivery from the state's parameter, and null when the parameter carries none. Derived
// states call this first, since their own begin steps and Objective() read it.
void DeliveryState::begin() {
    const auto* param = dynamic_cast<const IDeliveryParam*>(baseParam.get());
    delivery = param ? param->delivery : nullptr;
    CharacterState::begin();
}

// The new state goes to the back of the queue and the current action is then finished, so anything
// already queued would run before it.
void DeliveryState::GotoState(std::shared_ptr<KTN::Core::BaseParam> param) {
    _context->EnqueueStateParam(std::move(param));
    _context->OnActionFinished();
}

DeliveryObjective* DeliveryState::Objective() const {
    return delivery ? delivery->owner.Get() : nullptr;
}

namespace {
// The objective can be pointed at only while the man waits for the tap: switched on in the state's
// begin and off in its end.
void SetObjectivePointable(DeliveryObjective* objective, bool enabled) {
    if (objective != nullptr)
        if (KTN::Pointable* pointable = objective->pointable.Get()) pointable->SetEnabled(enabled);
}

// The walk back to the objective's spawn point, after which he has gone.
std::shared_ptr<MoveToParam> WalkBack(const DeliveryObjective* objective) {
    return std::make_shared<MoveToParam>(SpawnPosition(objective), NavmeshPoint::SpaceParam::WorldSpace);
}
}  // namespace

void WaitForClickState::begin() {
    DeliveryState::begin();
    debugClicked = false;
    // A new flag for each wait, shared with the Cancel routine started below. A routine from an
    // earlier delivery keeps its own flag, so a tap in this wait can't be taken for one in that
    // wait.
    clicked = std::make_shared<bool>(false);
    DeliveryObjective* objective = Objective();
    Character* character = _context->GetCharacter();
    const glm::vec3 anchor =
        character ? character->GetBalloonAnchorPosition() : _context->GetTransform()->GetPosition();
    if (BalloonManager* balloons = BalloonManager::Instance()) {
        ProductRequest* request = delivery ? delivery->productRequest : nullptr;
        // A request with products shows them in a service balloon that ends together with the
        // cancel delay. With no request, or an empty one, the objective's own balloon is shown
        // instead.
        if (request != nullptr && !request->products.empty()) {
            if (ServiceBalloon* made =
                    balloons->CreateServiceBalloon(anchor, request, ServiceBalloonType::Common)) {
                made->OverrideEndTime(delivery->cancelDelay);
                balloon = made;
            }
        } else if (objective != nullptr) {
            balloon = balloons->CreateObjectiveBalloon(anchor, objective);
        }
    }
    SetObjectivePointable(objective, true);
    KTN::GameEventSystem::Events().objectiveClicked.AddListener(
        KTN::Listener::Of(this, &WaitForClickState::OnClicked), this);
    // The man is passed as a reference that can answer null, because the routine may outlast him.
    if (objective != nullptr && delivery != nullptr)
        objective->StartRoutine(
            Cancel(delivery, clicked, engine::Ref<DeliveryMan>(dynamic_cast<DeliveryMan*>(_context))));
}

void WaitForClickState::update(float deltaTime) {
    if (Balloon* shown = balloon.Get())
        if (engine::Canvas* canvas = shown->parentCanvas.Get()) {
            Character* character = _context->GetCharacter();
            const glm::vec3 anchor = character ? character->GetBalloonAnchorPosition() : glm::vec3(0.0f);
            engine::Transform* transform = canvas->GetTransform();
            // Keeps the balloon at his anchor, writing the position only when it has changed.
            // Without a character it stays where it was created.
            if (character != nullptr && transform->GetPosition() != anchor) transform->SetPosition(anchor);
        }
    CharacterState::update(deltaTime);
}

void WaitForClickState::end() {
    CharacterState::end();
    // Runs however the wait ends, by tap or by cancel, so the listener, the pointable and the
    // balloon don't stay behind. The Cancel routine is not stopped here.
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    SetObjectivePointable(Objective(), false);
    if (Balloon* shown = balloon.Get()) shown->Close(false);
    balloon = nullptr;
}

void WaitForClickState::OnClicked(BaseObjective* objective) {
    DeliveryObjective* own = Objective();
    // Every objective's tap arrives here, so others are ignored. Since the tapped objective is not
    // null, matching it also proves that own is not null before it is used. A tap the hero can't
    // act on leaves the wait running.
    if (objective == nullptr || objective != own || !own->CanHeroWorkOnButton(Hero::Instance())) return;
    debugClicked = true;
    // Set before the state is left, so that Cancel, when its wait is over, finds the tap and
    // doesn't send the man back in the middle of the exchange.
    if (clicked) *clicked = true;
    GotoState(std::make_shared<WaitForHeroStateParam>(delivery));
}

// Runs on the objective, so it outlives the state: after the wait it raises deliveryCanceled whatever
// happened, and sends the man back when no valid tap came.
engine::Routine WaitForClickState::Cancel(Delivery* running, std::shared_ptr<bool> tapped,
                                          engine::Ref<DeliveryMan> man) {
    // The delivery is used again after the wait, so it has to live at least that long.
    const int wait = running->cancelDelay;
    co_await KTN::WaitForDurationInLevel(wait);
    KTN::GameEventSystem::Events().deliveryCanceled.Invoke(running);
    if (*tapped) co_return;
    DeliveryMan* waiting = man.Get();

    // A man who is gone or switched off has no walk back to make.
    if (waiting == nullptr || !waiting->GetSceneObject()->ActiveInHierarchy()) co_return;
    // Queued and then started by finishing the wait, which closes the balloon. After the walk the
    // queue is empty and he is switched off.
    waiting->EnqueueStateParam(WalkBack(running->owner.Get()));
    waiting->OnActionFinished();
}

void WaitForHeroState::begin() {
    DeliveryState::begin();
    KTN::GameEventSystem::Events().heroArrivedAtDestination.AddListener(
        KTN::Listener::Of(this, &WaitForHeroState::OnHeroArrived), this);
}

void WaitForHeroState::end() {
    CharacterState::end();
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void WaitForHeroState::OnHeroArrived(ICharacterDestination* destination) {
    DeliveryObjective* objective = Objective();
    // Heroes arrive at many places; only this objective counts. The cast makes both sides the same
    // base pointer for the comparison.
    if (objective == nullptr || destination != static_cast<ICharacterDestination*>(objective)) return;
    GotoState(std::make_shared<DoExchangeParam>(delivery));
}

void DoExchangeState::begin() {
    DeliveryState::begin();
    exchanged = false;
    if (Character* character = _context->GetCharacter()) character->work(true);
    StartRoutine(Exchange());
}

engine::Routine DoExchangeState::Exchange() {
    // The goods change hands before the animation starts, so the exchange is done even if the
    // animation is cut short.
    if (Hero* hero = Hero::Instance()) Delivery::HandOver(hero, delivery);
    if (delivery != nullptr) {
        engine::Routine play =
            TimedAnimationPlayer::PlayOn(delivery->deliveryManExchangeAnimation, _context->GetCharacter(), 0);
        co_await std::move(play);
    }
    // The routine only raises the flag and update leaves the state, so the change happens in the
    // machine's own step. Without a delivery there is no animation and the flag is raised
    // directly.
    exchanged = true;
}

void DoExchangeState::update(float deltaTime) {
    CharacterState::update(deltaTime);
    if (!exchanged) return;
    // Cleared first, so the walk back is queued only once.
    exchanged = false;
    GotoState(WalkBack(Objective()));
}

void DoExchangeState::end() {
    CharacterState::end();
    // Undoes the work(true) of begin on every way out of the state.
    if (Character* character = _context->GetCharacter()) character->work(false);
}

void StockDeliveryState::begin() {
    DeliveryState::begin();
    stocked = false;
    if (Character* character = _context->GetCharacter()) character->work(true);
    StartRoutine(Stock());
}

engine::Routine StockDeliveryState::Stock() {
    if (delivery == nullptr) {
        stocked = true;
        co_return;
    }
    const glm::vec3 own = _context->GetTransform()->GetPosition();
    // The point to look at lies one direction vector away from him: from (2, 0, 3) with direction
    // (0, 0, 1) it is (2, 0, 4).
    _context->SetLookAt(own + delivery->stockPosition.WorldDirection(), false);
    engine::Routine play =
        TimedAnimationPlayer::PlayOn(delivery->stockAnimation, _context->GetCharacter(), 0);
    co_await std::move(play);
    stocked = true;
}

void StockDeliveryState::update(float deltaTime) {
    CharacterState::update(deltaTime);
    if (!stocked) return;
    // The flag is cleared before the event goes out, so one stocking raises deliverySuccess once,
    // and listeners hear of it before the next state begins.
    stocked = false;
    // The drop.
    KTN::GameEventSystem::Events().deliverySuccess.Invoke(delivery);
    _context->OnActionFinished();
}

void StockDeliveryState::end() {
    CharacterState::end();
    if (Character* character = _context->GetCharacter()) character->work(false);
}

}  // namespace DeliveryStates
