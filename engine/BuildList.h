#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The build list: "<content>/build.json", {"scenes": ["Scenes/Splash", ...]}, the scenes by build index.
// Both readers answer false, with an error line naming the file (`where`) and the reason, when the list
// cannot be read or holds no usable scene; an entry that is not a scene path is skipped with an error line.
// `inputScript`, when given, receives the optional "inputScript" member (the headless run's script, a
// content-relative path); a member that is not a string is an error line.
bool ReadBuildList(const std::filesystem::path& file, std::vector<std::string>& scenes,
                   std::string* inputScript = nullptr);
bool ParseBuildList(std::string_view text, const std::string& where, std::vector<std::string>& scenes,
                    std::string* inputScript = nullptr);

}  // namespace engine
