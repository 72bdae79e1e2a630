#pragma once
#include "engine/Asset.h"
#include "engine/TypeInfo.h"

// One sticker of the sticker book.
class StickerData : public engine::Asset {
public:
    ENGINE_TYPE(StickerData, engine::Asset)
};
