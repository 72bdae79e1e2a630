#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "stations/IngredientButton.h"
#include "stations/RestockButton.h"
#include "stations/StartGame.h"

namespace engine {
class Image;
class RectTransform;
class SceneObject;
class Sprite;
class SpriteRenderer;
}  // namespace engine
namespace KTN {
class SFX;
}
class LevelVisibility;
ENGINE_DECLARE_KIND(LevelVisibility);
class MiniGame;
class ProductButton;
class StartGameWithClient;

// Restockers that refill other buttons through a minigame: the hearts won pick a row of a small table,
// and the shop's bonus picks its column.

// A juice jug used as a recipe ingredient; its picture shows whether it holds juice.
class JuiceItemButton : public IngredientButton {
public:
    ENGINE_TYPE(JuiceItemButton, IngredientButton)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnQuantityChange(ItemButton* button) override;
    void ChangeState(bool full);
    void RestockJuice(int amount);

    engine::Sprite* fullJuiceSprite = nullptr;
    engine::Sprite* emptyJuiceSprite = nullptr;
    KTN::SFX* restockSound = nullptr;
};

// The lime board: refills the buttons of its restock by the hearts of its cutting minigame.
class LimeCutRestocker : public RestockButton {
public:
    // One row of a restocker's table.
    struct RestockForHearts {
        void Describe(engine::FieldVisitor& visitor);
        int Hearts = 0;
        int RestockAmount = 0;
        int BonusRestockAmount = 0;
        // The amount of the first row for the hearts, in the bonus column when the bonus is above 0; false
        // when no row matches.
        static bool Find(const std::vector<RestockForHearts>& table, int hearts, int bonus, int& amount);
    };

    ENGINE_TYPE(LimeCutRestocker, RestockButton)
    LimeCutRestocker();
    ~LimeCutRestocker() override;
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnClicked() override;
    void OnWorkFinished(GameButton* button) override;
    void OnMinigameFinished(MiniGame* game);
    bool CheckRestockIsFull() const;
    // The shop's lime-cutting bonus, for the whole run.
    static int& FruitCutBonus();

    StartGame minigame;
    std::vector<LevelVisibility*> objectsToCut;
    std::vector<RestockForHearts> restockForHears;
    std::string minigamePlayed;
    std::unique_ptr<StartGameWithClient> aGame;
};

using RestockForHearts = LimeCutRestocker::RestockForHearts;

// The juicer: fills the jugs directly by the hearts of its minigame.
class JuiceRestocker : public RestockButton {
public:
    ENGINE_TYPE(JuiceRestocker, RestockButton)
    JuiceRestocker();
    ~JuiceRestocker() override;
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnClicked() override;
    void OnWorkFinished(GameButton* button) override;
    void OnMinigameSuccess(MiniGame* game);
    static int& UpgradeModificator();

    StartGame game;
    std::vector<JuiceItemButton*> juices;
    std::vector<RestockForHearts> restockForHears;
    std::string gameName;
    std::unique_ptr<StartGameWithClient> aGame;
};

// The office vault: blocked from its work through its minigame until money arrives, then its door opens,
// the dollar sign turns and it is open again.
class VaultRestocker : public RestockButton {
public:
    ENGINE_TYPE(VaultRestocker, RestockButton)
    VaultRestocker();
    ~VaultRestocker() override;
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnClicked() override;
    void OnWorkFinished(GameButton* button) override;
    void OnMinigameFinished(MiniGame* game);
    void OnMoneyIncome(bool autorestock);
    void RotateSign();
    void CustomFlick();
    static int& MoneyRestockBonus();

    StartGame resultGame;
    ProductButton* cash = nullptr;
    engine::Sprite* openDoorSprite = nullptr;
    engine::Sprite* closedDoorSprite = nullptr;
    engine::Ref<engine::SpriteRenderer> renderer;
    engine::Sprite* fillerRedSprite = nullptr;
    engine::Sprite* fillerGreenSprite = nullptr;
    engine::Ref<engine::Image> fillGauge;
    engine::Ref<engine::SceneObject> canvas;
    engine::Ref<engine::RectTransform> dollarSign;
    float dollarRotateTiming = 0.5f;
    std::vector<RestockForHearts> restockForHears;
    std::string minigamePlayed;
    bool blocked = false;
    std::unique_ptr<StartGameWithClient> aGame;

private:
    engine::Routine TurnSign();
};
