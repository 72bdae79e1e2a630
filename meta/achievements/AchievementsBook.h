#pragma once
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class Animator;
class Button;
class Graphic;
class Image;
class RectTransform;
class Sprite;
class Text;
class Transform;
template <class T>
struct Reflection;
}  // namespace engine

class AchievementsWindow;

namespace Achievements {
class AchievementDefinition;
}

// The achievements book: double pages of one achievement each, locks with a small overlay for the
// incomplete ones, and an unlock that plays once per profile for each completed one.

// The overlay on a page: the achievement's description, its progress text and fill; its animator's states
// "LockedAnimationPopup_Icon" and "LockedAnimationPopup_Reopen" (description open), its triggers
// "start_locked", "start_unlocked", "unlock", "open" and "close".
class AchievementLockedOverlay : public engine::Component {
public:
    ENGINE_TYPE(AchievementLockedOverlay, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    void SetAchievementDefinition(const Achievements::AchievementDefinition* definition);
    void StartAsUnlocked();
    void StartAsLocked();
    void PlayUnlock();
    void OnButtonPressed();

    engine::Text* descriptionText = nullptr;
    engine::Text* progessionText = nullptr;
    engine::RectTransform* windowRectTransform = nullptr;
    engine::Button* button = nullptr;
    engine::Image* fillImage = nullptr;
    int index = 0;

private:
    void OnDescriptionOpened(int page);
    bool InState(const char* state) const;
    void Trigger(const char* name);
};

// One page of the book, bound to one achievement.
class AchievementPage : public KTN::KTNComponent {
public:
    ENGINE_TYPE(AchievementPage, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    struct BookPageElement {
        void Describe(engine::FieldVisitor& visitor);
        const engine::Color& InitialColor() const { return _initialColor; }

        engine::Graphic* targetGraphic = nullptr;
        int appearTime = 0;  // ms
        int fadeTime = 0;    // ms
        engine::Color _initialColor;
    };

    void OnEnabled() override;
    void OnDisabled() override;

    void Animate();
    engine::Routine AnimateUnlockPage();
    engine::Routine AnimateElement(BookPageElement element);
    static void InitializeElement(BookPageElement& element);
    bool HasSeenPage() const;
#if GAME_DEVELOPMENT
    static void Reflect(engine::Reflection<AchievementPage>& r);
    // Stores every page of the book (20) as not seen.
    static void SetAllPagesAsNotSeen();
#endif

    std::vector<BookPageElement> apparitionOrder;
    engine::RectTransform* achievementAnchor = nullptr;
    bool locked = false;
    Achievements::AchievementDefinition* achievementDefinition = nullptr;
    engine::Image* pageLockImage = nullptr;  // set by the viewer
    int pageIndex = 0;                       // set by the viewer
    engine::Ref<AchievementLockedOverlay> overlay;
    const AchievementLockedOverlay* overlayTemplate = nullptr;  // the window's, set by the viewer
};

// Shows two pages at a time; tabs and horizontal drags turn them.
class AchievementsViewer : public engine::Component {
public:
    ENGINE_TYPE(AchievementsViewer, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    void OnButtonPressed(int index);
    // Clamped to [0, pages - 2]; raises `achievementBookPageChange` with the left index / 2.
    void OpenPagesAtLeftIndex(int leftIndex);
    void OpenPageAtIndex(int index);
    AchievementPage* OpenPage(const AchievementPage* pageTemplate, engine::Transform* parent);

    engine::Transform* leftPageParent = nullptr;
    engine::Transform* rightPageParent = nullptr;
    engine::Image* leftPageMask = nullptr;
    engine::Image* rightPageMask = nullptr;
    std::vector<AchievementPage*> pages;
    float dragThreshold = 200.0f;
    int currentLeftPageIndex = 0;
    bool hasStartedDrag = false;
    glm::vec2 startTouchPositinon{0.0f};
};

// A tab of the book: a double page's number.
class AchievementChangePageButton : public engine::Component {
public:
    ENGINE_TYPE(AchievementChangePageButton, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnButtonPressed();

    engine::Sprite* normalSprite = nullptr;
    engine::Sprite* selectedSprite = nullptr;
    int index = 0;
    engine::Image* targetImage = nullptr;

private:
    void OnPageChange(int page);
};

// Opens the platform's own achievements screen. Shown only on the phone platforms, and never in an
// edition without SDKs.
class AchievementsButton : public engine::Component {
public:
    ENGINE_TYPE(AchievementsButton, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;

    void OnCreated() override;
    void OnButtonClick();

    engine::Sprite* androidSprite = nullptr;
    engine::Sprite* iosSprite = nullptr;
    engine::Image* buttonImage = nullptr;
};

// Opens the book.
class AchievementsWindowButton : public engine::Component {
public:
    ENGINE_TYPE(AchievementsWindowButton, engine::Component)
    static void Reflect(engine::Reflection<AchievementsWindowButton>& r);

    void OnPressed();
};
