#pragma once
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/MethodBinding.h"
#include "engine/Object.h"
#include "engine/PointerEvents.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine
class ColorPulse;
class MinigameSlider;

namespace office {

class OfficeVaultMinigameWindow;

// One key of the vault's digit pad; only the digit expected now does anything.
class OfficeVaultMinigameKey : public KTN::KTNComponent {
public:
    ENGINE_TYPE(OfficeVaultMinigameKey, KTN::KTNComponent)
    static void Reflect(engine::Reflection<OfficeVaultMinigameKey>& r);
    void Describe(engine::FieldVisitor& visitor) override;
    void OnCreated() override;

    void OnClick();
    // The colour now, the default colour again after keyColoringDelay ms of level time.
    void ColorButton(const engine::Color& color);

    int keyNumber = 0;
    engine::Ref<OfficeVaultMinigameWindow> minigame;
    engine::Ref<engine::Image> key;
    engine::Ref<engine::Sprite> normalSprite;
    engine::Ref<engine::Sprite> pressedSprite;
    float highlightDuration = 0.5f;
    engine::Color defaultColor = engine::Color::white;

private:
    engine::Routine Press();
};

// One display of a code digit: a calm pulse until its digit is entered; an alarm pulse, faster as hearts
// are lost.
class OfficeVaultMinigameKeypad : public KTN::KTNComponent {
public:
    ENGINE_TYPE(OfficeVaultMinigameKeypad, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    // Listens to miniGameHeartDepleted and clears AlertGlow.
    void OnEnabled() override;
    void OnDisabled() override;

    // Set once a display has reacted to a lost heart, for the whole runtime; read by the beeping.
    static bool& AlertGlow();

    using KTN::KTNComponent::Init;  // the first-frame set-up routine, beside this one
    void Init(int code);
    void OnCorrect();
    void OnHeartLoss(int heartsRemaining);
    void SetSprite(engine::Sprite* sprite);
    int GetPadNumber() const { return number; }
    ColorPulse* AttentionGlow() const;

    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> padImage;
    engine::Ref<engine::Sprite> correctSprite;
    engine::Ref<ColorPulse> normalGlow;
    engine::Ref<ColorPulse> attentionGlow;
    float attentionInitialSpeed = 1.0f;
    int number = 0;
    bool correct = false;
};

// The safe's dial: turned to each entered digit's angle.
class OfficeVaultMinigameDial : public KTN::KTNComponent {
public:
    ENGINE_TYPE(OfficeVaultMinigameDial, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    // Tweens the local rotation about z to `angle` degrees over 0.3 s.
    void RotateTo(float angle);
    glm::vec3 SliderPosition() const;
    void RotateDial(float /*value*/) {}
    void SetProximityHighlight(engine::Image* /*image*/) {}
    void SetStepRotation(float /*rotation*/) {}

    engine::Ref<engine::RectTransform> rt;
    engine::Ref<MinigameSlider> slider;
};

// A control measured against a target angle: on target (within `border` degrees) for more than
// `delayBeforeUnlock` frames lets go of the pointer. This one turns to face the finger while held.
class OfficeVaultMinigameRotation : public KTN::KTNComponent,
                                    public engine::IPointerDownHandler,
                                    public engine::IPointerUpHandler,
                                    public engine::IDragHandler,
                                    public engine::IDropHandler {
public:
    ENGINE_TYPE(OfficeVaultMinigameRotation, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnFrame() override;

    void SetStepRotation(float rotation) { rotationNeeded = offset + rotation; }
    void SetProximityHighlight(engine::Image* image);
    void OnPointerDown(engine::PointerEventData&) override { drag = true; }
    void OnDrag(engine::PointerEventData&) override { drag = true; }
    void OnPointerUp(engine::PointerEventData&) override { drag = false; }
    void OnDrop(engine::PointerEventData&) override { drag = false; }

    float offset = 0.0f;
    engine::Ref<engine::RectTransform> rt;
    float border = 0.0f;
    int delayBeforeUnlock = 5;
    bool drag = false;
    float rotationNeeded = 0.0f;
    int currentTime = 0;
    engine::Ref<engine::Image> proximityHighlight;
    bool inBorder = false;

protected:
    virtual bool TurnsToTouch() const { return true; }
};

// The same measure of an angle that something else gives the control.
class OfficeVaultMinigameSlider : public OfficeVaultMinigameRotation {
public:
    ENGINE_TYPE(OfficeVaultMinigameSlider, OfficeVaultMinigameRotation)

protected:
    bool TurnsToTouch() const override { return false; }
};

}  // namespace office
