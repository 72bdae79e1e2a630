#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeDescription.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"
#include "level/ScoreSystem.h"

namespace engine {
class Animator;
class CanvasGroup;
class Image;
class RichText;
class SceneObject;
class Sprite;
class Transform;
}  // namespace engine
namespace KTN {
class BasePopupDialog;
class SFX;
}  // namespace KTN
class LevelBalancing;

// Something the main screen can enlarge.
class IMagnifyable {
public:
    virtual ~IMagnifyable() = default;
    virtual void Magnify(float scale) = 0;
};

// One level node ("day") of a chapter on the main screen's strip: its level, the node whose first stars
// unlock it, and its locked, unplayed or played look. Coming back from a level it replays what is new in the
// stored result (stars one by one, the mouse, the objective's diamond), writes back what it has shown, and a
// first completion unlocks the next node. A tap eases the strip to it and opens the level popup, or the
// locked dialog.
class WorldMapDayButton_UI : public KTN::KTNComponent, public IMagnifyable {
public:
    ENGINE_TYPE(WorldMapDayButton_UI, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    static void Reflect(engine::Reflection<WorldMapDayButton_UI>& r);

    // Key of the stored flag set by the unlock-all cheat: while above 0 no node takes the locked look.
    static constexpr std::string_view CheatUnlockKey = "worldmap_cheat_unlock_all";

    void OnCreated() override;
    void OnDestroyed() override;
    void OnDisabled() override;
    // The node's first frame: its look from the stored result, then the replay of what is new in it.
    engine::Routine Init() override;

    void Magnify(float scale) override;
    // The stored result of the node's level, read once and cached; none without a balancing or a result.
    const std::optional<ScoreSystem::LevelResult>& GetLevelResult();
    // Locked while "coming soon", or while the node it follows has no stars.
    bool IsLocked();
    // The level has a stored result whose stars have been shown on the map.
    bool CompletedAndPlayedResult();

    // Taps: the strip eases to the node, then the level popup or the locked dialog opens.
    void OnButtonClicked();
    void OnButtonLockedClicked();
    void OpenWorldMapPopup();
    void OpenLockedPopup();
    void OnLockedDialogAnswer(int index);

    void OnFirstResultUnlocking(LevelBalancing* level);
    void OnFirstResultPlayed(LevelBalancing* level);
    engine::Routine Unlock();
    // Shows the stars from the shown count up to `newStars`, each with its burst and sound.
    engine::Routine UnlockStars(int newStars);
    engine::Routine PlayMouseUnlockAnimation();
    engine::Routine PlayDiamondUnlockAnimation();
    void VfxUnlockAnimation();
    void PLayUnlockAnimation();

    void SetForUnlockedLevel(int stars);
    void SetForLockedLevel();
    void SetButtonImageSprites(engine::Sprite* background, engine::Sprite* unplayed, engine::Sprite* played,
                               engine::Sprite* locked, engine::Sprite* hook, engine::Sprite* hole);
    static KTN::SFX* GetStarUnlockSFX(int i);
    void SetForegroundStateForStarsEarned(int /*stars*/) {}
    // Waits openPlayMenuDelay, then taps the node unless its level is a challenge. Nothing starts it.
    engine::Routine AutoOpen();
    // A played look with one star, then a reveal up to three stars, the diamond and the mouse. Nothing starts
    // it.
    engine::Routine TestAddStars();

    // The sibling position of the node's parent.
    int Page();
    int Chapter() const { return chapter; }
    void SetBalancing(LevelBalancing* level) { balancing = level; }
    LevelBalancing* GetBalancing() const { return balancing; }
    int CurrentStars() const { return currentStars; }

#if GAME_DEVELOPMENT
    // Unlock every node of the scene, those of the current chapter, or those up to a level number; the last
    // level's node stays as it is in the first two.
    static void UnlockAllLevels();
    static void UnlockCurrentChapter();
    static void UnlockLevelsUpToNumber(int number);
    void CheatUnlock();
#endif

    engine::Ref<engine::RichText> levelNumberText;
    engine::Ref<engine::RichText> locationNameText;
    engine::Ref<engine::RichText> locationNameUnlockedText;
    LevelBalancing* balancing = nullptr;
    engine::Ref<WorldMapDayButton_UI> mustBeCompleted;
    bool showShopTutorialOnUnlock = false;
    engine::Ref<engine::SceneObject> lockedButton;
    engine::Ref<engine::SceneObject> unlockedButton;
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Image> lockedImage;
    engine::Ref<engine::Image> unplayedImage;
    engine::Ref<engine::Image> playedImage;
    engine::Ref<engine::Image> holeImage;
    std::vector<engine::Ref<engine::Image>> hookImages;
    engine::Ref<engine::Animator> unlockAnimator;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    std::vector<engine::Ref<engine::SceneObject>> stars;
    engine::Ref<engine::SceneObject> rewardsParent;
    engine::Ref<engine::SceneObject> mouseHolder;
    engine::Ref<engine::SceneObject> diamondHolder;
    engine::Ref<engine::SceneObject> mouseFound;
    engine::Ref<engine::SceneObject> diamondFound;
    engine::SceneObject* smallParticleVFX = nullptr;
    engine::SceneObject* unlockParticleVFX = nullptr;
    engine::Ref<engine::Transform> unlockParticlePosition;
    bool forceLocked = false;
    bool updateForEmptyLevelResult = true;
    engine::Ref<engine::SceneObject> lockedObject;
    engine::Ref<engine::SceneObject> unplayedObject;
    engine::Ref<engine::Image> doorImage;
    bool switchPage = false;
    int chapter = 0;
    float animationDelay = 1.0f;
    float starUnlockDelay = 0.0f;
    float nextLevelsUnlockDelay = 1.0f;
    float openPlayMenuDelay = 2.0f;

    int levelNumber = 0;
    int currentStars = 0;
    bool shopTutorialOnClick = false;
    engine::Ref<KTN::BasePopupDialog> lockedDialog;

private:
    // Places a copy of `vfx` under `parent` at `position` (its own place without one), scale 1, and records
    // it.
    void SpawnVfx(const engine::SceneObject* vfx, engine::Transform* parent,
                  const engine::Transform* position);
    void FocusThen(void (WorldMapDayButton_UI::*callback)());
    static bool TutorialPlaying();
    static void SetChaptersControl(bool interactable);
    bool IsChallenge() const;

    bool resultRead = false;
    std::optional<ScoreSystem::LevelResult> levelResult;
    std::optional<std::vector<engine::Ref<engine::SceneObject>>> vfxParticles;
};

// The level nodes of one chapter, its children in order, with the sprites of their looks.
class LevelNodesContainer : public engine::Component {
public:
    ENGINE_TYPE(LevelNodesContainer, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;

    void OnCreated() override;
    void Init() { InitLevelNodes(); }
    // Collects the nodes among its children, in order, and gives each the container's sprites.
    void InitLevelNodes();
    // The animator's "open" flag on or off.
    void Show();
    void Hide();
    LevelBalancing* GetLevelBalancingAt(int i) const;
    // The index of the first node of that level; -1 when none.
    int GetLevelIndex(const LevelBalancing* level) const;

    engine::Sprite* backgroundSprite = nullptr;
    engine::Sprite* unplayedSprite = nullptr;
    engine::Sprite* playedSprite = nullptr;
    engine::Sprite* lockedSprite = nullptr;
    engine::Sprite* hookSprite = nullptr;
    engine::Sprite* holeSprite = nullptr;
    int ChapterId = 0;
    std::vector<engine::Ref<WorldMapDayButton_UI>> nodes;

private:
    engine::Ref<engine::Animator> animator;
};
