#include <gtest/gtest.h>

#include "ChatFixture.h"
#include "engine/Log.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/PlayerData.h"

namespace {

using KTN::PlayerData;

class RurodozManagerTest : public ChatFixture {
protected:
    void Unlock(const std::string& id) { KTN::GameEventSystem::Events().OnRurodozChatUnlocked.Invoke(id); }
};

// An unlock stores the chat's flag and counts it once for the app and its owner; a second unlock and an
// unknown id change nothing. Ids left empty are made from the index.
TEST_F(RurodozManagerTest, AChatUnlocksOncePerProfile) {
    AddChat("Intro", Name::Vinna, {Name::Charley});
    for (const char* id : {"", "", ""}) AddChat(id, Name::Sandra, {Name::Vinna});
    MakeManager();
    EXPECT_EQ(chats[3]->ChatId, "RurodozPost_3");
    engine::LogCapture log;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Unlock("Intro");
        Unlock("RurodozPost_3");
        EXPECT_EQ(PlayerData::LoadInt("Rurodoz_chat_key_unlocked_Intro", 0), 1);
        EXPECT_EQ(PlayerData::LoadInt("Rurodoz_chat_key_unlocked_RurodozPost_3", 0), 1);
        EXPECT_EQ(PlayerData::LoadInt("Rurodoz_chat_key", 0), 2);
        EXPECT_EQ(PlayerData::LoadInt("Rurodoz_new_chats_key", 0), 2);
        EXPECT_EQ(PlayerData::LoadInt("Rurodoz_new_chats_for_profile_key_Vinna", 0), 1);
        EXPECT_EQ(PlayerData::LoadInt("Rurodoz_new_chats_for_profile_key_Sandra", 0), 1);
        EXPECT_EQ(PlayerData::LoadString("Last_app_content_key", ""), "Rurodoz");
    }
    EXPECT_FALSE(chats[0]->Unlocked) << "the flag follows at the next refresh";
    manager->UpdateInfo();
    EXPECT_TRUE(chats[0]->Unlocked);
    EXPECT_EQ(manager->GetUnlockedChats().size(), 2u);

    Unlock("Nobody");
    EXPECT_EQ(log.Count(engine::LogType::Error, "Can't find chat data with id Nobody"), 1);
    EXPECT_EQ(PlayerData::LoadInt("Rurodoz_chat_key", 0), 2);
}

// Counters: a profile's never goes below 0; resetting the app's stores it and names the app even at 0.
TEST_F(RurodozManagerTest, CountersStayAtZeroAndAResetNamesTheApp) {
    MakeManager();
    auto* vinna = Person(Name::Vinna);
    manager->UpdateNewChatsForProfileCount(vinna, -1);
    EXPECT_EQ(manager->GetNewChatsForProfileCount(vinna), 0);
    EXPECT_TRUE(PlayerData::HasKey("Rurodoz_new_chats_for_profile_key_Vinna"));
    manager->UpdateNewChatsForProfileCount(vinna, 3);
    manager->ResetNewChatsForProfileCounter(vinna);
    EXPECT_EQ(manager->GetNewChatsForProfileCount(vinna), 0);
    PlayerData::SaveString("Last_app_content_key", "Dereziva");
    manager->ResetNewChatsCounter();
    EXPECT_EQ(PlayerData::LoadInt("Rurodoz_new_chats_key", -1), 0);
    EXPECT_EQ(PlayerData::LoadString("Last_app_content_key", ""), "Rurodoz");
}

// A profile's chats are those it owns and those where it is a dialog's other party.
TEST_F(RurodozManagerTest, UnlockedChatsOfAProfileIncludeThoseItTakesPartIn) {
    Chat* own = AddChat("Own", Name::Vinna, {Name::Charley});
    Chat* guest = AddChat("Guest", Name::Sandra, {Name::Donald, Name::Vinna});
    AddChat("Other", Name::Sandra, {Name::Donald});
    MakeManager();
    for (const char* id : {"Own", "Guest", "Other"}) Unlock(id);
    manager->UpdateInfo();
    EXPECT_EQ(manager->GetUnlockedChats(Name::Vinna), (std::vector<Chat*>{own, guest}));
    EXPECT_EQ(manager->GetUnlockedChats(Name::Donald).size(), 2u);
}

// Bad content: no settings (an error, no listening), a second chat of one id and a missing chat (left out
// with the asset and the field named). A disabled manager hears nothing and enabling it again listens once.
TEST_F(RurodozManagerTest, BadContentIsLeftOutAndADisabledManagerHearsNothing) {
    {
        engine::LogCapture log;
        MakeManager(false);
        EXPECT_EQ(log.Count(engine::LogType::Error, "RurodozManager: chat settings are not assigned."), 1);
        Unlock("Any");
        EXPECT_EQ(log.Count(engine::LogType::Error), 1);
        engine::Destroy(manager->GetSceneObject());
        runtime->Step(0.1f);
    }
    settings->SetName("Chats");
    AddChat("Twice", Name::Vinna, {Name::Charley});
    AddChat("Twice", Name::Vinna, {Name::Donald});
    settings->RurodozChats.push_back(nullptr);
    engine::LogCapture log;
    MakeManager();
    EXPECT_EQ(settings->RurodozChats.size(), 1u);
    EXPECT_TRUE(log.Contains("RurodozSettings Chats: 'RurodozChats' 1: chat id Twice is used twice"));
    EXPECT_TRUE(log.Contains("RurodozSettings Chats: 'RurodozChats' 2: no chat"));

    manager->SetEnabled(false);
    EXPECT_EQ(ZEVPhone::RurodozManager::Instance(), nullptr);
    Unlock("Twice");
    EXPECT_EQ(PlayerData::LoadInt("Rurodoz_chat_key", 0), 0);
    manager->SetEnabled(true);
    Unlock("Twice");
    EXPECT_EQ(PlayerData::LoadInt("Rurodoz_new_chats_key", 0), 1);
}

}  // namespace
