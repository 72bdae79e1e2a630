/*
 * Runs the level nodes of the world map: their locked, unlocked and starred looks, and the popups
 * a tap opens. Init shows what the player has already seen, plays what is new and then saves that
 * it was shown. Nodes in sequence are linked by events: a node with its first stars raises
 * firstResultUnlocking and later firstResultPlayed, and the node whose mustBeCompleted points at
 * it blocks its input and then runs Unlock. LevelNodesContainer collects the nodes among its
 * children, gives them sprites and looks levels up by position.
 */
#include "meta/worldmap/WorldMapDayButton_UI.h"

#include <string>

#include "app/data/GameParameters.h"
#include "app/data/LevelBalancing.h"
#include "app/localization/Localization.h"
#include "app/ui/PopupList.h"
#include "app/ui/PopupManager.h"
#include "app/ui/ScalePulse.h"
#include "engine/Animator.h"
#include "engine/CanvasGroup.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/MethodBinding.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/PlayerData.h"
#include "framework/SFXSingletonPlayer.h"
#include "framework/debug/CheatFunction.h"
#include "level/Location.h"
#include "level/clock/CustomInvoke.h"
#include "meta/mainscreen/MainScreenController.h"
#include "meta/shop/Shop.h"
#include "meta/shop/UpgradeInfo.h"
#include "meta/worldmap/LockedDialog.h"
#include "meta/worldmap/WorldMapChallengePopup.h"
#include "meta/worldmap/WorldMapLevelPopup.h"
#include "meta/worldmap/WorldMap_UI.h"

namespace {
constexpr std::string_view shopTutorialKey = "Shop_Tutorial_Showed2";

// An unset or destroyed reference is skipped, so callers can pass optional parts unchecked.
void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

void EnableAnimatorOf(engine::SceneObject* object) {
    if (object == nullptr) return;
    if (auto* animator = object->GetComponent<engine::Animator>()) animator->SetEnabled(true);
}

// Taking a pointer to member lets callers name a sound before it is known whether GameParameters
// exists; the field is read only after the null check.
void PlayOnWorldMap(KTN::SFX* GameParameters::*sound) {
    const GameParameters* parameters = GameParameters::Instance();
    if (parameters) KTN::SFXSingletonPlayer::StaticPlay(parameters->*sound, parameters->worldMapAMG);
}
}  // namespace

void WorldMapDayButton_UI::Reflect(engine::Reflection<WorldMapDayButton_UI>& r) {
    r.Add(engine::Method("OnButtonClicked", &WorldMapDayButton_UI::OnButtonClicked));
    r.Add(engine::Method("OnButtonLockedClicked", &WorldMapDayButton_UI::OnButtonLockedClicked));
#if GAME_DEVELOPMENT
    // The cheat methods are defined under the same GAME_DEVELOPMENT switch further down, so both
    // guards have to change together or the build breaks.
    r.Add(KTN::Cheat(engine::StaticMethod("UnlockAllLevels", &WorldMapDayButton_UI::UnlockAllLevels),
                     KTN::CheatCategory::Data));
    r.Add(
        KTN::Cheat(engine::StaticMethod("UnlockCurrentChapter", &WorldMapDayButton_UI::UnlockCurrentChapter),
                   KTN::CheatCategory::Data));
    r.Add(KTN::Cheat(engine::StaticMethod("UnlockLevelsUpToNumber",
                                          &WorldMapDayButton_UI::UnlockLevelsUpToNumber, {"levelNumber"}),
                     KTN::CheatCategory::Data));
#endif
}

