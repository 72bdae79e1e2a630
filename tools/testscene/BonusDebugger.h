#pragma once
// Development builds only: applies a shop bonus at every start of shift, to try it out.
#if GAME_DEVELOPMENT
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

class Bonus;
class BuyableObject;
class LevelComposition;

// Applies `TestBonus` to `FakeBuyableObject` at each start of shift.
class BonusDebugger : public KTN::KTNComponent {
public:
    ENGINE_TYPE(BonusDebugger, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    engine::Routine OnFirstFrame() override;
    void OnDestroyed() override;
    void OnStartOfShift(LevelComposition* composition);

    Bonus* TestBonus = nullptr;
    BuyableObject* FakeBuyableObject = nullptr;
};

#endif
