#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "story/phone/PhonePopup.h"
#include "story/phone/RurodozChat.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class ScrollView;
class Sprite;
class TextGraphic;
template <class T>
struct Reflection;
}  // namespace engine
class NotificationCounter;
enum class PhoneBalloonType : int;

namespace ZEVPhone {

class PhoneRurodoz;
class PhoneRurodozMessageBubble;

// One profile tab of the chat app: the profile's name, its badge of new chats, its lock and whether it is
// the shown one.
class PhoneRurodozProfileTab : public engine::Component {
public:
    ENGINE_TYPE(PhoneRurodozProfileTab, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    static void Reflect(engine::Reflection<PhoneRurodozProfileTab>& r);

    void InitTab(PhoneRurodoz* rurodoz, int profileIndex);
    // The badge shows the profile's stored count of new chats (hidden at 0).
    void UpdateNotificationCounter();
    void SetLocked(bool locked);
    void Set(bool show);
    void Click();
    // One new chat fewer for the profile, never below 0.
    void OnChatViewed();
    // The badge and the profile's stored count at 0.
    void DisableNotifications();
    int NotifValue() const { return notifValue; }
    int ProfileIndex() const { return profileIndex; }

    engine::Sprite* disableSprite = nullptr;
    engine::Sprite* enableSprite = nullptr;
    engine::Ref<engine::Image> tabImage;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::SceneObject> activeIndicator;
    engine::Ref<NotificationCounter> notificationCounter;
    engine::Ref<engine::SceneObject> lockObj;
    engine::Ref<engine::TextGraphic> profileText;

private:
    const RurodozCorrespondent* Correspondent() const;

    engine::Ref<PhoneRurodoz> owner;
    int profileIndex = -1;
    int notifValue = 0;
    bool listening = false;
};

// One entry of the chat list: the other party's picture and name.
class PhoneRurodozChatEntry : public engine::Component {
public:
    ENGINE_TYPE(PhoneRurodozChatEntry, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    static void Reflect(engine::Reflection<PhoneRurodozChatEntry>& r);

    void Init(PhoneRurodoz* rurodoz, std::shared_ptr<RurodozChat> chat,
              const RurodozCorrespondent* correspondent);
    void OnClicked();
    void SetSelected(bool selected);
    const RurodozChat* Chat() const { return chat.get(); }
    const std::shared_ptr<RurodozChat>& SharedChat() const { return chat; }

    engine::Ref<engine::Image> avatarImage;
    engine::Ref<engine::TextGraphic> nameText;
    engine::Ref<engine::Image> backgroundImage;
    engine::Sprite* deselectedSprite = nullptr;
    engine::Sprite* selectedSprite = nullptr;
    bool IsViewed = false;

private:
    engine::Ref<PhoneRurodoz> owner;
    std::shared_ptr<RurodozChat> chat;
};

// The chat app's browser: profile tabs, the chats of the shown profile (one entry per other party) and
// the whole history of the selected chat as bubbles. Opening it resets the app's new-chats counter;
// leaving a profile clears that profile's badge.
class PhoneRurodoz : public PhonePopup {
public:
    ENGINE_TYPE(PhoneRurodoz, PhonePopup)
    void Describe(engine::FieldVisitor& visitor) override;
    static void Reflect(engine::Reflection<PhoneRurodoz>& r);

    struct ProfileInfo {
        void Describe(engine::FieldVisitor& visitor);

        RurodozCorrespondent* Correspondent = nullptr;
        bool IsUnlocked = false;
        // Rebuilt at each Init: one chat per other party.
        std::vector<std::shared_ptr<RurodozChat>> Chats;
    };

    void Init(bool overwievMode) override;
    void InitProfiles();
    void InitPosts(int profileIndex);
    // The chats rearranged into one per other party seen from the profile, in order of first appearance;
    // sets the profile's IsUnlocked when it owns one of them.
    std::vector<std::shared_ptr<RurodozChat>> GroupChats(const std::vector<RurodozChat*>& chats,
                                                         ProfileInfo& profile) const;
    void SelectProfile(PhoneRurodozProfileTab* profileTab);
    void SelectChatEntry(PhoneRurodozChatEntry* chatEntry);
    void SelectPrevChat();
    void SelectNextChat();
    void ShowChatMessages(const RurodozChat& chat);
    PhoneRurodozMessageBubble* AddPhoneBalloonMessage(PhoneBalloonType phoneBalloonType,
                                                      const std::string& balloonText,
                                                      const std::string& senderName);
    void OnMessagesScrollValueChanged(glm::vec2 value);
    using PhonePopup::Close;
    void Close() override;
    void OnEnabled() override;
    void OnFrame() override;

    ProfileInfo* SelectedProfile();
    const std::vector<engine::Ref<PhoneRurodozChatEntry>>& ChatEntries() const { return chatEntries; }

    PhoneRurodozChatEntry* chatEntryTemplate = nullptr;
    float phoneMessageBalloonOffset = 0.0f;
    engine::Ref<engine::ScrollView> chatsScrollView;
    engine::Ref<engine::ScrollView> messagesScrollView;
    engine::Ref<engine::RectTransform> chatsContent;
    engine::Ref<engine::RectTransform> messagesContent;
    engine::Ref<engine::RectTransform> messagesScrollRect;
    engine::Ref<engine::Image> profileAvatarImage;
    engine::Ref<engine::TextGraphic> profileNameText;
    PhoneRurodozMessageBubble* senderMessageTemplate = nullptr;
    PhoneRurodozMessageBubble* receiverMessageTemplate = nullptr;
    engine::Ref<engine::Image> messagesTopMask;
    engine::Ref<engine::Image> messagesBottomMask;
    std::vector<ProfileInfo> availableProfiles;
    std::vector<engine::Ref<PhoneRurodozProfileTab>> profileTabs;
    int selectedChatEntryIndex = 0;
    int selectedProfile = 0;
    engine::Sprite* chatCorrespondentAvatarSprite = nullptr;

private:
    engine::Routine ShowChatMessagesRoutine(std::shared_ptr<RurodozChat> chat);
    engine::Routine AdjustMessagesContent();

    std::vector<engine::Ref<PhoneRurodozChatEntry>> chatEntries;
    engine::Ref<PhoneRurodozChatEntry> currentChatEntry;
    engine::Ref<PhoneRurodozProfileTab> currentProfileTab;
    bool scrollListening = false;
};

}  // namespace ZEVPhone