// Run-time state such as currentStars, levelResult, resultRead and vfxParticles is not visited;
// Init and the methods below fill it in.
void WorldMapDayButton_UI::Describe(engine::FieldVisitor& v) {
    KTNComponent::Describe(v);
    v.Field("levelNumberText", levelNumberText);
    v.Field("locationNameText", locationNameText);
    v.Field("locationNameUnlockedText", locationNameUnlockedText);
    v.Field("balancing", balancing);
    v.Field("mustBeCompleted", mustBeCompleted);
    v.Field("showShopTutorialOnUnlock", showShopTutorialOnUnlock);
    v.Field("lockedButton", lockedButton);
    v.Field("unlockedButton", unlockedButton);
    v.Field("backgroundImage", backgroundImage);
    v.Field("lockedImage", lockedImage);
    v.Field("unplayedImage", unplayedImage);
    v.Field("playedImage", playedImage);
    v.Field("holeImage", holeImage);
    v.Field("hookImages", hookImages);
    v.Field("unlockAnimator", unlockAnimator);
    v.Field("canvasGroup", canvasGroup);
    v.Field("stars", stars);
    v.Field("rewardsParent", rewardsParent);
    v.Field("mouseHolder", mouseHolder);
    v.Field("diamondHolder", diamondHolder);
    v.Field("mouseFound", mouseFound);
    v.Field("diamondFound", diamondFound);
    v.Field("smallParticleVFX", smallParticleVFX);
    v.Field("unlockParticleVFX", unlockParticleVFX);
    v.Field("unlockParticlePosition", unlockParticlePosition);
    v.Field("forceLocked", forceLocked);
    v.Field("updateForEmptyLevelResult", updateForEmptyLevelResult);
    v.Field("lockedObject", lockedObject);
    v.Field("unplayedObject", unplayedObject);
    v.Field("doorImage", doorImage);
    v.Field("switchPage", switchPage);
    v.Field("chapter", chapter);
    v.Field("animationDelay", animationDelay);
    v.Field("starUnlockDelay", starUnlockDelay);
    v.Field("nextLevelsUnlockDelay", nextLevelsUnlockDelay);
    v.Field("openPlayMenuDelay", openPlayMenuDelay);
}

// Only a node with a predecessor can be unlocked by a played result, so only such a node listens
// for it. The unlocking event is heard by every node, and its handler does the predecessor check
// itself.
void WorldMapDayButton_UI::OnCreated() {
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    if (mustBeCompleted)
        events.firstResultPlayed.AddListener(
            KTN::Listener::Of(this, &WorldMapDayButton_UI::OnFirstResultPlayed), this);
    events.firstResultUnlocking.AddListener(
        KTN::Listener::Of(this, &WorldMapDayButton_UI::OnFirstResultUnlocking), this);
}

void WorldMapDayButton_UI::OnDestroyed() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

// Effect copies made by SpawnVfx are tracked in vfxParticles so that they can be destroyed here
// with the node's disabling. Copies that are already gone resolve to null and are passed over.
void WorldMapDayButton_UI::OnDisabled() {
    if (!vfxParticles) return;
    for (const engine::Ref<engine::SceneObject>& particle : *vfxParticles)
        if (engine::SceneObject* object = particle.Get()) engine::Destroy(object);
    vfxParticles->clear();
}

