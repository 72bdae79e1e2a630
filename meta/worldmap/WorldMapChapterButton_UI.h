#pragma once
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeDescription.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace KTN {
class BasePopupDialog;
}
namespace engine {
class RichText;
class SceneObject;
class Transform;
}  // namespace engine
class FillImage;
class MainScreenController;
class WorldMapDayButton_UI;

// A button of the chapter list: the chapter's number and the stars reached over its level nodes.
class WorldMapChapterButton_UI : public KTN::KTNComponent {
public:
    ENGINE_TYPE(WorldMapChapterButton_UI, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    static void Reflect(engine::Reflection<WorldMapChapterButton_UI>& r);

    // Finds the main screen among the parents, writes "Chapter <n>" into both labels and counts the stars.
    engine::Routine OnFirstFrame() override;
    // "a/b" and a fill of a / b: a the stars of the stored results of the chapter's nodes, b three a node.
    void InitStarCount();
    void OnDestroyed() override;
    // The unlocked look: the main screen opens that chapter.
    void OnButtonClicked(int chapter);
    // The locked look: the "Chapter is locked" dialog, one at a time.
    void OnButtonLockedClicked();
    void OnLockedDialogAnswer(int index);
    // The locked look on and the unlocked one off, or the reverse.
    void SetForLockedLevel();
    void SetForUnlockedLevel(int stars);

    engine::Ref<engine::Transform> levelButtonsParent;
    int chapterNumber = 0;
    engine::Ref<engine::SceneObject> lockedButton;
    engine::Ref<engine::SceneObject> unlockedButton;
    engine::Ref<FillImage> starsFillImage;
    engine::Ref<engine::RichText> starsText;
    engine::Ref<engine::RichText> chapterNumberUnlocked;
    engine::Ref<engine::RichText> chapterNumberLocked;
    float nextChaptersUnlockDelay = 1.0f;
    float openPlayMenuDelay = 2.0f;

    engine::Ref<MainScreenController> screenController;
    engine::Ref<KTN::BasePopupDialog> lockedDialog;
    std::vector<engine::Ref<WorldMapDayButton_UI>> levelButtons;
};
