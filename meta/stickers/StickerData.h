#pragma once
#include "engine/Asset.h"
#include "engine/TypeInfo.h"

namespace engine {
class Sprite;
}

// One sticker of the sticker book: its picture, its price in diamonds and the stars it needs. The asset's
// name identifies it in the stored keys.
class StickerData : public engine::Asset {
public:
    ENGINE_TYPE(StickerData, engine::Asset)
    void Describe(engine::FieldVisitor& visitor) override;

    engine::Sprite* StickerImage = nullptr;
    int diamondPrice = 0;
    int starsRequired = 0;
};
