/*
 * Runs the world map's main screen: a horizontal strip of level nodes, one chapter at a time, plus
 * the chapter list, phone apps, shop and music. Level nodes live in per-chapter containers and are
 * re-parented into the strip while their chapter is open, so each path that opens a chapter must
 * also return the previous chapter's nodes. OnFrame glides the strip to a focused node and watches
 * for overscroll, which shows the neighbouring chapter in a second strip and then opens it. The
 * flag blocked suspends that work during a change of chapter. Last played places are kept in
 * PlayerData.
 */
#include "meta/mainscreen/MainScreenController.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "app/data/GameParameters.h"
#include "app/data/LevelBalancing.h"
#include "app/localization/Localization.h"
#include "app/localization/LocalizedFontOverrider.h"
#include "app/ui/BackgroundColorCycler.h"
#include "app/ui/HorizontalScroll.h"
#include "app/ui/PopupList.h"
#include "app/ui/PopupManager.h"
#include "engine/Animator.h"
#include "engine/CanvasGroup.h"
#include "engine/FieldVisitor.h"
#include "engine/Input.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Music.h"
#include "framework/MusicManager.h"
#include "framework/PlayerData.h"
#include "framework/SFXSingletonPlayer.h"
#include "level/LevelsManifest.h"
#include "level/Location.h"
#include "level/ScoreSystem.h"
#include "meta/CreditsPopup.h"
#include "meta/achievements/AchievementsPopup.h"
#include "meta/mainscreen/HomeScreenTutorial.h"
#include "meta/mainscreen/HotelExterior.h"
#include "meta/mainscreen/MainScreenScroll.h"
#include "meta/shop/BuyUpgradeTabbedPopup.h"
#include "meta/shop/Shop.h"
#include "meta/shop/UpgradeInfo.h"
#include "meta/worldmap/WorldMapDayButton_UI.h"
#include "story/phone/DerezivaManager.h"
#include "story/phone/PhoneAppButton.h"
#include "story/phone/PhoneDereziva.h"
#include "story/phone/PhoneRurodoz.h"
#include "story/phone/PhoneStorybook.h"
#include "story/phone/RurodozManager.h"
#include "story/phone/StorybookManager.h"

namespace {
constexpr std::string_view lastChapterKey = "mainscreen_last_played_chapter";
constexpr std::string_view lastLevelInChapterKey = "mainscreen_last_played_level_in_chapter_";
constexpr std::string_view gameEndKey = "map_gameend_popup_showed";
// The neighbours of the first and the last of the six chapters.
constexpr int firstChapter = 1;
// EntersFromLeft and SetNodesPreview wrap at this constant, while OpenChapter wraps at
// chapters.size(), so the two agree when exactly six chapters are configured.
constexpr int lastChapter = 6;

// A missing rect counts as zero width, so callers can do their arithmetic without checking for
// null.
float Width(const engine::RectTransform* rect) {
    return rect ? rect->rect().width : 0.0f;
}
}  // namespace

void MainScreenController::ChapterInfo::Describe(engine::FieldVisitor& v) {
    v.Field("LevelNodesContainer", LevelNodesContainer);
    v.Field("hotelExterior", hotelExterior);
    v.Field("Colors", Colors);
}

void MainScreenController::Describe(engine::FieldVisitor& v) {
    Singleton::Describe(v);
    v.Field("chapters", chapters);
    v.Field("chapterText", chapterText);
    v.Field("chapterTextSlideTime", chapterTextSlideTime);
    v.Field("mainScreenScroll", mainScreenScroll);
    v.Field("chapterScroll", chapterScroll);
    v.Field("swipeHintAnimator", swipeHintAnimator);
    v.Field("defaultShopBalancing", defaultShopBalancing);
    v.Field("levelNodesScroll", levelNodesScroll);
    v.Field("containerGrid", containerGrid);
    v.Field("nodeCenterPostionX", nodeCenterPostionX);
    v.Field("nodeCenterDecelerationRate", nodeCenterDecelerationRate);
    v.Field("hudCanvasGroup", hudCanvasGroup);
    v.Field("chaptersControlCanvasGroup", chaptersControlCanvasGroup);
    v.Field("phoneAppsCanvasGroup", phoneAppsCanvasGroup);
    v.Field("lastLevel", lastLevel);
    v.Field("backgroundColorCycler", backgroundColorCycler);
    v.Field("MapMusic", MapMusic);
    v.Field("nodesContent", nodesContent);
    v.Field("nodesContentPreview", nodesContentPreview);
    v.Field("scrollPreviewThreshold", scrollPreviewThreshold);
    v.Field("homeScreenTutorials", homeScreenTutorials);
    v.Field("backButtonBlock", backButtonBlock);
}

