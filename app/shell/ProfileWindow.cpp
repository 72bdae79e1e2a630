/*
 * Runs the profiles popup, from building its slots to creating, renaming, selecting and deleting
 * profiles. The window clones the slots from the first child of a container, and each slot sends
 * its clicks either to PlayerData or back to the window. The window's shared state is the target
 * index and two mode flags, which decide whether the OK button creates or renames. Profile names
 * and existence are read from PlayerData rather than kept here, and slots redraw through Init or
 * the profile events. A target index must be chosen before the typed name is checked or saved.
 */
#include "app/shell/ProfileWindow.h"

#include <algorithm>
#include <cctype>

#include "app/ui/PopupList.h"
#include "app/ui/PopupManager.h"
#include "app/ui/RichTextInputDialog.h"
#include "engine/Button.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/InputField.h"
#include "engine/Log.h"
#include "engine/MethodBinding.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/PlayerData.h"
#include "framework/debug/CheatFunction.h"

using KTN::PlayerData;

namespace {
// Accepts null, so a slot that lacks one of its optional buttons or texts can still be refreshed.
void SetActive(engine::Component* component, bool active) {
    if (component) component->GetSceneObject()->SetActive(active);
}

// Ordinal comparison without regard to case.
int CompareIgnoringCase(const std::string& a, const std::string& b) {
    // The common length is compared first, then the lengths decide: "ann" against "Anna" matches
    // for three characters and gives 3 - 4 = -1, so the shorter name sorts first. The casts to
    // unsigned char are needed because toupper is undefined for negative values other than EOF.
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const int ca = std::toupper(static_cast<unsigned char>(a[i]));
        const int cb = std::toupper(static_cast<unsigned char>(b[i]));
        if (ca != cb) return ca - cb;
    }
    return static_cast<int>(a.size()) - static_cast<int>(b.size());
}
}  // namespace

void ProfileWindow::Describe(engine::FieldVisitor& visitor) {
    PopupBaseWindow::Describe(visitor);
    visitor.Field("profilesCount", profilesCount);
    visitor.Field("profilesContainers", profilesContainers);
    visitor.Field("field", field);
    visitor.Field("profileFieldButton", profileFieldButton);
    visitor.Field("validColor", validColor);
    visitor.Field("invalidColor", invalidColor);
    visitor.Field("inputHighlighter", inputHighlighter);
    visitor.Field("editProfileIndex", editProfileIndex);
}

#if GAME_DEVELOPMENT
void ProfileWindow::SelectProfile() {
    if (KTN::PopupList* list = KTN::PopupManager::popupList())
        KTN::PopupManager::PopWindow(list->profileWindow);
}
#endif

void ProfileWindow::OnCreated() {
    PopupBaseWindow::OnCreated();
    // The slots are built before the events are listened to, so a handler finds `buttons` already
    // filled.
    ReadProfiles();
    {
        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = context;
        events.onProfileDeleted.AddListener(KTN::Listener::Of(this, &ProfileWindow::OnProfileDeleted));
        events.onProfileSelected.AddListener(KTN::Listener::Of(this, &ProfileWindow::OnProfileSelected));
    }
    if (field) field->onValueChanged.AddListener<&ProfileWindow::ValidateName>(this);
    if (profileFieldButton)
        profileFieldButton->onClick.AddListener<&ProfileWindow::OnProfileFieldButtonOk>(this);
}

void ProfileWindow::OnDestroyed() {
    // Drops the listeners registered under this window in OnCreated, so that no profile event
    // reaches a destroyed window.
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    PopupBaseWindow::OnDestroyed();
}

void ProfileWindow::OnClosed() {
    PopupBaseWindow::OnClosed();
    // Raised on every close, whether or not a profile was picked, and after the base class has
    // done its own closing work.
    onDone.Invoke();
}

