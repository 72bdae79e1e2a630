#pragma once
#include <glm/vec3.hpp>
#include <string>

namespace engine {
class FieldVisitor;
}
// The corner of a tutorial balloon (level/TutorialBalloonSide.h); the hint only carries it.
enum class TutorialBalloonSide;

// One minigame hint, set on windows and drawings in their templates and sent with requestMinigameHint:
// the world point it points at, its text (a localization key) and the balloon's side. The angle and the
// arrow flag travel with it; the tutorial balloon reads neither.
class MinigameHintInfo {
public:
    MinigameHintInfo() = default;
    MinigameHintInfo(glm::vec3 position, float hintAngle, std::string hintText, TutorialBalloonSide side,
                     bool showArrow)
        : Position(position),
          HintAngle(hintAngle),
          HintText(std::move(hintText)),
          ShowArrow(showArrow),
          Side(side) {}
    void Describe(engine::FieldVisitor& visitor);

    glm::vec3 Position{0.0f};
    float HintAngle = 0.0f;
    std::string HintText;
    bool ShowArrow = false;
    TutorialBalloonSide Side{};  // TopRight, the enumeration's zero
};
