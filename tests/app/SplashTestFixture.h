#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "engine/Button.h"
#include "engine/SceneObject.h"
#include "engine/VideoPlayer.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "story/AnimaticEventData.h"

// A content folder with fake videos of known length ("Videos/Logo.mp4" 2 s, "Videos/Intro.mp4" 5 s) and
// a splash video player with its root, skip button and engine player. `raised` logs the animatic events.
class SplashFixture : public GameTestFixture {
protected:
    SplashFixture() {
        std::string pattern = (std::filesystem::temp_directory_path() / "splash-content-XXXXXX").string();
        if (mkdtemp(pattern.data())) contentDir = pattern;
        Write("StreamingAssets/Videos/Logo.mp4", "frames");
        Write("StreamingAssets/Videos/Logo.mp4.video.json", R"({"duration": 2})");
        Write("StreamingAssets/Videos/Intro.mp4", "frames");
        Write("StreamingAssets/Videos/Intro.mp4.video.json", R"({"duration": 5})");
    }
    ~SplashFixture() override {
        std::error_code ignored;
        std::filesystem::remove_all(contentDir, ignored);
    }
    void TearDown() override {
        KTN::GameEventSystem::UnregisterFromAllEvents(this);
        GameTestFixture::TearDown();
    }

    void Write(const std::string& relative, const std::string& text) {
        const std::filesystem::path file = contentDir / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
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
