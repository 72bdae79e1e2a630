/*
 * Turns game events into points for the running level and keeps each level's best result in the
 * player data. Init subscribes the handlers; they work out an amount and pass it to IncreaseScore,
 * which raises the total and its per-source share and then announces the new score. Loading a
 * level resets that running state. Stored results take a separate path: they are saved under a key
 * made of location and balancing names, and the star and diamond totals are then summed afresh
 * from the saved records.
 */
#include "level/ScoreSystem.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "app/data/GameParameters.h"
#include "app/data/LevelBalancing.h"
#include "engine/FieldVisitor.h"
#include "engine/MethodBinding.h"
#include "engine/RuntimeLocal.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/PlayerData.h"
#include "framework/debug/CheatFunction.h"
#include "level/BaseObjective.h"
#include "level/LevelComposition.h"
#include "level/LevelScheduler.h"
#include "level/LevelsManifest.h"
#include "level/Location.h"
#include "minigames/core/MiniGame.h"
#include "story/cinematics/CineDirectorController.h"

namespace {
struct ScoreSystemState {
    float minigameBonusValue = 0.f;
};

// Bounds of a stored result: the result popup shows three stars; no shift scores near a billion points (the
// demo's best is hundreds), and the sum of a few stays an int.
constexpr int kMaxStars = 3;
constexpr int kMaxBestScore = 1000000000;

// A product of floats truncated toward zero, as every heart's points are.
int Truncated(float value) {
    return static_cast<int>(value);
}
}  // namespace

// These bounds and the clamps in SaveLevelResult have to stay the same, and GetLevelResultForKey
// relies on its marker values lying outside them.
void ScoreSystem::LevelResult::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("bestScore", bestScore, 0, kMaxBestScore);
    visitor.Field("starsReached", starsReached, 0, kMaxStars);
    visitor.Field("starsPreviouslyReached", starsPreviouslyReached, 0, kMaxStars);
    visitor.Field("mouseFound", mouseFound);
    visitor.Field("mouseDisplayedOnMap", mouseDisplayedOnMap);
    visitor.Field("objectiveCompleted", objectiveCompleted);
    visitor.Field("objectiveDisplayedOnMap", objectiveDisplayedOnMap);
}

// Returned by reference so that other code can set the factor. It starts at 0, so finished
// minigames earn nothing until it is raised, and neither Reinitialize nor a level load resets it.
float& ScoreSystem::MinigameBonusValue() {
    return engine::RuntimeLocal<ScoreSystemState>::Get().minigameBonusValue;
}

// levelLoaded gets two listeners, OnLevelLoaded and ClearPointsMultiplier. They write different
// fields, so the order in which they run does not matter.
engine::Routine ScoreSystem::Init() {
    {
        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = context;
        events.quickAssignHeartReachedScore.AddListener(
            KTN::Listener::Of(this, &ScoreSystem::OnQuickAssignHeart));
        events.checkoutHeartReachedScore.AddListener(KTN::Listener::Of(this, &ScoreSystem::OnCheckoutHeart));
        events.checkoutComboEvent.AddListener(KTN::Listener::Of(this, &ScoreSystem::OnCheckoutCombo));
        events.serviceChainCombo.AddListener(KTN::Listener::Of(this, &ScoreSystem::OnServiceChainCombo));
        events.mouseFound.AddListener(KTN::Listener::Of(this, &ScoreSystem::OnMouseFound));
        events.moleFound.AddListener(KTN::Listener::Of(this, &ScoreSystem::OnMoleFound));
        events.levelLoaded.AddListener(KTN::Listener::Of(this, &ScoreSystem::OnLevelLoaded));
        events.objectiveEnded.AddListener(KTN::Listener::Of(this, &ScoreSystem::OnObjectiveEnded));
        events.objectiveProgress.AddListener(KTN::Listener::Of(this, &ScoreSystem::OnObjectiveProgress));
        events.miniGameFinished.AddListener(KTN::Listener::Of(this, &ScoreSystem::OnMiniGameFinished));
        events.levelLoaded.AddListener(KTN::Listener::Of(this, &ScoreSystem::ClearPointsMultiplier));
        listening = true;
    }
    Reinitialize();
    co_return;
}

void ScoreSystem::OnDestroyed() {
    // The flag keeps a system whose Init never subscribed from unregistering, and TryInstance
    // covers a shutdown in which the event system is already gone.
    if (listening && KTN::GameEventSystem::TryInstance()) KTN::GameEventSystem::UnregisterFromAllEvents(this);
    listening = false;
}

