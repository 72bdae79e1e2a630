/*
 * Fills a paged scroll with one item per post and enlarges the unlocked picture the player taps.
 * Init takes the posts from DerezivaManager, builds the items and hands them to the scroll;
 * AnimateNewItems works on that same item list, so it has nothing to animate before Init. A tap
 * goes from an item through its owner to OnItemClick, which remembers the source picture for the
 * way back. OnFrame keeps the page label and the side masks in step with the scroll.
 */
#include "story/phone/PhoneDereziva.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/data/GameParameters.h"
#include "app/localization/Localization.h"
#include "app/ui/ScrollBase.h"
#include "app/ui/ScrollObject.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/MethodBinding.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "framework/SFX.h"
#include "framework/SFXSingletonPlayer.h"
#include "story/phone/DerezivaManager.h"
#include "story/phone/DerezivaSettings.h"

namespace ZEVPhone {

// Page.

void DerezivaPostItem::Describe(engine::FieldVisitor& v) {
    Component::Describe(v);
    v.Field("hashtagsText", hashtagsText);
    v.Field("unlockedGroup", unlockedGroup);
    v.Field("lockedGroup", lockedGroup);
    v.Field("picture", picture);
    v.Field("rect", rect);
    v.Field("unlockEffect", unlockEffect);
    v.Field("unlockSfx", unlockSfx);
    v.Field("unlockGlow", unlockGlow);
}

void DerezivaPostItem::Reflect(engine::Reflection<DerezivaPostItem>& r) {
    r.Add(engine::Method("OnClick", &DerezivaPostItem::OnClick));
}

// Reads the scene state and not the post, so the answer is also false while a parent of
// unlockedGroup is inactive.
bool DerezivaPostItem::Unlocked() const {
    const engine::SceneObject* group = unlockedGroup.Get();
    return group && group->ActiveInHierarchy();
}

void DerezivaPostItem::Init(const DerezivaPostInfo* postInfo, PhoneDereziva* dereziva,
                            engine::Transform* parent) {
    const bool unlocked = postInfo && postInfo->Unlocked;
    if (engine::TextGraphic* hashtags = hashtagsText.Get())
        hashtags->text = postInfo ? KTN::Localization::Localize(postInfo->Hashtags) : std::string();
    if (engine::Image* image = picture.Get()) image->sprite = postInfo ? postInfo->PictureSprite : nullptr;
    if (engine::SceneObject* group = unlockedGroup.Get()) group->SetActive(unlocked);
    if (engine::SceneObject* group = lockedGroup.Get()) group->SetActive(!unlocked);
    if (parent) GetTransform()->SetParent(parent);
    // Scale and position are relative to the parent, so they are reset after SetParent and not
    // before.
    GetTransform()->localScale = glm::vec3(1.0f);
    GetTransform()->localPosition = glm::vec3(0.0f);
    if (auto* own = GetComponent<engine::RectTransform>()) own->SetAnchoredPosition({0.0f, 0.0f});
    owner = dereziva;
}

void DerezivaPostItem::AnimateUnlocking() {
    StartRoutine(UnlockingRoutine());
}

// Shows both looks together with the effect, then removes the locked one 0.1 seconds later. The
// refs are read again after the wait because the objects may be gone by then.
engine::Routine DerezivaPostItem::UnlockingRoutine() {
    for (engine::SceneObject* shown : {unlockedGroup.Get(), lockedGroup.Get(), unlockEffect.Get()})
        if (shown) shown->SetActive(true);
    co_await engine::WaitForSeconds{0.1f};
    if (engine::SceneObject* group = lockedGroup.Get()) group->SetActive(false);
    if (engine::SceneObject* glow = unlockGlow.Get()) glow->SetActive(true);
    if (const GameParameters* parameters = GameParameters::Instance())
        KTN::SFXSingletonPlayer::StaticPlay(unlockSfx, parameters->miniGameAMG);
}

void DerezivaPostItem::OnClick() {
    if (!Unlocked()) return;
    if (engine::SceneObject* glow = unlockGlow.Get()) glow->SetActive(false);
    if (PhoneDereziva* dereziva = owner.Get()) dereziva->OnItemClick(this);
}

// App.

void PhoneDereziva::Describe(engine::FieldVisitor& v) {
    PhonePopup::Describe(v);
    v.Field("derezivaPostTemplate", derezivaPostTemplate);
    v.Field("scroll", scroll);
    v.Field("postsContainer", postsContainer);
    v.Field("leftArrowButton", leftArrowButton);
    v.Field("rightArrowButton", rightArrowButton);
    v.Field("page", page);
    v.Field("sideMaskLeft", sideMaskLeft);
    v.Field("sideMaskRight", sideMaskRight);
    v.Field("zoomObject", zoomObject);
    v.Field("zoomImage", zoomImage);
    v.Field("zoomImageDestPos", zoomImageDestPos);
    v.Field("zoomImageDestScale", zoomImageDestScale);
    v.Field("zoomTime", zoomTime);
    v.Field("likesBubbleAnimator", likesBubbleAnimator);
    v.Field("likesText", likesText);
    v.Field("likesBubbleVisibleTime", likesBubbleVisibleTime);
}

void PhoneDereziva::MoveScrollTo(int index) {
    scrollIndex = index;
    if (ScrollBase* list = scroll.Get()) list->MoveScrollToIndex(index);
}

void PhoneDereziva::Init(bool /*overwievMode*/) {
    // Set here because this override doesn't call PhonePopup::Init.
    initialized = true;
    DerezivaManager* manager = DerezivaManager::Instance();
    posts = manager ? manager->GetAllPosts() : std::vector<DerezivaPostInfo*>();
    // The label's total is two less than the number of posts: 12 posts give 10.
    pagesCount = static_cast<int>(posts.size()) - 2;
    items.clear();
    std::vector<ScrollObject*> scrollObjects;
    int lastUnlocked = -1;
    engine::Transform* container = postsContainer ? postsContainer->GetTransform() : GetTransform();
    for (size_t i = 0; i < posts.size() && derezivaPostTemplate; ++i) {
        engine::SceneObject* made = engine::Instantiate(derezivaPostTemplate->GetSceneObject(), container);
        made->SetActive(true);
        auto* item = made->GetComponent<DerezivaPostItem>();
        // An instance without the component joins neither list, so a position in items can then
        // differ from the post index kept in Id.
        if (!item) continue;
        item->Init(posts[i], this, container);
        made->SetName(std::to_string(i));
        if (auto* scrollObject = made->GetComponent<ScrollObject>()) {
            scrollObject->Id = static_cast<int>(i);
            scrollObjects.push_back(scrollObject);
        }
        items.push_back(item);
        if (item->Unlocked()) lastUnlocked = static_cast<int>(i);
    }
    if (ScrollBase* list = scroll.Get()) list->Init(scrollObjects);
    // Stops one page before the last unlocked one: with posts 0 to 4 unlocked it moves to 3. When
    // the last one is 0 or 1, or none is unlocked, no move is made.
    if (lastUnlocked > 1) MoveScrollTo(lastUnlocked - 1);
    if (manager) manager->ResetNewPostsCounter();
}

// Walks back from the end, taking the last unlocked pages as the new ones. With six items, 0 to 4
// unlocked, and itemsAmount 2, it skips 5, animates 4 and 3, stops at 3 and scrolls to 2. If fewer
// are unlocked than asked for, the walk reaches 0 and so does the scroll.
void PhoneDereziva::AnimateNewItems(int itemsAmount) {
    if (itemsAmount <= 0) return;
    int count = 0;
    int stoppedAt = 0;
    for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
        DerezivaPostItem* item = items[static_cast<size_t>(i)].Get();
        stoppedAt = i;
        if (!item || !item->Unlocked()) continue;
        item->AnimateUnlocking();
        if (++count >= itemsAmount) break;
    }
    MoveScrollTo(std::max(stoppedAt - 1, 0));
}

