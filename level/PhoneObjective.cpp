#include "level/PhoneObjective.h"

#include "engine/FieldVisitor.h"
#include "engine/RuntimeLocal.h"

namespace {
struct PhoneObjectiveState {
    bool phoneEv2Buyed = false;
};
}  // namespace

bool& PhoneObjective::IsPhoneEv2Buyed() {
    return engine::RuntimeLocal<PhoneObjectiveState>::Get().phoneEv2Buyed;
}

void PhoneObjective::Describe(engine::FieldVisitor& visitor) {
    BaseObjective::Describe(visitor);
    visitor.Field("CurrentStep", CurrentStep);
    visitor.Field("gaugePoint", gaugePoint);
}
