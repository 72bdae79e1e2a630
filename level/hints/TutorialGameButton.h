#pragma once
#include <string>

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/Singleton.h"
#include "stations/GameButton.h"

namespace engine {
class Canvas;
}  // namespace engine
struct LootAndInventorySlot;
class SpotHighlight;

// A button of the intro tutorial. The interface is blocked for the story while the tutorial plays, so it
// reads the pointer itself; once a tutorial hint balloon has named it, its tap closes the hint and lets the
// tutorial's timeline go on.
class TutorialGameButton : public GameButton {
public:
    ENGINE_TYPE(TutorialGameButton, GameButton)
    void Describe(engine::FieldVisitor& visitor) override;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    // Only while requested: the close request, dialogSkipped, the click sound and the spotlight removed.
    void OnButtonPressed();
    void OnTutorialBalloonOpened(const std::string& buttonName);

    KTN::Pointable* Pointable();

    SpotHighlight* spotHighlightTemplate = nullptr;
    // Ignores the pointer.
    bool test = false;
    bool isRequested = false;
    engine::Ref<KTN::Pointable> _pointable;
    engine::Ref<engine::Canvas> spotHighlightCanvasRect;
};

// Kept for the tutorial scenes that name it; it does nothing.
class TutorialManager : public KTN::AutoSingleton<TutorialManager> {
public:
    ENGINE_TYPE(TutorialManager, KTN::AutoSingleton<TutorialManager>)
    void OnEnabled() override;
    void OnDisabled() override;
    void SummonPopup() {}

private:
    void OnLootToInventory(const LootAndInventorySlot& /*slot*/) {}
};
