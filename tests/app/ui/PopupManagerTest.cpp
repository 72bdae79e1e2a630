/*
 * Opens and closes popups through the popup manager and checks the stack it keeps, listed from the
 * bottom up. The blocker is an entry of that stack like any popup, so its place is compared
 * together with theirs. Sibling indices, canvas states and the pointer manager's blocker bit are
 * checked beside the stack, because they have to change along with it. Most tests open clones of
 * the fixture's templates; the last ones work without content and with the game's own.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/AppFixture.h"
#include "app/shell/PauseMenu.h"
#include "app/shell/ProfileWindow.h"
#include "app/shell/SettingsMenu.h"
#include "app/ui/PointerManager.h"
#include "app/ui/PopupList.h"
#include "app/ui/PopupManager.h"
#include "app/ui/RichTextPopupDialog.h"
#include "app/ui/UI_Blocker.h"
#include "engine/Canvas.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "hud/ResultScreenPopup.h"
#include "meta/CreditsPopup.h"
#include "support/InterfaceBuilder.h"

using KTN::PopupManager;

namespace {

// The fixture's popup list: a plain dialog, a menu that uses the blocker, a full-screen window, a reusable
// menu, and the blocker, under a main canvas, with the scene's pointer manager.
class Popups : public AppFixture, protected InterfaceBuilder {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        mainCanvas = MainCanvas();
        pointer = engine::SceneObject::Create("Pointer")->AddComponent<KTN::PointerManager>();
        list = PopupManager::popupList();
        ASSERT_NE(list, nullptr);
    }
    // Opens a clone of the template and runs one frame, so the checks that follow see the popup
    // after an update.
    template <class T>
    T* Pop(T* windowTemplate) {
        T* popup = PopupManager::PopWindow(windowTemplate);
        runtime->Step(0.1f);
        return popup;
    }
    std::vector<KTN::PopupBaseWindow*> Stack() const { return PopupManager::stack(); }
    int Sibling(const engine::Component* c) const { return c->GetTransform()->GetSiblingIndex(); }

    engine::Canvas* mainCanvas = nullptr;
    KTN::PointerManager* pointer = nullptr;
    KTN::PopupList* list = nullptr;
};

}  // namespace

// With two users of the blocker the stack is first, blocker, second: the one blocker covers the
// lower menu and leaves the upper one free.
TEST_F(Popups, TheBlockerLiesDirectlyUnderTheTopmostPopupThatUsesIt) {
    auto* first = Pop(list->pauseMenu);
    auto* second = Pop(list->pauseMenu);
    KTN::UI_Blocker* blocker = PopupManager::GetBlocker();
    ASSERT_NE(blocker, nullptr);
    EXPECT_EQ(Stack(), (std::vector<KTN::PopupBaseWindow*>{first, blocker, second}));
    EXPECT_EQ(Sibling(blocker), Sibling(second) - 1);
    EXPECT_EQ(blocker->GetTransform()->GetParent(), mainCanvas->GetTransform());
    EXPECT_TRUE(pointer->IsBlockedBy(KTN::PointerManager::Blocker_UI));

    first->Close();  // the lower one: the upper one keeps the blocker
    // Removing the lower menu must not release the blocker, since the upper one still needs it. It
    // is now the bottom entry.
    EXPECT_EQ(Stack(), (std::vector<KTN::PopupBaseWindow*>{blocker, second}));
    EXPECT_EQ(Sibling(blocker), Sibling(second) - 1);
    EXPECT_TRUE(pointer->IsBlockedBy(KTN::PointerManager::Blocker_UI));

    second->Close();
    EXPECT_TRUE(Stack().empty());
    // With no user left the blocker is switched off but not destroyed, which is why the pointer
    // taken earlier can still be read here.
    EXPECT_FALSE(blocker->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(pointer->IsBlocked()) << "the blocker's close clears its bit";
}

// Before the close the blocker lies under the top menu, above the plain dialog. Afterwards it has
// to move down two places, past the dialog that doesn't use it, to lie under the remaining menu.
TEST_F(Popups, ClosingAnUpperPopupHandsTheBlockerBackToTheOneBelow) {
    auto* menu = Pop(list->pauseMenu);
    auto* plain = Pop(list->dialogPopup);
    auto* dialog = Pop(list->pauseMenu);
    KTN::UI_Blocker* blocker = PopupManager::GetBlocker();
    dialog->Close();
    EXPECT_EQ(Stack(), (std::vector<KTN::PopupBaseWindow*>{blocker, menu, plain}));
    EXPECT_EQ(Sibling(blocker), Sibling(menu) - 1);
    EXPECT_TRUE(blocker->GetSceneObject()->ActiveSelf());
}

// From the bottom up the stack is dialog, window, dialog, window. The top window hides the three
// below it; once it closes, the middle dialog and the lower window show again, while the lowest
// dialog stays hidden by that window.
TEST_F(Popups, AFullScreenPopupHidesTheCanvasesUnderItDownToTheNextFullScreenOne) {
    auto* lowest = Pop(list->dialogPopup);
    auto* lowerFull = Pop(list->profileWindow);
    auto* middle = Pop(list->dialogPopup);
    auto* upperFull = Pop(list->profileWindow);
    for (KTN::PopupBaseWindow* hidden : std::vector<KTN::PopupBaseWindow*>{lowest, lowerFull, middle})
        EXPECT_FALSE(hidden->canvas()->IsEnabled());
    EXPECT_TRUE(upperFull->canvas()->IsEnabled());

    upperFull->Close();
    EXPECT_TRUE(middle->canvas()->IsEnabled());
    EXPECT_TRUE(lowerFull->canvas()->IsEnabled());
    EXPECT_FALSE(lowest->canvas()->IsEnabled()) << "still under the lower full-screen popup";
}

// A reusable template yields the same instance while it is open, so the second opening returns the
// first pointer. Its old entry has to leave the stack: the result is plain, first and not first,
// plain, first.
TEST_F(Popups, AnActiveReusablePopupWarnsAndIsStackedOnceOnTop) {
    auto* first = Pop(list->SettingsMenu);
    auto* plain = Pop(list->dialogPopup);
    // Capturing starts after the first opening, so the single warning counted below belongs to the
    // second one.
    engine::LogCapture capture;
    auto* again = Pop(list->SettingsMenu);
    EXPECT_EQ(again, first);
    EXPECT_EQ(capture.Count(engine::LogType::Warning, "Reusing an already active Popup (Reusable(Clone))."),
              1);
    EXPECT_EQ(Stack(), (std::vector<KTN::PopupBaseWindow*>{plain, first}));
    EXPECT_GT(Sibling(first), Sibling(plain));
}

namespace {
// A popup that stays above the blocker.
class OverTheBlocker : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(OverTheBlocker, KTN::PopupBaseWindow)
    bool UnBlocable() const override { return true; }
};
}  // namespace

// The gauge opens first and would be covered as the lowest entry. When the menu brings in the
// blocker, the gauge is moved up between the blocker and the menu, while the plain dialog stays
// underneath.
TEST_F(Popups, PopupsThatCannotBeBlockedAreLiftedAboveTheBlocker) {
    // This type exists only in this test, so it is registered here before a component of it is
    // added.
    engine::TypeRegistry::Global().Register<OverTheBlocker>();
    engine::SceneObject* object = engine::SceneObject::Create("Gauge", mainCanvas->GetTransform());
    auto* gauge = object->AddComponent<OverTheBlocker>();
    gauge->Open();
    auto* plain = Pop(list->dialogPopup);
    auto* menu = Pop(list->pauseMenu);
    KTN::UI_Blocker* blocker = PopupManager::GetBlocker();
    EXPECT_EQ(Stack(), (std::vector<KTN::PopupBaseWindow*>{plain, blocker, gauge, menu}));
    EXPECT_GT(Sibling(gauge), Sibling(blocker));
}

TEST_F(Popups, ALevelClearEmptiesTheStackAndRemovesTheBlocker) {
    // References are kept in place of raw pointers because both objects are destroyed below, and a
    // reference can still be asked whether its object is there.
    engine::Ref<engine::SceneObject> menu = Pop(list->pauseMenu)->GetSceneObject();
    engine::Ref<engine::SceneObject> blocker = PopupManager::GetBlocker()->GetSceneObject();
    KTN::GameEventSystem::Events().onClearLevel.Invoke();
    // The stack is empty as soon as the event returns; the objects themselves are checked after a
    // frame has run.
    EXPECT_TRUE(Stack().empty());
    runtime->Step(0.1f);
    EXPECT_FALSE(menu.Get());
    EXPECT_FALSE(blocker.Get());
    EXPECT_TRUE(Stack().empty());
}

TEST_F(Popups, APopupDestroyedOnTheStackLeavesIt) {
    auto* plain = Pop(list->dialogPopup);
    auto* full = Pop(list->profileWindow);
    // The object is destroyed without Close, so the manager has to drop the entry and show the
    // canvas below again by itself. Otherwise the stack would keep a dead popup and the dialog
    // would stay hidden.
    engine::Destroy(full->GetSceneObject());
    runtime->Step(0.1f);
    EXPECT_EQ(Stack(), (std::vector<KTN::PopupBaseWindow*>{plain}));
    EXPECT_TRUE(plain->canvas()->IsEnabled());
}

TEST_F(Popups, TheOneTemplateOfATypeIsFoundInThePopupsFolder) {
    auto* menu = PopupManager::PopWindow<PauseMenu>();
    ASSERT_NE(menu, nullptr);
    // The name shows which template was found by type alone: the clone carries the template's name
    // with a suffix.
    EXPECT_EQ(menu->GetSceneObject()->GetName(), "BlockerUser(Clone)");
    try {
        // A type without a template is an error that throws, not a null result, and the message
        // names the type.
        PopupManager::PopWindow<CreditsPopup>();
        ADD_FAILURE() << "no credits template: expected a throw";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "No CreditsPopup found in Resources/Popups");
    }
}

// No content: neither the popup list nor a canvas.
class PopupsWithoutContent : public GameTestFixture {};

// Both lookups return null and log once: the missing list as an error, the missing canvas as a
// warning.
TEST_F(PopupsWithoutContent, MissingListAndCanvasAreReportedAndNothingIsMade) {
    engine::LogCapture capture;
    EXPECT_EQ(PopupManager::popupList(), nullptr);
    EXPECT_EQ(capture.Count(engine::LogType::Error, "Couldn't find popupList at Parameters/PopupList"), 1);
    EXPECT_EQ(PopupManager::FindMainCanvas(), nullptr);
    EXPECT_EQ(capture.Count(engine::LogType::Warning, "Failed to find MainCanvas"), 1);

    engine::SceneObject* other = engine::SceneObject::Create("Other");
    auto* anyCanvas = other->AddComponent<engine::Canvas>();
    // The argument permits a canvas of any name when no main canvas exists; the call without it,
    // above, shows the strict search.
    EXPECT_EQ(PopupManager::FindMainCanvas(true), anyCanvas) << "any canvas stands in";
    engine::SceneObject* named = engine::SceneObject::Create("MainCanvas");
    // The named object has no canvas of its own, so the search has to go on to its children. It
    // must also pass over the canvas on the other object, which was made earlier.
    auto* child = engine::SceneObject::Create("Child", named->GetTransform())->AddComponent<engine::Canvas>();
    EXPECT_EQ(PopupManager::FindMainCanvas(), child) << "by name, then the first canvas below it";
}

namespace {
class GamePopups : public GameTestFixture {
protected:
    // Set in the constructor, so the path is in place before the fixture's SetUp runs.
    GamePopups() { contentDir = GAME_CONTENT_DIR; }
};
}  // namespace

TEST_F(GamePopups, TheResultPopupComesOverTheGamesBlocker) {
    engine::SceneObject::Create("MainCanvas")->AddComponent<engine::Canvas>();
    // Capturing begins before the list is loaded, so the final count of zero covers loading the
    // content as well as opening the popup.
    engine::LogCapture capture;
    KTN::PopupList* list = PopupManager::popupList();
    ASSERT_NE(list, nullptr);
    auto* popup = PopupManager::PopWindow(list->endOfShiftPopup);
    ASSERT_NE(popup, nullptr);
    KTN::UI_Blocker* blocker = PopupManager::GetBlocker();
    ASSERT_NE(blocker, nullptr);
    EXPECT_NE(blocker->backgroundImage, nullptr);
    EXPECT_EQ(PopupManager::stack(), (std::vector<KTN::PopupBaseWindow*>{blocker, popup}));
    EXPECT_FLOAT_EQ(blocker->backgroundImage->color.a, 0.6f);
    EXPECT_EQ(capture.Count(engine::LogType::Warning) + capture.Count(engine::LogType::Error), 0);
}
