/*
 * Holds the parts of the vault that the player sees and touches. A key passes its digit to the
 * window only when that digit is expected, and the window answers by turning the dial and marking
 * the matching display as correct. The displays also listen for lost hearts and switch to an alarm
 * pulse, raising the AlertGlow flag that the window's beeping reads. The rotation control works
 * apart from this path: each frame it measures its angle against a target, fades a highlight by
 * the distance and lets go after enough frames on target.
 */
#include "minigames/OfficeVault/OfficeVaultParts.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <string>

#include "app/ui/ColorPulse.h"
#include "engine/Camera.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/RuntimeLocal.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "level/clock/CustomInvoke.h"
#include "minigames/OfficeVault/OfficeVaultMinigameWindow.h"
#include "minigames/core/MinigameSlider.h"

namespace office {

namespace {
// The flag lives outside the displays because several of them write it and the window reads it
// without holding any particular one.
struct VaultLocal {
    bool alertGlow = false;
};
}  // namespace

void OfficeVaultMinigameKey::Reflect(engine::Reflection<OfficeVaultMinigameKey>& r) {
    r.Add(engine::Method("OnClick", &OfficeVaultMinigameKey::OnClick, {}));
}

void OfficeVaultMinigameKey::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("keyNumber", keyNumber);
    visitor.Field("minigame", minigame);
    visitor.Field("key", key);
    visitor.Field("normalSprite", normalSprite);
    visitor.Field("pressedSprite", pressedSprite);
    visitor.Field("highlightDuration", highlightDuration);
}

void OfficeVaultMinigameKey::OnCreated() {
    KTNComponent::OnCreated();
    // The image's colour is saved before ColorButton can change it, as this is what the button
    // returns to. Without an image, defaultColor stays white.
    if (engine::Image* image = key.Get()) defaultColor = image->color;
}

void OfficeVaultMinigameKey::OnClick() {
    OfficeVaultMinigameWindow* window = minigame.Get();
    // The digit is tested before OnKeyInput is called, since that call moves the window on to the
    // next digit. A wrong key thus gives no pressed look either.
    if (window == nullptr || keyNumber != window->CurrentNumber()) return;
    window->OnKeyInput(keyNumber);
    StartRoutine(Press());
}

engine::Routine OfficeVaultMinigameKey::Press() {
    if (engine::Image* image = key.Get()) image->sprite = pressedSprite;
    co_await engine::WaitForSeconds{highlightDuration};
    // The image is fetched anew after the wait, because it may have gone in the meantime.
    if (engine::Image* image = key.Get()) image->sprite = normalSprite;
}

void OfficeVaultMinigameKey::ColorButton(const engine::Color& color) {
    if (engine::Image* image = key.Get()) image->color = color;
    // Without a window the delay is zero.
    const int delay = minigame ? minigame->keyColoringDelay : 0;
    KTN::CustomInvoke::Invoke(
        this,
        [this] {
            if (engine::Image* image = key.Get()) image->color = defaultColor;
        },
        delay);
}

// Returns a reference, so callers both read and set the shared flag through it.
bool& OfficeVaultMinigameKeypad::AlertGlow() {
    return engine::RuntimeLocal<VaultLocal>::Get().alertGlow;
}

void OfficeVaultMinigameKeypad::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("text", text);
    visitor.Field("padImage", padImage);
    visitor.Field("correctSprite", correctSprite);
    visitor.Field("normalGlow", normalGlow);
    visitor.Field("attentionGlow", attentionGlow);
}

void OfficeVaultMinigameKeypad::OnEnabled() {
    KTNComponent::OnEnabled();
    // The listener is registered with this display as its owner, which is how OnDisabled removes
    // it again.
    KTN::GameEventSystem::Events().miniGameHeartDepleted.AddListener(
        KTN::Listener::Of(this, &OfficeVaultMinigameKeypad::OnHeartLoss), this);
    AlertGlow() = false;
}

void OfficeVaultMinigameKeypad::OnDisabled() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    KTNComponent::OnDisabled();
}

void OfficeVaultMinigameKeypad::Init(int code) {
    if (engine::Text* shown = text.Get()) shown->text = std::to_string(code);
    number = code;
    // The starting speed is kept apart because OnHeartLoss multiplies it; multiplying the current
    // speed instead would compound with every lost heart.
    if (ColorPulse* pulse = attentionGlow.Get()) attentionInitialSpeed = pulse->Speed();
}

