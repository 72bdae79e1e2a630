/*
 * Drives a customer through its visit, from finding a place, through its orders, to paying and
 * leaving. Tick advances a state machine; when an action finishes, OnActionFinished starts the
 * next parameter in the state queue, and ValidateCurrentOrder moves on to the next order or the
 * checkout. Sending the customer to a station usually means emptying that queue, reserving the
 * place, queuing what comes after and then changing to a walk. Enabled customers enter a shared
 * list, and the queue, the order index and the current station together say how far a visit has
 * come.
 */
#include "characters/Customer.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <typeindex>

#include "app/data/GameParameters.h"
#include "app/data/LevelBalancing.h"
#include "app/effects/HudHooks.h"
#include "app/effects/RetractableHandle.h"
#include "app/effects/SimpleInstancedMaterialControl.h"
#include "characters/AnchorPoint.h"
#include "characters/Character.h"
#include "characters/CharacterVoicePack.h"
#include "characters/CustomerConstraint.h"
#include "characters/CustomerMood.h"
#include "characters/CustomerMoodExpression.h"
#include "characters/CustomerMoveToState.h"
#include "characters/CustomerOrderStates.h"
#include "characters/CustomerOutfit.h"
#include "characters/CustomerParameters.h"
#include "characters/CustomerSpawner.h"
#include "characters/ExitState.h"
#include "characters/IdleState.h"
#include "characters/MoveToParam.h"
#include "characters/ParamForState.h"
#include "characters/TimedAnimationPlayer.h"
#include "characters/WaitingQueue.h"
#include "characters/WaitingRoom.h"
#include "characters/WaitingStation.h"
#include "engine/Animator.h"
#include "engine/Color.h"
#include "engine/FieldVisitor.h"
#include "engine/LogCheck.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/MethodBinding.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "framework/SFXSingletonPlayer.h"
#include "framework/StringExtensions.h"
#include "framework/debug/CheatFunction.h"
#include "level/clock/LevelClock.h"
#include "level/clock/LevelHost.h"
#include "level/clock/WaitForLevelTime.h"
#include "stations/CheckoutStation.h"
#include "stations/LiftStation.h"
#include "stations/Luggage.h"
#include "stations/LuggageStation.h"
#include "stations/QueueStation.h"
#include "stations/Service.h"
#include "stations/ServiceBalloon.h"
#include "stations/Station.h"
#include "stations/StationBalloon.h"
#include "stations/StationParameters.h"
#include "story/cinematics/InGameCinematicSceneLoader.h"
#include "story/dialogues/BalloonManager.h"
#include "story/dialogues/DialogBalloon.h"

// The renderers, material controls and mood are not listed: LinkParameters finds them among the
// children and components instead.
void Customer::Describe(engine::FieldVisitor& visitor) {
    CharacterBehaviour::Describe(visitor);
    visitor.Field("IsDummy", IsDummy);
    visitor.Field("TestRequireHeroFlag", TestRequireHeroFlag);
}

// Null without parameters or with the index outside the list, so an empty order list gives null
// even at index 0. The pointer leads into the parameters' own list and is good only while that
// list stays unchanged.
const CustomerParameters::Order* Customer::currentOrder() const {
    if (parameters == nullptr || currentOrderIndex < 0 || currentOrderIndex >= parameters->GetOrderCount())
        return nullptr;
    return &parameters->orderList[currentOrderIndex];
}

namespace {
// Held through RuntimeLocal rather than in a plain static, so the list and the counters are
// reached by the same Get call everywhere.
struct CustomersLocal {
    std::vector<Customer*> all;
    // How many customers of each kind log lines have named in this shift.
    std::map<std::string, int> namedOfKind;
};
// A level without a cinematic loader counts as running.
bool LevelPaused() {
    const InGameCinematicSceneLoader* loader = InGameCinematicSceneLoader::Instance();
    return loader != nullptr && loader->Pause;
}
}  // namespace

// Hands out the live list, which enabling and disabling customers changes. A loop that may cause
// either should walk a copy, as ServeEveryone does.
std::vector<Customer*>& Customer::customers() {
    return engine::RuntimeLocal<CustomersLocal>::Get().all;
}

// The name is made on first use and then kept, so numbers follow the order in which customers are
// first named, not the order of spawning. Without a kindName, an object called "Nurse 12" gives
// the kind "Nurse" and the first name "Nurse 1"; a name without a space is used whole.
std::string Customer::LogName() const {
    if (logName.empty()) {
        std::string kind = kindName;
        if (kind.empty()) {
            const std::string& object = GetSceneObject()->GetName();
            kind = object.substr(0, object.find(' '));
        }
        logName =
            kind + " " + std::to_string(++engine::RuntimeLocal<CustomersLocal>::Get().namedOfKind[kind]);
    }
    return logName;
}

// Only the counters are emptied. A customer that already has a name keeps it.
void Customer::RestartLogNumbers() {
    engine::RuntimeLocal<CustomersLocal>::Get().namedOfKind.clear();
}

void Customer::Tick() {
    if (LevelPaused() || !notInSimpleGame) return;
    // Read before the machine moves: a cinematic that a state starts now holds the mood from the next tick.
    const bool cinematic = LevelHost::Installed().RunningShift().cinePlaying;
    // The machine is updated during cinematics as well, because each state decides through
    // ShouldUpdate whether it goes on. Only the mood is held back here.
    if (_machine) _machine->update(LevelClock::floatLevelDeltaTime());
    if (cinematic) return;
    if (CustomerMood* customerMood = mood.Get()) customerMood->UpdateMood();
}

// May be called once per customer. A null value uses up that one call too, and leaves the customer
// without a piece to carry. The check comes before any change, so a refused second call leaves the
// first luggage in place.
void Customer::SetLuggage(Luggage* value) {
    if (_luggageSet)
        throw std::runtime_error(GetSceneObject()->GetName() + " has already been given a luggage");
    _luggage = value;
    _luggageSet = true;
    if (value == nullptr) return;
    Character* character = GetCharacter();
    engine::Transform* hand = character ? character->rightHand.Get() : nullptr;
    if (engine::SceneObject* piece = value->InstantiateForGameIn3D(hand))
        luggageTransform = piece->GetTransform();
}

