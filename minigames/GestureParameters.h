#pragma once

// Settings of the gestures of simple games; only how a gesture drives the hero's animation so far.
struct GestureParameters {
    // What the hero's gesture animation follows: the gesture's whole progress, the progress of its
    // current action, or its own clock.
    enum class AnimationProgressType : int { Global = 0, Local = 1, Time = 2 };
};
