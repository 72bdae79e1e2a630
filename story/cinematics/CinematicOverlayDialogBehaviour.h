#pragma once

// The behaviour of a cinematic's overlay-dialogue clip. Its class-wide flag says an overlay dialogue of a
// cinematic is shown (the camera fader holds still); the clip itself comes with the dialogue tracks.
class CinematicOverlayDialogBehaviour {
public:
    static bool OverlayDialogOn();
    static void OverlayDialogOn(bool value);
};
