#pragma once
#include "engine/TypeInfo.h"
#include "framework/PlayerData.h"
#include "framework/Singleton.h"

namespace ZEVPhone {

// The manager of the phone's photo app: the count of new posts and the likes. Holds for now what the main
// screen refreshes; unlocking and the app's content come with its own subsystem.
class DerezivaManager : public KTN::Singleton<DerezivaManager> {
public:
    ENGINE_TYPE(DerezivaManager, KTN::Singleton<DerezivaManager>)

    // Reads the stored counters again, without storing them.
    void UpdateInfo() {
        newPostsCounter = KTN::PlayerData::LoadInt("Dereziva_new_posts_key", 0);
        likesAmount = KTN::PlayerData::LoadInt("Dereziva_likes_key", 0);
    }

    int newPostsCounter = 0;
    int likesAmount = 0;
};

}  // namespace ZEVPhone
