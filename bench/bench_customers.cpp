// One frame of a busy lobby: the hero and 30 customers (10 walking long paths, 10 standing in spots, 10
// seated), every mood counting down, with their characters' frame and late-frame hooks (animator feeding,
// turning, the face, blinking). Walks that end are restarted outside the measured time.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameTypes.h"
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
#include "tests/engine/NavigationFixtures.h"

namespace {

using navtest::At;

struct Lobby {
    static constexpr int count = 30;
    static constexpr int walking = 10;
    Lobby() {
        RegisterGameTypes(engine::TypeRegistry::Global());
        runtime.Scenes().SetActiveScene(runtime.Scenes().CreateScene("Lobby"));
        projection = benchlobby::AddProjection();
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
            const float row = -4.5f + 9.0f * static_cast<float>(i % walking) / (walking - 1);
            object->GetTransform()->SetPosition(
                projection->NavmeshToWorld(At(i < walking ? -11.5f : 0.5f * i - 10.0f, row)));
            if (i < walking)
                Restart(i);
            else
                customer->ChangeState(std::make_shared<AskForServiceParam>(CustomerParameters::Order()));
        }
        // The hero stands at the lobby's middle.
        engine::SceneObject* heroObject = engine::SceneObject::Create("Hero");
        auto* heroAnimator = heroObject->AddComponent<engine::Animator>();
        heroAnimator->runtimeAnimatorController = controller;
        heroObject->AddComponent<Character>()->characterAnimator = heroAnimator;
        heroObject->GetTransform()->SetPosition(projection->NavmeshToWorld(At(0.0f, 0.0f)));
        heroObject->AddComponent<Hero>();
        runtime.Step(1.0f / 60.0f);
    }
    // Walker i crosses the lobby toward the far corner, and asks for a service when it arrives.
    void Restart(int i) {
        Customer* customer = customers[i];
        const glm::vec3 from = projection->WorldToNavmesh(customer->GetTransform()->GetPosition());
        const glm::vec3 to = At(from.x < 0.0f ? 11.5f : -11.5f, -from.z);
        customer->ClearStateQueue();
        customer->EnqueueStateParam(std::make_shared<AskForServiceParam>(CustomerParameters::Order()));
        customer->ChangeState(std::make_shared<MoveToParam>(to, NavmeshPoint::SpaceParam::NavmeshSpace));
    }
    bool Walking(int i) const { return customers[i]->GetCurrentStateType() == typeid(MoveToState); }

    engine::Runtime runtime{""};
    PlaneProj* projection = nullptr;
    LevelScheduler* scheduler = nullptr;
    std::vector<Customer*> customers;
};

void BM_FrameOf30Customers(benchmark::State& state) {
    Lobby lobby;
    for (auto _ : state) {
        lobby.runtime.Step(1.0f / 60.0f);
        for (int i = 0; i < Lobby::walking; ++i) {
            if (lobby.Walking(i)) continue;
            state.PauseTiming();
            lobby.Restart(i);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_FrameOf30Customers)->Unit(benchmark::kMicrosecond);

}  // namespace