// The first chapter's exterior is recorded as the one on show without calling Show on it.
// ChangeHotelImage compares against this record, so it does nothing when chapter 1 is the first to
// open.
void MainScreenController::OnCreated() {
    Singleton::OnCreated();
    if (chapters.empty()) {
        engine::Debug::LogError("MainScreenController (" + GetSceneObject()->GetName() +
                                "): chapters is empty");
        return;
    }
    currentHotelExterior = chapters.front().hotelExterior;
}

engine::Routine MainScreenController::OnFirstFrame() {
    // The nodes are initialised while they still sit under their containers, because OpenChapter
    // below moves the open chapter's nodes into the strip.
    for (const ChapterInfo& chapter : chapters)
        if (::LevelNodesContainer* container = chapter.LevelNodesContainer.Get()) container->InitLevelNodes();
    // Set before OpenChapter so that prevChapter becomes the same number, and FillScrollRoutine
    // then finds no earlier chapter whose nodes must be put back.
    currentChapter = GetLastPlayedChapter();
    OpenChapter(currentChapter, true, false);
    UpdatePhoneApps();
    PlayMusic();
    return Singleton::OnFirstFrame();
}

// Tells which side the new strip slides in from, treating the chapters as a ring. Going 3 to 2 or
// 1 to 6 enters from the left; 2 to 3 enters from the right, and so does 6 to 1, although 1 is the
// smaller number.
bool MainScreenController::EntersFromLeft(int chapter, int previous) {
    if (chapter == firstChapter) return chapter < previous && previous != lastChapter;
    return chapter < previous || (chapter == lastChapter && previous == firstChapter);
}

// Common end of every way to open a chapter. It updates the state and title at once and leaves the
// moving of nodes to a routine: one for a plain refill, one for sliding in the preview strip that
// already holds the nodes. With init set, the hotel and the background colours change without
// animation.
void MainScreenController::OpenChapter(int chapter, bool init, bool fromPreview) {
    if (chapters.empty()) return;
    prevChapter = currentChapter;
    const int count = static_cast<int>(chapters.size());
    // Callers may pass one step past either end. With six chapters, 0 becomes 6 and 7 becomes 1,
    // so the index currentChapter - 1 below is in range.
    currentChapter = chapter <= 0 ? count : chapter > count ? 1 : chapter;
    WriteChapterTitle();
    const int centre = GetLastPlayedLevelInChapter(currentChapter);
    if (fromPreview)
        StartRoutine(FillScrollFromPreviewRoutine(EntersFromLeft(currentChapter, prevChapter)));
    else
        StartRoutine(FillScrollRoutine(centre));
    ChangeHotelImage(currentChapter - 1, !init);
    if (BackgroundColorCycler* cycler = backgroundColorCycler.Get())
        cycler->SetColors(chapters[currentChapter - 1].Colors, init);
}

// Takes an index counted from 0 and ignores one out of range. Chapters may share an exterior;
// moving between two such chapters returns early, so the shared one is not hidden and shown again.
void MainScreenController::ChangeHotelImage(int chapterIndex, bool animated) {
    if (chapterIndex < 0 || chapterIndex >= static_cast<int>(chapters.size())) return;
    HotelExterior* exterior = chapters[chapterIndex].hotelExterior.Get();
    if (exterior == currentHotelExterior.Get()) return;
    if (HotelExterior* shown = currentHotelExterior.Get()) shown->Hide(!animated);
    if (exterior) exterior->Show(!animated);
    currentHotelExterior = exterior;
}

// The saved value counts from 1 and defaults to 0, so with nothing saved the index is -1 and
// ChangeHotelImage leaves the picture alone.
void MainScreenController::ChangeHotelImageStart() {
    ChangeHotelImage(KTN::PlayerData::LoadInt("mainscreeen_chapter_value", 0) - 1, false);
}

void MainScreenController::OnAchievementsButtonPressed() {
    if (KTN::PopupList* list = KTN::PopupManager::popupList())
        KTN::PopupManager::PopWindow(list->AchievementsPopup);
}

void MainScreenController::UpdatePhoneApps() {
    if (auto* photos = ZEVPhone::DerezivaManager::Instance()) photos->UpdateInfo();
    if (auto* story = ZEVPhone::StorybookManager::Instance()) story->UpdateInfo();
    if (auto* chats = ZEVPhone::RurodozManager::Instance()) chats->UpdateInfo();
}

