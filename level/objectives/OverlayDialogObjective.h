#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "app/data/TimedAnimation.h"
#include "characters/AnchorReference.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "level/BaseObjective.h"
#include "level/objectives/BaseObjectiveSettings.h"
#include "story/dialogues/DialogObjectiveInfo.h"

namespace engine {
class RectTransform;
}
class CharacterBehaviour;
class Customer;
class LevelComposition;
class MoveToParam;
class Product;
class Service;
class ServiceBalloon;
class WorkClock_Gameplay;

// A level's visiting characters for the overlay dialog objective; one step per character.
class OverlayDialogObjectiveSettings : public BaseObjectiveSettings {
public:
    ENGINE_TYPE(OverlayDialogObjectiveSettings, BaseObjectiveSettings)
    void Describe(engine::FieldVisitor& visitor) override;
    int GetObjectiveSteps() const override;

    DialogObjectiveInfo* dialogInfo = nullptr;
};

// Characters visit one after the other: each walks to the target point, settles and asks through a service
// balloon; answered while the hero carries the asked product, a playable of the level tells the scene (in
// the hand-over variant the hero first walks over and hands the product in). When the in-level cinematic
// ends, the character leaves after its delay, the gauge fills one step and the next one comes. The last one
// gone, the objective succeeds.
class OverlayDialogObjective : public BaseObjective {
public:
    ENGINE_TYPE(OverlayDialogObjective, BaseObjective)
    void Describe(engine::FieldVisitor& visitor) override;

    int MaxCount() const override { return maxCount; }
    void OnEnabled() override;
    void OnDisabled() override;

    void StartOfShift(LevelComposition* composition);
    void MoveNextDialogCharacter();
    void CustomerArrivedAtPoint(CharacterBehaviour* character);
    void BalloonClicked(Customer* customer);
    void HeroGoToStation();
    void HeroArrivedToStation(MoveToParam* param);
    // The step's playable has ended: the character leaves and the gauge climbs.
    void OnObjectiveComplete();
    // The end of the shift: no new step starts.
    void ForceFinish();
    void DisableHightTeaPointables();
    // A work clock from the level time to `endTime` level ms later.
    void StartTimer(int endTime);
    void OverlayDialogFinished(bool freeze);

    AnchorReference TargetPoint;
    AnchorReference ExitPoint;
    AnchorReference SpawnPlace;
    Service* dialogService = nullptr;
    bool heroEarDrop = false;
    Product* askedProduct = nullptr;
    TimedAnimation eardropAnimation;
    engine::Ref<engine::RectTransform> canvasForTimer;
    WorkClock_Gameplay* clickTemplate = nullptr;
    int heroListeningTime = 0;
    int maxCount = 0;
    std::optional<DialogCharacter> currentDialogCharacter;
    bool clicked = false;
    engine::Ref<ServiceBalloon> balloon;
    int steps = 0;
    int currentStep = 0;
    DialogObjectiveInfo* currentDialogInfo = nullptr;
    std::shared_ptr<MoveToParam> heroMoveParam;
    std::vector<DialogCharacter> currentCharacters;
    bool levelFinished = false;

private:
    engine::Routine Arrival();
    engine::Routine Settling();
    engine::Routine Leaving();
    engine::Routine GaugeFill();
    // The playable of the current step, when the dialog's balancing has one there.
    void SummonStepPlayable();
    void CloseBalloon();
    Customer* CurrentCustomer() const;
};
