#pragma once
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class CanvasGroup;
class SceneObject;
}  // namespace engine
class CurrencyCounter;
class GameBarUI;
class LevelComposition;
class SMCMeter;

// A lifeless copy of the in-level interface (top bar, likes meter, money counter, tray slots) that the
// intro tutorial shows and points at while the real interface is hidden: built when a level with an intro
// tutorial is ready, shown from `tutorialStarted`, hidden at `startOfShift`.
class TutorialUIGenerator : public KTN::KTNComponent {
public:
    ENGINE_TYPE(TutorialUIGenerator, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override;
    void Generate(LevelComposition* lc);
    void OnTutorialStarted();
    void OnStartOfShift(LevelComposition* composition);

    bool isBar = false;
    GameBarUI* barHudBarTemplate = nullptr;
    SMCMeter* smcMeterTemplate = nullptr;
    CurrencyCounter* currencyCounterTemplate = nullptr;
    engine::Ref<engine::CanvasGroup> canvasGroup;
};

// Shows the horizontal or the vertical layout of tutorial interface objects, as the screen's ratio asks.
class TutorialUIResolutionChecker : public engine::Component {
public:
    ENGINE_TYPE(TutorialUIResolutionChecker, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;

    engine::SceneObject* horozintalUI = nullptr;
    engine::SceneObject* verticalUI = nullptr;
};
