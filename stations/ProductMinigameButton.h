#pragma once
#include <memory>
#include <string>

#include "engine/TypeInfo.h"
#include "stations/ProductButton.h"
#include "stations/StartGame.h"

class Customer;
class MiniGame;
class Station;
class StartGameWithClient;

// A product button beside a station: the work starts a minigame, and the product is handed over only
// when that minigame ends with a score.
class ProductMinigameButton : public ProductButton {
public:
    ENGINE_TYPE(ProductMinigameButton, ProductButton)
    ProductMinigameButton();
    ~ProductMinigameButton() override;
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    // Gives work only while the station's occupant asks for a product; else the hero's mistake.
    void OnClicked() override;
    // Nothing: the product comes from the minigame.
    void OnWorkFinished(GameButton* /*button*/) override {}

    void OnCustomerItemRequest(Customer* customer);
    void OnWorkStarting(GameButton* button);
    void OnMiniGameFinished(MiniGame* game);

    StartGame minigame;
    Station* providedStation = nullptr;
    std::unique_ptr<StartGameWithClient> aGame;
    std::string minigamePlayed;

private:
    Product* OccupantsFirstProduct() const;
};
