/*
 * Writes the course of a shift as text: customers, requests, cinematics, tutorials, minigames, the
 * HUD, the objective and the result. Listeners registered in the constructor report what the game
 * announces, and Frame() compares what is on screen with what was printed last and tells the
 * differences. OnStartOfShift() resets the counters and baselines that later handlers,
 * ObserveResult() and PrintSummary() build on, so it has to come before them. A visit record per
 * customer gathers hearts, golden state and checkout from separate events until OnExit() turns
 * them into one line.
 */
#include "ShiftLog.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <typeindex>

#include "Counted.h"
#include "app/data/LevelBalancing.h"
#include "app/shell/GameStart.h"
#include "characters/Customer.h"
#include "characters/CustomerOrderStates.h"
#include "characters/CustomerSimpleGameDataProvider.h"
#include "engine/Graphic.h"
#include "engine/Runtime.h"
#include "engine/RuntimeRegistry.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/TimelineAsset.h"
#include "framework/CatalogueEvents.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/PlayerData.h"
#include "hud/GameBarUI.h"
#include "hud/ScoreBar_UI.h"
#include "hud/ScreenRatio.h"
#include "hud/VFXUI.h"
#include "level/BaseObjective.h"
#include "level/LevelComposition.h"
#include "level/LevelScheduler.h"
#include "level/LevelTimeTrigger.h"
#include "level/Location.h"
#include "level/MorvanePlayerData.h"
#include "level/ScoreSystem.h"
#include "level/objectives/ObjectiveGauge.h"
#include "minigames/core/MiniGame.h"
#include "minigames/core/MiniGameWindow.h"
#include "minigames/gestures/SimpleGame.h"
#include "minigames/gestures/SimpleGameRunner.h"
#include "stations/Product.h"
#include "stations/Service.h"
#include "stations/Station.h"
#include "stations/StationParameters.h"
#include "story/cinematics/CineDirectorController.h"

namespace {

std::string NameOf(const engine::Component* component) {
    return component && component->GetSceneObject() ? component->GetSceneObject()->GetName() : "(none)";
}

// The states in which a customer at its order's station asks for the order's service.
bool IsAsking(const Customer* customer) {
    // The exact state type is compared, so a state class derived from one of these would not count
    // as asking.
    const std::type_index state = customer->GetCurrentStateType();
    return state == typeid(AskForServiceState) || state == typeid(BarCustomCheckoutState) ||
           state == typeid(SelfTreatmentState) || state == typeid(LiftTreatmentState);
}

std::string NameOfAsset(const engine::Object* asset) {
    return asset ? asset->GetName() : "(none)";
}

// What the gauge shows: steps as "k/MaxCount", or the quarter it has reached for an objective without steps.
std::string GaugeValue(const BaseObjective* objective, float progress) {
    // Progress is a fraction of the whole. With 3 steps, 0.6667 becomes 2.0001 and rounds to
    // "2/3"; rounding rather than cutting keeps a value just under 2 from showing as 1. Without
    // steps, 0.6 gives 2.4, floored to 2 quarters, "50%". The small addend lifts 0.74999 (2.99996)
    // over the edge to "75%".
    const int steps = objective->MaxCount();
    if (steps > 0)
        return fmt::format("{}/{}", static_cast<int>(std::lround(progress * static_cast<float>(steps))),
                           steps);
    // A gauge that fills with a work (a challenge's repair) is told by quarters, not at every frame.
    return fmt::format("{}%", 25 * static_cast<int>(std::floor(progress * 4.0f + 1e-4f)));
}

}  // namespace

