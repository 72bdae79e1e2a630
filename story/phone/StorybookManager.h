#pragma once
#include "engine/TypeInfo.h"
#include "framework/PlayerData.h"
#include "framework/Singleton.h"

namespace ZEVPhone {

// The manager of the phone's story app: the count of new posts. Holds for now what the main screen refreshes;
// unlocking and the app's content come with its own subsystem.
class StorybookManager : public KTN::Singleton<StorybookManager> {
public:
    ENGINE_TYPE(StorybookManager, KTN::Singleton<StorybookManager>)

    // Reads the stored counters again, without storing them.
    void UpdateInfo() { newPostsCounter = KTN::PlayerData::LoadInt("Storybook_new_posts_key", 0); }

    int newPostsCounter = 0;
};

}  // namespace ZEVPhone
