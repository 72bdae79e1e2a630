#include "app/localization/LocalizationText.h"

#include <regex>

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
    // Lazy: the name and the coloured text end at the first "%" and "%ce%"; "." stops at line breaks.
    static const std::regex markup("%c:([a-z]*?)%(.+?)%ce%", std::regex::ECMAScript);
    const std::string input(text);
    std::string result = input;
    for (auto match = std::sregex_iterator(input.begin(), input.end(), markup);
         match != std::sregex_iterator(); ++match) {
        const std::string whole = (*match)[0].str();
        const std::string rgb = colors != nullptr ? colors->GetRGB((*match)[1].str()) : "FFFFFF";
        const std::string replacement = "<color=#" + rgb + ">" + (*match)[2].str() + "</color>";
        for (size_t at = result.find(whole); at != std::string::npos;
             at = result.find(whole, at + replacement.size()))
            result.replace(at, whole.size(), replacement);
    }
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