ShiftLog::ShiftLog(std::ostream& out) : out(out) {
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    // The lambda listeners below pass no owner to Listener::Of, unlike the member ones. This
    // context, opened on `this` before them, is all that ties them to the object the destructor
    // unregisters.
    auto context = KTN::GameEventSystem::Context(this);
    events.startOfShift.AddListener(KTN::Listener::Of(this, &ShiftLog::OnStartOfShift));
    events.customerSpawned.AddListener(KTN::Listener::Of(this, &ShiftLog::OnSpawned));
    events.customerBecomesGolden.AddListener(KTN::Listener::Of(this, &ShiftLog::OnGolden));
    events.customerCheckout.AddListener(KTN::Listener::Of(this, &ShiftLog::OnCheckout));
    events.customerHeartCheckedout.AddListener(KTN::Listener::Of(this, &ShiftLog::OnHeart));
    events.customerExit.AddListener(KTN::Listener::Of(this, &ShiftLog::OnExit));
    events.objectiveEnded.AddListener(KTN::Listener::Of(this, &ShiftLog::OnObjectiveEnded));
    events.introStarted.AddListener(KTN::Listener::Of(this, &ShiftLog::OnIntroStarted));
    events.outroStarted.AddListener(KTN::Listener::Of(this, &ShiftLog::OnOutroStarted));
    // The kind is the key under which CinematicLine() noted the start, so its spelling must match
    // there. In-game intros and outros share the key "in-game" and are closed by the in-game
    // event.
    events.introFinished.AddListener(KTN::Listener::Of([this] { OnCinematicFinished("intro"); }));
    events.outroFinished.AddListener(KTN::Listener::Of([this] { OnCinematicFinished("outro"); }));
    events.inGameCinematicFinished.AddListener(KTN::Listener::Of([this] { OnCinematicFinished("in-game"); }));
    events.cinematicSkipped.AddListener(KTN::Listener::Of([this] {
        // `this->` is needed: a bare `out` would name the constructor's parameter, which the
        // lambda does not capture. A skip leaves the cinematic noted as playing, so its finish is
        // still reported if the event follows.
        this->out << "Cinematic: skipped\n" << std::flush;
    }));
    events.tutorialStarted.AddListener(KTN::Listener::Of(this, &ShiftLog::OnTutorialStarted));
    events.tutorialHintBalloonOpened.AddListener(KTN::Listener::Of(this, &ShiftLog::OnTutorialStep));
    events.tutorialFinished.AddListener(KTN::Listener::Of(this, &ShiftLog::OnTutorialFinished));
    events.tutorialSkipped.AddListener(KTN::Listener::Of(this, &ShiftLog::OnTutorialSkipped));
    events.miniGameStarted.AddListener(KTN::Listener::Of(this, &ShiftLog::OnMiniGameStarted));
    events.miniGameSuccess.AddListener(KTN::Listener::Of(this, &ShiftLog::OnMiniGameSuccess));
    events.miniGameFailed.AddListener(KTN::Listener::Of(this, &ShiftLog::OnMiniGameFailed));
    events.miniGameFinished.AddListener(KTN::Listener::Of(this, &ShiftLog::OnMiniGameFinished));
    events.simpleGameStarted.AddListener(KTN::Listener::Of(this, &ShiftLog::OnSimpleGameStarted));
    events.quickAction.AddListener(KTN::Listener::Of(this, &ShiftLog::OnQuickAction));
    events.simpleGameFinished.AddListener(KTN::Listener::Of(this, &ShiftLog::OnSimpleGameFinished));
    events.ratioChanged.AddListener(KTN::Listener::Of(this, &ShiftLog::OnRatioChanged));
    events.endOfShift.AddListener(KTN::Listener::Of(this, &ShiftLog::OnEndOfShiftClock));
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
    // Noted even when no timeline is found, so the finish of every start printed here can be
    // reported.
    cinematicsPlaying.insert(kind);
    CineDirectorController* director = CineDirectorController::Instance();
    const engine::TimelineAsset* timeline = director ? director->GetTimelineAsset() : nullptr;
    out << fmt::format("Cinematic: {} {}\n", kind, timeline ? timeline->GetName() : "(no timeline)")
        << std::flush;
}

void ShiftLog::OnTutorialStarted() {
    CineDirectorController* director = CineDirectorController::Instance();
    const engine::TimelineAsset* timeline = director ? director->GetTimelineAsset() : nullptr;
    out << fmt::format("Tutorial: {} started\n", timeline ? timeline->GetName() : "(no timeline)")
        << std::flush;
}

void ShiftLog::OnTutorialStep(const std::string& buttonName) {
    out << fmt::format("Tutorial: tap {}\n", buttonName) << std::flush;
}

void ShiftLog::OnTutorialFinished() {
    out << "Tutorial: finished\n" << std::flush;
}

void ShiftLog::OnTutorialSkipped() {
    out << "Tutorial: skipped\n" << std::flush;
}

ShiftLog::~ShiftLog() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

