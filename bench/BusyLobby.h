#pragma once
// The busy lobby the customer benchmarks measure: the hero and customers with their characters' frame and
// late-frame hooks (animator feeding, turning, the face, blinking), walking long paths, asking for a
// service at their desks or for a desk from the queue's spots (moods counting down), in the checkout line
// and treating themselves. Walks that end are restarted by the caller (Restart), outside measured time.
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "app/data/GameParameters.h"
#include "app/shell/GameTypes.h"
#include "bench/LobbyBench.h"
#include "characters/Character.h"
#include "characters/CharacterParameters.h"
#include "characters/Customer.h"
#include "characters/CustomerMood.h"
#include "characters/CustomerOrderStates.h"
#include "characters/FacialExpression.h"
#include "characters/Hero.h"
#include "characters/MoveToParam.h"
#include "characters/MoveToState.h"
#include "characters/NavmeshPoint.h"
#include "characters/PlaneProj.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Camera.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "level/LevelScheduler.h"
#include "stations/CheckoutStation.h"
#include "stations/QueueStation.h"
#include "stations/Service.h"
#include "stations/Station.h"
#include "stations/StationParameters.h"
#include "tests/engine/NavigationFixtures.h"

namespace benchlobby {

// The busy lobby of `count` customers (none: the lobby, the hero and the stations alone), in the mix of
// 30: a third walking, 8 in 30 asking for a service, 4 in 30 asking for a desk, 4 in 30 in the checkout
// line and the rest treating themselves. Stations are made for the customers that need them.
struct BusyLobby {
    int count;
    int walking;
    int askingService;
    int askingStation;
    int checkingOut;
    explicit BusyLobby(int size = 30)
        : count(size),
          walking(size / 3),
          askingService(size * 8 / 30),
          askingStation(size * 4 / 30),
          checkingOut(size * 4 / 30) {
        using navtest::At;
        RegisterGameTypes(engine::TypeRegistry::Global());
        runtime.Scenes().SetActiveScene(runtime.Scenes().CreateScene("Lobby"));
        // The game's tuning values, at their defaults.
        runtime.GetResources().Add("Parameters/GameParameters", std::make_unique<GameParameters>());
        projection = AddProjection();
        navtest::LobbyGround()->BuildNavMesh();
        scheduler = engine::SceneObject::Create("Level")->AddComponent<LevelScheduler>();
        scheduler->gameStarted = true;

        auto mesh = std::make_unique<engine::Mesh>();
        for (int i = 0; i < FacialExpression::Settings::kBlendShapeCount; ++i)
            mesh->blendShapeNames.push_back("shape" + std::to_string(i));
        auto* head = static_cast<engine::Mesh*>(runtime.GetResources().Add("Meshes/Head", std::move(mesh)));
        auto* material = static_cast<engine::Material*>(
            runtime.GetResources().Add("Materials/Head", std::make_unique<engine::Material>()));
        auto* faceTiming = static_cast<CharacterParameters*>(
            runtime.GetResources().Add("Parameters/Face", std::make_unique<CharacterParameters>()));
        using Kind = engine::AnimatorControllerParameterType;
        auto made = std::make_unique<engine::AnimatorController>();
        made->parameters = {{"run", Kind::Bool, 0.0f, 0, false},
                            {"handUp", Kind::Bool, 0.0f, 0, false},
                            {"luggage", Kind::Float, 0.0f, 0, false},
                            {"angriness", Kind::Int, 0.0f, 0, false}};
        auto* controller = static_cast<engine::AnimatorController*>(
            runtime.GetResources().Add("Animation/Customer", std::move(made)));
        auto face = std::make_shared<FacialExpression::Settings>();
        face->mouthSmile = 40.0f;

        for (int i = 0; i < count; ++i) {
            engine::SceneObject* object = engine::SceneObject::Create("Customer " + std::to_string(i));
            auto* character = object->AddComponent<Character>();
            auto* animator = object->AddComponent<engine::Animator>();
            animator->runtimeAnimatorController = controller;
            character->characterAnimator = animator;
            auto* renderer = engine::SceneObject::Create("Head", object->GetTransform())
                                 ->AddComponent<engine::SkinnedMeshRenderer>();
            renderer->sharedMesh = head;
            renderer->SetSharedMaterial(material);
            character->headSkinnedMeshRenderer = renderer;
            character->characterParameters = faceTiming;
            character->autoEyeBlinkEnabled = true;
            character->SetCurrentFacialExpressionSettings(face);
            auto* mood = object->AddComponent<CustomerMood>();
            auto* customer = object->AddComponent<Customer>();
            customer->mood = mood;
            mood->InitWithHeartsAndCustomer(3, 5, customer);
            mood->SetStateToBeforeMoodDropping(0, 1000000000);
            customers.push_back(customer);
            object->GetTransform()->SetPosition(projection->NavmeshToWorld(Place(i)));
        }
        SetUpStations();
        for (int i = 0; i < count; ++i) Begin(i);
        // The hero stands at the lobby's middle.
        engine::SceneObject* heroObject = engine::SceneObject::Create("Hero");
        auto* heroAnimator = heroObject->AddComponent<engine::Animator>();
        heroAnimator->runtimeAnimatorController = controller;
        heroObject->AddComponent<Character>()->characterAnimator = heroAnimator;
        heroObject->GetTransform()->SetPosition(projection->NavmeshToWorld(At(0.0f, 0.0f)));
        heroObject->AddComponent<Hero>();
        runtime.Step(1.0f / 60.0f);
    }
    // The desks, the queue's spots and the checkout: hearts drain from the start, too slowly to run out
    // during the run.
    void SetUpStations() {
        auto kind = [this](const std::string& name) {
            auto made = std::make_unique<StationParameters>();
            made->beforeCustomerMoodDroppingDuration = 0;
            made->customerMoodDroppingDuration = 1000000000;
            return static_cast<StationParameters*>(
                runtime.GetResources().Add("Stations/" + name, std::move(made)));
        };
        desk = kind("Desk");
        StationParameters* spotKind = kind("Queue");
        StationParameters* checkoutKind = kind("Checkout");
        auto* checkIn = static_cast<Treatment*>(
            runtime.GetResources().Add("Services/CheckIn", std::make_unique<Treatment>()));
        desk->services = {checkIn};
        selfService = static_cast<SelfTreatment*>(
            runtime.GetResources().Add("Services/Stretch", std::make_unique<SelfTreatment>()));
        // A looping stretch that lasts longer than the run.
        auto stretch = std::make_unique<engine::AnimationClip>();
        stretch->loop = true;
        selfService->customerWorkAnimation.clip = static_cast<engine::AnimationClip*>(
            runtime.GetResources().Add("Animation/Clips/Stretch", std::move(stretch)));
        selfService->customerWorkAnimation.duration = 1000000000;

        for (int i = 0; i < askingService + askingStation; ++i) {
            const bool isDesk = i < askingService;
            engine::SceneObject* object =
                engine::SceneObject::Create((isDesk ? "Desk " : "Spot ") + std::to_string(i));
            Station* station =
                isDesk ? object->AddComponent<Station>() : object->AddComponent<QueueStation>();
            station->parameters = isDesk ? desk : spotKind;
            stations.push_back(station);
        }
        // The checkout's spots are linked toward the counter when it is enabled.
        engine::SceneObject* counter = engine::SceneObject::Create("Checkout");
        counter->SetActive(false);
        checkout = counter->AddComponent<CheckoutStation>();
        checkout->parameters = checkoutKind;
        checkout->customerSpots.resize(checkingOut);
        counter->SetActive(true);
    }
    // Where customer i stands at first: walkers at the left edge, the others along the middle, in rows.
    glm::vec3 Place(int i) const {
        const float row = walking > 1 ? -4.5f + 9.0f * static_cast<float>(i % walking) / (walking - 1) : 0.0f;
        const int others = count - walking;
        const float x = others > 1 ? -5.0f + 9.5f * static_cast<float>(i - walking) / (others - 1) : 0.0f;
        return navtest::At(i < walking ? -11.5f : x, row);
    }
    // Customer i takes its part: a walk, a request at its desk or spot, a place in line or a treatment.
    void Begin(int i) {
        Customer* customer = customers[i];
        const int asking = i - walking;
        const int inLine = asking - askingService - askingStation;
        if (i < walking) {
            Restart(i);
        } else if (asking < askingService) {
            stations[asking]->occupant = customer;
            customer->currentStation(stations[asking]);
            customer->ChangeState(std::make_shared<AskForServiceParam>(
                CustomerParameters::Order(desk, desk->services.front())));
        } else if (asking < askingService + askingStation) {
            stations[asking]->occupant = customer;
            customer->currentStation(stations[asking]);
            customer->ChangeState(
                std::make_shared<AskForStationParam>(CustomerParameters::Order(desk, nullptr)));
        } else if (inLine < checkingOut) {
            // From the head spot back, so that nobody finds a free spot ahead to move up to.
            CheckoutStation::Spot* spot = &checkout->customerSpots[inLine];
            spot->occupant = customer;
            customer->currentStation(checkout);
            customer->ChangeState(std::make_shared<CustomerCheckoutParam>(spot));
        } else {
            customer->ChangeState(
                std::make_shared<SelfTreatmentParam>(CustomerParameters::Order(desk, selfService)));
        }
    }
    // Walker i crosses the lobby toward the far corner, and asks for a service when it arrives.
    void Restart(int i) {
        using navtest::At;
        Customer* customer = customers[i];
        const glm::vec3 from = projection->WorldToNavmesh(customer->GetTransform()->GetPosition());
        const glm::vec3 to = At(from.x < 0.0f ? 11.5f : -11.5f, -from.z);
        customer->ClearStateQueue();
        customer->EnqueueStateParam(std::make_shared<AskForServiceParam>(CustomerParameters::Order()));
        customer->ChangeState(std::make_shared<MoveToParam>(to, NavmeshPoint::SpaceParam::NavmeshSpace));
    }
    // Restarts every walk that ended.
    void RestartEndedWalks() {
        for (int i = 0; i < walking; ++i)
            if (!Walking(i)) Restart(i);
    }
    bool AnyWalkEnded() const {
        for (int i = 0; i < walking; ++i)
            if (!Walking(i)) return true;
        return false;
    }
    // The first customer that left the part it stays in, or -1: such a customer would make the frame
    // lighter than it claims.
    int Strayed() const {
        for (int i = walking; i < count; ++i)
            if (customers[i]->GetCurrentStateType() != Expected(i)) return i;
        return -1;
    }
    bool Walking(int i) const { return customers[i]->GetCurrentStateType() == typeid(MoveToState); }
    // The state customer i was given, for the customers that stay where they are.
    std::type_index Expected(int i) const {
        const int asking = i - walking;
        if (asking < askingService) return typeid(AskForServiceState);
        if (asking < askingService + askingStation) return typeid(AskForStationState);
        if (asking < askingService + askingStation + checkingOut) return typeid(CustomerCheckoutState);
        return typeid(SelfTreatmentState);
    }

    engine::Runtime runtime{""};
    PlaneProj* projection = nullptr;
    LevelScheduler* scheduler = nullptr;
    std::vector<Customer*> customers;
    StationParameters* desk = nullptr;
    SelfTreatment* selfService = nullptr;
    std::vector<Station*> stations;
    CheckoutStation* checkout = nullptr;
};

}  // namespace benchlobby
