/*
 * Turns game moments into promotion requests and sees that the caller's callback gets its answer.
 * In the mobile handler the credits and menu moments go through Moment, which wraps Enforce;
 * OnLevelFinished calls Enforce itself because it has an app event to send afterwards. Enforce
 * answers at once or leaves the answer to the close callback. The debug handler skips the SDK and
 * answers directly.
 */
#include "services/publisher/QuillbyEvents.h"

#include <stdexcept>

#include "engine/Log.h"
#include "framework/debug/DebugLogger.h"
#include "level/LevelFinishedEventData.h"
#include "services/publisher/AppEvent.h"
#include "services/publisher/NativeTables.h"
#include "services/publisher/PromotionEvent.h"
#include "services/publisher/QuillbySDK.h"

namespace {

void LogException(const char* what) {
    engine::Debug::Log(what, engine::LogType::Exception);
}

}  // namespace

void QuillbyEventsMobile::TryCallback(const Callback& callback) {
    try {
        // An empty callback takes the same path as one that throws: it ends as a log line.
        if (!callback) throw std::invalid_argument("The promotion callback is missing");
        callback();
    } catch (const std::exception& e) {
        LogException(e.what());
    } catch (...) {
        LogException("The promotion callback threw");
    }
}

// The callback is copied into the close handler, not moved, because the immediate answer below
// still needs it. On Success only the close handler answers; on another result only the last line
// does.
void QuillbyEventsMobile::Enforce(const qbsdk::PromotionEvent& promotionEvent, Callback callback) {
    qbsdk::QuillbySDK::StartForGame();
    const qbsdk::ResultCode result =
        qbsdk::Promotion::enforce(promotionEvent, [callback] { TryCallback(callback); });
    // Anything but Success: no promotion is shown, so the answer comes at once.
    if (result != qbsdk::ResultCode::Success) TryCallback(callback);
}

void QuillbyEventsMobile::Moment(const qbsdk::PromotionEvent& promotionEvent, Callback callback) {
    try {
        // Passed as a copy, so that the handler below still has a callback to answer with.
        // TryCallback lets nothing thrown by the callback out, so an exception arriving here was
        // raised before the answer was given.
        Enforce(promotionEvent, callback);
    } catch (const std::exception& e) {
        LogException(e.what());
        TryCallback(callback);
    }
}

void QuillbyEventsMobile::OnGameEndPostCredits(Callback callback) {
    Moment(qbsdk::PromotionEvent::GameEndPostCredits(), std::move(callback));
}

void QuillbyEventsMobile::OnGameEndPreCredits(Callback callback) {
    Moment(qbsdk::PromotionEvent::GameEndPreCredits(), std::move(callback));
}

void QuillbyEventsMobile::OnMainMenu(Callback callback) {
    Moment(qbsdk::PromotionEvent::MainMenu(), std::move(callback));
}

void QuillbyEventsMobile::OnLevelFinished(const LevelFinishedEventData* data, Callback callback) {
    bool handedOver = false;  // from then on the request is answered (or will be, at the close)
    try {
        // Null data is logged and answered like other failures, with no request made and no event
        // tracked.
        if (!data) throw std::invalid_argument("The level data of the promotion request is missing");
        Enforce(data->won ? qbsdk::PromotionEvent::LevelEndWon(data->level)
                          : qbsdk::PromotionEvent::LevelEndLost(data->level),
                callback);
        handedOver = true;
        // Comes after the request, and for lost levels as well as won ones.
        qbsdk::AppEventTracker::trackEvent(
            qbsdk::AppEvent::LevelCompleted(data->level, data->stars, data->isMouseCollected));
    } catch (const std::exception& e) {
        LogException(e.what());
        // A failure of the app event after the hand-over must not answer the caller a second time.
        if (!handedOver) TryCallback(callback);
    }
}

void QuillbyEventsDebug::OnGameEndPostCredits(Callback callback) {
    DebugLogger::Log("OnGameEndPostCredits");
    TryCallback(callback);
}

void QuillbyEventsDebug::OnGameEndPreCredits(Callback callback) {
    DebugLogger::Log("OnGameEndPreCredits");
    TryCallback(callback);
}

// The data is not looked at, so null is accepted here without a log entry.
void QuillbyEventsDebug::OnLevelFinished(const LevelFinishedEventData* /*data*/, Callback callback) {
    DebugLogger::Log("OnLevelFinished");
    TryCallback(callback);
}

void QuillbyEventsDebug::OnMainMenu(Callback callback) {
    DebugLogger::Log("OnMainMenu");
    TryCallback(callback);
}
