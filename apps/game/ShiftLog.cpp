#include "ShiftLog.h"

#include <fmt/format.h>

#include <cmath>

#include "app/data/LevelBalancing.h"
#include "characters/Customer.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/TimelineAsset.h"
#include "framework/CatalogueEvents.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/BaseObjective.h"
#include "level/LevelComposition.h"
#include "level/LevelScheduler.h"
#include "level/LevelTimeTrigger.h"
#include "level/ScoreSystem.h"
#include "level/objectives/ObjectiveGauge.h"
#include "story/cinematics/CineDirectorController.h"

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
    events.introStarted.AddListener(KTN::Listener::Of(this, &ShiftLog::OnIntroStarted));
    events.outroStarted.AddListener(KTN::Listener::Of(this, &ShiftLog::OnOutroStarted));
    events.introFinished.AddListener(KTN::Listener::Of([this] { OnCinematicFinished("intro"); }));
    events.outroFinished.AddListener(KTN::Listener::Of([this] { OnCinematicFinished("outro"); }));
    events.inGameCinematicFinished.AddListener(KTN::Listener::Of([this] { OnCinematicFinished("in-game"); }));
}

void ShiftLog::OnIntroStarted(bool inGame) {
    CinematicLine(inGame ? "in-game" : "intro", true);
}

void ShiftLog::OnOutroStarted(bool inGame) {
    CinematicLine(inGame ? "in-game" : "outro", true);
}

void ShiftLog::OnCinematicFinished(const char* kind) {
    // Raised also when nothing played (an outro without a timeline): only a started one is reported.
    if (cinematicsPlaying.erase(kind) == 0) return;
    CinematicLine(kind, false);
}

void ShiftLog::CinematicLine(const char* kind, bool started) {
    if (!started) {
        out << fmt::format("Cinematic: {} finished\n", kind) << std::flush;
        return;
    }
    cinematicsPlaying.insert(kind);
    CineDirectorController* director = CineDirectorController::Instance();
    const engine::TimelineAsset* timeline = director ? director->GetTimelineAsset() : nullptr;
    out << fmt::format("Cinematic: {} {}\n", kind, timeline ? timeline->GetName() : "(no timeline)")
        << std::flush;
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
