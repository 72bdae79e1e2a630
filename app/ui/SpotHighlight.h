#pragma once
#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"

namespace engine {
class RectTransform;
}

// The tutorial spotlight: four dark panels round a hole, laid out for a 1920 x 1080 reference canvas so that
// they cover everything left of, above, right of and below the hole.
class SpotHighlight : public engine::Component {
public:
    ENGINE_TYPE(SpotHighlight, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    // Stores the hole's size.
    void OnCreated() override;

    // The hole where it is, at its stored size.
    void Init();
    void Init(glm::vec2 position);
    // The hole at that anchored position and size; the panels round it.
    void Init(glm::vec2 position, glm::vec2 size);
    // Without a canvas group on its object: off at once; otherwise the group's alpha to 0 over 0.3 s after
    // `delay` seconds.
    void FadeOut(float delay);

    engine::Ref<engine::RectTransform> leftSide;
    engine::Ref<engine::RectTransform> upSide;
    engine::Ref<engine::RectTransform> rightSide;
    engine::Ref<engine::RectTransform> downSide;
    engine::Ref<engine::RectTransform> pinHole;
    glm::vec2 pinHoleDefaultSize{0.0f};
};

// Shows its element for `stayTime` seconds of game time, then fades its alpha to 0 over `fadeOutTime`;
// with `destroyOnFadeOut` its object goes `fadeOutTime` + 0.1 s after the fade began.
class TimedFadeOut : public engine::Component {
public:
    ENGINE_TYPE(TimedFadeOut, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    // Starts with `playOnStart`.
    engine::Routine OnFirstFrame() override;

    void StartFadeOut();

    bool playOnStart = true;
    bool destroyOnFadeOut = false;
    float stayTime = 2.0f;
    float fadeOutTime = 1.0f;

private:
    engine::Routine FadeOutRoutine();
};