// Ends early for a node without balancing, a force-locked node and a level without a stored
// result. Otherwise it plays the changes one after another, each awaited before the next, and
// updates the result in memory until a single save at the end.
engine::Routine WorldMapDayButton_UI::Init() {
    // A node without its level has nothing to show.
    if (balancing == nullptr) co_return;
    levelNumber = balancing->levelNumber;
    if (levelNumberText) levelNumberText->text = std::to_string(levelNumber);
    // A force-locked node shows its number and stops before the base Init and before its stored
    // result is read.
    if (forceLocked) {
        Show(lockedObject, true);
        SetForLockedLevel();
        co_return;
    }
    if (locationNameText) {
        const Location* location = balancing->location();
        locationNameText->text =
            location ? KTN::Localization::Localize(location->shopUpgradeId) : std::string();
    }
    const bool hasObjective = balancing->HasObjective();
    Show(mouseHolder, balancing->hasMouse);
    Show(diamondHolder, hasObjective);
    Show(rewardsParent, balancing->hasMouse || hasObjective);
    co_await KTNComponent::Init();

    // A stored result that cannot be read (reported where it is read) counts as none: the level shows as
    // never played, and the stored value is left as it is for a later look.
    std::optional<ScoreSystem::LevelResult> stored = ScoreSystem::GetLevelResult(balancing);
    if (!stored) {
        if (updateForEmptyLevelResult) {
            Show(mouseFound, false);
            Show(diamondFound, false);
        }
        // This asks whether the predecessor's stars were already shown, not just reached as
        // IsLocked does. With 2 stars reached and 0 shown before, IsLocked says false, yet this
        // node still starts locked so that Unlock can reveal it.
        if (WorldMapDayButton_UI* before = mustBeCompleted.Get();
            before && !before->CompletedAndPlayedResult())
            SetForLockedLevel();
        const GameParameters* parameters = GameParameters::Instance();
        // The shop tutorial is armed only for the MouseTutorLevel node, while the tutorial key is
        // still 0 and upgrades are not force-unlocked. The flag takes effect in OnButtonClicked.
        if (showShopTutorialOnUnlock && !UpgradeInfo::forceUnlockAll() &&
            KTN::PlayerData::LoadInt(shopTutorialKey, 0) == 0 && parameters &&
            parameters->MouseTutorLevel == balancing)
            shopTutorialOnClick = true;
        co_return;
    }

    // Stored result: the look of what was already shown, then what is new, one after the other.
    bool needsSaving = false;
    // With the flag set, GetLevelResult returns this same copy and does not reload it, so the
    // reference below keeps seeing one consistent result across the waits.
    resultRead = true;
    levelResult = std::move(stored);
    ScoreSystem::LevelResult& result = *levelResult;
    // Starts from the old star count. With 3 stars reached and 1 shown before, one star is lit
    // here and UnlockStars(3) later adds the other two.
    SetForUnlockedLevel(result.starsPreviouslyReached);
    Show(mouseFound, result.mouseDisplayedOnMap);
    if (!IsChallenge()) Show(diamondFound, result.objectiveDisplayedOnMap);
    bool unlockNext = false;
    // Raised before the first wait, so the next node stops taking input before this node's
    // animations begin.
    if (result.starsPreviouslyReached == 0 && result.starsReached > 0) {
        KTN::GameEventSystem::Events().firstResultUnlocking.Invoke(balancing);
        if (switchPage && !TutorialPlaying()) SetChaptersControl(false);
    }
    co_await engine::WaitForSeconds{animationDelay};

    if (result.starsReached != result.starsPreviouslyReached) {
        // Has to be worked out before starsPreviouslyReached is overwritten below, or a first
        // result would no longer be recognised.
        unlockNext = result.starsPreviouslyReached == 0;
        co_await UnlockStars(result.starsReached);
        result.starsPreviouslyReached = result.starsReached;
        needsSaving = true;
    }
    if (!IsChallenge() && result.mouseFound != result.mouseDisplayedOnMap) {
        co_await PlayMouseUnlockAnimation();
        result.mouseDisplayedOnMap = true;
        if (result.mouseFound) KTN::GameEventSystem::Events().mouseFoundOnLevel.Invoke(balancing);
        needsSaving = true;
    }
    if (result.objectiveCompleted != result.objectiveDisplayedOnMap) {
        co_await PlayDiamondUnlockAnimation();
        result.objectiveDisplayedOnMap = true;
        needsSaving = true;
    }
    // Comes after the star, mouse and diamond animations, so the next node does not begin its own
    // unlock while this one is still playing.
    if (unlockNext) {
        if (result.starsReached > 0) KTN::GameEventSystem::Events().firstResultPlayed.Invoke(balancing);
        if (switchPage)
            if (MainScreenController* screen = MainScreenController::Instance()) screen->NextChapter(false);
    }
    // Until this save the stored flags keep their old values, so a routine cut short earlier
    // leaves the animations to be played again at the next Init.
    if (needsSaving) ScoreSystem::SaveLevelResult(balancing, result);
}

// Scales the number label, or the whole node when there is no label. The scale replaces the
// current one and does not multiply it, so Magnify(1) always returns to unit size.
void WorldMapDayButton_UI::Magnify(float scale) {
    engine::RichText* label = levelNumberText.Get();
    engine::Transform* target = label ? label->GetTransform() : GetTransform();
    target->localScale = glm::vec3(scale);
}

// Loads the result once and keeps it. The separate flag is needed because an empty levelResult can
// also mean that the store was read and held nothing.
const std::optional<ScoreSystem::LevelResult>& WorldMapDayButton_UI::GetLevelResult() {
    if (!resultRead) {
        resultRead = true;
        if (balancing != nullptr) levelResult = ScoreSystem::GetLevelResult(balancing);
    }
    return levelResult;
}

// Judges by the predecessor's reached stars, whether or not the map has shown them yet. A node
// without a predecessor is open unless it is force-locked.
bool WorldMapDayButton_UI::IsLocked() {
    if (forceLocked) return true;
    WorldMapDayButton_UI* before = mustBeCompleted.Get();
    if (before == nullptr) return false;
    const auto& result = before->GetLevelResult();
    return !result || result->starsReached <= 0;
}

bool WorldMapDayButton_UI::CompletedAndPlayedResult() {
    const auto& result = GetLevelResult();
    return result && result->starsPreviouslyReached > 0;
}

