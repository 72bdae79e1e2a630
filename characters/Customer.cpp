#include "characters/Customer.h"

#include <random>
#include <stdexcept>
#include <typeindex>

#include "app/GameParameters.h"
#include "characters/Character.h"
#include "characters/CharacterVoicePack.h"
#include "characters/CustomerMood.h"
#include "characters/CustomerMoveToState.h"
#include "characters/CustomerOrderStates.h"
#include "characters/CustomerOutfit.h"
#include "characters/CustomerParameters.h"
#include "characters/CustomerSpawner.h"
#include "characters/ExitState.h"
#include "characters/MoveToParam.h"
#include "characters/WaitingQueue.h"
#include "characters/WaitingStation.h"
#include "engine/FieldVisitor.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/Resources.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/CollectionsExtensions.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "framework/SFXSingletonPlayer.h"
#include "hud/SimpleInstancedMaterialControl.h"
#include "level/LevelScheduler.h"
#include "stations/Luggage.h"
#include "stations/Service.h"
#include "stations/ServiceBalloon.h"
#include "stations/Station.h"
#include "stations/StationParameters.h"
#include "story/BalloonManager.h"
#include "story/InGameCinematicSceneLoader.h"

void Customer::Describe(engine::FieldVisitor& visitor) {
    CharacterBehaviour::Describe(visitor);
    visitor.Field("IsDummy", IsDummy);
    visitor.Field("TestRequireHeroFlag", TestRequireHeroFlag);
}

const CustomerParameters::Order* Customer::currentOrder() const {
    if (parameters == nullptr || currentOrderIndex < 0 || currentOrderIndex >= parameters->GetOrderCount())
        return nullptr;
    return &parameters->orderList[currentOrderIndex];
}

namespace {
struct CustomersLocal {
    std::vector<Customer*> all;
};
bool LevelPaused() {
    const InGameCinematicSceneLoader* loader = InGameCinematicSceneLoader::Instance();
    return loader != nullptr && loader->Pause;
}
}  // namespace

std::vector<Customer*>& Customer::customers() {
    return engine::RuntimeLocal<CustomersLocal>::Get().all;
}

void Customer::Tick() {
    if (LevelPaused() || !notInSimpleGame) return;
    // Read before the machine moves: a cinematic that a state starts now holds the mood from the next tick.
    const LevelScheduler* scheduler = LevelScheduler::Instance();
    const bool cinematic = scheduler != nullptr && scheduler->_isPlayingCine;
    if (_machine) _machine->update(LevelScheduler::floatLevelDeltaTime());
    if (cinematic) return;
    if (CustomerMood* customerMood = mood.Get()) customerMood->UpdateMood();
}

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

void Customer::DisplayMistake() {
    Character* character = GetCharacter();
    if (auto* balloon = character ? dynamic_cast<ServiceBalloon*>(character->GetBalloon()) : nullptr)
        balloon->DisplayMistake();
}

bool Customer::IsAskingForStation() const {
    const std::type_index state = GetCurrentStateType();
    return state == typeid(AskForStationState) || state == typeid(AutomaticAssignStationState);
}

void Customer::OnPointerEnter() {
    if (!IsAskingForStation()) return;
    auto controls = GetSceneObject()->GetComponentsInChildren<SimpleInstancedMaterialControl>();
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) (*it)->FadeInEmission();
}

void Customer::OnPointerExit() {
    if (!IsAskingForStation()) return;
    auto controls = GetSceneObject()->GetComponentsInChildren<SimpleInstancedMaterialControl>();
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) (*it)->FadeOutEmission();
}

DialogBalloon* Customer::CreatePostBallon(BalloonParameters::BalloonPointer pointer,
                                          const std::string& textValue) {
    BalloonManager* manager = BalloonManager::Instance();
    Character* character = GetCharacter();
    if (manager == nullptr || character == nullptr) return nullptr;
    return manager->CreatePostBalloon(character->GetBalloonAnchorPosition(), pointer, textValue, nullptr);
}

void Customer::LinkParameters() {
    for (engine::SkinnedMeshRenderer* renderer :
         GetSceneObject()->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
        const std::string& name = renderer->GetSceneObject()->GetName();
        if (name == "Head") headRenderer = renderer;
        if (name == "Body") bodyRenderer = renderer;
    }
    mood = GetComponent<CustomerMood>();
}

void Customer::SetParameters(CustomerParameters* param) {
    parameters = param;
    Character* character = GetCharacter();
    if (character != nullptr) {
        engine::Transform* turning = character->characterTransform.Get();
        if (turning != nullptr && turning->ChildCount() > 0)
            character->characterRenderer = turning->GetChild(0)->GetSceneObject();
    }
    if (param == nullptr) return;
    if (CustomerMood* customerMood = mood.Get())
        customerMood->InitWithHeartsAndCustomer(param->initialMood, param->maxMood, this);
    if (param->MC) SetDummies();
}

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
    if (templates.empty()) return;
    std::uniform_int_distribution<size_t> pick(0, templates.size() - 1);
    for (int i = 0; i < parameters->MCount; ++i) {
        Customer* dummy = engine::Instantiate(templates[pick(KTN::Core::CollectionsExtensions::Random())]);
        dummy->IsDummy = true;
        dummy->GetTransform()->SetPosition(GetTransform()->GetPosition());
        character->fakeCustomersList.push_back(dummy);
    }
}

void Customer::MoveTo(std::shared_ptr<MoveToParam> param) {
    EnqueueStateParam(param);
    if (_machine && _machine->HasState<MoveToState>()) _machine->changeState(std::move(param));
}

