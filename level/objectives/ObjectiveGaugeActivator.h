#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"

class ObjectiveGauge;

// Switched on by a tutorial cinematic: opens a gauge for the current objective from its template and
// keeps it class-wide for the two other activators; closes it again when switched off.
class ObjectiveGaugeActivator : public engine::Component {
public:
    ENGINE_TYPE(ObjectiveGaugeActivator, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;

    // The gauge the last activator opened; none once it is gone.
    static ObjectiveGauge* Gauge();

    void OnEnabled() override;
    void OnDisabled() override;

    engine::Ref<ObjectiveGauge> gauge;
    // The gauge runs its tutorial: no timed description, taps lead through the two balloons.
    bool ShowTutorialInGauge = false;
};

// Switched on by a tutorial cinematic: opens the class-wide gauge's first tutorial balloon and holds the
// timeline until the player has tapped through the gauge tutorial.
class ObjectiveGaugeTutorialActivator : public engine::Component {
public:
    ENGINE_TYPE(ObjectiveGaugeTutorialActivator, engine::Component)
    void OnEnabled() override;
};

// Switched on by a tutorial cinematic: shows the class-wide gauge's ring filling from 0.06 to 0.45 over
// four seconds of game time.
class ObjectiveGaugeWorkActivator : public engine::Component {
public:
    ENGINE_TYPE(ObjectiveGaugeWorkActivator, engine::Component)
    void OnEnabled() override;
};