// Only a service balloon can show a mistake; with another kind of balloon, or none, the call does
// nothing.
void Customer::DisplayMistake() {
    Character* character = GetCharacter();
    if (auto* balloon = character ? dynamic_cast<ServiceBalloon*>(character->GetBalloon()) : nullptr)
        balloon->DisplayMistake();
}

// Compares exact types, so a state derived from one of these two would not count, unlike with the
// dynamic_casts used elsewhere in this class.
bool Customer::IsAskingForStation() const {
    const std::type_index state = GetCurrentStateType();
    return state == typeid(AskForStationState) || state == typeid(AutomaticAssignStationState);
}

// Null also when the state passes the test above but is not an AskForStationState, or has no
// parameters yet. Callers must not take null to mean that the customer is not asking.
StationParameters* Customer::IsAskingForWhichStation() const {
    if (!IsAskingForStation() || !_machine) return nullptr;
    const auto* asking = dynamic_cast<const AskForStationState*>(_machine->currentState());
    return asking != nullptr && asking->myParams ? asking->myParams->order.station : nullptr;
}

// Hovering has an effect only in the two asking states.
void Customer::OnPointerEnter() {
    if (IsAskingForStation()) HighlightFade();
}

void Customer::OnPointerExit() {
    if (IsAskingForStation()) StopHighlightFade();
}

namespace {
// Runs the operation on every live control, from the last to the first.
void OnEveryControl(const std::vector<engine::Ref<SimpleInstancedMaterialControl>>& controls,
                    void (SimpleInstancedMaterialControl::*operation)()) {
    for (auto it = controls.rbegin(); it != controls.rend(); ++it)
        if (SimpleInstancedMaterialControl* control = it->Get()) (control->*operation)();
}
}  // namespace

// Blinking goes with selection, through OnSelected and OnDeselected, while the fades below go with
// the pointer. Keep them apart, so that moving the pointer away does not end the blink of a
// selected customer.
void Customer::HighlightBlink() {
    OnEveryControl(materialControlers, &SimpleInstancedMaterialControl::HighlightBlink);
}

void Customer::StopHighlightBlink() {
    OnEveryControl(materialControlers, &SimpleInstancedMaterialControl::StopHighlightBlink);
}

void Customer::HighlightFade() {
    OnEveryControl(materialControlers, &SimpleInstancedMaterialControl::FadeInEmission);
}

void Customer::StopHighlightFade() {
    OnEveryControl(materialControlers, &SimpleInstancedMaterialControl::FadeOutEmission);
}

void Customer::StopAllHighlights() {
    OnEveryControl(materialControlers, &SimpleInstancedMaterialControl::StopHighlight);
}

// Ignored unless the customer is in its checkout state, so a call that comes during the walk there
// has no effect.
void Customer::MoveToNextSpot(CheckoutStation::Spot* spot) {
    if (auto* checkout = _machine ? dynamic_cast<CustomerCheckoutState*>(_machine->currentState()) : nullptr)
        checkout->MoveToNextSpot(spot);
}

// A queue station can forbid balloons through ShowBaloon. At other stations, or at none, the cast
// gives null and the balloon is allowed.
void Customer::CreateStationBalloon(StationParameters* theStation) {
    const auto* spot = dynamic_cast<const QueueStation*>(currentStation());
    if (spot != nullptr && !spot->ShowBaloon) return;
    BalloonManager* manager = BalloonManager::Instance();
    Character* character = GetCharacter();
    if (manager == nullptr || character == nullptr) return;
    StationBalloon* balloon =
        manager->CreateStationBalloon(character->GetBalloonAnchorPosition(), theStation);
    if (balloon == nullptr) return;
    CurrentStationBalloon = balloon;
    balloon->Customer = this;
    balloon->CheckTextRequest();
    character->SetBalloon(balloon);
}

// The balloon shift is set before the anchor position is asked for, and even when no service is
// given. It stays on the character until ValidateCurrentOrder sets it back to zero.
void Customer::CreateServiceBalloon(Service* theService) {
    Character* character = GetCharacter();
    if (character == nullptr) return;
    Station* station = currentStation();
    if (const AnchorPoint* point = station ? station->serviceBalloonPoint.First() : nullptr)
        character->BalloonShift = point->WorldPosition();
    if (theService == nullptr) return;
    BalloonManager* manager = BalloonManager::Instance();
    if (manager == nullptr) return;
    const glm::vec3 position = character->GetBalloonAnchorPosition();
    const ServiceBalloonType type = station ? station->ServiceBalloonType : ServiceBalloonType::Common;
    ServiceBalloon* balloon = theService->BigBarBalloon
                                  ? manager->CreateBarServiceBalloon(position, theService, type)
                                  : manager->CreateServiceBalloon(position, theService, type);
    if (balloon == nullptr) return;
    // The luggage station becomes pointable only once the balloon really exists; the earlier
    // returns leave it as it was.
    if (dynamic_cast<const LuggageTreatment*>(theService) != nullptr)
        if (LuggageStation* luggage = LuggageStation::Instance()) luggage->SetPointable(true);
    balloon->Customer = this;
    character->SetBalloon(balloon);
}

// Unlike the two methods above, this does not attach the balloon to the character. The caller
// receives it, or null without a manager or a character, and has to keep track of it.
DialogBalloon* Customer::CreatePostBallon(const BalloonParameters::BalloonPointer& pointer,
                                          const std::string& textValue) {
    BalloonManager* manager = BalloonManager::Instance();
    Character* character = GetCharacter();
    if (manager == nullptr || character == nullptr) return nullptr;
    return manager->CreatePostBalloon(character->GetBalloonAnchorPosition(), pointer, textValue, nullptr);
}

