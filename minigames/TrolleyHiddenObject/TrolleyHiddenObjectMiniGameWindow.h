#pragma once
#include <typeinfo>
#include <vector>

#include "app/data/TimedAnimation.h"
#include "app/ui/Balloon.h"
#include "engine/AnimationCurve.h"
#include "engine/Color.h"
#include "engine/Listeners.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"
#include "minigames/core/BaseMinigameState.h"
#include "minigames/core/MiniGamePreset.h"
#include "minigames/core/MiniGameWindow.h"

namespace engine {
class Button;
class Image;
class Transform;
}  // namespace engine

// The trolley hidden-object minigame: a copy of the customer asks, in a balloon, for one item among decoys
// of a few other kinds on the trolley's places. A tapped item flashes and fades out; the asked one wins,
// a decoy costs a share of the game time.
namespace TrolleyHiddenObject {

class TrolleyHiddenObjectPreset : public MiniGamePreset {
public:
    ENGINE_TYPE(TrolleyHiddenObjectPreset, MiniGamePreset)
    void Describe(engine::FieldVisitor& visitor) override;

    // Decoy items and their kinds.
    int totalCount = 20;
    int typeCount = 3;
    float timeLostPerMistake = 0.05f;
};

// One item on the trolley, on a button: a tap flashes it green (asked) or red and fades it out, timed in
// unscaled seconds; then it is switched off and `delayedClick` is raised.
class Merchandise : public KTN::KTNComponent {
public:
    ENGINE_TYPE(Merchandise, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    void Clicked();
    engine::Routine FlashAndFade();

    bool IsAsked = false;
    engine::Color correct{0.0f, 1.0f, 0.0f, 1.0f};
    engine::Color error{1.0f, 0.0f, 0.0f, 1.0f};
    int flashDuration = 300;
    int fadeDuration = 300;
    engine::AnimationCurve flashCurve;
    engine::AnimationCurve fadeCurve;
    engine::Listeners<> delayedClick;
    engine::Ref<engine::Button> button;
};

// A balloon that shows a sprite.
class SpriteBalloon : public Balloon {
public:
    ENGINE_TYPE(SpriteBalloon, Balloon)
    void Describe(engine::FieldVisitor& visitor) override;

    void ChangeBalloonDisplayedSprite(engine::Sprite* newSprite) override;

    engine::Ref<engine::Image> image;
};

class TrolleyHiddenObjectMiniGameWindow : public MiniGameWindow {
public:
    ENGINE_TYPE(TrolleyHiddenObjectMiniGameWindow, MiniGameWindow)
    void Describe(engine::FieldVisitor& visitor) override;

    const std::type_info& PresetType() const override { return typeid(TrolleyHiddenObjectPreset); }
    // The asked kind, the decoys on their places, the customer's copy. Too few kinds or places are said
    // and the preset reduced to what the window holds.
    void InitMiniGameWindow(MiniGame* minigame, Customer* customer) override;
    // The base's step, then the balloon shows.
    void OnOpened() override;

    void ClearSpawnPlaces();
    // The asked item's fade has ended: "victory" (once) and the balloon closes.
    void CorrectClicked();
    // A decoy's fade has ended: the time it costs.
    void ErrorClicked();

    engine::Transform* spawnPlaceParents = nullptr;
    std::vector<engine::Ref<Merchandise>> merchandiseTemplates;
    engine::Transform* customerPosition = nullptr;
    TimedAnimation customerAnimation;
    engine::Ref<SpriteBalloon> balloon;
    TrolleyHiddenObjectPreset* selectedGame = nullptr;
    Customer* customerClone = nullptr;
    std::vector<engine::Ref<Merchandise>> proposedMerchandises;

private:
    bool victory = false;
};

class TrolleyHiddenObjectState : public BaseMinigameState<TrolleyHiddenObjectMiniGameWindow> {
public:
    ENGINE_TYPE(TrolleyHiddenObjectState, BaseMinigameState<TrolleyHiddenObjectMiniGameWindow>)
};

// The victory phase: the completed feedback on entering, the finish on leaving.
class TrolleyHiddenObjectVictory : public TrolleyHiddenObjectState {
public:
    ENGINE_TYPE(TrolleyHiddenObjectVictory, TrolleyHiddenObjectState)
    void OnPhaseEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnPhaseExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

}  // namespace TrolleyHiddenObject