bool WorldMapDayButton_UI::IsChallenge() const {
    return balancing != nullptr && balancing->isChallenge;
}

bool WorldMapDayButton_UI::TutorialPlaying() {
    const MainScreenController* screen = MainScreenController::Instance();
    return screen && screen->IsTutorialPlaying();
}

void WorldMapDayButton_UI::SetChaptersControl(bool interactable) {
    if (MainScreenController* screen = MainScreenController::Instance())
        screen->SetInteractableChaptersControl(interactable, false);
}

// A node's page is the position of its parent among that parent's siblings, counted from 0.
int WorldMapDayButton_UI::Page() {
    engine::Transform* parent = GetTransform()->GetParent();
    return parent ? parent->GetSiblingIndex() : 0;
}

// Gives the main screen a callback and then reports the tap, in that order, so the callback is in
// place when the focus starts. The callback does nothing if the node has been destroyed by then.
// Without a main screen the tap has no effect.
void WorldMapDayButton_UI::FocusThen(void (WorldMapDayButton_UI::*callback)()) {
    MainScreenController* screen = MainScreenController::Instance();
    if (screen == nullptr) return;
    engine::Ref<WorldMapDayButton_UI> self(this);
    screen->SetLevelNodeFocusFeedback([self, callback] {
        if (WorldMapDayButton_UI* node = self.Get()) (node->*callback)();
    });
    // Sibling indices start at 0 and OnLevelClick is given a count from 1, so the first node under
    // its parent passes 1.
    screen->OnLevelClick(GetTransform()->GetSiblingIndex() + 1);
}

void WorldMapDayButton_UI::OnButtonClicked() {
    // The shop is told before the focus starts, so the flag is already set when the level popup
    // opens.
    if (shopTutorialOnClick)
        if (Shop* shop = Shop::Instance()) shop->ShowingMapTutorial = true;
    FocusThen(&WorldMapDayButton_UI::OpenWorldMapPopup);
}

void WorldMapDayButton_UI::OnButtonLockedClicked() {
    FocusThen(&WorldMapDayButton_UI::OpenLockedPopup);
}

// Called back after the focus, so the conditions are checked now and not at the time of the tap. A
// level popup that already exists blocks another, which covers taps on two nodes in quick
// succession.
void WorldMapDayButton_UI::OpenWorldMapPopup() {
    if (TutorialPlaying()) return;
    if (engine::Runtime::Current().FindObjectOfType<WorldMapLevelPopup>() != nullptr) return;
    const MainScreenController* screen = MainScreenController::Instance();
    if (screen && screen->IsDerezivaTutor) return;
    KTN::PopupList* list = KTN::PopupManager::popupList();
    if (list == nullptr) return;
    WorldMapLevelPopup* popup =
        IsChallenge() ? KTN::PopupManager::PopWindow<WorldMapLevelPopup>(list->worldMapChallengePopup)
                      : KTN::PopupManager::PopWindow(list->worldMapLevelPopup);
    if (popup == nullptr) return;
    popup->InitWithBalancing(balancing, GetLevelResult());
    WorldMap_UI::lastSelectedlevel(balancing);
}

// The message depends on why the node is locked: finishing the previous episode does not open a
// force-locked one.
void WorldMapDayButton_UI::OpenLockedPopup() {
    const std::string message = forceLocked ? "Thanks for checking out the game! More levels coming soon."
                                            : "Complete previous episode to unlock this one";
    LockedDialog::Open(lockedDialog, "Episode is locked", message,
                       [self = engine::Ref<WorldMapDayButton_UI>(this)](int answer) {
                           if (WorldMapDayButton_UI* button = self.Get())
                               button->OnLockedDialogAnswer(answer);
                       });
}

void WorldMapDayButton_UI::OnLockedDialogAnswer(int /*index*/) {
    LockedDialog::Close(lockedDialog);
}

// Reacts only to its own predecessor's level. Input stays off from here until Unlock turns it on
// again, so the node cannot be tapped halfway through its reveal.
void WorldMapDayButton_UI::OnFirstResultUnlocking(LevelBalancing* level) {
    WorldMapDayButton_UI* before = mustBeCompleted.Get();
    if (forceLocked || before == nullptr || level != before->balancing) return;
    if (!TutorialPlaying()) SetChaptersControl(false);
    if (canvasGroup) canvasGroup->interactable = false;
}

