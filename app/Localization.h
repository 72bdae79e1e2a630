#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/TypeInfo.h"
#include "framework/SettingsAssetSingleton.h"

namespace KTN {

// Key to text in the current language, loaded from the resources path "Localization".
class Localization : public SettingsAssetSingleton<Localization> {
public:
    ENGINE_TYPE(Localization, SettingsAssetSingleton<Localization>)

    // The text of the key in the current language; the key itself when it is missing (or when there is
    // no localization asset, with a warning). An escaped "\n" becomes a line break.
    static std::string Localize(std::string_view key);
    // Whether the current dictionary holds the key.
    static bool HasKey(std::string_view key);

    // The texts of the language last loaded.
    std::map<std::string, std::string, std::less<>> _dictionary;
};

}  // namespace KTN
