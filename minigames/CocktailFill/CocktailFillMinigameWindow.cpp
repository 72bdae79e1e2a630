/*
 * Leads the player through a queue of hold buttons, each paired with the fill image at the front
 * of a second queue. InitCocktail takes one from each and passes itself as the button's finish
 * callback, so every finished button offers the next until the queue is empty and the game ends.
 * While a button is held, its progress is copied to the current image.
 */
#include "minigames/CocktailFill/CocktailFillMinigameWindow.h"

#include <algorithm>

#include "app/data/ContentBounds.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "minigames/CocktailFill/HoldButton.h"

void CocktailFillMinigamePreset::Describe(engine::FieldVisitor& visitor) {
    MiniGamePreset::Describe(visitor);
    // The limit is kept in milliseconds and the field in seconds, hence the division by 1000.
    visitor.Field("CocktailPartFillTime", CocktailPartFillTime, 0.0f,
                  static_cast<float>(ContentBounds::kMaxStepMs) / 1000.0f);
}

void CocktailFillMinigameWindow::Describe(engine::FieldVisitor& visitor) {
    MiniGameWindow::Describe(visitor);
    visitor.Field("cocktails", cocktails);
    visitor.Field("cocktailFillImages", cocktailFillImages);
}

void CocktailFillMinigameWindow::InitMiniGameWindow(MiniGame* minigame, Customer* customer) {
    selectedGame = BaseInit<CocktailFillMinigamePreset, CocktailFillState, CocktailFillMinigameWindow>(
        minigame, customer);
    // Nothing to fill finishes at once, with hearts by the whole duration (the countdown has not started).
    std::erase_if(cocktails, [](const engine::Ref<HoldButton>& button) { return !button; });
    if (cocktails.empty()) ResetTimeLeftToGameDuration();
    InitCocktail();
}

void CocktailFillMinigameWindow::InitCocktail() {
    std::erase_if(cocktails, [](const engine::Ref<HoldButton>& button) { return !button; });
    if (cocktails.empty()) {
        OnGameFinished();
        return;
    }
    HoldButton* button = cocktails.front().Get();
    cocktails.erase(cocktails.begin());
    // Cleared first, so that with fewer images than buttons a later button does not refill the
    // previous layer.
    currentCoctailImage.Reset();
    if (!cocktailFillImages.empty()) {
        currentCoctailImage = cocktailFillImages.front();
        cocktailFillImages.erase(cocktailFillImages.begin());
    }
    button->Init(
        selectedGame ? selectedGame->CocktailPartFillTime : 0.0f, [this] { InitCocktail(); },
        [this](HoldButton* pressed) { FillImageUpdate(pressed); });
}

void CocktailFillMinigameWindow::FillImageUpdate(HoldButton* pressButton) {
    // Progress can pass 1, as the button stops only after exceeding its time: 2.1 s held of 2 s
    // gives 1.05, shown as 1.
    if (engine::Image* image = currentCoctailImage.Get())
        image->SetFillAmount(std::clamp(pressButton->GetPressProgress(), 0.0f, 1.0f));
}
