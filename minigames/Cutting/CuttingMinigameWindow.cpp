/*
 * Runs the cutting play on one flat list of objects, created up front for all waves. A routine
 * throws that list slice by slice, then keeps throwing again whatever is still active. Cuts arrive
 * through the knife's listener, and each one deactivates its object; that active flag is what both
 * the repeat loop and the end test read. Templates must be filtered before spawning, and spawning
 * must come before the wave routine, which indexes into the list.
 */
#include "minigames/Cutting/CuttingMinigameWindow.h"

#include <fmt/format.h>

#include <string>

#include "app/data/ContentBounds.h"
#include "app/data/GameParameters.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Transform.h"
#include "minigames/Cutting/CuttingObjects.h"
#include "minigames/core/MiniGame.h"
#include "minigames/core/MiniGameHost.h"
#include "minigames/core/MinigameFinish.h"

namespace CuttingMiniGame {

void CuttingMinigamePreset::CuttingWaveInfo::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("objectsNum", objectsNum, 0, static_cast<int>(ContentBounds::kMaxMinigameItems));
    // The shared limit is in milliseconds and the delay in seconds, hence the division by 1000.
    visitor.Field("delay", delay, 0.0f, static_cast<float>(ContentBounds::kMaxStepMs) / 1000.0f);
}

void CuttingMinigamePreset::Describe(engine::FieldVisitor& visitor) {
    MiniGamePreset::Describe(visitor);
    visitor.Field("ShouldTriggerSuccessEvent", ShouldTriggerSuccessEvent);
    visitor.Field("waves", waves, ContentBounds::kMaxMinigameItems);
}

void CuttingMinigameWindow::Describe(engine::FieldVisitor& visitor) {
    MiniGameWindow::Describe(visitor);
    visitor.Field("knife", knife);
    visitor.Field("hint", hint);
    visitor.Field("cuttingObjectsSpawnPoints", cuttingObjectsSpawnPoints);
    visitor.Field("cuttingObjectsContainer", cuttingObjectsContainer);
    visitor.Field("splashParticleVFX", splashParticleVFX);
    visitor.Field("splashObject", splashObject);
    visitor.Field("splashContainer", splashContainer);
    visitor.Field("knifeMinCuttingVelocity", knifeMinCuttingVelocity);
    visitor.Field("defaultReThrowDelay", defaultReThrowDelay, 0.0f,
                  static_cast<float>(ContentBounds::kMaxStepMs) / 1000.0f);
    visitor.Field("cuttingObjectsTemplates", cuttingObjectsTemplates);
}

void CuttingMinigameWindow::InitMiniGameWindow(MiniGame* minigame, Customer* customer) {
    // SpawnObjects and Waves read the preset through selectedGame, so it has to be set before
    // either runs.
    selectedGame = BaseInit<CuttingMinigamePreset, CuttingState, CuttingMinigameWindow>(minigame, customer);
    if (KnifeDraggable* blade = knife.Get()) {
        // The window's threshold replaces the one described on the knife itself.
        blade->minCuttingVelocity = knifeMinCuttingVelocity;
        blade->OnCut.AddListener<&CuttingMinigameWindow::DisableHint>(this);
        blade->OnObjectCut.AddListener<&CuttingMinigameWindow::OnObjectCut>(this);
    }
    if (owner != nullptr) owner->SucceedEventScore = 0;
    FilterTemplatesForLevel();
    SpawnObjects();
    currentWave = 0;
    objectsThrown = 0;
    StartRoutine(Waves());
}

