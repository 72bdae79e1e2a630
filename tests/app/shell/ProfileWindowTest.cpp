/*
 * Tests the profile window, where slots can be selected, renamed, deleted or filled with a new
 * profile. The fixture builds a window template with a single slot, and opening the window yields
 * five slot buttons that mirror what PlayerData holds. A slot's action sets which index is being
 * edited and whether this is a creation, typing validates the name, and the OK button commits it.
 * PlayerData is the shared state throughout, so tests prepare profiles before opening and read the
 * results back from it.
 */
#include <gtest/gtest.h>

#include "app/MenuFixture.h"
#include "app/shell/ProfileWindow.h"
#include "app/ui/PopupManager.h"
#include "engine/InputField.h"
#include "framework/PlayerData.h"

using KTN::PlayerData;

namespace {

// Keeps only a template; every test opens its own window after preparing the profiles, because the
// slots are filled from them at opening.
class ProfileWindowTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        ProfileWindow* window = Template<ProfileWindow>("Profiles");
        window->profilesContainers = Child(window, "Slots")->GetTransform();
        // The only slot made here, placed in the container so that the window has a pattern for
        // the others.
        engine::SceneObject* slotObject = engine::SceneObject::Create("Slot", window->profilesContainers);
        slotObject->SetActive(false);  // its buttons are set before its creation hook
        auto* slot = slotObject->AddComponent<ProfileButton>();
        slot->editButton = ChildWith<engine::Button>(slot, "Rename");
        slot->deleteButton = ChildWith<engine::Button>(slot, "Delete");
        slot->selectButton = ChildWith<engine::Button>(slot, "Select");
        slot->profileNameText = ChildWith<engine::Text>(slot, "Name");
        slot->createNewText = ChildWith<engine::RichText>(slot, "CreateNew");
        slot->currentProfileIndicator = Child(slot, "Current");
        // Runs the slot's creation hook now that its buttons and texts are in place.
        slotObject->SetActive(true);
        window->field = ChildWith<engine::InputField>(window, "NameInput");
        window->profileFieldButton = ChildWith<engine::Button>(window, "OK");
        list->profileWindow = window;
    }
    // The frame after opening lets the new window and its slots finish their start before a test
    // reads them.
    ProfileWindow* Open() {
        ProfileWindow* window = KTN::PopupManager::PopWindow(list->profileWindow);
        runtime->Step(0.02f);
        return window;
    }
    static bool Shown(engine::Component* c) { return c->GetSceneObject()->ActiveSelf(); }
    // Goes through the input field's SetText, so the window's check of the name runs as it would
    // after typing.
    static void Type(ProfileWindow* window, const std::string& text) { window->field->SetText(text); }
};

}  // namespace

// With one profile its delete button stays hidden, which keeps the last profile from being
// removed. With two, both filled slots offer deletion and the empty third does not; the next free
// index moves from 1 to 2.
TEST_F(ProfileWindowTest, DeleteButtonsShowOnlyWithTwoProfilesAndTheNextFreeSlotIsFound) {
    PlayerData::CreateProfile(0, "Ann");
    ProfileWindow* window = Open();
    // Asserted, not just expected, because the lines below index into the list.
    ASSERT_EQ(window->buttons.size(), 5u);
    EXPECT_EQ(window->buttons[0]->GetSceneObject()->GetName(), "Ann");
    EXPECT_FALSE(Shown(window->buttons[0]->deleteButton));
    EXPECT_TRUE(Shown(window->buttons[0]->editButton));
    EXPECT_TRUE(Shown(window->buttons[1]->createNewText));
    EXPECT_EQ(window->GetNextFreeProfileIndex(), 1);

    // The window is closed before the second profile is created and opened again afterwards, so
    // the slots are built from the new state.
    window->Close();
    PlayerData::CreateProfile(1, "Bo");
    window = Open();
    EXPECT_TRUE(Shown(window->buttons[0]->deleteButton));
    EXPECT_TRUE(Shown(window->buttons[1]->deleteButton));
    EXPECT_FALSE(Shown(window->buttons[2]->deleteButton));
    EXPECT_EQ(window->GetNextFreeProfileIndex(), 2);
}

