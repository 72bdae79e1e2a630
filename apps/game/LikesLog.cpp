/*
 * Prints likes, tiers, chat unlocks and chat messages along two routes. Event handlers print a
 * change of the likes at once but only store a completed tier or a chat waiting for its flag.
 * Frame, run after every frame, prints what is still stored and polls the open messenger for new
 * bubbles.
 */
#include "LikesLog.h"

#include <fmt/format.h>

#include <algorithm>

#include "ShiftLog.h"
#include "app/ui/PopupManager.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "framework/CatalogueEvents.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/PlayerData.h"
#include "hud/SmcToken.h"
#include "meta/likes/SmcTier.h"
#include "story/phone/PhoneRurodozMessageBubble.h"
#include "story/phone/PhoneRurodozMessenger.h"

namespace {
constexpr const char* kChatUnlockedKey = "Rurodoz_chat_key_unlocked_";

bool Blank(const std::string& text) {
    // True for an empty text too.
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\n' || c == '\t'; });
}
}  // namespace

LikesLog::LikesLog(std::ostream& out) : out(out) {
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    auto context = KTN::GameEventSystem::Context(this);
    events.SmcValueUpdateEvent.AddListener(KTN::Listener::Of(this, &LikesLog::OnValueUpdate));
    events.OnTierLevelReached.AddListener(KTN::Listener::Of(this, &LikesLog::OnTierLevelReached));
    events.OnRurodozChatUnlocked.AddListener(KTN::Listener::Of(this, &LikesLog::OnChatUnlocked));
}

LikesLog::~LikesLog() {
    // The listeners point at this object, so they must be gone before it is.
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void LikesLog::OnTierLevelReached(SmcTier* tier) {
    if (tier) completedTier = tier->Name;
}

void LikesLog::OnValueUpdate(SmcToken* token) {
    if (!token) return;
    out << ShiftLog::Stamped(fmt::format("Likes: {} ({:+d})", token->SmcTotalValue, token->SmcChangedValue))
        << std::flush;
    FlushTier();
}

void LikesLog::FlushTier() {
    if (completedTier.empty()) return;
    out << ShiftLog::Stamped(fmt::format("Likes: tier {} completed", completedTier)) << std::flush;
    completedTier.clear();
}

// The chat manager stores the unlock after this listener may have run; the line waits for the flag.
void LikesLog::OnChatUnlocked(std::string id) {
    if (KTN::PlayerData::LoadInt(kChatUnlockedKey + id, 0) == 1) return;
    // A chat announced twice before its flag is stored is kept once and so gets one line.
    if (std::find(unlocking.begin(), unlocking.end(), id) == unlocking.end()) unlocking.push_back(id);
}

void LikesLog::Frame() {
    // Tells a tier that no change of the likes has flushed, such as one whose event came after the
    // change's line.
    FlushTier();
    // The test prints as it selects: erase_if runs it once per id, and an id it has printed leaves
    // the list, so no later frame repeats it.
    std::erase_if(unlocking, [this](const std::string& id) {
        if (KTN::PlayerData::LoadInt(kChatUnlockedKey + id, 0) != 1) return false;
        out << fmt::format("Phone: chat {} unlocked\n", id) << std::flush;
        return true;
    });
    // The messenger on the popup stack, if one is open; its bubbles are told once their text shows.
    auto* open = KTN::PopupManager::GetFromStack<ZEVPhone::PhoneRurodozMessenger>();
    // A different messenger, or none, clears the list: bubbles told in the last one say nothing
    // about the next.
    if (open != messenger.Get()) {
        messenger = open;
        told.clear();
    }
    if (!open || !open->messagesParent) return;
    // Drops references whose bubble is gone, so the list does not keep growing while the messenger
    // stays open.
    std::erase_if(told, [](const auto& bubble) { return !bubble; });
    engine::Transform* parent = open->messagesParent->GetTransform();
    for (int i = 0; i < parent->ChildCount(); ++i) {
        auto* bubble =
            parent->GetChild(i)->GetSceneObject()->GetComponent<ZEVPhone::PhoneRurodozMessageBubble>();
        if (!bubble || bubble->GetLifecycleDestroyRequested()) continue;
        const std::string text = bubble->Text();
        // A blank bubble is passed over without being marked as told, so the next frame looks at
        // it again and prints it once its text is there.
        if (Blank(text) ||
            std::any_of(told.begin(), told.end(), [bubble](const auto& t) { return t.Get() == bubble; }))
            continue;
        told.emplace_back(bubble);
        const std::string name = bubble->nameText ? bubble->nameText->text : std::string();
        out << fmt::format("Chat: {}: {}\n", name, text) << std::flush;
    }
}
