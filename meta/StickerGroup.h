#pragma once
#include "engine/Asset.h"

// A page of stickers of the sticker book.
class StickerGroup : public engine::Asset {
public:
    const char* TypeName() const override { return "StickerGroup"; }
};
