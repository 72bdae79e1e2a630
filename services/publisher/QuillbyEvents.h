#pragma once
#include <functional>

struct LevelFinishedEventData;

namespace qbsdk {
class PromotionEvent;
}

// A promotion handler: answers each moment through its callback, at once or once a shown promotion has
// closed. A callback is the answer; it runs on the main thread.
class IQuillbyEventHandler {
public:
    using Callback = std::function<void()>;
    virtual ~IQuillbyEventHandler() = default;
    virtual void OnGameEndPostCredits(Callback callback) = 0;
    virtual void OnGameEndPreCredits(Callback callback) = 0;
    virtual void OnLevelFinished(const LevelFinishedEventData* data, Callback callback) = 0;
    virtual void OnMainMenu(Callback callback) = 0;
};

// The handler in use: asks the publisher SDK for a promotion at each moment and answers when none is
// shown or the shown one has closed; at a level's end it also tracks "levelCompleted". It never fails its
// caller: every exception is logged and answered.
class QuillbyEventsMobile : public IQuillbyEventHandler {
public:
    void OnGameEndPostCredits(Callback callback) override;
    void OnGameEndPreCredits(Callback callback) override;
    void OnLevelFinished(const LevelFinishedEventData* data, Callback callback) override;
    void OnMainMenu(Callback callback) override;

    void Enforce(const qbsdk::PromotionEvent& promotionEvent, Callback callback);
    // Calls back; a missing callback, or one that throws, is logged as an exception and not passed on.
    static void TryCallback(const Callback& callback);

private:
    void Moment(const qbsdk::PromotionEvent& promotionEvent, Callback callback);
};

// A handler that only writes each moment's name as a debug line and answers at once.
class QuillbyEventsDebug : public IQuillbyEventHandler {
public:
    void OnGameEndPostCredits(Callback callback) override;
    void OnGameEndPreCredits(Callback callback) override;
    void OnLevelFinished(const LevelFinishedEventData* data, Callback callback) override;
    void OnMainMenu(Callback callback) override;

    static void TryCallback(const Callback& callback) { QuillbyEventsMobile::TryCallback(callback); }
};
