#pragma once
#include "engine/Component.h"
#include "engine/TypeInfo.h"

// Fades its canvas group out while a story is told and back in afterwards.
class TellStoryUIFader : public engine::Component {
public:
    ENGINE_TYPE(TellStoryUIFader, engine::Component)
};
