/*
 * Looks up texts by key in the loaded dictionary and turns escaped line breaks into real ones.
 */
#include "app/Localization.h"

#include "app/DebugLogger.h"
#include "engine/Log.h"

namespace KTN {

std::string Localization::Localize(std::string_view key) {
    const Localization* localization = Instance();
    if (localization == nullptr) {
        engine::Debug::LogWarning("Localization instance is null");
        return std::string(key);
    }
    // An empty key is not reported as missing.
    if (key.empty()) return {};
    std::string text;
    if (auto found = localization->_dictionary.find(key); found != localization->_dictionary.end()) {
        text = found->second;
    } else {
        DebugLogger::LogWarning("Localization key not found: '" + std::string(key) + "'");
        // The key stands in as the text and goes through the line break step below as well.
        text = key;
    }
    // The stored text holds a backslash and an n. In a\nb the pair is found at 1, becomes one
    // character, and the search goes on from 2.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

bool Localization::HasKey(std::string_view key) {
    const Localization* localization = Instance();
    return localization != nullptr && localization->_dictionary.contains(key);
}

}  // namespace KTN
