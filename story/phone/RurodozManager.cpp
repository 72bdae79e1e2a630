/*
 * Turns chat unlock events into stored progress and answers which chats are open. Enabling the
 * manager hooks UnlockRurodozChat to the event, then loads the flags and the app's counter; each
 * first unlock writes to PlayerData and moves the counters. The Unlocked flag on a chat asset is a
 * copy taken by LoadSettings, and both GetUnlockedChats read that copy, so UpdateInfo has to run
 * after an unlock for them to list the chat.
 */
#include "story/phone/RurodozManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/MethodBinding.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "framework/PlayerData.h"
#include "framework/debug/CheatFunction.h"
#include "story/phone/RurodozChat.h"
#include "story/phone/RurodozSettings.h"

namespace ZEVPhone {

namespace {
// These keys name saved progress: changing one leaves the values already stored under it unread.
// The two prefixes are completed by a ChatId and by a correspondent's name.
constexpr const char* kUnlockedPrefix = "Rurodoz_chat_key_unlocked_";
constexpr const char* kCountKey = "Rurodoz_chat_key";
constexpr const char* kNewChatsKey = "Rurodoz_new_chats_key";
constexpr const char* kProfilePrefix = "Rurodoz_new_chats_for_profile_key_";
}  // namespace

void RurodozManager::Describe(engine::FieldVisitor& v) {
    Singleton::Describe(v);
    v.Field("rurodozSettings", rurodozSettings);
    v.Field("newChatsCounter", newChatsCounter);
}

#if GAME_DEVELOPMENT
void RurodozManager::Reflect(engine::Reflection<RurodozManager>& r) {
    r.Add(KTN::Cheat(engine::StaticMethod("UnlockAllRurodozs", &RurodozManager::UnlockAllRurodozs),
                     KTN::CheatCategory::Data));
}
#endif

void RurodozManager::OnEnabled() {
    Singleton::OnEnabled();
    instance = this;
    // Without settings the manager is still reachable through Instance, but it does not listen and
    // the stored counter is not loaded.
    if (!rurodozSettings) {
        engine::Debug::LogError("RurodozManager: chat settings are not assigned.");
        return;
    }
    {
        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = context;
        events.OnRurodozChatUnlocked.AddListener(KTN::Listener::Of(this, &RurodozManager::UnlockRurodozChat));
    }
    LoadSettings();
    newChatsCounter = KTN::PlayerData::LoadInt(kNewChatsKey, 0);
}

// The listener goes with the manager: a disabled or destroyed manager is never called, and enabling it
// again listens once.
void RurodozManager::OnDisabled() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    instance.Reset();
    Singleton::OnDisabled();
}

void RurodozManager::LoadSettings() {
    if (!rurodozSettings) return;
    // Has to come first: it drops the null chats, which the loop below would dereference, and
    // fills in the ids that the flag keys are built from.
    rurodozSettings->CheckContent();
    for (RurodozChat* chat : rurodozSettings->RurodozChats)
        chat->Unlocked = KTN::PlayerData::LoadInt(kUnlockedPrefix + chat->ChatId, 0) == 1;
}

void RurodozManager::UpdateInfo() {
    LoadSettings();
    newChatsCounter = KTN::PlayerData::LoadInt(kNewChatsKey, 0);
}

void RurodozManager::UnlockRurodozChat(const std::string& id) {
    const RurodozChat* found = nullptr;
    if (rurodozSettings)
        for (const RurodozChat* chat : rurodozSettings->RurodozChats)
            if (chat->ChatId == id) {
                found = chat;
                break;
            }
    if (!found) {
        engine::Debug::LogError(fmt::format("Can't find chat data with id {0}", id));
        return;
    }
    const std::string flag = kUnlockedPrefix + id;
    // A repeated unlock of the same chat ends here, before a counter moves, so each chat is
    // counted once.
    if (KTN::PlayerData::LoadInt(flag, 0) == 1) return;
    KTN::PlayerData::SaveInt(flag, 1);
    // With 4 chats unlocked, 1 new for the owner and 2 new in the app, one unlock stores 5, 2 and
    // 3.
    KTN::PlayerData::SaveInt(kCountKey, KTN::PlayerData::LoadInt(kCountKey, 0) + 1);
    UpdateNewChatsForProfileCount(found->HeroCorrespondent, 1);
    NewChatsCounter(newChatsCounter + 1);
}

void RurodozManager::NewChatsCounter(int value) {
    newChatsCounter = value;
    KTN::PlayerData::SaveInt(kNewChatsKey, value);
    KTN::PlayerData::SaveString("Last_app_content_key", "Rurodoz");
}

// The key is built from the name, so correspondents with the same Name share one counter. A null
// correspondent, such as the owner of a chat without HeroCorrespondent, counts as Vinna.
std::string RurodozManager::ProfileKey(const RurodozCorrespondent* correspondent) {
    return kProfilePrefix +
           std::string(CorrespondentNameText(correspondent ? correspondent->Name : CorrespondentName::Vinna));
}

int RurodozManager::GetNewChatsForProfileCount(const RurodozCorrespondent* correspondent) const {
    return KTN::PlayerData::LoadInt(ProfileKey(correspondent), 0);
}

// A stored 1 with an addition of -3 gives -2, which is saved as 0.
void RurodozManager::UpdateNewChatsForProfileCount(const RurodozCorrespondent* correspondent, int addition) {
    KTN::PlayerData::SaveInt(ProfileKey(correspondent),
                             std::max(GetNewChatsForProfileCount(correspondent) + addition, 0));
}

void RurodozManager::ResetNewChatsForProfileCounter(const RurodozCorrespondent* correspondent) {
    KTN::PlayerData::SaveInt(ProfileKey(correspondent), 0);
}

std::vector<RurodozChat*> RurodozManager::GetUnlockedChats() const {
    std::vector<RurodozChat*> unlocked;
    if (rurodozSettings)
        for (RurodozChat* chat : rurodozSettings->RurodozChats)
            if (chat->Unlocked) unlocked.push_back(chat);
    return unlocked;
}

std::vector<RurodozChat*> RurodozManager::GetUnlockedChats(CorrespondentName correspondentName) const {
    std::vector<RurodozChat*> unlocked;
    // Owner and dialog party are tested in one condition, so a chat that matches both ways is
    // listed once.
    for (RurodozChat* chat : GetUnlockedChats())
        if ((chat->HeroCorrespondent && chat->HeroCorrespondent->Name == correspondentName) ||
            chat->ContainsCorrespondent(correspondentName))
            unlocked.push_back(chat);
    return unlocked;
}

#if GAME_DEVELOPMENT
void RurodozManager::UnlockAllRurodozs() {
    RurodozManager* manager = Instance();
    if (!manager || !manager->rurodozSettings) return;
    // Loops over a copy of the pointer list, so a change to the settings' list during an unlock
    // cannot invalidate the loop. Chats already unlocked are passed over by UnlockRurodozChat and
    // not counted again.
    const std::vector<RurodozChat*> chats = manager->rurodozSettings->RurodozChats;
    for (const RurodozChat* chat : chats) manager->UnlockRurodozChat(chat->ChatId);
}
#endif

}  // namespace ZEVPhone