void WorldMapDayButton_UI::OnFirstResultPlayed(LevelBalancing* level) {
    WorldMapDayButton_UI* before = mustBeCompleted.Get();
    if (before == nullptr || level != before->balancing) return;
    if (!TutorialPlaying()) SetChaptersControl(false);
    StartRoutine(Unlock());
}

engine::Routine WorldMapDayButton_UI::Unlock() {
    if (forceLocked) co_return;
    if (!vfxParticles) vfxParticles.emplace();
    co_await engine::WaitForSeconds{nextLevelsUnlockDelay};
    VfxUnlockAnimation();
    PLayUnlockAnimation();
    if (showShopTutorialOnUnlock && !UpgradeInfo::forceUnlockAll())
        if (Shop* shop = Shop::Instance()) shop->ShowingMapTutorial = true;
    if (canvasGroup) canvasGroup->interactable = true;
    co_await engine::WaitForSeconds{0.5f};
    if (!TutorialPlaying()) SetChaptersControl(true);
}

// Copies the effect under the parent, optionally moved to another transform's world position, and
// resets its local scale to 1. Without an effect or a parent nothing is made and nothing is added
// to vfxParticles.
void WorldMapDayButton_UI::SpawnVfx(const engine::SceneObject* vfx, engine::Transform* parent,
                                    const engine::Transform* position) {
    if (vfx == nullptr || parent == nullptr) return;
    engine::SceneObject* copy = engine::Instantiate(vfx, parent);
    engine::Transform* transform = copy->GetTransform();
    if (position) transform->SetPosition(position->GetPosition());
    transform->localScale = glm::vec3(1.0f);
    copy->SetActive(true);
    if (!vfxParticles) vfxParticles.emplace();
    vfxParticles->emplace_back(copy);
}

// Adds stars from currentStars up to newStars, one every starUnlockDelay. With 1 lit and 3 wanted,
// indices 1 and 2 are played; a target at or below the current count plays none. currentStars
// itself is not changed here.
engine::Routine WorldMapDayButton_UI::UnlockStars(int newStars) {
    if (!vfxParticles) vfxParticles.emplace();
    // The door effect and the hiding of the unplayed mark belong to the first stars only, so a
    // node that already had some skips them.
    if (currentStars == 0 && newStars > 0) {
        Show(unplayedObject, false);
        engine::Image* door = doorImage.Get();
        SpawnVfx(unlockParticleVFX, door ? door->GetTransform() : nullptr, unlockParticlePosition.Get());
    }
    const int shown = static_cast<int>(stars.size());
    for (int i = currentStars; i < newStars; ++i) {
        // A star beyond the node's star objects shows nothing but still plays its sound and takes
        // its delay.
        if (i < shown) {
            if (engine::SceneObject* star = stars[i].Get()) {
                star->SetActive(true);
                if (auto* pulse = star->GetComponent<ScalePulse>()) pulse->StartPulse();
                if (smallParticleVFX) {
                    SpawnVfx(smallParticleVFX, star->GetTransform(), nullptr);
                    // Relies on SpawnVfx having just appended its copy, so back() is this star's
                    // effect; no wait may come between the two calls.
                    if (auto* rect = vfxParticles->back()->GetComponent<engine::RectTransform>())
                        rect->SetAnchoredPosition({0.0f, 0.0f});
                }
            }
        }
        if (const GameParameters* parameters = GameParameters::Instance())
            KTN::SFXSingletonPlayer::StaticPlay(GetStarUnlockSFX(i), parameters->worldMapAMG);
        co_await engine::WaitForSeconds{starUnlockDelay};
    }
}

// The mark is shown before its animator is enabled. The wait happens even when the node has no
// such mark, so Init keeps the same rhythm; the diamond version works alike.
engine::Routine WorldMapDayButton_UI::PlayMouseUnlockAnimation() {
    Show(mouseFound, true);
    EnableAnimatorOf(mouseFound.Get());
    co_await engine::WaitForSeconds{starUnlockDelay};
}

engine::Routine WorldMapDayButton_UI::PlayDiamondUnlockAnimation() {
    Show(diamondFound, true);
    EnableAnimatorOf(diamondFound.Get());
    co_await engine::WaitForSeconds{starUnlockDelay};
}

// Opens the level as a tap would, with the same focus and the same checks. A challenge node waits
// as well but is left closed.
engine::Routine WorldMapDayButton_UI::AutoOpen() {
    co_await engine::WaitForSeconds{openPlayMenuDelay};
    if (!IsChallenge()) OnButtonClicked();
}

