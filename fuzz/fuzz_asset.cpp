// A settings asset as a player could edit it: any registered asset type, read through its description.
#include "FuzzSupport.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteInput("Resources/Fuzzed.asset.json", data, size);
    engine::Runtime runtime(fuzz::Folder());
    runtime.GetResources().LoadAsset("Fuzzed");
    return 0;
}
