#pragma once
#include <typeinfo>
#include <vector>

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "minigames/core/BaseMinigameState.h"
#include "minigames/core/MiniGamePreset.h"
#include "minigames/core/MiniGameWindow.h"

namespace engine {
class Image;
}
class HoldButton;

class CocktailFillMinigamePreset : public MiniGamePreset {
public:
    ENGINE_TYPE(CocktailFillMinigamePreset, MiniGamePreset)
    void Describe(engine::FieldVisitor& visitor) override;

    float CocktailPartFillTime = 0.0f;  // seconds each button is held
};

// The cocktail fill game: one hold button after the other fills its layer of the glass; the last one done
// ends the play with hearts by the time left.
class CocktailFillMinigameWindow : public MiniGameWindow {
public:
    ENGINE_TYPE(CocktailFillMinigameWindow, MiniGameWindow)
    void Describe(engine::FieldVisitor& visitor) override;

    const std::type_info& PresetType() const override { return typeid(CocktailFillMinigamePreset); }
    void InitMiniGameWindow(MiniGame* minigame, Customer* customer) override;

    // Offers the next button with its layer; none left finishes the play.
    void InitCocktail();
    void FillImageUpdate(HoldButton* pressButton);

    std::vector<engine::Ref<HoldButton>> cocktails;
    std::vector<engine::Ref<engine::Image>> cocktailFillImages;
    CocktailFillMinigamePreset* selectedGame = nullptr;
    engine::Ref<engine::Image> currentCoctailImage;
};

class CocktailFillState : public BaseMinigameState<CocktailFillMinigameWindow> {
public:
    ENGINE_TYPE(CocktailFillState, BaseMinigameState<CocktailFillMinigameWindow>)
};
