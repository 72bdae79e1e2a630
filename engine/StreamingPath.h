#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// The file that a streaming-assets read of `path` opens: a path relative to `folder`, or an absolute path
// or "file://" address inside it. Anything else (another absolute path, a ".." segment, a link that leads
// out of the folder, another scheme such as "http://") is refused with the error line
// "Refused streaming-assets path '<path>': <reason>" and answers none; nothing is fetched from a network.
std::optional<std::filesystem::path> StreamingAssetFile(const std::filesystem::path& folder,
                                                        std::string_view path);

}  // namespace engine
