/*
 * Unlocks story posts strictly in list order and keeps the count of new ones. Enabling the manager
 * subscribes UnlockStorybookPost and then loads the flags; each event reads the stored count,
 * opens the post at that index and writes flag, count and counter back. PlayerData is the lasting
 * record, while the Unlocked flags in the settings asset are the working copy that
 * GetUnlockedPosts filters on. The returned pointers and the id map point into the StorybookPosts
 * vector, so it must not grow or shrink while they are in use.
 */
#include "story/phone/StorybookManager.h"

#include <fmt/format.h>

#include "app/localization/Localization.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "framework/PlayerData.h"
#include "framework/Saturating.h"
#include "story/phone/StorybookSettings.h"

namespace ZEVPhone {

namespace {
// Completed by the post's index, not its Id, so reordering the posts moves existing unlocks to
// other posts. The spelling is part of the saved data and has to stay as it is.
constexpr const char* kUnlockedPrefix = "Storybook_post_key_unclocked_";
constexpr const char* kCountKey = "Storybook_post_key";
constexpr const char* kNewPostsKey = "Storybook_new_posts_key";
}  // namespace

void StorybookPostInfo::Describe(engine::FieldVisitor& v) {
    v.Field("Id", Id);
    v.Field("PostTemplate", PostTemplate);
    v.Field("Unlocked", Unlocked);
    v.Field("VinnaPost", VinnaPost);
    v.Field("VinnaPostLocalizationKey", VinnaPostLocalizationKey);
    v.Field("VinnaPostImage", VinnaPostImage);
    v.Field("SmcIndex", SmcIndex);
    v.Field("AnalyticValue", AnalyticValue);
}

std::string StorybookPostInfo::LocalizedVinnaPost() const {
    // Falls back to the plain text also when the key is set but the localization has no entry for
    // it.
    if (VinnaPostLocalizationKey.empty() || !KTN::Localization::HasKey(VinnaPostLocalizationKey))
        return VinnaPost;
    return KTN::Localization::Localize(VinnaPostLocalizationKey);
}

void StorybookSettings::Describe(engine::FieldVisitor& v) {
    SettingsAssetSingleton::Describe(v);
    v.Field("StorybookPosts", StorybookPosts);
}

void StorybookManager::Describe(engine::FieldVisitor& v) {
    Singleton::Describe(v);
    v.Field("storybookSettings", storybookSettings);
}

void StorybookManager::OnEnabled() {
    Singleton::OnEnabled();
    instance = this;
    // The listener is added only past this check. UnlockStorybookPost relies on that and uses the
    // settings without a null test, so direct callers need assigned settings too.
    if (!storybookSettings) {
        engine::Debug::LogError("StorybookManager: storybook settings are not assigned.");
        return;
    }
    {
        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = context;
        events.OnStorybookPostUnlocked.AddListener(
            KTN::Listener::Of(this, &StorybookManager::UnlockStorybookPost));
    }
    LoadSettings();
}

void StorybookManager::OnDisabled() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    instance.Reset();
    Singleton::OnDisabled();
}

void StorybookManager::LoadSettings() {
    // Emptied first, so that a repeated load neither keeps old pointers nor reports each id as a
    // duplicate of itself.
    storybookPosts.clear();
    if (storybookSettings) {
        auto& posts = storybookSettings->StorybookPosts;
        for (size_t i = 0; i < posts.size(); ++i) {
            StorybookPostInfo& post = posts[i];
            if (post.Id.empty()) post.Id = "StorybookPost_" + std::to_string(i);
            post.Unlocked = KTN::PlayerData::LoadInt(kUnlockedPrefix + std::to_string(i), 0) == 1;
            // A second post of one id stays in the list (unlocks go by index) but not in the look-up.
            if (!storybookPosts.emplace(post.Id, &post).second)
                engine::Debug::LogError(
                    fmt::format("StorybookSettings {}: 'StorybookPosts' {}: id {} is used twice",
                                storybookSettings->GetName(), i, post.Id));
        }
    }
    newPostsCounter = KTN::PlayerData::LoadInt(kNewPostsKey, 0);
}

void StorybookManager::UnlockStorybookPost(const std::string& /*id*/) {
    const int n = KTN::PlayerData::LoadInt(kCountKey, 0);
    auto& posts = storybookSettings->StorybookPosts;
    // The stored count doubles as the next index, so valid values run from 0 to size - 1. With 5
    // posts all unlocked it is 5, and a further event only logs the warning.
    if (n < 0 || n >= static_cast<int>(posts.size())) {
        engine::Debug::LogWarning(fmt::format(
            "StorybookManager: no story post left to unlock ({} of {} unlocked)", n, posts.size()));
        return;
    }
    // With a stored count of 2, the flag for index 2 is set, the count becomes 3 and posts[2], the
    // third post, opens.
    KTN::PlayerData::SaveInt(kUnlockedPrefix + std::to_string(n), 1);
    KTN::PlayerData::SaveInt(kCountKey, n + 1);
    StorybookPostInfo& post = posts[static_cast<size_t>(n)];
    // Keeps the working copy in step with storage, so GetUnlockedPosts lists the post without a
    // reload.
    post.Unlocked = true;
    KTN::GameEventSystem::Events().storybookAnalytics.Invoke(post.AnalyticValue);
    NewPostsCounter(KTN::Core::Saturating::Add(newPostsCounter, 1));
}

void StorybookManager::NewPostsCounter(int value) {
    newPostsCounter = value;
    KTN::PlayerData::SaveInt(kNewPostsKey, value);
    KTN::PlayerData::SaveString("Last_app_content_key", "Storybook");
}

std::vector<StorybookPostInfo*> StorybookManager::GetAllPosts() const {
    std::vector<StorybookPostInfo*> all;
    if (storybookSettings)
        for (StorybookPostInfo& post : storybookSettings->StorybookPosts) all.push_back(&post);
    return all;
}

std::vector<StorybookPostInfo*> StorybookManager::GetUnlockedPosts() const {
    std::vector<StorybookPostInfo*> unlocked;
    for (StorybookPostInfo* post : GetAllPosts())
        if (post->Unlocked) unlocked.push_back(post);
    return unlocked;
}

}  // namespace ZEVPhone
