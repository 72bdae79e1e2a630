#pragma once
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "stations/CoctailController.h"
#include "stations/DecoButtonType.h"
#include "stations/ProductButton.h"

namespace engine {
class SceneObject;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace engine
class InventorySlot;
class TimerPreparaition;

// A cocktail in a counter slot: it mixes, is ready, then spoils, on the level clock. A tap on a ready one
// sends the hero to take it; a quick second tap discards it. It knows its slot by index through a weak
// reference to the controller, so it never reads a slot list that has gone.
class UnfinishedCoctail : public ProductButton {
public:
    ENGINE_TYPE(UnfinishedCoctail, ProductButton)

    struct UnfinishedCoctailData {
        enum class State : int { Mixing = 0, Ready = 1, Spoiled = 2 };
        void Describe(engine::FieldVisitor& visitor);
        State CoctailState = State::Mixing;
        engine::Sprite* SpriteForState = nullptr;
    };
    struct DecoVisualizationData {
        void Describe(engine::FieldVisitor& visitor);
        DecoButtonType TypeOfDeco = DecoButtonType::Lime;
        engine::Ref<engine::SceneObject> SceneObjectToEnable;
    };
    using State = UnfinishedCoctailData::State;

    void Describe(engine::FieldVisitor& visitor) override;
    // Starts mixing: multiplied times, the preparation clock, the ready and spoil calls.
    void OnCreated() override;
    // The cocktails on the counter keep a list of themselves (engine/RuntimeRegistry.h).
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnClicked() override;
    void OnWorkFinished(GameButton* button) override;

    // Set by the controller when it places the cocktail.
    void SetSlot(CoctailController* controller, int slotIndex);
    // Its slot, none once the controller is gone.
    CoctailController::CoctailSlot* Slot() const;
    const engine::Sprite* SpoiledSprite() const;

    void ToReadyState();
    void ToSpoiledState();
    void StartAnim();
    void Animate();
    void SetSprite(engine::Sprite* sprite, DecoButtonType decoType);
    void SetSpriteCrossFaded(engine::Sprite* sprite);
    bool CheckSingleColor() const;
    void OnInventoryProductRemoving(InventorySlot* slot);

    State CurrentState = State::Mixing;
    int cookingTime = 0;
    int readyTime = 0;
    int spoiledTime = 0;
    engine::Ref<engine::Transform> canvas;
    TimerPreparaition* mixingClockTemplate = nullptr;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::SpriteRenderer> spriteRendererFront;
    std::vector<UnfinishedCoctailData> unfinishedCoctailsData;
    engine::Ref<engine::SceneObject> mixingShaker;
    engine::Ref<engine::SceneObject> fillingShaker;
    engine::Ref<engine::SceneObject> closeMark;
    engine::Ref<engine::SceneObject> removingMark;
    engine::Sprite* fillStage1 = nullptr;
    engine::Sprite* fillStage2 = nullptr;
    int animStageDuration = 0;
    CoctailType cocktailType = CoctailType::GreenLime;
    std::vector<DecoVisualizationData> decoVisualization;
    bool clicked = false;
    bool animated = false;
    bool blocked = false;
    engine::RoutineHandle spoiledRoutine;
    float lastClick = 0.0f;
    float interval = 0.4f;
    engine::Ref<TimerPreparaition> workClock;

private:
    void RemoveFromSlotLater();
    void DestroyClock();
    engine::Routine CrossFade(engine::Ref<engine::SpriteRenderer> outgoing,
                              engine::Ref<engine::SpriteRenderer> incoming);

    engine::Ref<CoctailController> controller;
    int slotIndex = -1;
};