// Opens, initialises and closes the three story apps in turn. The shop is not among them, as
// OpenShopApp prepares it separately.
void MainScreenController::InitPhoneApps() {
    KTN::PopupList* list = KTN::PopupManager::popupList();
    if (list == nullptr) return;
    const ZEVPhone::PhonePopup* apps[] = {list->PhoneDerezivaPopup, list->PhoneStorybookPopup,
                                          list->PhoneRurodozPopup};
    for (const ZEVPhone::PhonePopup* app : apps)
        if (ZEVPhone::PhonePopup* open = KTN::PopupManager::PopWindow(app)) {
            open->Init(true);
            open->Close();
        }
}

void MainScreenController::WriteChapterTitle() {
    if (engine::RichText* title = chapterText.Get())
        title->text = KTN::Localization::Localize("worldMap_chapter") + " " + std::to_string(currentChapter);
}

// Replaces the title by a copy so that the old and new texts can move together. With direction 1
// the copy starts at x 500 and slides to 0 while the old title goes to -500 and is then destroyed;
// direction -1 mirrors this. The copy still carries the old text until WriteChapterTitle runs.
void MainScreenController::SlideChapterTitle(int direction) {
    engine::RichText* old = chapterText.Get();
    if (old == nullptr) return;
    engine::SceneObject* copy = engine::Instantiate(old->GetSceneObject(), old->GetTransform()->GetParent());
    auto* oldRect = old->GetSceneObject()->GetComponent<engine::RectTransform>();
    auto* newRect = copy->GetComponent<engine::RectTransform>();
    if (newRect) {
        newRect->SetAnchoredPosition({500.0f * static_cast<float>(direction), newRect->anchoredPosition().y});
        engine::Tweens::AnchorPosXTo(newRect, 0.0f, chapterTextSlideTime);
    }
    // The tween finishes later, when the object may already be gone, so the callback looks it up
    // again through a Ref instead of keeping a raw pointer.
    engine::Ref<engine::SceneObject> leaving(old->GetSceneObject());
    if (oldRect) {
        engine::Tweens::AnchorPosXTo(oldRect, -500.0f * static_cast<float>(direction), chapterTextSlideTime)
            ->OnComplete([leaving] {
                if (engine::SceneObject* object = leaving.Get()) engine::Destroy(object);
            });
    } else {
        engine::Destroy(old->GetSceneObject());
    }
    // From here on WriteChapterTitle changes the incoming copy, and the leaving title keeps its
    // old chapter number.
    chapterText = copy->GetComponent<engine::RichText>();
}

// Everything hooked up here is undone in OnDisabled: the listeners are registered with this object
// as their owner, which is what UnregisterFromAllEvents is given there.
void MainScreenController::OnEnabled() {
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.firstResultPlayed.AddListener(KTN::Listener::Of(this, &MainScreenController::OnLevelPlayed), this);
    events.phoneClosed.AddListener(KTN::Listener::Of(this, &MainScreenController::ClosePhoneApp), this);
    events.localizationChanged.AddListener(KTN::Listener::Of(this, &MainScreenController::LanguageChanged),
                                           this);
    if (MainScreenScroll* scroll = mainScreenScroll.Get()) {
        engine::Ref<MainScreenController> self(this);
        scroll->OnDragged = [self] {
            if (MainScreenController* screen = self.Get()) screen->HideSwipeHint();
        };
    }
}

void MainScreenController::OnDisabled() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    if (MainScreenScroll* scroll = mainScreenScroll.Get()) scroll->OnDragged = nullptr;
    const GameParameters* parameters = GameParameters::Instance();
    // The ambience started by PlayMusic is stopped only if the sound player exists at this point.
    if (parameters && KTN::SFXSingletonPlayer::HasInstance())
        KTN::SFXSingletonPlayer::StaticStop(parameters->HomescreenAmbienceSFX);
}

void MainScreenController::ToChapterScreen() {
    // Scrolls the list so that the chapter before the current one comes first: chapter 5 gives
    // index 3, while chapters 1 and 2 both give 0.
    if (HorizontalScroll* list = chapterScroll.Get())
        list->MoveScrollToIndexInsta(std::max(currentChapter - 2, 0));
    if (MainScreenScroll* scroll = mainScreenScroll.Get()) scroll->LerpToPosition(1);
}

// Reopens the same chapter, so prevChapter equals currentChapter and the nodes already in the
// strip stay there; the strip is just recentred on the last played level.
void MainScreenController::ToLevelScreen() {
    OpenChapter(currentChapter, false, false);
}

void MainScreenController::PlayMusic() {
    if (KTN::MusicManager* music = KTN::MusicManager::Instance()) music->Play(MapMusic, true);
    if (const GameParameters* parameters = GameParameters::Instance())
        KTN::SFXSingletonPlayer::StaticPlay(parameters->HomescreenAmbienceSFX,
                                            parameters->worldMapAmbienceAMG);
}