// Removing profile 1 leaves the current index at 2, as slots keep their numbers and don't close
// up. Removing the current one falls back to the first slot with a name, here 0.
TEST_F(ProfileWindowTest, DeletingTheCurrentProfileSelectsTheFirstNamedSlot) {
    // Builds one-letter names from the index: 0 gives A, 1 gives B and 2 gives C.
    for (int i : {0, 1, 2}) PlayerData::CreateProfile(i, std::string(1, static_cast<char>('A' + i)));
    PlayerData::SetCurrentProfileIndex(2);
    ProfileWindow* window = Open();
    window->buttons[1]->DeleteProfile();
    EXPECT_EQ(PlayerData::CurrentProfileIndex(), 2) << "another profile: the current one stays";
    window->buttons[2]->DeleteProfile();
    EXPECT_EQ(PlayerData::CurrentProfileIndex(), 0);
    EXPECT_TRUE(window->buttons[0]->currentProfileIndicator->ActiveSelf());
    EXPECT_FALSE(window->buttons[2]->currentProfileIndicator->ActiveSelf());
    // A deleted slot stays in the list and turns into an offer to create a new profile.
    EXPECT_TRUE(Shown(window->buttons[2]->createNewText));
}

// Slot 1, named Bo, is being edited. Ann belongs to slot 0 and is refused, Bo is the slot's own
// name and passes, a blank name is refused and the unused Cy passes. Text colour and OK button
// must agree each time.
TEST_F(ProfileWindowTest, ANameOfAnotherProfileIsRedAndDisablesOkButTheSlotsOwnNameIsValid) {
    PlayerData::CreateProfile(0, "Ann");
    PlayerData::CreateProfile(1, "Bo");
    ProfileWindow* window = Open();
    window->OnProfileEdit(1);
    for (auto [name, valid] :
         {std::pair{"Ann", false}, std::pair{"Bo", true}, std::pair{"", false}, std::pair{"Cy", true}}) {
        Type(window, name);
        EXPECT_EQ(window->profileFieldButton->interactable, valid) << name;
        EXPECT_EQ(window->field->textColor, valid ? window->validColor : window->invalidColor) << name;
    }
}

// Slot 3 is picked while 1 and 2 are free too, so the profile must land in the chosen slot and not
// in the next free one.
TEST_F(ProfileWindowTest, CreatingInAFreeSlotStoresCountsAndSelectsIt) {
    PlayerData::CreateProfile(0, "Ann");
    ProfileWindow* window = Open();
    window->buttons[3]->OnSelect();  // a free slot: creation
    Type(window, "Dee");
    // OK is pressed through its click event, which also checks that the window has connected the
    // button for a creation.
    window->profileFieldButton->onClick.Invoke();
    EXPECT_EQ(PlayerData::GetProfileName(3), "Dee");
    EXPECT_EQ(PlayerData::ProfilesCount(), 2) << "as written, OK on a free slot named it without counting it";
    EXPECT_EQ(PlayerData::CurrentProfileIndex(), 3);
    EXPECT_EQ(window->buttons[3]->profileNameText->text, "Dee");
    EXPECT_TRUE(window->buttons[3]->currentProfileIndicator->ActiveSelf());
    EXPECT_FALSE(window->buttons[0]->currentProfileIndicator->ActiveSelf());
}

// Selecting the input field can ask for a creation, so the rename is placed between two such
// selections. Neither may turn it into a creation, which would reset the profile's data.
TEST_F(ProfileWindowTest, ARenameNeverRecreatesTheProfile) {
    PlayerData::CreateProfile(0, "Ann");
    // A piece of progress that serves as the witness: it is still 120 only if the profile was
    // renamed in place.
    PlayerData::SaveInt("PlayerMoney", 120);
    ProfileWindow* window = Open();
    window->OnInputFieldSelected("");  // the input picked first: a free slot for creation
    window->OnProfileEdit(0);          // then the rename
    window->OnInputFieldSelected("");  // the input selected again while renaming
    Type(window, "Anna");
    window->profileFieldButton->onClick.Invoke();
    EXPECT_EQ(PlayerData::GetProfileName(0), "Anna");
    EXPECT_EQ(PlayerData::LoadInt("PlayerMoney", 0), 120) << "as written, the rename wiped the progress";
    EXPECT_EQ(PlayerData::ProfilesCount(), 1);

    // Sets the window's state by hand to reach a combination the buttons don't lead to. Creation
    // has to check the slot itself and leave an occupied one as it is, both name and progress.
    window->newProfileCreation = true;  // creation asked on a slot that holds a profile
    window->editProfileIndex = 0;
    Type(window, "Zed");
    window->OnCreateProfile();
    EXPECT_EQ(PlayerData::GetProfileName(0), "Anna");
    EXPECT_EQ(PlayerData::LoadInt("PlayerMoney", 0), 120);
}
