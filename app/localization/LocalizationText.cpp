#include "app/localization/LocalizationText.h"

#include "app/localization/TextColors.h"
#include "engine/RightToLeft.h"
#include "engine/XmlDocument.h"

namespace KTN {

void ForEachTableEntry(
    const engine::XmlDocument& table, std::string_view languageName,
    const std::function<void(const std::string&, const std::optional<std::string>&)>& entry) {
    for (const engine::XmlNode& node : table.SelectNodes("localizationData/localization")) {
        const engine::XmlNode id = node.Child("id");
        if (!id) continue;
        const std::string key = id.InnerText();
        if (key.empty()) continue;
        const engine::XmlNode text = node.Child(languageName);
        entry(key, text ? std::optional<std::string>(text.InnerText()) : std::nullopt);
    }
}

std::string ColorizeText(std::string_view text, const TextColors* colors) {
    // One pass, left to right: at each "%c:" a name of lower-case letters and a "%", then the shortest
    // non-empty text up to the next "%ce%" that crosses no line break. The next "%ce%" and the next line
    // break are searched for only past the last ones found, so the scan stays linear however much markup
    // the text holds.
    static constexpr std::string_view kOpen = "%c:", kClose = "%ce%";
    std::string result;
    result.reserve(text.size());
    size_t close = 0, lineBreak = 0;  // searched from 0 on first use
    bool closeFound = false, lineBreakFound = false;
    size_t copied = 0;
    for (size_t at = text.find(kOpen); at != std::string_view::npos; at = text.find(kOpen, at)) {
        size_t nameEnd = at + kOpen.size();
        while (nameEnd < text.size() && text[nameEnd] >= 'a' && text[nameEnd] <= 'z') ++nameEnd;
        const size_t textStart = nameEnd + 1;
        if (nameEnd >= text.size() || text[nameEnd] != '%' || textStart >= text.size()) {
            ++at;
            continue;
        }
        if (!closeFound || close < textStart + 1) {
            close = text.find(kClose, textStart + 1);
            closeFound = true;
        }
        if (!lineBreakFound || lineBreak < textStart) {
            lineBreak = text.find_first_of("\r\n", textStart);
            lineBreakFound = true;
        }
        if (close == std::string_view::npos) break;
        if (lineBreak < close) {
            ++at;
            continue;
        }
        const std::string_view name = text.substr(at + kOpen.size(), nameEnd - at - kOpen.size());
        result.append(text.substr(copied, at - copied));
        result += "<color=#";
        result += colors != nullptr ? colors->GetRGB(name) : "FFFFFF";
        result += ">";
        result.append(text.substr(textStart, close - textStart));
        result += "</color>";
        at = copied = close + kClose.size();
    }
    result.append(text.substr(copied));
    return result;
}

std::string ShapeForLanguage(std::string_view text, engine::SystemLanguage language) {
    if (language != engine::SystemLanguage::Hebrew && language != engine::SystemLanguage::Arabic)
        return std::string(text);
    engine::RightToLeftOptions options;
    options.convertNumbers = false;
    options.leftToRightBase = false;
    options.wordWrapBias = 0;
    options.keepLeftToRightClean = true;
    return engine::ShapeRightToLeft(text, options);
}

}  // namespace KTN
