#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/TypeInfo.h"
#include "framework/Singleton.h"

namespace engine {
template <class T>
struct Reflection;
}
class LevelBalancing;

namespace ZEVPhone {

class DerezivaPostInfo;
class DerezivaSettings;

// The photo app's unlocks: a level's OnDerezivaPostUnlocked unlocks the post its table row names, once per
// profile. Stored per profile: "Dereziva_post_key_unclocked_" + index, "Dereziva_post_key" (unlocks so
// far), "Dereziva_new_posts_key", "Dereziva" under "Last_app_content_key" whenever that counter is stored,
// and "Dereziva_likes_key". `Instance` is set while it is enabled.
class DerezivaManager : public KTN::Singleton<DerezivaManager> {
public:
    ENGINE_TYPE(DerezivaManager, KTN::Singleton<DerezivaManager>)
    void Describe(engine::FieldVisitor& visitor) override;
#if GAME_DEVELOPMENT
    static void Reflect(engine::Reflection<DerezivaManager>& r);
#endif

    // One row of the unlock table: the level and the index of the post it unlocks.
    struct PhoneAppData {
        void Describe(engine::FieldVisitor& visitor);

        LevelBalancing* Level = nullptr;
        int UnlockIndex = 0;
    };

    static DerezivaManager* Instance() {
        return instance.Get();
    }
    void OnEnabled() override;
    void OnDisabled() override;

    void UnlockDerezivaPost(LevelBalancing* balancing);
    void UnlockDerezivaPostAtIndex(int index);
#if GAME_DEVELOPMENT
    static void UnlockAllDerezivaPosts();
#endif
    std::vector<DerezivaPostInfo*> GetAllPosts() const;
    std::vector<DerezivaPostInfo*> GetUnlockedPosts() const;
    int NewPostsCounter() const {
        return newPostsCounter;
    }
    void NewPostsCounter(int value);
    void ResetNewPostsCounter() {
        NewPostsCounter(0);
    }
    int LikesAmount() const {
        return likesAmount;
    }
    void LikesAmount(int value);
    const std::vector<PhoneAppData>& AppData() const {
        return _phoneAppData;
    }
    // Reloads ids, flags and counters from storage.
    void UpdateInfo() {
        LoadSettings();
    }
    void LoadSettings();

    DerezivaSettings* derezivaSettings = nullptr;
    std::vector<PhoneAppData> _phoneAppData;
    int newPostsCounter = 0;
    int likesAmount = 0;

private:
    // Rows without a level or whose index is outside the posts are reported and left out, once.
    void CheckTable();

    std::map<std::string, DerezivaPostInfo*> derezivaPosts;
    bool tableChecked = false;
};

}  // namespace ZEVPhone
