#pragma once
#include <vector>

#include "engine/Asset.h"
#include "engine/TypeInfo.h"

namespace engine {
class Material;
}

// The eye colours the character generator picks from by index.
class EyesColoursPalette : public engine::Asset {
public:
    ENGINE_TYPE(EyesColoursPalette, engine::Asset)
    void Describe(engine::FieldVisitor& visitor) override;

    std::vector<engine::Material*> eyesColours;
};