// True only when a shift has started, no location is loading, none is queued on the start object,
// and the scheduler is gone or no longer running.
bool ShiftLog::Ended() const {
    if (!Started()) return false;
    // A level started again (by the script or a restart) is not the end: its shift follows.
    if (Location::Loading()) return false;
    // HasBeenInstantiated() is asked first, so that Instance() is called only once a start object
    // has been made.
    if (const GameStart* start = GameStart::HasBeenInstantiated() ? GameStart::Instance() : nullptr;
        start && start->locationToStart.Get())
        return false;
    const LevelScheduler* scheduler = LevelScheduler::Instance();
    return scheduler == nullptr || !scheduler->IsRunning();
}

std::string ShiftLog::Stamped(const std::string& text) {
    // The level clock is in milliseconds: 6369 prints as "   6.369 s  ...". ScriptPlayer strips
    // this stamp by its shape (blanks, digits and dots, then " s ") to match `on` steps against
    // the text, so a change of format must be made in both places.
    return fmt::format("{:8.3f} s  {}\n", LevelScheduler::levelTime() / 1000.0, text);
}

void ShiftLog::Line(const std::string& text) const {
    // Flushed line by line, so a reader following the output sees each line as it happens.
    out << Stamped(text) << std::flush;
}

void ShiftLog::OnStartOfShift(LevelComposition* composition) {
    ++shifts;
    balancing = composition ? composition->balancing : nullptr;
    // The scheduler's current level stands in when the event carries no balancing; both may be
    // null, and the lines then say "(no balancing)".
    if (balancing == nullptr && LevelScheduler::Instance())
        balancing = LevelScheduler::Instance()->CurrentLevel;
    // Customers left over from an earlier shift must not be taken for guests of this one.
    visits.clear();
    // Baselines for the result line, which prints stored totals minus these. They have to be read
    // before the shift pays anything out.
    moneyAtStart = KTN::PlayerData::LoadInt(MorvanePlayerData::playerMoneyKeyName, 0);
    diamondsAtStart = KTN::PlayerData::LoadInt(MorvanePlayerData::playerDiamondsKeyName, 0);
    // Stored per level under the key prefix plus the level's name. Without a level it stays 0,
    // which also keeps the "paid before" note out of the result.
    paidStarsAtStart = balancing
                           ? KTN::PlayerData::LoadInt(
                                 MorvanePlayerData::playerMoneyPerBalancingKey + balancing->GetName(), 0)
                           : 0;
    resultReported = false;
    // Arrival numbers restart at 1 with each shift; they order the request lines of a frame.
    arrivals = 0;
    served = lost = hearts = 0;
    out << fmt::format("Shift started: {}\n", balancing ? balancing->GetName() : "(no balancing)")
        << std::flush;
    // Heard before the triggers start their own waits, so one firing at the start is heard too.
    for (LevelTimeTrigger* trigger : engine::Runtime::Current().FindObjectsOfType<LevelTimeTrigger>()) {
        std::erase_if(heardTriggers, [](const engine::Ref<LevelTimeTrigger>& heard) { return !heard; });
        // A trigger that lived through an earlier shift already has this log's listeners. Adding
        // them again would print each firing twice.
        if (std::any_of(
                heardTriggers.begin(), heardTriggers.end(),
                [trigger](const engine::Ref<LevelTimeTrigger>& heard) { return heard.Get() == trigger; }))
            continue;
        heardTriggers.emplace_back(trigger);
        // The entries are taken by reference so that the listener lands on the trigger's own
        // event, not on a copy. The name is copied into the lambda and does not depend on the
        // entry afterwards.
        for (auto& fixed : trigger->fixedTimeTriggers)
            fixed.OnReachedLevelTime.AddListener([this, name = fixed.name] { Line("Trigger: " + name); });
        for (auto& random : trigger->randomTimeTriggers)
            random.OnReachedLevelTime.AddListener([this, name = random.name] { Line("Trigger: " + name); });
    }
}

// The order of these calls is the order of lines within a frame. The result comes last, after the
// HUD and objective changes seen in the same frame.
void ShiftLog::Frame() {
    ObserveFeedback();
    ObserveHud();
    ObserveRequests();
    ObserveGauge();
    ObserveResult();
}