// Plays the whole reveal without touching the stored result: one star at first, then after two
// seconds stars 2 and 3, the diamond and the mouse.
engine::Routine WorldMapDayButton_UI::TestAddStars() {
    SetForUnlockedLevel(1);
    Show(mouseFound, false);
    Show(diamondFound, false);
    co_await engine::WaitForSeconds{2.0f};
    co_await UnlockStars(3);
    co_await PlayDiamondUnlockAnimation();
    co_await PlayMouseUnlockAnimation();
}

// The position is looked up when the delayed call runs and not when it is scheduled, so the effect
// appears where the node is by then.
void WorldMapDayButton_UI::VfxUnlockAnimation() {
    KTN::CustomInvoke::Invoke(
        this, [this] { SpawnVfx(unlockParticleVFX, GetTransform(), unlockParticlePosition.Get()); }, 0.3f);
}

void WorldMapDayButton_UI::PLayUnlockAnimation() {
    KTN::CustomInvoke::Invoke(
        this,
        [this] {
            PlayOnWorldMap(&GameParameters::NodeUnlockedSFX);
            engine::Animator* animator = unlockAnimator.Get();
            if (animator) animator->SetEnabled(true);
            // The unlock animation brings the unlocked look; a node whose animator has no controller
            // plays none, so it takes that look here, or it would stay locked to the eye.
            if (animator == nullptr || !animator->runtimeAnimatorController) SetForUnlockedLevel(0);
        },
        0.2f);
}

// Sets currentStars, the base from which UnlockStars continues, and lights that many stars: 2
// switches indices 0 and 1 on and the rest off. With 0 the unplayed mark is left as it is.
void WorldMapDayButton_UI::SetForUnlockedLevel(int starCount) {
    Show(lockedButton, false);
    Show(unlockedButton, true);
    currentStars = starCount;
    if (engine::RichText* unlocked = locationNameUnlockedText.Get()) {
        unlocked->GetSceneObject()->SetActive(true);
        // The name is copied from the label that Init filled, so Init must set that text before it
        // calls this method.
        if (locationNameText) unlocked->text = locationNameText->text;
    }
    if (locationNameText) locationNameText->GetSceneObject()->SetActive(false);
    if (starCount > 0) Show(unplayedObject, false);
    for (size_t i = 0; i < stars.size(); ++i) Show(stars[i], static_cast<int>(i) < currentStars);
}

// A positive cheat key keeps nodes from taking the locked look, including force-locked ones.
void WorldMapDayButton_UI::SetForLockedLevel() {
    if (KTN::PlayerData::LoadInt(CheatUnlockKey, 0) > 0) return;
    Show(lockedButton, true);
    Show(unlockedButton, false);
}

// Sprites are assigned even when null, which clears the image. All hook images share one sprite,
// while the other images get one each.
void WorldMapDayButton_UI::SetButtonImageSprites(engine::Sprite* background, engine::Sprite* unplayed,
                                                 engine::Sprite* played, engine::Sprite* locked,
                                                 engine::Sprite* hook, engine::Sprite* hole) {
    const std::pair<engine::Image*, engine::Sprite*> pairs[] = {{backgroundImage.Get(), background},
                                                                {unplayedImage.Get(), unplayed},
                                                                {playedImage.Get(), played},
                                                                {lockedImage.Get(), locked},
                                                                {holeImage.Get(), hole}};
    for (const auto& [image, sprite] : pairs)
        if (image) image->sprite = sprite;
    for (const engine::Ref<engine::Image>& image : hookImages)
        if (image) image->sprite = hook;
}

// The index counts from 0: 0 is the first star, 1 the second, and any other value gets the third
// star's sound.
KTN::SFX* WorldMapDayButton_UI::GetStarUnlockSFX(int i) {
    const GameParameters* parameters = GameParameters::Instance();
    if (parameters == nullptr) return nullptr;
    if (i == 0) return parameters->mapFirstStarSFX;
    return i == 1 ? parameters->mapSecondStarSFX : parameters->mapThirdSFX;
}

