#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "framework/Singleton.h"

namespace KTN {
class Music;
}
namespace ZEVPhone {
class PhoneAppButton;
}
namespace engine {
class Animator;
class CanvasGroup;
class GridLayout;
class RectTransform;
class RichText;
class ScrollView;
}  // namespace engine
class BackgroundColorCycler;
class BuyUpgradeTabbedPopup;
class HomeScreenTutorial;
class HorizontalScroll;
class HotelExterior;
class LevelBalancing;
class LevelNodesContainer;
class MainScreenScroll;

// The main screen of chapters and level nodes, the hub of the world-map scene: one chapter at a time with
// its title, a strip of its ten level nodes that eases to a tapped node, and its hotel exterior; dragging the
// strip past an end previews and then opens the neighbouring chapter. Remembers per profile the last played
// chapter and, per chapter, the last played place (1 to 10). Its presence in the loaded scenes makes the
// pause and settings menus hide their level exits and use their compact size.
class MainScreenController : public KTN::Singleton<MainScreenController> {
public:
    ENGINE_TYPE(MainScreenController, KTN::Singleton<MainScreenController>)
    void Describe(engine::FieldVisitor& visitor) override;

    struct ChapterInfo {
        engine::Ref<::LevelNodesContainer> LevelNodesContainer;
        engine::Ref<HotelExterior> hotelExterior;
        std::vector<engine::Color> Colors;
        void Describe(engine::FieldVisitor& visitor);
    };
    enum class PreviewType : int { None = 0, Left = 1, Right = 2 };

    void OnCreated() override;
    // Listens to first results, closed phone apps and language changes, and hides the swipe hint on drags.
    void OnEnabled() override;
    // Forgets those listeners and stops the home-screen ambience.
    void OnDisabled() override;
    engine::Routine OnFirstFrame() override;
    void OnFrame() override;

    int CurrentChapter() const { return currentChapter; }
    // Wraps the chapter over the list, titles it, fills the strip around its last played place and shows
    // its hotel exterior.
    void OpenChapter(int chapter, bool init, bool fromPreview);
    // Whether a chapter opened from `previous` slides in from the left (chapters 1 and 6 are neighbours).
    static bool EntersFromLeft(int chapter, int previous);
    // Eases (or moves at once) the strip so that the node at `place` sits at the focus point; the first
    // request after the last level has a result opens the credits instead.
    void FocusOnLevelNode(int centerLevelNumber, bool animating);
    void SetLevelNodeFocusFeedback(std::function<void()> action) {
        levelNodeFocusCallback = std::move(action);
    }
    // The neighbouring chapter, slid in (level nodes, chapter arrows).
    void NextChapter(bool fromPreview);
    void PrevChapter(bool fromPreview);
    // A chapter button: after 0.1 s only that chapter's node container is active and open, then the chapter
    // opens.
    void OnChapterClick(int chapter);
    // A tapped node: every home-screen tutorial stops and closes, then the strip eases to the node.
    void OnLevelClick(int levelNumber);
    bool IsTutorialPlaying() const;
    void CloseTutorial();
    void StopTutorial();
    void SetInteractableChaptersControl(bool interactable, bool includeNodeScroll);
    // The chapter list at the current chapter, or the level strip of the current chapter (controls).
    void ToChapterScreen();
    void ToLevelScreen();
    // The map's music with a cross-fade, then the home-screen ambience.
    void PlayMusic();
    // The chapter title in the new language, with its language's font.
    void LanguageChanged();
    void ClosePhoneApp();
    // The achievements book (control).
    void OnAchievementsButtonPressed();
    // The photo, story and chat apps' managers read their stored counters again.
    static void UpdatePhoneApps();
    // Opens, initialises in overview mode and closes at once the photo, story and chat apps (bindable).
    void InitPhoneApps();
    // Hides the current hotel exterior and shows the chapter's, at once unless animated; nothing when the
    // chapter's is the current one.
    void ChangeHotelImage(int chapterIndex, bool animated);
    // The exterior of the stored "mainscreeen_chapter_value" chapter, at once (bindable).
    void ChangeHotelImageStart();
    // Phone app buttons: the interface waits while the app opens; the badge of the pressed button goes.
    void OnRurodozButtonPressed(ZEVPhone::PhoneAppButton* button);
    void OnStorybookButtonPressed(ZEVPhone::PhoneAppButton* button);
    void OnDerezivaButtonPressed(ZEVPhone::PhoneAppButton* button);
    // The shop opens on the tab of the most recently unlocked item while the button counts new items, else
    // on the default level's location, with its back button and without its play button.
    void OnShopButtonPressed(ZEVPhone::PhoneAppButton* button);
    engine::Routine ShowSwipeHint();
    void HideSwipeHint();
    void SetBackroundColor(engine::Color /*color*/) {}
    // Opens the credits once, after the last level has a result; true when it did.
    bool CheckGameEnd();
    // After a level's first stars: eases to the node after the last played place (none past place 10).
    void OnLevelPlayed(LevelBalancing* balancing);
    // The strip's content x that puts the node at `place` on the focus point.
    float FocusX(int place) const;

