/*
 * Describes a moment as a plain value: a type, a win or loss status and a level. The static
 * factories pair these up, so that callers need not pick a status themselves. Such a value is
 * built at the moment and handed to Promotion::enforce.
 */
#pragma once
#include <cstdint>

#include "level/Level.h"

namespace qbsdk {

// A moment at which the publisher may show a promotion.
class PromotionEvent {
public:
    // The numbers are explicit and 3 has no enumerator, so MapScene is 6 and not 5.
    enum class PromotionEventType : uint8_t {
        Unknown = 0,
        GameEndPreCredits = 1,
        GameEndPostCredits = 2,
        EndOfLevel = 4,
        MainMenu = 5,
        MapScene = 6,
    };
    enum class LevelStatus : uint8_t { Unknown = 0, Won = 1, Lost = 2 };

    // A moment without a level: status Unknown, level 0, 0, Unknown.
    explicit PromotionEvent(PromotionEventType type) : type(type) {}
    PromotionEvent(PromotionEventType type, LevelStatus status, const Level& level)
        : type(type), status(status), level(level) {}

    static PromotionEvent GameEndPreCredits() {
        return PromotionEvent(PromotionEventType::GameEndPreCredits);
    }
    static PromotionEvent GameEndPostCredits() {
        return PromotionEvent(PromotionEventType::GameEndPostCredits);
    }
    static PromotionEvent MainMenu() { return PromotionEvent(PromotionEventType::MainMenu); }
    static PromotionEvent MapScene() { return PromotionEvent(PromotionEventType::MapScene); }
    // Both level-end factories use EndOfLevel; only the status tells a win from a loss.
    static PromotionEvent LevelEndWon(const Level& level) {
        return PromotionEvent(PromotionEventType::EndOfLevel, LevelStatus::Won, level);
    }
    static PromotionEvent LevelEndLost(const Level& level) {
        return PromotionEvent(PromotionEventType::EndOfLevel, LevelStatus::Lost, level);
    }

    PromotionEventType type;
    LevelStatus status = LevelStatus::Unknown;
    // Held by value: the event keeps its own copy of the level it was built with.
    Level level;
};

}  // namespace qbsdk
