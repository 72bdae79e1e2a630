/*
 * Counts taps on items scattered in the scene until each one in play has been found. Initialize,
 * run at the start of the shift, matches the scene's items with the settings' sprites and trims
 * scatteredObjects to those in play. MaxCount is the size of that list, so trimming it also sets
 * the goal and the scale of the gauge. Found items are switched off but stay in the list, which
 * keeps the goal constant while playing.
 */
#include "level/objectives/CollectingScatteredItemsObjective.h"

#include <algorithm>

#include "app/data/LevelBalancing.h"
#include "app/effects/SimpleInstancedMaterialControl.h"
#include "engine/FieldVisitor.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/LevelScheduler.h"
#include "level/objectives/ObjectiveGauge.h"

void CollectingScatteredItemsObjectiveSettings::Describe(engine::FieldVisitor& visitor) {
    BaseObjectiveSettings::Describe(visitor);
    visitor.Field("ItemsSprites", ItemsSprites);
}

void CollectingScatteredItemsObjective::Describe(engine::FieldVisitor& visitor) {
    BaseObjective::Describe(visitor);
    visitor.Field("scatteredObjects", scatteredObjects);
    visitor.Field("foundObjectsCount", foundObjectsCount);
}

void CollectingScatteredItemsObjective::OnEnabled() {
    BaseObjective::OnEnabled();
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    auto context = KTN::GameEventSystem::Context(this);
    events.startOfShift.AddListener(
        KTN::Listener::Of(this, &CollectingScatteredItemsObjective::StartOfShift));
    events.gameButtonClicked.AddListener(
        KTN::Listener::Of(this, &CollectingScatteredItemsObjective::OnGameButtonClicked));
    events.outroStarted.AddListener(
        KTN::Listener::Of(this, &CollectingScatteredItemsObjective::OnOutroStarted));
}

void CollectingScatteredItemsObjective::OnDisabled() {
    BaseObjective::OnDisabled();
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void CollectingScatteredItemsObjective::StartOfShift(LevelComposition* /*composition*/) {
    Initialize();
}

void CollectingScatteredItemsObjective::Initialize() {
    const LevelScheduler* scheduler = LevelScheduler::Instance();
    const LevelBalancing* level = scheduler ? scheduler->CurrentLevel : nullptr;
    objectiveSettings = LevelObjectiveSettings<CollectingScatteredItemsObjectiveSettings>(level);
    // An empty sprite list counts as no settings: the items keep their own sprites and all stay in
    // play.
    if (objectiveSettings && !objectiveSettings->ItemsSprites.empty()) {
        const std::vector<engine::Sprite*>& sprites = objectiveSettings->ItemsSprites;
        std::vector<engine::Ref<GameButton>> inPlay;
        // Sprites are matched by index in the scene's list, so a missing item uses up its sprite.
        // With three entries, the second one missing, and three sprites, two items are in play,
        // wearing the first and the third sprite.
        for (size_t i = 0; i < scatteredObjects.size(); ++i) {
            GameButton* item = scatteredObjects[i].Get();
            if (item == nullptr) continue;
            if (i < sprites.size()) {
                if (engine::SpriteRenderer* renderer = item->GetSpriteRenderer())
                    renderer->sprite = sprites[i];
                if (SimpleInstancedMaterialControl* control = item->GetMaterialControler())
                    control->UpdateData();
                inPlay.push_back(scatteredObjects[i]);
            } else {
                item->GetSceneObject()->SetActive(false);
            }
        }
        // The list is replaced before the base initializes, so whatever asks for MaxCount from
        // then on gets the final number: ten items and six sprites give a goal of 6.
        scatteredObjects = std::move(inPlay);
    }
    BaseObjective::Initialize();
}

void CollectingScatteredItemsObjective::OnGameButtonClicked(GameButton* button) {
    // An item already found is inactive, so a repeated click on it is not counted twice.
    if (button == nullptr || !button->GetSceneObject()->ActiveSelf()) return;
    // The event covers other game buttons as well; only items in play count.
    if (std::find(scatteredObjects.begin(), scatteredObjects.end(), engine::Ref<GameButton>(button)) ==
        scatteredObjects.end())
        return;
    button->GetSceneObject()->SetActive(false);
    ++foundObjectsCount;
    // The button was found in the list, so the maximum is at least 1 and the division below holds.
    // Three of six found gives 0.5.
    const int max = MaxCount();
    if (ObjectiveGauge* opened = Gauge())
        opened->SetProgress(static_cast<float>(foundObjectsCount) / static_cast<float>(max));
    if (foundObjectsCount == max) End(true);
}

void CollectingScatteredItemsObjective::OnOutroStarted(bool /*started*/) {
    // Items not found by the outro are taken out of the scene; those found are already off.
    DeactivateAll();
}

void CollectingScatteredItemsObjective::DeactivateAll() {
    for (const engine::Ref<GameButton>& item : scatteredObjects)
        if (GameButton* button = item.Get()) button->GetSceneObject()->SetActive(false);
}

void CollectingScatteredItemsObjective::End(bool success) {
    BaseObjective::End(success);
    if (success) InvokeFirstProgressEvent();
}
