/*
 * Text helpers behind the typed references: one turns a project path into the form the store loads
 * by, the others supply a display name and an error line when no asset is loaded.
 */
#include "framework/ResourceReference.h"

#include "engine/Log.h"

namespace KTN {

std::string BaseResourceReference::ResourcesRelativePath(std::string_view fullPath) {
    constexpr std::string_view folder = "Resources/";
    std::string_view relative = fullPath;
    // The last folder counts: "Assets/Resources/Audio/hit.wav" becomes "Audio/hit.wav" here and
    // "Audio/hit" after the next step.
    if (size_t at = relative.rfind(folder); at != std::string_view::npos)
        relative.remove_prefix(at + folder.size());
    if (size_t dot = relative.rfind('.'); dot != std::string_view::npos) relative = relative.substr(0, dot);
    return std::string(relative);
}

std::string BaseResourceReference::NameFromPath(const std::string& path) {
    if (path.empty()) return "null";
    const size_t slash = path.rfind('/');
    std::string last = slash == std::string::npos ? path : path.substr(slash + 1);
    return last.substr(0, last.find('.'));
}

void BaseResourceReference::LogMissing(const std::string& typeName, const std::string& path) {
    engine::Debug::LogError("Can't find resource of type " + typeName + " at " + path);
}

}  // namespace KTN
