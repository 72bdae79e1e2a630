/*
 * Checks how the restockers at the bar turn the result of a minigame into stock. A test raises
 * workFinished to start the work, then Finish puts hearts and a final score on the game and
 * announces its end. The restocker looks the hearts up in a table and fills its buttons. The
 * restockers differ in what they demand: the juicer wants a final score, the lime board a heart,
 * and the vault also holds back until money comes in.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../StationsFixture.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "minigames/core/MiniGame.h"
#include "stations/ProductButton.h"
#include "stations/bar/BarRestockers.h"

namespace {

constexpr float kFrame = 0.05f;

class BarRestockersTest : public StationsTest {
protected:
    void SetUp() override {
        StationsTest::SetUp();
        RunLevelClock();
        runtime->Step(kFrame);
    }
    MiniGame* Game(const std::string& name) {
        auto game = std::make_unique<MiniGame>();
        game->SetName(name);
        return static_cast<MiniGame*>(runtime->GetResources().Add("Games/" + name, std::move(game)));
    }
    // T needs the stock fields of a product button; a stock of 0 makes one that is ready for a
    // refill.
    template <class T>
    T* Stocked(const std::string& name, int stock, int max) {
        return MakeButton<T>(name, [&](T& b) {
            b.hasStock = true;
            b.initialQuantity = stock;
            b.maxQuantity = max;
        });
    }
    // Ends the game with the hearts and final score.
    void Finish(MiniGame* game, int hearts, int finalScore) {
        // Both values have to be on the game before the event, which carries only the game. They
        // stay there until the next call.
        game->SucceedEventScore = hearts;
        game->FinalScore = finalScore;
        events().miniGameFinished.Invoke(game);
    }
    // A row holds the hearts, the amount without a bonus and the amount with one: {3, 2, 4} gives
    // 2 or 4 for three hearts. Tests rely on there being no row for two hearts.
    static std::vector<RestockForHearts> Table() { return {{1, 1, 2}, {3, 2, 4}}; }
};

TEST_F(BarRestockersTest, TheHeartsPickARowAndTheBonusItsColumn) {
    struct Case {
        int hearts, bonus;
        bool found;
        int amount;
    };
    // Hearts have to match a row exactly, so 2 finds nothing instead of falling back to the row
    // for 1. The bonus only counts as present or absent: 1 and 7 pick the same column.
    for (const Case& c :
         {Case{3, 0, true, 2}, Case{3, 1, true, 4}, Case{3, 7, true, 4}, Case{2, 0, false, 0}}) {
        int amount = 0;
        EXPECT_EQ(RestockForHearts::Find(Table(), c.hearts, c.bonus, amount), c.found) << c.hearts;
        EXPECT_EQ(amount, c.amount) << c.hearts << " hearts, bonus " << c.bonus;
    }
}

TEST_F(BarRestockersTest, TheJuicerFillsOnlyActiveJugsAndOnlyForAScoredGame) {
    auto* lemon = Stocked<JuiceItemButton>("Lemon", 0, 5);
    auto* orange = Stocked<JuiceItemButton>("Orange", 0, 5);
    MiniGame* juicing = Game("Juicing");
    auto* juicer = MakeButton<JuiceRestocker>("Juicer", [&](JuiceRestocker& r) {
        r.juices = {lemon, orange};
        r.restockForHears = Table();
        r.game.gameTemplate = juicing;
    });
    Record<RestockClicked, RestockButton*>(events().restockClicked, "tap");
    orange->GetSceneObject()->SetActive(false);
    // With lemon at its cap of 5 and orange switched off, nothing is left to fill, so the tap
    // raises no event.
    lemon->CurrentQuantity(5);
    juicer->OnClicked();
    EXPECT_TRUE(heard.empty()) << "a jug switched off counts as full";
    lemon->CurrentQuantity(0);
    juicer->OnClicked();
    EXPECT_EQ(heard.size(), 1u);
    events().workFinished.Invoke(juicer);
    // Three hearts without a final score fill nothing, yet the juicer still takes the next result,
    // where the row for three hearts gives 2.
    Finish(juicing, 3, 0);
    EXPECT_EQ(lemon->CurrentQuantity(), 0) << "no final score";
    Finish(juicing, 3, 10);
    EXPECT_EQ(lemon->CurrentQuantity(), 2);
    EXPECT_EQ(orange->CurrentQuantity(), 0);
}

TEST_F(BarRestockersTest, TheLimeBoardNeedsAHeartAndReportsAMissingRow) {
    auto* limes = Stocked<ProductButton>("Limes", 0, 9);
    MiniGame* cutting = Game("Cutting");
    auto* board = MakeButton<LimeCutRestocker>("Board", [&](LimeCutRestocker& r) {
        r.restock.itemButtons = {limes};
        r.restockForHears = Table();
        r.minigame.gameTemplate = cutting;
    });
    events().workFinished.Invoke(board);
    // The board ignores a final score of 50 without hearts. Further down, three hearts with a
    // score of 0 do fill it, the reverse of the juicer.
    Finish(cutting, 0, 50);
    EXPECT_EQ(limes->CurrentQuantity(), 0);
    LimeCutRestocker::FruitCutBonus() = 1;
    Finish(cutting, 3, 0);
    // 12 frames make 0.6 s, which lets the refill arrive before the stock is read.
    runtime->StepFrames(12, kFrame);
    EXPECT_EQ(limes->CurrentQuantity(), 4) << "the bonus column";
    engine::LogCapture log;
    // Two hearts have no row. The error is logged, and one lime is added all the same, 4 to 5.
    Finish(cutting, 2, 0);
    runtime->StepFrames(12, kFrame);
    EXPECT_EQ(log.Count(engine::LogType::Error, "Wrong succeed amount in the LimeCut"), 1);
    EXPECT_EQ(limes->CurrentQuantity(), 5);
}

TEST_F(BarRestockersTest, TheVaultWaitsForMoneyThenOpensItsDoorAndTurnsItsSign) {
    auto* cashButton = Stocked<ProductButton>("Cash", 0, 5);
    MiniGame* safe = Game("Safe");
    std::vector<engine::Sprite*> sprites;
    // Sprites 0 and 1 are the open and the closed door, 2 and 3 the red and the green gauge. The
    // checks below recognise each state by these pointers.
    for (int i = 0; i < 4; ++i)
        sprites.push_back(static_cast<engine::Sprite*>(runtime->GetResources().Add(
            "Sprites/Vault" + std::to_string(i), std::make_unique<engine::Sprite>())));
    auto* vault = MakeButton<VaultRestocker>("Vault", [&](VaultRestocker& v) {
        v.cash = cashButton;
        v.restock.itemButtons = {cashButton};
        v.restockForHears = Table();
        v.resultGame.gameTemplate = safe;
        v.openDoorSprite = sprites[0];
        v.closedDoorSprite = sprites[1];
        v.fillerRedSprite = sprites[2];
        v.fillerGreenSprite = sprites[3];
        v.renderer = v.GetSceneObject()->template GetComponent<engine::SpriteRenderer>();
        // Gauge and dollar sign hang under the canvas, so switching it off hides both while the
        // door is open.
        v.canvas = engine::SceneObject::Create("VaultCanvas", v.GetTransform());
        v.fillGauge =
            engine::SceneObject::Create("Gauge", v.canvas->GetTransform())->AddComponent<engine::Image>();
        v.dollarSign = engine::SceneObject::Create("Dollar", v.canvas->GetTransform())
                           ->AddComponent<engine::RectTransform>();
        v.dollarRotateTiming = 0.5f;
    });
    Record<RestockClicked, RestockButton*>(events().restockClicked, "tap");
    events().vaultNeedsRestock.AddListener(KTN::Listener::Of([this] { heard.push_back("needs money"); }),
                                           this);
    events().workFinished.Invoke(vault);
    EXPECT_EQ(vault->fillGauge->sprite.Get(), sprites[2]);
    EXPECT_FALSE(vault->blocked) << "a game that ends without a heart unblocks at once";
    // Set by hand to stand for a game still being played, since the one started above has already
    // ended.
    vault->blocked = true;
    Finish(safe, 3, 0);
    runtime->StepFrames(12, kFrame);
    EXPECT_EQ(cashButton->CurrentQuantity(), 2);
    EXPECT_TRUE(vault->blocked) << "waits for money";
    // While blocked, a tap makes the vault blink and raises vaultNeedsRestock in place of
    // restockClicked.
    vault->OnClicked();
    const auto& requests = vault->GetMaterialControler()->requests;
    EXPECT_NE(std::find(requests.begin(), requests.end(), "ErrorBlink"), requests.end());
    EXPECT_EQ(heard, (std::vector<std::string>{"needs money"})) << "no work while blocked";

    vault->OnMoneyIncome(false);
    EXPECT_EQ(vault->renderer->sprite.Get(), sprites[0]);
    EXPECT_FALSE(vault->canvas->ActiveSelf());
    EXPECT_EQ(vault->fillGauge->sprite.Get(), sprites[3]);
    // 39 frames make 1950 ms, just short of the limit, and two more make 2050, just past it.
    // Together they pin down when the door closes.
    runtime->StepFrames(39, kFrame);
    EXPECT_EQ(vault->renderer->sprite.Get(), sprites[0]) << "open for 2000 level ms";
    runtime->StepFrames(2, kFrame);
    EXPECT_EQ(vault->renderer->sprite.Get(), sprites[1]);
    EXPECT_TRUE(vault->canvas->ActiveSelf());
    EXPECT_TRUE(vault->blocked) << "while the sign turns";
    // The sign turns for 0.5 s and 12 frames give 0.6, so the turn is over and taps count as work
    // again.
    runtime->StepFrames(12, kFrame);
    EXPECT_FALSE(vault->blocked);
    vault->OnClicked();
    EXPECT_EQ(heard.back(), "tap");
}

}  // namespace
