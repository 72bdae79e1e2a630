#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The build list: "<content>/build.json", {"scenes": ["Scenes/Splash", ...]}, the scenes by build index.
// Both readers answer false, with an error line naming the file (`where`) and the reason, when the list
// cannot be read or holds no usable scene; an entry that is not a scene path is skipped with an error line.
bool ReadBuildList(const std::filesystem::path& file, std::vector<std::string>& scenes);
bool ParseBuildList(std::string_view text, const std::string& where, std::vector<std::string>& scenes);

}  // namespace engine