void ShiftLog::ObserveFeedback() {
    // References to destroyed effects read as null and are dropped, so the list does not grow with
    // every text ever shown.
    std::erase_if(feedbackSeen, [](const engine::Ref<VFXUI>& seen) { return seen.Get() == nullptr; });
    // The effects shown now, from their own list; those not seen yet are told in the order of their objects.
    shownEffects.clear();
    // An effect already marked for destruction is passed over, as is one told before: each effect
    // is told once, however many frames it stays up.
    for (VFXUI* effect : engine::RuntimeRegistry<VFXUI>::Enabled())
        if (!effect->GetLifecycleDestroyRequested() &&
            std::ranges::none_of(feedbackSeen, [effect](const auto& seen) { return seen.Get() == effect; }))
            shownEffects.push_back(effect);
    // Sorting by instance id makes the order of lines independent of the registry's order.
    std::ranges::sort(shownEffects, {},
                      [](const VFXUI* effect) { return effect->GetSceneObject()->GetInstanceId(); });
    for (VFXUI* effect : shownEffects) {
        // Recorded before its type is known: an effect that matches none of the casts below prints
        // nothing and is not examined again.
        feedbackSeen.emplace_back(effect);
        // One line per text: its line breaks become blanks.
        auto shown = [](const engine::Ref<engine::RichText>& text) {
            std::string value = text.Get() ? text->text : "";
            std::ranges::replace(value, '\n', ' ');
            return value;
        };
        // The first cast that succeeds decides the wording, so the order of the branches matters
        // if one of these types derives from another.
        if (auto* message = dynamic_cast<VFXMessageFeedbackUI*>(effect))
            Line("Message: " + shown(message->messageText));
        else if (auto* simple = dynamic_cast<VFXSimpleText*>(effect))
            Line("Message: " + shown(simple->messageText));
        else if (auto* text = dynamic_cast<GenericTextFeedbackUI*>(effect))
            Line("Text: " + shown(text->text));
        else if (auto* scored = dynamic_cast<TextWithScoreFeedbackUI*>(effect))
            Line("Text: " + shown(scored->feedbackText) + " " + shown(scored->scoreText));
    }
}

void ShiftLog::ObserveResult() {
    const LevelScheduler* scheduler = LevelScheduler::Instance();
    // The popup's existence marks the result as reached. It stays there for many frames, so the
    // flag lets one line through per shift, until the next start resets it.
    if (resultReported || !Started() || scheduler == nullptr || scheduler->GetResultPopup() == nullptr)
        return;
    resultReported = true;
    const ScoreSystem* score = ScoreSystem::Instance();
    const int money = KTN::PlayerData::LoadInt(MorvanePlayerData::playerMoneyKeyName, 0);
    const int diamonds = KTN::PlayerData::LoadInt(MorvanePlayerData::playerDiamondsKeyName, 0);
    const int stars = score ? score->GetStarsReached() : 0;
    // A level pays its gold once per star, up to its best: a replay that reaches no new star earns none.
    const std::string unpaid =
        stars > 0 && stars <= paidStarsAtStart
            ? fmt::format(", the level paid for {} before", Counted(paidStarsAtStart, "star"))
            : "";
    // With 3 stars paid earlier and 2 reached now, 2 <= 3 adds the note naming the 3; reaching 3
    // after 2 leaves it out. The differences are taken in 64 bits, so two distant totals cannot
    // overflow an int.
    Line(fmt::format("Result: {}, money +{} ({}{}), diamonds +{} ({})", Counted(stars, "star"),
                     static_cast<long long>(money) - moneyAtStart, money, unpaid,
                     static_cast<long long>(diamonds) - diamondsAtStart, diamonds));
}

