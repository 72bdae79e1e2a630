#pragma once
// Development builds only: the game's parameter entry for cheats that take its own assets.
#if GAME_DEVELOPMENT
#include <memory>
#include <vector>

#include "framework/SettingsAssetSingleton.h"
#include "tools/CheatSettings.h"

class Location;
class MiniGame;

// The game's call builder: buttons to pick a luggage, a level, a minigame, a simple game, a stored level
// result or a location; every other type goes to the framework's number and text fields.
class MorvaneCallBuilder : public KTN::CallBuilder {
public:
    using KTN::CallBuilder::CallBuilder;

    bool GetParameterOfType(const std::type_info& type, glm::vec2 size, const std::string& name) override;

    // The location chosen in the first column of the level picker, or none.
    Location* currentLocation = nullptr;

private:
    void PickLuggage(glm::vec2 size);
    void PickLevel(glm::vec2 size);
    void PickMiniGame(glm::vec2 size);
    void PickSimpleGame(glm::vec2 size);
    void PickLevelResult(glm::vec2 size);
    void PickLocation(glm::vec2 size);
};

// The minigames the cheat menu's minigame picker offers (settings asset "MiniGameCheatList").
class MiniGameCheatList : public KTN::SettingsAssetSingleton<MiniGameCheatList> {
public:
    ENGINE_TYPE(MiniGameCheatList, KTN::SettingsAssetSingleton<MiniGameCheatList>)
    void Describe(engine::FieldVisitor& visitor) override;

    std::vector<MiniGame*> games;
};
#endif
