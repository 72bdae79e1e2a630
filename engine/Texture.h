#pragma once
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/Color.h"
#include "engine/Rect.h"
#include "engine/TypeInfo.h"

namespace engine {

// An image: its pixel size and, once a picture has been decoded into it, its pixels as RGBA8 for a
// presenter to draw. A texture asset loaded by resource path has a size, and the pixels of the picture
// beside its asset file ("Art/Desk.png" beside "Art/Desk.asset.json") once something reads them: a headless
// run that draws nothing decodes nothing.
class Texture : public Asset {
public:
    ENGINE_TYPE(Texture, Asset)
    void Describe(FieldVisitor& visitor) override;

    // Largest picture side decoded, in pixels (what phone graphics take); larger pictures are refused.
    static constexpr int kMaxSize = 16384;
    // Most pixels one picture may decode to: 4096 x 4096 (64 MB as RGBA8), a full 4K texture, above any
    // phone screen's picture. A picture declaring more is refused before any pixel is decoded.
    static constexpr long long kMaxPixels = 4096LL * 4096LL;

    // Decodes PNG or JPEG bytes: the texture takes the picture's size and pixels. Bad, truncated or too
    // large data writes "Can't decode picture '<source>': <reason>", leaves the texture as it was and
    // answers false.
    bool LoadImage(std::span<const unsigned char> bytes, std::string_view source);

    // Row by row from the bottom row up, so that pixel (x, y) is where a sprite's rect puts it; empty
    // when no picture was decoded.
    const std::vector<Color32>& pixels() const;
    // Makes the texture `width` by `height` pixels of one colour (sides clamped to 0..kMaxSize).
    void Fill(int width, int height, Color32 color);
    // The pixel at (x, y) from the lower-left corner; clear outside the picture.
    Color32 GetPixel(int x, int y) const;

    // The pixels of `area` of `source` (whole pixels, from its lower-left corner) become this texture's.
    // Refused, with an error line naming `what` and the texture left as it was, when the source's pixels
    // are not readable or the area leaves them.
    bool CopyArea(const Texture& source, const Rect& area, std::string_view what);

    // The picture file whose pixels the texture takes when they are first read; a picture that cannot be
    // read or decoded logs its one error line then, and the texture keeps its size without pixels.
    void SetPictureFile(std::filesystem::path file);

    int width = 0;
    int height = 0;
    // Whether the game may read the pixels at run time (CopyArea); a texture's data may clear it.
    bool isReadable = true;

private:
    // Decodes the picture file, once, when one is set.
    void DecodePictureFile() const;

    mutable std::vector<Color32> pixelData;
    mutable std::filesystem::path pictureFile;
};

// A texture a camera draws into (its `targetTexture`) and an interface raw image shows: a size and the bits
// of its depth buffer. Made at run time by its user, who owns it.
class RenderTexture : public Texture {
public:
    ENGINE_TYPE(RenderTexture, Texture)
    RenderTexture() = default;
    RenderTexture(int width, int height, int depth);
    void Describe(FieldVisitor& visitor) override;

    int depth = 0;  // bits of the depth buffer: 0, 16 or 24
};

}  // namespace engine
