/*
 * Keeps the sticker book's state in the player data under keys built from each sticker's asset
 * name, and reads groups and colours from the settings asset. The operations are static and
 * null-tolerant: a null sticker is ignored or counts as not bought and not placed. The writing
 * ones for stickers save first and then raise stickerDataChanged, so a listener that reads back
 * sees the new state. Without a settings asset the lists are empty and the book is white.
 */
#include "meta/stickers/StickerManager.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/PlayerData.h"
#include "meta/stickers/StickerData.h"
#include "meta/stickers/StickerGroup.h"

namespace {
constexpr const char* kBookColorKey = "BookColorIndex";

// The asset name is the whole identity: a sticker named "Cat" is stored as "Cat_purchased" and
// "Cat_placed". Renaming the asset therefore loses what players have stored for it.
std::string PurchasedKey(const StickerData* data) {
    return data->GetName() + "_purchased";
}
std::string PlacedKey(const StickerData* data) {
    return data->GetName() + "_placed";
}
// Asks HasAsset first, so the static operations can answer with a fallback when there is no
// settings asset.
StickerManager* Manager() {
    return StickerManager::HasAsset() ? StickerManager::Instance() : nullptr;
}
}  // namespace

void StickerData::Describe(engine::FieldVisitor& v) {
    Asset::Describe(v);
    v.Field("StickerImage", StickerImage);
    v.Field("diamondPrice", diamondPrice);
    v.Field("starsRequired", starsRequired);
}

void StickerGroup::Describe(engine::FieldVisitor& v) {
    Asset::Describe(v);
    v.Field("displayName", displayName);
    v.Field("thumbnail", thumbnail);
    v.Field("stickers", stickers);
}

void StickerManager::StickerPosition::Describe(engine::FieldVisitor& v) {
    v.Field("position_x", position_x);
    v.Field("position_y", position_y);
    v.Field("position_z", position_z);
    v.Field("zValue", zValue);
}

void StickerManager::Describe(engine::FieldVisitor& v) {
    SettingsAssetSingleton::Describe(v);
    v.Field("groups", groups);
    v.Field("bookColors", bookColors);
}

// Walks the groups in their order and each group's stickers in theirs, passing over null entries.
// A sticker listed in two groups is returned twice.
std::vector<StickerData*> StickerManager::AllStickers(bool purchasedOnly) {
    std::vector<StickerData*> all;
    if (const StickerManager* manager = Manager())
        for (const StickerGroup* group : manager->groups)
            if (group != nullptr)
                for (StickerData* sticker : group->stickers)
                    if (sticker != nullptr && (!purchasedOnly || HasPurchasedSticker(sticker)))
                        all.push_back(sticker);
    return all;
}

// Only the exact value 1 counts as bought; an absent key reads as 0.
bool StickerManager::HasPurchasedSticker(const StickerData* data) {
    return data != nullptr && KTN::PlayerData::LoadInt(PurchasedKey(data), 0) == 1;
}

// Records the purchase only: neither diamondPrice nor starsRequired is checked or charged here, so
// the caller has to do that first.
void StickerManager::PurchaseSticker(StickerData* data) {
    if (data == nullptr) return;
    KTN::PlayerData::SaveInt(PurchasedKey(data), 1);
    KTN::GameEventSystem::Events().stickerDataChanged.Invoke(data);
    KTN::GameEventSystem::Events().stickerBought.Invoke(data);
}

// Looks only for the key, so a sticker with an unreadable record still counts as placed while
// GetStickerPosition gives none.
bool StickerManager::IsPlaced(const StickerData* data) {
    return data != nullptr && KTN::PlayerData::HasKey(PlacedKey(data));
}

std::optional<StickerManager::StickerPosition> StickerManager::GetStickerPosition(const StickerData* data) {
    if (data == nullptr) return std::nullopt;
    // A record no valid stored spot gives: what LoadObject answers when the stored value is unusable.
    StickerPosition unusable({0.0f, 0.0f, -1.0f}, std::numeric_limits<int>::min());
    const StickerPosition loaded = KTN::PlayerData::LoadObject(PlacedKey(data), unusable);
    // The depth order alone tells the fallback from a real record, so the lowest int must not be
    // used as a zValue when placing a sticker.
    if (loaded.zValue == unusable.zValue) return std::nullopt;
    const glm::vec3 at = loaded.Position();
    // A NaN or infinite coordinate would spread through whatever is computed from the spot, so it
    // is stopped here.
    if (!std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(at.z)) {
        engine::Debug::LogError("Stickers: " + PlacedKey(data) +
                                " holds no finite spot; a new one is chosen");
        return std::nullopt;
    }
    return loaded;
}

void StickerManager::PlaceSticker(StickerData* data, StickerPosition position) {
    if (data == nullptr) return;
    KTN::PlayerData::SaveObject(PlacedKey(data), position);
    KTN::GameEventSystem::Events().stickerDataChanged.Invoke(data);
}

void StickerManager::RemoveSticker(StickerData* data) {
    if (data == nullptr) return;
    KTN::PlayerData::Delete(PlacedKey(data));
    KTN::GameEventSystem::Events().stickerDataChanged.Invoke(data);
}

void StickerManager::SaveBookColor(engine::Color color) {
    int index = -1;
    if (const StickerManager* manager = Manager())
        for (size_t i = 0; i < manager->bookColors.size(); ++i)
            if (manager->bookColors[i] == color) {
                index = static_cast<int>(i);
                break;
            }
    KTN::PlayerData::SaveInt(kBookColorKey, index);
}

// With four colours the valid indices are 0 to 3. A profile with no stored index gets colour 0
// without an error line, while the -1 that SaveBookColor writes for an unlisted colour takes the
// error path.
engine::Color StickerManager::GetBookColor() {
    const StickerManager* manager = Manager();
    if (manager == nullptr || manager->bookColors.empty()) return engine::Color::white;
    const int index = KTN::PlayerData::LoadInt(kBookColorKey, 0);
    if (index < 0 || index >= static_cast<int>(manager->bookColors.size())) {
        engine::Debug::LogError(
            "Stickers: " + std::string(kBookColorKey) + " holds " + std::to_string(index) + ", outside the " +
            std::to_string(manager->bookColors.size()) + " book colours; colour 0 is used");
        return manager->bookColors[0];
    }
    return manager->bookColors[static_cast<size_t>(index)];
}

// Draws a group first and a sticker inside it second, so a sticker's chance depends on the size of
// its group. Drawing a null or empty group gives null; there is no second draw.
StickerData* StickerManager::AnySticker() {
    const StickerManager* manager = Manager();
    if (manager == nullptr || manager->groups.empty()) return nullptr;
    engine::Random& random = engine::Random::Current();
    const StickerGroup* group = manager->groups[random.Index(manager->groups.size())];
    if (group == nullptr || group->stickers.empty()) return nullptr;
    return group->stickers[random.Index(group->stickers.size())];
}
