#pragma once
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/Object.h"

class BaseObjective;
class Customer;
class SimpleGame;
class LevelTimeTrigger;
class ObjectiveGauge;
class LevelBalancing;
class LevelComposition;
class MiniGame;
class GameBarUI;
class VFXUI;

// What a player sees of one shift, printed as it happens: a line per arrival (customers named by their
// kind and a number in arrival order, "Businessman 1"), per request with its products and station, per
// served customer with its hearts ("+ golden" for a golden one) and per lost customer, the objective's gauge
// as it changes and its end, each level time trigger as it fires, a line when a minigame starts (for whom)
// and when it ends (won with its hearts and score, failed, or played when it was not scored), each with its
// level time; then the five-line summary. It listens to the catalogue from construction to destruction.
class ShiftLog {
public:
    explicit ShiftLog(std::ostream& out);
    ~ShiftLog();
    ShiftLog(const ShiftLog&) = delete;
    ShiftLog& operator=(const ShiftLog&) = delete;

    // The shift has started (`startOfShift`).
    bool Started() const { return balancing != nullptr; }
    // How many shifts have started in this run.
    int Shifts() const { return shifts; }
    // Started, and the shift routine has ended since: the result popup is open and the promotion has
    // answered (or the level was left), and no level is loading or waiting to start again.
    bool Ended() const;
    const LevelBalancing* Balancing() const { return balancing; }
    // A customer as its lines name it ("Businessman 1"), or its object's name when it has no visit.
    std::string CustomerName(const Customer* customer) const;
    // "Shift over: ...", served and lost, hearts, the score with its parts by source, stars.
    void PrintSummary() const;
    // The text after the level time in seconds, as one line.
    static std::string Stamped(const std::string& text);
    // After each frame: a line when the current objective's gauge shows a new value.
    void Frame();

    int served = 0;
    int lost = 0;
    int hearts = 0;

private:
    void OnStartOfShift(LevelComposition* composition);
    void OnSpawned(Customer* customer);
    // A line for each customer that reached the station of its current order since the last frame.
    void ObserveRequests();
    void OnGolden(Customer* customer);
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
    // "Tutorial: <timeline> started", "Tutorial: tap <button>" as a hint balloon names the button to tap,
    // and "Tutorial: finished" (or "skipped") at the end of the intro that played it.
    void OnTutorialStarted();
    void OnTutorialStep(const std::string& buttonName);
    void OnTutorialFinished();
    void OnTutorialSkipped();
    void OnMiniGameStarted(MiniGame* game);
    void OnMiniGameSuccess(int hearts);
    void OnMiniGameFailed(MiniGame* game);
    void OnMiniGameFinished(MiniGame* game);
    void OnSimpleGameStarted(SimpleGame* game);
    void OnQuickAction(Customer* customer);
    void OnSimpleGameFinished(SimpleGame* game);
    void Line(const std::string& text) const;
    // The top bar as a player sees it: the screen ratio applied, the bar opening, each score marker
    // reached, the clock starting to blink and where it stopped.
    void ObserveHud();
    void OnRatioChanged() { ratioPending = true; }
    void OnEndOfShiftClock();
    // Once per shift, when the result popup has been set up: its stars and what it paid.
    void ObserveResult();
    // "Message: <text>" for each new centred message, "Text: <text>" or "Text: <text> <score>" for each new
    // floating text.
    void ObserveFeedback();

    struct Visit {
        engine::Ref<Customer> customer;
        int arrival = 0;
        std::string name;
        // The station and order index of the last request printed.
        const void* askedAt = nullptr;
        int askedOrder = -1;
        bool checkedOut = false;
        bool golden = false;
        int hearts = 0;
    };
    Visit& VisitOf(const Customer* customer);
    std::ostream& out;
    const LevelBalancing* balancing = nullptr;
    std::map<const Customer*, Visit> visits;
    int arrivals = 0;
    int shifts = 0;
    // The gauge followed and the value it last showed.
    engine::Ref<ObjectiveGauge> gauge;
    std::string gaugeValue;
    // Triggers whose calls the log already hears (a destroyed one answers none, so a new trigger at its
    // address is heard too).
    std::vector<engine::Ref<LevelTimeTrigger>> heardTriggers;
    // What the minigame being played has raised so far.
    bool minigameWon = false;
    double minigameStartedAt = 0.0;  // game seconds: the level clock holds while a minigame is open
    // A quick action came in since the simple game started.
    bool simpleGameQuick = false;
    bool minigameFailed = false;
    // The kinds of cinematic started and not yet finished.
    std::set<std::string> cinematicsPlaying;
    // The top bar followed, whether it showed open, its markers seen reached and its clock seen blinking.
    bool ratioPending = false;
    engine::Ref<GameBarUI> topBar;
    bool topBarShown = false;
    std::vector<bool> starsSeen;
    bool clockBlinking = false;
    // The stored money and diamonds when the shift started, and whether its result was reported.
    int moneyAtStart = 0;
    int paidStarsAtStart = 0;  // the stars of this level paid for before the shift
    int diamondsAtStart = 0;
    bool resultReported = false;
    // The feedback texts already printed and still shown.
    std::vector<engine::Ref<VFXUI>> feedbackSeen;
    std::vector<VFXUI*> shownEffects;  // a frame's effects not seen yet, kept for its storage
};