void MainScreenController::LanguageChanged() {
    WriteChapterTitle();
    if (engine::RichText* title = chapterText.Get())
        if (auto* font = title->GetSceneObject()->GetComponent<LocalizedFontOverrider>())
            font->OnLocalizationLoaded();
}

void MainScreenController::OnRurodozButtonPressed(ZEVPhone::PhoneAppButton* button) {
    StartRoutine(OpenPhoneApp(PhoneApp::Rurodoz, button));
}

void MainScreenController::OnStorybookButtonPressed(ZEVPhone::PhoneAppButton* button) {
    StartRoutine(OpenPhoneApp(PhoneApp::Storybook, button));
}

void MainScreenController::OnDerezivaButtonPressed(ZEVPhone::PhoneAppButton* button) {
    StartRoutine(OpenPhoneApp(PhoneApp::Dereziva, button));
}

void MainScreenController::OnShopButtonPressed(ZEVPhone::PhoneAppButton* button) {
    StartRoutine(OpenPhoneApp(PhoneApp::Shop, button));
}

// Shared by the four app buttons. It locks the interface first, opens the popup after a wait, and
// lets the popup grow from the button's ScreenPivot, or from the centre if there is no button. The
// button is held as a Ref because it may disappear during the wait.
engine::Routine MainScreenController::OpenPhoneApp(PhoneApp app,
                                                   engine::Ref<ZEVPhone::PhoneAppButton> button) {
    backButtonBlock = true;
    if (hudCanvasGroup) hudCanvasGroup->interactable = false;
    const glm::vec2 pivot = button ? button->ScreenPivot : glm::vec2(0.5f);
    const GameParameters* parameters = GameParameters::Instance();
    // The setting is in milliseconds: 500 gives 0.5 seconds, of which the opening animation below
    // takes 70 percent, 0.35 seconds.
    const float time =
        parameters ? static_cast<float>(parameters->phoneAppOpeningAnimationTime) / 1000.0f : 0.0f;
    co_await engine::WaitForSeconds{0.0f};
    KTN::PopupList* list = KTN::PopupManager::popupList();
    ZEVPhone::PhonePopup* popup = nullptr;
    if (list != nullptr) {
        switch (app) {
            case PhoneApp::Rurodoz:
                popup = KTN::PopupManager::PopWindow(list->PhoneRurodozPopup);
                break;
            case PhoneApp::Storybook:
                popup = KTN::PopupManager::PopWindow(list->PhoneStorybookPopup);
                break;
            case PhoneApp::Dereziva:
                popup = KTN::PopupManager::PopWindow(list->PhoneDerezivaPopup);
                break;
            case PhoneApp::Shop:
                popup = OpenShopApp(button.Get());
                break;
        }
    }
    // The shop has initialised itself; the other apps build their content in overview mode.
    if (popup != nullptr && app != PhoneApp::Shop) {
        popup->Init(true);
        if (app == PhoneApp::Dereziva) popup->AnimateNewItems(button ? button->NotificationCount() : 0);
    }
    if (popup != nullptr) popup->AnimateOpen(pivot, time * 0.7f);
    // Kept last because both AnimateNewItems and OpenShopApp are driven by the button's
    // NotificationCount, which has to be read before the notification is switched off.
    if (ZEVPhone::PhoneAppButton* pressed = button.Get()) pressed->DisableNotif();
}

// Chooses the item the shop starts on: the most recently unlocked one if the button shows
// notifications, else the upgrade of the default location, else an empty id. Returns null if the
// shop, the popup list or the window is unavailable, which OpenPhoneApp accepts.
BuyUpgradeTabbedPopup* MainScreenController::OpenShopApp(const ZEVPhone::PhoneAppButton* button) {
    Shop* shop = Shop::Instance();
    KTN::PopupList* list = KTN::PopupManager::popupList();
    if (shop == nullptr || list == nullptr) return nullptr;
    const UpgradeInfo* recent =
        button && button->NotificationCount() > 0 ? shop->GetMostRecentlyUnlockedItem() : nullptr;
    const Location* location = defaultShopBalancing ? defaultShopBalancing->location() : nullptr;
    shop->InitShop(recent ? recent->LocationUpgradeId : location ? location->shopUpgradeId : std::string());
    BuyUpgradeTabbedPopup* popup = KTN::PopupManager::PopWindow(list->buyUpgradeTabbedPopup);
    if (popup == nullptr) return nullptr;
    popup->InitShopPopup(defaultShopBalancing, nullptr, true);
    popup->SetButtonsActive(true, false);
    return popup;
}

