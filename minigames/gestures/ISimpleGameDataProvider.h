#pragma once
#include <vector>

#include "app/data/GestureType.h"

class BaseGesture;

// What the party that starts a simple game supplies: the popup template of each gesture kind, where each
// popup goes, the start and end of the sequence and its shuffled order.
class ISimpleGameDataProvider {
public:
    virtual ~ISimpleGameDataProvider() = default;
    // The sequence is about to start.
    virtual void OnStartGame() = 0;
    // The sequence is done; the quick-action deadline is in level milliseconds.
    virtual void OnEndGame(int quickActionDeadLine) = 0;
    // A popup was opened for the gesture at this position of the play.
    virtual void OnNewGesture(int index, BaseGesture* gesture) = 0;
    // The shuffled order, as indexes into the game's gestures.
    virtual void Randomize(const std::vector<int>& indexes) = 0;
    virtual BaseGesture* GetTemplate(GestureType type) = 0;
    // Whether an open sequence closes unfinished once the shift's service is over; by default it plays on.
    virtual bool ClosesWhenServiceEnds() const { return false; }
    // The sequence was closed unfinished: it earns nothing, and no end of game is told.
    virtual void OnClosedUnfinished() {}
};
