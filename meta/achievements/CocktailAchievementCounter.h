#pragma once
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/TypeInfo.h"
#include "stations/CoctailType.h"
#include "stations/DecoButtonType.h"

// In the bar's scenes: turns the first making of each cocktail or decoration kind into
// `cocktailTypeCreatedForFirstTime`, keeping the kinds made so far in "Cocktail_type_created" (each name
// preceded by a comma).
class CocktailAchievementCounter : public engine::Component {
public:
    ENGINE_TYPE(CocktailAchievementCounter, engine::Component)

    void OnEnabled() override;
    void OnDisabled() override;

    static constexpr const char* storeKey = "Cocktail_type_created";
    static const char* KindName(CoctailType type);
    static const char* KindName(DecoButtonType type);

    std::string cocktailTypesStr;

private:
    void OnCocktailCreated(CoctailType type);
    void OnDecoApplied(DecoButtonType type);
    void Made(std::string_view name);
};

// On an object of a cinematic: raises `frogPlumbingPlayed` each time it is switched off.
class FrogTimelineAchievement : public engine::Component {
public:
    ENGINE_TYPE(FrogTimelineAchievement, engine::Component)

    void OnDisabled() override;
};
