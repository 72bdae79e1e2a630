#pragma once
// Shared by the fuzz targets: a quiet log, the game's types and one scratch content folder per process.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "app/shell/GameTypes.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"

namespace fuzz {

// The folder, made once (with the game's types registered) and removed when the process ends. The removal is
// registered while the path is being made, so it runs after the path's own destructor would: the path is
// never destroyed.
inline const std::filesystem::path& Folder() {
    static const std::filesystem::path& folder = *new std::filesystem::path([] {
        engine::Debug::SetEcho(false);
        RegisterGameTypes(engine::TypeRegistry::Global());
        std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) abort();
        std::atexit([] { std::filesystem::remove_all(Folder()); });
        return std::filesystem::path(pattern);
    }());
    return folder;
}

// Writes the input as a file of the folder and answers its path.
inline std::filesystem::path WriteInput(const std::string& relative, const uint8_t* data, size_t size) {
    std::filesystem::path file = Folder() / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file;
}

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
