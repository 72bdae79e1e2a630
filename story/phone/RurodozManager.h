#pragma once
#include "engine/TypeInfo.h"
#include "framework/PlayerData.h"
#include "framework/Singleton.h"

namespace ZEVPhone {

// The manager of the phone's chat app: the count of new chats. Holds for now what the main screen refreshes;
// unlocking and the app's content come with its own subsystem.
class RurodozManager : public KTN::Singleton<RurodozManager> {
public:
    ENGINE_TYPE(RurodozManager, KTN::Singleton<RurodozManager>)

    // Reads the stored counters again, without storing them.
    void UpdateInfo() { newChatsCounter = KTN::PlayerData::LoadInt("Rurodoz_new_chats_key", 0); }

    int newChatsCounter = 0;
};

}  // namespace ZEVPhone
