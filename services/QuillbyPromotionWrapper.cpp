#include "services/QuillbyPromotionWrapper.h"

#include "engine/RuntimeLocal.h"
#include "level/LevelFinishedEventData.h"
#include "services/publisher/QuillbyEvents.h"

namespace {

struct WrapperState {
    std::unique_ptr<IQuillbyEventHandler> handler = std::make_unique<QuillbyEventsMobile>();
};

// A routine-form request: the plain form with an answer that marks the request done, then the wait.
template <class Request>
engine::Routine Awaited(Request request) {
    auto done = std::make_shared<QuillbyPromotionWrapper::CoCallback>();
    request([done] { done->SetDone(); });
    co_await QuillbyPromotionWrapper::WaitForCallback(done);
}

}  // namespace

IQuillbyEventHandler& QuillbyPromotionWrapper::handler() {
    return *engine::RuntimeLocal<WrapperState>::Get().handler;
}

engine::Routine QuillbyPromotionWrapper::WaitForCallback(std::shared_ptr<CoCallback> callback) {
    while (!callback->isDone) co_await engine::WaitForNextFrame{};
}

engine::Routine QuillbyPromotionWrapper::OnMainMenu() {
    return Awaited([](Callback callback) { OnMainMenu(std::move(callback)); });
}

void QuillbyPromotionWrapper::OnMainMenu(Callback callback) {
    handler().OnMainMenu(std::move(callback));
}

engine::Routine QuillbyPromotionWrapper::OnLevelFinished(LevelFinishedEventData data) {
    return Awaited([data](Callback callback) { OnLevelFinished(data, std::move(callback)); });
}

void QuillbyPromotionWrapper::OnLevelFinished(const LevelFinishedEventData& data, Callback callback) {
    handler().OnLevelFinished(&data, std::move(callback));
}

engine::Routine QuillbyPromotionWrapper::OnGameEndPreCredits() {
    return Awaited([](Callback callback) { OnGameEndPreCredits(std::move(callback)); });
}

void QuillbyPromotionWrapper::OnGameEndPreCredits(Callback callback) {
    handler().OnGameEndPreCredits(std::move(callback));
}

engine::Routine QuillbyPromotionWrapper::OnGameEndPostCredits() {
    return Awaited([](Callback callback) { OnGameEndPostCredits(std::move(callback)); });
}

void QuillbyPromotionWrapper::OnGameEndPostCredits(Callback callback) {
    handler().OnGameEndPostCredits(std::move(callback));
}
