#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "engine/TypeInfo.h"
#include "level/TutorialBalloonSide.h"
#include "story/dialogues/DialogBalloon.h"

namespace engine {
class RectTransform;
class SceneObject;
}  // namespace engine

// A tutorial's dialog balloon whose pointer can stand at any of its corners: `sideInfo` lists, per side,
// the pointer object and the rect of its tip; `Side` is the side it shows.
class TutorialHintBalloon : public DialogBalloon {
public:
    ENGINE_TYPE(TutorialHintBalloon, DialogBalloon)
    void Describe(engine::FieldVisitor& visitor) override;

    // One side's pointer: its tip's rect, its object and the signs that carry the balloon away from the tip.
    struct TutorialSideInfo {
        void Describe(engine::FieldVisitor& visitor);

        TutorialBalloonSide Side = TutorialBalloonSide::TopRight;
        engine::RectTransform* AnchorRect = nullptr;
        engine::SceneObject* Go = nullptr;
        glm::vec2 Multiplier{1.0f, 1.0f};
    };

    std::vector<TutorialSideInfo> sideInfo;
    TutorialBalloonSide Side = TutorialBalloonSide::TopRight;
};
