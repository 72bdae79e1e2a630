/*
 * Fills a horizontal scroll with numbered achievement items and moves between its pages. Init
 * builds the items through FillScroll, and each item then places itself one frame later in its own
 * routine. SwitchPage only picks a page and a target position; OnFrame does the moving, a fraction
 * of the remaining way per frame, until it snaps to the target. currentPage belongs to SwitchPage,
 * while the chapter label follows the scroll's own page whenever a scroll is set.
 */
#include "meta/achievements/AchievementsPopup.h"

#include <algorithm>
#include <cstdlib>

#include "app/ui/BasePopupDialog.h"
#include "app/ui/HorizontalScroll.h"
#include "app/ui/ScrollObject.h"
#include "engine/Button.h"
#include "engine/FieldVisitor.h"
#include "engine/Layout.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "meta/shop/Shop.h"
#include "meta/worldmap/LockedDialog.h"

void AchievementItem::Describe(engine::FieldVisitor& v) {
    Component::Describe(v);
    v.Field("achievementImage", achievementImage);
    v.Field("achievementTitle", achievementTitle);
    v.Field("rect", rect);
    v.Field("button", button);
    v.Field("achieventHolder", achieventHolder);
    v.Field("ScrollObject", ScrollObject);
}

// Run it once per item, since each call adds a click listener and starts the placing routine. The
// number is stored before the title and the routine, which both depend on it.
void AchievementItem::Init(engine::RectTransform* parent, AchievementsPopup* /*achievementsPopup*/,
                           int itemNumber) {
    if (parent) GetTransform()->SetParent(parent->GetTransform(), false);
    GetTransform()->localScale = glm::vec3(1.0f);
    number = itemNumber;
    if (achievementTitle) achievementTitle->text = "Achievement #" + std::to_string(number);
    if (button) button->onClick.AddListener<&AchievementItem::Click>(this);
    StartRoutine(AlternateRoutine());
}

// The wait gives layout a frame to size the rects before their heights are read. With a rect 300
// high and a holder 200 high, an even item gets y = -(300 - 200) = -100, and its x is kept.
engine::Routine AchievementItem::AlternateRoutine() {
    co_await engine::WaitForNextFrame{};
    // Even numbers sit low, odd ones stay up, so the items alternate.
    if (number % 2 == 0 && rect && achieventHolder) {
        const glm::vec2 at = achieventHolder->anchoredPosition();
        achieventHolder->SetAnchoredPosition({at.x, -(rect->rect().height - achieventHolder->rect().height)});
    }
}

// A click while lockedDialog still refers to a dialog is ignored, so repeated clicks do not stack
// dialogs. The close callback uses this item's lockedDialog, so the item has to outlive the
// dialog's callback.
void AchievementItem::Click() {
    if (!locked || lockedDialog) return;
    LockedDialog::Open(
        lockedDialog, "Achievement is locked", "This achievement is locked",
        [this](int) { LockedDialog::Close(lockedDialog); }, "Shop");
}

void AchievementsPopup::Describe(engine::FieldVisitor& v) {
    PopupBaseWindow::Describe(v);
    v.Field("itemTemplate", itemTemplate);
    v.Field("container", container);
    v.Field("scrollContainer", scrollContainer);
    v.Field("chapterText", chapterText);
    v.Field("scrollSize", scrollSize);
    v.Field("pagesCount", pagesCount);
    v.Field("playButton", playButton);
    v.Field("backButton", backButton);
    v.Field("contentScrollRect", contentScrollRect);
    v.Field("scrollDecelerationRate", scrollDecelerationRate);
    v.Field("scrollMaskImage", scrollMaskImage);
    v.Field("horizontalScroll", horizontalScroll);
}

void AchievementsPopup::Init() {
    GetTransform()->localScale = glm::vec3(1.0f);
    currentPage = 0;
    FillScroll();
    if (playButton) playButton->onClick.AddListener<&AchievementsPopup::OnPlayButtonClicked>(this);
}

