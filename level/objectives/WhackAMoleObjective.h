#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "level/BaseObjective.h"
#include "level/objectives/BaseObjectiveSettings.h"

namespace engine {
class Animator;
class SceneObject;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace engine
class LevelComposition;
class MiniGame;

// The objects of a whack-a-mole level and the hits it needs.
class WhackAMoleObjectiveSettings : public BaseObjectiveSettings {
public:
    ENGINE_TYPE(WhackAMoleObjectiveSettings, BaseObjectiveSettings)
    void Describe(engine::FieldVisitor& visitor) override;
    int GetObjectiveSteps() const override { return ObjectsToHitCount; }

    struct WhackAMoleObjectInfo {
        void Describe(engine::FieldVisitor& visitor);

        engine::Sprite* ObjectSprite = nullptr;
        // Game milliseconds.
        int AppearanceStartDelay = 2000;
        int AppearancesDelay = 5000;
        int StayTime = 2000;
        std::string AnimationShowTrigger = "Show";
        std::string AnimationHideTrigger = "Hide";
    };

    std::vector<WhackAMoleObjectInfo> Objects;
    int ObjectsToHitCount = 4;
};

// Objects pop up at random free spots (transforms with a game button, enabled while an object shows
// there) for a while and hide again; each tap on a shown object's spot is a hit on the gauge, and the
// count of hits succeeds. A spot is out of the free list from its show until 2000 level ms after its hide.
// Minigames and the phone pause it: every object hides and starts over with its start delay afterwards.
class WhackAMoleObjective : public BaseObjective {
public:
    ENGINE_TYPE(WhackAMoleObjective, BaseObjective)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;
    int MaxCount() const override { return maxHitCount; }
    void Initialize() override;
    void PauseObjective() override;
    void ResumeObjective() override;
    // Every object hidden and every routine stopped, then the base's End and the first progress event.
    void End(bool success) override;

    // One object of the level, with its timings (game ms) and the spot it last showed at.
    struct WhackAMoleObject {
        void Show(engine::Transform* point);
        void Hide(bool insta);
        void OnHit() { Hide(false); }

        int AppearanceStartDelay = 0;
        int AppearanceDelay = 0;
        int StayTime = 0;
        engine::Ref<GameButton> GButton;
        engine::RoutineHandle AppearRoutine;
        engine::Ref<engine::Transform> CurrentPoint;
        engine::Ref<engine::Transform> objectTransfrom;
        engine::Ref<engine::Animator> animator;
        engine::Ref<engine::SpriteRenderer> spriteRenderer;
        std::string animationShowTrigger;
        std::string animationHideTrigger;
    };

    void StartOfShift(LevelComposition* composition);
    void OnGameButtonClicked(GameButton* button);
    void OnMiniGameStarted(MiniGame* game);
    void OnMiniGameFinished(MiniGame* game);

    std::vector<engine::Ref<engine::Transform>> objectsPoints;
    int defaultHitCount = 4;
    engine::Sprite* defaultWhackAMoleSprite = nullptr;
    int defaultAppearanceStartDelay = 2000;
    int defaultAppearanceDelay = 5000;
    int defaultStayTime = 2000;
    engine::SceneObject* whackAMoleObjectTemplate = nullptr;
    int maxHitCount = 0;
    int hitCount = 0;
    // Held by pointer: the routines of each object refer to it while the list may be replaced.
    std::vector<std::unique_ptr<WhackAMoleObject>> whackAMoleObjects;
    WhackAMoleObjectiveSettings* objectiveSettings = nullptr;

private:
    void AddObject(engine::Sprite* sprite, int startDelay, int delay, int stayTime, const std::string& show,
                   const std::string& hide);
    void StartAppearing(WhackAMoleObject* object, int delay);
    engine::Routine AppearRoutine(int delay, WhackAMoleObject* object);
    // The spot is free again 2000 level ms from now.
    void ReturnSpotLater(engine::Transform* spot);
};
