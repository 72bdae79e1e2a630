#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/Singleton.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine
class FindTheMouseGame;

// The places where the hidden mouse may show; one is drawn at random each time it shows.
class CarlsNests : public KTN::Singleton<CarlsNests> {
public:
    ENGINE_TYPE(CarlsNests, KTN::Singleton<CarlsNests>)
    struct CarlsNestInfo {
        void Describe(engine::FieldVisitor& visitor);
        // Where the mouse is shown.
        engine::Ref<engine::Transform> Point;
        // The horizontal pivot of the "mouse found" score text shown at the mouse.
        float TextFeedbackXPivot = 0.5f;
    };
    void Describe(engine::FieldVisitor& visitor) override;

    // A nest drawn uniformly from the runtime's random source; none, with an error line, without nests.
    const CarlsNestInfo* GetNest();

    std::vector<CarlsNestInfo> nests;
};

// Plays the mouse's show animation when its object is switched on and the found one when switched off.
class DiveAnimatorActivator : public engine::Component {
public:
    ENGINE_TYPE(DiveAnimatorActivator, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;

    engine::Ref<engine::Animator> animator;
};

// Reports once that the substitute mouse of a tutorial scene was found.
class DiveTutorialScript : public engine::Component {
public:
    ENGINE_TYPE(DiveTutorialScript, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;

    FindTheMouseGame* diveFakeGame = nullptr;
    bool found = false;
};
