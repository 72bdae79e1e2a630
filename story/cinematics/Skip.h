#pragma once
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

// The skip panel. Its class-wide flags: the skip's fade runs (the camera tracks hold still), and a clip
// opened a dialogue, minigame or chat after which the panel shows again. The panel's behaviour comes with
// the speech and skip work.
class Skip : public KTN::KTNComponent {
public:
    ENGINE_TYPE(Skip, KTN::KTNComponent)
    static bool Fading();
    static void Fading(bool value);
    static bool ShowSkipAfterDialog();
    static void ShowSkipAfterDialog(bool value);
};
