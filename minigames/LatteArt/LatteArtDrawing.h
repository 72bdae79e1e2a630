#pragma once
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "minigames/gestures/GestureDrawing.h"

namespace engine {
class SceneObject;
class Sprite;
}  // namespace engine
class DrawningMoveObject;
class MiniGame;
class MiniGameWindow;
class MinigameHintInfo;

namespace LatteArtMiniGame {

// A picture drawn stroke by stroke: while a stroke's gesture runs its part stays hidden under the erasing
// picture; from 0.95 of the gesture the part and its seal show. The end of the sequence raises
// OnGameFinish, which takes the window to its victory. Progress reports raise miniGameProgress at most
// once per 0.1 s, re-armed by each new stroke.
class LatteArtDrawing : public GestureDrawing {
public:
    ENGINE_TYPE(LatteArtDrawing, GestureDrawing)
    void Describe(engine::FieldVisitor& visitor) override;

    // Listens to the gestures' progress, every part and seal off, every erasing picture on, the hint.
    void OnStartGame() override;
    // The hint's position at the first stored stroke, and requestMinigameHint when it has a text.
    virtual void ShowHint();
    // The last stroke shown, OnGameFinish, the listeners removed.
    void OnEndGame(int quickActionDeadLine) override;
    // The stroke before shown whatever its progress, this stroke's entries taken, the popup placed.
    void OnNewGesture(int index, BaseGesture* gesture) override;
    // miniGameProgress once per 0.1 s of game time.
    engine::Routine EmitParticle();

    float hintArrowYOffcet = 30.0f;
    MinigameHintInfo* hintInfo = nullptr;
    bool blockParticles = false;

protected:
    void OnGestureProgress(BaseGesture* gesture) override;
    // The particle report, and at a drawn stroke OnGestureFinish and the sound given (the correct one
    // without).
    void ReportProgress(float progress, KTN::SFX* sound);
};

// The drawing with an animated pen that plays a short stroke while a gesture runs and a long one once it
// is drawn; no hint, no throttle, and the stored order is kept.
class LatteArtDrawingPointer : public GestureDrawing {
public:
    ENGINE_TYPE(LatteArtDrawingPointer, GestureDrawing)
    void Describe(engine::FieldVisitor& visitor) override;

    void OnStartGame() override;
    void OnEndGame(int quickActionDeadLine) override;
    void OnNewGesture(int index, BaseGesture* gesture) override;
    void Randomize(const std::vector<int>&) override {}

    engine::Transform* pointer = nullptr;
    std::string pointerShortAnimationStateName;
    std::string pointerLongAnimationStateName;

protected:
    void OnGestureProgress(BaseGesture* gesture) override;
};

}  // namespace LatteArtMiniGame

namespace BottleOpenMiniGame {

// Each stroke shows the next picture of the bottle; a stroke past the list keeps the last one.
class BottleOpenDrawing : public LatteArtMiniGame::LatteArtDrawing {
public:
    ENGINE_TYPE(BottleOpenDrawing, LatteArtMiniGame::LatteArtDrawing)
    void Describe(engine::FieldVisitor& visitor) override;

    void OnStartGame() override;
    void OnEndGame(int quickActionDeadLine) override;
    void OnNewGesture(int index, BaseGesture* gesture) override;

    std::vector<engine::Sprite*> bottleStateSprites;
    engine::Image* bottleImage = nullptr;
    int state = -1;

protected:
    void OnGestureProgress(BaseGesture* gesture) override;
};

}  // namespace BottleOpenMiniGame

namespace LimePressMiniGame {

// The lime shows pressed from two thirds of each stroke, unpressed again at the next.
class LimePressDrawing : public LatteArtMiniGame::LatteArtDrawing {
public:
    ENGINE_TYPE(LimePressDrawing, LatteArtMiniGame::LatteArtDrawing)
    void Describe(engine::FieldVisitor& visitor) override;

    static constexpr float kPressedFrom = 0.66f;

    void OnStartGame() override;
    void OnEndGame(int quickActionDeadLine) override;
    void OnNewGesture(int index, BaseGesture* gesture) override;

    engine::Image* imageUnpressed = nullptr;
    engine::Image* imagePressed = nullptr;

protected:
    void OnGestureProgress(BaseGesture* gesture) override;

private:
    void Press(bool pressed);
};

}  // namespace LimePressMiniGame

namespace FrogPlumbMinigame {

// Each stroke switches scene objects and hands the circle's spin to its own moving part; the plumbing
// shows as soon as the last stroke begins.
class FrogPlumbDrawning : public LatteArtMiniGame::LatteArtDrawing {
public:
    ENGINE_TYPE(FrogPlumbDrawning, LatteArtMiniGame::LatteArtDrawing)
    void Describe(engine::FieldVisitor& visitor) override;

    // The objects a stroke switches on and off; either may be empty.
    struct SetDrawingObject {
        void Describe(engine::FieldVisitor& visitor);

        engine::SceneObject* Enable = nullptr;
        engine::SceneObject* Disable = nullptr;
    };

    void OnNewGesture(int index, BaseGesture* gesture) override;

    std::vector<DrawningMoveObject*> moveObjects;
    std::vector<SetDrawingObject> drawingObjects;
    engine::SceneObject* plumb = nullptr;
};

// Raises frogPlumbingPlayed when its window's minigame finishes.
class FrogPlumbActivator : public engine::Component {
public:
    ENGINE_TYPE(FrogPlumbActivator, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnMinigameFinished(MiniGame* miniGame);

    MiniGameWindow* miniGameWindow = nullptr;
};

}  // namespace FrogPlumbMinigame
