#pragma once
#include <glm/glm.hpp>
#include <typeinfo>
#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/Object.h"
#include "engine/PointerEvents.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"
#include "minigames/core/MiniGamePreset.h"
#include "minigames/core/MiniGameWindow.h"

namespace engine {
class Animator;
class Button;
class Camera;
class Image;
class ParticleSystem;
class RectTransform;
class SceneObject;
class Sprite;
class Transform;
}  // namespace engine
class Luggage;

// The luggage weight minigame: the customer's luggage drops onto a scale, the gauge swings to its weight,
// and the player taps the button of its weight class. A wrong one costs time and goes dark; the right one
// prints a ticket that the player drags onto the luggage, which wins the play.
namespace LuggageWeight {

class AnimatedWeightLuggage;
class WeightGauge;
class WeightTicket;
class WeightTicketDragNDrop;

enum class LuggageWeightCategory { WeightA = 0, WeightB = 1, WeightC = 2, WeightD = 3 };

struct Weight {
    void Describe(engine::FieldVisitor& visitor);
    float weight() const { return static_cast<float>(category) + borderProximity; }

    LuggageWeightCategory category = LuggageWeightCategory::WeightA;
    float borderProximity = 0.0f;
};

class LuggageWeightMiniGamePreset : public MiniGamePreset {
public:
    ENGINE_TYPE(LuggageWeightMiniGamePreset, MiniGamePreset)
    void Describe(engine::FieldVisitor& visitor) override;

    float timeLostPerMistake = 0.05f;
    std::vector<Weight> weight;
    int movingArrowDuration = 0;
};

class LuggageWeightMiniGame : public MiniGameWindow {
public:
    ENGINE_TYPE(LuggageWeightMiniGame, MiniGameWindow)
    void Describe(engine::FieldVisitor& visitor) override;

    struct WeightButton {
        void Describe(engine::FieldVisitor& visitor);
        engine::Ref<engine::Button> button;
        LuggageWeightCategory weightCategory = LuggageWeightCategory::WeightA;
        engine::Sprite* ticketSprite = nullptr;
        std::vector<engine::Sprite*> printAnimationSprites;
        engine::Sprite* finalTicketSprite = nullptr;
        engine::Ref<engine::Animator> animator;
    };

    const std::type_info& PresetType() const override { return typeid(LuggageWeightMiniGamePreset); }
    // A random weight, the gauge, the tickets and the luggage's form reset, then the luggage drops. An empty
    // weight list, a weight class without a gauge curve or a luggage without a form fails the start.
    void InitMiniGameWindow(MiniGame* minigame, Customer* customer) override;
    // customerLuggageWeighted for the customer whatever the outcome, then the base's finish.
    void OnGameFinished() override;
    Luggage** CheatLuggageSlot() override { return &cheatLuggage; }

    // The button's index (looked up from the last), to OnWeightButtonPressed.
    void OnButtonPressed(engine::Button* button);
    // The right class prints the ticket; a wrong one costs time and goes dark.
    void OnWeightButtonPressed(int index);
    void SetWeightButtonsInteractable(bool interactable, int except);
    void OnTicketDragNDropPressed(WeightTicketDragNDrop* ticket);
    void OnWeightLuggageReceveidStamp();
    const Weight& DrawnWeight() const;

