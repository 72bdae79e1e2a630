#pragma once
#include <map>
#include <ostream>
#include <string>

class Customer;
class LevelBalancing;
class LevelComposition;

// What a player sees of one shift, printed as it happens: a line per arrival, per served customer with
// its hearts and per lost customer, each with its level time; then the five-line summary. It listens to
// the catalogue from construction to destruction.
class ShiftLog {
public:
    explicit ShiftLog(std::ostream& out);
    ~ShiftLog();
    ShiftLog(const ShiftLog&) = delete;
    ShiftLog& operator=(const ShiftLog&) = delete;

    // The shift has started (`startOfShift`).
    bool Started() const { return balancing != nullptr; }
    // Started, and the shift routine has ended since: the result popup is open and the promotion has
    // answered (or the level was left), and no level is loading or waiting to start again.
    bool Ended() const;
    const LevelBalancing* Balancing() const { return balancing; }
    // "Shift over: ...", served and lost, hearts, score, stars.
    void PrintSummary() const;

    int served = 0;
    int lost = 0;
    int hearts = 0;

private:
    void OnStartOfShift(LevelComposition* composition);
    void OnSpawned(Customer* customer);
    void OnCheckout(Customer* customer);
    void OnHeart(Customer* customer);
    void OnExit(Customer* customer);
    void Line(const std::string& text) const;

    struct Visit {
        bool checkedOut = false;
        int hearts = 0;
    };
    std::ostream& out;
    const LevelBalancing* balancing = nullptr;
    std::map<const Customer*, Visit> visits;
};
