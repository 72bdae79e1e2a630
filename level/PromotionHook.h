#pragma once
#include <functional>

#include "engine/Routine.h"

struct LevelFinishedEventData;

// The publisher layer's promotion hand-offs (QuillbyPromotionWrapper, services/) as the level and the meta
// game reach them: the services fill the slots when they register their types. Each moment in the wrapper's
// two forms, a routine that ends once the publisher has answered and a plain call with the caller's own
// callback. An empty slot hands nothing off: its routine ends at once and its callback runs at once. They
// hold plain functions and no state of a run, so they are process-wide, as the type registry is.
struct PromotionHook {
    using Callback = std::function<void()>;

    engine::Routine (*onLevelFinished)(LevelFinishedEventData data) = nullptr;
    void (*onLevelFinishedThen)(const LevelFinishedEventData& data, Callback callback) = nullptr;
    void (*onMainMenuThen)(Callback callback) = nullptr;
    engine::Routine (*onGameEndPreCredits)() = nullptr;
    void (*onGameEndPostCreditsThen)(Callback callback) = nullptr;

    // The slots in use.
    static PromotionHook& Installed();

    engine::Routine OnLevelFinished(const LevelFinishedEventData& data) const;
    void OnLevelFinished(const LevelFinishedEventData& data, Callback callback) const;
    void OnMainMenu(Callback callback) const;
    engine::Routine OnGameEndPreCredits() const;
    void OnGameEndPostCredits(Callback callback) const;
};
