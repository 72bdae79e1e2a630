#pragma once
#include <cstddef>

// Bounds of the numbers in settings assets that size memory or time. A value read outside its bounds is
// refused with an error line naming the asset and the field, and the field keeps its default.
namespace ContentBounds {

// A shift's length and any wait that can last as long as one (a customer's patience, a service): one hour
// of level time. The demo's shift is two minutes; a longer bound only lets a typo stall a run for days.
inline constexpr int kMaxShiftMs = 60 * 60 * 1000;
// One animation, delay or travel inside a shift: one minute. The content's longest is ten seconds.
inline constexpr int kMaxStepMs = 60 * 1000;
// Slots of the hero's tray: one row on a phone screen; the content has trays of 3 to 6 slots.
inline constexpr int kMaxTraySize = 16;
// Repeats of one effect (blinks, flashes): each is a step of a routine.
inline constexpr int kMaxRepeats = 100;
// Customers of one level's list: a shift has tens (the demo's ten); each one present is a character that
// costs every frame, so a list of a hundred thousand would take hours of frames to play.
inline constexpr size_t kMaxCustomers = 1000;
// Objects, marks or cells of one minigame's layout: a phone screen shows tens at most.
inline constexpr size_t kMaxMinigameItems = 64;
// A level's number within its location: a story has hundreds of levels at most.
inline constexpr int kMaxLevelNumber = 100000;
// A price in money or diamonds, and any reward counted into the player's money or likes: far above what a
// player can earn, far below where the stored sums overflow.
inline constexpr int kMaxPrice = 100000000;
// Items of the upgrade shop: a shop screen lists tens. Buying or applying each one stores a value of its
// own, so the bound also bounds what one shop visit writes.
inline constexpr size_t kMaxShopItems = 1000;
// A combo counts checkouts in a row within one shift.
inline constexpr int kMaxCombo = static_cast<int>(kMaxCustomers);

}  // namespace ContentBounds