// Listener for phoneClosed; it lifts the lock that OpenPhoneApp put on the interface.
void MainScreenController::ClosePhoneApp() {
    if (hudCanvasGroup) hudCanvasGroup->interactable = true;
}

engine::Routine MainScreenController::ShowSwipeHint() {
    co_await engine::WaitForSeconds{1.0f};
    if (engine::Animator* hint = swipeHintAnimator.Get()) hint->SetBool("show", true);
}

void MainScreenController::HideSwipeHint() {
    if (engine::Animator* hint = swipeHintAnimator.Get()) hint->SetBool("show", false);
}

// Gives the strip's x that brings a node to nodeCenterPostionX; place counts from 1. With centre
// 540, cells of 200 and spacing 20, place 3 gives 540 - (600 + 40) = -100. The result is held
// between viewport width minus content width and 0, so no gap opens at the ends: with widths 1080
// and 2180, place 10 gives -1640, raised to -1100, and place 1 gives 340, lowered to 0.
float MainScreenController::FocusX(int place) const {
    const float cell = containerGrid ? containerGrid->cellSize.x : 0.0f;
    const float spacing = containerGrid ? containerGrid->spacing.x : 0.0f;
    const float x = nodeCenterPostionX -
                    (cell * static_cast<float>(place) + spacing * (static_cast<float>(place) - 1.0f));
    const engine::RectTransform* viewport =
        levelNodesScroll ? levelNodesScroll->GetSceneObject()->GetComponent<engine::RectTransform>()
                         : nullptr;
    const float lowest = Width(viewport) - Width(nodesContent.Get());
    // Below the lowest: the lowest; else above 0: 0 (the lowest wins when the content is narrower).
    return x < lowest ? lowest : std::min(x, 0.0f);
}

void MainScreenController::NextChapter(bool fromPreview) {
    // The number is passed on unwrapped, so going on from chapter 6 passes 7. The title then still
    // slides forwards, and OpenChapter does the wrapping.
    StartRoutine(OpenChapterAnimatedRoutine(currentChapter + 1, fromPreview));
}

void MainScreenController::PrevChapter(bool fromPreview) {
    StartRoutine(OpenChapterAnimatedRoutine(currentChapter - 1, fromPreview));
}

void MainScreenController::OnChapterClick(int chapter) {
    StartRoutine(ChapterClickRoutine(0.1f, chapter));
}

engine::Routine MainScreenController::ChapterClickRoutine(float delay, int chapter) {
    co_await engine::WaitForSeconds{delay};
    StartRoutine(ActivateLevelsForChapter(chapter));
    co_await engine::WaitForSeconds{0.1f};
    OpenChapter(chapter, false, false);
}

// Leaves only the chosen chapter's container active, then a frame later puts the chapter list's
// scroll back to its start. Chapters count from 1, hence the i + 1.
engine::Routine MainScreenController::ActivateLevelsForChapter(int chapter) {
    for (size_t i = 0; i < chapters.size(); ++i) {
        ::LevelNodesContainer* container = chapters[i].LevelNodesContainer.Get();
        if (container == nullptr) continue;
        const bool chosen = static_cast<int>(i) + 1 == chapter;
        container->GetSceneObject()->SetActive(chosen);
        if (chosen) container->Show();
    }
    co_await engine::WaitForNextFrame{};
    if (HorizontalScroll* list = chapterScroll.Get()) {
        if (engine::ScrollView* view = list->ScrollRect.Get()) {
            if (engine::RectTransform* content = view->content.Get())
                content->GetTransform()->localPosition = glm::vec3(0.0f);
            view->SetNormalizedPosition(0.0f, 0);
        }
    }
}

void MainScreenController::OnLevelClick(int levelNumber) {
    // The playing flag must be cleared first, since FocusOnLevelNode returns without moving while
    // a tutorial is playing.
    StopTutorial();
    CloseTutorial();
    FocusOnLevelNode(levelNumber, true);
}

bool MainScreenController::IsTutorialPlaying() const {
    return std::any_of(homeScreenTutorials.begin(), homeScreenTutorials.end(),
                       [](const engine::Ref<HomeScreenTutorial>& tutorial) {
                           return tutorial && tutorial->TutorialPlaying();
                       });
}

void MainScreenController::CloseTutorial() {
    for (const engine::Ref<HomeScreenTutorial>& tutorial : homeScreenTutorials)
        if (tutorial) tutorial->CloseLastTutorial();
}

