#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/TypeInfo.h"
#include "framework/Singleton.h"

namespace ZEVPhone {

class StorybookPostInfo;
class StorybookSettings;

// The story app's unlocks: each OnStorybookPostUnlocked (a likes tier completed) unlocks the next post in
// order and counts it as new. Stored per profile: "Storybook_post_key_unclocked_" + index,
// "Storybook_post_key" (the posts unlocked, the next index), "Storybook_new_posts_key", and "Storybook"
// under "Last_app_content_key" whenever the counter is stored. `Instance` is set while it is enabled.
class StorybookManager : public KTN::Singleton<StorybookManager> {
public:
    ENGINE_TYPE(StorybookManager, KTN::Singleton<StorybookManager>)
    void Describe(engine::FieldVisitor& visitor) override;

    static StorybookManager* Instance() { return instance.Get(); }
    void OnEnabled() override;
    void OnDisabled() override;

    // Unlocks the post at "Storybook_post_key"; the id is not used. Past the last post it stores nothing.
    void UnlockStorybookPost(const std::string& id);
    std::vector<StorybookPostInfo*> GetAllPosts() const;
    std::vector<StorybookPostInfo*> GetUnlockedPosts() const;
    int NewPostsCounter() const { return newPostsCounter; }
    void NewPostsCounter(int value);
    void ResetNewPostsCounter() { NewPostsCounter(0); }
    // Ids and unlocked flags from storage, then the new-posts counter.
    void UpdateInfo() { LoadSettings(); }
    void LoadSettings();

    StorybookSettings* storybookSettings = nullptr;
    int newPostsCounter = 0;

private:
    std::map<std::string, StorybookPostInfo*> storybookPosts;
};

}  // namespace ZEVPhone