    engine::Ref<WeightGauge> weightGauge;
    engine::Ref<WeightTicket> weightTicket;
    engine::Ref<WeightTicketDragNDrop> weightTicketDragNDrop;
    engine::Ref<engine::Transform> animatedWeightLuggageParent;
    int delayBeforeClosing = 1000;
    std::vector<WeightButton> weightButtons;
    LuggageWeightMiniGamePreset* currentPreset = nullptr;
    int currentWeightPreset = 0;
    engine::Ref<AnimatedWeightLuggage> weightLuggage;
    engine::Ref<engine::SceneObject> weightLuggageObject;
    Luggage* cheatLuggage = nullptr;

private:
    engine::Routine Dropping();
    engine::Routine TurningOnButtons();
    engine::Routine Printing();
    engine::Routine Stamping();
};

class WeightGauge : public KTN::KTNComponent {
public:
    ENGINE_TYPE(WeightGauge, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    struct GaugeMovement {
        void Describe(engine::FieldVisitor& visitor);
        LuggageWeightCategory category = LuggageWeightCategory::WeightA;
        engine::AnimationCurve gaugeCurve;
    };

    // The preset's weight and swing duration; throws when the class has no gauge curve.
    void ResetGauge(LuggageWeightMiniGamePreset* preset, int weightIndex);
    void ResetGauge();
    void WeighLuggage();
    // The arrow at +90 degrees for weight position 0, -90 for 1.
    void ShowWeightValue(float weight);
    // The curve of the last movement of that class; none when there is none.
    const engine::AnimationCurve* GetCurveForCategory(LuggageWeightCategory category) const;
    // The swing; a duration of 0 or less jumps to the end pose.
    void OnFrame() override;

    engine::Ref<engine::Image> gaugeArrow;
    int movingArrowDuration = 1000;
    std::vector<GaugeMovement> gaugeMovements;
    engine::AnimationCurve weightDistributionCurve;
    const engine::AnimationCurve* movingArrowCurve = nullptr;
    bool shouldUpdate = false;
    Weight currentWeight;
    int movingArrowTime = 0;
    float displayedWeight = 0.0f;
};

class WeightTicket : public KTN::KTNComponent {
public:
    ENGINE_TYPE(WeightTicket, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    void ResetTicket();
    // Printed at once after its delay (it can be taken then), then its frames, then the particles.
    void PrintTicket();
    bool IsPrinted() const { return isPrinted; }
    void SetPrintAnimationSprites(const std::vector<engine::Sprite*>& sprites) {
        printAnimationSprites = sprites;
    }

    engine::Ref<engine::Image> ticketImage;
    int printDuration = 250;
    int delayBeforePrintingTicket = 0;
    engine::Ref<engine::ParticleSystem> printedVFX;
    engine::Ref<engine::Animator> glowAnimator;
    std::vector<engine::Sprite*> printAnimationSprites;
    bool isPrinted = false;

private:
    engine::Routine Printing();
    engine::RoutineHandle printing;
};

// The ticket the player drags: once taken it follows the pointer, lifted or not, until the pointer enters
// the luggage.
class WeightTicketDragNDrop : public KTN::KTNComponent, public engine::IPointerDownHandler {
public:
    ENGINE_TYPE(WeightTicketDragNDrop, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    void ResetTicket();
    void SetDragable(bool d);
    void SetSize(glm::vec2 size);
    void SetTicketSprite(engine::Sprite* sprite) { ticketSprite = sprite; }
    void ApplyTicketSprite();
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnFrame() override;
    bool IsDragged() const { return isDragged; }

    engine::Ref<LuggageWeightMiniGame> miniGameWindow;
    engine::Ref<engine::RectTransform> miniGameWindowRectTransform;
    engine::Ref<engine::Image> ticketImage;
    engine::Ref<engine::RectTransform> ticketImageRectTransform;
    engine::Sprite* ticketSprite = nullptr;
    glm::vec3 originalPos{0.0f};
    glm::vec2 originalSize{0.0f};
    bool dragable = false;
    bool isDragged = false;
    engine::Ref<engine::Camera> mainCamera;
};

// The luggage on the scale: a ticket dragged onto it is stamped on.
class AnimatedWeightLuggage : public KTN::KTNComponent, public engine::IPointerEnterHandler {
public:
    ENGINE_TYPE(AnimatedWeightLuggage, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    using KTN::KTNComponent::Init;

    void InitLuggage();
    // Ready 0.5 s later.
    void DropLuggage();
    void DisplayStamp(bool shown);
    void SetTicketIsBeingDragged(bool dragged, WeightTicketDragNDrop* ticket);
    void SetFinalTicket(engine::Sprite* sprite) { finalSprite = sprite; }
    bool ReadyToBeWeighed() const { return ready; }
    void OnPointerEnter(engine::PointerEventData& data) override;

    engine::Ref<LuggageWeightMiniGame> miniGameWindow;
    engine::Ref<engine::Image> stampImage;
    engine::Sprite* finalSprite = nullptr;
    bool ready = false;
    bool ticketBeingDraged = false;
    engine::Ref<WeightTicketDragNDrop> ticketDragNDrop;
    engine::Ref<engine::Animator> animator;
};

}  // namespace LuggageWeight