#if GAME_DEVELOPMENT
namespace {
// Visits the level nodes found in the running scene and unlocks those the predicate accepts;
// levels without a node there are not touched.
template <class Pick>
void CheatUnlockWhere(Pick pick) {
    for (WorldMapDayButton_UI* node : engine::Runtime::Current().FindObjectsOfType<WorldMapDayButton_UI>())
        if (pick(*node)) node->CheatUnlock();
}

// The all-levels and chapter cheats leave out this level. Without a main screen, or with no last
// level set, no node counts as the last.
bool IsLastLevel(const WorldMapDayButton_UI& node) {
    const MainScreenController* screen = MainScreenController::Instance();
    return screen && screen->lastLevel != nullptr && node.balancing == screen->lastLevel;
}
}  // namespace

void WorldMapDayButton_UI::UnlockAllLevels() {
    CheatUnlockWhere([](const WorldMapDayButton_UI& node) { return !IsLastLevel(node); });
    // The key is stored as well, so nodes that are set up later skip their locked look too.
    KTN::PlayerData::SaveInt(CheatUnlockKey, 1);
}

void WorldMapDayButton_UI::UnlockCurrentChapter() {
    const MainScreenController* screen = MainScreenController::Instance();
    const int current = screen ? screen->CurrentChapter() : 0;
    CheatUnlockWhere([current](const WorldMapDayButton_UI& node) {
        return node.chapter == current && !IsLastLevel(node);
    });
}

// Compares the number that Init copies from the balancing, so it is meant for nodes that have run
// Init. Unlike the two cheats above, it does not leave out the last level.
void WorldMapDayButton_UI::UnlockLevelsUpToNumber(int number) {
    CheatUnlockWhere([number](const WorldMapDayButton_UI& node) { return node.levelNumber <= number; });
}

// Stores a default result for the level, because having a result at all sends Init down its
// unlocked path. The unlock animation then changes the look at once, without waiting for a new
// Init.
void WorldMapDayButton_UI::CheatUnlock() {
    forceLocked = false;
    if (balancing) ScoreSystem::SaveLevelResult(balancing, ScoreSystem::LevelResult{});
    PLayUnlockAnimation();
}
#endif

// The animator is not visited, as OnCreated looks it up on the same object.
void LevelNodesContainer::Describe(engine::FieldVisitor& v) {
    Component::Describe(v);
    v.Field("backgroundSprite", backgroundSprite);
    v.Field("unplayedSprite", unplayedSprite);
    v.Field("playedSprite", playedSprite);
    v.Field("lockedSprite", lockedSprite);
    v.Field("hookSprite", hookSprite);
    v.Field("holeSprite", holeSprite);
    v.Field("ChapterId", ChapterId);
    v.Field("nodes", nodes);
}

void LevelNodesContainer::OnCreated() {
    animator = GetSceneObject()->GetComponent<engine::Animator>();
}

// Rebuilds the list from the direct children only, skipping those without a node component. Child
// order becomes list order, which is what the two lookups below count by.
void LevelNodesContainer::InitLevelNodes() {
    nodes.clear();
    for (engine::Transform* child : GetTransform()->Children())
        if (auto* node = child->GetSceneObject()->GetComponent<WorldMapDayButton_UI>()) {
            nodes.emplace_back(node);
            node->SetButtonImageSprites(backgroundSprite, unplayedSprite, playedSprite, lockedSprite,
                                        hookSprite, holeSprite);
        }
}

// Show and Hide only flip the animator's "open" parameter, so a container without an animator does
// not react.
void LevelNodesContainer::Show() {
    if (engine::Animator* open = animator.Get()) open->SetBool("open", true);
}

void LevelNodesContainer::Hide() {
    if (engine::Animator* open = animator.Get()) open->SetBool("open", false);
}

// An index outside the list, a destroyed node and a node without balancing all give null, so
// callers need only one check.
LevelBalancing* LevelNodesContainer::GetLevelBalancingAt(int i) const {
    if (i < 0 || i >= static_cast<int>(nodes.size())) return nullptr;
    const WorldMapDayButton_UI* node = nodes[i].Get();
    return node ? node->balancing : nullptr;
}

// The reverse of GetLevelBalancingAt: the first live node with this level wins, and -1 means it is
// not in this container. Destroyed nodes keep their place in the count, so the two methods agree
// on positions.
int LevelNodesContainer::GetLevelIndex(const LevelBalancing* level) const {
    for (size_t i = 0; i < nodes.size(); ++i)
        if (const WorldMapDayButton_UI* node = nodes[i].Get(); node && node->balancing == level)
            return static_cast<int>(i);
    return -1;
}
