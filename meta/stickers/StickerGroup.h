/*
 * Data asset for one sticker page: a name, a thumbnail and pointers to its stickers, whose order
 * is the order AllStickers returns.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/TypeInfo.h"

namespace engine {
class Sprite;
}
class StickerData;

// A page of stickers of the sticker book.
class StickerGroup : public engine::Asset {
public:
    ENGINE_TYPE(StickerGroup, engine::Asset)
    void Describe(engine::FieldVisitor& visitor) override;

    std::string displayName;
    engine::Sprite* thumbnail = nullptr;
    std::vector<StickerData*> stickers;
};
