/*
 * Describes a component's reference fields and finds and converts lamps while Lamp is only
 * declared here.
 */
#include "KindHolder.h"

#include "engine/FieldVisitor.h"
#include "engine/Kind.h"
#include "engine/Runtime.h"

namespace kindtest {

void KindHolder::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("lamp", lamp);
    visitor.Field("lampRef", lampRef);
    visitor.Field("lamps", lamps);
    visitor.Field("unlisted", unlisted);
}

Lamp* KindHolder::FirstLamp() {
    return engine::Runtime::Current().FindObjectOfKind<Lamp>();
}

Lamp* KindHolder::AsLamp(engine::Object* object) {
    return engine::KindCast<Lamp>(object);
}

engine::Object* KindHolder::AsObject(Lamp* lamp) {
    // With Lamp incomplete, the compiler cannot work out where its engine base lies behind Glow.
    return engine::AsObject(lamp);
}

}  // namespace kindtest