void ProfileWindow::ReadProfiles() {
    buttons.clear();
    // A negative count is raised to 0 first; cast directly to size_t it would become a huge
    // reservation.
    buttons.reserve(static_cast<size_t>(std::max(profilesCount, 0)));
    if (!profilesContainers || profilesContainers->ChildCount() == 0) {
        engine::Debug::LogError(GetSceneObject()->GetName() + ": no profile slot template");
        return;
    }
    ProfileButton* slotTemplate = profilesContainers->GetChild(0)->GetComponent<ProfileButton>();
    if (!slotTemplate) {
        engine::Debug::LogError(GetSceneObject()->GetName() + ": the first slot has no ProfileButton");
        return;
    }
    for (int i = 0; i < profilesCount; ++i) {
        // Slot 0 is the template itself, so a count of 5 makes four clones. The template has
        // already been set up for profile 0 when it is cloned, so each clone needs its own Init
        // and OnEdit. Calling ReadProfiles again would clone further slots, since it empties the
        // vector without removing the earlier objects.
        ProfileButton* slot = i == 0 ? slotTemplate : engine::Instantiate(slotTemplate, profilesContainers);
        slot->GetSceneObject()->SetName("ProfileButton_" + std::to_string(i));
        slot->Init(this, i);
        slot->OnEdit = [this](int index) { OnProfileEdit(index); };
        buttons.push_back(slot);
    }
}

// Gives null outside the vector, which covers the -1 from GetNextFreeProfileIndex; callers test
// the result.
ProfileButton* ProfileWindow::Slot(int index) const {
    return index >= 0 && index < static_cast<int>(buttons.size()) ? buttons[index] : nullptr;
}

void ProfileWindow::ChooseSlot(int index, bool creation) {
    if (field) {
        field->Select();
        field->SetText(PlayerData::GetProfileName(index));
    }
    editProfileIndex = index;
    newProfileCreation = creation;
    // The two flags are opposites here, and both are false after OK. `renaming` exists so that
    // OnInputFieldSelected can tell a pending rename from no choice at all.
    renaming = !creation;
}

void ProfileWindow::OnProfileNewClicked(int selectedIndex) {
    ChooseSlot(selectedIndex, true);
}

void ProfileWindow::OnProfileEdit(int profileIndex) {
    ChooseSlot(profileIndex, false);
}

void ProfileWindow::OnInputFieldSelected(const std::string&) {
    // Without this return, focusing the input during a rename would move the target to a free slot
    // and turn the rename into a creation. Otherwise, with slots 0 and 1 taken and 2 free, the
    // target becomes 2.
    if (renaming) return;
    editProfileIndex = GetNextFreeProfileIndex();
    newProfileCreation = true;
}

int ProfileWindow::GetNextFreeProfileIndex() const {
    for (const ProfileButton* slot : buttons)
        if (slot && !slot->HasProfile()) return slot->ProfileIndex();
    return -1;
}

void ProfileWindow::ValidateName(const std::string& name) {
    if (inputHighlighter) inputHighlighter->SetActive(false);
    // No slot is free, so there is no profile the text could belong to: it is cleared, and the
    // colour and the button stay as they were.
    if (editProfileIndex == -1) {
        if (field) field->SetText("");
        return;
    }
    const bool valid = PlayerData::NameIsValid(name, editProfileIndex);
    if (field) field->textColor = valid ? validColor : invalidColor;
    if (profileFieldButton) profileFieldButton->interactable = valid;
}

void ProfileWindow::OnProfileFieldButtonOk() {
    if (newProfileCreation) {
        OnCreateProfile();
        newProfileCreation = false;
    } else {
        OnEditProfile();
    }
    renaming = false;
    if (field) field->SetText("");
    // Comes after the text is cleared, so OK ends up disabled even if that change made
    // ValidateName run. It stays so until a later name is found valid.
    if (profileFieldButton) profileFieldButton->interactable = false;
}

