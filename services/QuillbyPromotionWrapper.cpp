/*
 * Answers the promotion moments in two forms: a callback form that calls back before it returns,
 * and a routine form that passes in a lambda setting a flag and then waits for that flag. As the
 * callback runs at once, the flag is already true when the wait begins, and its loop asks for no
 * further frame.
 */
#include "services/QuillbyPromotionWrapper.h"

#include <memory>

#include "engine/Log.h"
#include "framework/debug/DebugLogger.h"
#include "level/LevelFinishedEventData.h"

namespace {

// Calls back; a missing callback or one that throws is logged as an exception, not passed on.
void TryCallback(const QuillbyPromotionWrapper::Callback& callback) {
    if (!callback) {
        engine::Debug::Log("The promotion callback is missing", engine::LogType::Exception);
        return;
    }
    try {
        callback();
    } catch (const std::exception& e) {
        engine::Debug::Log(e.what(), engine::LogType::Exception);
    }
}

// Takes the pointer by value, so the coroutine owns a share of the flag for as long as it is
// suspended.
engine::Routine WaitForCallback(std::shared_ptr<bool> isDone) {
    while (!*isDone) co_await engine::WaitForNextFrame{};
}

}  // namespace

engine::Routine QuillbyPromotionWrapper::OnLevelFinished(LevelFinishedEventData data) {
    // The flag is shared by the routine and the lambda, so setting it stays valid whichever of the
    // two ends first.
    auto isDone = std::make_shared<bool>(false);
    OnLevelFinished(data, [isDone] { *isDone = true; });
    co_await WaitForCallback(isDone);
}

void QuillbyPromotionWrapper::OnLevelFinished(const LevelFinishedEventData& /*data*/, Callback callback) {
    DebugLogger::Log("OnLevelFinished");
    TryCallback(callback);
}

void QuillbyPromotionWrapper::OnMainMenu(Callback callback) {
    DebugLogger::Log("OnMainMenu");
    TryCallback(callback);
}

engine::Routine QuillbyPromotionWrapper::OnGameEndPreCredits() {
    auto isDone = std::make_shared<bool>(false);
    DebugLogger::Log("OnGameEndPreCredits");
    TryCallback([isDone] { *isDone = true; });
    co_await WaitForCallback(isDone);
}

engine::Routine QuillbyPromotionWrapper::OnGameEndPostCredits() {
    auto isDone = std::make_shared<bool>(false);
    OnGameEndPostCredits([isDone] { *isDone = true; });
    co_await WaitForCallback(isDone);
}

void QuillbyPromotionWrapper::OnGameEndPostCredits(Callback callback) {
    DebugLogger::Log("OnGameEndPostCredits");
    TryCallback(callback);
}
