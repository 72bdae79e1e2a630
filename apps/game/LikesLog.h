#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "engine/Object.h"

class SmcTier;
class SmcToken;
namespace ZEVPhone {
class PhoneRurodozMessageBubble;
class PhoneRurodozMessenger;
}  // namespace ZEVPhone

// What a player sees of the phone and the likes: each chat message as it shows in the messenger
// ("Chat: Froggy: ..."), a chat as the profile unlocks it ("Phone: chat LobbyIntro unlocked"), and, with the
// level time, each change of the likes ("Likes: 30 (+10)") and each tier completed ("Likes: tier Newcomer
// completed", after the change that completed it). It listens to the catalogue from construction to
// destruction; Frame() looks at the open messenger's bubbles after every frame.
class LikesLog {
public:
    explicit LikesLog(std::ostream& out);
    ~LikesLog();
    LikesLog(const LikesLog&) = delete;
    LikesLog& operator=(const LikesLog&) = delete;

    void Frame();

private:
    void OnValueUpdate(SmcToken* token);
    void OnTierLevelReached(SmcTier* tier);
    void OnChatUnlocked(std::string id);
    void FlushTier();

    std::ostream& out;
    engine::Ref<ZEVPhone::PhoneRurodozMessenger> messenger;
    std::vector<engine::Ref<ZEVPhone::PhoneRurodozMessageBubble>> told;
    // A tier completed in this change, told after the change's own line.
    std::string completedTier;
    // Chats asked to unlock that the profile had not unlocked yet; told once the flag is stored.
    std::vector<std::string> unlocking;
};
