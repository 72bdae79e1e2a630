// Picture bytes as a streaming-assets file could hold them, decoded into a texture.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/Log.h"
#include "engine/Texture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Debug::SetEcho(false);
    engine::Texture texture;
    if (texture.LoadImage(std::span<const unsigned char>(data, size), "fuzzed") &&
        texture.pixels().size() != static_cast<size_t>(texture.width) * static_cast<size_t>(texture.height))
        __builtin_trap();
    return 0;
}
