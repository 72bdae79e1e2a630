/*
 * Hands destruction requests for living objects to the current runtime; without one, or for a null
 * or dead object, nothing happens.
 */
#include "engine/Object.h"

#include "engine/Runtime.h"

namespace engine {
namespace {
uint64_t nextInstanceId = 1;
}

Object::Object()
    : instanceId(nextInstanceId++), lifetime(std::allocate_shared<Lifetime>(BlockAllocator<Lifetime>())) {}

Object::~Object() {
    // Refs to this object share the record and answer none from here on.
    lifetime->alive = false;
}

void Destroy(Object* object, float delay) {
    if (!IsAlive(object)) return;
    if (Runtime* runtime = Runtime::TryCurrent()) runtime->RequestDestroy(object, delay);
}

void DestroyImmediate(Object* object) {
    if (!IsAlive(object)) return;
    if (Runtime* runtime = Runtime::TryCurrent()) runtime->DestroyNow(object);
}

}  // namespace engine
