#pragma once

// The balloon templates and pointer kinds.
struct BalloonParameters {
    // The direction a dialog balloon's tail points to.
    enum class BalloonPointer { None, Left, Right, Down };
};
