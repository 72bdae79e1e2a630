/*
 * Runs the achievements book: its two-page spreads, the overlay on each page, the page buttons and
 * the buttons that lead to achievements. The viewer turns a page button's event or a horizontal
 * drag into a left page index, builds both pages and raises the page change that the buttons use
 * to pick their sprite. A page gets its lock image, index and overlay template from the viewer
 * before Animate, which either shows a seen page as settled or hides its elements and, if the
 * achievement is complete, plays the unlock. A stored flag per page index keeps the unlock from
 * replaying. Overlays tell one another through an event when a description opens, so that the
 * others close.
 */
#include "meta/achievements/AchievementsBook.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/data/Config.h"
#include "app/ui/PopupList.h"
#include "app/ui/PopupManager.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/EventSystem.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/MethodBinding.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/PlayerData.h"
#include "framework/debug/CheatFunction.h"
#include "meta/achievements/AchievementDefinition.h"
#include "meta/achievements/AchievementsTracker.h"
#include "meta/achievements/AchievementsWindow.h"

namespace {

// The animator's state names, compared as text: in the first a press opens the description, in the
// second a press closes it. They have to match the animator's own names, or presses do nothing.
constexpr const char* kIconState = "LockedAnimationPopup_Icon";
constexpr const char* kReopenState = "LockedAnimationPopup_Reopen";

engine::Color WithAlpha(engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

}  // namespace

void AchievementLockedOverlay::Describe(engine::FieldVisitor& v) {
    Component::Describe(v);
    v.Field("descriptionText", descriptionText);
    v.Field("progessionText", progessionText);
    v.Field("windowRectTransform", windowRectTransform);
    v.Field("button", button);
    v.Field("fillImage", fillImage);
}

void AchievementLockedOverlay::OnEnabled() {
    auto context = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = context;
    events.achievementDescriptionOpened.AddListener(
        KTN::Listener::Of(this, &AchievementLockedOverlay::OnDescriptionOpened));
}

void AchievementLockedOverlay::OnDisabled() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void AchievementLockedOverlay::SetAchievementDefinition(
    const Achievements::AchievementDefinition* definition) {
    // Without a definition the texts and the fill keep what the template had.
    if (!definition) return;
    if (descriptionText) descriptionText->text = definition->achievedDescription;
    if (progessionText)
        progessionText->text =
            fmt::format("{:.0f}/{}", definition->Completion * definition->occurenceCount / 100.0,
                        definition->occurenceCount);
    if (fillImage) fillImage->SetFillAmount(static_cast<float>(definition->Completion / 100.0));
}

bool AchievementLockedOverlay::InState(const char* state) const {
    const engine::Animator* animator = GetSceneObject()->GetComponent<engine::Animator>();
    // Without an animator the answer is false for any state, so the overlay ignores presses.
    return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(state);
}

void AchievementLockedOverlay::Trigger(const char* name) {
    if (engine::Animator* animator = GetSceneObject()->GetComponent<engine::Animator>())
        animator->SetTrigger(name);
}

void AchievementLockedOverlay::StartAsUnlocked() {
    Trigger("start_unlocked");
}

void AchievementLockedOverlay::StartAsLocked() {
    Trigger("start_locked");
}

void AchievementLockedOverlay::PlayUnlock() {
    Trigger("unlock");
}

// Acts only in the two resting states; a press while the animator is in another state is ignored.
void AchievementLockedOverlay::OnButtonPressed() {
    if (InState(kReopenState)) {
        Trigger("close");
    } else if (InState(kIconState)) {
        Trigger("open");
        KTN::GameEventSystem::Events().achievementDescriptionOpened.Invoke(index);
    }
}

void AchievementLockedOverlay::OnDescriptionOpened(int page) {
    // The overlay that raised the event hears it as well; the index test keeps it from closing
    // itself.
    if (page != index && InState(kReopenState)) Trigger("close");
}

void AchievementLockedOverlay::OnFrame() {
    const engine::Runtime* runtime = engine::Runtime::TryCurrent();
    if (!runtime || !const_cast<engine::Runtime*>(runtime)->GetInput().PointerDown()) return;
    // While the event system has a selected object the press is left to it, so pressing the
    // overlay's own button does not also close it from here.
    if (engine::EventSystem::current().currentSelected()) return;
    if (InState(kReopenState)) Trigger("close");
}

void AchievementPage::BookPageElement::Describe(engine::FieldVisitor& v) {
    v.Field("targetGraphic", targetGraphic);
    v.Field("appearTime", appearTime);
    v.Field("fadeTime", fadeTime);
}

void AchievementPage::Describe(engine::FieldVisitor& v) {
    KTN::KTNComponent::Describe(v);
    v.Field("apparitionOrder", apparitionOrder);
    v.Field("achievementAnchor", achievementAnchor);
    v.Field("achievementDefinition", achievementDefinition);
}

// Has to come before Animate, which reads `locked` and then adds the overlay below this object.
// Run afterwards, the loop would switch off the overlay's raycasts too, and its button could not
// be pressed.
void AchievementPage::OnEnabled() {
    locked = !achievementDefinition || !achievementDefinition->Completed();
    for (engine::Graphic* graphic : GetSceneObject()->GetComponentsInChildren<engine::Graphic>(true))
        graphic->raycastTarget = false;
}

void AchievementPage::OnDisabled() {
    // The overlay may already be gone; the reference then gives null and nothing is destroyed.
    if (AchievementLockedOverlay* shown = overlay.Get()) engine::Destroy(shown->GetSceneObject());
}

bool AchievementPage::HasSeenPage() const {
    return Achievements::AchievementsTracker::HasSeenPage(pageIndex);
}

void AchievementPage::InitializeElement(BookPageElement& element) {
    if (!element.targetGraphic) return;
    // The original color is kept before the alpha is cleared, because AnimateElement fades towards
    // it and restores it at the end.
    element._initialColor = element.targetGraphic->color;
    element.targetGraphic->color = WithAlpha(element._initialColor, 0.0f);
}

// Needs pageIndex, pageLockImage and overlayTemplate set by the caller. Without a template the
// page still animates, with no overlay.
void AchievementPage::Animate() {
    if (overlayTemplate) {
        overlay = engine::Instantiate(overlayTemplate, GetTransform());
        if (AchievementLockedOverlay* made = overlay.Get()) {
            made->index = pageIndex;
            made->SetAchievementDefinition(achievementDefinition);
        }
    }
    AchievementLockedOverlay* shown = overlay.Get();
    // A seen page skips the animation: the lock is hidden, the elements keep their colors and the
    // overlay goes straight to its anchor.
    if (HasSeenPage()) {
        if (pageLockImage) pageLockImage->GetSceneObject()->SetActive(false);
        if (shown) {
            shown->StartAsUnlocked();
            if (achievementAnchor)
                shown->GetTransform()->localPosition = achievementAnchor->GetTransform()->localPosition;
        }
        return;
    }
    if (shown) shown->StartAsLocked();
    // The elements turn invisible here and come back only through AnimateUnlockPage, so a page
    // whose achievement is incomplete keeps them hidden.
    for (BookPageElement& element : apparitionOrder) InitializeElement(element);
    // The routine begins with a half-second wait, which lets the rest of this method place the
    // overlay and set the lock's alpha before the routine reads them.
    if (!locked) StartRoutine(AnimateUnlockPage());
    if (shown) {
        const auto* lockRect =
            pageLockImage ? pageLockImage->GetSceneObject()->GetComponent<engine::RectTransform>() : nullptr;
        const glm::vec2 lockCentre = lockRect ? lockRect->rect().center() : glm::vec2(0.0f);
        const glm::vec2 windowCentre =
            shown->windowRectTransform ? shown->windowRectTransform->rect().center() : glm::vec2(0.0f);
        const auto* buttonRect =
            shown->button ? shown->button->GetSceneObject()->GetComponent<engine::RectTransform>() : nullptr;
        const glm::vec2 buttonPosition =
            buttonRect ? glm::vec2(buttonRect->rect().x, buttonRect->rect().y) : glm::vec2(0.0f);
        // Shifts the overlay so that its window centre plus the button's offset falls on the
        // lock's centre. With the lock at (100, 50), the window centre at (10, 20) and the button
        // at (5, 5), the result is (85, 25).
        const glm::vec2 at = lockCentre - (windowCentre + buttonPosition);
        shown->GetTransform()->localPosition = {at.x, at.y, 0.0f};
        if (auto* canvas = shown->GetSceneObject()->GetComponent<engine::Canvas>())
            canvas->overrideSorting = true;
        shown->GetTransform()->SetAsLastSibling();
    }
    if (pageLockImage) {
        pageLockImage->GetSceneObject()->SetActive(true);
        // This half alpha is where the fade in AnimateUnlockPage starts.
        pageLockImage->color = WithAlpha(pageLockImage->color, 0.5f);
    }
}

// Plays the steps in order: unlock, lock fade, overlay move to the anchor, element fades, seen
// flag. The page's objects are tested again after the waits, since they can disappear in between.
engine::Routine AchievementPage::AnimateUnlockPage() {
    co_await engine::WaitForSeconds{0.5f};
    if (pageLockImage) pageLockImage->GetSceneObject()->SetActive(true);
    if (AchievementLockedOverlay* shown = overlay.Get()) shown->PlayUnlock();
    // The lock fades out over a second while the overlay plays its unlock.
    const float startAlpha = pageLockImage ? pageLockImage->color.a : 0.0f;
    for (float t = 0.0f; t < 1.0f; t += engine::Time::DeltaTime()) {
        // Linear over one second: from a start alpha of 0.5, t = 0.25 gives 0.375.
        if (pageLockImage) pageLockImage->color = WithAlpha(pageLockImage->color, startAlpha * (1.0f - t));
        co_await engine::WaitForNextFrame{};
    }
    // The loop ends without drawing t = 1, so the last step to fully clear is made here.
    if (pageLockImage) pageLockImage->color = WithAlpha(pageLockImage->color, 0.0f);
    co_await engine::WaitForSeconds{0.5f};
    if (AchievementLockedOverlay* shown = overlay.Get(); shown && achievementAnchor) {
        const glm::vec3 from = shown->GetTransform()->localPosition;
        const glm::vec3 to = achievementAnchor->GetTransform()->localPosition;
        for (float t = 0.0f; t < 1.0f; t += engine::Time::DeltaTime()) {
            // The overlay can be destroyed between frames. Leaving here also skips the element
            // fades and the seen flag.
            if (!overlay.Get()) co_return;
            const glm::vec3 at = from + (to - from) * t;
            // Rounded to whole units during the move; the exact anchor position is set after the
            // loop.
            overlay->GetTransform()->localPosition = {std::round(at.x), std::round(at.y), std::round(at.z)};
            co_await engine::WaitForNextFrame{};
        }
        if (overlay.Get()) overlay->GetTransform()->localPosition = to;
    }
    for (const BookPageElement& element : apparitionOrder) StartRoutine(AnimateElement(element));
    // Stored only once the unlock has played this far, so a page closed earlier is not marked. The
    // element fades may still be running.
    KTN::PlayerData::SaveInt(Achievements::AchievementsTracker::SeenPageKey(pageIndex), 1);
}

// Takes the element by value, so the routine has its own copy across its waits. Both times are in
// milliseconds: an appearTime of 1500 waits 1.5 seconds.
engine::Routine AchievementPage::AnimateElement(BookPageElement element) {
    if (element.appearTime > 0) co_await engine::WaitForSeconds{element.appearTime / 1000.0f};
    if (!element.targetGraphic) co_return;
    // Counts whole milliseconds, so a frame of 16.7 ms adds 16. With a fadeTime of 400, a counter
    // of 100 gives an alpha of 0.25. A fadeTime of 0 skips the loop, and with it the division.
    for (int counter = 0; counter < element.fadeTime;
         counter += static_cast<int>(engine::Time::DeltaTime() * 1000.0f)) {
        element.targetGraphic->color = WithAlpha(
            element.InitialColor(), static_cast<float>(counter) / static_cast<float>(element.fadeTime));
        co_await engine::WaitForEndOfFrame{};
    }
    // Restores the full original color, including an alpha below 1.
    element.targetGraphic->color = element.InitialColor();
}

#if GAME_DEVELOPMENT
void AchievementPage::SetAllPagesAsNotSeen() {
    // Covers page indexes 0 to 19, so the bound has to stay at or above the number of pages.
    for (int i = 0; i < 20; ++i)
        KTN::PlayerData::SaveInt(Achievements::AchievementsTracker::SeenPageKey(i), 0);
}

void AchievementPage::Reflect(engine::Reflection<AchievementPage>& r) {
    r.Add(KTN::Cheat(engine::StaticMethod("SetAllPagesAsNotSeen", &AchievementPage::SetAllPagesAsNotSeen),
                     KTN::CheatCategory::Data));
}
#endif

void AchievementsViewer::Describe(engine::FieldVisitor& v) {
    Component::Describe(v);
    v.Field("leftPageParent", leftPageParent);
    v.Field("rightPageParent", rightPageParent);
    v.Field("leftPageMask", leftPageMask);
    v.Field("rightPageMask", rightPageMask);
    v.Field("pages", pages);
    v.Field("dragThreshold", dragThreshold);
}

void AchievementsViewer::OnEnabled() {
    OpenPagesAtLeftIndex(0);
    {
        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = context;
        events.achievementBookButtonPressed.AddListener(
            KTN::Listener::Of(this, &AchievementsViewer::OnButtonPressed));
    }
    if (pages.size() % 2 != 0) engine::Debug::LogError("The number of pages in thebook must be even !");
}

void AchievementsViewer::OnDisabled() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void AchievementsViewer::OnButtonPressed(int index) {
    // Buttons count spreads, not pages: button 3 opens pages 6 and 7.
    OpenPagesAtLeftIndex(2 * index);
}

void AchievementsViewer::OpenPagesAtLeftIndex(int leftIndex) {
    const int count = static_cast<int>(pages.size());
    // Keeps a whole spread in range: with 10 pages, asking for 10 gives 8 and asking for -2 gives
    // 0, so a drag past either end reopens the same spread. An empty book gives -2, and
    // OpenPageAtIndex then opens nothing.
    const int index = std::min(std::max(leftIndex, 0), count - 2);
    currentLeftPageIndex = index;
    OpenPageAtIndex(index);
    OpenPageAtIndex(index + 1);
    // Sends the spread number, the same numbering the page buttons use: left page 6 is spread 3.
    KTN::GameEventSystem::Events().achievementBookPageChange.Invoke(index / 2);
}

void AchievementsViewer::OpenPageAtIndex(int index) {
    if (index < 0 || index >= static_cast<int>(pages.size())) return;
    // Even indexes go to the left side and odd ones to the right, which relies on the left index
    // of a spread being even.
    const bool right = index % 2 == 1;
    AchievementPage* page =
        OpenPage(pages[static_cast<size_t>(index)], right ? rightPageParent : leftPageParent);
    if (page) {
        // These fields have to be set before Animate, which uses the lock image, the index and the
        // overlay template at once.
        page->pageLockImage = right ? rightPageMask : leftPageMask;
        page->pageIndex = index;
        if (const AchievementsWindow* window = GetSceneObject()->GetComponentInParent<AchievementsWindow>())
            page->overlayTemplate = window->achievementLockedTemplate;
        page->Animate();
    }
    // Forgets a drag begun on the old spread, so its release does not turn the page again.
    hasStartedDrag = false;
}

AchievementPage* AchievementsViewer::OpenPage(const AchievementPage* pageTemplate,
                                              engine::Transform* parent) {
    if (!parent) parent = leftPageParent;
    if (!parent || !pageTemplate) return nullptr;
    // Walks a copy of the child list, so destroying a child cannot disturb the iteration.
    for (engine::Transform* child : std::vector<engine::Transform*>(parent->Children()))
        engine::Destroy(child->GetSceneObject());
    AchievementPage* page = engine::Instantiate(pageTemplate, parent);
    if (!page) return nullptr;
    const auto* parentRect = parent->GetSceneObject()->GetComponent<engine::RectTransform>();
    const auto* pageRect = page->GetSceneObject()->GetComponent<engine::RectTransform>();
    const float pageWidth = pageRect ? pageRect->rect().width : 0.0f;
    // Fits the page to its parent's width and applies the same factor to the height: a parent 500
    // wide and a page 1000 wide give 0.5. Without a usable width the scale stays 1.
    const float scale = parentRect && pageWidth > 0.0f ? parentRect->rect().width / pageWidth : 1.0f;
    page->GetTransform()->localScale = glm::vec3(scale);
    page->GetTransform()->localPosition = glm::vec3(0.0f);
    return page;
}

void AchievementsViewer::OnFrame() {
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    if (!runtime) return;
    const engine::Input& input = runtime->GetInput();
    if (input.PointerDown()) {
        hasStartedDrag = true;
        startTouchPositinon = input.PointerPosition();
    } else if (input.PointerUp() && hasStartedDrag) {
        hasStartedDrag = false;
        const float dx = input.PointerPosition().x - startTouchPositinon.x;
        // A drag to the right goes back one spread, to the left forward. With a threshold of 100
        // and left page 4, a move of 120 opens page 2 and one of -120 opens page 6; exactly 100
        // does nothing.
        if (std::fabs(dx) > dragThreshold)
            OpenPagesAtLeftIndex(dx > 0.0f ? currentLeftPageIndex - 2 : currentLeftPageIndex + 2);
    }
}

void AchievementChangePageButton::Describe(engine::FieldVisitor& v) {
    Component::Describe(v);
    v.Field("normalSprite", normalSprite);
    v.Field("selectedSprite", selectedSprite);
    v.Field("index", index);
}

void AchievementChangePageButton::OnEnabled() {
    targetImage = GetSceneObject()->GetComponent<engine::Image>();
    {
        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = context;
        events.achievementBookPageChange.AddListener(
            KTN::Listener::Of(this, &AchievementChangePageButton::OnPageChange));
    }
    // The viewer opens at spread 0 and may have raised its page change before this button
    // listened, so the first button is marked without waiting for the event.
    if (targetImage) targetImage->sprite = index == 0 ? selectedSprite : normalSprite;
}

void AchievementChangePageButton::OnDisabled() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void AchievementChangePageButton::OnPageChange(int page) {
    if (targetImage) targetImage->sprite = page == index ? selectedSprite : normalSprite;
}

// Changes no sprite itself: the viewer opens the spread and answers with the page change, which
// then updates the buttons.
void AchievementChangePageButton::OnButtonPressed() {
    KTN::GameEventSystem::Events().achievementBookButtonPressed.Invoke(index);
}

void AchievementsButton::Describe(engine::FieldVisitor& v) {
    Component::Describe(v);
    v.Field("androidSprite", androidSprite);
    v.Field("iosSprite", iosSprite);
    v.Field("buttonImage", buttonImage);
}

void AchievementsButton::OnCreated() {
    // The platform's achievements screen exists only on the phones; this build runs on neither, and an
    // edition without SDKs has no game services.
    GetSceneObject()->SetActive(false);
}

void AchievementsButton::OnButtonClick() {
    Achievements::AchievementsTracker::ShowAchievementsUI();
}

void AchievementsWindowButton::OnPressed() {
    const KTN::PopupList* list = KTN::PopupManager::popupList();
    // Does nothing while the popup list or its achievements window entry is absent.
    if (list && list->achievementsWindow) KTN::PopupManager::PopWindow(list->achievementsWindow);
}

void AchievementsWindowButton::Reflect(engine::Reflection<AchievementsWindowButton>& r) {
    // Reflected so that the press handler can be found by its name.
    r.Add(engine::Method("OnPressed", &AchievementsWindowButton::OnPressed));
}
