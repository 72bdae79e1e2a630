#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/SystemLanguage.h"

namespace engine {
class XmlDocument;
}

namespace KTN {

class TextColors;

// The pieces every localization component shares: reading a table, the game's colour markup and the
// right-to-left shaping of Hebrew and Arabic.

// Calls `entry` for each entry of a table (root "localizationData", entries "localization", each with an
// "id" and one element per language), in document order: its key and the inner text of the element named
// `languageName`, none when the entry has no such element. Entries without an id or with an empty id are
// skipped.
void ForEachTableEntry(
    const engine::XmlDocument& table, std::string_view languageName,
    const std::function<void(const std::string& key, const std::optional<std::string>& text)>& entry);

// Every "%c:<name>%<text>%ce%" becomes "<color=#<colour of name>><text></color>"; a name that `colors`
// lacks (or no `colors`) gives white.
std::string ColorizeText(std::string_view text, const TextColors* colors);

// The text in display order when `language` is Hebrew or Arabic; otherwise the text as it is.
std::string ShapeForLanguage(std::string_view text, engine::SystemLanguage language);

}  // namespace KTN
