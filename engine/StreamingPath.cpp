/*
 * Turns a requested path into a file path inside the streaming-assets folder, or logs a refusal
 * and answers none. Tests on the text come first (empty, NUL, scheme, '..'), then containment of
 * the normalized path, and last containment with links resolved. The answer is the normalized
 * path, not the resolved one.
 */
#include "engine/StreamingPath.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
constexpr std::string_view kFileScheme = "file://";

// Whether `path` lies in `folder` (both in the same normal form).
bool Within(const fs::path& folder, const fs::path& path) {
    // Compares whole components, so /data/assets2 is not within /data/assets; the folder itself
    // is.
    auto [folderEnd, at] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return folderEnd == folder.end();
}

// The folder's normal form without a trailing separator.
fs::path Normal(const fs::path& path) {
    fs::path normal = path.lexically_normal();
    // A trailing separator leaves an empty last component, which Within would fail to match.
    if (normal.filename().empty()) normal = normal.parent_path();
    return normal;
}
}  // namespace

std::optional<fs::path> StreamingAssetFile(const fs::path& folder, std::string_view path) {
    auto refuse = [path](std::string_view reason) -> std::optional<fs::path> {
        Debug::LogError("Refused streaming-assets path '" + std::string(path) + "': " + std::string(reason));
        return std::nullopt;
    };
    if (path.empty()) return refuse("empty path");
    if (path.find('\0') != std::string_view::npos) return refuse("holds a NUL character");
    std::string_view local = path;
    if (const size_t scheme = path.find("://"); scheme != std::string_view::npos) {
        if (path.substr(0, kFileScheme.size()) != kFileScheme)
            return refuse("only files of the folder are read, not '" + std::string(path.substr(0, scheme)) +
                          "' addresses");
        local = path.substr(kFileScheme.size());
        if (local.empty() || local[0] != '/') return refuse("a file address needs an absolute path");
    }
    const fs::path given(local);
    // Looks at the path as given, since Normal would fold "a/../b" into "b" and hide the segment.
    for (const fs::path& part : given)
        if (part == "..") return refuse("a '..' segment");
    const fs::path root = Normal(fs::absolute(folder));
    fs::path file = given.is_absolute() ? Normal(given) : Normal(root / given);
    if (!Within(root, file)) return refuse("outside the streaming-assets folder");
    // A link inside the folder may lead out of it: compare the resolved forms too.
    std::error_code error;
    const fs::path resolvedRoot = Normal(fs::weakly_canonical(root, error));
    // weakly_canonical also takes a file that does not exist, resolving the leading part that
    // does.
    const fs::path resolved = error ? fs::path() : Normal(fs::weakly_canonical(file, error));
    if (!error && !Within(resolvedRoot, resolved)) return refuse("a link out of the streaming-assets folder");
    return file;
}

}  // namespace engine
