#include "level/TutorialHintBalloon.h"

#include "engine/FieldVisitor.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"

void TutorialHintBalloon::TutorialSideInfo::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("Side", Side);
    visitor.Field("AnchorRect", AnchorRect);
    visitor.Field("Go", Go);
    visitor.Field("Multiplier", Multiplier);
}

void TutorialHintBalloon::Describe(engine::FieldVisitor& visitor) {
    DialogBalloon::Describe(visitor);
    visitor.Field("sideInfo", sideInfo);
    visitor.Field("Side", Side);
}