// Has to run before SetParameters and ChangeOutfit, which use the mood and the renderers found
// here and quietly skip them when they are missing. Renderers are recognised by the exact object
// names "Head" and "Body"; if several match, the last one found is kept.
void Customer::LinkParameters() {
    for (engine::SkinnedMeshRenderer* renderer :
         GetSceneObject()->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
        const std::string& name = renderer->GetSceneObject()->GetName();
        if (name == "Head") headRenderer = renderer;
        if (name == "Body") bodyRenderer = renderer;
    }
    // Emptied first, so that linking again does not list a control twice.
    materialControlers.clear();
    for (SimpleInstancedMaterialControl* control :
         GetSceneObject()->GetComponentsInChildren<SimpleInstancedMaterialControl>())
        materialControlers.emplace_back(control);
    mood = GetComponent<CustomerMood>();
}

// Null parameters are stored too, and the rest of the setup is then skipped. Otherwise the mood is
// started, the constraints are applied and, with MC set, the companions are made.
void Customer::SetParameters(CustomerParameters* param) {
    parameters = param;
    Character* character = GetCharacter();
    if (character != nullptr) {
        engine::Transform* turning = character->characterTransform.Get();
        // The visible model is taken to be the first child of the turning transform, so the order
        // of children matters.
        if (turning != nullptr && turning->ChildCount() > 0)
            character->characterRenderer = turning->GetChild(0)->GetSceneObject();
    }
    if (param == nullptr) return;
    if (CustomerMood* customerMood = mood.Get())
        customerMood->InitWithHeartsAndCustomer(param->initialMood, param->maxMood, this);
    FulfillRequirement();
    if (param->MC) SetDummies();
}

// The renderers come from LinkParameters; one that was not found is passed over and the other
// still changes.
void Customer::ChangeOutfit(const CustomerOutfit& outfit) {
    if (engine::SkinnedMeshRenderer* head = headRenderer.Get()) head->SetSharedMaterial(outfit.headMaterial);
    if (engine::SkinnedMeshRenderer* body = bodyRenderer.Get()) body->SetSharedMaterial(outfit.bodyMaterial);
}

void Customer::SetDummies() {
    Character* character = GetCharacter();
    if (character == nullptr || parameters == nullptr) return;
    std::vector<Customer*> templates;
    for (Customer* companion : character->fakeCustomerTemplates)
        if (companion != nullptr) templates.push_back(companion);
    // Null templates were dropped above, so the random pick below cannot land on one. With nothing
    // left to pick from, no companion is made.
    if (templates.empty()) return;
    for (int i = 0; i < parameters->MCount; ++i) {
        // Each companion is drawn on its own, so the same template can come up several times. With
        // MCount 3 and one template, all three are copies of it.
        Customer* dummy = engine::Instantiate(templates[engine::Random::Current().Index(templates.size())]);
        dummy->IsDummy = true;
        dummy->GetTransform()->SetPosition(GetTransform()->GetPosition());
        dummy->ToIdle();
        // The list on the character is what PlayDummiesAnim later goes through.
        character->fakeCustomersList.emplace_back(dummy);
    }
}

// The queue gets its copy of the pointer first, because the change of state moves the pointer away
// and leaves param empty.
void Customer::MoveTo(std::shared_ptr<MoveToParam> param) {
    EnqueueStateParam(param);
    if (_machine && _machine->HasState<MoveToState>()) _machine->changeState(std::move(param));
}

void Customer::ToIdle() {
    auto idle = std::make_shared<ParamForState<IdleState>>();
    EnqueueStateParam(idle);
    if (_machine && _machine->HasState<IdleState>()) _machine->changeState(std::move(idle));
}

// Each enabling starts the visit over: a new machine, an empty queue, the first order, no station
// and the hand down. Nothing of an earlier activation's progress survives this.
void Customer::OnEnabled() {
    CharacterBehaviour::OnEnabled();
    if (Character* character = GetCharacter()) {
        character->onUpdateAnimationParameters.push_back(
            KTN::Listener::Of(this, &Customer::UpdateAnimatorParameters));
        if (const GameParameters* parameters = GameParameters::Instance())
            character->audioMixerGroup = parameters->customerAMG;
    }
    _machine = std::make_unique<Machine>(this, nullptr);
    // A state can be entered only if it is added here. Several methods ask HasState before they
    // change, and without the matching entry they would silently do nothing.
    AddState<CustomerMoveToState>();
    AddState<IdleState>();
    AddState<AskForStationState>();
    AddState<AskForServiceState>();
    AddState<AskForCheckoutState>();
    AddState<SelfTreatmentState>();
    AddState<LiftTreatmentState>();
    AddState<CustomerCheckoutState>();
    AddState<BarCustomCheckoutState>();
    AddState<ExitState>();
    AddState<AutomaticAssignStationState>();
    ClearStateQueue();
    currentOrderIndex = 0;
    currentStation(nullptr);
    handUp = false;
    {
        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = context;
        // These three go to the holder of the customer's own context, while CheckOutdoorStation
        // below goes to the global one.
        events.moodDecreased.AddListener(KTN::Listener::Of(this, &Customer::OnOwnMoodDecreased));
        events.customerBecomesGolden.AddListener(KTN::Listener::Of(this, &Customer::OnOwnGolden));
        events.customerLuggageWeighted.AddListener(KTN::Listener::Of(this, &Customer::OnOwnLuggageWeighted));
    }
    customers().push_back(this);
    KTN::GameEventSystem::Events().endOfShift.AddListener(
        KTN::Listener::Of(this, &Customer::CheckOutdoorStation), this);
}

