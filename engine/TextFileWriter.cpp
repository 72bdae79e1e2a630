#include "engine/TextFileWriter.h"

#include <fstream>
#include <string>
#include <system_error>

#include "engine/FileRead.h"
#include "engine/Log.h"

namespace fs = std::filesystem;

namespace engine {

bool TextFileWriter::Write(std::string_view relative, std::string_view text, std::string_view what) const {
    const auto fail = [&](const std::string& why) {
        Debug::LogError(std::string(what) + " '" + std::string(relative) + "' " + why);
        return false;
    };
    if (relative.empty()) return fail("has no name; nothing is written");
    std::error_code error;
    const fs::path base = root.empty() ? fs::current_path(error) : root;
    if (error) return fail("has no working directory to go in: " + error.message());
    const std::optional<fs::path> file = FileInside(base, relative, "", what, "its folder");
    if (!file) return false;
    if (file->filename().empty()) return fail("names a folder, not a file");
    const fs::path folder = file->parent_path();
    if (!folder.empty()) fs::create_directories(folder, error);
    if (error) return fail("could not be written: " + error.message());
    std::ofstream out(*file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (!out) return fail("could not be written");
    return true;
}

}  // namespace engine
