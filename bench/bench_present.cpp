// Drawing a frame in software at the phone's 1080 x 1920, side by side: filling the picture, one
// full-screen texture drawn over it beside a copy of a picture of that size, and the demo's lobby as the
// screenshot of its frame 3000 shows it, then with 30 more customers standing in it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <sstream>

#include "DemoStore.h"
#include "HeadlessRun.h"
#include "characters/Customer.h"
#include "engine/Camera.h"
#include "engine/OffscreenPresenter.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Texture.h"
#include "engine/Transform.h"

namespace {

constexpr int kWidth = 1080, kHeight = 1920;

void BM_FillPicture(benchmark::State& state) {
    engine::Picture picture;
    picture.Resize(kWidth, kHeight);
    uint8_t shade = 0;
    for (auto _ : state) {
        std::fill(picture.pixels.begin(), picture.pixels.end(), engine::Color32{shade++, 40, 80, 255});
        benchmark::DoNotOptimize(picture.pixels.data());
    }
}
BENCHMARK(BM_FillPicture)->Unit(benchmark::kMillisecond);

// The screen cleared, then one opaque texture of the screen's size drawn over all of it.
void BM_FullScreenTexture(benchmark::State& state) {
    engine::Runtime runtime;
    engine::SceneObject* eye = engine::SceneObject::Create("Main Camera");
    eye->tag = "MainCamera";
    eye->GetTransform()->localPosition = {0.0f, 0.0f, -10.0f};
    eye->AddComponent<engine::Camera>()->orthographicSize = kHeight / 200.0f;  // 100 pixels a unit
    engine::Texture texture;
    texture.Fill(kWidth, kHeight, {200, 120, 40, 255});
    const auto sprite = engine::Sprite::Create(&texture, {0.0f, 0.0f, kWidth, kHeight});
    engine::SceneObject::Create("Backdrop")->AddComponent<engine::SpriteRenderer>()->sprite = sprite.get();
    runtime.Step(1.0f / 30.0f);
    engine::OffscreenPresenter presenter;
    for (auto _ : state) benchmark::DoNotOptimize(presenter.Capture().pixels.data());
}
BENCHMARK(BM_FullScreenTexture)->Unit(benchmark::kMillisecond);

// What a full-screen texture is measured against: a picture of the screen's size copied whole onto another,
// as a blit of an opaque, unscaled texture at best would be.
void BM_CopyPicture(benchmark::State& state) {
    engine::Picture from, to;
    from.Resize(kWidth, kHeight);
    to.Resize(kWidth, kHeight);
    std::fill(from.pixels.begin(), from.pixels.end(), engine::Color32{200, 120, 40, 255});
    for (auto _ : state) {
        std::memcpy(to.pixels.data(), from.pixels.data(), from.pixels.size() * sizeof(engine::Color32));
        benchmark::DoNotOptimize(to.pixels.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CopyPicture)->Unit(benchmark::kMillisecond);

// The demo played to its frame 3000 (the lobby's shift under way), on a store of its own.
class DemoLobby {
public:
    DemoLobby() {
        run = std::make_unique<HeadlessRun>(GAME_CONTENT_DIR, "", 0, 1.0f / 30.0f);
        if (run->Start(out))
            while (run->played < 3000 && run->Frame()) {
            }
    }
    ~DemoLobby() { run->Finish(); }
    bool Ready() const { return run->played == 3000; }
    engine::Runtime& runtime() { return *run->runtime(); }

private:
    benchdemo::Store store;
    std::ostringstream out;
    std::unique_ptr<HeadlessRun> run;
};

void DrawLobby(benchmark::State& state, int extraCustomers) {
    DemoLobby lobby;
    if (!lobby.Ready()) return state.SkipWithError("the demo did not reach its frame 3000");
    auto* kind = lobby.runtime().GetResources().Load<engine::SceneObject>("Characters/Tourist");
    for (int i = 0; kind && i < extraCustomers; ++i) {
        engine::SceneObject* customer = engine::Instantiate(kind);
        customer->GetTransform()->SetPosition(glm::vec3(2.0f + (i % 6) * 1.0f, 1.0f + (i / 6) * 1.8f, 0.0f));
        customer->AddComponent<Customer>()->LinkParameters();
    }
    lobby.runtime().Step(1.0f / 30.0f);
    state.counters["width"] = engine::Screen::width();
    state.counters["height"] = engine::Screen::height();
    engine::OffscreenPresenter presenter;
    for (auto _ : state) benchmark::DoNotOptimize(presenter.Capture().pixels.data());
}

void BM_LobbyFrame(benchmark::State& state) {
    DrawLobby(state, 0);
}
BENCHMARK(BM_LobbyFrame)->Unit(benchmark::kMillisecond);

void BM_LobbyFrameWith30MoreCustomers(benchmark::State& state) {
    DrawLobby(state, 30);
}
BENCHMARK(BM_LobbyFrameWith30MoreCustomers)->Unit(benchmark::kMillisecond);

}  // namespace
