#pragma once
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

// On the world map: makes sure the likes meter has its next reward set up, by giving the first tier what
// it still needs when no tier has been reached yet.
class FirstTierRewardActivator : public KTN::KTNComponent {
public:
    ENGINE_TYPE(FirstTierRewardActivator, KTN::KTNComponent)
    engine::Routine OnFirstFrame() override;
};
