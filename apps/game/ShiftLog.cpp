#include "ShiftLog.h"

#include <fmt/format.h>

#include <cmath>

#include "app/data/LevelBalancing.h"
#include "characters/Customer.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "framework/CatalogueEvents.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/BaseObjective.h"
#include "level/LevelComposition.h"
#include "level/LevelScheduler.h"
#include "level/LevelTimeTrigger.h"
#include "level/ScoreSystem.h"
#include "level/objectives/ObjectiveGauge.h"
#include "minigames/core/MiniGame.h"
#include "minigames/core/MiniGameWindow.h"

namespace {

std::string NameOf(const engine::Component* component) {
    return component && component->GetSceneObject() ? component->GetSceneObject()->GetName() : "(none)";
}

// What the gauge shows: steps as "k/MaxCount", or a whole percentage for an objective without steps.
std::string GaugeValue(const BaseObjective* objective, float progress) {
    const int steps = objective->MaxCount();
    if (steps > 0)
        return fmt::format("{}/{}", static_cast<int>(std::lround(progress * static_cast<float>(steps))),
                           steps);
    return fmt::format("{}%", static_cast<int>(std::lround(progress * 100.0f)));
}

}  // namespace

ShiftLog::ShiftLog(std::ostream& out) : out(out) {
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    auto context = KTN::GameEventSystem::Context(this);
    events.startOfShift.AddListener(KTN::Listener::Of(this, &ShiftLog::OnStartOfShift));
    events.customerSpawned.AddListener(KTN::Listener::Of(this, &ShiftLog::OnSpawned));
    events.customerCheckout.AddListener(KTN::Listener::Of(this, &ShiftLog::OnCheckout));
    events.customerHeartCheckedout.AddListener(KTN::Listener::Of(this, &ShiftLog::OnHeart));
    events.customerExit.AddListener(KTN::Listener::Of(this, &ShiftLog::OnExit));
    events.objectiveEnded.AddListener(KTN::Listener::Of(this, &ShiftLog::OnObjectiveEnded));
    events.miniGameStarted.AddListener(KTN::Listener::Of(this, &ShiftLog::OnMiniGameStarted));
    events.miniGameSuccess.AddListener(KTN::Listener::Of(this, &ShiftLog::OnMiniGameSuccess));
    events.miniGameFailed.AddListener(KTN::Listener::Of(this, &ShiftLog::OnMiniGameFailed));
    events.miniGameFinished.AddListener(KTN::Listener::Of(this, &ShiftLog::OnMiniGameFinished));
}

ShiftLog::~ShiftLog() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

bool ShiftLog::Ended() const {
    if (!Started()) return false;
    const LevelScheduler* scheduler = LevelScheduler::Instance();
    return scheduler == nullptr || !scheduler->IsRunning();
}

void ShiftLog::Line(const std::string& text) const {
    out << fmt::format("{:8.3f} s  {}\n", LevelScheduler::levelTime() / 1000.0, text) << std::flush;
}

void ShiftLog::OnStartOfShift(LevelComposition* composition) {
    balancing = composition ? composition->balancing : nullptr;
    if (balancing == nullptr && LevelScheduler::Instance())
        balancing = LevelScheduler::Instance()->CurrentLevel;
    visits.clear();
    served = lost = hearts = 0;
    out << fmt::format("Shift started: {}\n", balancing ? balancing->GetName() : "(no balancing)")
        << std::flush;
    // Heard before the triggers start their own waits, so one firing at the start is heard too.
    for (LevelTimeTrigger* trigger : engine::Runtime::Current().FindObjectsOfType<LevelTimeTrigger>()) {
        if (!heardTriggers.insert(trigger).second) continue;
        for (auto& fixed : trigger->fixedTimeTriggers)
            fixed.OnReachedLevelTime.AddListener([this, name = fixed.name] { Line("Trigger: " + name); });
        for (auto& random : trigger->randomTimeTriggers)
            random.OnReachedLevelTime.AddListener([this, name = random.name] { Line("Trigger: " + name); });
    }
}

