#pragma once
#include "engine/Asset.h"
#include "engine/TypeInfo.h"

// A page of stickers of the sticker book.
class StickerGroup : public engine::Asset {
public:
    ENGINE_TYPE(StickerGroup, engine::Asset)
};
