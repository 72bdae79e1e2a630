/*
 * Takes a customer through repeated visits without removing it from the scene. SetOrderList starts
 * a visit, ValidateCurrentOrder leads on to the next order, the way home or the checkout, and
 * ResetHeartsAndMakeAvailable closes it, whether the customer paid, lost its mood or ran out of
 * queued states. Availability is not stored in a flag but read from the machine's current state.
 * OnEnabled builds that machine and registers the states the other methods switch to.
 */
#include "characters/PersistentCustomer.h"

#include <typeindex>

#include "app/data/GameParameters.h"
#include "app/effects/SimpleInstancedMaterialControl.h"
#include "characters/AnchorPoint.h"
#include "characters/Character.h"
#include "characters/CustomerMood.h"
#include "characters/CustomerMoveToState.h"
#include "characters/CustomerOrderStates.h"
#include "characters/ExitState.h"
#include "characters/MoveToParam.h"
#include "characters/PersistentCustomerManager.h"
#include "characters/PersistentCustomerSpawnStation.h"
#include "characters/PersistentCustomerStates.h"
#include "engine/FieldVisitor.h"
#include "engine/SceneObject.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"

void PersistentCustomer::Describe(engine::FieldVisitor& visitor) {
    Customer::Describe(visitor);
    visitor.Field("SpawnStation", SpawnStation);
}

void PersistentCustomer::OnEnabled() {
    EnableTick();
    // A new machine on every enable, so states from an earlier one are not carried over and must
    // be added again.
    _machine = std::make_unique<Machine>(this, nullptr);
    AddState<AskForServiceState>();
    AddState<PersistentAvailableState>();
    AddState<PersistentCustomerCheckoutState>();
    AddState<SelfTreatmentState>();
    AddState<CustomerMoveToState>();
    AddState<AskForStationState>();
    AddState<PersistentBackToStationState>();
    ClearStateQueue();
    if (Character* character = GetCharacter())
        character->onUpdateAnimationParameters.push_back(
            KTN::Listener::Of(this, &Customer::UpdateAnimatorParameters));
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.customerBecomesGolden.AddListener(KTN::Listener::Of(this, &PersistentCustomer::OnOwnGolden), this);
    events.moodDecreased.AddListener(KTN::Listener::Of(this, &PersistentCustomer::OnOwnMoodDecreased), this);
    // Emptied first, or a second enable would list the same controls twice.
    materialControlers.clear();
    for (SimpleInstancedMaterialControl* control :
         GetSceneObject()->GetComponentsInChildren<SimpleInstancedMaterialControl>())
        materialControlers.push_back(control);
}

void PersistentCustomer::OnDisabled() {
    Customer::OnDisabled();
}

void PersistentCustomer::OnSpawn() {
    // Done before registering, so the manager is given a customer that has already been made
    // available.
    MakeAvailable();
    if (PersistentCustomerManager* manager = PersistentCustomerManager::Instance())
        manager->RegisterCustomer(SpawnStation.Get(), this);
}

void PersistentCustomer::MakeAvailable() {
    ChangeState(std::make_shared<PersistentAvailableParam>(SpawnStation.Get()));
    // Back to the first order, so that the next visit does not start at the index where the last
    // one stopped.
    currentOrderIndex = 0;
}

bool PersistentCustomer::IsAvailable() const {
    // Also false before the first enable, when there is no machine, and while no state is current.
    return _machine && _machine->currentState() && GetCurrentStateType() == typeid(PersistentAvailableState);
}

bool PersistentCustomer::IsOnStation() const {
    if (!_machine || !_machine->currentState()) return false;
    const std::type_index type = GetCurrentStateType();
    return type == typeid(AskForServiceState) || type == typeid(PersistentAvailableState) ||
           type == typeid(PersistentCustomerCheckoutState);
}

void PersistentCustomer::SetOrderList(CustomerParameters* p_parameters) {
    SetParameters(p_parameters);
    ChangeState(GetCurrentOrderParam());
}

void PersistentCustomer::ValidateCurrentOrder() {
    if (Character* character = GetCharacter()) character->CloseBalloon(false);
    PersistentCustomerSpawnStation* home = SpawnStation.Get();
    // Served away from home: the station is freed and the customer walks back, with the return
    // parameter queued behind the walk. This path returns before GetNextOrder, so choosing between
    // another order and the checkout falls to a later call made at the spawn station.
    if (home != nullptr && currentStation() != home) {
        if (Station* station = currentStation()) station->FreeStation();
        // With no customer point no walk is started, but the return parameter is queued all the
        // same.
        if (AnchorPoint* seat = home->customerPoints.First())
            ChangeState(std::make_shared<MoveToParam>(*seat));
        EnqueueStateParam(std::make_shared<PersistentBackToStationParam>());
        return;
    }
    if (GetNextOrder() != nullptr)
        ChangeState(GetCurrentOrderParam());
    else
        ChangeState(std::make_shared<PersistentCustomerCheckoutParam>());
}

void PersistentCustomer::OnEmptyQueueAfterActionFinished() {
    ResetHeartsAndMakeAvailable();
}

void PersistentCustomer::OnMoodDeadWhileAsking(bool /*nearestExitPoint*/, bool /*ignoreLanguage*/) {
    if (Character* character = GetCharacter()) character->CloseBalloon(false);
    ResetHeartsAndMakeAvailable();
}

void PersistentCustomer::ResetHeartsAndMakeAvailable() {
    if (CustomerMood* customerMood = mood.Get()) customerMood->Reset();
    // Raised between the two steps: listeners find the hearts already reset, while the customer
    // has not yet been made available.
    KTN::GameEventSystem::Events().customerExit.Invoke(this);
    MakeAvailable();
}

void PersistentCustomer::OnAllHeartsCheckedOut() {
    ResetHeartsAndMakeAvailable();
    // Follows customerExit, so by the time listeners hear of the checkout the customer has already
    // been made available and its hearts are reset.
    KTN::GameEventSystem::Events().customerCheckout.Invoke(this);
}

void PersistentCustomer::OnPointerEnter() {
    if (!IsOnStation()) return;
    for (auto it = materialControlers.rbegin(); it != materialControlers.rend(); ++it)
        if (SimpleInstancedMaterialControl* control = it->Get()) control->FadeInEmission();
}

void PersistentCustomer::OnPointerExit() {
    if (!IsOnStation()) return;
    for (auto it = materialControlers.rbegin(); it != materialControlers.rend(); ++it)
        if (SimpleInstancedMaterialControl* control = it->Get()) control->FadeOutEmission();
}