// Matches the restocker's list to the templates by position and erases the hidden ones from this
// window's own list. Without a restocker the templates stay as they are.
void CuttingMinigameWindow::FilterTemplatesForLevel() {
    const std::optional<std::vector<bool>> hidden =
        hiddenKindsToCut ? hiddenKindsToCut(MiniGameHost::Installed().CurrentLevel()) : std::nullopt;
    if (!hidden) {
        engine::Debug::LogError("There's no LimeCutRestocker in the scene.");
        return;
    }
    if (hidden->size() != cuttingObjectsTemplates.size())
        engine::Debug::LogWarning(
            fmt::format("The LimeCutRestocker lists {0} objects to cut for {1} cutting templates",
                        hidden->size(), cuttingObjectsTemplates.size()));
    // Runs backwards so that an erase does not shift the positions still to be visited. With
    // hidden = {true, false, true} and templates A, B, C, D, it starts at 2, removes C, then A,
    // and leaves B and D; D lies beyond the list and is kept.
    for (size_t i = std::min(hidden->size(), cuttingObjectsTemplates.size()); i-- > 0;)
        if ((*hidden)[i])
            cuttingObjectsTemplates.erase(cuttingObjectsTemplates.begin() + static_cast<std::ptrdiff_t>(i));
}

void CuttingMinigameWindow::SpawnObjects() {
    cuttingObjects.clear();
    // Each list wraps on its own: with none in one of them there is nothing to spawn from.
    const char* empty = cuttingObjectsTemplates.empty()
                            ? "cuttingObjectsTemplates (no kind left for the level)"
                        : cuttingObjectsSpawnPoints.empty() ? "cuttingObjectsSpawnPoints"
                                                            : nullptr;
    // Leaving here also keeps the modulo operations below from dividing by zero.
    if (empty != nullptr) {
        engine::Debug::LogError(
            fmt::format("{0}: {1} is empty; no object is spawned", GetSceneObject()->GetName(), empty));
        return;
    }
    // n keeps counting across waves, so points and kinds go on cycling instead of restarting. With
    // 3 points, 2 kinds and waves of 2 and 3 objects, the points used are 0, 1, 2, 0, 1 and the
    // kinds 0, 1, 0, 1, 0.
    size_t n = 0;
    for (size_t w = 0; w < selectedGame->waves.size(); ++w) {
        for (int k = 0; k < selectedGame->waves[w].objectsNum; ++k, ++n) {
            engine::Transform* point = cuttingObjectsSpawnPoints[n % cuttingObjectsSpawnPoints.size()].Get();
            ThrowableCuttingObject* kind = cuttingObjectsTemplates[n % cuttingObjectsTemplates.size()];
            // An empty template uses up its n but adds no object, so the list can end up shorter
            // than the sum of the waves.
            if (kind == nullptr) continue;
            ThrowableCuttingObject* made = engine::Instantiate(kind, cuttingObjectsContainer.Get());
            engine::Transform* at = made->GetTransform();
            if (point != nullptr) {
                at->SetPosition(point->GetPosition());
                at->SetRotation(point->GetRotation());
            }
            made->GetSceneObject()->SetName("CuttingObject_" + std::to_string(w));
            // Must follow the placement, because Init records the current position as the place to
            // throw from.
            made->Init();
            cuttingObjects.emplace_back(made);
        }
    }
}

engine::Routine CuttingMinigameWindow::Waves() {
    const std::vector<CuttingMinigamePreset::CuttingWaveInfo>& waves = selectedGame->waves;
    while (static_cast<size_t>(currentWave) < waves.size()) {
        co_await engine::WaitForSeconds{waves[currentWave].delay};
        // Index of the wave's first object in the flat list, built from the sizes of the waves
        // before it. For waves of 2, 3 and 4 objects it is 0, 2 and 5, so the third wave throws
        // indices 5 to 8.
        objectsThrown = currentWave == 0 ? 0 : objectsThrown + waves[currentWave - 1].objectsNum;
        for (int i = 0; i < waves[currentWave].objectsNum; ++i) {
            const size_t index = static_cast<size_t>(objectsThrown + i);
            if (index >= cuttingObjects.size()) break;
            // Throws within a wave are 0.2 s apart, so the fourth object goes 0.6 s after the
            // first. They are only scheduled here: the next wave's delay counts from this moment,
            // not from the last throw.
            if (ThrowableCuttingObject* object = cuttingObjects[index].Get())
                object->ThrowDelayed(static_cast<float>(i) * 0.2f);
        }
        ++currentWave;
    }
    co_await ReThrow();
}