engine::Routine PhoneDereziva::OnFirstFrame() {
    // OnFrame paints both masks with this colour and changes only the alpha, so the right mask
    // takes the left one's colour too.
    if (const engine::Image* left = sideMaskLeft.Get()) sideMaskColor = left->color;
    scrollMargin = 0.05f;
    scrollMarginEnd = 0.95f;
    co_return;
}

std::string PhoneDereziva::PageText() const {
    const ScrollBase* list = scroll.Get();
    return fmt::format("{0}/{1}", (list ? list->CurrentPage() : 0) + 1, pagesCount);
}

void PhoneDereziva::OnFrame() {
    if (engine::TextGraphic* pageLabel = page.Get()) pageLabel->text = PageText();
    const ScrollBase* list = scroll.Get();
    const engine::ScrollView* view = list ? list->ScrollRect.Get() : nullptr;
    // The margin is a divisor below, so it must be above 0.
    if (!view || scrollMargin <= 0.0f) return;
    const float p = view->horizontalNormalizedPosition();
    // Fades out towards the left end: with a margin of 0.05, p = 0 gives alpha 0, 0.025 gives 0.5
    // and 0.05 or more gives 1.
    if (engine::Image* left = sideMaskLeft.Get()) {
        left->color = sideMaskColor;
        left->color.a = std::min(p / scrollMargin, 1.0f);
    }
    // The mirror of the left mask: alpha is 1 up to 0.95, 0.5 at 0.975 and 0 at 1. The two margins
    // must add up to 1 for it to end at exactly 0.
    if (engine::Image* right = sideMaskRight.Get()) {
        right->color = sideMaskColor;
        right->color.a = 1.0f - (std::max(p, scrollMarginEnd) - scrollMarginEnd) / scrollMargin;
    }
}

