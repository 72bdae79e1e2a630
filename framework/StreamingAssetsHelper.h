#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Paths into the streaming-assets folder, and the one way the game reads its files: through the
// platform's streaming reads, which refuse paths outside the folder and fetch nothing from a network.
class StreamingAssetsHelper {
public:
    // The streaming-assets folder followed by "/".
    static std::string GetStreamingAssetsPath();
    // The file's path in the folder with its extension in lower case: a leading "/" is dropped and the
    // name is split at the last "." of its file name. A file name without a "." writes
    // "Invalid path <subPath>" and throws std::invalid_argument.
    static std::string GetFileInStreamingAssets(std::string_view subPath);

    // The text of a streaming-assets file; none when it is missing or refused. A path holding "://" (the
    // folder's "file://" form) is read as a fetched text: trimmed of white space at both ends; a plain
    // path is read as it is.
    static std::optional<std::string> ReadText(std::string_view path);
    // The bytes of a streaming-assets file, whichever form the path takes; none when missing or refused.
    static std::optional<std::vector<unsigned char>> ReadBytes(std::string_view path);
};