void MainScreenController::StopTutorial() {
    for (const engine::Ref<HomeScreenTutorial>& tutorial : homeScreenTutorials)
        if (tutorial) tutorial->SetTutorialPlaying(false);
}

// Centres the strip on a place within the chapter, not on a global level number. Without animation
// the strip jumps there; with it, only the target is set and OnFrame does the moving, with the
// nodes locked until they arrive. The CheckGameEnd guard has a side effect: it may open the
// credits, and then no focusing takes place.
void MainScreenController::FocusOnLevelNode(int centerLevelNumber, bool animating) {
    if (IsTutorialPlaying() || CheckGameEnd()) return;
    CloseTutorial();
    engine::RectTransform* content = nodesContent.Get();
    if (content == nullptr) return;
    const glm::vec2 target(FocusX(centerLevelNumber), content->anchoredPosition().y);
    if (animating) {
        lerping = true;
        lerpTo = target;
        if (engine::CanvasGroup* group = ContentCanvasGroup()) group->interactable = false;
    } else {
        content->SetAnchoredPosition(target);
    }
}

void MainScreenController::SetInteractableChaptersControl(bool interactable, bool includeNodeScroll) {
    // Besides the canvas groups, this flag halts the glide and the overscroll handling in OnFrame;
    // the back button is handled before the flag is looked at and goes on working.
    blocked = !interactable;
    if (chaptersControlCanvasGroup) chaptersControlCanvasGroup->interactable = interactable;
    if (phoneAppsCanvasGroup) phoneAppsCanvasGroup->interactable = interactable;
    if (includeNodeScroll && levelNodesScroll) levelNodesScroll->SetEnabled(interactable);
}

// Returns true once per saved profile: when the last level has a result and the key is still 0.
// The key is then saved, so later calls return false and focusing works normally again.
bool MainScreenController::CheckGameEnd() {
    if (lastLevel == nullptr || !ScoreSystem::GetLevelResult(lastLevel)) return false;
    if (KTN::PlayerData::LoadInt(gameEndKey, 0) != 0) return false;
    if (KTN::PopupList* list = KTN::PopupManager::popupList())
        KTN::PopupManager::PopWindow(list->CreditsPopup);
    KTN::PlayerData::SaveInt(gameEndKey, 1);
    return true;
}

void MainScreenController::OnLevelPlayed(LevelBalancing* /*balancing*/) {
    const int place = GetLastPlayedLevelInChapter(currentChapter);
    // Moves on to the node after the last played one: place 4 focuses 5 and place 9 focuses 10.
    // After place 10 the chapter has no further node, so the strip stays put.
    if (place <= 9) FocusOnLevelNode(std::clamp(place + 1, 1, 10), true);
}

void MainScreenController::OnFrame() {
    if (engine::Runtime::Current().GetInput().BackPressed()) {
        if (!backButtonBlock && KTN::PopupManager::stack().empty()) OnSettingsButtonPressed();
        return;
    }
    if (blocked) return;
    engine::RectTransform* content = nodesContent.Get();
    if (lerping && content) {
        // Covers a share of the remaining distance each frame: a rate of 10 and a frame of 0.02
        // seconds give 0.2. The cap at 1 keeps a long frame from overshooting the target.
        const float t = std::min(nodeCenterDecelerationRate * engine::Time::DeltaTime(), 1.0f);
        const glm::vec2 from = content->anchoredPosition();
        content->SetAnchoredPosition(from + (lerpTo - from) * t);
        const glm::vec2 left = lerpTo - content->anchoredPosition();
        // The approach slows as it nears the target and would not end by itself, so within about
        // 0.7 units (squared distance under 0.5) it snaps into place. Clearing the scroll velocity
        // stops leftover momentum from carrying the strip away again.
        if (glm::dot(left, left) < 0.5f) {
            content->SetAnchoredPosition(lerpTo);
            lerping = false;
            if (levelNodesScroll) levelNodesScroll->velocity = glm::vec2(0.0f);
            if (std::function<void()> callback = std::move(levelNodeFocusCallback)) {
                // Cleared before the call, so a callback that sets a new levelNodeFocusCallback
                // does not have it wiped afterwards.
                levelNodeFocusCallback = nullptr;
                callback();
            }
            if (engine::CanvasGroup* group = ContentCanvasGroup()) group->interactable = true;
        }
    }
    if (!levelNodesScroll) return;
    // Positions outside 0 to 1 mean the strip is pulled past an end. With a threshold of 0.1, 1.05
    // only shows the next chapter's preview and 1.15 opens that chapter; -0.05 and -0.15 do the
    // same for the previous one. The margin of 0.01 ignores tiny overshoots.
    const float p = levelNodesScroll->horizontalNormalizedPosition();
    int open = 0;
    if (p > 1.01f) {
        SetNodesPreview(PreviewType::Right);
        if (p > 1.0f + scrollPreviewThreshold) open = 1;
    } else if (p < -0.01f) {
        SetNodesPreview(PreviewType::Left);
        if (p < -scrollPreviewThreshold) open = -1;
    } else {
        SetNodesPreview(PreviewType::None);
    }
    if (open != 0) {
        // Without this the next frame would see the same overscroll and start a second routine.
        // FillScrollFromPreviewRoutine clears the flag and, once the slide is done, enables the
        // scroll again.
        blocked = true;
        levelNodesScroll->SetEnabled(false);
        StartRoutine(OpenChapterAnimatedRoutine(currentChapter + open, true));
    }
    UpdateNodesPreview();
}

