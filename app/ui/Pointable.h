#pragma once
#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/Listeners.h"
#include "engine/Rect.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace KTN {

// A world-space object the player taps: rectangles (hitboxes) around its position, in world units, and
// five events. Registered with the pointer manager while enabled.
class Pointable : public KTNComponent {
public:
    ENGINE_TYPE(Pointable, KTNComponent)
    Pointable();
    void Describe(engine::FieldVisitor& visitor) override;

    void SanityCheck() override;
    void OnEnabled() override;
    void OnDisabled() override;

    // Growth of a hitbox while its pointable is pressed (class-wide, 1 at start).
    static float& safetyMargin();

    // The hitboxes moved to the position (z ignored), and the same grown by the safety margin.
    void RefreshHitbox(const glm::vec3& hitboxPosition);
    // The grown hitboxes while pressed, else the plain ones.
    bool HitboxesContainPoint(const glm::vec2& point) const;

    void TriggerOnPointerEnter() { OnPointerEnter.Invoke(); }
    void TriggerOnPointerExit() { OnPointerExit.Invoke(); }
    void TriggerOnPressed();
    // Released; on a touch device also exit.
    void TriggerOnReleased();
    // Clicked, unless an interface element is under the pointer.
    void TriggerOnClicked();
    static bool IsPointerOverUIObject();
    void SetPointableIsPressed(bool pressed) { _isPressed = pressed; }
    bool isPressed() const { return _isPressed; }
    // (min x, min y), (min x, max y), (max x, max y), (max x, min y) over the world hitboxes, z 0.
    void GetWorldCorners(std::array<glm::vec3, 4>& worldCorners) const;

    engine::Listeners<> OnPointerEnter;
    engine::Listeners<> OnPointerExit;
    engine::Listeners<> OnPointerClicked;
    engine::Listeners<> OnPointerPressed;
    engine::Listeners<> OnPointerReleased;
    bool overridePriority = false;
    int priority = 0;
    std::vector<engine::Rect> hitboxes;
    std::vector<engine::Rect> worldSpaceHitboxes;
    std::vector<engine::Rect> worldSpaceHitboxesWithSafetyMargin;
    bool hasOnlyOneHitbox = false;

private:
    bool _isPressed = false;
};

// A pointable on an interface element: registered only through ActivateUIPointable.
class UIPointable : public Pointable {
public:
    ENGINE_TYPE(UIPointable, Pointable)
    void OnEnabled() override {}
    // Enables or disables it; enabling puts its hitboxes at the position and moves it to the list's end.
    void ActivateUIPointable(const glm::vec2& UIPosition, bool activate);
};

// A pointable that follows its object: its hitboxes are recomputed every frame.
class DynamicPointable : public Pointable {
public:
    ENGINE_TYPE(DynamicPointable, Pointable)
    void OnFrame() override;
};

}  // namespace KTN
