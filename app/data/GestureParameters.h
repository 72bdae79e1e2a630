#pragma once
#include "app/data/GestureType.h"
#include "engine/AnimationCurve.h"

namespace engine {
class AnimationClip;
class FieldVisitor;
}  // namespace engine
namespace KTN {
class SFX;
}

enum class CircleDirection : int { ClockWise = 0, AntiClockWise = 1 };
// A swipe's direction; the arrow's angle is the direction times 90 degrees.
enum class SwipeDirection : int { Right = 0, Up = 1, Left = 2, Down = 3 };

// One gesture of a simple game: its kind and how it is played.
struct GestureParameters {
    // What the hero's gesture animation follows: the gesture's whole progress, the progress of its
    // current stroke or turn, or its own clock.
    enum class AnimationProgressType : int { Global = 0, Local = 1, Time = 2 };

    // The loop swipe and loop circle bits.
    static constexpr GestureType Loop = static_cast<GestureType>(10);
    // Single, loop and gauge circle.
    static constexpr GestureType Circle = static_cast<GestureType>(44);
    // Single, loop, gauge and slider swipe.
    static constexpr GestureType Swipe = static_cast<GestureType>(147);
    // Gauge swipe, gauge circle and gauge touch.
    static constexpr GestureType Gauge = static_cast<GestureType>(112);
    static constexpr int LoopInt = 10;
    static constexpr int CircleInt = 44;
    static constexpr int SwipeInt = 147;
    static constexpr int GaugeInt = 112;

    void Describe(engine::FieldVisitor& visitor);

    bool IsLoop() const { return (static_cast<int>(gestureType) & LoopInt) != 0; }
    bool IsCircle() const { return (static_cast<int>(gestureType) & CircleInt) != 0; }
    bool IsSwipe() const { return (static_cast<int>(gestureType) & SwipeInt) != 0; }
    bool IsGauge() const { return (static_cast<int>(gestureType) & GaugeInt) != 0; }
    bool IsTouch() const { return gestureType == GestureType::GaugeTouch; }
    // Exactly one kind bit.
    bool HasOneKind() const {
        const int bits = static_cast<int>(gestureType);
        return bits > 0 && bits <= 128 && (bits & (bits - 1)) == 0;
    }
    bool HasIncreaseCurve() const { return increaseCurve.length() > 0; }

    GestureType gestureType = GestureType::SingleSwipe;
    // Strokes (loop swipe) or turns (loop circle) to make.
    int repeatCount = 1;
    CircleDirection circleDirection = CircleDirection::ClockWise;
    // Degrees: where a circle's handle starts.
    int startAngle = 0;
    SwipeDirection swipeDirection = SwipeDirection::Right;
    bool arbitraryAngle = false;
    // Degrees: the arrow's angle when arbitraryAngle is set.
    float angle = 0.0f;
    // Progress per second a gauge drains.
    float decreaseSpeed = 0.5f;
    // Maps a raw gain to the progress added (gauge kinds); none when it has no keys.
    engine::AnimationCurve increaseCurve;
    // Progress from which lifting the finger completes the gesture; 0 counts as 0.8.
    float gameTolerance = 0.8f;
    engine::AnimationClip* heroAnimation = nullptr;
    AnimationProgressType animationProgress = AnimationProgressType::Global;
    // Played by some drawings when the gesture is done.
    KTN::SFX* sfx = nullptr;
};
