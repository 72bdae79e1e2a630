#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"

class FroggyOffice;

// Walks the office frog to the photo corner while the tutorial object is on and back when it goes off; a
// skipped cinematic puts the frog straight home instead.
class FrogTutorialMover : public engine::Component {
public:
    ENGINE_TYPE(FrogTutorialMover, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnCinematicSkipped();

    engine::Ref<FroggyOffice> froggy;
    bool resetTrigger = false;
};
