#pragma once
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/TypeInfo.h"
#include "minigames/gestures/GestureDrawing.h"

namespace KTN {
class SFX;
}
class MinigameHintInfo;

namespace CheckInMiniGame {

// A check-in form filled in mark by mark: the current mark shows its hint and erasing pictures; from 0.95
// of its gesture the mark and its seal show. Moving on, the pen plays its short stroke at the finished
// mark, and after the last mark its long stroke. Every progress report raises miniGameProgress and plays
// the correct sound.
class CheckInDrawing : public GestureDrawing {
public:
    ENGINE_TYPE(CheckInDrawing, GestureDrawing)
    void Describe(engine::FieldVisitor& visitor) override;

    // Listens to the gestures' progress; seals and hints off, erasing pictures on, the first hint on.
    void OnStartGame() override;
    // The hint's position at the first stored mark, and requestMinigameHint when it has a text.
    virtual void ShowHint();
    // The last mark shown with the pen's long stroke, OnGameFinish, the listeners removed.
    void OnEndGame(int quickActionDeadLine) override;
    // The mark before shown with the pen's short stroke, this mark's entries taken, the popup placed.
    void OnNewGesture(int index, BaseGesture* gesture) override;
    // The pen at the world position, playing the state.
    void ShowPointer(glm::vec3 position, const std::string& animationState);

    std::string tutorialText;
    float hintArrowYOffcet = 30.0f;
    std::vector<engine::Image*> hintPart;
    engine::Transform* pointer = nullptr;
    KTN::SFX* gestureSFX = nullptr;
    engine::Image* hintImage = nullptr;
    std::string pointerShortAnimationStateName;
    std::string pointerLongAnimationStateName;
    MinigameHintInfo* hintInfo = nullptr;

protected:
    void OnGestureProgress(BaseGesture* gesture) override;

private:
    // The current mark shown, its hint off, and the pen's stroke at it.
    void FinishCurrentMark(const std::string& penState);
};

}  // namespace CheckInMiniGame
