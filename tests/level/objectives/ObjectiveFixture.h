#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "app/data/GameParameters.h"
#include "app/data/LevelBalancing.h"
#include "app/effects/WorkGauge.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/AudioClip.h"
#include "engine/AudioMixer.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "framework/AudioManager.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/SFX.h"
#include "framework/SFXSingletonPlayer.h"
#include "level/BaseObjective.h"
#include "level/LevelComposition.h"
#include "level/LevelScheduler.h"
#include "level/clock/LevelClock.h"
#include "level/objectives/ObjectiveGauge.h"

// The simplest kind: its steps are set by the test, and it ends only when told to.
class StepsObjective : public BaseObjective {
public:
    ENGINE_TYPE(StepsObjective, BaseObjective)
    int MaxCount() const override { return steps; }
    int steps = 1;
};

// A running shift without its routine: a scheduler whose clock runs (20 ms a frame) on a balancing of
// the test's, a main canvas for popups, an audio manager, and game parameters with the objective's two
// sounds. Objectives are made on new objects; `GaugeTemplate` builds an inactive gauge template whose
// animator knows the four description and result triggers.
class ObjectiveFixture : public GameTestFixture {
protected:
    static constexpr float kFrame = 0.02f;

    ObjectiveFixture() {
        std::string pattern = (std::filesystem::temp_directory_path() / "objectives-XXXXXX").string();
        if (mkdtemp(pattern.data())) contentDir = pattern;
        std::filesystem::create_directories(contentDir / "Resources/Parameters");
        std::ofstream(contentDir / "Resources/Parameters/GameParameters.asset.json")
            << R"({"type": "GameParameters", "fields": {}})";
    }
    ~ObjectiveFixture() override {
        std::error_code ignored;
        std::filesystem::remove_all(contentDir, ignored);
    }

    void SetUp() override {
        GameTestFixture::SetUp();
        engine::SceneObject::Create("MainCanvas")->AddComponent<engine::Canvas>();
        engine::SceneObject* audio = engine::SceneObject::Create("AudioManager");
        audio->SetActive(false);
        audio->AddComponent<KTN::AudioManager>()->masterMixer = &mixer;
        audio->SetActive(true);
        parameters = GameParameters::Instance();
        ASSERT_NE(parameters, nullptr);
        parameters->objectiveAMG = mixer.AddGroup("Objective");
        parameters->objectiveCompletedSFX = Sound(completed, "Completed");
        parameters->objectiveProgressSFX = Sound(progressed, "Progress");
        balancing.objectiveDescription = "objective_serve";
        balancing.serviceDuration = 240000;
        composition.balancing = &balancing;
        scheduler = engine::SceneObject::Create("Level")->AddComponent<LevelScheduler>();
        scheduler->CurrentLevel = &balancing;
        scheduler->gameStarted = true;
        engine::TypeRegistry::Global().Register<StepsObjective>();
    }
    void TearDown() override {
        KTN::GameEventSystem::UnregisterFromAllEvents(&raised);
        GameTestFixture::TearDown();
    }

    KTN::SFX* Sound(KTN::SFX& sfx, const char* name) {
        clips.push_back(std::make_unique<engine::AudioClip>(name, 1.0f));
        sfx.sounds.push_back({clips.back().get(), 1.0f, 1.0f, true});
        return &sfx;
    }
    // How many times the sound started since the last ClearSounds.
    int Played(const KTN::SFX& sfx) const {
        int count = 0;
        for (const auto& playing : KTN::SFXSingletonPlayer::Instance()->CurrentlyPlaying())
            count += playing.sfx.Get() == &sfx;
        return count;
    }
    void ClearSounds() { KTN::SFXSingletonPlayer::Instance()->StopAll(); }

