// Open dialog balloons in the demo level: one frame of the level with its 30 customers and 20 customers
// speaking in balloons, beside the same level without them, in one run; reports the cost per balloon.
#include <benchmark/benchmark.h>

#include <vector>

#include "DemoBench.h"
#include "bench/Timing.h"
#include "characters/Character.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "story/dialogues/BalloonManager.h"
#include "story/dialogues/DialogBalloon.h"

namespace {

using benchdemo::kFrame;
using benchdemo::Store;

// Serves both as the number of speakers and as the divisor of the cost, so the two can't drift
// apart.
constexpr int kBalloons = 20;

// A dialog balloon template as the resources hold one: a text in its area, fitter, body and pointer.
DialogBalloon* BalloonTemplate(engine::Runtime& runtime) {
    engine::SceneObject* root = engine::SceneObject::Create("DialogBalloon");
    // Switched off while its parts are attached, and on again only once every field is set and the
    // object sits in the template scene.
    root->SetActive(false);
    auto* balloon = root->AddComponent<DialogBalloon>();
    root->AddComponent<engine::RectTransform>();
    auto child = [root](const char* name) { return engine::SceneObject::Create(name, root->GetTransform()); };
    balloon->balloonRect = child("Body")->AddComponent<engine::RectTransform>();
    balloon->sizeFitter = child("Fitter")->AddComponent<engine::RectTransform>();
    engine::SceneObject* text = child("Text");
    balloon->textRect = text->AddComponent<engine::RectTransform>();
    balloon->textRect->sizeDelta = {200.0f, 60.0f};
    balloon->dialogText = text->AddComponent<engine::RichText>();
    engine::SceneObject* pointer = child("Pointer");
    pointer->AddComponent<engine::RectTransform>();
    balloon->pointerImage = pointer->AddComponent<engine::Image>();
    root->SetScene(runtime.Scenes().TemplateScene());
    root->SetActive(true);
    return balloon;
}

// The median keeps a single slow frame from shifting the result; the empty second callable means
// nothing has to be restored between samples.
double MedianFrame(engine::Runtime& runtime, int frames) {
    return benchtiming::MedianSeconds(
        frames, [&] { runtime.Step(kFrame); }, [] {});
}

// Each iteration measures the same level twice, first without and then with the balloons, and
// divides the difference by the balloon count. Medians of 500 and 600 microseconds would give 100
// / 20 = 5 per balloon.
void BM_DemoFrameWithDialogBalloons(benchmark::State& state) {
    // Declared before the runtime, so it is destroyed after it.
    Store store;
    engine::Runtime runtime(GAME_CONTENT_DIR);
    if (!benchdemo::StartDemoLobby(runtime)) {
        state.SkipWithError("the demo level did not start");
        return;
    }
    BalloonManager* manager = BalloonManager::Instance();
    if (manager == nullptr) manager = engine::SceneObject::Create("Balloons")->AddComponent<BalloonManager>();
    manager->Parameters.dialogBalloonTemplate = BalloonTemplate(runtime);
    std::vector<Character*> speakers = runtime.FindObjectsOfType<Character>();
    // Checked before the resize below, which would pad a shorter list with null pointers that the
    // loops then dereference.
    if (speakers.size() < kBalloons) {
        state.SkipWithError("the demo level has too few characters");
        return;
    }
    speakers.resize(kBalloons);
    for (int i = 0; i < 10; ++i) runtime.Step(kFrame);
    double perBalloon = 0;
    for (auto _ : state) {
        // From the second iteration on, this removes the balloons the previous one opened. The
        // step after it keeps the frame that follows the removal out of the median.
        for (Character* speaker : speakers) speaker->DestroyBalloon();
        runtime.Step(kFrame);
        const double without = MedianFrame(runtime, 21);
        for (Character* speaker : speakers)
            speaker->CreateDialogBalloon({}, "Morning! Nice day.", "", nullptr);
        // The first frame after the balloons are created is left out in the same way.
        runtime.Step(kFrame);
        const double with = MedianFrame(runtime, 21);
        perBalloon += (with - without) / kBalloons;
        // The reported time is the median frame with balloons; the cost per balloon appears only
        // in the counter.
        state.SetIterationTime(with);
    }
    // A sum of seconds, one term per iteration, becomes a mean in microseconds.
    state.counters["balloon_us"] = perBalloon / static_cast<double>(state.iterations()) * 1e6;
    state.counters["balloons"] = static_cast<double>(kBalloons);
}
BENCHMARK(BM_DemoFrameWithDialogBalloons)->Iterations(5)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
