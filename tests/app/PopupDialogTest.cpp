/*
 * Covers three dialogs: one with a button per choice, the delete dialog with two buttons of its
 * own, and the input dialog with a text field. MakeDialog brings a template to life, Init passes
 * the texts and a callback that stores the chosen index in `answers`, and the tests invoke onClick
 * directly, without a pointer. The order of `answers` thus shows which index each button reports.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "app/ui/DeleteDialogPopup.h"
#include "app/ui/RichTextInputDialog.h"
#include "app/ui/RichTextPopupDialog.h"
#include "engine/Button.h"
#include "engine/InputField.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "tools/CheatManager.h"

namespace {

class PopupDialogTest : public MenuFixture {
protected:
    // The fixture's dialog template made live: a close button first, the title and message, and one
    // choice button under "Buttons".
    template <class T>
    T* MakeDialog() {
        T* dialog = DialogTemplate<T>("Dialog");
        dialog->GetSceneObject()->SetActive(true);
        // Takes the first button found, inactive ones included, so the close button has to precede
        // the choices in the template. The `template` keyword is needed because the type of
        // `dialog` depends on T.
        closeButton = dialog->GetSceneObject()->template GetComponentInChildren<engine::Button>(true);
        return dialog;
    }

    // Replaced by each MakeDialog call, so it belongs to the dialog made last.
    engine::Button* closeButton = nullptr;
    std::vector<int> answers;
};

}  // namespace

TEST_F(PopupDialogTest, ChoicesAreTheTemplateAndCopiesCallingBackWithTheirIndex) {
    auto* dialog = MakeDialog<RichTextPopupDialog>();
    // Three labels meet one template button: it serves as the first choice and two copies make up
    // the rest.
    dialog->Init([this](int i) { answers.push_back(i); }, "Quit", "Sure?", {"No", "Yes", "Later"});
    EXPECT_EQ(dialog->title->GetComponent<engine::RichText>()->text, "Quit");
    const auto under = dialog->buttonsParent->GetSceneObject()->ChildObjects();
    ASSERT_EQ(under.size(), 3u);
    ASSERT_EQ(dialog->buttons.size(), 3u);
    const std::vector<std::string> names = {"No", "Yes", "Later"};
    for (int i = 0; i < 3; ++i) {
        // List order and child order must agree, since the index given to the callback is the
        // position in the labels; each object is also renamed to its label.
        EXPECT_EQ(dialog->buttons[i]->GetSceneObject(), under[i]);
        EXPECT_EQ(under[i]->GetName(), names[i]);
        EXPECT_EQ(Label(dialog->buttons[i]), names[i]);
        dialog->buttons[i]->onClick.Invoke();
    }
    EXPECT_EQ(answers, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(dialog->GetSceneObject()->ActiveSelf()) << "a choice only calls back";

    closeButton->onClick.Invoke();
    EXPECT_FALSE(dialog->GetSceneObject()->ActiveSelf()) << "the dialog's first button closes it";
    // Checked on a choice button, not on the close button, to show that closing the dialog cleans
    // up the others.
    EXPECT_EQ(dialog->buttons[1]->onClick.Count(), 0u) << "closing drops the choices' listeners";
}

TEST_F(PopupDialogTest, DeleteDialogKeepsItsOwnButtonsAndIgnoresTheKeys) {
    auto* dialog = MakeDialog<DeleteDialogPopup>();
    dialog->noButton = LabelledButton(dialog->GetSceneObject(), "NoButton", "Keep");
    dialog->yesButton = LabelledButton(dialog->GetSceneObject(), "YesButton", "Delete");
    // Three labels are passed on purpose: the dialog still has two buttons and keeps their texts
    // and names.
    dialog->Init([this](int i) { answers.push_back(i); }, "Delete", "Sure?", {"A", "B", "C"});
    ASSERT_EQ(dialog->buttons.size(), 2u);
    dialog->yesButton->onClick.Invoke();
    dialog->noButton->onClick.Invoke();
    // Yes was invoked first and reports 1, no reports 0, so the index does not depend on the order
    // of clicks.
    EXPECT_EQ(answers, (std::vector<int>{1, 0}));
    EXPECT_EQ(Label(dialog->noButton), "Keep");
    EXPECT_EQ(dialog->yesButton->GetSceneObject()->GetName(), "YesButton");
    // The one child is the template button itself.
    EXPECT_EQ(dialog->buttonsParent->GetSceneObject()->ChildObjects().size(), 1u) << "no copies made";
}

TEST_F(PopupDialogTest, InputDialogShowsItsPlaceholderAndTurnsTheCheatShortcutsOffWhileOpen) {
    auto* dialog = MakeDialog<RichTextInputDialog>();
    dialog->placeHolder =
        engine::SceneObject::Create("Placeholder", dialog->GetSceneObject()->GetTransform());
    dialog->placeHolder->AddComponent<engine::RichText>();
    dialog->field = engine::SceneObject::Create("Field", dialog->GetSceneObject()->GetTransform())
                        ->AddComponent<engine::InputField>();
    dialog->placeHolderText = "Enter name...";
    dialog->Open();
    // The 8 is the length limit: "A name far too long" is cut to its first eight characters,
    // spaces included, giving "A name f".
    dialog->Init([this](int i) { answers.push_back(i); }, "Name", "", 8, {"Ok"});
    EXPECT_EQ(dialog->placeHolder->GetComponent<engine::RichText>()->text, "Enter name...");
    dialog->Text("A name far too long");
    EXPECT_EQ(dialog->Text(), "A name f");
    int validated = 0;
    dialog->SetValidation([&validated](const std::string&) { ++validated; });
#if GAME_DEVELOPMENT
    EXPECT_FALSE(KTN::BaseCheatManager::keysActive());
#endif
    dialog->Close();
    // Changes the value after closing; a validation listener still attached would raise the count.
    dialog->Text("Other");
    EXPECT_EQ(validated, 0) << "its value listeners go when it closes";
#if GAME_DEVELOPMENT
    EXPECT_TRUE(KTN::BaseCheatManager::keysActive());
    // The setting is static and shared by the dialogs. Closing must put back the value found at
    // opening, here false, instead of simply switching the shortcuts on.
    KTN::BaseCheatManager::keysActive(false);  // an earlier off state is restored too
    auto* second = MakeDialog<RichTextInputDialog>();
    second->Open();
    second->Close();
    EXPECT_FALSE(KTN::BaseCheatManager::keysActive());
#endif
}
