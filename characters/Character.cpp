#include "characters/Character.h"

#include "engine/FieldVisitor.h"
#include "engine/Transform.h"
#include "level/LevelScheduler.h"

void Character::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("rightHand", rightHand);
    visitor.Field("characterTransform", characterTransform);
    visitor.Field("lookAtTarget", lookAtTarget);
}

void Character::OnFrame() {
    if (LevelScheduler::Instance() == nullptr) return;
    if (!onTick.Empty()) onTick();
}
