/*
 * Unlocks photo app posts when levels ask for it and keeps the result in the player's stored data.
 * Enabling checks the unlock table, starts listening and loads flags and counters; an event then
 * goes from UnlockDerezivaPost, which finds the row, to UnlockDerezivaPostAtIndex, which writes
 * storage. The Unlocked flags on the posts are a snapshot made by LoadSettings, so a fresh unlock
 * shows in GetUnlockedPosts only after UpdateInfo or LoadSettings has run again.
 */
#include "story/phone/DerezivaManager.h"

#include <fmt/format.h>

#include "app/data/LevelBalancing.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/MethodBinding.h"
#include "engine/Sprite.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "framework/PlayerData.h"
#include "framework/debug/CheatFunction.h"
#include "story/phone/DerezivaSettings.h"

namespace ZEVPhone {

namespace {
// Profiles are stored under these exact strings, spelling included, so changing one loses saved
// progress. PhoneAppButton repeats the count and new-posts keys and must be changed along with
// them.
constexpr const char* kUnlockedPrefix = "Dereziva_post_key_unclocked_";
constexpr const char* kCountKey = "Dereziva_post_key";
constexpr const char* kNewPostsKey = "Dereziva_new_posts_key";
constexpr const char* kLikesKey = "Dereziva_likes_key";
}  // namespace

void DerezivaPostInfo::Describe(engine::FieldVisitor& v) {
    v.Field("Id", Id);
    v.Field("Likes", Likes);
    v.Field("Description", Description);
    v.Field("Hashtags", Hashtags);
    v.Field("PictureSprite", PictureSprite);
    v.Field("TimestampText", TimestampText);
    v.Field("Unlocked", Unlocked);
    v.Field("ChapterNumber", ChapterNumber);
    v.Field("AnalyticValue", AnalyticValue);
}

void DerezivaSettings::Describe(engine::FieldVisitor& v) {
    SettingsAssetSingleton::Describe(v);
    v.Field("DerezivaPosts", DerezivaPosts);
}

void DerezivaManager::PhoneAppData::Describe(engine::FieldVisitor& v) {
    v.Field("Level", Level);
    v.Field("UnlockIndex", UnlockIndex);
}

void DerezivaManager::Describe(engine::FieldVisitor& v) {
    Singleton::Describe(v);
    v.Field("derezivaSettings", derezivaSettings);
    v.Field("_phoneAppData", _phoneAppData);
}

#if GAME_DEVELOPMENT
void DerezivaManager::Reflect(engine::Reflection<DerezivaManager>& r) {
    r.Add(KTN::Cheat(engine::StaticMethod("UnlockAllDerezivaPosts", &DerezivaManager::UnlockAllDerezivaPosts),
                     KTN::CheatCategory::Data));
}
#endif

void DerezivaManager::OnEnabled() {
    Singleton::OnEnabled();
    // Set before the settings test, so Instance() works even when no settings are assigned.
    instance = this;
    if (!derezivaSettings) {
        engine::Debug::LogError("DerezivaManager: photo app settings are not assigned.");
        return;
    }
    // Runs before the listener is added, so that an unlock event only meets rows that have been
    // checked.
    CheckTable();
    {
        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = context;
        events.OnDerezivaPostUnlocked.AddListener(
            KTN::Listener::Of(this, &DerezivaManager::UnlockDerezivaPost));
    }
    LoadSettings();
}

void DerezivaManager::OnDisabled() {
    // Matches the registration made for this object in OnEnabled; without it each further enabling
    // would add another listener.
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    instance.Reset();
    Singleton::OnDisabled();
}

// Reads derezivaSettings without a test, so the settings must be assigned. With five posts the
// indexes 0 to 4 are kept, while -1 and 5 are reported and dropped; the kept rows stay in order.
void DerezivaManager::CheckTable() {
    if (tableChecked) return;
    tableChecked = true;
    const int count = static_cast<int>(derezivaSettings->DerezivaPosts.size());
    std::vector<PhoneAppData> kept;
    for (size_t i = 0; i < _phoneAppData.size(); ++i) {
        const PhoneAppData& row = _phoneAppData[i];
        if (!row.Level || row.UnlockIndex < 0 || row.UnlockIndex >= count) {
            engine::Debug::LogError(fmt::format(
                "DerezivaManager {}: '_phoneAppData' {}: {} (posts of {}: {}), left out",
                GetSceneObject()->GetName(), i,
                row.Level ? fmt::format("post index {} is outside the posts", row.UnlockIndex) : "no level",
                derezivaSettings->GetName(), count));
            continue;
        }
        kept.push_back(row);
    }
    _phoneAppData = std::move(kept);
}

void DerezivaManager::LoadSettings() {
    derezivaPosts.clear();
    if (derezivaSettings) {
        auto& posts = derezivaSettings->DerezivaPosts;
        for (size_t i = 0; i < posts.size(); ++i) {
            // A reference into the settings themselves: the filled-in id and the flag are written
            // to the shared post, not to a copy. A post without an id at index 2 becomes
            // "DerezivaPost_2".
            DerezivaPostInfo& post = posts[i];
            if (post.Id.empty()) post.Id = "DerezivaPost_" + std::to_string(i);
            post.Unlocked = KTN::PlayerData::LoadInt(kUnlockedPrefix + std::to_string(i), 0) == 1;
            // A second post of one id stays in the list (unlocks go by index) but not in the look-up.
            if (!derezivaPosts.emplace(post.Id, &post).second)
                engine::Debug::LogError(
                    fmt::format("DerezivaSettings {}: 'DerezivaPosts' {}: id {} is used twice",
                                derezivaSettings->GetName(), i, post.Id));
        }
    }
    newPostsCounter = KTN::PlayerData::LoadInt(kNewPostsKey, 0);
    likesAmount = KTN::PlayerData::LoadInt(kLikesKey, 0);
}

void DerezivaManager::UnlockDerezivaPost(LevelBalancing* balancing) {
    // The first row for the level decides. A null level ends in the error below, because
    // CheckTable has removed rows without one.
    for (const PhoneAppData& row : _phoneAppData)
        if (row.Level == balancing) {
            UnlockDerezivaPostAtIndex(row.UnlockIndex);
            return;
        }
    engine::Debug::LogError(fmt::format("Can't find balance in photo app {0}",
                                        balancing ? balancing->GetName() : std::string("None")));
}

void DerezivaManager::UnlockDerezivaPostAtIndex(int index) {
    const std::string key = kUnlockedPrefix + std::to_string(index);
    // Makes the unlock happen once per index: a repeat leaves the total, the new-posts counter and
    // the analytics event alone. The index is not range-checked here, so callers pass one from the
    // checked table.
    if (KTN::PlayerData::LoadInt(key, 0) == 1) return;
    KTN::PlayerData::SaveInt(key, 1);
    KTN::PlayerData::SaveInt(kCountKey, KTN::PlayerData::LoadInt(kCountKey, 0) + 1);
    NewPostsCounter(newPostsCounter + 1);
    // Analytics counts posts from one: index 0 is sent as "1".
    KTN::GameEventSystem::Events().derezivaAnalytics.Invoke(std::to_string(index + 1));
}

void DerezivaManager::NewPostsCounter(int value) {
    newPostsCounter = value;
    KTN::PlayerData::SaveInt(kNewPostsKey, value);
    // Written on a reset to 0 as well. PhoneAppButton compares this value with its app's name to
    // decide whether to jump.
    KTN::PlayerData::SaveString("Last_app_content_key", "Dereziva");
}

void DerezivaManager::LikesAmount(int value) {
    likesAmount = value;
    KTN::PlayerData::SaveInt(kLikesKey, value);
}

// The pointers lead into the settings' own list and stay valid only while it is not resized.
// Without settings the result is empty.
std::vector<DerezivaPostInfo*> DerezivaManager::GetAllPosts() const {
    std::vector<DerezivaPostInfo*> all;
    if (derezivaSettings)
        for (DerezivaPostInfo& post : derezivaSettings->DerezivaPosts) all.push_back(&post);
    return all;
}

std::vector<DerezivaPostInfo*> DerezivaManager::GetUnlockedPosts() const {
    std::vector<DerezivaPostInfo*> unlocked;
    for (DerezivaPostInfo* post : GetAllPosts())
        if (post->Unlocked) unlocked.push_back(post);
    return unlocked;
}

#if GAME_DEVELOPMENT
void DerezivaManager::UnlockAllDerezivaPosts() {
    DerezivaManager* manager = Instance();
    if (!manager) return;
    // A copy, so that a listener changing the table during an unlock cannot upset the loop. Only
    // posts named by a row are unlocked.
    const std::vector<PhoneAppData> rows = manager->_phoneAppData;
    for (const PhoneAppData& row : rows) manager->UnlockDerezivaPostAtIndex(row.UnlockIndex);
}
#endif

}  // namespace ZEVPhone
