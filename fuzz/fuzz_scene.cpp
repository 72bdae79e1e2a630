// A scene file as a player could edit it: read, built and activated through the scene manager.
#include "FuzzSupport.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteInput("Scenes/Fuzzed.scene.json", data, size);
    engine::Runtime runtime(fuzz::Folder());
    runtime.Scenes().LoadScene("Scenes/Fuzzed");
    runtime.Step(0.02f);
    return 0;
}
