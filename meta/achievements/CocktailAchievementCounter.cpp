/*
 * Turns bar events into a one-time signal per cocktail or decoration kind. Both event handlers
 * convert their enum value to a name and pass it to one shared path, which checks the cached list,
 * appends the name to the stored list and raises the event. The cache is filled from the player
 * data on enabling, so kinds made in earlier sessions are not signalled again.
 */
#include "meta/achievements/CocktailAchievementCounter.h"

#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/PlayerData.h"

namespace {

// Whether the comma-separated list holds exactly this name: "Lime" is not found in ",GreenLime".
bool ListHolds(std::string_view list, std::string_view name) {
    // The leading comma of the stored text gives an empty first entry: for ",GreenLime" the first
    // pass compares "", then start becomes 1 and the second compares "GreenLime".
    size_t start = 0;
    while (start <= list.size()) {
        const size_t comma = list.find(',', start);
        const size_t end = comma == std::string_view::npos ? list.size() : comma;
        if (list.substr(start, end - start) == name) return true;
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return false;
}

}  // namespace

// These names are what the player data stores, so a changed spelling would make a kind already
// made count as new.
const char* CocktailAchievementCounter::KindName(CoctailType type) {
    switch (type) {
        case CoctailType::GreenLime:
            return "GreenLime";
        case CoctailType::RedIce:
            return "RedIce";
        case CoctailType::SingleColorGlass1:
            return "SingleColorGlass1";
        case CoctailType::SingleColorGlass2:
            return "SingleColorGlass2";
    }
    // Values outside the enum share this name, so together they count as one kind.
    return "Unknown";
}

const char* CocktailAchievementCounter::KindName(DecoButtonType type) {
    switch (type) {
        case DecoButtonType::Lime:
            return "Lime";
        case DecoButtonType::Umbrella:
            return "Umbrella";
        case DecoButtonType::Cherry:
            return "Cherry";
        case DecoButtonType::Mint:
            return "Mint";
        case DecoButtonType::Orange:
            return "Orange";
        case DecoButtonType::Strawberry:
            return "Strawberry";
        case DecoButtonType::Pineapple:
            return "Pineapple";
        case DecoButtonType::Twist:
            return "Twist";
    }
    return "Unknown";
}

void CocktailAchievementCounter::OnEnabled() {
    {
        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = context;
        events.cocktailCreated.AddListener(
            KTN::Listener::Of(this, &CocktailAchievementCounter::OnCocktailCreated));
        events.decoApplied.AddListener(KTN::Listener::Of(this, &CocktailAchievementCounter::OnDecoApplied));
    }
    cocktailTypesStr = KTN::PlayerData::LoadString(storeKey, "");
}

void CocktailAchievementCounter::OnDisabled() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void CocktailAchievementCounter::OnCocktailCreated(CoctailType type) {
    Made(KindName(type));
}

void CocktailAchievementCounter::OnDecoApplied(DecoButtonType type) {
    Made(KindName(type));
}

void CocktailAchievementCounter::Made(std::string_view name) {
    // Whole names only, and the cache follows what is stored, so each kind counts once.
    if (ListHolds(cocktailTypesStr, name)) return;
    // The first kind gives ",GreenLime", the next ",GreenLime,Lime".
    const std::string stored = KTN::PlayerData::LoadString(storeKey, "") + "," + std::string(name);
    KTN::PlayerData::SaveString(storeKey, stored);
    cocktailTypesStr = stored;
    // Raised after the store and the cache are updated, so a listener that reads either one finds
    // the new kind there.
    KTN::GameEventSystem::Events().cocktailTypeCreatedForFirstTime.Invoke();
}

void FrogTimelineAchievement::OnDisabled() {
    KTN::GameEventSystem::Events().frogPlumbingPlayed.Invoke();
}
