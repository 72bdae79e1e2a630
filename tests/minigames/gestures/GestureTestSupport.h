#pragma once
// Gesture popup templates for tests, under a canvas tagged "MainCanvas": a swipe popup whose path runs
// from (0, 0) to (100, 0) of the popup, and a circle popup whose handle sits 50 to the right of its centre.
// Neither has an animator, so they open and close at once. Finger points are world points: the cursors have
// no rect transform, so a screen point is taken as the world point.
#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "app/data/GameParameters.h"
#include "engine/Canvas.h"
#include "engine/Graphic.h"
#include "engine/PointerEvents.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "minigames/MinigameTestSupport.h"
#include "minigames/gestures/BaseGesture.h"
#include "minigames/gestures/CircleGesture.h"
#include "minigames/gestures/ISimpleGameDataProvider.h"
#include "minigames/gestures/SimpleGameGauge.h"
#include "minigames/gestures/SwipeGesture.h"

namespace gesturetest {

constexpr float kFrame = 0.02f;

// Records what a runner tells its provider; templates from the game parameters.
class RecordingProvider : public ISimpleGameDataProvider {
public:
    void OnStartGame() override { calls.push_back("start"); }
    void OnEndGame(int deadline) override {
        calls.push_back("end");
        endDeadline = deadline;
    }
    void OnNewGesture(int index, BaseGesture* gesture) override {
        calls.push_back("gesture " + std::to_string(index));
        gestures.push_back(gesture);
    }
    void Randomize(const std::vector<int>& order) override { randomized = order; }
    BaseGesture* GetTemplate(GestureType type) override {
        return GameParameters::GetTemplateForGesture(type);
    }

    std::vector<std::string> calls;
    std::vector<BaseGesture*> gestures;
    std::vector<int> randomized;
    int endDeadline = -1;
};

inline engine::SceneObject* Child(const char* name, engine::SceneObject* parent,
                                  glm::vec3 at = glm::vec3(0.0f)) {
    engine::SceneObject* object = engine::SceneObject::Create(name, parent->GetTransform());
    object->GetTransform()->localPosition = at;
    return object;
}

// The parts every gesture popup has: a cursor with its image and label, a count text, a trail of
// `antCount` markers (one authored) and a gauge.
inline void BuildCommon(BaseGesture* popup, glm::vec3 cursorAt) {
    engine::SceneObject* object = popup->GetSceneObject();
    engine::SceneObject* cursor = Child("Cursor", object, cursorAt);
    popup->cursor = cursor;
    popup->cursorImage = cursor->AddComponent<engine::Image>();
    Child("Label", cursor)->AddComponent<engine::Text>();
    popup->countText = Child("Count", object)->AddComponent<engine::Text>();
    engine::SceneObject* trail = Child("Ants", object);
    popup->ant = Child("Ant", trail);
    popup->antCount = 3;
    engine::SceneObject* gauge = Child("Gauge", object);
    auto* gaugeComponent = gauge->AddComponent<SimpleGameGauge>();
    gaugeComponent->gaugeContainer = gauge->GetTransform();
    gaugeComponent->gaugeFill = Child("Fill", gauge)->GetTransform();
    popup->simpleGameGauge = gaugeComponent;
}

inline SwipeGesture* SwipeTemplate() {
    engine::SceneObject* object = engine::SceneObject::Create("SwipePopup", minigametest::Templates());
    auto* popup = object->AddComponent<SwipeGesture>();
    BuildCommon(popup, glm::vec3(0.0f));
    popup->start = Child("Start", object)->GetTransform();
    popup->end = Child("End", object, {100, 0, 0})->GetTransform();
    popup->arrow = Child("Arrow", object)->AddComponent<engine::Image>();
    popup->toleranceCursorDistance = 30.0f;
    return popup;
}

inline CircleGesture* CircleTemplate() {
    engine::SceneObject* object = engine::SceneObject::Create("CirclePopup", minigametest::Templates());
    auto* popup = object->AddComponent<CircleGesture>();
    BuildCommon(popup, glm::vec3(50, 0, 0));
    popup->toleranceCursorDistance = 200.0f;  // the radii alone decide in these tests
    return popup;
}

// The canvas, the game parameters with a swipe template for every swipe kind and a circle template for
// every circle kind.
inline void SetUpGestures(engine::Runtime& runtime) {
    minigametest::MakeTestMinigame(runtime, "Base");
    GameParameters* parameters = GameParameters::Instance();
    SwipeGesture* swipe = SwipeTemplate();
    CircleGesture* circle = CircleTemplate();
    parameters->templatesForGestureTypes.clear();
    for (GestureType type : {GestureType::SingleSwipe, GestureType::LoopSwipe, GestureType::GaugeSwipe,
                             GestureType::GaugeTouch, GestureType::SliderSwipe})
        parameters->templatesForGestureTypes.push_back({type, swipe});
    for (GestureType type : {GestureType::SingleCircle, GestureType::LoopCircle, GestureType::GaugeCircle})
        parameters->templatesForGestureTypes.push_back({type, circle});
}

inline GestureParameters Gesture(GestureType type, int repeatCount = 1, float tolerance = 0.8f) {
    GestureParameters parameters;
    parameters.gestureType = type;
    parameters.repeatCount = repeatCount;
    parameters.gameTolerance = tolerance;
    return parameters;
}

// Drags through the toolkit's handlers of the popup's action: begin, one drag per point, no end.
inline void DragThrough(BaseGesture* popup, const std::vector<glm::vec2>& points) {
    BaseGesture::GestureAction* action = popup->Action();
    engine::PointerEventData data;
    action->OnBeginDrag(data);
    for (glm::vec2 point : points) {
        data.position = point;
        action->OnDrag(data);
    }
}

inline void EndDrag(BaseGesture* popup) {
    engine::PointerEventData data;
    popup->Action()->OnEndDrag(data);
}

}  // namespace gesturetest
