#pragma once
// The demo as the benchmarks play it: the demo's lobby level started from its first scenes with 30
// customers and at least 10 stations in it (the store around it: DemoStore.h).
#include <string>
#include <vector>

#include "DemoStore.h"
#include "app/ui/PopupManager.h"
#include "characters/Customer.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/LevelScheduler.h"
#include "level/LevelsManifest.h"
#include "stations/Station.h"
#include "story/dialogues/CinematicDialogBehaviour.h"
#include "story/phone/PhoneRurodozMessenger.h"

namespace benchdemo {

constexpr float kFrame = 1.0f / 30.0f;

// The demo level's shift running, with at least 10 stations (work stations, queue places, the entrance and
// the checkout) and `tourists` customers standing in it; false when the level did not start.
inline bool StartDemoLobby(engine::Runtime& runtime, int tourists = 30) {
    runtime.Scenes().SetBuildList({"Scenes/Start", "Scenes/WorldMap", "Scenes/Lobby", "Scenes/Lobby_1"});
    runtime.Scenes().LoadScene(0);
    runtime.StepFrames(10, kFrame);
    LevelsManifest::StartLevel(LevelsManifest::GetLevelByName("Lobby_1"), false);
    // The intro's lines and its chat hold it until tapped on, as the demo's script does.
    bool lineShown = false;
    const size_t listener = CinematicDialogBehaviour::LineShown().AddListener(
        [&lineShown](const std::string&, const std::string&) { lineShown = true; });
    for (int i = 0; i < 600 && !(LevelScheduler::Instance() && LevelScheduler::Instance()->gameStarted);
         ++i) {
        runtime.Step(kFrame);
        if (lineShown) KTN::GameEventSystem::Events().dialogSkipped.Invoke();
        lineShown = false;
        // Then the intro's chat on the hero's phone: a tap a second answers it, and closes it once done.
        auto* chat = KTN::PopupManager::GetFromStack<ZEVPhone::PhoneRurodozMessenger>();
        if (chat && chat->GetSceneObject()->ActiveInHierarchy() && i % 30 == 29) chat->OnScreenTap();
    }
    CinematicDialogBehaviour::LineShown().RemoveListener(listener);
    if (!LevelScheduler::Instance() || !LevelScheduler::Instance()->gameStarted) return false;
    std::vector<Station*> stations = runtime.FindObjectsOfType<Station>();
    while (!stations.empty() && stations.size() < 10) {
        engine::Instantiate(stations.front()->GetSceneObject());
        stations = runtime.FindObjectsOfType<Station>();
    }
    auto* kind = runtime.GetResources().Load<engine::SceneObject>("Characters/Tourist");
    for (int i = 0; kind && i < tourists; ++i) {
        engine::SceneObject* customer = engine::Instantiate(kind);
        // Rows of six, 1.5 apart; past 60, the rows start again a little aside.
        const int at = i % 60;
        const float aside = static_cast<float>(i / 60) * 0.09f;
        customer->GetTransform()->SetPosition(
            glm::vec3(1.0f + (at % 6) * 1.5f + aside, 1.0f + (at / 6) * 1.5f + aside, 0.0f));
        customer->AddComponent<Customer>()->LinkParameters();  // as the spawner gives a kind its behaviour
    }
    runtime.Step(kFrame);
    return true;
}

}  // namespace benchdemo
