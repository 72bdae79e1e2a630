#include "characters/Customer.h"

#include <random>
#include <stdexcept>

#include "characters/Character.h"
#include "characters/CustomerMood.h"
#include "characters/CustomerOutfit.h"
#include "characters/CustomerParameters.h"
#include "characters/MoveToParam.h"
#include "engine/FieldVisitor.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/CollectionsExtensions.h"
#include "level/LevelScheduler.h"
#include "stations/Luggage.h"
#include "stations/Service.h"
#include "stations/Station.h"
#include "story/BalloonManager.h"

void Customer::Describe(engine::FieldVisitor& visitor) {
    CharacterBehaviour::Describe(visitor);
    visitor.Field("IsDummy", IsDummy);
}

const CustomerParameters::Order* Customer::currentOrder() const {
    if (parameters == nullptr || currentOrderIndex < 0 || currentOrderIndex >= parameters->GetOrderCount())
        return nullptr;
    return &parameters->orderList[currentOrderIndex];
}

void Customer::Tick() {
    if (_machine) _machine->update(LevelScheduler::floatLevelDeltaTime());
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

float Customer::HeartPointMultiplier() const {
    const Station* station = currentStation();
    const CustomerParameters::Order* order = currentOrder();
    const float stationFactor = station ? station->heartPointMultiplier : 1.0f;
    const float serviceFactor = order && order->service ? order->service->heartPointMultiplier : 1.0f;
    return stationFactor * serviceFactor;
}
