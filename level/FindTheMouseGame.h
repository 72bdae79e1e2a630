#pragma once
#include <string>

#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"
#include "level/CarlsNests.h"

// The hidden mouse of a level that the player may find.
class FindTheMouseGame : public KTN::KTNComponent {
public:
    ENGINE_TYPE(FindTheMouseGame, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    // Localization key of the text shown where the mouse was found.
    std::string messageMouseFound;
    // The nest the mouse shows from; none while it shows from no nest.
    const CarlsNests::CarlsNestInfo* currentNest = nullptr;
};
