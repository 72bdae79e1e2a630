// An input script as a player could write it: read from its file through the script reader.
#include "FuzzSupport.h"
#include "InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = fuzz::WriteInput("Scripts/Fuzzed.txt", data, size);
    InputScript::Load(file);
    return 0;
}