void OfficeVaultMinigameKeypad::OnCorrect() {
    if (ColorPulse* pulse = normalGlow.Get()) pulse->StopPulse(false);
    if (ColorPulse* pulse = attentionGlow.Get()) pulse->StopPulse(false);
    SetSprite(correctSprite.Get());
    // From here on OnHeartLoss leaves this display alone, so a solved digit does not start the
    // alarm pulse.
    correct = true;
}

void OfficeVaultMinigameKeypad::OnHeartLoss(int heartsRemaining) {
    if (correct) return;
    if (ColorPulse* pulse = normalGlow.Get()) pulse->StopPulse(false);
    if (ColorPulse* pulse = attentionGlow.Get()) {
        // The speed grows as hearts run out: 2 left gives 1 times the starting speed, 1 left gives
        // 2 times and 0 left gives 3 times. The clamp treats more than 2 as 2 and negative counts
        // as 0.
        pulse->Speed(static_cast<float>(3 - std::clamp(heartsRemaining, 0, 2)) * attentionInitialSpeed);
        pulse->StartPulse();
    }
    // Set even when this display has no attention glow, so the beeping still changes.
    AlertGlow() = true;
}

void OfficeVaultMinigameKeypad::SetSprite(engine::Sprite* sprite) {
    if (engine::Image* image = padImage.Get()) image->sprite = sprite;
}

ColorPulse* OfficeVaultMinigameKeypad::AttentionGlow() const {
    return attentionGlow.Get();
}

void OfficeVaultMinigameDial::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("rt", rt);
    visitor.Field("slider", slider);
}

void OfficeVaultMinigameDial::RotateTo(float angle) {
    if (engine::RectTransform* dialRect = rt.Get())
        engine::Tweens::LocalRotateTo(dialRect->GetTransform(), {0.0f, 0.0f, angle}, 0.3f);
}

// Gives the slider's world position, or the origin when no slider is set.
glm::vec3 OfficeVaultMinigameDial::SliderPosition() const {
    const MinigameSlider* held = slider.Get();
    return held ? held->GetTransform()->GetPosition() : glm::vec3(0.0f);
}

void OfficeVaultMinigameRotation::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("offset", offset);
    visitor.Field("rt", rt);
    visitor.Field("border", border);
    visitor.Field("delayBeforeUnlock", delayBeforeUnlock);
    visitor.Field("proximityHighlight", proximityHighlight);
}

void OfficeVaultMinigameRotation::SetProximityHighlight(engine::Image* image) {
    proximityHighlight = image;
}

void OfficeVaultMinigameRotation::OnFrame() {
    // Here inBorder is still the result of the previous frame. With the default delay of 5, the
    // sixth counted frame passes the test and ends the drag, so the control stops following the
    // pointer.
    if (inBorder && ++currentTime > delayBeforeUnlock) {
        currentTime = 0;
        drag = false;
        inBorder = false;
    }
    engine::RectTransform* control = rt.Get();
    if (!drag || control == nullptr) return;
    engine::Transform* transform = control->GetTransform();
    if (TurnsToTouch()) {
        if (const engine::Camera* camera = engine::Camera::main()) {
            const glm::vec2 touch = engine::Runtime::Current().GetInput().PointerPosition();
            const glm::vec2 d =
                glm::vec2(camera->ScreenToWorldPoint({touch, 0.0f})) - glm::vec2(transform->GetPosition());
            // A touch exactly on the centre has no direction and cannot be normalised; the control
            // then keeps its angle.
            if (glm::length(d) > 0.0f) {
                const glm::vec2 up = glm::normalize(d);
                // Gives the angle that turns the control's upward axis to the touch: a touch
                // straight above gives 0, one to the right (1, 0) gives -90 and one to the left
                // gives 90.
                transform->SetEulerAngles({0.0f, 0.0f, glm::degrees(std::atan2(-up.x, up.y))});
            }
        }
    }
    const float z = glm::degrees(glm::eulerAngles(transform->localRotation).z);
    // The remainder wraps the difference to the shorter way round: an angle of 170 against a
    // target of -170 differs by 340, which becomes -20 and so a distance of 20 degrees.
    const float d = std::abs(std::remainder(z - rotationNeeded, 360.0f));
    if (engine::Image* highlight = proximityHighlight.Get()) {
        // The highlight is opaque within the border and invisible from 45 degrees on. With a
        // border of 5, a distance of 25 gives t = 20 / 40 and an alpha of 0.5. The scale assumes a
        // border below 45.
        const float t = std::clamp((d - border) / (45.0f - border), 0.0f, 1.0f);
        highlight->color.a = 1.0f - t;
    }
    inBorder = d < border;
}

}  // namespace office
