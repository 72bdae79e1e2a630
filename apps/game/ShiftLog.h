#pragma once
#include <map>
#include <ostream>
#include <set>
#include <string>

#include "engine/Object.h"

class BaseObjective;
class Customer;
class LevelTimeTrigger;
class ObjectiveGauge;
class LevelBalancing;
class LevelComposition;
class MiniGame;

// What a player sees of one shift, printed as it happens: a line per arrival, per served customer with
// its hearts and per lost customer, the objective's gauge as it changes and its end, each level time
// trigger as it fires, a line when a minigame starts (for whom) and when it ends (won with its hearts and
// score, failed, or played when it was not scored), each with its level time; then the five-line summary.
// It listens to the catalogue from construction to destruction.
class ShiftLog {
public:
    explicit ShiftLog(std::ostream& out);
    ~ShiftLog();
    ShiftLog(const ShiftLog&) = delete;
    ShiftLog& operator=(const ShiftLog&) = delete;

    // The shift has started (`startOfShift`).
    bool Started() const { return balancing != nullptr; }
    // Started, and the shift routine has ended since: the result popup is open and the promotion has
    // answered (or the level was left).
    bool Ended() const;
    const LevelBalancing* Balancing() const { return balancing; }
    // "Shift over: ...", served and lost, hearts, score, stars.
    void PrintSummary() const;
    // After each frame: a line when the current objective's gauge shows a new value.
    void Frame();

    int served = 0;
    int lost = 0;
    int hearts = 0;

private:
    void OnStartOfShift(LevelComposition* composition);
    void OnSpawned(Customer* customer);
    void OnCheckout(Customer* customer);
    void OnHeart(Customer* customer);
    void OnExit(Customer* customer);
    void OnObjectiveEnded(BaseObjective* objective);
    void ObserveGauge();
    void OnMiniGameStarted(MiniGame* game);
    void OnMiniGameSuccess(int hearts);
    void OnMiniGameFailed(MiniGame* game);
    void OnMiniGameFinished(MiniGame* game);
    void Line(const std::string& text) const;

    struct Visit {
        bool checkedOut = false;
        int hearts = 0;
    };
    std::ostream& out;
    const LevelBalancing* balancing = nullptr;
    std::map<const Customer*, Visit> visits;
    // The gauge followed and the value it last showed.
    engine::Ref<ObjectiveGauge> gauge;
    std::string gaugeValue;
    // Triggers whose calls the log already hears.
    std::set<const LevelTimeTrigger*> heardTriggers;
    // What the minigame being played has raised so far.
    bool minigameWon = false;
    bool minigameFailed = false;
};