void Customer::OnDisabled() {
    if (LevelPaused()) return;
    CharacterBehaviour::OnDisabled();
    if (Character* character = GetCharacter())
        std::erase(character->onUpdateAnimationParameters,
                   KTN::Listener::Of(this, &Customer::UpdateAnimatorParameters));
    // Both erasures match by equality: the listener made afresh above names the same object and
    // method as the one OnEnabled added, and so finds it.
    std::erase(customers(), this);
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

engine::Routine Customer::OnFirstFrame() {
    auto context = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = context;
    events.endOfShift.AddListener(KTN::Listener::Of(this, &Customer::EndOfService));
    return {};
}

// The event carries a customer, and the handler reacts only when it is this one. Without
// GameParameters there is no sound to play.
void Customer::OnOwnMoodDecreased(Customer* customer) {
    const GameParameters* parameters = GameParameters::Instance();
    if (customer == this && parameters)
        if (Character* character = GetCharacter()) character->PlaySFX(parameters->customerMoodDecreasedSFX);
}

void Customer::OnOwnGolden(Customer* customer) {
    const GameParameters* parameters = GameParameters::Instance();
    if (customer == this && parameters)
        if (Character* character = GetCharacter()) character->PlaySFX(parameters->customerBecomesGoldenSFX);
}

void Customer::OnOwnLuggageWeighted(Customer* customer) {
    if (customer != this) return;
    if (engine::Transform* luggage = luggageTransform.Get()) engine::Destroy(luggage->GetSceneObject());
    // With the reference empty, UpdateAnimatorParameters sends 0 for "luggage" from its next call
    // on.
    luggageTransform = nullptr;
}

void Customer::OnActionFinished() {
    if (!_machine) return;
    if (_stateQueue.empty()) {
        OnEmptyQueueAfterActionFinished();
        return;
    }
    // Taken out and removed before the change, so the queue is already in order if the state being
    // entered adds to it or clears it.
    ParamPtr next = _stateQueue.front();
    _stateQueue.pop_front();
    _machine->changeState(std::move(next));
}

// An empty queue means leaving. Whoever wants the customer to stay has to queue something before
// its present action ends.
void Customer::OnEmptyQueueAfterActionFinished() {
    if (_machine) _machine->changeState<ExitState>();
}

void Customer::ChangeState(std::shared_ptr<KTN::Core::BaseParam> param) {
    if (_machine && param) _machine->changeState(std::move(param));
}

// The index moves only when there is a next order. With three orders, index 1 becomes 2 and gives
// the third; the call after that returns null and leaves the index at 2, so currentOrder still
// gives the last one.
const CustomerParameters::Order* Customer::GetNextOrder() {
    if (parameters == nullptr || currentOrderIndex + 1 >= parameters->GetOrderCount()) return nullptr;
    ++currentOrderIndex;
    return currentOrder();
}

void Customer::SetCurrentWaitingAnimation(const std::string& waitingAnimation, bool value) {
    Character* character = GetCharacter();
    if (character == nullptr) return;
    // ForceSeated overrides every request, including the empty name that would otherwise end the
    // animation.
    if (ForceSeated) {
        character->AnimatorSetBool("seated", true);
        currentWaitingAnimation = "seated";
        return;
    }
    // An empty name switches off the animation remembered last and forgets it; the value argument
    // plays no part.
    if (waitingAnimation.empty()) {
        if (!currentWaitingAnimation.empty()) character->AnimatorSetBool(currentWaitingAnimation, false);
        currentWaitingAnimation.clear();
        return;
    }
    character->AnimatorSetBool(waitingAnimation, value);
    currentWaitingAnimation = waitingAnimation;
}

void Customer::UpdateAnimatorParameters() {
    Character* character = GetCharacter();
    if (character == nullptr) return;
    engine::Animator* animator = character->GetAnimator();
    if (animator == nullptr) return;
    // Set every frame: the names are hashed once.
    static const engine::Animator::Parameter handUpParameter("handUp"), luggage("luggage");
    animator->SetBool(handUpParameter, handUp);
    animator->SetFloat(luggage, luggageTransform ? 1.0f : 0.0f);
}

// Leaves the customer clickable, unlike MoveToWaitingStation. With shouldCallArrive the station
// hears of the arrival at once, before the walk has begun.
void Customer::MoveToWorkStation(Station* freeStation, bool shouldCallArrive) {
    if (freeStation == nullptr) return;
    // Whatever was queued for the previous place must go, or it would run as soon as this walk
    // ends.
    ClearStateQueue();
    Clickable = true;
    freeStation->ReserveStation(this);
    if (shouldCallArrive) freeStation->CustomerHasArrived(this);
    if (auto param = GetCurrentOrderParam()) EnqueueStateParam(std::move(param));
    currentStation(freeStation);
    if (_machine && _machine->HasState<MoveToState>())
        _machine->changeState(std::make_shared<MoveToParam>(freeStation));
}

void Customer::MoveToWaitingStation(Station* station) {
    if (station == nullptr) return;
    ClearStateQueue();
    Clickable = false;
    station->ReserveStation(this);
    if (auto param = GetCurrentOrderParam()) EnqueueStateParam(std::move(param));
    currentStation(station);
    if (_machine && _machine->HasState<MoveToState>())
        _machine->changeState(std::make_shared<MoveToParam>(station));
}

void Customer::GiveWaitingStation(WaitingStation* waitingStation) {
    if (waitingStation != nullptr) ClearStateQueue();
}

// Goes straight to the exit state, without the walk to an exit point that MoveToExit arranges.
void Customer::Despawn() {
    if (_machine && _machine->HasState<ExitState>()) _machine->changeState<ExitState>();
}

void Customer::OnSelected() {
    // UpdateAnimatorParameters passes this on to the animator, and OnMoodDeadWhileAsking reads it
    // as the sign that the customer is selected.
    handUp = true;
    HighlightBlink();
    if (Character* character = GetCharacter(); character && character->voicePack)
        character->PlaySFX(character->voicePack->customerSelected);
    KTN::GameEventSystem::Events().customerSelected.Invoke(this);
}

void Customer::OnDeselected() {
    handUp = false;
    StopHighlightBlink();
    KTN::GameEventSystem::Events().customerDeselected.Invoke(this);
}

// The end of a visit that failed. With ignoreLanguage the detour for luggage is skipped, as
// AngryOnFullCheckout needs; otherwise that detour returns early, before the station is given up
// or the rage quit is announced.
void Customer::OnMoodDeadWhileAsking(bool nearestExitPoint, bool ignoreLanguage) {
    // A luggage order is not given up: the customer first walks back to the luggage station for its piece.
    if (const CustomerParameters::Order* order = currentOrder();
        !ignoreLanguage && order && dynamic_cast<LuggageTreatment*>(order->service))
        if (LuggageStation* luggageStation = LuggageStation::Instance()) {
            luggageStation->TakeBackLuggage(this);
            return;
        }
    if (Station* station = currentStation()) {
        station->customerReservation = nullptr;
        station->occupant = nullptr;
    }
    // Deselecting comes first, so listeners hear customerDeselected before OnCustomerRageQuit.
    if (handUp) OnDeselected();
    KTN::GameEventSystem::Events().OnCustomerRageQuit.Invoke(this);
    if (Character* character = GetCharacter(); character && character->voicePack) {
        const GameParameters* parameters = GameParameters::Instance();
        KTN::SFXSingletonPlayer::StaticPlay(character->voicePack->angryExit,
                                            parameters ? parameters->customerAMG : nullptr);
    }
    IsRageQuitNow = true;
    // Cleared before MoveToExit, because MoveTo puts the exit walk into this same queue and a
    // later clearing would remove it.
    ClearStateQueue();
    currentStation(nullptr);
    MoveToExit(nearestExitPoint);
}

// The first exit point needs a spawner; without one, the farthest point is used even when the
// nearest was asked for.
void Customer::MoveToExit(bool nearestExitPoint) {
    const CustomerSpawner* spawner = CustomerSpawner::Instance();
    const glm::vec3 exit = nearestExitPoint && spawner ? spawner->GetFirstExitPoint(this)
                                                       : CustomerSpawner::GetFarthestExitPoint(this, true);
    auto walk = std::make_shared<MoveToParam>(exit, NavmeshPoint::SpaceParam::WorldSpace);
    // The companions get the walk before it is moved into MoveTo, after which the pointer here is
    // empty.
    if (parameters != nullptr && parameters->MC) DummisExit(walk);
    MoveTo(std::move(walk));
}

// A service marked automatic assigns the station itself; an order with another service, or with
// none, has the customer ask.
std::shared_ptr<KTN::Core::BaseParam> Customer::GetStationParam(
    const CustomerParameters::Order& order) const {
    if (order.service != nullptr && order.service->IsAutomatic)
        return std::make_shared<AutomaticAssignStationParam>(order);
    return std::make_shared<AskForStationParam>(order);
}

// Chooses between asking for a place and being served at it. An order for a bed placed while
// standing at a bath gives a station request; at a bed, the type of the service decides. Services
// that match none of the three special types, and a missing service, end in AskForServiceParam.
// Null means there is no current order.
std::shared_ptr<KTN::Core::BaseParam> Customer::GetCurrentOrderParam() const {
    const CustomerParameters::Order* order = currentOrder();
    if (order == nullptr) return nullptr;
    const Station* station = currentStation();
    // The lift's waiting place is of the lift's kind: a rider standing there asks for the lift and rides
    // only once inside it.
    if (station == nullptr || !StationParameters::Equal(station->parameters, order->station) ||
        dynamic_cast<const LiftWaitingStation*>(station) != nullptr)
        return GetStationParam(*order);
    if (dynamic_cast<const SelfTreatment*>(order->service))
        return std::make_shared<SelfTreatmentParam>(*order);
    if (dynamic_cast<const LiftTreatment*>(order->service))
        return std::make_shared<LiftTreatmentParams>(*order);
    if (dynamic_cast<const BarCustomCheckout*>(order->service))
        return std::make_shared<BarCustomCheckoutParams>(*order);
    return std::make_shared<AskForServiceParam>(*order);
}

// A missing station, order or service counts as 1. A station factor of 1.5 with a service factor
// of 2 gives 3; without a station the same service gives 2.
float Customer::HeartPointMultiplier() const {
    const Station* station = currentStation();
    const CustomerParameters::Order* order = currentOrder();
    const float stationFactor = station ? station->heartPointMultiplier : 1.0f;
    const float serviceFactor = order && order->service ? order->service->heartPointMultiplier : 1.0f;
    return stationFactor * serviceFactor;
}

// Finds a place for the current order. RespawnCustomer and ValidateCurrentOrder start it again
// later in the visit, which is why it first frees the station still held. The choices in order are
// the luggage drop, a queue for the kind of station, the best station if free, the waiting room,
// and waiting off the scene.
engine::Routine Customer::OnSpawn() {
    // The routine can resume after the customer has been destroyed, so this reference is checked
    // after each wait before a member is touched.
    engine::Ref<Customer> self = this;
    co_await engine::WaitForEndOfFrame{};
    if (!self) co_return;
    if (Station* station = currentStation()) station->FreeStation();
    ClearStateQueue();
    const CustomerParameters::Order* order = currentOrder();
    Station* best = order ? Station::GetBestAvailableStationWithParameters(order->station) : nullptr;
    WaitingQueue* queue = order ? WaitingQueue::GetWaitingQueueByParams(order->station) : nullptr;
    // An order exists only when parameters do, so they need no check of their own here.
    if (order != nullptr && parameters->Luggage && !luggageLeft)
        if (LuggageStation* luggageStation = LuggageStation::Instance()) {
            // The luggage first; the station places the customer again once it is left.
            luggageLeft = true;
            luggageStation->SendCustomerToLuggageDrop(this);
            co_return;
        }
    if (order == nullptr || (queue == nullptr && best == nullptr)) {
        // Nothing to wait for: the customer leaves rather than stand forgotten.
        engine::Debug::LogError(
            LogName() + (order == nullptr
                             ? " has no order to place"
                             : " has no station of kind " +
                                   (order->station ? order->station->GetName() : std::string("none"))));
        Despawn();
        co_return;
    }
    // A queue wins even when a station of that kind is free.
    if (queue != nullptr) {
        Queue = queue;
        ToIdle();
        // Joining waits until the line has stopped moving.
        while (queue->QueueMoving) {
            co_await engine::WaitForEndOfFrame{};
            if (!self) co_return;
        }
        queue->ProcessCustomerOnQueue(this);
        co_return;
    }
    WaitingRoom* room = WaitingRoom::Instance();
    // The queue was null to get this far, and the case of both being null has already returned, so
    // best is set. It may still be occupied, hence the test.
    if (best->IsFree()) {
        MoveToWorkStation(best, true);
        if (Character* character = GetCharacter(); character && !character->fakeCustomersList.empty())
            MoveDummies(currentStation());
    } else if (room != nullptr && !room->IsWaitingFull()) {
        room->SendCustomerToWaitingRoom(this);
    } else {
        WaitBehindTheScene();
    }
}

// The last resort of OnSpawn: the customer stands idle until a waiting station is left, and then
// RespawnCustomer tries again. At the end of the shift the flag set here makes CheckOutdoorStation
// remove it.
void Customer::WaitBehindTheScene() {
    ClearStateQueue();
    ToIdle();
    Queue = nullptr;
    InWaitingBehindSceneState = true;
    auto context = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = context;
    events.CustomerLeaveWaitingStaion.AddListener(KTN::Listener::Of(this, &Customer::RespawnCustomer));
    events.endOfShift.AddListener(KTN::Listener::Of(this, &Customer::EndOfService));
}

void Customer::RespawnCustomer(Station* /*station*/) {
    // The flag guards against a second start should the event come again. It is lowered before
    // OnSpawn, which may raise it once more if there is still no room.
    if (!InWaitingBehindSceneState) return;
    InWaitingBehindSceneState = false;
    auto context = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = context;
    events.CustomerLeaveWaitingStaion.RemoveListener(KTN::Listener::Of(this, &Customer::RespawnCustomer));
    StartRoutine(OnSpawn());
}

void Customer::CheckOutdoorStation() {
    // Customers waiting off the scene leave in any kind of shift; the rules for seats and queue
    // spots below count only in a bar or office shift.
    if (InWaitingBehindSceneState) Despawn();
    const LevelHost::Shift shift = LevelHost::Installed().RunningShift();
    if (!(shift.bar || shift.office)) return;
    const Station* station = currentStation();
    const auto* seat = dynamic_cast<const WaitingStation*>(station);
    const auto* spot = dynamic_cast<const QueueStation*>(station);
    if ((seat && seat->DeleteCharacterOnEndOfService) || (spot && spot->DeleteCharacterOnEndOfService))
        Despawn();
}

// Called when the current order is done. It starts the next order, or, after the last, goes to a
// free checkout spot, leaves angrily if the checkout queue is full, or joins that queue.
void Customer::ValidateCurrentOrder() {
    if (Character* character = GetCharacter()) {
        character->CloseBalloon(false);
        character->BalloonShift = glm::vec3(0.0f);
    }
    if (const CustomerParameters::Order* next = GetNextOrder()) {
        // Such a kind of station has the customer leave its place at once: OnSpawn frees the
        // station and looks for the next. Otherwise it stays where it is and asks from there.
        if (next->station != nullptr && next->station->customersImmidiateWalk) {
            StartRoutine(OnSpawn());
            return;
        }
        if (auto param = GetCurrentOrderParam()) ChangeState(std::move(param));
        return;
    }
    CheckoutStation* checkout = CheckoutStation::Instance();
    if (checkout == nullptr) {
        // Nowhere to pay: the customer leaves rather than stand at its station forever.
        engine::Debug::LogError(LogName() + " has no checkout station to go to");
        MoveToExit(false);
        return;
    }
    if (CheckoutStation::Spot* spot = checkout->GetFirstFreeSpot()) {
        // Freed before currentStation is replaced below; afterwards the old station could no
        // longer be reached from here.
        if (Station* station = currentStation()) station->FreeStation();
        HudHooks::Installed().SetMoodDisplayAlpha(GetSceneObject(), 1.0f);
        // Reserved before the walk starts, so the spot is spoken for while the customer is still
        // on its way.
        spot->customerReservation = this;
        EnqueueStateParam(std::make_shared<CustomerCheckoutParam>(spot));
        currentStation(checkout);
        if (_machine) _machine->changeState(std::make_shared<MoveToParam>(checkout));
        return;
    }
    if (checkout->IsQueueFull()) {
        StartRoutine(AngryOnFullCheckout());
        return;
    }
    // This branch does not free the station; GiveCheckoutSpot does so once a spot is handed over.
    checkout->AddCustomerToQueue(this);
    ChangeState(std::make_shared<AskForCheckoutParam>());
}

// The later half of the checkout for a customer that had to wait in line: it frees the old
// station, queues the payment and walks over.
void Customer::GiveCheckoutSpot(CheckoutStation::Spot* spot) {
    if (spot == nullptr) return;
    if (CustomerMood* customerMood = mood.Get();
        customerMood && !customerMood->IsGolden() && !customerMood->IsDead()) {
        // Refilled first and then frozen, so the heart is held at its full value. A golden or dead
        // mood is left as it is.
        customerMood->RefillCurrentHeart();
        customerMood->FreezeMood();
    }
    ClearStateQueue();
    if (Station* station = currentStation()) station->FreeStation();
    EnqueueStateParam(std::make_shared<CustomerCheckoutParam>(spot));
    if (_machine) _machine->changeState(std::make_shared<MoveToParam>(CheckoutStation::Instance()));
}

void Customer::HideMoodHearts() {
    // The hook is optional; when nothing is installed, the hearts simply stay.
    if (const auto fade = HudHooks::Installed().fadeMoodDisplay) fade(this, 1.0f, 0.0f, 1.0f, 0.5f);
}

// Shows the anger for a while before the customer gives up: the hearts fade, the angry face is
// set, and only after the wait does the rage quit run.
engine::Routine Customer::AngryOnFullCheckout() {
    HideMoodHearts();
    if (Character* character = GetCharacter())
        character->AnimatorSetInt(CustomerMoodExpression::angrinessParamHash(), 2);
    co_await KTN::WaitForDurationInLevel(2000);
    // A rage quit like a dead mood's: the station let go, OnCustomerRageQuit, the angry exit. The customer
    // has done its orders, so there is no luggage to take back.
    OnMoodDeadWhileAsking(false, true);
}

// Only the constraints of the highest priority take effect. With priorities 5 for the level and 3
// and 5 for two orders, the sorted list is 5, 5, 3 and the first two are fulfilled.
void Customer::FulfillRequirement() {
    std::vector<CustomerConstraint*> constraints;
    if (const LevelBalancing* level = LevelHost::Installed().RunningShift().level;
        level && level->balancingConstraint)
        constraints.push_back(level->balancingConstraint);
    if (parameters != nullptr)
        for (const CustomerParameters::Order& order : parameters->orderList)
            if (order.service && order.service->requiredConstraint)
                constraints.push_back(order.service->requiredConstraint);
    if (constraints.empty()) return;
    // Stable, so among equals the level's constraint still goes before those of the orders, which
    // keep their own order.
    std::stable_sort(
        constraints.begin(), constraints.end(),
        [](const CustomerConstraint* a, const CustomerConstraint* b) { return a->priority > b->priority; });
    for (CustomerConstraint* constraint : constraints) {
        if (constraint->priority != constraints.front()->priority) break;
        constraint->FulFill(this);
    }
}

// Affects only customers of type A, and RemovePhoneProp makes the same test. Change the two
// together, or a phone could be given out and not taken back.
engine::Routine Customer::AddPhoneProp() {
    co_await engine::WaitForSeconds{1.0f};
    if (parameters == nullptr || parameters->SmcType != CustomerParameters::CharacterSmcType::A) co_return;
    const GameParameters* game = GameParameters::Instance();
    Character* character = GetCharacter();
    if (game == nullptr || game->PhoneProp.propTemplate == nullptr) {
        engine::Debug::LogError("Assign phone prop at GameParameters " + LogName());
        co_return;
    }
    if (character == nullptr) co_return;
    character->AddPropInternal(game->PhoneProp);
    character->AnimatorSetBool("angryPost", true);
}

void Customer::RemovePhoneProp() {
    if (parameters == nullptr || parameters->SmcType != CustomerParameters::CharacterSmcType::A) return;
    Character* character = GetCharacter();
    const GameParameters* game = GameParameters::Instance();
    if (character == nullptr) return;
    character->AnimatorSetBool("angryPost", false);
    if (game != nullptr) character->ReleaseProp(game->PhoneProp, glm::vec3(0.0f), true);
}

// Works only if each customer stands at the kind of station the other is asking for: one at a bath
// wanting a bed, the other at a bed wanting a bath. All checks come before the first change, so
// false means that neither has moved.
bool Customer::TryToSwapCustomersStations(Customer* customer1, Customer* customer2) {
    if (customer1 == nullptr || customer2 == nullptr || customer1 == customer2) return false;
    if (!customer1->_machine || !customer2->_machine) return false;
    auto* asking1 = dynamic_cast<AskForStationState*>(customer1->_machine->currentState());
    auto* asking2 = dynamic_cast<AskForStationState*>(customer2->_machine->currentState());
    // Both stations are remembered here, before the walks, because the reservations made
    // afterwards still need them.
    Station* station1 = customer1->currentStation();
    Station* station2 = customer2->currentStation();
    if (!asking1 || !asking2 || !asking1->myParams || !asking2->myParams || !station1 || !station2)
        return false;
    if (!StationParameters::Equal(station2->parameters, asking1->myParams->order.station) ||
        !StationParameters::Equal(station1->parameters, asking2->myParams->order.station))
        return false;
    // Each walk frees the other's reservation on the way: both are reserved again after.
    asking1->GoToStation(station2);
    asking2->GoToStation(station1);
    station2->ReserveStation(customer1);
    station1->ReserveStation(customer2);
    return true;
}

// True while the customer asks for a service; TestRequireHeroFlag forces it in any state.
bool Customer::RequiresHero() const {
    if (TestRequireHeroFlag) return true;
    return _machine && dynamic_cast<AskForServiceState*>(_machine->currentState()) != nullptr;
}

void Customer::CheckServiceMood() {
    if (!_machine) return;
    if (auto* asking = dynamic_cast<AskForServiceState*>(_machine->currentState()))
        asking->CheckMoodIncrease();
}

// The animations are taken by value because the routine outlives the call, and the reference to
// the chosen one points into the routine's own copies. The second is used when it has a clip,
// otherwise the first.
engine::Routine Customer::PlayDummiesAnim(TimedAnimation ta, TimedAnimation secondCharacterAnimation) {
    Character* character = GetCharacter();
    if (character == nullptr) co_return;
    // Companions may leave while the others wait their turn.
    std::vector<engine::Ref<Customer>> dummies(character->fakeCustomersList.begin(),
                                               character->fakeCustomersList.end());
    const TimedAnimation& played =
        TimedAnimationPlayer::HasClip(secondCharacterAnimation) ? secondCharacterAnimation : ta;
    for (const engine::Ref<Customer>& dummy : dummies) {
        // The delays add up along the list, so the companions do not move in step: the third
        // starts 0.3 to 1.5 seconds after the call.
        co_await engine::WaitForSeconds{engine::Random::Current().Float(0.1f, 0.5f)};
        Character* dummyCharacter = dummy.IsAlive() ? dummy->GetCharacter() : nullptr;
        if (dummyCharacter != nullptr) StartRoutine(TimedAnimationPlayer::PlayOn(played, dummyCharacter, 0));
    }
}

namespace {
struct CustomerSpeedLocal {
    float bonus = 1.0f;
};
}  // namespace

// Returns a reference, so assigning to it changes the speed of all customers at once. It starts at
// 1, which leaves speeds as they are; a speed of 2 with a bonus of 1.5 gives 3.
float& Customer::speedBonus() {
    return engine::RuntimeLocal<CustomerSpeedLocal>::Get().bonus;
}

float Customer::Speed() {
    return speed * speedBonus();
}

void Customer::CheckLuggage() {
    if (parameters == nullptr || !parameters->Luggage) return;
    LuggageStation* luggageStation = LuggageStation::Instance();
    ENGINE_FAIL_IF(luggageStation == nullptr,
                   "You trying to spawn customer with luggage and haveno LuggageStation. " + LogName());
    Character* character = GetCharacter();
    if (character == nullptr) return;
    // The name joins the object's name with the time since start, which tells apart pieces of
    // like-named customers made at different moments.
    character->LuggageProp = luggageStation->CreateLuggage(GetSceneObject()->GetName() +
                                                           fmt::format("{}", engine::Time::TimeSinceStart()));
    character->AddProp(character->LuggageProp);
}

// A delay of zero or less moves the piece immediately; a larger one leaves it to the routine below
// for that many frames.
void Customer::ChangeLuggageParent(engine::Transform* luggageParent, int frameDelay) {
    if (luggageParent == nullptr || !luggageTransform) return;
    if (frameDelay <= 0) {
        luggageTransform->SetParent(luggageParent, false);
        return;
    }
    StartRoutine(ChangeLuggageParentLater(luggageParent, frameDelay));
}

// Takes the parent as a reference that can be checked, since it may be destroyed during the wait.
engine::Routine Customer::ChangeLuggageParentLater(engine::Ref<engine::Transform> luggageParent,
                                                   int frameDelay) {
    for (int i = 0; i < frameDelay; ++i) co_await engine::WaitForEndOfFrame{};
    // The luggage is read only now, so a piece put down in the meantime is left alone.
    if (luggageTransform && luggageParent) luggageTransform->SetParent(luggageParent.Get(), false);
}

// The customer lets go of the piece, which then belongs under newParent; the caller gets it back
// to hand to PickupLuggage later. Returns null when nothing was carried.
engine::Transform* Customer::DepositLuggage(engine::Transform* newParent) {
    engine::Transform* luggage = luggageTransform.Get();
    luggageTransform = nullptr;
    if (luggage == nullptr) return nullptr;
    luggage->SetParent(newParent, false);
    if (auto* handle = luggage->GetSceneObject()->GetComponent<RetractableHandle>()) handle->Retracted(true);
    return luggage;
}

// The reverse of DepositLuggage. Null just empties the hand. If the character has no right hand,
// the piece counts as carried but stays under its old parent.
void Customer::PickupLuggage(engine::Transform* luggage) {
    luggageTransform = luggage;
    if (luggage == nullptr) return;
    Character* character = GetCharacter();
    if (engine::Transform* hand = character ? character->rightHand.Get() : nullptr)
        luggage->SetParent(hand, false);
    if (auto* handle = luggage->GetSceneObject()->GetComponent<RetractableHandle>()) handle->Retracted(false);
}

#if GAME_DEVELOPMENT
void Customer::ServeEveryone() {
    engine::Debug::Log(KTN::StringExtensions::InColor("[Cheat] Serve Everyone", engine::Color::red));
    // Copied as checked references, because serving one customer can change the shared list or
    // destroy others before their turn.
    const std::vector<engine::Ref<Customer>> everyone(customers().begin(), customers().end());
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    for (const engine::Ref<Customer>& ref : everyone) {
        Customer* customer = ref.Get();
        if (customer == nullptr || !customer->_machine) continue;
        auto* state = customer->_machine->currentState();
        CustomerMood* customerMood = customer->mood.Get();
        if (dynamic_cast<AskForServiceState*>(state) != nullptr) {
            // Fetched before ValidateCurrentOrder, which moves on to the next order; the mood gain
            // has to come from the one being served.
            const CustomerParameters::Order* order = customer->currentOrder();
            if (customerMood && order && order->service)
                customerMood->IncreaseMood(CustomerMood::MoodSource::Cheat, order->service->GetMaxMoodGain());
            events.customerFinishedWork.Invoke(customer);
            customer->ValidateCurrentOrder();
        } else if (auto* asking = dynamic_cast<AskForStationState*>(state)) {
            const StationParameters* kind = asking->myParams ? asking->myParams->order.station : nullptr;
            const std::vector<Station*> stations = Station::allStations();
            for (Station* station : stations) {
                // Takes the first free station of the requested kind. If there is none, the
                // customer simply goes on asking.
                if (!StationParameters::Equal(station->parameters, kind) || !station->IsFree()) continue;
                asking->GoToStation(station);
                break;
            }
        } else if (dynamic_cast<SelfTreatmentState*>(state) || dynamic_cast<LiftTreatmentState*>(state)) {
            // A rider already waiting to step out is served here, not a second time by the lift.
            if (LiftStation* lift = LiftStation::Instance())
                std::erase_if(lift->outroQueue, [customer](const engine::Ref<Customer>& rider) {
                    return rider.Get() == customer;
                });
            events.customerFinishedWork.Invoke(customer);
            if (customerMood) customerMood->IncreaseMood(CustomerMood::MoodSource::Cheat, 1);
            customer->ValidateCurrentOrder();
        }
    }
}
#endif

#if GAME_DEVELOPMENT
// Offers ServeEveryone as an in-game cheat, under the same development switch as the method
// itself.
void Customer::Reflect(engine::Reflection<Customer>& r) {
    r.Add(KTN::Cheat(engine::StaticMethod("ServeEveryone", &Customer::ServeEveryone),
                     KTN::CheatCategory::InGame, false));
}
#endif
