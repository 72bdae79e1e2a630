#pragma once
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace engine {

class FieldVisitor;

struct GradientColorKey {
    void Describe(FieldVisitor& visitor);
    Color color = Color::white;
    float time = 0.0f;
};

struct GradientAlphaKey {
    void Describe(FieldVisitor& visitor);
    float alpha = 1.0f;
    float time = 0.0f;
};

// A colour along t in [0, 1]: colour and alpha keys, each blended linearly between the two keys around t
// and held before the first and after the last. No colour keys evaluate to white, no alpha keys to 1.
class Gradient {
public:
    void Describe(FieldVisitor& visitor);
    Color Evaluate(float t) const;

    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;
};

// The gradient an interface element is tinted with.
class GradientEffect : public Component {
public:
    ENGINE_TYPE(GradientEffect, Component)
    void Describe(FieldVisitor& visitor) override;

    Gradient gradient;
};

}  // namespace engine
