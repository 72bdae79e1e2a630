/*
 * Runs the phone's chat browser: it regroups the unlocked chats by profile, fills the tabs and the
 * chat list, and shows the selected chat as bubbles. Control passes from Init through InitProfiles
 * and InitPosts to SelectChatEntry and ShowChatMessages; tabs and entries hold a reference to the
 * browser and hand their clicks back to it. The selectedProfile index decides which chats are
 * listed and whose messages count as sent, so it has to be set before the list is rebuilt.
 * RurodozManager holds the counts of new chats, and the tabs mirror them. Layout and scrolling
 * finish in routines over later frames.
 */
#include "story/phone/PhoneRurodoz.h"

#include <algorithm>

#include "app/ui/NotificationCounter.h"
#include "engine/Button.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/MethodBinding.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "story/dialogues/PhoneBalloon.h"
#include "story/phone/PhoneRurodozMessageBubble.h"
#include "story/phone/RurodozManager.h"

namespace ZEVPhone {

namespace {
engine::Transform* TransformOf(const engine::Ref<engine::RectTransform>& rect) {
    engine::RectTransform* found = rect.Get();
    return found ? found->GetTransform() : nullptr;
}
// Goes from the last child to the first, so the indices still to visit stay valid even if a child
// leaves the parent during the loop.
void DestroyChildren(engine::Transform* parent) {
    if (!parent) return;
    for (int i = parent->ChildCount() - 1; i >= 0; --i)
        engine::Destroy(parent->GetChild(i)->GetSceneObject());
}
}  // namespace

// Profile tab.

void PhoneRurodozProfileTab::Describe(engine::FieldVisitor& v) {
    Component::Describe(v);
    v.Field("disableSprite", disableSprite);
    v.Field("enableSprite", enableSprite);
    v.Field("tabImage", tabImage);
    v.Field("button", button);
    v.Field("activeIndicator", activeIndicator);
    v.Field("notificationCounter", notificationCounter);
    v.Field("lockObj", lockObj);
    v.Field("profileText", profileText);
}

void PhoneRurodozProfileTab::Reflect(engine::Reflection<PhoneRurodozProfileTab>& r) {
    r.Add(engine::Method("Click", &PhoneRurodozProfileTab::Click));
    r.Add(engine::Method("OnChatViewed", &PhoneRurodozProfileTab::OnChatViewed));
}

// Looks the correspondent up through the owner instead of storing a pointer. The result is null
// before InitTab, while the index is still -1, and for an index past the end; with 3 profiles, 0
// to 2 are accepted.
const RurodozCorrespondent* PhoneRurodozProfileTab::Correspondent() const {
    PhoneRurodoz* rurodoz = owner.Get();
    if (!rurodoz || profileIndex < 0 || profileIndex >= static_cast<int>(rurodoz->availableProfiles.size()))
        return nullptr;
    return rurodoz->availableProfiles[static_cast<size_t>(profileIndex)].Correspondent;
}

void PhoneRurodozProfileTab::InitTab(PhoneRurodoz* rurodoz, int index) {
    // Owner and index come first, since Correspondent() reads both for the label and the badge
    // below.
    owner = rurodoz;
    profileIndex = index;
    if (engine::TextGraphic* label = profileText.Get()) label->text = LocalizedName(Correspondent());
    // The tab is initialised at every opening; it listens once.
    if (engine::Button* control = button.Get(); control && !listening) {
        control->onClick.AddListener<&PhoneRurodozProfileTab::Click>(this);
        listening = true;
    }
    UpdateNotificationCounter();
}

void PhoneRurodozProfileTab::UpdateNotificationCounter() {
    const RurodozManager* manager = RurodozManager::Instance();
    // Without a manager the badge shows 0. The field is a copy, so a later change in the manager
    // does not show until the tab reads the count again.
    notifValue = manager ? manager->GetNewChatsForProfileCount(Correspondent()) : 0;
    if (NotificationCounter* counter = notificationCounter.Get()) counter->SetCountText(notifValue);
}

void PhoneRurodozProfileTab::SetLocked(bool locked) {
    if (engine::SceneObject* lock = lockObj.Get()) lock->SetActive(locked);
    // The button of a locked tab is not interactable, so pressing it does not lead to
    // SelectProfile.
    if (engine::Button* control = button.Get()) control->interactable = !locked;
}

void PhoneRurodozProfileTab::Set(bool show) {
    if (engine::Image* image = tabImage.Get()) image->sprite = show ? enableSprite : disableSprite;
    if (engine::SceneObject* indicator = activeIndicator.Get()) indicator->SetActive(show);
}

void PhoneRurodozProfileTab::Click() {
    if (PhoneRurodoz* rurodoz = owner.Get()) rurodoz->SelectProfile(this);
}

void PhoneRurodozProfileTab::OnChatViewed() {
    // The manager's count is lowered first and then read back, so the badge shows what the manager
    // holds and not a number worked out here.
    if (RurodozManager* manager = RurodozManager::Instance())
        manager->UpdateNewChatsForProfileCount(Correspondent(), -1);
    UpdateNotificationCounter();
}

// The browser calls this when a tab is left for another or the popup closes. The badge is cleared
// even when there is no manager to reset.
void PhoneRurodozProfileTab::DisableNotifications() {
    notifValue = 0;
    if (NotificationCounter* counter = notificationCounter.Get()) counter->SetCountText(0);
    if (RurodozManager* manager = RurodozManager::Instance())
        manager->ResetNewChatsForProfileCounter(Correspondent());
}

// Chat entry.

void PhoneRurodozChatEntry::Describe(engine::FieldVisitor& v) {
    Component::Describe(v);
    v.Field("avatarImage", avatarImage);
    v.Field("nameText", nameText);
    v.Field("backgroundImage", backgroundImage);
    v.Field("deselectedSprite", deselectedSprite);
    v.Field("selectedSprite", selectedSprite);
    v.Field("IsViewed", IsViewed);
}

void PhoneRurodozChatEntry::Reflect(engine::Reflection<PhoneRurodozChatEntry>& r) {
    r.Add(engine::Method("OnClicked", &PhoneRurodozChatEntry::OnClicked));
}

// The entry shares ownership of the chat with the profile's list, so its pointer stays valid if
// that list is rebuilt while the entry still exists. The correspondent is read once for picture
// and name and is not kept.
void PhoneRurodozChatEntry::Init(PhoneRurodoz* rurodoz, std::shared_ptr<RurodozChat> shown,
                                 const RurodozCorrespondent* correspondent) {
    owner = rurodoz;
    chat = std::move(shown);
    if (engine::Image* avatar = avatarImage.Get())
        avatar->sprite = correspondent ? correspondent->AvatarSprite : nullptr;
    if (engine::TextGraphic* name = nameText.Get()) name->text = LocalizedName(correspondent);
}

void PhoneRurodozChatEntry::OnClicked() {
    if (PhoneRurodoz* rurodoz = owner.Get()) rurodoz->SelectChatEntry(this);
}

// Changes the background alone; which entry is the current one is kept by the browser in
// currentChatEntry.
void PhoneRurodozChatEntry::SetSelected(bool selected) {
    if (engine::Image* background = backgroundImage.Get())
        background->sprite = selected ? selectedSprite : deselectedSprite;
}

// Browser.

void PhoneRurodoz::ProfileInfo::Describe(engine::FieldVisitor& v) {
    // Chats is left out because InitProfiles builds it again from the manager.
    v.Field("Correspondent", Correspondent);
    v.Field("IsUnlocked", IsUnlocked);
}

void PhoneRurodoz::Describe(engine::FieldVisitor& v) {
    PhonePopup::Describe(v);
    v.Field("chatEntryTemplate", chatEntryTemplate);
    v.Field("phoneMessageBalloonOffset", phoneMessageBalloonOffset);
    v.Field("chatsScrollView", chatsScrollView);
    v.Field("messagesScrollView", messagesScrollView);
    v.Field("chatsContent", chatsContent);
    v.Field("messagesContent", messagesContent);
    v.Field("messagesScrollRect", messagesScrollRect);
    v.Field("profileAvatarImage", profileAvatarImage);
    v.Field("profileNameText", profileNameText);
    v.Field("senderMessageTemplate", senderMessageTemplate);
    v.Field("receiverMessageTemplate", receiverMessageTemplate);
    v.Field("messagesTopMask", messagesTopMask);
    v.Field("messagesBottomMask", messagesBottomMask);
    v.Field("availableProfiles", availableProfiles);
    v.Field("profileTabs", profileTabs);
}

void PhoneRurodoz::Reflect(engine::Reflection<PhoneRurodoz>& r) {
    r.Add(engine::Method("SelectPrevChat", &PhoneRurodoz::SelectPrevChat));
    r.Add(engine::Method("SelectNextChat", &PhoneRurodoz::SelectNextChat));
}

// Null when the index lies outside the list, which includes an empty list. ShowChatMessages then
// has no own side and treats the messages as received.
PhoneRurodoz::ProfileInfo* PhoneRurodoz::SelectedProfile() {
    if (selectedProfile < 0 || selectedProfile >= static_cast<int>(availableProfiles.size())) return nullptr;
    return &availableProfiles[static_cast<size_t>(selectedProfile)];
}

// InitProfiles lights the tab whose index equals selectedProfile and fills the chats that
// InitPosts lists, so the three steps have to stay in this order. With no profiles it logs and
// stops, with initialized already set.
void PhoneRurodoz::Init(bool /*overwievMode*/) {
    initialized = true;
    if (availableProfiles.empty()) {
        engine::Debug::LogError("PhoneRurodoz: no profiles to show");
        return;
    }
    selectedProfile = 0;
    InitProfiles();
    InitPosts(selectedProfile);
    // Init may run again on the same popup; the flag keeps the handler from being added to the
    // view twice.
    if (engine::ScrollView* view = messagesScrollView.Get(); view && !scrollListening) {
        view->onValueChanged.AddListener<&PhoneRurodoz::OnMessagesScrollValueChanged>(this);
        scrollListening = true;
    }
}

void PhoneRurodoz::OnEnabled() {
    PhonePopup::OnEnabled();
    // Until a first list has been built there is nothing to refresh, and Init does that work.
    // After that the list is rebuilt for the first profile from the chats already grouped; the
    // manager is not asked for new ones here.
    if (chatEntries.empty() || availableProfiles.empty()) return;
    for (const auto& entry : chatEntries)
        if (PhoneRurodozChatEntry* shown = entry.Get()) engine::Destroy(shown->GetSceneObject());
    chatEntries.clear();
    selectedProfile = 0;
    InitPosts(selectedProfile);
}

void PhoneRurodoz::OnFrame() {
    if (engine::Runtime::Current().GetInput().BackPressed()) Close();
}

void PhoneRurodoz::InitProfiles() {
    // Tabs and profiles are paired by index, so lists of different lengths cannot be matched. The
    // method then stops before grouping, and the profiles keep the chats they had.
    if (availableProfiles.size() != profileTabs.size()) {
        engine::Debug::LogError("PhoneRurodoz profiles count doesn't equal profile tabs!");
        return;
    }
    const RurodozManager* manager = RurodozManager::Instance();
    for (size_t i = 0; i < availableProfiles.size(); ++i) {
        PhoneRurodozProfileTab* tab = profileTabs[i].Get();
        ProfileInfo& profile = availableProfiles[i];
        if (tab) tab->InitTab(this, static_cast<int>(i));
        profile.Chats.clear();
        // Grouping has to come before SetLocked, because GroupChats may set IsUnlocked. It does
        // not clear the flag, so a profile already marked as unlocked stays so even without chats.
        if (manager && profile.Correspondent)
            profile.Chats = GroupChats(manager->GetUnlockedChats(profile.Correspondent->Name), profile);
        if (!tab) continue;
        tab->SetLocked(!profile.IsUnlocked);
        const bool shown = static_cast<int>(i) == selectedProfile;
        tab->Set(shown);
        if (shown) currentProfileTab = tab;
    }
}

// Works dialog by dialog, since the dialogs of one chat can have different other parties. If the
// profile is A and a chat led by A holds dialogs with B, C and B, the result is two chats: B with
// two dialogs and C with one. The dialogs are copied, so the source chats stay unchanged.
std::vector<std::shared_ptr<RurodozChat>> PhoneRurodoz::GroupChats(const std::vector<RurodozChat*>& chats,
                                                                   ProfileInfo& profile) const {
    std::vector<std::shared_ptr<RurodozChat>> grouped;
    const RurodozCorrespondent* p = profile.Correspondent;
    if (!p) return grouped;
    for (const RurodozChat* chat : chats) {
        for (const RurodozChat::RurodozDialog& dialog : chat->Dialogs) {
            // Who faces the profile depends on its role. If it is the dialog's other party, the
            // chat's hero faces it; if it is the hero, the dialog's other party does. A dialog
            // where it has neither role is skipped.
            RurodozCorrespondent* other = nullptr;
            if (dialog.OtherCorrespondent && dialog.OtherCorrespondent->Name == p->Name)
                other = chat->HeroCorrespondent;
            else if (chat->HeroCorrespondent && chat->HeroCorrespondent->Name == p->Name)
                other = dialog.OtherCorrespondent;
            else
                continue;
            // Parties are matched by name, not by pointer. A missing party matches nothing, so a
            // dialog without one becomes a chat of its own.
            auto found = std::find_if(grouped.begin(), grouped.end(), [&](const auto& entry) {
                return entry->OtherCorrespondent && other && entry->OtherCorrespondent->Name == other->Name;
            });
            if (found != grouped.end()) {
                (*found)->Dialogs.push_back(dialog);
            } else {
                // The new chat is seen from the profile's side: the profile becomes its hero even
                // where another correspondent led the source chat. InitPosts takes the header from
                // this field.
                auto made = std::make_shared<RurodozChat>();
                made->Dialogs = {dialog};
                made->HeroCorrespondent = profile.Correspondent;
                made->OtherCorrespondent = other;
                grouped.push_back(std::move(made));
            }
            // This compares pointers with the source chat's hero. A profile that appears just as
            // the other party gets chats to show, but they do not unlock it.
            if (chat->HeroCorrespondent == p) profile.IsUnlocked = true;
        }
    }
    return grouped;
}

// An index out of range or a profile without chats returns before the header and the list are
// touched, so the screen stays as it was.
void PhoneRurodoz::InitPosts(int profileIndex) {
    if (profileIndex < 0 || profileIndex >= static_cast<int>(availableProfiles.size())) return;
    ProfileInfo& profile = availableProfiles[static_cast<size_t>(profileIndex)];
    if (profile.Chats.empty()) return;
    const RurodozCorrespondent* hero = profile.Chats.front()->HeroCorrespondent;
    if (engine::Image* avatar = profileAvatarImage.Get())
        avatar->sprite = hero ? hero->AvatarSprite : nullptr;
    if (engine::TextGraphic* name = profileNameText.Get()) name->text = LocalizedName(hero);
    chatEntries.clear();
    // This is the counter of the whole app; the counts per profile are cleared by the tabs in
    // DisableNotifications.
    if (RurodozManager* manager = RurodozManager::Instance()) manager->ResetNewChatsCounter();
    DestroyChildren(TransformOf(chatsContent));
    if (!chatEntryTemplate) return;
    for (size_t i = 0; i < profile.Chats.size(); ++i) {
        engine::SceneObject* made =
            engine::Instantiate(chatEntryTemplate->GetSceneObject(), TransformOf(chatsContent));
        made->SetActive(true);
        auto* entry = made->GetComponent<PhoneRurodozChatEntry>();
        if (!entry) continue;
        entry->Init(this, profile.Chats[i], profile.Chats[i]->OtherCorrespondent);
        made->GetTransform()->localScale = glm::vec3(1.0f);
        made->GetTransform()->SetAsLastSibling();
        // The last chat starts out selected: of 3 chats that is i = 2.
        entry->SetSelected(i + 1 == profile.Chats.size());
        chatEntries.push_back(entry);
    }
    if (!chatEntries.empty()) {
        // SelectPrevChat and SelectNextChat step from this index, so it has to point at the entry
        // selected here. Selecting also loads the messages, so a rebuilt list brings new bubbles
        // with it.
        selectedChatEntryIndex = static_cast<int>(chatEntries.size()) - 1;
        SelectChatEntry(chatEntries.back().Get());
    }
}

void PhoneRurodoz::SelectChatEntry(PhoneRurodozChatEntry* chatEntry) {
    // The old entry is deselected before the new one is selected, so choosing the same entry again
    // leaves it highlighted.
    if (PhoneRurodozChatEntry* current = currentChatEntry.Get()) current->SetSelected(false);
    if (!chatEntry) return;
    chatEntry->SetSelected(true);
    currentChatEntry = chatEntry;
    engine::Transform* messages = TransformOf(messagesContent);
    // Bubbles that are still present are removed by the routine, which lets a frame pass before it
    // adds new ones. An empty view can be filled at once.
    if (messages && messages->ChildCount() > 0) {
        StartRoutine(ShowChatMessagesRoutine(chatEntry->SharedChat()));
    } else {
        if (engine::RectTransform* content = messagesContent.Get()) content->sizeDelta.y = 0.0f;
        if (chatEntry->Chat()) ShowChatMessages(*chatEntry->Chat());
    }
}

// The shared pointer is taken by value, so the coroutine owns a copy across the wait. The chat
// stays alive even if the profile's list has been rebuilt or the entry is gone by the next frame.
engine::Routine PhoneRurodoz::ShowChatMessagesRoutine(std::shared_ptr<RurodozChat> chat) {
    DestroyChildren(TransformOf(messagesContent));
    if (engine::RectTransform* content = messagesContent.Get()) content->sizeDelta.y = 0.0f;
    co_await engine::WaitForNextFrame{};
    if (chat) ShowChatMessages(*chat);
}

// Previous means a higher index, as the list opens on its last entry. With 3 entries, 1 moves to
// 2, and at 2 the call returns without loading the chat again.
void PhoneRurodoz::SelectPrevChat() {
    if (selectedChatEntryIndex + 1 >= static_cast<int>(chatEntries.size())) {
        selectedChatEntryIndex = static_cast<int>(chatEntries.size()) - 1;
        return;
    }
    ++selectedChatEntryIndex;
    SelectChatEntry(chatEntries[static_cast<size_t>(selectedChatEntryIndex)].Get());
}

// Next moves toward index 0 and stops there: 1 goes to 0, and a further call selects nothing.
void PhoneRurodoz::SelectNextChat() {
    if (selectedChatEntryIndex - 1 < 0) {
        selectedChatEntryIndex = 0;
        return;
    }
    --selectedChatEntryIndex;
    SelectChatEntry(chatEntries[static_cast<size_t>(selectedChatEntryIndex)].Get());
}

void PhoneRurodoz::ShowChatMessages(const RurodozChat& chat) {
    // The event is raised whenever a chat is shown, including the one InitPosts picks without a
    // click.
    KTN::GameEventSystem::Events().rurodozAnalytics.Invoke(LocalizedName(chat.OtherCorrespondent));
    // Has to be set before the loop, because AddPhoneBalloonMessage takes the picture of received
    // bubbles from this field.
    chatCorrespondentAvatarSprite = chat.OtherCorrespondent ? chat.OtherCorrespondent->AvatarSprite : nullptr;
    const ProfileInfo* profile = SelectedProfile();
    const RurodozCorrespondent* own = profile ? profile->Correspondent : nullptr;
    // The dialogs are joined into one history in their stored order. A message whose sender is not
    // the profile's own name goes to the received side, under the name of the chat's other party.
    for (const RurodozChat::RurodozDialog& dialog : chat.Dialogs)
        for (const auto& message : dialog.Messages) {
            if (own && message.Sender == own->Name)
                AddPhoneBalloonMessage(PhoneBalloonType::Sender, message.LocalizedText(), LocalizedName(own));
            else
                AddPhoneBalloonMessage(PhoneBalloonType::Reciver, message.LocalizedText(),
                                       LocalizedName(chat.OtherCorrespondent));
        }
    StartRoutine(AdjustMessagesContent());
}

PhoneRurodozMessageBubble* PhoneRurodoz::AddPhoneBalloonMessage(PhoneBalloonType phoneBalloonType,
                                                                const std::string& balloonText,
                                                                const std::string& senderName) {
    const bool reciver = phoneBalloonType == PhoneBalloonType::Reciver;
    const PhoneRurodozMessageBubble* bubbleTemplate =
        reciver ? receiverMessageTemplate : senderMessageTemplate;
    if (!bubbleTemplate) return nullptr;
    engine::SceneObject* made =
        engine::Instantiate(bubbleTemplate->GetSceneObject(), TransformOf(messagesContent));
    made->SetActive(true);
    auto* bubble = made->GetComponent<PhoneRurodozMessageBubble>();
    const engine::Image* own = profileAvatarImage.Get();
    // A sent bubble takes its picture from the header image, so InitPosts has to fill the header
    // before messages are added.
    engine::Sprite* avatar = reciver ? chatCorrespondentAvatarSprite : own ? own->sprite.Get() : nullptr;
    if (bubble) bubble->Init(avatar, senderName, balloonText);
    return bubble;
}

// Waits a frame after the bubbles are added, then sizes the content and scrolls. Scrolling first
// would work with the height from before the new bubbles.
engine::Routine PhoneRurodoz::AdjustMessagesContent() {
    co_await engine::WaitForNextFrame{};
    if (engine::RectTransform* content = messagesContent.Get())
        if (auto* fitter = content->GetSceneObject()->GetComponent<engine::ContentSizeFitter>()) {
            fitter->SetEnabled(false);
            fitter->SetEnabled(true);
            engine::RebuildLayout(content);
        }
    co_await engine::WaitForSeconds{0.05f};
    if (engine::ScrollView* view = messagesScrollView.Get()) {
        // Position 0 on axis 1 is the bottom, where the newest message is. The event is then
        // raised by hand, so the masks are worked out for the new content whether or not setting
        // the position raises it.
        view->SetNormalizedPosition(0.0f, 1);
        view->onValueChanged.Invoke(glm::vec2(0.0f));
    } else {
        OnMessagesScrollValueChanged(glm::vec2(0.0f));
    }
}

// A mask shows where more content lies beyond that edge: y = 0 gives the top mask alone, 0.5 gives
// both, and 1 the bottom one alone. Content lower than the visible area hides both. The margins of
// 0.1 keep a mask off when the view is almost at its edge.
void PhoneRurodoz::OnMessagesScrollValueChanged(glm::vec2 value) {
    engine::Image* top = messagesTopMask.Get();
    engine::Image* bottom = messagesBottomMask.Get();
    const engine::RectTransform* content = messagesContent.Get();
    const engine::RectTransform* area = messagesScrollRect.Get();
    const bool fits = content && area && content->rect().height < area->rect().height;
    const float v = fits ? 0.5f : value.y;
    if (top) top->color.a = !fits && v < 0.9f ? 1.0f : 0.0f;
    if (bottom) bottom->color.a = !fits && v > 0.1f ? 1.0f : 0.0f;
}

// Pressing the tab that is already shown also runs through here: its badge is cleared, it goes off
// and on again, and its list is rebuilt.
void PhoneRurodoz::SelectProfile(PhoneRurodozProfileTab* profileTab) {
    if (PhoneRurodozProfileTab* current = currentProfileTab.Get()) {
        current->DisableNotifications();
        current->Set(false);
    }
    if (!profileTab) return;
    currentProfileTab = profileTab;
    profileTab->Set(true);
    // Has to be set before InitPosts, because ShowChatMessages uses SelectedProfile() to tell sent
    // messages from received ones.
    selectedProfile = profileTab->ProfileIndex();
    InitPosts(selectedProfile);
}

void PhoneRurodoz::Close() {
    // Closing counts as leaving the shown profile, so its badge and stored count are cleared just
    // as on a change of tab.
    if (PhoneRurodozProfileTab* current = currentProfileTab.Get()) current->DisableNotifications();
    PhonePopup::Close();
}

}  // namespace ZEVPhone
