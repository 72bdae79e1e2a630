#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "story/phone/PhonePopup.h"

namespace engine {
class Animator;
class Button;
class Image;
class RectTransform;
class SceneObject;
class TextGraphic;
class Transform;
template <class T>
struct Reflection;
}  // namespace engine
namespace KTN {
class SFX;
}
class ScrollBase;

namespace ZEVPhone {

class DerezivaPostInfo;
class PhoneDereziva;

// One page of the photo app: the picture and its hashtags when unlocked, the locked look otherwise.
class DerezivaPostItem : public engine::Component {
public:
    ENGINE_TYPE(DerezivaPostItem, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    static void Reflect(engine::Reflection<DerezivaPostItem>& r);

    void Init(const DerezivaPostInfo* postInfo, PhoneDereziva* dereziva, engine::Transform* parent);
    void AnimateUnlocking();
    // A tap on an unlocked picture zooms it.
    void OnClick();
    bool Unlocked() const;
    engine::Image* PictureImage() const { return picture.Get(); }

    engine::Ref<engine::TextGraphic> hashtagsText;
    engine::Ref<engine::SceneObject> unlockedGroup;
    engine::Ref<engine::SceneObject> lockedGroup;
    engine::Ref<engine::Image> picture;
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::SceneObject> unlockEffect;
    KTN::SFX* unlockSfx = nullptr;
    engine::Ref<engine::SceneObject> unlockGlow;

private:
    engine::Routine UnlockingRoutine();
    engine::Ref<PhoneDereziva> owner;
};

// The photo app: one page per post in a paged scroll; opening it resets the app's new posts, and the new
// ones play their unlock on opening. A tap on an unlocked picture zooms it in; closing zooms it out.
class PhoneDereziva : public PhonePopup {
public:
    ENGINE_TYPE(PhoneDereziva, PhonePopup)
    void Describe(engine::FieldVisitor& visitor) override;

    void Init(bool overwievMode) override;
    void AnimateNewItems(int itemsAmount) override;
    using PhonePopup::Close;
    void Close() override;
    engine::Routine OnFirstFrame() override;
    void OnFrame() override;
    void OnItemClick(DerezivaPostItem* item);
    void ZoomPictureIn(engine::Image* pictureToZoom);
    void ZoomPictureOut();
    void ScrollButtonsSetIntractable(bool interactable);
    void OnButtonPlus() {}
    void OnScrollLeft() {}
    void OnScrollRight() {}

    const std::vector<engine::Ref<DerezivaPostItem>>& Items() const { return items; }
    // The index the scroll was last moved to.
    int ScrollIndex() const { return scrollIndex; }
    // "{page}/{pagesCount}".
    std::string PageText() const;

    DerezivaPostItem* derezivaPostTemplate = nullptr;
    engine::Ref<ScrollBase> scroll;
    engine::Ref<engine::RectTransform> postsContainer;
    engine::Ref<engine::Button> leftArrowButton;
    engine::Ref<engine::Button> rightArrowButton;
    engine::Ref<engine::TextGraphic> page;
    engine::Ref<engine::Image> sideMaskLeft;
    engine::Ref<engine::Image> sideMaskRight;
    engine::Ref<engine::SceneObject> zoomObject;
    engine::Ref<engine::Image> zoomImage;
    glm::vec2 zoomImageDestPos{0.0f, 0.0f};
    glm::vec2 zoomImageDestScale{1.0f, 1.0f};
    float zoomTime = 0.2f;
    std::vector<DerezivaPostInfo*> posts;
    engine::Color sideMaskColor;
    float scrollMargin = 0.05f;
    float scrollMarginEnd = 0.95f;
    engine::Ref<engine::Image> zoomingPictureSrc;
    int pagesCount = 0;
    engine::Ref<engine::Animator> likesBubbleAnimator;
    engine::Ref<engine::TextGraphic> likesText;
    float likesBubbleVisibleTime = 3.0f;

private:
    void MoveScrollTo(int index);

    std::vector<engine::Ref<DerezivaPostItem>> items;
    int scrollIndex = 0;
};

}  // namespace ZEVPhone
