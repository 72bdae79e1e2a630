#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <typeinfo>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "minigames/core/BaseMinigameState.h"
#include "minigames/core/MiniGamePreset.h"
#include "minigames/core/MiniGameWindow.h"

namespace engine {
class SceneObject;
class Sprite;
class Transform;
}  // namespace engine
class LevelBalancing;

// The cutting game: fruit are thrown up in waves from spawn points and fall back; every one the moving knife
// touches is cut in two with a splash. After the last wave what is left is thrown again every few seconds;
// the last cut ends the play, scored by the time left. The kinds offered follow the lime-cut restocker's
// visibility list for the current level.
namespace CuttingMiniGame {

class KnifeDraggable;
class ThrowableCuttingObject;

class CuttingMinigamePreset : public MiniGamePreset {
public:
    ENGINE_TYPE(CuttingMinigamePreset, MiniGamePreset)
    void Describe(engine::FieldVisitor& visitor) override;

    struct CuttingWaveInfo {
        void Describe(engine::FieldVisitor& visitor);
        int objectsNum = 0;  // thrown in this wave
        float delay = 0.0f;  // seconds before the wave is thrown
    };

    // A won play writes its hearts into SucceedEventScore and raises miniGameSuccess only when set.
    bool ShouldTriggerSuccessEvent = false;
    std::vector<CuttingWaveInfo> waves;
};

class CuttingMinigameWindow : public MiniGameWindow {
public:
    ENGINE_TYPE(CuttingMinigameWindow, MiniGameWindow)
    void Describe(engine::FieldVisitor& visitor) override;

    const std::type_info& PresetType() const override { return typeid(CuttingMinigamePreset); }
    // The preset, the knife's threshold and listeners, SucceedEventScore 0, the level's kinds, every wave's
    // objects spawned at once, then the waves.
    void InitMiniGameWindow(MiniGame* minigame, Customer* customer) override;
    // Once: hearts by the time left (every heart with the cheat, tutorial plays scored too), the success
    // event only with the preset's switch.
    void OnGameFinished() override;

    // The knife's cut: sound, splash, FinalScore + 1, the object deactivated; the last one ends the play.
    void OnObjectCut(ThrowableCuttingObject* cutObject);
    void DisableHint();
    // No spawned object is active.
    bool CheckEnd() const;

    // The objects to cut that the scene's lime-cut restocker lists, in its order, each true when the level
    // hides it (false for an empty entry); none without a restocker. Installed with the game's minigame
    // host; unset, there is no restocker.
    static inline std::optional<std::vector<bool>> (*hiddenKindsToCut)(const LevelBalancing* level) = nullptr;

    engine::Ref<KnifeDraggable> knife;
    engine::Ref<engine::SceneObject> hint;
    std::vector<engine::Ref<engine::Transform>> cuttingObjectsSpawnPoints;
    engine::Ref<engine::Transform> cuttingObjectsContainer;
    engine::SceneObject* splashParticleVFX = nullptr;
    engine::SceneObject* splashObject = nullptr;
    engine::Ref<engine::Transform> splashContainer;
    float knifeMinCuttingVelocity = 0.01f;
    float defaultReThrowDelay = 3.0f;
    std::vector<ThrowableCuttingObject*> cuttingObjectsTemplates;
    CuttingMinigamePreset* selectedGame = nullptr;
    std::vector<engine::Ref<ThrowableCuttingObject>> cuttingObjects;
    int currentWave = 0;
    int objectsThrown = 0;

private:
    void FilterTemplatesForLevel();
    void SpawnObjects();
    void Splash(glm::vec3 position, engine::Sprite* sprite);
    engine::Routine Waves();
    engine::Routine ReThrow();
};

// The phase base of the cutting game; it has no behaviour of its own.
class CuttingState : public BaseMinigameState<CuttingMinigameWindow> {
public:
    ENGINE_TYPE(CuttingState, BaseMinigameState<CuttingMinigameWindow>)
};

// Completed on entering, finished on leaving.
class CuttingVictoryState : public MinigameVictoryPhase<CuttingState> {
public:
    ENGINE_TYPE(CuttingVictoryState, MinigameVictoryPhase<CuttingState>)
};

}  // namespace CuttingMiniGame
