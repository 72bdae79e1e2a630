/*
 * Turns bare keys into store keys for the current profile and passes them to the active back end.
 * A save first puts the key in the profile's key list, then writes the value and reads it back; a
 * load resolves the key the same way but leaves the list alone. The current index and its key set
 * are cached together on first use, and a pending flag marks a set that is ahead of its stored
 * list. Code that reads a stored list or leaves the profile writes the pending one first. Profile
 * events are raised after the writes they announce.
 */
#include "framework/PlayerData.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/FrameFlushHook.h"
#include "engine/Log.h"
#include "engine/MethodBinding.h"
#include "engine/RuntimeLocal.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/PlayerDataLocal.h"
#include "framework/StringExtensions.h"
#include "framework/debug/CheatFunction.h"
#include "framework/debug/CheatMessages.h"

namespace KTN {

struct PlayerData::CacheState {
    // Empty until the first access. The key set below belongs to this index, so the two are
    // loaded, switched and dropped together.
    std::optional<int> _currentProfileIndex;
    std::unordered_set<std::string> _currentProfileKeys;
    std::string b;  // reused to join the key list
    // Borrowed, never deleted here; null selects the built-in local back end. DropCache leaves it
    // in place.
    PlayerData* installedData = nullptr;
};

PlayerData::CacheState& PlayerData::Cache() {
    return engine::RuntimeLocal<CacheState>::Get();
}

namespace {

// An absolute difference, not one relative to the value: 1.5 read back as 1.500001 passes, as
// 1.5001 it is reported.
constexpr float floatTolerance = 0.00001f;

// Keys new to the profile were added in a frame whose flush is held: the key list is written once, right
// before that flush, rather than whole at each new key (n new keys would cost n squared).
struct PendingKeyList {
    bool pending = false;
};

// Answers a reference, so callers set and clear the flag through it.
bool& KeyListPending() {
    return engine::RuntimeLocal<PendingKeyList>::Get().pending;
}

// Writes the key list when keys new to this frame changed it and it is not written yet.
void WritePendingProfileKeys() {
    if (KeyListPending()) PlayerData::SaveCurrentProfileKeys();
}

EventHolder& Events() {
    return GameEventSystem::Events();
}

// A stored value clamped to [low, high], with an error line when it was outside: the store is the player's
// to edit, and these values bound loops and arithmetic.
int StoredInRange(std::string_view key, int value, int low, int high) {
    // Both bounds are allowed. With 0 to 100, a stored 250 gives 100 and a stored -3 gives 0; the
    // store itself is not corrected, so each later read reports it again.
    if (value >= low && value <= high) return value;
    const int clamped = value < low ? low : high;
    engine::Debug::LogError(
        fmt::format("The stored \"{}\" of {} is out of range; {} is used", key, value, clamped));
    return clamped;
}

}  // namespace

// The local back end is built on the first call and kept, even while another one is installed.
PlayerData& PlayerData::Data() {
    static PlayerDataLocal local;
    return Cache().installedData ? *Cache().installedData : local;
}

// Cached index and keys are not touched here; DropCache makes the next access read them from the
// new back end.
void PlayerData::SetData(PlayerData* backEnd) {
    Cache().installedData = backEnd;
}

// Key additions still waiting for the flush are discarded, not written: the set they would be
// written from is emptied here. The flag and hook go first, so no later flush tries to write that
// list.
void PlayerData::DropCache() {
    KeyListPending() = false;
    engine::BeforeFrameFlush(nullptr);
    Cache()._currentProfileIndex.reset();
    Cache()._currentProfileKeys.clear();
}

int PlayerData::ProfilesCount() {
    return StoredInRange(profilesCount, Data().LoadIntInternal(profilesCount, 0), 0, maxProfiles);
}

// Stores the count as given. The range is kept by CreateProfile and DeleteProfile, which bound it
// before calling, and by ProfilesCount, which clamps on reading.
void PlayerData::SetProfilesCount(int count) {
    Data().SaveIntInternal(profilesCount, count);
}

// A profile exists when its name key is stored, even if the name is empty; neither the count nor
// the key list is consulted.
bool PlayerData::HasProfile(int profileIndex) {
    return Data().InternalHasKey(GetKeyForProfile(profileNameKey, profileIndex));
}

// The first access loads both the index and its key set; later ones answer from the cache. Methods
// that change the key set call this first, so that they start from the stored list and not from an
// empty set.
int PlayerData::CurrentProfileIndex() {
    if (const std::optional<int>& cached = Cache()._currentProfileIndex) [[likely]]
        return *cached;
    const int index =
        StoredInRange(profileIndexKey, Data().LoadIntInternal(profileIndexKey, 0), 0, maxProfiles - 1);
    Cache()._currentProfileIndex = index;
    Cache()._currentProfileKeys = GetProfileKeys(index);
    return index;
}

void PlayerData::SetCurrentProfileIndex(int profileIndex) {
    // Compares with the cached index only: before the first access, the selection is written and
    // announced whatever the store holds.
    if (Cache()._currentProfileIndex && *Cache()._currentProfileIndex == profileIndex) return;
    // Must come before the index changes, because SaveCurrentProfileKeys writes the cached set
    // under the current index; later, the old profile's keys would land in the new profile's list.
    WritePendingProfileKeys();  // the list of the profile left
    Data().SaveIntInternal(profileIndexKey, profileIndex);
    Cache()._currentProfileIndex = profileIndex;
    Cache()._currentProfileKeys = GetProfileKeys(profileIndex);
    // Raised last, so that listeners loading values already get those of the new profile.
    Events().onProfileSelected.Invoke(profileIndex);
}

std::string PlayerData::GetProfileName(int profileIndex) {
    return Data().LoadStringInternal(GetKeyForProfile(profileNameKey, profileIndex), "");
}

void PlayerData::SetProfileName(int profileIndex, std::string_view name) {
    // The old name has to be read before the write, or the two would always match and no rename
    // would be announced.
    const bool differs = GetProfileName(profileIndex) != name;
    Data().SaveStringInternal(GetKeyForProfile(profileNameKey, profileIndex), name);
    if (differs) Events().onProfileRenamed.Invoke(profileIndex);
}

// Replacing keeps the count: with 3 profiles, the deletion brings it to 2 and the creation back to
// 3. A nonempty name also raises onProfileRenamed, before onProfileCreated, since it differs from
// the empty name read for a new profile.
void PlayerData::CreateProfile(int profileIndex, std::string_view name) {
    if (HasProfile(profileIndex)) DeleteProfile(profileIndex);
    SetProfileName(profileIndex, name);
    SetProfilesCount(std::min(ProfilesCount() + 1, maxProfiles));
    Events().onProfileCreated.Invoke(profileIndex);
}

void PlayerData::DeleteProfile(int profileIndex) {
    if (!HasProfile(profileIndex)) {
        engine::Debug::LogWarning("Trying to delete inexisting profile " + std::to_string(profileIndex));
        return;
    }
    PlayerData& data = Data();
    // The set is a copy read before anything is deleted, with pending keys written first, so keys
    // added in this frame are deleted too. It holds bare keys, hence the prefixing on each
    // deletion.
    for (const std::string& key : GetProfileKeys(profileIndex))
        data.InternalDelete(GetKeyForProfile(key, profileIndex));
    data.InternalDelete(GetKeyForProfile(profileKeyList, profileIndex));
    data.InternalDelete(GetKeyForProfile(profileNameKey, profileIndex));
    // This write flushes the deletions with it, in one transaction.
    SetProfilesCount(std::max(ProfilesCount() - 1, 0));
    // The deleted profile's keys are gone: a profile later made at this index must list every key it saves.
    if (Cache()._currentProfileIndex && *Cache()._currentProfileIndex == profileIndex)
        Cache()._currentProfileKeys.clear();
    Events().onProfileDeleted.Invoke(profileIndex);
}

bool PlayerData::NameIsValid(std::string_view name, int forProfile) {
    if (name.empty()) return false;
    // Every stored profile counts, wherever it sits: once a middle profile is deleted, the count no longer
    // reaches the last one.
    for (int i = maxProfiles - 1; i >= 0; --i) {
        // Skipping forProfile lets a profile keep its own name. The comparison is exact, so names
        // differing only in case are both accepted.
        if (i != forProfile && HasProfile(i) && GetProfileName(i) == name) return false;
    }
    return true;
}

// Splits the stored list at each separator and skips empty pieces: "A##B" gives A and B, and an
// empty list gives an empty set. Saved keys must therefore not contain '#', or they would come
// back as several keys.
std::unordered_set<std::string> PlayerData::GetProfileKeys(int profileIndex) {
    std::unordered_set<std::string> keys;
    const std::string raw = GetRawProfileKeys(profileIndex);
    size_t start = 0;
    while (start <= raw.size()) {
        size_t end = raw.find(keySeparator, start);
        if (end == std::string::npos) end = raw.size();
        if (end > start) keys.emplace(raw, start, end - start);
        // Steps past the separator; after the last piece this is size + 1, which ends the loop.
        start = end + 1;
    }
    return keys;
}

std::string PlayerData::GetRawProfileKeys(int profileIndex) {
    // Without this, keys added in the current frame would be missing from the text read below.
    WritePendingProfileKeys();
    return Data().LoadStringInternal(GetKeyForProfile(profileKeyList, profileIndex), "");
}

// Key "Gold" becomes "Profile_03Gold" for profile 3 and "Profile_12Gold" for 12, but stays "Gold"
// for 0 or a negative index.
std::string PlayerData::GetKeyForProfile(std::string_view key, int profileIndex) {
    if (profileIndex <= 0) return std::string(key);
    return fmt::format("Profile_{:02}{}", profileIndex, key);
}

std::string PlayerData::GetKeyForCurrentProfile(std::string_view key, bool addToSet) {
    // Fetched first because it also fills the key set; the insertion below can then tell a new key
    // from one already listed.
    const int index = CurrentProfileIndex();
    // The key list is written before the value, so a stored value is always listed.
    if (addToSet && Cache()._currentProfileKeys.emplace(key).second) {
        if (!engine::FrameFlushesHeld()) {
            SaveCurrentProfileKeys();
        } else if (!KeyListPending()) {
            // Hooked once per held flush: further new keys only join the set, and the hook writes
            // them all together.
            KeyListPending() = true;
            engine::BeforeFrameFlush(&WritePendingProfileKeys);
        }
    }
    return GetKeyForProfile(key, index);
}

void PlayerData::SaveCurrentProfileKeys() {
    // Clears the flag and takes the hook off before writing, so a direct save, as from Delete, is
    // not repeated at the flush.
    if (std::exchange(KeyListPending(), false)) engine::BeforeFrameFlush(nullptr);
    Cache().b.clear();
    for (const std::string& key : Cache()._currentProfileKeys) {
        // Puts separators only between keys: A and B give "A#B", in whatever order the set yields
        // them.
        if (!Cache().b.empty()) Cache().b += keySeparator;
        Cache().b += key;
    }
    Data().SaveStringInternal(GetKeyForProfile(profileKeyList, CurrentProfileIndex()), Cache().b);
}

void PlayerData::SaveString(std::string_view key, std::string_view value) {
    const std::string currentKey = GetKeyForCurrentProfile(key, true);
    PlayerData& data = Data();
    data.SaveStringInternal(currentKey, value);
    // Read back through the same back end under the same full key; a mismatch is reported, but
    // nothing is retried or thrown.
    const std::string read = data.LoadStringInternal(currentKey, "");
    if (read != value)
        LogSaveError(
            fmt::format("ERROR CHECKING SAVED STRING FOR {} saved \"{}\" got \"{}", currentKey, value, read));
}

void PlayerData::SaveInt(std::string_view key, int value) {
    const std::string currentKey = GetKeyForCurrentProfile(key, true);
    PlayerData& data = Data();
    data.SaveIntInternal(currentKey, value);
    const int read = data.LoadIntInternal(currentKey, 0);
    if (read != value)
        LogSaveError(
            fmt::format("ERROR CHECKING SAVED INT FOR {} saved \"{}\" got \"{}", currentKey, value, read));
}

void PlayerData::SaveFloat(std::string_view key, float value) {
    const std::string currentKey = GetKeyForCurrentProfile(key, true);
    PlayerData& data = Data();
    data.SaveFloatInternal(currentKey, value);
    const float read = data.LoadFloatInternal(currentKey, 0.0f);
    if (std::fabs(read - value) > floatTolerance)
        LogSaveError(
            fmt::format("ERROR CHECKING SAVED FLOAT FOR {} saved \"{}\" got \"{}", currentKey, value, read));
}

// Passing false keeps loads from listing keys that were merely asked for; the same goes for the
// other loads and HasKey.
std::string PlayerData::LoadString(std::string_view key, std::string_view defaultValue) {
    return Data().LoadStringInternal(GetKeyForCurrentProfile(key, false), defaultValue);
}

int PlayerData::LoadInt(std::string_view key, int defaultValue) {
    return Data().LoadIntInternal(GetKeyForCurrentProfile(key, false), defaultValue);
}

float PlayerData::LoadFloat(std::string_view key, float defaultValue) {
    return Data().LoadFloatInternal(GetKeyForCurrentProfile(key, false), defaultValue);
}

bool PlayerData::HasKey(std::string_view key) {
    return Data().InternalHasKey(GetKeyForCurrentProfile(key, false));
}

void PlayerData::Delete(std::string_view key) {
    // Loads the key set before the erase. On an empty cache, the save below would otherwise
    // overwrite the stored list with an empty one.
    const int index = CurrentProfileIndex();
    Cache()._currentProfileKeys.erase(std::string(key));
    SaveCurrentProfileKeys();
    Data().InternalDelete(GetKeyForProfile(key, index));
}

void PlayerData::LogSaveError(std::string_view text) {
    engine::Debug::LogError(text);
    CheatMessages::Display(StringExtensions::InRed(text), 3600.0f);
}

#if GAME_DEVELOPMENT
void PlayerData::ShowProfileKeys() {
    const int current = CurrentProfileIndex();
    // Covers indices 0 to 4 only, whether or not such profiles exist.
    for (int i = 0; i <= 4; ++i) {
        const std::string name = GetProfileName(i);
        const std::string shown =
            i == current ? StringExtensions::InGreen(name) : StringExtensions::InRed(name);
        CheatMessages::Display(fmt::format("Profile {} {} = {}", i, shown, GetRawProfileKeys(i)), 30.0f);
    }
    CheatMessages::Display("Curent profile keys", 0.0f);
    for (const std::string& key : Cache()._currentProfileKeys) CheatMessages::Display(key, 0.0f);
}

void PlayerData::Reflect(engine::Reflection<PlayerData>& r) {
    r.Add(Cheat(engine::StaticMethod("ShowProfileKeys", &PlayerData::ShowProfileKeys), CheatCategory::Data));
}
#endif

std::string PlayerData::ProfileValueText(const std::string& key, const std::string& valueText,
                                         bool isDefault) {
    return StringExtensions::InCyan(key) + " " +
           (isDefault ? StringExtensions::InRed(valueText) : StringExtensions::InGreen(valueText));
}

// The owner is the saved value being destroyed, used only as an identity to find its listeners;
// left behind, they would refer to a dead object.
void PlayerData::DropListeners(const void* owner) {
    // Saved values often live until the program ends: do not create the event system just to find nothing.
    if (GameEventSystem* system = GameEventSystem::TryInstance()) system->RemoveFromAllEvents(owner);
}

// Stored as an integer, 1 or 0. Only 1 reads as true, so a stored 2 gives false.
PlayerData::ProfileBool::ProfileBool(std::string key, bool defaultValue)
    : ProfileVariable<bool>(
          std::move(key), defaultValue, [](const std::string& k, const bool& v) { SaveInt(k, v ? 1 : 0); },
          [](const std::string& k, const bool& d) { return LoadInt(k, d ? 1 : 0) == 1; }) {}

// The two functions go through the class-wide save and load, so the bare key is resolved for the
// profile current at each call, not at construction.
PlayerData::ProfileInt::ProfileInt(std::string key, int defaultValue)
    : ProfileVariable<int>(
          std::move(key), defaultValue, [](const std::string& k, const int& v) { SaveInt(k, v); },
          [](const std::string& k, const int& d) { return LoadInt(k, d); }) {}

PlayerData::ProfileFloat::ProfileFloat(std::string key, float defaultValue)
    : ProfileVariable<float>(
          std::move(key), defaultValue, [](const std::string& k, const float& v) { SaveFloat(k, v); },
          [](const std::string& k, const float& d) { return LoadFloat(k, d); }) {}

PlayerData::ProfileString::ProfileString(std::string key, std::string defaultValue)
    : ProfileVariable<std::string>(
          std::move(key), std::move(defaultValue),
          [](const std::string& k, const std::string& v) { SaveString(k, v); },
          [](const std::string& k, const std::string& d) { return LoadString(k, d); }) {}

}  // namespace KTN
