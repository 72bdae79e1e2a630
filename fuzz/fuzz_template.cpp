// An object template as a player could edit it: loaded by resource path, then instantiated.
#include "FuzzSupport.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteInput("Resources/Fuzzed.template.json", data, size);
    engine::Runtime runtime(fuzz::Folder());
    if (auto* original = runtime.GetResources().Load<engine::SceneObject>("Fuzzed"))
        engine::Instantiate(original);
    runtime.Step(0.02f);
    return 0;
}
