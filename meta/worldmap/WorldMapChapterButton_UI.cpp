/*
 * Shows a chapter's number, its star total and its locked or unlocked look, and passes taps on.
 * The first frame finds the main screen and fills the labels and the total; the two looks are
 * switched from outside through SetForLockedLevel and SetForUnlockedLevel. A tap on an open
 * chapter goes to the main screen, and a tap on a locked one opens a dialog held in lockedDialog
 * until its answer.
 */
#include "meta/worldmap/WorldMapChapterButton_UI.h"

#include <string>

#include "app/localization/Localization.h"
#include "engine/FieldVisitor.h"
#include "engine/MethodBinding.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "framework/GameEventSystem.h"
#include "hud/FillImage.h"
#include "meta/mainscreen/MainScreenController.h"
#include "meta/worldmap/LockedDialog.h"
#include "meta/worldmap/WorldMapDayButton_UI.h"

void WorldMapChapterButton_UI::Reflect(engine::Reflection<WorldMapChapterButton_UI>& r) {
    r.Add(engine::Method("OnButtonClicked", &WorldMapChapterButton_UI::OnButtonClicked, {"chapter"}));
    r.Add(engine::Method("OnButtonLockedClicked", &WorldMapChapterButton_UI::OnButtonLockedClicked));
}

// The main screen, the open dialog and the collected nodes are found at run time and are not
// visited here.
void WorldMapChapterButton_UI::Describe(engine::FieldVisitor& v) {
    KTNComponent::Describe(v);
    v.Field("levelButtonsParent", levelButtonsParent);
    v.Field("chapterNumber", chapterNumber);
    v.Field("lockedButton", lockedButton);
    v.Field("unlockedButton", unlockedButton);
    v.Field("starsFillImage", starsFillImage);
    v.Field("starsText", starsText);
    v.Field("chapterNumberUnlocked", chapterNumberUnlocked);
    v.Field("chapterNumberLocked", chapterNumberLocked);
    v.Field("nextChaptersUnlockDelay", nextChaptersUnlockDelay);
    v.Field("openPlayMenuDelay", openPlayMenuDelay);
}

engine::Routine WorldMapChapterButton_UI::OnFirstFrame() {
    screenController = GetSceneObject()->GetComponentInParent<MainScreenController>();
    const std::string label = "Chapter " + std::to_string(chapterNumber);
    for (engine::RichText* text : {chapterNumberUnlocked.Get(), chapterNumberLocked.Get()})
        if (text) text->text = label;
    InitStarCount();
    return KTNComponent::OnFirstFrame();
}

// Can be called again to refresh the total, since the node list is rebuilt each time. Without a
// parent for the nodes, the text and the fill keep what they had.
void WorldMapChapterButton_UI::InitStarCount() {
    engine::Transform* parent = levelButtonsParent.Get();
    if (parent == nullptr) return;
    levelButtons.clear();
    int reached = 0;
    for (WorldMapDayButton_UI* node :
         parent->GetSceneObject()->GetComponentsInChildren<WorldMapDayButton_UI>(true)) {
        levelButtons.emplace_back(node);
        // GetLevelResult loads the stored result on demand, so the count does not depend on the
        // nodes having run their Init.
        if (const auto& result = node->GetLevelResult()) reached += result->starsReached;
    }
    // Ten nodes give 30 possible stars; with 17 reached the text reads "17/30" and the fill is
    // about 0.57. No nodes give "0/0" and an empty fill, without dividing by zero.
    const int possible = static_cast<int>(levelButtons.size()) * 3;
    if (FillImage* fill = starsFillImage.Get())
        fill->Fill(possible > 0 ? static_cast<float>(reached) / static_cast<float>(possible) : 0.0f);
    if (engine::RichText* text = starsText.Get())
        text->text = std::to_string(reached) + "/" + std::to_string(possible);
}

void WorldMapChapterButton_UI::SetForLockedLevel() {
    if (lockedButton) lockedButton->SetActive(true);
    if (unlockedButton) unlockedButton->SetActive(false);
}

// The star count passed in is ignored, because InitStarCount works out the total from the nodes.
void WorldMapChapterButton_UI::SetForUnlockedLevel(int /*stars*/) {
    if (lockedButton) lockedButton->SetActive(false);
    if (unlockedButton) unlockedButton->SetActive(true);
}

void WorldMapChapterButton_UI::OnDestroyed() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void WorldMapChapterButton_UI::OnButtonClicked(int chapter) {
    if (MainScreenController* screen = screenController.Get()) screen->OnChapterClick(chapter);
}

// The answer callback holds a reference that can go empty instead of a bare pointer, so an answer
// given after the button is destroyed does nothing.
void WorldMapChapterButton_UI::OnButtonLockedClicked() {
    // The message is localized here and once more by the dialog; an untranslated text shows as written.
    LockedDialog::Open(lockedDialog, "Chapter is locked",
                       KTN::Localization::Localize("worldMap_completePrevious"),
                       [self = engine::Ref<WorldMapChapterButton_UI>(this)](int answer) {
                           if (WorldMapChapterButton_UI* button = self.Get())
                               button->OnLockedDialogAnswer(answer);
                       });
}

void WorldMapChapterButton_UI::OnLockedDialogAnswer(int /*index*/) {
    LockedDialog::Close(lockedDialog);
}
