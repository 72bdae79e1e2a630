/*
 * Binds the concrete saved types to the settings store. Each constructor passes its base a save
 * and a load function; the base calls load on the first read of the value and save on each change,
 * followed by a flush.
 */
#include "framework/SavedType.h"

#include "engine/SettingsStore.h"
#include "framework/StringExtensions.h"

namespace KTN {

namespace {

// Asked for at each use, not kept: constructing a saved value does not touch the store, so it can
// be done before the store is needed.
engine::SettingsStore& Store() {
    return engine::SettingsStore::Current();
}

}  // namespace

std::string detail::InGreen(const std::string& text) {
    return StringExtensions::InGreen(text);
}

void detail::FlushStore() {
    Store().FlushSoon();
}

// The default takes the same int form as the stored value: true is passed as 1, and getting 1 back
// reads as true.
SavedBool::SavedBool(std::string key, bool defaultValue)
    : SavedPlayerData<bool>(
          std::move(key), defaultValue,
          [](const std::string& k, const bool& v) { Store().SetInt(k, v ? 1 : 0); },
          [](const std::string& k, const bool& d) { return Store().GetInt(k, d ? 1 : 0) == 1; }) {}

SavedInt::SavedInt(std::string key, int defaultValue)
    : SavedPlayerData<int>(
          std::move(key), defaultValue, [](const std::string& k, const int& v) { Store().SetInt(k, v); },
          [](const std::string& k, const int& d) { return Store().GetInt(k, d); }) {}

SavedFloat::SavedFloat(std::string key, float defaultValue)
    : SavedPlayerData<float>(
          std::move(key), defaultValue, [](const std::string& k, const float& v) { Store().SetFloat(k, v); },
          [](const std::string& k, const float& d) { return Store().GetFloat(k, d); }) {}

SavedString::SavedString(std::string key, std::string defaultValue)
    : SavedPlayerData<std::string>(
          std::move(key), std::move(defaultValue),
          [](const std::string& k, const std::string& v) { Store().SetString(k, v); },
          [](const std::string& k, const std::string& d) { return Store().GetString(k, d); }) {}

}  // namespace KTN