    template <class T>
    T* MakeObjective(const std::string& name = "Objective") {
        return engine::SceneObject::Create(name)->AddComponent<T>();
    }
    void StartOfShift() { Events().startOfShift.Invoke(&composition); }
    void Frames(int count, float frame = kFrame) { runtime->StepFrames(count, frame); }
    // Steps until the level clock has reached `ms` (the clock runs from where it is).
    void UntilLevelTime(int ms) {
        for (int i = 0; i < 100000 && LevelClock::levelTime() < ms; ++i) runtime->Step(kFrame);
    }

    // Logs the objective events by name, with a flag telling whether the success sound was playing.
    void RecordObjectiveEvents() {
        auto note = [this](const char* name) {
            return KTN::Listener::Of([this, name](BaseObjective* const&) { raised.push_back(name); });
        };
        Events().objectiveProgress.AddListener(note("objectiveProgress"), &raised);
        Events().objectiveEnded.AddListener(note("objectiveEnded"), &raised);
        Events().OnSmcScoreObjectiveCompletion.AddListener(
            KTN::Listener::Of([this](BaseObjective* const&) {
                raised.push_back(Played(completed) ? "OnSmcScoreObjectiveCompletion after the sound"
                                                   : "OnSmcScoreObjectiveCompletion");
            }),
            &raised);
    }

    // An inactive gauge template: ring, icon, result mark, description, fill tip, one bracket, the outer
    // glow and an animator with the triggers "show", "hide", "result" and "reduce".
    ObjectiveGauge* GaugeTemplate() {
        engine::SceneObject* root = engine::SceneObject::Create("ObjectiveGauge");
        root->SetActive(false);
        root->AddComponent<engine::RectTransform>();
        controller = std::make_unique<engine::AnimatorController>();
        for (const char* trigger : {"show", "hide", "result", "reduce"}) {
            engine::AnimatorControllerParameter parameter;
            parameter.name = trigger;
            parameter.type = engine::AnimatorControllerParameterType::Trigger;
            controller->parameters.push_back(parameter);
        }
        controller->layers.emplace_back();
        controller->layers.back().states.emplace_back().name = "Idle";
        root->AddComponent<engine::Animator>()->runtimeAnimatorController = controller.get();
        auto* gauge = root->AddComponent<ObjectiveGauge>();
        auto child = [root](const char* name) {
            return engine::SceneObject::Create(name, root->GetTransform());
        };
        gauge->progressImage = child("Ring")->AddComponent<engine::Image>();
        gauge->objectiveImage = child("Icon")->AddComponent<engine::Image>();
        gauge->resultImage = child("Result")->AddComponent<engine::Image>();
        gauge->outerGlowImage = child("Glow")->AddComponent<engine::Image>();
        gauge->objectiveDescription = child("Description")->AddComponent<engine::Text>();
        gauge->fillTip = child("Tip")->AddComponent<engine::RectTransform>();
        gauge->bracket = child("Bracket");
        return gauge;
    }
    // An inactive work-gauge template with a fill image and a canvas group, set in the game parameters.
    void WorkGaugeTemplate() {
        engine::SceneObject* root = engine::SceneObject::Create("WorkGauge");
        root->SetActive(false);
        auto* gauge = root->AddComponent<WorkGauge>();
        gauge->progressImage =
            engine::SceneObject::Create("Fill", root->GetTransform())->AddComponent<engine::Image>();
        gauge->canvasGroup = root->AddComponent<engine::CanvasGroup>();
        parameters->workGauge = root;
    }
    // Whether the opened gauge's animator holds the trigger set.
    static bool Trigger(ObjectiveGauge* gauge, const char* name) {
        return gauge->GetSceneObject()->GetComponent<engine::Animator>()->GetBool(name);
    }

    KTN::EventHolder& Events() { return KTN::GameEventSystem::Events(); }

    engine::AudioMixer mixer{"Master"};
    std::vector<std::unique_ptr<engine::AudioClip>> clips;
    KTN::SFX completed, progressed;
    GameParameters* parameters = nullptr;
    LevelBalancing balancing;
    LevelComposition composition;
    LevelScheduler* scheduler = nullptr;
    std::unique_ptr<engine::AnimatorController> controller;
    std::vector<std::string> raised;
};
