#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "engine/Button.h"
#include "engine/SceneObject.h"
#include "engine/VideoPlayer.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "story/AnimaticEventData.h"

// tests/app/splash as content: fake videos of known length ("Videos/Logo.mp4" 2 s, "Videos/Intro.mp4"
// 5 s) and pictures "Splash/A.png", "B.png", "C.png" of 1, 2 and 3 pixels square; a splash video player
// with its root, skip button and engine player. `raised` logs the animatic events.
class SplashFixture : public GameTestFixture {
protected:
    SplashFixture() {
        contentDir = (std::filesystem::path(TEST_FIXTURE_DIR) / ".." / "app" / "splash").lexically_normal();
    }
    void TearDown() override {
        KTN::GameEventSystem::UnregisterFromAllEvents(this);
        GameTestFixture::TearDown();
    }

    void RecordAnimaticEvents() {
        KTN::EventHolder& events = KTN::GameEventSystem::Events();
        events.animaticEnd.AddListener(KTN::Listener::Of([this] { raised.push_back("animaticEnd"); }), this);
        events.animaticFinished.AddListener(
            KTN::Listener::Of([this](AnimaticEventData* data) {
                raised.push_back("animaticFinished " + data->Name + (data->Skipped ? " skipped" : " played"));
            }),
            this);
    }

    template <class Player>
    Player* MakeVideoPlayer() {
        engine::SceneObject* object = engine::SceneObject::Create("SplashPlayer");
        auto* player = object->AddComponent<Player>();
        player->mediaPlayerRoot = engine::SceneObject::Create("MediaPlayerRoot");
        player->mediaPlayerRoot->SetActive(false);
        player->videoPlayer = engine::SceneObject::Create("Video", player->mediaPlayerRoot->GetTransform())
                                  ->template AddComponent<engine::VideoPlayer>();
        engine::SceneObject* skip = engine::SceneObject::Create("Skip");
        skip->SetActive(false);
        player->skipButton = skip->AddComponent<engine::Button>();
        return player;
    }

    // Frames of 0.1 s until `done` holds, at most `limit`; false when it never did.
    template <class F>
    bool StepUntil(F done, int limit = 400) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            runtime->Step(0.1f);
        }
        return done();
    }

    std::vector<std::string> raised;
};