std::string_view ScoreSystem::ScoreSourceName(ScoreSource source) {
    switch (source) {
        case ScoreSource::Hearts:
            return "hearts";
        case ScoreSource::QuickAssigns:
            return "quick assigns";
        case ScoreSource::Combos:
            return "combos";
        case ScoreSource::ServiceChains:
            return "service chains";
        case ScoreSource::Objectives:
            return "objectives";
        case ScoreSource::Minigames:
            return "minigames";
        case ScoreSource::Mice:
            return "mice";
        case ScoreSource::Other:
        // Count is the number of sources and not a source itself, so it shares the fallback name
        // with Other.
        case ScoreSource::Count:
            break;
    }
    return "other";
}

// Zero and negative amounts are dropped without an event, so the score never falls between two
// resets. The total and the source's share grow by the same amount, and both are updated before
// the event so that listeners read matching values.
void ScoreSystem::IncreaseScore(int value, ScoreSource source) {
    if (value <= 0) return;
    currentScore += value;
    // Count or a larger value would index past the last source, so such points are booked under
    // Other.
    if (source >= ScoreSource::Count) source = ScoreSource::Other;
    scoreBySource[static_cast<size_t>(source)] += value;
    KTN::GameEventSystem::Events().scoreChanged.Invoke(currentScore);
}

// The answer is the index of the first threshold still above the score, which needs `starScore` in
// ascending order. With thresholds 100, 200 and 300, a score of 250 stops at index 2 and gives 2
// stars; exactly 300 passes them all and gives 3. Without a current level or without thresholds it
// is 0.
int ScoreSystem::GetStarsReached() const {
    const LevelScheduler* scheduler = LevelScheduler::Instance();
    const LevelBalancing* level = scheduler ? scheduler->CurrentLevel : nullptr;
    if (level == nullptr) return 0;
    const std::vector<int>& thresholds = level->starScore;
    for (size_t i = 0; i < thresholds.size(); ++i) {
        if (currentScore < thresholds[i]) return static_cast<int>(i);
    }
    return static_cast<int>(thresholds.size());
}

// Runs at Init and at each level load. The point values are read again each time, with 10 as the
// fallback when there are no game parameters. The score drops to 0 without a scoreChanged event,
// and the heart multiplier is left to ClearPointsMultiplier.
void ScoreSystem::Reinitialize() {
    const GameParameters* parameters = GameParameters::Instance();
    quickAssignPoints = parameters ? parameters->quickAssignPoints : 10;
    heartPoints = parameters ? parameters->heartPoints : 10;
    hasFoundMouse = false;
    hasCompletedObjective = false;
    currentScore = 0;
    scoreBySource.fill(0);
}

void ScoreSystem::ClearPointsMultiplier(LevelComposition* /*level*/) {
    HeartScoresMultiplier = 1.f;
}

// The whole product is formed in floats and cut once at the end: 1.25 * 10 * 2 gives 25, while
// cutting after the first step would give 24.
void ScoreSystem::OnQuickAssignHeart(float multiplier) {
    IncreaseScore(Truncated(HeartScoresMultiplier * static_cast<float>(quickAssignPoints) * multiplier),
                  ScoreSource::QuickAssigns);
}

void ScoreSystem::OnCheckoutHeart(float multiplier) {
    IncreaseScore(Truncated(HeartScoresMultiplier * static_cast<float>(heartPoints) * multiplier),
                  ScoreSource::Hearts);
}

void ScoreSystem::OnCheckoutCombo(int combo) {
    if (const GameParameters* parameters = GameParameters::Instance())
        IncreaseScore(parameters->ScoreForCheckoutCombo(combo), ScoreSource::Combos);
}

void ScoreSystem::OnServiceChainCombo(int combo) {
    // A broken chain is turned away before the lookup; OnCheckoutCombo has no such test and leaves
    // it to IncreaseScore to drop amounts that are not positive.
    if (combo <= 0) return;
    if (const GameParameters* parameters = GameParameters::Instance())
        IncreaseScore(parameters->ScoreForServiceChainCombo(combo), ScoreSource::ServiceChains);
}

void ScoreSystem::OnMouseFound(FindTheMouseGame* /*game*/) {
    if (const GameParameters* parameters = GameParameters::Instance())
        IncreaseScore(parameters->scoreForFindingMouse, ScoreSource::Mice);
    // Set even when no parameters were there to award points, since the find itself counts for the
    // level.
    hasFoundMouse = true;
}

// Pays the same amount into the same source as a mouse but leaves `hasFoundMouse` alone, so a mole
// does not count as the level's mouse.
void ScoreSystem::OnMoleFound(engine::Transform* /*mole*/) {
    if (const GameParameters* parameters = GameParameters::Instance())
        IncreaseScore(parameters->scoreForFindingMouse, ScoreSource::Mice);
}

