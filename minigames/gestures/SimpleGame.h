#pragma once
#include <vector>

#include "app/data/GestureParameters.h"
#include "engine/TypeDescription.h"
#include "engine/TypeInfo.h"
#include "minigames/core/ResultGame.h"

class ISimpleGameDataProvider;
class SimpleGameRunner;

// A simple game definition: a sequence of gesture popups played one after the other.
class SimpleGame : public ResultGame {
public:
    ENGINE_TYPE(SimpleGame, ResultGame)
#if GAME_DEVELOPMENT
    static void Reflect(engine::Reflection<SimpleGame>& r);
#endif
    // Checks the gestures when read: one error line per fault, naming the asset and the gesture.
    void Describe(engine::FieldVisitor& visitor) override;
    // The game parameters' simple-game gain.
    int GetMaxMoodGain() const override;

    // A runner on a new object "SG_" + the asset's name, after the provider heard of the start; none when
    // the sequence ended at once.
    SimpleGameRunner* Play(ISimpleGameDataProvider* dataProvider);
    // Every gesture popup of the scene finishes at once (a debug command).
    static void FinishSimpleGame();

    // Level ms: a sequence finished within this time after its start is a quick action.
    int quickActionTime = 4000;
    bool Randomize = false;
    std::vector<GestureParameters> gesturesParameters;
    // The order of the current play, rebuilt at each start.
    std::vector<GestureParameters> inGameGesturesParameters;

private:
    void CheckRead();
};
