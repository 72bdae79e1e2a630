/*
 * Turns language numbers into names by indexing a table, and keeps the device's language in state
 * that belongs to the runtime. DeviceLanguage and SetDeviceLanguage reach the same Device through
 * RuntimeLocal, so a read sees the last value set in that runtime. The name lookup uses none of
 * that state.
 */
#include "engine/SystemLanguage.h"

#include <array>

#include "engine/RuntimeLocal.h"

namespace engine {

namespace {
// Indexed by the enumeration's number, so both must keep the same order: German is 15 and
// kNames[15] is "German". "Unknown" must stay last, because SystemLanguageName falls back to
// back(). The size is written out: one name too many does not compile, but one too few leaves an
// empty view at the end, which would become the fallback.
constexpr std::array<std::string_view, 43> kNames = {"Afrikaans",
                                                     "Arabic",
                                                     "Basque",
                                                     "Belarusian",
                                                     "Bulgarian",
                                                     "Catalan",
                                                     "Chinese",
                                                     "Czech",
                                                     "Danish",
                                                     "Dutch",
                                                     "English",
                                                     "Estonian",
                                                     "Faroese",
                                                     "Finnish",
                                                     "French",
                                                     "German",
                                                     "Greek",
                                                     "Hebrew",
                                                     "Hungarian",
                                                     "Icelandic",
                                                     "Indonesian",
                                                     "Italian",
                                                     "Japanese",
                                                     "Korean",
                                                     "Latvian",
                                                     "Lithuanian",
                                                     "Norwegian",
                                                     "Polish",
                                                     "Portuguese",
                                                     "Romanian",
                                                     "Russian",
                                                     "SerboCroatian",
                                                     "Slovak",
                                                     "Slovenian",
                                                     "Spanish",
                                                     "Swedish",
                                                     "Thai",
                                                     "Turkish",
                                                     "Ukrainian",
                                                     "Vietnamese",
                                                     "ChineseSimplified",
                                                     "ChineseTraditional",
                                                     "Unknown"};

// The initializer is what makes a new runtime start with English.
struct Device {
    SystemLanguage language = SystemLanguage::English;
};
}  // namespace

std::string_view SystemLanguageName(SystemLanguage language) {
    // The cast turns a negative number into a huge one, so one comparison covers both ends: -1 and
    // 43 fall back to "Unknown", while 42 finds it in the table.
    const auto index = static_cast<size_t>(language);
    return index < kNames.size() ? kNames[index] : kNames.back();
}

SystemLanguage DeviceLanguage() {
    return RuntimeLocal<Device>::Get().language;
}

// Stores the value without a range check; a number outside the enumeration is kept and reads as
// "Unknown" by name.
void SetDeviceLanguage(SystemLanguage language) {
    RuntimeLocal<Device>::Get().language = language;
}

}  // namespace engine
