#pragma once
#include <string>
#include <vector>

#include "app/localization/RurodozCorrespondent.h"
#include "engine/TypeInfo.h"
#include "framework/Singleton.h"

namespace engine {
template <class T>
struct Reflection;
}

namespace ZEVPhone {

class RurodozChat;
class RurodozSettings;

// The chat app's unlocks: OnRurodozChatUnlocked becomes a stored flag per chat, the count of unlocked
// chats, the new-chats counter of the app and one per profile. Stored per profile:
// "Rurodoz_chat_key_unlocked_" + id, "Rurodoz_chat_key", "Rurodoz_new_chats_key",
// "Rurodoz_new_chats_for_profile_key_" + name, and "Rurodoz" under "Last_app_content_key" whenever the
// new-chats counter is stored. `Instance` is set while the manager is enabled, and it listens only then.
class RurodozManager : public KTN::Singleton<RurodozManager> {
public:
    ENGINE_TYPE(RurodozManager, KTN::Singleton<RurodozManager>)
    void Describe(engine::FieldVisitor& visitor) override;
#if GAME_DEVELOPMENT
    static void Reflect(engine::Reflection<RurodozManager>& r);
#endif

    using CorrespondentName = RurodozCorrespondent::RurodozCorrespondentName;

    static RurodozManager* Instance() {
        return instance.Get();
    }
    void OnEnabled() override;
    void OnDisabled() override;

    // Stores the chat's unlock once per profile and counts it as new for the app and its owner.
    void UnlockRurodozChat(const std::string& id);
    // Ids for chats without one and the unlocked flags, from storage.
    void LoadSettings();
    // LoadSettings, then the new-chats counter from storage.
    void UpdateInfo();

    int NewChatsCounter() const {
        return newChatsCounter;
    }
    // Stores the counter, and "Rurodoz" as the app that last got content.
    void NewChatsCounter(int value);
    void ResetNewChatsCounter() {
        NewChatsCounter(0);
    }
    int GetNewChatsForProfileCount(const RurodozCorrespondent* correspondent) const;
    // The counter plus `addition`, never below 0.
    void UpdateNewChatsForProfileCount(const RurodozCorrespondent* correspondent, int addition);
    void ResetNewChatsForProfileCounter(const RurodozCorrespondent* correspondent);
    std::vector<RurodozChat*> GetUnlockedChats() const;
    // The unlocked chats that the correspondent owns or takes part in, in settings order.
    std::vector<RurodozChat*> GetUnlockedChats(CorrespondentName correspondentName) const;
    RurodozSettings* GetSettings() const {
        return rurodozSettings;
    }

#if GAME_DEVELOPMENT
    static void UnlockAllRurodozs();
#endif

    static std::string ProfileKey(const RurodozCorrespondent* correspondent);

    RurodozSettings* rurodozSettings = nullptr;
    int newChatsCounter = 0;
};

}  // namespace ZEVPhone
