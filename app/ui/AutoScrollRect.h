#pragma once
#include <glm/glm.hpp>

#include "engine/Routine.h"
#include "engine/ScrollView.h"
#include "engine/TypeInfo.h"

// A scroll view that scrolls itself slowly to its end, pauses while the player holds it and finishes a while
// after reaching the bottom. Programmatic moves keep the current inertia.
class AutoScrollRect : public engine::ScrollView {
public:
    ENGINE_TYPE(AutoScrollRect, engine::ScrollView)
    void Describe(engine::FieldVisitor& visitor) override;

    float scrollSpeed = 0.1f;           // top speed, in normalised position per second
    float scrollAcceleration = 0.001f;  // speed gained per second
    int delayBeforeScroll = 3000;       // real-time milliseconds before scrolling starts
    int restartScrollDelay = 1000;      // real-time milliseconds of pause when held while moving to the end
    int delayBeforeClose = 2000;        // milliseconds at the bottom before the routine ends

    // The inertia velocity of the scroll view.
    glm::vec2 speed() const { return velocity; }
    void speed(glm::vec2 value) { velocity = value; }

    using engine::ScrollView::SetNormalizedPosition;
    // Moves like the scroll view's, but keeps the velocity that the move would clear.
    void SetNormalizedPosition(float value, int axis) override;

    // The auto-scroll routine, for the caller to run; it ends delayBeforeClose after reaching the bottom.
    engine::Routine DoScroll();
};
