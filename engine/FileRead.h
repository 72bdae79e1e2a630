#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Largest file the game reads, per kind of file, in bytes. Real content is far below these; a file past its
// limit is refused rather than read until memory runs out.
struct FileLimits {
    static constexpr size_t kScene = 64u << 20;       // "<path>.scene.json"
    static constexpr size_t kTemplate = 16u << 20;    // "<path>.template.json"
    static constexpr size_t kAsset = 16u << 20;       // "<path>.asset.json"
    static constexpr size_t kBuildList = 1u << 20;    // "build.json"
    static constexpr size_t kStreaming = 256u << 20;  // streaming-assets files (text or bytes)
    static constexpr size_t kFont = 64u << 20;        // font files (the largest system fonts are ~30 MB)
};

// The outcome of one checked read: the file's bytes, or why there are none.
struct FileText {
    enum class Status { Read, Missing, NotRegular, TooLarge, Failed };
    Status status = Status::Missing;
    std::string text;
    // Why it was not read ("is not a regular file", "is larger than 1048576 bytes", a system error).
    std::string reason;

    explicit operator bool() const { return status == Status::Read; }
};

// Reads a whole file: only a regular file (a folder, device or pipe is refused without blocking), at most
// `maxBytes`, with stream errors answered as a reason instead of an exception.
FileText ReadFile(const std::filesystem::path& file, size_t maxBytes);

// The file of a content-relative path (a scene or resource path with the file's suffix), or none when the
// path is empty, absolute, holds "..", or leaves the content folder through a link. `what` names the path in
// the error line given for a refusal ("Scene path", "Asset path").
std::optional<std::filesystem::path> ContentFile(const std::filesystem::path& contentDir,
                                                 std::string_view relative, std::string_view suffix,
                                                 std::string_view what);
// The same test for any root folder: `folder` names it in the refusal ("leaves <folder>").
std::optional<std::filesystem::path> FileInside(const std::filesystem::path& root, std::string_view relative,
                                                std::string_view suffix, std::string_view what,
                                                std::string_view folder);

}  // namespace engine