void ScoreSystem::OnLevelLoaded(LevelComposition* /*level*/) {
    Reinitialize();
}

// The event also arrives for objectives that did not succeed; those give no points and no
// completion. A success worth 0 points still marks the objective as completed.
void ScoreSystem::OnObjectiveEnded(BaseObjective* objective) {
    if (objective == nullptr || !objective->IsSuccessfull()) return;
    IncreaseScore(objective->scoreForObjective, ScoreSource::Objectives);
    hasCompletedObjective = true;
}

// Paid at each progress event whatever the outcome, so these points stay even if the objective
// fails later.
void ScoreSystem::OnObjectiveProgress(BaseObjective* objective) {
    if (objective != nullptr) IncreaseScore(objective->scoreForProgress, ScoreSource::Objectives);
}

// With a factor of 0.5, a final score of 25 gives 12.5 and so 12 points.
void ScoreSystem::OnMiniGameFinished(MiniGame* game) {
    if (game != nullptr)
        IncreaseScore(Truncated(MinigameBonusValue() * static_cast<float>(game->FinalScore)),
                      ScoreSource::Minigames);
}

// Without a live instance the points are lost, not kept for later.
void ScoreSystem::IncreaseScoreBy(int value) {
    if (ScoreSystem* instance = Instance()) instance->IncreaseScore(value);
}

// Both pointers must be non-null. A location named A and a balancing named B give "A_B_result", so
// renaming either one cuts the level off from its stored result.
std::string ScoreSystem::KeyForLocationAndBalancing(const Location* location,
                                                    const LevelBalancing* balancing) {
    return location->GetName() + "_" + balancing->GetName() + "_result";
}

// A missing key and an unreadable value both come back as nullopt, so callers cannot tell them
// apart here.
std::optional<ScoreSystem::LevelResult> ScoreSystem::GetLevelResultForKey(std::string_view key) {
    if (!KTN::PlayerData::HasKey(key)) return std::nullopt;
    // A record no valid stored value can give: what LoadObject answers when the value is unreadable.
    LevelResult unreadable;
    unreadable.bestScore = std::numeric_limits<int>::min();
    unreadable.starsReached = -1;
    LevelResult loaded = KTN::PlayerData::LoadObject(key, unreadable);
    if (loaded.bestScore == unreadable.bestScore && loaded.starsReached == unreadable.starsReached)
        return std::nullopt;
    return loaded;
}

std::optional<ScoreSystem::LevelResult> ScoreSystem::GetLevelResult(LevelBalancing* balancing) {
    if (balancing == nullptr) return std::nullopt;
    Location* location = balancing->location();
    if (location == nullptr) return std::nullopt;
    return GetLevelResultForKey(KeyForLocationAndBalancing(location, balancing));
}

// Tests only that the key exists, so it can be true where GetLevelResult gives nullopt for an
// unreadable value.
bool ScoreSystem::HasLevelResult(LevelBalancing* balancing) {
    if (balancing == nullptr) return false;
    Location* location = balancing->location();
    return location != nullptr && KTN::PlayerData::HasKey(KeyForLocationAndBalancing(location, balancing));
}

// Without a location there is no key to save under, so this throws instead of losing the result
// silently. The totals are summed after the write because they are read back from the stored
// records.
void ScoreSystem::SaveLevelResult(LevelBalancing* balancing, LevelResult result) {
    Location* location = balancing ? balancing->location() : nullptr;
    if (location == nullptr) {
        throw std::runtime_error("balancing " + (balancing ? balancing->GetName() : std::string("null")) +
                                 " is in no location !");
    }
    SaveLevelResult(KeyForLocationAndBalancing(location, balancing), result);
    RecalculateTotalStars();
}

// This overload leaves the totals as they were; a caller using it directly has to run
// RecalculateTotalStars itself.
void ScoreSystem::SaveLevelResult(std::string_view key, LevelResult result) {
    // Kept to the bounds it is read with, so that it reads back: a level of four thresholds stores 3 stars.
    result.bestScore = std::clamp(result.bestScore, 0, kMaxBestScore);
    result.starsReached = std::clamp(result.starsReached, 0, kMaxStars);
    result.starsPreviouslyReached = std::clamp(result.starsPreviouslyReached, 0, kMaxStars);
    KTN::PlayerData::SaveObject(key, result);
}

// The stored totals still include the deleted result until RecalculateTotalStars runs again.
void ScoreSystem::ClearLevelData(LevelBalancing* balancing) {
    if (balancing == nullptr) return;
    if (Location* location = balancing->location())
        KTN::PlayerData::Delete(KeyForLocationAndBalancing(location, balancing));
}

