#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/ui/PopupBaseWindow.h"
#include "engine/Color.h"
#include "engine/Listeners.h"
#include "engine/TypeDescription.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class Button;
class Image;
class InputField;
class RichText;
class Sprite;
class Text;
class Transform;
}  // namespace engine
class ProfileButton;
class RichTextInputDialog;

// The profiles popup: one slot per profile index, and one name input with its OK button serving both the
// creation of a profile in a free slot and the renaming of one. Choosing a free slot sets creation mode and
// choosing a rename clears it, so a rename never recreates (and so wipes) a profile; creation refuses a slot
// that holds a profile.
class ProfileWindow : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(ProfileWindow, KTN::PopupBaseWindow)
#if GAME_DEVELOPMENT
    static void Reflect(engine::Reflection<ProfileWindow>& r);
#endif
    void Describe(engine::FieldVisitor& visitor) override;

#if GAME_DEVELOPMENT
    // Pops the profiles window (also a cheat command).
    static void SelectProfile();
#endif

    void OnCreated() override;
    void OnDestroyed() override;
    void OnClosed() override;

    void ReadProfiles();
    void OnProfileNewClicked(int selectedIndex);
    void OnProfileEdit(int profileIndex);
    void OnInputFieldSelected(const std::string& text);
    // The first slot without a profile; -1 when every slot has one.
    int GetNextFreeProfileIndex() const;
    void ValidateName(const std::string& name);
    void OnProfileFieldButtonOk();
    void OnCreateProfile();
    void OnEditProfile();
    void OnProfileDeleted(int deletedIndex);
    void OnProfileSelected(int) {}
    void SortProfiles(int currentProfile);

    int profilesCount = 5;
    engine::Transform* profilesContainers = nullptr;
    engine::InputField* field = nullptr;
    engine::Button* profileFieldButton = nullptr;
    engine::Color validColor = engine::Color::white;
    engine::Color invalidColor = engine::Color::red;
    engine::SceneObject* inputHighlighter = nullptr;
    int editProfileIndex = 0;
    bool newProfileCreation = false;
    engine::Listeners<> onDone;
    std::vector<ProfileButton*> buttons;

private:
    void ChooseSlot(int index, bool creation);
    ProfileButton* Slot(int index) const;
    // A rename was chosen and not yet confirmed.
    bool renaming = false;
};

// One slot of the profiles window: the profile's name with rename and delete buttons, or a free slot.
class ProfileButton : public KTN::KTNComponent {
public:
    ENGINE_TYPE(ProfileButton, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    void OnCreated() override;
    void OnDestroyed() override;

    using KTN::KTNComponent::Init;  // the first-frame set-up routine, beside this one
    void Init(ProfileWindow* window, int profileIndex);
    void SetButtons();
    void OnProfileSelected(int selectedIndex);
    void OnProfileDeleted(int deletedIndex);
    void OnSelect();
    void EditProfile();
    void DeleteProfile();
    bool HasProfile() const;
    void SetProfileIndicatorActive(bool active);
    int ProfileIndex() const { return myProfileIndex; }

    engine::Button* editButton = nullptr;
    engine::Button* deleteButton = nullptr;
    engine::Button* selectButton = nullptr;
    engine::Text* profileNameText = nullptr;
    engine::RichText* createNewText = nullptr;
    engine::SceneObject* currentProfileIndicator = nullptr;
    engine::Color validColor = engine::Color::white;
    engine::Color invalidColor = engine::Color::red;
    std::string deletePlayerTitle = "Delete %player%.";
    std::string deleteMessage = "Are you sure?";
    std::string createTitle = "Create new profile";
    std::string renameTitle = "Rename profile";
    std::string enterName = "Enter name...";
    engine::Image* profileBackground = nullptr;
    engine::Sprite* selectedSprite = nullptr;
    engine::Sprite* unselectedSprite = nullptr;
    engine::Sprite* emptySprite = nullptr;
    engine::Color selectedColor;
    engine::Color unselectedColor;
    std::function<void(int)> OnEdit;
    int myProfileIndex = 0;
    bool editable = false;
    RichTextInputDialog* nameProfileDialog = nullptr;
    ProfileWindow* profileWindow = nullptr;
};
