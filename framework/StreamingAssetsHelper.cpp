/*
 * Builds paths into the streaming-assets folder and reads files through the current runtime's
 * resources. Building a path only composes text and doesn't look for the file. The readers pass
 * the path on unchanged and return none when the read does.
 */
#include "framework/StreamingAssetsHelper.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"

std::string StreamingAssetsHelper::GetStreamingAssetsPath() {
    return engine::Runtime::Current().GetResources().StreamingAssetsPath().string() + "/";
}

std::string StreamingAssetsHelper::GetFileInStreamingAssets(std::string_view subPath) {
    std::string_view rest = subPath;
    if (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
    // The dot must lie in the file name, not in a folder: for "/a.b/file" the name starts at 4 and
    // the dot is at 1, so the path is rejected.
    const size_t nameStart = rest.rfind('/') == std::string_view::npos ? 0 : rest.rfind('/') + 1;
    const size_t dot = rest.rfind('.');
    if (dot == std::string_view::npos || dot < nameStart) {
        const std::string message = "Invalid path " + std::string(subPath);
        engine::Debug::LogError(message);
        throw std::invalid_argument(message);
    }
    std::string extension(rest.substr(dot + 1));
    // Only the extension changes case: "/Video/Intro.MP4" ends as "Video/Intro.mp4". `tolower`
    // needs the unsigned value, as negative ones are undefined.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return GetStreamingAssetsPath() + std::string(rest.substr(0, dot)) + "." + extension;
}

std::optional<std::string> StreamingAssetsHelper::ReadText(std::string_view path) {
    std::optional<std::string> text = engine::Runtime::Current().GetResources().ReadStreamingText(path);
    if (!text || path.find("://") == std::string_view::npos) return text;
    const auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    const auto first = std::find_if_not(text->begin(), text->end(), isSpace);
    const auto last = std::find_if_not(text->rbegin(), text->rend(), isSpace).base();
    // For all-blank text `first` is the end and `last` the beginning, so the test avoids a
    // reversed range and gives a present but empty string.
    return first < last ? std::string(first, last) : std::string();
}

std::optional<std::vector<unsigned char>> StreamingAssetsHelper::ReadBytes(std::string_view path) {
    return engine::Runtime::Current().GetResources().ReadStreamingBytes(path);
}
