/*
 * Turns a record into type-tagged Base64 text and back, with the current settings store holding
 * the text under a key.
 */
#include "framework/StoredSettingsSerializer.h"

#include <fmt/format.h>

#include "engine/BinaryFields.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"

namespace KTN {

bool StoredSettingsSerializer::Save(std::string_view key, engine::RecordRef value,
                                    std::string_view typeName) {
    const std::string text = engine::BinaryFields::ToBase64(value, typeName);
    // Empty text is how the encoder reports failure; returning before `SetString` is what keeps
    // the earlier stored value.
    if (text.empty()) {
        engine::Debug::LogError(
            fmt::format("{} not saved under \"{}\"; the stored value is kept", typeName, key));
        return false;
    }
    engine::SettingsStore::Current().SetString(key, text);
    return true;
}

bool StoredSettingsSerializer::Load(std::string_view key, engine::RecordRef value,
                                    std::string_view typeName) {
    // The store is the player's to edit: only the asked type's own fields are read, within the size cap.
    const std::string text = engine::SettingsStore::Current().GetString(key, "");
    // A missing key reads as the default "", so it can't be told from an empty value; neither
    // writes an error line.
    if (text.empty()) return false;
    std::string why;
    if (engine::BinaryFields::FromBase64(text, value, typeName, engine::BinaryFields::kMaxBytes, &why))
        return true;
    // `why` may still be empty here, in which case the message leaves out the brackets.
    engine::Debug::LogError(
        fmt::format("The value stored under \"{}\" is not a valid {}{}; the default is used", key, typeName,
                    why.empty() ? "" : " (" + why + ")"));
    return false;
}

}  // namespace KTN
