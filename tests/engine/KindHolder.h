#pragma once
// A component whose reference fields name types that its own unit sees only declared: KindHolder.cpp
// describes them without their definitions, as a low wing describes the types of a wing above.
#include <vector>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace kindtest {

class Lamp;
ENGINE_DECLARE_KIND(Lamp);
// Declared and never registered.
class Unlisted;
ENGINE_DECLARE_KIND(Unlisted);

class KindHolder : public engine::Component {
public:
    ENGINE_TYPE(KindHolder, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;

    // The first lamp of the active objects, found through its registered test.
    static Lamp* FirstLamp();
    // The object as a lamp, through the registered casts; none when it is not one.
    static Lamp* AsLamp(engine::Object* object);
    static engine::Object* AsObject(Lamp* lamp);

    Lamp* lamp = nullptr;
    engine::Ref<Lamp> lampRef;
    std::vector<Lamp*> lamps;
    Unlisted* unlisted = nullptr;
};

}  // namespace kindtest
