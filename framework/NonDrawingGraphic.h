#pragma once
#include "engine/Graphic.h"
#include "engine/TypeInfo.h"

namespace KTN {

// An invisible hit area: a raycast target over its rect transform that draws nothing.
class NonDrawingGraphic : public engine::Graphic {
public:
    ENGINE_TYPE(NonDrawingGraphic, engine::Graphic)
    bool Draws() const override { return false; }
};

}  // namespace KTN
