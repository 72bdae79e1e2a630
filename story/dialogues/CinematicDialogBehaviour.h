#pragma once

// The cinematic dialogue clip; it stores itself in the speaking character's `_balloonOrigin`.
class CinematicDialogBehaviour {
public:
    virtual ~CinematicDialogBehaviour() = default;
};
