#include "ShiftLog.h"

#include <fmt/format.h>

#include "app/GameStart.h"
#include "app/data/LevelBalancing.h"
#include "characters/Customer.h"
#include "engine/SceneObject.h"
#include "framework/CatalogueEvents.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/LevelComposition.h"
#include "level/LevelScheduler.h"
#include "level/Location.h"
#include "level/ScoreSystem.h"

namespace {

std::string NameOf(const Customer* customer) {
    return customer && customer->GetSceneObject() ? customer->GetSceneObject()->GetName() : "(none)";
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
}

ShiftLog::~ShiftLog() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

bool ShiftLog::Ended() const {
    if (!Started()) return false;
    // A level started again (by the script or a restart) is not the end: its shift follows.
    if (Location::Loading()) return false;
    if (const GameStart* start = GameStart::HasBeenInstantiated() ? GameStart::Instance() : nullptr;
        start && start->locationToStart.Get())
        return false;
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