void Customer::OnEnabled() {
    CharacterBehaviour::OnEnabled();
    if (Character* character = GetCharacter()) {
        character->onUpdateAnimationParameters.push_back(
            KTN::Listener::Of(this, &Customer::UpdateAnimatorParameters));
        if (const GameParameters* parameters = GameParameters::Instance())
            character->audioMixerGroup = parameters->customerAMG;
    }
    _machine = std::make_unique<Machine>(this, nullptr);
    AddState<CustomerMoveToState>();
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
    auto context = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = context;
    events.moodDecreased.AddListener(KTN::Listener::Of(this, &Customer::OnOwnMoodDecreased));
    events.customerBecomesGolden.AddListener(KTN::Listener::Of(this, &Customer::OnOwnGolden));
    events.customerLuggageWeighted.AddListener(KTN::Listener::Of(this, &Customer::OnOwnLuggageWeighted));
    customers().push_back(this);
}

void Customer::OnDisabled() {
    if (LevelPaused()) return;
    CharacterBehaviour::OnDisabled();
    if (Character* character = GetCharacter())
        std::erase(character->onUpdateAnimationParameters,
                   KTN::Listener::Of(this, &Customer::UpdateAnimatorParameters));
    std::erase(customers(), this);
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

engine::Routine Customer::OnFirstFrame() {
    auto context = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = context;
    events.endOfShift.AddListener(KTN::Listener::Of(this, &Customer::EndOfService));
    return {};
}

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
    luggageTransform = nullptr;
}

void Customer::OnActionFinished() {
    if (!_machine) return;
    if (_stateQueue.empty()) {
        OnEmptyQueueAfterActionFinished();
        return;
    }
    ParamPtr next = _stateQueue.front();
    _stateQueue.pop_front();
    _machine->changeState(std::move(next));
}

void Customer::OnEmptyQueueAfterActionFinished() {
    if (_machine) _machine->changeState<ExitState>();
}

void Customer::ChangeState(std::shared_ptr<KTN::Core::BaseParam> param) {
    if (_machine && param) _machine->changeState(std::move(param));
}

const CustomerParameters::Order* Customer::GetNextOrder() {
    if (parameters == nullptr || currentOrderIndex + 1 >= parameters->GetOrderCount()) return nullptr;
    ++currentOrderIndex;
    return currentOrder();
}

void Customer::SetCurrentWaitingAnimation(const std::string& waitingAnimation, bool value) {
    Character* character = GetCharacter();
    if (character == nullptr) return;
    if (ForceSeated) {
        character->AnimatorSetBool("seated", true);
        currentWaitingAnimation = "seated";
        return;
    }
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
    character->AnimatorSetBool("handUp", handUp);
    character->AnimatorSetFloat("luggage", luggageTransform ? 1.0f : 0.0f);
}

void Customer::MoveToWorkStation(Station* freeStation, bool shouldCallArrive) {
    if (freeStation == nullptr) return;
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

void Customer::Despawn() {
    if (_machine && _machine->HasState<ExitState>()) _machine->changeState<ExitState>();
}

void Customer::OnSelected() {
    handUp = true;
    if (Character* character = GetCharacter(); character && character->voicePack)
        character->PlaySFX(character->voicePack->customerSelected);
    KTN::GameEventSystem::Events().customerSelected.Invoke(this);
}

void Customer::OnDeselected() {
    handUp = false;
    KTN::GameEventSystem::Events().customerDeselected.Invoke(this);
}

void Customer::OnMoodDeadWhileAsking(bool nearestExitPoint, bool /*ignoreLanguage*/) {
    if (Station* station = currentStation()) {
        station->customerReservation = nullptr;
        station->occupant = nullptr;
    }
    if (handUp) OnDeselected();
    KTN::GameEventSystem::Events().OnCustomerRageQuit.Invoke(this);
    if (Character* character = GetCharacter(); character && character->voicePack) {
        const GameParameters* parameters = GameParameters::Instance();
        KTN::SFXSingletonPlayer::StaticPlay(character->voicePack->angryExit,
                                            parameters ? parameters->customerAMG : nullptr);
    }
    IsRageQuitNow = true;
    ClearStateQueue();
    currentStation(nullptr);
    MoveToExit(nearestExitPoint);
}

void Customer::MoveToExit(bool nearestExitPoint) {
    const CustomerSpawner* spawner = CustomerSpawner::Instance();
    const glm::vec3 exit = nearestExitPoint && spawner ? spawner->GetFirstExitPoint(this)
                                                       : CustomerSpawner::GetFarthestExitPoint(this, true);
    MoveTo(std::make_shared<MoveToParam>(exit, NavmeshPoint::SpaceParam::WorldSpace));
}

std::shared_ptr<KTN::Core::BaseParam> Customer::GetStationParam(
    const CustomerParameters::Order& order) const {
    if (order.service != nullptr && order.service->IsAutomatic)
        return std::make_shared<AutomaticAssignStationParam>(order);
    return std::make_shared<AskForStationParam>(order);
}

std::shared_ptr<KTN::Core::BaseParam> Customer::GetCurrentOrderParam() const {
    const CustomerParameters::Order* order = currentOrder();
    if (order == nullptr) return nullptr;
    const Station* station = currentStation();
    if (station == nullptr || !StationParameters::Equal(station->parameters, order->station))
        return GetStationParam(*order);
    if (dynamic_cast<const SelfTreatment*>(order->service))
        return std::make_shared<SelfTreatmentParam>(*order);
    if (dynamic_cast<const LiftTreatment*>(order->service))
        return std::make_shared<LiftTreatmentParams>(*order);
    if (dynamic_cast<const BarCustomCheckout*>(order->service))
        return std::make_shared<BarCustomCheckoutParams>(*order);
    return std::make_shared<AskForServiceParam>(*order);
}
