/*
 * Turns a JSON build list into scene paths, kept in the order of the document. The file reader
 * only loads the text and passes it to the parser, so both entry points apply the same checks. A
 * malformed document ends the parse at once, while a single bad entry is logged and passed over.
 */
#include "engine/BuildList.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/FileRead.h"
#include "engine/LogCheck.h"

namespace engine {

bool ReadBuildList(const std::filesystem::path& file, std::vector<std::string>& scenes,
                   std::string* inputScript) {
    FileText text = ReadFile(file, FileLimits::kBuildList);
    ENGINE_FAIL_IF_V(text.status == FileText::Status::Missing, false,
                     fmt::format("No build list at {}", file.string()));
    ENGINE_FAIL_IF_V(!text, false,
                     fmt::format("The build list {} cannot be read: it {}", file.string(), text.reason));
    return ParseBuildList(text.text, file.string(), scenes, inputScript);
}

bool ParseBuildList(std::string_view text, const std::string& where, std::vector<std::string>& scenes,
                    std::string* inputScript) {
    // With exceptions switched off, bad JSON gives a discarded value, which is not an object and
    // so fails the check below.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    auto list = doc.is_object() ? doc.find("scenes") : doc.end();
    // The object test comes first, so `list` is dereferenced only when it is an iterator found in
    // a real object.
    ENGINE_FAIL_IF_V(
        !doc.is_object() || list == doc.end() || !list->is_array(), false,
        fmt::format("The build list {} is malformed: expected {{\"scenes\": [\"Scenes/...\", ...]}}", where));
    // Paths are appended, and a skipped entry leaves no gap: from ["A", 5, "B"] into an empty
    // vector, "B" gets index 1, not 2.
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& entry = (*list)[i];
        if (entry.is_string() && !entry.get_ref<const std::string&>().empty())
            scenes.push_back(entry.get<std::string>());
        else
            Debug::LogError(fmt::format("The build list {}: entry {} is not a scene path ({})", where, i,
                                        entry.type_name()));
    }
    // Without the member, the caller's string keeps its value.
    if (auto script = doc.find("inputScript"); inputScript && script != doc.end()) {
        if (script->is_string())
            *inputScript = script->get<std::string>();
        else
            Debug::LogError(fmt::format("The build list {}: 'inputScript' is not a path ({})", where,
                                        script->type_name()));
    }
    if (scenes.empty()) Debug::LogError(fmt::format("The build list {} has no usable scene", where));
    return !scenes.empty();
}

}  // namespace engine
