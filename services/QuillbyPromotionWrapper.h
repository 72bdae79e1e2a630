#pragma once
#include <functional>

#include "engine/Routine.h"

struct LevelFinishedEventData;

// The promotion hand-offs of the publisher layer. Until the publisher SDK is in, the handler answers at
// once, as the debug handler does: it writes the moment's name as a debug line and calls back.
class QuillbyPromotionWrapper {
public:
    using Callback = std::function<void()>;

    // Ends once the handler has answered the level-finished moment.
    static engine::Routine OnLevelFinished(LevelFinishedEventData data);
    // Hands the moment to the handler with the caller's own callback.
    static void OnLevelFinished(const LevelFinishedEventData& data, Callback callback);
    // The main menu's moment: handed over with the caller's callback.
    static void OnMainMenu(Callback callback);
    // The end-of-game credits' moments; each ends once the handler has answered.
    static engine::Routine OnGameEndPreCredits();
    static engine::Routine OnGameEndPostCredits();
    static void OnGameEndPostCredits(Callback callback);
};