void ShiftLog::Frame() {
    ObserveGauge();
}

void ShiftLog::ObserveGauge() {
    BaseObjective* objective = BaseObjective::CurrentObjective();
    ObjectiveGauge* opened = objective ? objective->Gauge() : nullptr;
    // Before the objective opens it, its gauge is the window's template.
    if (opened == nullptr || opened->GetSceneObject()->IsTemplate()) return;
    if (opened != gauge.Get()) {
        gauge = opened;
        gaugeValue.clear();
    }
    const std::string value = GaugeValue(objective, opened->Progress());
    if (value == gaugeValue) return;
    gaugeValue = value;
    Line(fmt::format("Objective: {} {}", NameOf(objective), value));
}

void ShiftLog::OnObjectiveEnded(BaseObjective* objective) {
    // The last step shown before the end it led to.
    if (objective == BaseObjective::CurrentObjective()) ObserveGauge();
    Line(fmt::format("Objective: {} {}", NameOf(objective),
                     objective && objective->IsSuccessfull() ? "succeeded" : "failed"));
}

void ShiftLog::OnSpawned(Customer* customer) {
    visits[customer] = Visit{};
    Line(fmt::format("{} arrives", NameOf(customer)));
}

void ShiftLog::OnCheckout(Customer* customer) {
    Visit& visit = visits[customer];
    if (!visit.checkedOut) ++served;
    visit.checkedOut = true;
}

void ShiftLog::OnHeart(Customer* customer) {
    ++hearts;
    ++visits[customer].hearts;
}

void ShiftLog::OnExit(Customer* customer) {
    auto visit = visits.find(customer);
    if (visit != visits.end() && visit->second.checkedOut) {
        Line(fmt::format("{} served, {} hearts", NameOf(customer), visit->second.hearts));
    } else {
        ++lost;
        Line(fmt::format("{} lost", NameOf(customer)));
    }
    if (visit != visits.end()) visits.erase(visit);
}

void ShiftLog::OnMiniGameStarted(MiniGame* game) {
    minigameWon = minigameFailed = false;
    // The customer is the one of the window the game opened.
    const Customer* customer = nullptr;
    for (const MiniGameWindow* window : engine::Runtime::Current().FindObjectsOfType<MiniGameWindow>())
        if (window->GetOwner() == game) customer = window->_customer;
    Line(fmt::format("Minigame: {} started for {}", game ? game->GetName() : "(none)", NameOf(customer)));
}

void ShiftLog::OnMiniGameSuccess(int /*hearts*/) {
    minigameWon = true;
}

void ShiftLog::OnMiniGameFailed(MiniGame* /*game*/) {
    minigameFailed = true;
}

void ShiftLog::OnMiniGameFinished(MiniGame* game) {
    const std::string name = game ? game->GetName() : "(none)";
    if (minigameWon && game)
        Line(fmt::format("Minigame: {} won, hearts {}, score {}", name, game->SucceedEventScore,
                         game->FinalScore));
    else if (minigameFailed)
        Line(fmt::format("Minigame: {} failed, hearts 0, score 0", name));
    else
        Line(fmt::format("Minigame: {} played", name));
    minigameWon = minigameFailed = false;
}

void ShiftLog::PrintSummary() const {
    ScoreSystem* score = ScoreSystem::Instance();
    const int points = score ? score->GetScore() : 0;
    out << fmt::format("Shift over: {}\n", balancing ? balancing->GetName() : "(no balancing)");
    out << fmt::format("Customers served: {}, lost: {}\n", served, lost);
    out << fmt::format("Hearts: {}\n", hearts);
    out << fmt::format("Score: {}\n", ScoreSystem::ScoreToString(points));
    out << fmt::format("Stars: {}/{}\n", score ? score->GetStarsReached() : 0,
                       balancing ? balancing->starScore.size() : 0);
    out << std::flush;
}
