#pragma once
#include <string>

#include "engine/TypeDescription.h"
#include "engine/TypeInfo.h"
#include "minigames/core/ResultGame.h"

class Customer;
class Luggage;
class MiniGameWindow;
class Product;

// A minigame definition: the window template that Run opens as a popup, and the result of its latest
// scored play (FinalScore, SucceedEventScore), which the listeners of miniGameFinished read. The values live
// on the shared asset until the next write; only a launch command writes InfiniteTime and Product.
class MiniGame : public ResultGame {
public:
    ENGINE_TYPE(MiniGame, ResultGame)
#if GAME_DEVELOPMENT
    static void Reflect(engine::Reflection<MiniGame>& r);
#endif
    void Describe(engine::FieldVisitor& visitor) override;
    // The game parameters' maxMoodGainForMiniGame.
    int GetMaxMoodGain() const override;
    MiniGameWindow* GetWindow() const {
        return window;
    }
    // One game is another when their asset names are equal (variants of a game share the name).
    static bool SameGame(const MiniGame* a, const MiniGame* b);

    // ChallengeScore 0 and isChallenge set; the window popped from its template, IsTutorial set, then its
    // InitMiniGameWindow. Raises nothing itself. A start that cannot be set up (no window template, no
    // canvas, or a set-up that throws) writes an exception line naming the asset, leaves no window and ends
    // the play at once: miniGameFailed and miniGameFinished with both result fields 0.
    void Run(Customer* customer, bool isChallenge, bool tutorial);

#if GAME_DEVELOPMENT
    // Debug starts: aboutToOpenMinigame, then Run without customer.
    static void CheatLaunchMinigame(MiniGame* gameToStart);
    // Opens the window with the luggage in its cheat luggage slot and raises miniGameStarted; a window
    // without that slot is destroyed with the debug message "Game <asset> has no cheat luggage".
    static void LuggageMinigame(MiniGame* gameToStart, Luggage* luggage);
#endif

    MiniGameWindow* window = nullptr;
    // The level clock keeps running while a minigame with this flag is open.
    bool isChallenge = false;
    // The product of the launch, for the window's own use.
    ::Product* Product = nullptr;
    // The window neither shows the countdown nor times out.
    bool InfiniteTime = false;
    // The latest scored play's score (the preset's for the hearts won), 0 when it failed.
    int FinalScore = 0;
    // The hearts of the latest scored play, 0 when it failed.
    int SucceedEventScore = 0;
    int ChallengeScore = 0;

private:
    // The window popped from the template; none when there is no template or no canvas.
    MiniGameWindow* OpenWindow() const;
    void CannotStart(MiniGameWindow* opened, const std::string& reason);
};
