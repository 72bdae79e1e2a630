#pragma once
#include <vector>

#include "app/ui/CreditInfo.h"
#include "app/ui/PopupBaseWindow.h"
#include "engine/Listeners.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"

namespace engine {
class RichText;
class SceneObject;
}  // namespace engine
class AutoScrollRect;

// The end-of-game credits: every entry's localized title (in a collector's edition "credits_39" reads
// "credits_39_TY") and its names, drawn before the first frame.
class CreditsPopup : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(CreditsPopup, KTN::PopupBaseWindow)
    void Describe(engine::FieldVisitor& visitor) override;
    engine::Routine OnFirstFrame() override;

    void DrawCredits();

    std::vector<CreditInfo> creditInfos;
    engine::Ref<engine::RichText> creditsText;
};

// The auto-scrolling credits, between the publisher's pre-credits and post-credits promotions: the close
// button shows after `skipSpawnTime`, the window closes `autoClosingCredits` after the scroll ends.
class CreditsWindow : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(CreditsWindow, KTN::PopupBaseWindow)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnOpened() override;
    void OnClosed() override;

    engine::Listeners<> onDone;
    float autoClosingCredits = 5.0f;
    engine::Ref<engine::SceneObject> closingButton;
    engine::Ref<engine::SceneObject> collectorsEditionLogo;
    engine::Ref<AutoScrollRect> scrollRect;
    float skipSpawnTime = 5.0f;

private:
    engine::Routine CreditsRoutine();
    engine::Routine ShowClosingButton();
    bool postCreditsDue = false;
};
