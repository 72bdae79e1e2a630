#pragma once
#include <functional>
#include <memory>

#include "engine/Routine.h"

struct LevelFinishedEventData;
class IQuillbyEventHandler;

// The promotion hand-offs of the publisher layer: each moment in two forms, a routine that ends once the
// handler has answered and a plain call with the caller's own callback. The handler is chosen at the first
// use (the mobile one) and kept for the run.
class QuillbyPromotionWrapper {
public:
    using Callback = std::function<void()>;

    // The answer of one routine-form request.
    struct CoCallback {
        bool isDone = false;
        void SetDone() { isDone = true; }
    };

    static engine::Routine OnMainMenu();
    static void OnMainMenu(Callback callback);
    static engine::Routine OnLevelFinished(LevelFinishedEventData data);
    static void OnLevelFinished(const LevelFinishedEventData& data, Callback callback);
    static engine::Routine OnGameEndPreCredits();
    static void OnGameEndPreCredits(Callback callback);
    static engine::Routine OnGameEndPostCredits();
    static void OnGameEndPostCredits(Callback callback);

    // Tests isDone at once, then once a frame, without limit.
    static engine::Routine WaitForCallback(std::shared_ptr<CoCallback> callback);

    static IQuillbyEventHandler& handler();
};
