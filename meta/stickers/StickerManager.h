#pragma once
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "engine/Color.h"
#include "engine/TypeInfo.h"
#include "framework/SettingsAssetSingleton.h"

class StickerData;
class StickerGroup;

// The sticker book's settings: the groups in display order and the book's colours. The sticker operations
// are class-wide and store per profile: "<sticker>_purchased" (1 once bought), "<sticker>_placed" (the spot
// on the book, a checked record, present while the sticker is on the book) and "BookColorIndex".
class StickerManager : public KTN::SettingsAssetSingleton<StickerManager> {
public:
    ENGINE_TYPE(StickerManager, KTN::SettingsAssetSingleton<StickerManager>)
    static constexpr KTN::ScriptableSingletonFolderAttribute<StickerManager> scriptableSingletonFolder{
        "Parameters"};
    void Describe(engine::FieldVisitor& visitor) override;

    // A sticker's spot on the book: its local position and a depth order. (-1, 0, 0) marks a sticker on the
    // book whose spot is still to be chosen.
    struct StickerPosition {
        float position_x = 0.0f;
        float position_y = 0.0f;
        float position_z = 0.0f;
        int zValue = 0;

        StickerPosition() = default;
        StickerPosition(glm::vec3 position, int z)
            : position_x(position.x), position_y(position.y), position_z(position.z), zValue(z) {}
        glm::vec3 Position() const { return {position_x, position_y, position_z}; }
        bool IsUnplaced() const { return Position() == glm::vec3(-1.0f, 0.0f, 0.0f); }
        void Describe(engine::FieldVisitor& visitor);
        const char* TypeName() const { return "StickerPosition"; }
    };

    static std::vector<StickerData*> AllStickers(bool purchasedOnly);
    static bool HasPurchasedSticker(const StickerData* data);
    static void PurchaseSticker(StickerData* data);
    static bool IsPlaced(const StickerData* data);
    // The stored spot; none when it is missing, damaged, of another type or not a finite position (those
    // with an error line).
    static std::optional<StickerPosition> GetStickerPosition(const StickerData* data);
    static void PlaceSticker(StickerData* data, StickerPosition position);
    static void RemoveSticker(StickerData* data);
    // Stores the colour's index in bookColors (-1 when it is not in the list).
    static void SaveBookColor(engine::Color color);
    // The colour at the stored index; an index outside the list reads as colour 0, with an error line.
    static engine::Color GetBookColor();
    // A random sticker of a random group; none without stickers.
    static StickerData* AnySticker();

    std::vector<StickerGroup*> groups;
    std::vector<engine::Color> bookColors;
};
