#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "engine/BinaryFields.h"
#include "framework/SavedType.h"

namespace engine {
template <class T>
struct Reflection;
}  // namespace engine

namespace KTN {

// The player's progress in the stored-settings store, by profile. Every value saved through it belongs to
// the current profile: profile p > 0 stores the key under "Profile_" + p in two or more digits + key, and
// profile 0 under the bare key. Each profile keeps its name ("PROFILE_NAME") and the list of its bare
// keys ("PROFILE_KEYS", joined by '#') so that it can be deleted whole. Every save is written, read back
// and flushed: at once outside a frame, inside one with the frame's other saves at its end. All operations
// are class-wide; an instance is a back end with the virtual operations below, which receive complete store
// keys. Main thread only.
class PlayerData {
public:
    class IInvalidable {
    public:
        virtual ~IInvalidable() = default;
        virtual void Invalidate() = 0;
    };
    template <class T>
    class ProfileVariable;
    class ProfileBool;
    class ProfileInt;
    class ProfileFloat;
    class ProfileString;

    static constexpr char keySeparator = '#';
    static constexpr std::string_view profileIndexKey = "PROFILE_INDEX";
    static constexpr std::string_view profilesCount = "PROFILE_COUNT";
    static constexpr std::string_view profileNameKey = "PROFILE_NAME";
    static constexpr std::string_view profileKeyList = "PROFILE_KEYS";
    // Profile indices that can exist: 0 to maxProfiles - 1 (the key scheme's two digits). Stored counts and
    // indices outside that range are clamped into it, with an error line, before anything loops on them.
    static constexpr int maxProfiles = 100;

    virtual ~PlayerData() = default;

    // The back end: the stored-settings store unless another one was installed.
    static PlayerData& Data();
    // Installs the back end `Data` answers; nullptr goes back to the store. The caller keeps ownership.
    static void SetData(PlayerData* backEnd);
    // Forgets the cached current index and key set; the next access reads them from the store again
    // (after the store itself was replaced).
    static void DropCache();

    // Profiles. The stored count, clamped to 0..maxProfiles.
    static int ProfilesCount();
    static void SetProfilesCount(int count);
    static bool HasProfile(int profileIndex);
    static int CurrentProfileIndex();
    // Selects the profile (which need not exist) and raises `onProfileSelected`; nothing when already
    // current.
    static void SetCurrentProfileIndex(int profileIndex);
    static std::string CurrentProfileName() { return GetProfileName(CurrentProfileIndex()); }
    static void SetCurrentProfileName(std::string_view name) { SetProfileName(CurrentProfileIndex(), name); }
    static std::string GetProfileName(int profileIndex);
    // Writes the name; raises `onProfileRenamed` when it differs from the stored one.
    static void SetProfileName(int profileIndex, std::string_view name);
    // Replaces any profile at the index by a new one of that name; does not select it.
    static void CreateProfile(int profileIndex, std::string_view name);
    // Deletes the profile's keys, name and key list; a warning when there is no such profile.
    static void DeleteProfile(int profileIndex);
    // False for an empty name or one borne by another stored profile (any index, not only below the count).
    static bool NameIsValid(std::string_view name, int forProfile);
    static std::unordered_set<std::string> GetProfileKeys(int profileIndex);
    static std::string GetRawProfileKeys(int profileIndex);
    static std::string GetKeyForProfile(std::string_view key, int profileIndex);

    // Values of the current profile. With `addToSet`, a key new to the profile joins its key list: written
    // at once outside a frame, and inside one once, right before the frame's flush.
    static std::string GetKeyForCurrentProfile(std::string_view key, bool addToSet);
    static void SaveCurrentProfileKeys();
    static void SaveString(std::string_view key, std::string_view value);
    static void SaveInt(std::string_view key, int value);
    static void SaveFloat(std::string_view key, float value);
    static std::string LoadString(std::string_view key, std::string_view defaultValue);
    static int LoadInt(std::string_view key, int defaultValue);
    static float LoadFloat(std::string_view key, float defaultValue);
    static bool HasKey(std::string_view key);
    // Takes the key off the key list (written at once), then deletes the value without a flush.
    static void Delete(std::string_view key);

