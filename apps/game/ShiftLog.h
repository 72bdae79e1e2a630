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

// What a player sees of one shift, printed as it happens: a line per arrival, per served customer with
// its hearts and per lost customer, the objective's gauge as it changes and its end, and each level time
// trigger as it fires, each with its level time; then the five-line summary. It listens to the catalogue
// from construction to destruction.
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
    // "Cinematic: intro <timeline>" (or outro, in-game) as a timeline starts and "... finished" at its end.
    void OnIntroStarted(bool inGame);
    void OnOutroStarted(bool inGame);
    void OnCinematicFinished(const char* kind);
    void CinematicLine(const char* kind, bool started);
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
    // The kinds of cinematic started and not yet finished.
    std::set<std::string> cinematicsPlaying;
};
