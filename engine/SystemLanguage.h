#pragma once
#include <string_view>

namespace engine {

// The languages a device can be set to, with the numbers they are stored under. The names are the
// element names of the localization tables and the names the build configuration lists.
enum class SystemLanguage {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

// The enumeration name ("English"); "Unknown" for a number outside the enumeration.
std::string_view SystemLanguageName(SystemLanguage language);

// The device's own language. A new runtime starts with English; tests and presenters set the device.
SystemLanguage DeviceLanguage();
void SetDeviceLanguage(SystemLanguage language);

}  // namespace engine
