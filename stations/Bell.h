#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/TypeDescription.h"
#include "engine/TypeInfo.h"
#include "stations/ProductButton.h"
#include "stations/RestockButton.h"
#include "stations/StartGame.h"

namespace engine {
class Transform;
}
class KeyProduct;
class LevelBalancing;
class MiniGame;
class StartGameWithClient;
class WorkClock_Gameplay;

// The hotel bell: the hero rings it, its work starts the next of its minigames in turn, and the hearts
// won go to the key racks of its restock; it then stays locked for the level's lock time (on game time,
// shown by a clock on the level clock). Both racks full: the bell gives no work.
class Bell : public RestockButton {
public:
    ENGINE_TYPE(Bell, RestockButton)

    // The lock time of one level.
    struct BellTimingData {
        void Describe(engine::FieldVisitor& visitor);
        int BellTimerDuration = 0;
        LevelBalancing* Balancing = nullptr;
    };

    Bell();
    ~Bell() override;
    void Describe(engine::FieldVisitor& visitor) override;
    // The restock button's enabling, then miniGameFinished; the bell becomes the tray's restock.
    void OnEnabled() override;
    void OnClicked() override;
    // Starts the next game of resultGames.
    void OnWorkFinished(GameButton* button) override;
    // The game it started: hearts refill the racks and lock the bell; none reopens it.
    void OnMinigameFinished(MiniGame* minigame);
    void StartTimer();
    void EndTimer();
    // The lock time for the current level, with the shop's factor.
    int LockTime();

    // Class-wide, per run: the shop's factor for the lock time (0: none).
    static float UpgradeModifier();
    static void UpgradeModifier(float value);
    // The restock of the last bell enabled (none once it is gone).
    static Restock* restockButton();
    // Gives one key back to the racks (a key deleted from the tray).
    static void TrayRestock();

    std::vector<StartGame> resultGames;
    engine::Ref<engine::Transform> canvas;
    WorkClock_Gameplay* workClockTemplate = nullptr;
    int bellLockDelay = 0;
    engine::Ref<KeyProduct> key;
    engine::Ref<KeyProduct> vipKey;
    std::vector<BellTimingData> timingData;
    bool blocked = false;
    int currentResultGameIndex = 0;
    std::string minigamePlayed;

private:
    void Reopen();
    // The launch of the game started last; a gesture game reports to it while it runs.
    std::unique_ptr<StartGameWithClient> launcher;
};

// A key rack: a product button giving room keys; tapped while empty it also sends the hero on to the bell.
class KeyProduct : public ProductButton {
public:
    ENGINE_TYPE(KeyProduct, ProductButton)
#if GAME_DEVELOPMENT
    static void Reflect(engine::Reflection<KeyProduct>& r);
#endif
    void Describe(engine::FieldVisitor& visitor) override;
    void OnClicked() override;
    // The refill, and a flick blink at once when the restock is for this rack.
    void OnRestock(Restock* restock) override;
#ifdef GAME_DEVELOPMENT
    // Development builds: fills the scene's key rack, or every stocked product button.
    static void RestockKeys();
    static void RestockAll();
#endif

    engine::Ref<Bell> bell;
};

// A machine the hero starts: it runs for `delay` (game time, shown by a clock twice the template's size),
// then gives 2 to the buttons of its restock.
class Washer : public RestockButton {
public:
    ENGINE_TYPE(Washer, RestockButton)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    // While running: the hero's mistake and an error blink; otherwise the click sound and restockClicked.
    void OnClicked() override;
    void OnWorkFinished(GameButton* button) override;
    void StartTimer();
    void EndTimer();

    engine::Ref<engine::Transform> canvas;
    WorkClock_Gameplay* workClockTemplate = nullptr;
    int delay = 0;
    bool blocked = false;
};
