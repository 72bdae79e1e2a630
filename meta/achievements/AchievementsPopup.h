/*
 * Declares a numbered achievement item and the popup that creates and pages through such items.
 * The popup clones itemTemplate into container and keeps the clones in achieventItems in index
 * order, which its visibility ranges rely on. Page moves are requested through SwitchPage and
 * carried out over later frames by OnFrame, with _lerpTo and _lerp as the state between them.
 */
#pragma once
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "app/ui/PopupBaseWindow.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"

namespace engine {
class Button;
class GridLayout;
class Image;
class RectTransform;
class ScrollView;
class Text;
}  // namespace engine
namespace KTN {
class BasePopupDialog;
}
class HorizontalScroll;
class ScrollObject;
class AchievementsPopup;

// One numbered item of the list-style achievements popup; a locked one tells so in a dialog.
class AchievementItem : public engine::Component {
public:
    ENGINE_TYPE(AchievementItem, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;

    // The number is 1-based and decides both the title and the vertical placement. The popup
    // argument is not used.
    void Init(engine::RectTransform* parent, AchievementsPopup* achievementsPopup, int number);
    void Click();

    engine::Image* achievementImage = nullptr;
    engine::Text* achievementTitle = nullptr;
    engine::RectTransform* rect = nullptr;
    engine::Button* button = nullptr;
    engine::RectTransform* achieventHolder = nullptr;
    ::ScrollObject* ScrollObject = nullptr;
    // Refers to the open dialog, and doubles as the guard against opening a second one.
    engine::Ref<KTN::BasePopupDialog> lockedDialog;
    bool locked = true;
    int number = 0;

private:
    engine::Routine AlternateRoutine();
};

// A list-style achievements popup: pages of numbered items in a horizontal scroll.
class AchievementsPopup : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(AchievementsPopup, KTN::PopupBaseWindow)
    void Describe(engine::FieldVisitor& visitor) override;

    void OnFrame() override;

    void Init();
    void FillScroll();
    void SwitchPage(bool right);
    void UpdateUpgradeItemsVisibility(int shift);
    void StartLevel();
    void OnPlayButtonClicked();

    AchievementItem* itemTemplate = nullptr;
    engine::RectTransform* container = nullptr;
    engine::RectTransform* scrollContainer = nullptr;
    engine::Text* chapterText = nullptr;
    // Items per page; together with pagesCount it fixes how many items are created, so changing
    // either after FillScroll does not change the items.
    int scrollSize = 4;
    int pagesCount = 8;
    engine::Button* playButton = nullptr;
    engine::Button* backButton = nullptr;
    engine::ScrollView* contentScrollRect = nullptr;
    // Share of the remaining distance covered per second of frame time, capped at the whole
    // distance in one frame.
    float scrollDecelerationRate = 10.0f;
    engine::Image* scrollMaskImage = nullptr;
    HorizontalScroll* horizontalScroll = nullptr;
    std::vector<AchievementItem*> achieventItems;
    // Zero-based, kept within [0, pagesCount) by SwitchPage.
    int currentPage = 0;
    std::string locationId;
    glm::vec2 _lerpTo{0.0f};
    bool _lerp = false;
};
