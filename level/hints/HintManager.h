#pragma once
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/Singleton.h"
#include "level/hints/GameHint.h"
#include "level/hints/ProductAskedHint.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine
class GameButton;
class LevelComposition;

// The level's hint arrow. Every frame it polls its hints, keeps the request of highest priority and places
// the arrow at that hint's button; the bar's glass button also points it directly.
class HintManager : public KTN::Singleton<HintManager> {
public:
    ENGINE_TYPE(HintManager, KTN::Singleton<HintManager>)
    void Describe(engine::FieldVisitor& visitor) override;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    // Queues the hint for this frame's decision, once.
    void RequestShowHint(GameHint* gameHint);
    // Hides the arrow when the hint owns it.
    void RequestHideHint(GameHint* gameHint);
    // Switches the arrow off and forgets the current hint.
    void HideHint();
    // Hides a shown arrow first, then shows it at the button's hint point, for no hint.
    void ForceShowHint(GameButton* gameButton);
    // Places the arrow again for the current hint while it shows.
    void RecomputeArrowPosition();

    void OnStartOfShift(LevelComposition* composition);
    void OnTutorialStarted();
    void OnIntroFinished();
    void OnLevelEnded();

    std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;
    engine::Ref<engine::Animator> animator;
    // In this order: restock, station asked, product asked, then the tutorial hint while one exists.
    std::vector<GameHint*> gameHints;
    std::vector<GameHint*> hintRequests;
    GameHint* currentHint = nullptr;
    // The button the shown arrow points at; none while it is hidden.
    engine::Ref<GameButton> shownButton;
    bool active = true;
    bool showingHint = false;
    bool tutorialActivated = false;

    RestockHint* restockHint() const { return restock.get(); }
    StationAskedHint* stationAskedHint() const { return stationAsked.get(); }
    ProductAskedHint* productAskedHint() const { return productAsked.get(); }
    TutorialHint* tutorialHint() const { return tutorial.get(); }

private:
    void HandleRequests();
    void ShowHint();
    // Places the arrow at the button; false (nothing moved) without button, hint point or with HideHint set.
    bool PlaceArrow(GameButton* gameButton);
    void ShowSprites(bool show);
    static void Enable(GameHint* hint);

    // The hints live as long as the manager, so a disable and enable does not register them twice.
    std::unique_ptr<RestockHint> restock;
    std::unique_ptr<StationAskedHint> stationAsked;
    std::unique_ptr<ProductAskedHint> productAsked;
    std::unique_ptr<TutorialHint> tutorial;
};