void ProfileWindow::OnCreateProfile() {
    const std::string name = field ? field->text() : std::string();
    if (!PlayerData::NameIsValid(name, editProfileIndex)) return;
    // Creating over an existing profile would replace it, so a taken slot is left alone even when
    // the mode flag says creation.
    if (PlayerData::HasProfile(editProfileIndex)) {
        engine::Debug::LogWarning("Profile " + std::to_string(editProfileIndex) +
                                  " already exists: it is not created again");
        return;
    }
    // The profile must exist before Init, which reads its name and existence back from PlayerData.
    // It becomes the current one last, when its slot is ready.
    PlayerData::CreateProfile(editProfileIndex, name);
    if (ProfileButton* slot = Slot(editProfileIndex)) {
        slot->Init(this, editProfileIndex);
        slot->OnEdit = [this](int index) { OnProfileEdit(index); };
    }
    PlayerData::SetCurrentProfileIndex(editProfileIndex);
}

void ProfileWindow::OnEditProfile() {
    const std::string name = field ? field->text() : std::string();
    if (!PlayerData::NameIsValid(name, editProfileIndex)) return;
    PlayerData::SetProfileName(editProfileIndex, name);
    // Init redraws the new name and leaves OnEdit in place, so the callback need not be set again.
    // The current profile does not change.
    if (ProfileButton* slot = Slot(editProfileIndex)) slot->Init(this, editProfileIndex);
}

void ProfileWindow::OnProfileDeleted(int deletedIndex) {
    // Deleting a profile that is not current needs no replacement. Otherwise the lowest index with
    // a name takes over: if 2 is deleted, 0 is free and 1 is named, 1 becomes current. This relies
    // on the deleted profile's name already reading as empty. With no named profile left, the
    // current index is not changed.
    if (deletedIndex != PlayerData::CurrentProfileIndex()) return;
    for (int i = 0; i < profilesCount; ++i) {
        if (!PlayerData::GetProfileName(i).empty()) {
            PlayerData::SetCurrentProfileIndex(i);
            return;
        }
    }
}

void ProfileWindow::SortProfiles(int) {
    std::stable_sort(buttons.begin(), buttons.end(), [](const ProfileButton* a, const ProfileButton* b) {
        if (a == b) return false;
        if (a->HasProfile() != b->HasProfile()) return a->ProfileIndex() - b->ProfileIndex() < 0;
        return CompareIgnoringCase(a->GetSceneObject()->GetName(), b->GetSceneObject()->GetName()) < 0;
    });
    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->GetTransform()->SetSiblingIndex(static_cast<int>(i));
}

// OnEdit, `myProfileIndex` and `profileWindow` are not described: they are run-time links that
// ReadProfiles sets on each slot, directly or through Init.
void ProfileButton::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("editButton", editButton);
    visitor.Field("deleteButton", deleteButton);
    visitor.Field("selectButton", selectButton);
    visitor.Field("profileNameText", profileNameText);
    visitor.Field("createNewText", createNewText);
    visitor.Field("currentProfileIndicator", currentProfileIndicator);
    visitor.Field("validColor", validColor);
    visitor.Field("invalidColor", invalidColor);
    visitor.Field("deletePlayerTitle", deletePlayerTitle);
    visitor.Field("deleteMessage", deleteMessage);
    visitor.Field("createTitle", createTitle);
    visitor.Field("renameTitle", renameTitle);
    visitor.Field("enterName", enterName);
    visitor.Field("profileBackground", profileBackground);
    visitor.Field("selectedSprite", selectedSprite);
    visitor.Field("unselectedSprite", unselectedSprite);
    visitor.Field("emptySprite", emptySprite);
    visitor.Field("selectedColor", selectedColor);
    visitor.Field("unselectedColor", unselectedColor);
    visitor.Field("editable", editable);
    visitor.Field("nameProfileDialog", nameProfileDialog);
}