// Creates scrollSize * pagesCount items, which is 32 with the defaults of 4 and 8. Titles count
// from 1 and scroll ids and object names from 0, so "Achievement #1" has id 0. Items are appended
// to achieventItems, so a second call would add another full set.
void AchievementsPopup::FillScroll() {
    if (!itemTemplate) return;
    std::vector<::ScrollObject*> scrollObjects;
    for (int i = 0; i < scrollSize * pagesCount; ++i) {
        AchievementItem* item = engine::Instantiate(itemTemplate);
        if (!item) continue;
        item->Init(container, nullptr, i + 1);
        achieventItems.push_back(item);
        // Items without a ScrollObject still appear in the container but are not handed to the
        // scroll. The id stays the item's index, so ids can have gaps.
        if (item->ScrollObject) {
            item->ScrollObject->Id = i;
            scrollObjects.push_back(item->ScrollObject);
        }
        item->GetSceneObject()->SetName(std::to_string(i));
    }
    if (horizontalScroll) horizontalScroll->Init(scrollObjects);
}

void AchievementsPopup::OnFrame() {
    PopupBaseWindow::OnFrame();
    if (_lerp && container) {
        const glm::vec2 at = container->anchoredPosition();
        // The cap at 1 keeps a long frame from overshooting. At rate 10, a frame of 0.02 s covers
        // 0.2 of the remaining way, while one of 0.25 s would give 2.5 and is cut to 1, landing on
        // the target.
        const float factor = std::min(scrollDecelerationRate * engine::Time::DeltaTime(), 1.0f);
        const glm::vec2 next = at + (_lerpTo - at) * factor;
        const glm::vec2 left = _lerpTo - next;
        // Compares squared lengths, so 0.25 means closer than 0.5 units. Without the snap the
        // steps would keep shrinking and _lerp would stay set; clearing the velocity keeps
        // leftover scroll motion from pulling the container off the target.
        if (left.x * left.x + left.y * left.y < 0.25f) {
            container->SetAnchoredPosition(_lerpTo);
            _lerp = false;
            if (contentScrollRect) contentScrollRect->velocity = glm::vec2(0.0f);
        } else {
            container->SetAnchoredPosition(next);
        }
    }
    if (chapterText && horizontalScroll)
        chapterText->text = "Chapter " + std::to_string(horizontalScroll->CurrentPage() + 1);
}

// A step past either end is ignored and leaves the page, target and label as they were. The target
// is absolute, not relative to the current position, so calling again during a move simply
// redirects it.
void AchievementsPopup::SwitchPage(bool right) {
    const int next = currentPage + (right ? 1 : -1);
    if (next < 0 || next >= pagesCount) return;
    currentPage = next;
    const engine::GridLayout* grid =
        container ? container->GetSceneObject()->GetComponent<engine::GridLayout>() : nullptr;
    const float width = container ? container->rect().width : 0.0f;
    const float spacing = grid ? grid->spacing.x : 0.0f;
    const float y = container ? container->anchoredPosition().y : 0.0f;
    // Pages lie to the left as negative x. With a width of 1000 and a spacing of 20, page 2 is at
    // -(1000 + 20) * 2 = -2040.
    _lerpTo = {-(width + spacing) * static_cast<float>(currentPage), y};
    _lerp = true;
    if (chapterText) chapterText->text = "Chapter " + std::to_string(currentPage + 1);
}

// Activates the items in [first, end) and deactivates the others. On page 1 with scrollSize 4,
// shift 0 shows indexes 4 to 7, shift 4 shows 4 to 11 and shift -4 shows 8 to 11.
void AchievementsPopup::UpdateUpgradeItemsVisibility(int shift) {
    const int first = currentPage * scrollSize + (shift < 0 ? std::abs(shift) : 0);
    const int end = scrollSize + currentPage * scrollSize + std::abs(shift);
    for (int i = 0; i < static_cast<int>(achieventItems.size()); ++i)
        if (achieventItems[i]) achieventItems[i]->GetSceneObject()->SetActive(i >= first && i < end);
}

void AchievementsPopup::StartLevel() {
    if (Shop* shop = Shop::Instance()) shop->OnShopPlayButtonPressed();
}

void AchievementsPopup::OnPlayButtonClicked() {
    Close();
}