engine::Routine CuttingMinigameWindow::ReThrow() {
    // Ends quietly once nothing is active; the finish itself is raised by OnObjectCut.
    while (!CheckEnd()) {
        // Each pass has to wait somehow: with a delay of 0 and no frame wait, the loop would spin
        // without giving the player a chance to cut.
        if (defaultReThrowDelay > 0.0f)
            co_await engine::WaitForSeconds{defaultReThrowDelay};
        else
            co_await engine::WaitForNextFrame{};
        for (size_t i = 0; i < cuttingObjects.size(); ++i) {
            ThrowableCuttingObject* object = cuttingObjects[i].Get();
            // The stagger follows the position in the full list, so cut objects leave gaps: if
            // only 0 and 5 remain, the second goes 1 s after the first.
            if (object != nullptr && object->GetSceneObject()->ActiveInHierarchy())
                object->ThrowDelayed(static_cast<float>(i) * 0.2f);
        }
    }
}

bool CuttingMinigameWindow::CheckEnd() const {
    // A reference that no longer resolves counts as cut, and an empty list counts as ended.
    for (const engine::Ref<ThrowableCuttingObject>& object : cuttingObjects)
        if (object && object->GetSceneObject()->ActiveInHierarchy()) return false;
    return true;
}

void CuttingMinigameWindow::DisableHint() {
    if (engine::SceneObject* shown = hint.Get()) shown->SetActive(false);
}

void CuttingMinigameWindow::OnObjectCut(ThrowableCuttingObject* cutObject) {
    if (cutObject == nullptr) return;
    MinigameFinish::PlaySound(&GameParameters::LimeCutSFX);
    Splash(cutObject->GetTransform()->GetPosition(), cutObject->EffectSprite());
    if (owner != nullptr) owner->FinalScore += 1;
    // Comes after the splash has read the position and sprite, and before CheckEnd, which would
    // otherwise find the last object still active and not end the play.
    cutObject->GetSceneObject()->SetActive(false);
    if (CheckEnd()) OnGameFinished();
}

void CuttingMinigameWindow::Splash(glm::vec3 position, engine::Sprite* sprite) {
    MiniGameHost::Installed().PopParticleVFX(splashParticleVFX, glm::vec2(position), 1.0f);
    if (splashObject == nullptr) return;
    engine::Random& random = engine::Random::Current();
    engine::SceneObject* splash = engine::Instantiate(splashObject);
    engine::Transform* at = splash->GetTransform();
    at->SetPosition(position);
    at->SetEulerAngles({0.0f, 0.0f, random.Float(0.0f, 360.0f)});
    at->SetParent(splashContainer.Get(), true);
    if (auto* image = splash->GetComponent<engine::Image>()) image->sprite = sprite;
    // Same factor for x and y, between 0.8 and 1.2: a draw of 0.25 gives 0.9.
    const float s = 0.8f + 0.4f * random.Float(0.0f, 1.0f);
    at->localScale = {s, s, 0.0f};
    splash->SetActive(true);
}

void CuttingMinigameWindow::OnGameFinished() {
    // Lets the scoring below run once, however often the finish is called.
    if (!MarkFinished()) return;
    MinigameFinish::Outcome outcome;
    outcome.reportSuccess = selectedGame != nullptr && selectedGame->ShouldTriggerSuccessEvent;
    // Stands in for the score list when there is no preset.
    static const std::vector<int> none;
    MinigameFinish::Score(*this, selectedGame ? selectedGame->scoreForHeart : none, outcome);
}

}  // namespace CuttingMiniGame