    static int GetLastPlayedChapter();
    static int GetLastPlayedLevelInChapter(int chapter);
    static void SetLastPlayedChapter(int chapter);
    static void SetLastPlayedLevelInChapter(const LevelBalancing* balancing);
    static void SetLastPlayedLevelAndChapter(const LevelBalancing* balancing);

    std::vector<ChapterInfo> chapters;
    engine::Ref<engine::RichText> chapterText;
    float chapterTextSlideTime = 0.5f;
    engine::Ref<MainScreenScroll> mainScreenScroll;
    engine::Ref<HorizontalScroll> chapterScroll;
    engine::Ref<engine::Animator> swipeHintAnimator;
    LevelBalancing* defaultShopBalancing = nullptr;
    engine::Ref<engine::ScrollView> levelNodesScroll;
    engine::Ref<engine::GridLayout> containerGrid;
    float nodeCenterPostionX = 595.0f;
    float nodeCenterDecelerationRate = 1.0f;
    engine::Ref<engine::CanvasGroup> hudCanvasGroup;
    engine::Ref<engine::CanvasGroup> chaptersControlCanvasGroup;
    engine::Ref<engine::CanvasGroup> phoneAppsCanvasGroup;
    LevelBalancing* lastLevel = nullptr;
    engine::Ref<BackgroundColorCycler> backgroundColorCycler;
    KTN::Music* MapMusic = nullptr;
    engine::Ref<engine::RectTransform> nodesContent;
    engine::Ref<engine::RectTransform> nodesContentPreview;
    float scrollPreviewThreshold = 0.22f;
    std::vector<engine::Ref<HomeScreenTutorial>> homeScreenTutorials;

    int currentChapter = 1;
    int prevChapter = -1;
    int previewChapter = -1;
    glm::vec2 lerpTo{0.0f};
    bool lerping = false;
    PreviewType currentPreviewType = PreviewType::None;
    engine::Ref<HotelExterior> currentHotelExterior;
    bool blocked = false;
    // The storybook tutorial runs: tapping a level node opens no level popup.
    bool IsDerezivaTutor = false;
    // Cleared by the back-key check when the back key is pressed with no popup open.
    bool backButtonBlock = false;

private:
    void OnSettingsButtonPressed();
    // "worldMap_chapter" and the chapter number.
    void WriteChapterTitle();
    // A copy of the title slides in from the side of the new chapter while the old one slides out.
    void SlideChapterTitle(int direction);
    void SetNodesPreview(PreviewType type);
    void UpdateNodesPreview();
    // Moves the children of `from`, last to first, under `to` as first children; with `flatten` their local
    // y and z become 0.
    static void MoveNodes(engine::RectTransform* from, engine::Transform* to, bool flatten);
    engine::Routine FillScrollRoutine(int centre);
    engine::Routine OpenChapterAnimatedRoutine(int chapter, bool fromPreview);
    engine::Routine FillScrollFromPreviewRoutine(bool fromLeft);
    engine::Routine ChapterClickRoutine(float delay, int chapter);
    enum class PhoneApp : int { Rurodoz = 0, Storybook = 2, Dereziva = 3, Shop = 4 };
    // A frame later: the app's popup, initialised in overview mode (the photo app then shows the button's
    // new items), fades in from the button's pivot; the button's badge clears.
    engine::Routine OpenPhoneApp(PhoneApp app, engine::Ref<ZEVPhone::PhoneAppButton> button);
    BuyUpgradeTabbedPopup* OpenShopApp(const ZEVPhone::PhoneAppButton* button);
    engine::Routine ActivateLevelsForChapter(int chapter);
    engine::CanvasGroup* ContentCanvasGroup() const;
    ::LevelNodesContainer* Container(int chapter) const;

    std::function<void()> levelNodeFocusCallback;
};