void ShiftLog::ObserveHud() {
    if (ratioPending) {
        // However often the flag was set since the last frame, one line comes out, with the ratio
        // in force now.
        ratioPending = false;
        const ApplicationParameters::sScreenRatio& ratio = ScreenRatio::CurrentRatio();
        Line(fmt::format("HUD: screen ratio {}:{}, camera size {}", ratio.width, ratio.height,
                         ratio.cameraZoom));
    }
    GameBarUI* bar = engine::Runtime::Current().FindObjectOfType<GameBarUI>();
    // The bar found now may be another object than last frame's. Treating a new one as hidden
    // makes its heading print once it shows. This runs before the null check, so a bar that is
    // gone is also forgotten.
    if (bar != topBar.Get()) {
        topBar = bar;
        topBarShown = false;
    }
    if (!bar) return;
    if (bar->IsShown() != topBarShown) {
        topBarShown = bar->IsShown();
        // Hiding or showing the bar wipes what was told about it, so a bar shown again reports its
        // reached stars and its blinking clock afresh.
        starsSeen.clear();
        clockBlinking = false;
        if (topBarShown) {
            // Without a current level the line reads level 0, "story".
            const LevelBalancing* level =
                LevelScheduler::Instance() ? LevelScheduler::Instance()->CurrentLevel : nullptr;
            const engine::SceneObject* mouse = bar->mouse.Get();
            Line(fmt::format("HUD: top bar level {}, {}, mouse {}", level ? level->levelNumber : 0,
                             level && level->isChallenge ? "challenge" : "story",
                             mouse && mouse->ActiveSelf() ? "on" : "off"));
        }
    }
    if (!topBarShown) return;
    if (const ScoreBar_UI* score = bar->scoreBar.Get()) {
        const auto& markers = score->currentScoreBarStars;
        // Resizing keeps the marks already made and adds unreached ones for new markers, so the
        // index below stays in range when the number of markers changes.
        starsSeen.resize(markers.size(), false);
        for (size_t i = 0; i < markers.size(); ++i) {
            const bool reached = markers[i] && markers[i]->IsShown();
            // Only the step from unreached to reached prints: the second of three markers lighting
            // up gives "star 2/3", with the displayed score cut to a whole number.
            if (reached && !starsSeen[i])
                Line(fmt::format("HUD: score bar star {}/{} at {}", i + 1, markers.size(),
                                 static_cast<int>(score->currentScoreDisplayValue)));
            // Stored in both directions, so a marker that goes out and lights up again is told
            // again.
            starsSeen[i] = reached;
        }
    }
    const LevelScheduler* scheduler = LevelScheduler::Instance();
    // Worked out from the level's progress against the bar's own threshold, and told once per
    // showing of the bar. A bar that does not update its clock is left out.
    if (!clockBlinking && bar->updateClock && scheduler &&
        scheduler->GetLevelProgressPercentage() >= bar->blinkingAtPercentage) {
        clockBlinking = true;
        Line("HUD: shift clock blinking");
    }
}

void ShiftLog::OnEndOfShiftClock() {
    // Uses the bar that ObserveHud() found last, so nothing prints when no frame has seen one. A
    // fill of 0.984 is told as 98%.
    const GameBarUI* bar = topBar.Get();
    const engine::Image* ring = bar ? bar->clockImage.Get() : nullptr;
    if (ring)
        Line(fmt::format("HUD: shift clock stopped at {}%",
                         static_cast<int>(std::lround(ring->fillAmount() * 100.0f))));
}

void ShiftLog::ObserveGauge() {
    BaseObjective* objective = BaseObjective::CurrentObjective();
    ObjectiveGauge* opened = objective ? objective->Gauge() : nullptr;
    // Before the objective opens it, its gauge is the window's template.
    if (opened == nullptr || opened->GetSceneObject()->IsTemplate()) return;
    // Another gauge empties the remembered text. As GaugeValue() never returns an empty one, the
    // first value of a new gauge prints even when it equals the last value of the old one.
    if (opened != gauge.Get()) {
        gauge = opened;
        gaugeValue.clear();
    }
    const std::string value = GaugeValue(objective, opened->Progress());
    // The texts are compared, not the progress: going from 0.5 to 0.6 without steps is "50%" both
    // times and prints nothing.
    if (value == gaugeValue) return;
    gaugeValue = value;
    Line(fmt::format("Objective: {} {}", NameOf(objective), value));
}

// This event can come before the next Frame(), so the gauge is read once here; otherwise the final
// step would appear after the outcome or not at all. A null objective is told as "(none) failed".
void ShiftLog::OnObjectiveEnded(BaseObjective* objective) {
    // The last step shown before the end it led to.
    if (objective == BaseObjective::CurrentObjective()) ObserveGauge();
    Line(fmt::format("Objective: {} {}", NameOf(objective),
                     objective && objective->IsSuccessfull() ? "succeeded" : "failed"));
}

ShiftLog::Visit& ShiftLog::VisitOf(const Customer* customer) {
    // The subscript makes an empty record on first use, and the empty name marks it as new. A
    // customer whose first event is a heart or a checkout thus still gets a name and an arrival
    // number. The returned reference holds until the record is erased.
    Visit& visit = visits[customer];
    if (visit.name.empty()) {
        visit.customer = const_cast<Customer*>(customer);
        visit.arrival = ++arrivals;
        visit.name = customer ? customer->LogName() : "(none)";
    }
    return visit;
}