    // A stored record: the binary Base64 form of its field description, tagged with its type name.
    // A record too large to store is refused with an error line and the stored value is kept.
    template <engine::NamedRecord T>
    static void SaveObject(std::string_view key, T& value);
    // The stored record, or `defaultValue` when missing, empty, damaged, too large or of another type
    // (those with an error line). Fields the stored form lacks keep their values from `defaultValue`.
    template <engine::NamedRecord T>
    static T LoadObject(std::string_view key, T defaultValue);

    // An error line, and the text in red on screen for an hour.
    static void LogSaveError(std::string_view text);
#if GAME_DEVELOPMENT
    static void Reflect(engine::Reflection<PlayerData>& r);
    // Debug dump of the profiles' names and key lists on screen.
    static void ShowProfileKeys();
#endif

protected:
    virtual void SaveStringInternal(std::string_view key, std::string_view value) = 0;
    virtual void SaveIntInternal(std::string_view key, int value) = 0;
    virtual void SaveFloatInternal(std::string_view key, float value) = 0;
    virtual void SaveObjectInternal(std::string_view key, engine::RecordRef value,
                                    std::string_view typeName) = 0;
    virtual std::string LoadStringInternal(std::string_view key, std::string_view defaultValue) = 0;
    virtual int LoadIntInternal(std::string_view key, int defaultValue) = 0;
    virtual float LoadFloatInternal(std::string_view key, float defaultValue) = 0;
    // Fills `value` and answers true when a valid stored record of that type is found; else leaves it.
    virtual bool LoadObjectInternal(std::string_view key, engine::RecordRef value,
                                    std::string_view typeName) = 0;
    virtual bool InternalHasKey(std::string_view key) = 0;
    virtual void InternalDelete(std::string_view key) = 0;

private:
    // Parts of the saved values' text forms and destruction, kept out of this header.
    static std::string ProfileValueText(const std::string& key, const std::string& valueText, bool isDefault);
    static void DropListeners(const void* owner);

    // The caches and the installed back end, held by the runtime: a new run reads the store afresh.
    struct CacheState;
    static CacheState& Cache();
};

template <engine::NamedRecord T>
void PlayerData::SaveObject(std::string_view key, T& value) {
    const std::string currentKey = GetKeyForCurrentProfile(key, true);
    Data().SaveObjectInternal(currentKey, engine::RecordRef(value), value.TypeName());
}

template <engine::NamedRecord T>
T PlayerData::LoadObject(std::string_view key, T defaultValue) {
    const std::string currentKey = GetKeyForCurrentProfile(key, false);
    T loaded = defaultValue;
    if (Data().LoadObjectInternal(currentKey, engine::RecordRef(loaded), loaded.TypeName())) return loaded;
    return defaultValue;
}

// A saved value of the current profile. Its cached value is valid for the profile under which it was read
// or written; after a profile switch (or `Invalidate`) the next read loads again.
template <class T>
class PlayerData::ProfileVariable : public SavedType<T>, public PlayerData::IInvalidable {
public:
    using SavedType<T>::SavedType;
    ~ProfileVariable() override { PlayerData::DropListeners(this); }

    bool HasValue() const override {
        return profileIndex != -1 && profileIndex == PlayerData::CurrentProfileIndex();
    }
    void SetHasValue(bool has) override { profileIndex = has ? PlayerData::CurrentProfileIndex() : -1; }
    void Invalidate() override { SetHasValue(false); }
    // The value's current key in cyan, a blank and the value's text, red when it is the default, else green.
    std::string ToString() override {
        const T& current = this->Value();
        return PlayerData::ProfileValueText(
            PlayerData::GetKeyForProfile(this->Key, PlayerData::CurrentProfileIndex()),
            detail::SavedValueText(current), current == this->defaultValue);
    }

    int profileIndex = -1;  // the profile `value` belongs to; -1 for none
};

class PlayerData::ProfileBool : public PlayerData::ProfileVariable<bool> {
public:
    ProfileBool(std::string key, bool defaultValue);
};

class PlayerData::ProfileInt : public PlayerData::ProfileVariable<int> {
public:
    ProfileInt(std::string key, int defaultValue);
};

class PlayerData::ProfileFloat : public PlayerData::ProfileVariable<float> {
public:
    ProfileFloat(std::string key, float defaultValue);
};

class PlayerData::ProfileString : public PlayerData::ProfileVariable<std::string> {
public:
    ProfileString(std::string key, std::string defaultValue);
};

}  // namespace KTN
