// A timeline asset as a player could edit it, read as the game reads one and then played by a director for
// a few frames, so that every track and clip it kept is built into a graph and evaluated.
#include "FuzzSupport.h"
#include "engine/PlayableDirector.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/TimelineAsset.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteInput("Resources/Fuzzed.asset.json", data, size);
    engine::Runtime runtime(fuzz::Folder());
    auto* timeline = runtime.GetResources().Load<engine::TimelineAsset>("Fuzzed");
    if (timeline == nullptr) return 0;
    auto* director = engine::SceneObject::Create("Director")->AddComponent<engine::PlayableDirector>();
    director->playableAsset = timeline;
    director->Play();
    runtime.StepFrames(5, 0.25f);
    director->Stop();
    return 0;
}
