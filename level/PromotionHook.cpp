/*
 * Each hand-off reads its slot at the moment of the call, so a slot filled later takes effect from
 * the next call on.
 */
#include "level/PromotionHook.h"

#include "level/LevelFinishedEventData.h"

namespace {
// An empty slot: the caller goes on at once.
void Answer(const PromotionHook::Callback& callback) {
    // Calling an empty std::function throws, so a caller may pass no callback at all.
    if (callback) callback();
}
}  // namespace

PromotionHook& PromotionHook::Installed() {
    static PromotionHook hook;
    return hook;
}

// The slot takes the data by value, so a routine it returns need not rely on the caller's
// reference while it waits.
engine::Routine PromotionHook::OnLevelFinished(const LevelFinishedEventData& data) const {
    return onLevelFinished ? onLevelFinished(data) : engine::Routine();
}

void PromotionHook::OnLevelFinished(const LevelFinishedEventData& data, Callback callback) const {
    if (onLevelFinishedThen)
        onLevelFinishedThen(data, std::move(callback));
    else
        Answer(callback);
}

void PromotionHook::OnMainMenu(Callback callback) const {
    if (onMainMenuThen)
        onMainMenuThen(std::move(callback));
    else
        Answer(callback);
}

engine::Routine PromotionHook::OnGameEndPreCredits() const {
    return onGameEndPreCredits ? onGameEndPreCredits() : engine::Routine();
}

void PromotionHook::OnGameEndPostCredits(Callback callback) const {
    if (onGameEndPostCreditsThen)
        onGameEndPostCreditsThen(std::move(callback));
    else
        Answer(callback);
}