void MainScreenController::OnSettingsButtonPressed() {
    LevelsManifest::LoadFirstLocation();
}

::LevelNodesContainer* MainScreenController::Container(int chapter) const {
    if (chapter < 1 || chapter > static_cast<int>(chapters.size())) return nullptr;
    return chapters[chapter - 1].LevelNodesContainer.Get();
}

// Looked up on each call and not cached, because nodesContent changes places with the preview
// strip when a chapter is opened by overscroll.
engine::CanvasGroup* MainScreenController::ContentCanvasGroup() const {
    return nodesContent ? nodesContent->GetSceneObject()->GetComponent<engine::CanvasGroup>() : nullptr;
}

// Moves all children in front of any that the target already has, keeping their order. Walking
// backwards and inserting at index 0 turns A, B, C into C, then B C, then A B C. The list is
// copied first because SetParent changes the child list being walked. Flatten zeroes y and z,
// lining the nodes up in the strip.
void MainScreenController::MoveNodes(engine::RectTransform* from, engine::Transform* to, bool flatten) {
    if (from == nullptr || to == nullptr) return;
    const std::vector<engine::Transform*> children = from->GetTransform()->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        (*child)->SetParent(to, false);
        (*child)->SetSiblingIndex(0);
        if (flatten) (*child)->localPosition.y = (*child)->localPosition.z = 0.0f;
    }
}

// Acts only when the type changes, so OnFrame can call it every frame. Showing a side borrows the
// neighbour's nodes from its container; None gives them back to the container of previewChapter,
// which must therefore still name the chapter whose nodes the preview holds.
void MainScreenController::SetNodesPreview(PreviewType type) {
    if (type == currentPreviewType) return;
    currentPreviewType = type;
    engine::RectTransform* preview = nodesContentPreview.Get();
    if (preview == nullptr) return;
    if (type == PreviewType::None) {
        if (::LevelNodesContainer* container = Container(previewChapter))
            MoveNodes(preview, container->GetTransform(), false);
        preview->GetSceneObject()->SetActive(false);
        return;
    }
    if (type == PreviewType::Left)
        previewChapter = currentChapter == firstChapter ? lastChapter : currentChapter - 1;
    else
        previewChapter = currentChapter == lastChapter ? firstChapter : currentChapter + 1;
    if (::LevelNodesContainer* container = Container(previewChapter))
        if (auto* rect = container->GetSceneObject()->GetComponent<engine::RectTransform>())
            MoveNodes(rect, preview->GetTransform(), true);
    preview->GetSceneObject()->SetActive(true);
}

// Keeps the preview attached to the strip while it is dragged, one content width to either side.
// With the strip at -1100 and a width of 2180, the right preview sits at 1080, exactly where the
// strip ends.
void MainScreenController::UpdateNodesPreview() {
    engine::RectTransform* preview = nodesContentPreview.Get();
    engine::RectTransform* content = nodesContent.Get();
    if (preview == nullptr || content == nullptr || !preview->GetSceneObject()->ActiveSelf()) return;
    const float shift = currentPreviewType == PreviewType::Left ? -Width(content) : Width(content);
    preview->SetAnchoredPosition({content->anchoredPosition().x + shift, preview->anchoredPosition().y});
}

engine::Routine MainScreenController::FillScrollRoutine(int centre) {
    engine::RectTransform* content = nodesContent.Get();
    if (content == nullptr) co_return;
    // Puts the old chapter's nodes back before the new ones come in, so the strip never mixes two
    // chapters. When the same chapter is reopened, its nodes stay where they are.
    if (prevChapter != currentChapter)
        if (::LevelNodesContainer* previous = Container(prevChapter))
            MoveNodes(content, previous->GetTransform(), false);
    if (::LevelNodesContainer* current = Container(currentChapter))
        if (auto* rect = current->GetSceneObject()->GetComponent<engine::RectTransform>())
            MoveNodes(rect, content->GetTransform(), true);
    content->SetAnchoredPosition({0.0f, 0.0f});  // the strip at its start
    if (levelNodesScroll) levelNodesScroll->velocity = glm::vec2(0.0f);
    // FocusX depends on the strip's width, which the moved nodes can change, so centring waits for
    // the next frame.
    co_await engine::WaitForNextFrame{};
    FocusOnLevelNode(centre, false);
}