void ShiftLog::OnSpawned(Customer* customer) {
    // Records are keyed by address. Should a new customer have the address of an earlier one, it
    // must not inherit that one's hearts or checkout.
    visits.erase(customer);
    Line(fmt::format("{} arrives", VisitOf(customer).name));
}

void ShiftLog::ObserveRequests() {
    std::vector<std::pair<int, std::string>> asked;
    for (auto& [key, visit] : visits) {
        // The customer is reached through the stored reference, which reads as null once it is
        // destroyed; the key itself is not followed.
        Customer* customer = visit.customer.Get();
        const Station* station = customer ? customer->currentStation() : nullptr;
        const CustomerParameters::Order* order = customer ? customer->currentOrder() : nullptr;
        // Being at some station is not enough: its parameters must equal those the order names,
        // and the customer must be in one of the asking states.
        if (station == nullptr || order == nullptr || order->service == nullptr ||
            !StationParameters::Equal(station->parameters, order->station) || !IsAsking(customer))
            continue;
        // The pair of station and order index identifies a request, so it is told once while it
        // lasts. The next order at the same station, or the same order at another station, is told
        // again.
        if (visit.askedAt == station && visit.askedOrder == customer->currentOrderIndex) continue;
        visit.askedAt = station;
        visit.askedOrder = customer->currentOrderIndex;
        std::string what;
        // A product request lists what is still asked for, as "A, B". With no products in the
        // list, or for another kind of service, the service's own name is used.
        if (dynamic_cast<const ProductRequest*>(order->service) != nullptr)
            for (const Product* product : customer->CurrentAskingProducts)
                what += (what.empty() ? "" : ", ") + NameOfAsset(product);
        if (what.empty()) what = NameOfAsset(order->service);
        asked.emplace_back(visit.arrival,
                           fmt::format("{} asks for {} at {}", visit.name, what, NameOf(station)));
    }
    // In arrival order, whatever the customers' addresses.
    std::sort(asked.begin(), asked.end());
    for (const auto& [arrival, text] : asked) Line(text);
}

void ShiftLog::OnGolden(Customer* customer) {
    // Only marked here; OnExit() words the line by it.
    VisitOf(customer).golden = true;
}

void ShiftLog::OnCheckout(Customer* customer) {
    Visit& visit = VisitOf(customer);
    // Counted once per visit, even if the checkout event comes more than once.
    if (!visit.checkedOut) ++served;
    visit.checkedOut = true;
}

void ShiftLog::OnHeart(Customer* customer) {
    // Kept twice: the total for the summary, and the visit's share for the exit line.
    ++hearts;
    ++VisitOf(customer).hearts;
}

void ShiftLog::OnExit(Customer* customer) {
    // A dummy that never arrived as a guest (the courier, sent off at the end of the service) is no guest
    // lost.
    if (customer && customer->IsDummy && !visits.contains(customer)) return;
    // This refers to the record inside the map, so the erase at the end of the function must stay
    // after its last use.
    const Visit& visit = VisitOf(customer);
    // A golden visit with 5 hearts prints 4 "+ golden". The test for at least one heart keeps the
    // count from reaching -1.
    if (visit.checkedOut) {
        // A golden customer pays one heart over its full mood.
        if (visit.golden && visit.hearts > 0)
            Line(fmt::format("{} served, {} + golden", visit.name, Counted(visit.hearts - 1, "heart")));
        else
            Line(fmt::format("{} served, {}", visit.name, Counted(visit.hearts, "heart")));
    } else {
        // Leaving without a checkout is what counts as lost.
        ++lost;
        Line(fmt::format("{} lost", visit.name));
    }
    visits.erase(customer);
}

std::string ShiftLog::CustomerName(const Customer* customer) const {
    // Looks the visit up without making one, unlike VisitOf(): naming a customer here must not use
    // up an arrival number. After the exit the object's name is used, and null gives "(none)".
    const auto visit = visits.find(customer);
    return visit != visits.end() ? visit->second.name : NameOf(customer);
}

