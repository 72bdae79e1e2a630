#pragma once
#include "level/ScoreSystem.h"

class LevelBalancing;
namespace engine {
template <class T>
struct Reflection;
}  // namespace engine

// The names of the stored money and diamond keys, and a cheat step that clears one level's progress.
class MorvanePlayerData {
public:
    static constexpr const char* playerMoneyKeyName = "PlayerMoney";
    static constexpr const char* playerDiamondsKeyName = "PlayerDiamonds";
    // Prefixes of per-level keys, followed by the level balancing's asset name: stars already paid out in
    // money, hidden-mouse finds, diamonds earned.
    static constexpr const char* playerMoneyPerBalancingKey = "BalanceMoney_";
    static constexpr const char* playerFrogKey = "BalanceFrog_";
    static constexpr const char* playerDiamondPerBalancingKey = "BalanceDiamond_";

#if GAME_DEVELOPMENT
    static void Reflect(engine::Reflection<MorvanePlayerData>& r);

    // The value of the cheat menu's level-result picker: a level with a stored result, and that result.
    struct CheatLevelResultAndBalancing {
        LevelBalancing* balancing = nullptr;
        ScoreSystem::LevelResult result;
    };

    // Clears the stored data of the record's level (for the cheat tools).
    static void DeleteProgress(const CheatLevelResultAndBalancing& aResult);
#endif
};
