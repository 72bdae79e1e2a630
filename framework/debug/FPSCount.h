#pragma once
#include <string>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class Text;
}

// The frame-rate counter: every `frequency` seconds of game time it samples the rendered frames per real
// second, keeps the minimum and maximum and, every `averageFrequency` seconds, the average, and writes
// them to the text of its object. One per run: a second one destroys its own object.
class FPSCount : public KTN::KTNComponent {
public:
    ENGINE_TYPE(FPSCount, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDestroyed() override;

    static FPSCount* Instance();
    // Every figure back to its start, and the counting routine started again.
    void ResetFPSCount();
    // "FPS: c\nmax: M\nmin: m\navg: a", the average "--" while there is none.
    std::string Report() const;

    float frequency = 1.0f;
    float averageFrequency = 10.0f;
    bool displayOnScreen = true;
    int currentFPS = 0;
    int maxFPS = 0;
    int minFPS = 10000;
    int sumFPS = 0;
    int avgFPS = -1;
    int nbSamples = 0;
    engine::Ref<engine::Text> myText;

private:
    engine::Routine Count();
    void UpdateText();
};