void ShiftLog::OnMiniGameStarted(MiniGame* game) {
    // Cleared at the start as well as at the finish, so a game that never reported its finish
    // leaves no outcome to the next.
    minigameWon = minigameFailed = false;
    minigameStartedAt = engine::Time::TimeSinceStart();
    // The customer is the one of the window the game opened.
    const Customer* customer = nullptr;
    for (const MiniGameWindow* window : engine::Runtime::Current().FindObjectsOfType<MiniGameWindow>())
        if (window->GetOwner() == game) customer = window->_customer;
    // A pet's game has no customer: no one to name.
    const std::string gameName = game ? game->GetName() : "(none)";
    Line(customer ? fmt::format("Minigame: {} started for {}", gameName, CustomerName(customer))
                  : fmt::format("Minigame: {} started", gameName));
}

void ShiftLog::OnMiniGameSuccess(int /*hearts*/) {
    // Success and failure only set flags. The line waits for the finish event, where the game's
    // hearts and final score are read.
    minigameWon = true;
}

void ShiftLog::OnMiniGameFailed(MiniGame* /*game*/) {
    minigameFailed = true;
}

void ShiftLog::OnMiniGameFinished(MiniGame* game) {
    const std::string name = game ? game->GetName() : "(none)";
    // The level clock held while it was open: the play's length is game time.
    const std::string took =
        fmt::format("after {:.1f} s", engine::Time::TimeSinceStart() - minigameStartedAt);
    // A win takes precedence over a failure, and with neither flag set the game is told as
    // "played", without a score.
    if (minigameWon && game)
        Line(fmt::format("Minigame: {} won {}, hearts {}, score {}", name, took, game->SucceedEventScore,
                         game->FinalScore));
    else if (minigameFailed)
        Line(fmt::format("Minigame: {} failed {}, hearts 0, score 0", name, took));
    else
        Line(fmt::format("Minigame: {} played {}", name, took));
    minigameWon = minigameFailed = false;
}

void ShiftLog::OnSimpleGameStarted(SimpleGame* game) {
    simpleGameQuick = false;
    // The customer is the one of the runner's provider.
    const Customer* customer = nullptr;
    // A runner whose provider is of another type leaves the customer null, and the line then names
    // "(none)".
    for (const SimpleGameRunner* runner : engine::Runtime::Current().FindObjectsOfType<SimpleGameRunner>())
        if (runner->Game() == game)
            if (auto* provider = dynamic_cast<CustomerSimpleGameDataProvider*>(runner->dataProvider()))
                customer = provider->customer();
    Line(fmt::format("Simple game: {} started for {}", game ? game->GetName() : "(none)",
                     CustomerName(customer)));
}

void ShiftLog::OnQuickAction(Customer* /*customer*/) {
    // Comes between a simple game's start and its finish; the finish line tells it and clears it.
    simpleGameQuick = true;
}

void ShiftLog::OnSimpleGameFinished(SimpleGame* game) {
    Line(fmt::format("Simple game: {} finished{}", game ? game->GetName() : "(none)",
                     simpleGameQuick ? ", quick action" : ""));
    simpleGameQuick = false;
}

// The totals cover the latest shift only, as each start resets them. These lines carry no time
// stamp, unlike those printed through Line().
void ShiftLog::PrintSummary() const {
    ScoreSystem* score = ScoreSystem::Instance();
    const int points = score ? score->GetScore() : 0;
    out << fmt::format("Shift over: {}\n", balancing ? balancing->GetName() : "(no balancing)");
    out << fmt::format("Customers served: {}, lost: {}\n", served, lost);
    out << fmt::format("Hearts: {}\n", hearts);
    // The parts the score system added, by source; they sum to the score.
    std::string parts;
    // Without a score system the loop does not run and the score prints without parts. Casting the
    // index visits each source below Count, so one added before it is listed without a change
    // here.
    for (int i = 0; score && i < static_cast<int>(ScoreSystem::ScoreSource::Count); ++i) {
        const auto source = static_cast<ScoreSystem::ScoreSource>(i);
        // Sources that added nothing are left out, to keep the line short.
        if (const int part = score->GetScoreFrom(source); part > 0)
            parts += fmt::format("{}{} {}", parts.empty() ? "" : ", ", ScoreSystem::ScoreSourceName(source),
                                 ScoreSystem::ScoreToString(part));
    }
    out << fmt::format("Score: {}{}\n", ScoreSystem::ScoreToString(points),
                       parts.empty() ? "" : " (" + parts + ")");
    // The total is the number of star thresholds the level has; without a level or a score system
    // the figures fall back to 0.
    out << fmt::format("Stars: {}/{}\n", score ? score->GetStarsReached() : 0,
                       balancing ? balancing->starScore.size() : 0);
    out << std::flush;
}
