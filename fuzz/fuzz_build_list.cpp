// The build list as a player could edit it.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/BuildList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Folder();
    std::vector<std::string> scenes;
    engine::ParseBuildList(fuzz::Text(data, size), "build.json", scenes);
    return 0;
}
