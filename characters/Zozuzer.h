#pragma once
#include "characters/CharacterBehaviour.h"
#include "engine/TypeInfo.h"

// The luggage porter of the lobby. Only what the hero reads so far: the scene's porter and whether he
// is on an errand.
class Zozuzer : public CharacterBehaviour {
public:
    ENGINE_TYPE(Zozuzer, CharacterBehaviour)
    void Describe(engine::FieldVisitor& visitor) override;
    // The first created becomes the scene's porter.
    void OnCreated() override;
    void Tick() override;
    void OnActionFinished() override {}

    static Zozuzer* Instance();
    bool Busy() const { return busy; }
    void Busy(bool value) { busy = value; }

    bool busy = false;
};
