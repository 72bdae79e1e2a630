#pragma once
// Forward declarations of this folder's types, for headers that only pass them by pointer.

namespace Achievements {
class AchievementDefinition;
}
class SmcTier;
class StickerData;
class StickerGroup;