void ProfileButton::OnCreated() {
    KTNComponent::OnCreated();
    if (editButton) editButton->onClick.AddListener<&ProfileButton::EditProfile>(this);
    if (deleteButton) deleteButton->onClick.AddListener<&ProfileButton::DeleteProfile>(this);
    if (selectButton) selectButton->onClick.AddListener<&ProfileButton::OnSelect>(this);
    auto context = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = context;
    events.onProfileSelected.AddListener(KTN::Listener::Of(this, &ProfileButton::OnProfileSelected));
    events.onProfileDeleted.AddListener(KTN::Listener::Of(this, &ProfileButton::OnProfileDeleted));
}

void ProfileButton::OnDestroyed() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

// Also serves as the full refresh after a creation, rename or deletion. The index is stored first
// because OnProfileSelected and HasProfile depend on it. The scene object takes the profile's
// name, which SortProfiles compares.
void ProfileButton::Init(ProfileWindow* window, int profileIndex) {
    profileWindow = window;
    myProfileIndex = profileIndex;
    OnProfileSelected(PlayerData::CurrentProfileIndex());
    const std::string name = PlayerData::GetProfileName(profileIndex);
    GetSceneObject()->SetName(name);
    if (profileNameText) {
        profileNameText->text = name;
        profileNameText->GetSceneObject()->SetActive(!name.empty());
    }
    SetButtons();
}

void ProfileButton::SetButtons() {
    const bool has = HasProfile();
    SetActive(editButton, has);
    // The last remaining profile gets no delete button; DeleteProfile does not check the count
    // itself.
    SetActive(deleteButton, has && PlayerData::ProfilesCount() > 1);
    SetActive(createNewText, !has);
    // Only the empty picture is set here, since choosing between selected and unselected needs the
    // current index, which OnProfileSelected receives.
    if (!has && profileBackground) profileBackground->sprite = emptySprite;
}

void ProfileButton::OnProfileSelected(int selectedIndex) {
    SetProfileIndicatorActive(selectedIndex == myProfileIndex);
    SetButtons();
    // Emptiness is tested first, so a free slot shows the empty picture even when its index is the
    // current one.
    if (profileBackground)
        profileBackground->sprite = !HasProfile()                     ? emptySprite
                                    : selectedIndex == myProfileIndex ? selectedSprite
                                                                      : unselectedSprite;
}

// The deleted slot rereads everything and turns into a free one. The others refresh only their
// buttons, because a count falling from 2 to 1 must hide the survivor's delete button.
void ProfileButton::OnProfileDeleted(int deletedIndex) {
    if (deletedIndex == myProfileIndex)
        Init(profileWindow, myProfileIndex);
    else
        SetButtons();
}

// A taken slot becomes the current profile at once; a free one only sets the window to creation
// mode, and nothing is stored until OK.
void ProfileButton::OnSelect() {
    if (HasProfile())
        PlayerData::SetCurrentProfileIndex(myProfileIndex);
    else if (profileWindow)
        profileWindow->OnProfileNewClicked(myProfileIndex);
}

void ProfileButton::EditProfile() {
    // Calling an empty std::function would throw, and the callback is unset until the window
    // assigns it.
    if (OnEdit) OnEdit(myProfileIndex);
}

void ProfileButton::DeleteProfile() {
    PlayerData::DeleteProfile(myProfileIndex);
}

bool ProfileButton::HasProfile() const {
    // Asked afresh each time instead of cached, so the slot cannot disagree with PlayerData after
    // a change.
    return PlayerData::HasProfile(myProfileIndex);
}

void ProfileButton::SetProfileIndicatorActive(bool active) {
    if (currentProfileIndicator) currentProfileIndicator->SetActive(active);
}

#if GAME_DEVELOPMENT
void ProfileWindow::Reflect(engine::Reflection<ProfileWindow>& r) {
    // Lists the window opener among the data cheats, in development builds only.
    r.Add(KTN::Cheat(engine::StaticMethod("SelectProfile", &ProfileWindow::SelectProfile),
                     KTN::CheatCategory::Data));
}
#endif