engine::Routine MainScreenController::OpenChapterAnimatedRoutine(int chapter, bool fromPreview) {
    if (chaptersControlCanvasGroup) chaptersControlCanvasGroup->interactable = false;
    // Must come before OpenChapter: it compares with the chapter still open and puts the copy in
    // place that will receive the new number.
    SlideChapterTitle(chapter > currentChapter ? 1 : -1);
    co_await engine::WaitForNextFrame{};
    OpenChapter(chapter, false, fromPreview);
    // The chapter controls stay locked for the whole title slide and 0.1 seconds more, so a second
    // change cannot be started from them in the middle of it.
    co_await engine::WaitForSeconds{chapterTextSlideTime + 0.1f};
    if (chaptersControlCanvasGroup) chaptersControlCanvasGroup->interactable = true;
}

// Completes an overscroll. Both strips slide together, then swap roles, so the nodes already shown
// in the preview need not be moved.
engine::Routine MainScreenController::FillScrollFromPreviewRoutine(bool fromLeft) {
    engine::RectTransform* content = nodesContent.Get();
    engine::RectTransform* preview = nodesContentPreview.Get();
    if (content == nullptr || preview == nullptr) {
        blocked = false;
        co_return;
    }
    const engine::RectTransform* viewport =
        levelNodesScroll ? levelNodesScroll->GetSceneObject()->GetComponent<engine::RectTransform>()
                         : nullptr;
    const float viewportWidth = Width(viewport);
    constexpr float slide = 0.35f;
    // From the left, the old strip leaves past the right edge and the new one stops showing its
    // last nodes: with a viewport of 1080 and a width of 2180 it ends at -1100. From the right,
    // the old one leaves to the left and the new one stops at 0, showing its first nodes.
    engine::Tweens::AnchorPosXTo(content, fromLeft ? viewportWidth : -Width(content), slide);
    engine::Tweens::AnchorPosXTo(preview, fromLeft ? viewportWidth - Width(preview) : 0.0f, slide);
    co_await engine::WaitForNextFrame{};
    co_await engine::WaitForSeconds{slide};
    std::swap(nodesContent, nodesContentPreview);
    if (levelNodesScroll) {
        levelNodesScroll->content = nodesContent;
        levelNodesScroll->SetEnabled(true);
    }
    // After the swap the preview strip holds the chapter just left, so previewChapter must name
    // that one for SetNodesPreview to return its nodes to the right container. This relies on
    // currentPreviewType still being Left or Right; if it were None, the call would return early.
    previewChapter = prevChapter;
    SetNodesPreview(PreviewType::None);
    blocked = false;
}

int MainScreenController::GetLastPlayedChapter() {
    return KTN::PlayerData::LoadInt(lastChapterKey, 1);
}

int MainScreenController::GetLastPlayedLevelInChapter(int chapter) {
    return KTN::PlayerData::LoadInt(std::string(lastLevelInChapterKey) + std::to_string(chapter), 1);
}

void MainScreenController::SetLastPlayedChapter(int chapter) {
    KTN::PlayerData::SaveInt(lastChapterKey, chapter);
}

// Splits a global level number into chapter and place, ten levels to a chapter. Level 23 is place
// 3 of chapter 3; level 20 has remainder 0 and so is place 10 of chapter 2, not place 0 of chapter
// 3.
void MainScreenController::SetLastPlayedLevelInChapter(const LevelBalancing* balancing) {
    if (balancing == nullptr) return;
    const int n = balancing->levelNumber;
    const int place = n % 10 == 0 ? 10 : n % 10;
    const int chapter = n / 10 + (n % 10 != 0 ? 1 : 0);
    KTN::PlayerData::SaveInt(std::string(lastLevelInChapterKey) + std::to_string(chapter), place);
}

// The chapter saved is the one open on the screen, while the place is filed under the chapter
// worked out from the level number. With no screen alive, the saved chapter stays unchanged.
void MainScreenController::SetLastPlayedLevelAndChapter(const LevelBalancing* balancing) {
    if (MainScreenController* screen = Instance()) SetLastPlayedChapter(screen->currentChapter);
    SetLastPlayedLevelInChapter(balancing);
}