// Sums from zero instead of adding the latest result, so replaying a level cannot count it twice.
// A normal level with 3 stars and its objective done adds 3 stars and 1 diamond; a challenge level
// with 2 stars adds 2 diamonds and no stars. Without a manifest both totals become 0.
void ScoreSystem::RecalculateTotalStars() {
    int stars = 0;
    int diamonds = 0;
    if (const LevelsManifest* manifest = LevelsManifest::Instance()) {
        for (const Location* location : manifest->locations) {
            if (location == nullptr) continue;
            for (const LevelComposition& level : location->levels) {
                // An unreadable record counts as none (reported where it is read).
                const std::optional<LevelResult> result = GetLevelResult(level.balancing);
                if (!result) continue;
                if (level.challengeLevel()) {
                    diamonds += result->starsReached;
                } else {
                    diamonds += result->objectiveCompleted ? 1 : 0;
                    stars += result->starsReached;
                }
            }
        }
    }
    KTN::PlayerData::SaveInt(totalStarsKey, stars);
    // Compared with the stored total before it is overwritten, so the event fires only on a real
    // change.
    if (diamonds != GetTotalDiamonds()) {
        KTN::PlayerData::SaveInt(totalDiamondsKey, diamonds);
        KTN::GameEventSystem::Events().diamondsCountChanged.Invoke();
    }
}

int ScoreSystem::GetTotalStars() {
    return KTN::PlayerData::LoadInt(totalStarsKey, 0);
}
int ScoreSystem::GetTotalDiamonds() {
    return KTN::PlayerData::LoadInt(totalDiamondsKey, 0);
}
int ScoreSystem::GetDiamondsSpent() {
    return KTN::PlayerData::LoadInt(diamondsSpentKey, 0);
}

// Spending is kept apart from the total earned, so a recalculation cannot give spent diamonds
// back. The balance is not compared here; that is up to the caller. The sum is saved before the
// event so that listeners read the new value.
int ScoreSystem::SpendDiamonds(int diamondsSpent) {
    const int spent = GetDiamondsSpent() + diamondsSpent;
    KTN::PlayerData::SaveInt(diamondsSpentKey, spent);
    KTN::GameEventSystem::Events().diamondsCountChanged.Invoke();
    return spent;
}

std::string ScoreSystem::ScoreToString(int score) {
    std::string digits = std::to_string(score);
    // Negative scores also leave here, ungrouped.
    if (score < 1000) return digits;
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    // The first group takes the digits left over from threes, or a full three when nothing is left
    // over, since an empty one would put a comma in front. For 1234567 it is "1", then the loop
    // adds ",234" and ",567".
    const size_t head = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    grouped.append(digits, 0, head);
    for (size_t i = head; i < digits.size(); i += 3) {
        grouped.push_back(',');
        grouped.append(digits, i, 3);
    }
    return grouped;
}

#if GAME_DEVELOPMENT
void ScoreSystem::IncreaseScoreBy100() {
    if (!CineDirectorController::CinePlaying()) IncreaseScoreBy(100);
}

void ScoreSystem::CompleteObjective() {
    // Sets the flag alone, with no points and no event; the next level load clears it.
    if (ScoreSystem* instance = Instance()) instance->hasCompletedObjective = true;
}

// The extra diamonds belong to no level result, so the next RecalculateTotalStars removes them.
void ScoreSystem::CheatAdd10Diamonds() {
    KTN::PlayerData::SaveInt(totalDiamondsKey, GetTotalDiamonds() + 10);
    KTN::GameEventSystem::Events().diamondsCountChanged.Invoke();
}
#endif

#if GAME_DEVELOPMENT
// Shares its build condition with the functions it binds; the two blocks have to be switched
// together.
void ScoreSystem::Reflect(engine::Reflection<ScoreSystem>& r) {
    r.Add(KTN::Cheat(engine::StaticMethod("IncreaseScoreBy100", &ScoreSystem::IncreaseScoreBy100),
                     KTN::CheatCategory::InGame, false));
    r.Add(
        KTN::Cheat(engine::StaticMethod("IncreaseScoreBy", &ScoreSystem::IncreaseScoreBy, {"scoreIncrease"}),
                   KTN::CheatCategory::InGame));
    r.Add(KTN::Cheat(engine::StaticMethod("CompleteObjective", &ScoreSystem::CompleteObjective),
                     KTN::CheatCategory::InGame));
    r.Add(KTN::Cheat(engine::StaticMethod("CheatAdd10Diamonds", &ScoreSystem::CheatAdd10Diamonds),
                     KTN::CheatCategory::Data, false));
}
#endif