void PhoneDereziva::OnItemClick(DerezivaPostItem* item) {
    // An active zoom view blocks further taps, so the picture that ZoomPictureOut returns to isn't
    // replaced while another is enlarged.
    const engine::SceneObject* zoom = zoomObject.Get();
    if (!item || (zoom && zoom->ActiveSelf())) return;
    zoomingPictureSrc = item->PictureImage();
    ZoomPictureIn(item->PictureImage());
}

void PhoneDereziva::ZoomPictureIn(engine::Image* pictureToZoom) {
    engine::Image* zoomed = zoomImage.Get();
    if (!pictureToZoom || !zoomed) return;
    zoomed->sprite = pictureToZoom->sprite;
    engine::Transform* to = zoomed->GetTransform();
    // Starts over the tapped picture so that it seems to grow out of the page.
    to->SetPosition(pictureToZoom->GetTransform()->GetPosition());
    to->localScale = pictureToZoom->GetTransform()->localScale;
    if (auto* zoomRect = zoomed->GetSceneObject()->GetComponent<engine::RectTransform>())
        engine::Tweens::AnchorPosTo(zoomRect, zoomImageDestPos, zoomTime)->SetEase(engine::Ease::OutBack);
    engine::Tweens::ScaleTo(to, glm::vec3(zoomImageDestScale, 1.0f), zoomTime)
        ->SetEase(engine::Ease::OutBack);
    // Shown only after the sprite and the start pose are set, so the previous picture isn't seen
    // first.
    if (engine::SceneObject* zoom = zoomObject.Get()) zoom->SetActive(true);
}

void PhoneDereziva::ZoomPictureOut() {
    engine::Image* source = zoomingPictureSrc.Get();
    engine::Image* zoomed = zoomImage.Get();
    if (!source || !zoomed) return;
    engine::Transform* from = zoomed->GetTransform();
    engine::Tweens::MoveTo(from, source->GetTransform()->GetPosition(), zoomTime)
        ->SetEase(engine::Ease::InBack);
    // The callback runs after zoomTime, so it holds its own Ref and checks it instead of using
    // this popup's members.
    engine::Ref<engine::SceneObject> zoom(zoomObject.Get());
    engine::Tweens::ScaleTo(from, source->GetTransform()->localScale, zoomTime)
        ->SetEase(engine::Ease::InBack)
        .OnComplete([zoom] {
            if (engine::SceneObject* view = zoom.Get()) view->SetActive(false);
        });
}

void PhoneDereziva::ScrollButtonsSetIntractable(bool interactable) {
    for (engine::Button* arrow : {leftArrowButton.Get(), rightArrowButton.Get()})
        if (arrow) arrow->interactable = interactable;
}

void PhoneDereziva::Close() {
    PhonePopup::Close();
    if (ScrollBase* list = scroll.Get()) list->DeleteAll();
    ZoomPictureOut();
}

}  // namespace ZEVPhone
