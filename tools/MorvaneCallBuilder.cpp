/*
 * Lets the parameter entry of a cheat offer the game's own objects as buttons instead of typed
 * text. GetParameterOfType chooses a picker by parameter type; the picker draws its buttons on
 * each interface pass and, on a click, appends the object to buildParameters. That longer list is
 * the only signal of success: on the next pass the base class sees it and asks for the next
 * parameter or makes the call. Picking a level takes two clicks, so the chosen location is kept in
 * currentLocation between passes.
 */
#include "tools/MorvaneCallBuilder.h"

#if GAME_DEVELOPMENT
#include "app/data/GameParameters.h"
#include "app/data/LevelBalancing.h"
#include "engine/DebugGui.h"
#include "engine/FieldVisitor.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "level/LevelComposition.h"
#include "level/LevelsManifest.h"
#include "level/Location.h"
#include "level/MorvanePlayerData.h"
#include "level/ScoreSystem.h"
#include "minigames/core/MiniGame.h"
#include "minigames/gestures/SimpleGame.h"
#include "stations/Luggage.h"
#include "tools/CheatManager.h"

using KTN::BaseCheatManager;

namespace {
// The manifest's locations that match, none without a manifest (asked quietly on every pass).
std::vector<Location*> Locations(bool (*match)(const Location*)) {
    // Null entries are dropped before `match` runs, which lets the predicates use the pointer
    // without a test of their own. The order is that of the manifest.
    std::vector<Location*> found;
    if (!LevelsManifest::HasAsset()) return found;
    for (Location* location : LevelsManifest::GetLocations())
        if (location && match(location)) found.push_back(location);
    return found;
}
bool WithLevels(const Location* location) {
    return location->HasLevels();
}
bool WithoutLevels(const Location* location) {
    return !location->HasLevels();
}
bool Any(const Location*) {
    return true;
}

// A column of one button per object, labelled with its name: the object clicked, or none.
template <class T>
T* ButtonColumn(const std::vector<T*>& options, glm::vec2 size) {
    // `!clicked` is tested after the button is drawn, so the rest of the column still appears on
    // the pass of a click and the first click wins. Null entries get no button.
    T* clicked = nullptr;
    engine::DebugGui::BeginVertical();
    for (T* option : options)
        if (option && BaseCheatManager::Button(option->GetName(), size) && !clicked) clicked = option;
    engine::DebugGui::EndVertical();
    return clicked;
}
}  // namespace

bool MorvaneCallBuilder::GetParameterOfType(const std::type_info& type, glm::vec2 size,
                                            const std::string& name) {
    // The comparison is exact, and each picker stores a value of just the type compared here, such
    // as a Luggage* for a Luggage* parameter.
    if (type == typeid(Luggage*))
        PickLuggage(size);
    else if (type == typeid(LevelBalancing*))
        PickLevel(size);
    else if (type == typeid(MiniGame*))
        PickMiniGame(size);
    else if (type == typeid(SimpleGame*))
        PickSimpleGame(size);
    else if (type == typeid(MorvanePlayerData::CheatLevelResultAndBalancing))
        PickLevelResult(size);
    else if (type == typeid(Location*))
        PickLocation(size);
    else
        return CallBuilder::GetParameterOfType(type, size, name);
    // A picker never cancels; the next pass takes the next parameter or makes the call.
    return false;
}

// The named empty list lets the reference bind to either list without a copy. Without the asset no
// button is drawn and no value is added.
void MorvaneCallBuilder::PickLuggage(glm::vec2 size) {
    const std::vector<Luggage*> none;
    const auto& luggages = GameParameters::HasAsset() ? GameParameters::Instance()->luggages : none;
    if (Luggage* luggage = ButtonColumn(luggages, size)) buildParameters.emplace_back(luggage);
}

void MorvaneCallBuilder::PickLevel(glm::vec2 size) {
    engine::DebugGui::BeginHorizontal();
    // First step: a click only remembers the location. The column stays visible, so another
    // location can be chosen before a level is.
    if (Location* location = ButtonColumn(Locations(WithLevels), size)) currentLocation = location;
    if (currentLocation) {
        std::vector<LevelBalancing*> levels;
        // A level without balancing is put in as null and skipped by ButtonColumn.
        for (const LevelComposition& level : currentLocation->levels) levels.push_back(level.balancing);
        if (LevelBalancing* balancing = ButtonColumn(levels, size)) {
            buildParameters.emplace_back(balancing);
            // Forgetting the location makes a further level parameter start with the choice of
            // location again.
            currentLocation = nullptr;
        }
    }
    engine::DebugGui::FlexibleSpace();
    engine::DebugGui::EndHorizontal();
}

void MorvaneCallBuilder::PickMiniGame(glm::vec2 size) {
    const std::vector<MiniGame*> none;
    const auto& games = MiniGameCheatList::HasAsset() ? MiniGameCheatList::Instance()->games : none;
    if (MiniGame* game = ButtonColumn(games, size)) {
        buildParameters.emplace_back(game);
        currentLocation = nullptr;
    }
}

void MorvaneCallBuilder::PickSimpleGame(glm::vec2 size) {
    std::vector<SimpleGame*> games;
    // Only assets loaded at this moment are offered, and the search is repeated on each pass, so a
    // game loaded while the entry is open appears as well. The cast gives null for assets of other
    // types.
    for (engine::Object* asset : engine::Runtime::Current().GetResources().Loaded())
        if (auto* game = dynamic_cast<SimpleGame*>(asset)) games.push_back(game);
    if (SimpleGame* game = ButtonColumn(games, size)) buildParameters.emplace_back(game);
}

void MorvaneCallBuilder::PickLevelResult(glm::vec2 size) {
    engine::DebugGui::BeginVertical();
    // The inner `break` leaves only the loop over levels; this flag ends the outer one too, so one
    // pass adds at most one value. Leaving by `break` rather than `return` still reaches
    // EndVertical, which closes the group opened above.
    bool picked = false;
    for (Location* location : Locations(Any)) {
        if (picked) break;
        for (const LevelComposition& level : location->levels) {
            // Only levels with a stored result get a button. The null test stands first so that
            // the score system is asked about real levels only.
            if (!level.balancing || !ScoreSystem::HasLevelResult(level.balancing)) continue;
            if (BaseCheatManager::Button(ScoreSystem::KeyForLocationAndBalancing(location, level.balancing),
                                         size)) {
                // The record pairs the level with a copy of its result as it is at the click. If
                // none can be read, a default result is used.
                MorvanePlayerData::CheatLevelResultAndBalancing record;
                record.balancing = level.balancing;
                record.result =
                    ScoreSystem::GetLevelResult(level.balancing).value_or(ScoreSystem::LevelResult{});
                buildParameters.emplace_back(record);
                picked = true;
                break;
            }
        }
    }
    engine::DebugGui::EndVertical();
}

// Needs one click only, as the location itself is the value; those that have levels are left out.
void MorvaneCallBuilder::PickLocation(glm::vec2 size) {
    engine::DebugGui::BeginHorizontal();
    if (Location* location = ButtonColumn(Locations(WithoutLevels), size))
        buildParameters.emplace_back(location);
    engine::DebugGui::FlexibleSpace();
    engine::DebugGui::EndHorizontal();
}

// This list is what PickMiniGame offers: a game that is not in the asset gets no button.
void MiniGameCheatList::Describe(engine::FieldVisitor& visitor) {
    SettingsAssetSingleton::Describe(visitor);
    visitor.Field("games", games, 256);
}
#endif
