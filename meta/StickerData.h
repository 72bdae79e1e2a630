#pragma once
#include "engine/Asset.h"

// One sticker of the sticker book.
class StickerData : public engine::Asset {
public:
    const char* TypeName() const override { return "StickerData"; }
};
