#pragma once
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "level/TutorialBalloonSide.h"
#include "story/dialogues/DialogBalloon.h"

namespace engine {
class RectTransform;
class SceneObject;
}  // namespace engine
class TextLineLimitFitter;

// A tutorial's dialog balloon about one tutorial game button (`hintButtonName`): opening, it names the
// button (`tutorialHintBalloonOpened`) and stands beside the button's hint anchor on its `Side`, whose
// pointer object alone shows. Its text goes through a line fitter; an unforced close removes it a second
// later.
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

    // Announces itself, takes its side beside the button, then opens as a dialog balloon.
    engine::Routine Init() override;
    // The close trigger; unforced, it also reports the close and goes a second later.
    void Close(bool isForced) override;
    // Through the line fitter when there is one.
    void SetText(const std::string& text) override;
    // Flies the score tutorial's hearts from the balloon's local position, scoring each.
    engine::Routine ScoreHearts();

    std::string hintButtonName;
    std::vector<TutorialSideInfo> sideInfo;
    engine::Ref<TextLineLimitFitter> textLineLimitFitter;
    TutorialBalloonSide Side = TutorialBalloonSide::TopRight;

protected:
    // The canvas order, the opening sound and the two opening events.
    void Announce();
    // With two sides or more: the side placement beside the named button, then the animator on.
    void TakeSide();
    // The entry of `Side`, every other entry's object switched off; none, with an error line, when no
    // entry has it.
    const TutorialSideInfo* ChooseSide();
    // Moves the balloon so that the side's tip lands on `anchor` and fades the side's object in.
    void PlaceBeside(const TutorialSideInfo& side, glm::vec2 anchor);
    void CloseReported(bool isForced);
};

// The name of a balloon side ("TopLeft").
const char* TutorialBalloonSideName(TutorialBalloonSide side);
