#include "level/FindTheMouseGame.h"

#include "engine/FieldVisitor.h"

void FindTheMouseGame::Describe(engine::FieldVisitor& v) {
    KTNComponent::Describe(v);
    v.Field("messageMouseFound", messageMouseFound);
}
