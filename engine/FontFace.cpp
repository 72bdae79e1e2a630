/*
 * Opens font files with FreeType and answers measures at size 1 and rendered bitmaps per
 * character. Find looks in a per-runtime cache by name; for a new name Locate gives a path and
 * Open builds the face. Measure, Kerning and Rasterize are const but fill mutable caches on first
 * use. Loads go into the face's single glyph slot, so what one leaves there must be read before
 * the next. References from Measure and Rasterize last as long as the font, since entries are
 * added and never removed.
 */
#include "engine/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <map>

#include "engine/FileRead.h"
#include "engine/LogCheck.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/RuntimeLocal.h"
#include "engine/Text.h"

namespace engine {

namespace fs = std::filesystem;

// The FreeType library and face of one font file, and the file's bytes, which the face reads from.
struct FontFace::Handle {
    std::string bytes;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // The face goes before the library that made it, and `bytes` is destroyed after this body has
    // run, so the memory the face reads from outlives it. Either pointer may still be null when
    // Open stopped halfway.
    ~Handle() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

FontFace::~FontFace() = default;

std::shared_ptr<FontFace> FontFace::Open(const fs::path& path) {
    // Read as every outside file is (a regular file, within its cap); FreeType gets the bytes, never
    // the path.
    FileText read = ReadFile(path, FileLimits::kFont);
    ENGINE_FAIL_IF_V(!read, nullptr, "Font file '" + path.string() + "' " + read.reason);
    std::shared_ptr<FontFace> font(new FontFace());
    font->handle = std::make_unique<Handle>();
    Handle& h = *font->handle;
    // The bytes must be in their final place before the face is made, because FreeType keeps a
    // pointer to them and copies nothing. Changing or moving `bytes` later would leave the face
    // reading freed memory.
    h.bytes = std::move(read.text);
    // The checks run in order and stop at the first failure, so the face is looked at only once it
    // exists. On failure `font` goes out of scope and Handle frees whatever was made. Bitmap-only
    // fonts are turned away because the measures need scalable outlines.
    if (FT_Init_FreeType(&h.library) != 0 ||
        FT_New_Memory_Face(h.library, reinterpret_cast<const FT_Byte*>(h.bytes.data()),
                           static_cast<FT_Long>(h.bytes.size()), 0, &h.face) != 0 ||
        !FT_IS_SCALABLE(h.face)) {
        Debug::LogError("Font file '" + path.string() + "' cannot be read");
        return nullptr;
    }
    // Load passes Unicode code points to FT_Get_Char_Index, which looks them up in the selected
    // charmap.
    FT_Select_Charmap(h.face, FT_ENCODING_UNICODE);
    font->file = path;
    font->family = h.face->family_name ? h.face->family_name : "";
    // Every measure is divided by this, so it is kept at 1 or more. With 2048 units to the em, an
    // ascender of 1536 gives an ascent of 0.75.
    font->unitsPerEm = h.face->units_per_EM > 0 ? h.face->units_per_EM : 1;
    const float em = static_cast<float>(font->unitsPerEm);
    font->ascent = static_cast<float>(h.face->ascender) / em;
    font->descent = static_cast<float>(h.face->descender) / em;
    font->lineHeight = static_cast<float>(h.face->height) / em;
    font->hasKerning = FT_HAS_KERNING(h.face);
    // Sized once here and never again, so references into `ascii` that Measure hands out are not
    // moved.
    font->ascii.resize(128);
    font->asciiLoaded.assign(128, false);
    return font;
}

namespace {
struct FontCache {
    std::map<std::string, std::shared_ptr<FontFace>, std::less<>> byName;
};

// The file of a font name: inside <content>/Fonts (no absolute path, no "..", no link out of it), or, for
// a bare file name not there, the first regular file of that name under the system's font folder. Empty
// when there is none; `refused` when the name was refused (its error line written).
fs::path Locate(std::string_view fileName, bool& refused) {
    const fs::path given(fileName);
    std::error_code error;
    refused = false;
    if (given.empty()) return {};
    if (Runtime* runtime = Runtime::TryCurrent(); runtime && !runtime->GetResources().ContentDir().empty()) {
        auto local = ContentFile(runtime->GetResources().ContentDir() / "Fonts", fileName, "", "Font file");
        if (!local) {
            refused = true;
            return {};
        }
        // A name that is allowed but has no file in the content folder is no refusal: it goes on
        // to the system folder below.
        if (fs::exists(*local, error)) return *local;
    } else if (given.is_absolute() || given.has_root_name() || given.has_root_directory()) {
        Debug::LogError("Font file '" + std::string(fileName) + "' is absolute; refused");
        refused = true;
        return {};
    }
    // Only a bare file name is looked for in the system folder; a relative path with folders ends
    // here as not found.
    if (given.has_parent_path()) return {};
    const fs::path system = "/usr/share/fonts";
    // The error_code forms end the search on a failure instead of throwing. The order of a
    // directory walk is unspecified, so with two files of one name either may be taken.
    for (fs::recursive_directory_iterator it(system, error), end; !error && it != end; it.increment(error))
        if (it->path().filename() == given && it->is_regular_file(error)) return it->path();
    return {};
}
}  // namespace

// Keeps failures too: a name that was refused, not found or unreadable is stored as null, so its
// error line is written once per runtime and the disk is not searched again.
std::shared_ptr<FontFace> FontFace::Find(std::string_view fileName) {
    FontCache& cache = RuntimeLocal<FontCache>::Get();
    if (auto it = cache.byName.find(fileName); it != cache.byName.end()) return it->second;
    bool refused = false;
    const fs::path path = Locate(fileName, refused);
    std::shared_ptr<FontFace> font;
    // An empty path is reported here only when Locate did not refuse the name, and Open reports
    // its own failures, so each failed name gets one line.
    if (!path.empty())
        font = Open(path);
    else if (!refused)
        Debug::LogError("Font file '" + std::string(fileName) + "' not found");
    cache.byName.emplace(std::string(fileName), font);
    return font;
}

// The raw pointer outlives the temporary shared_ptr because the cache holds its own reference.
const FontFace* FontFace::Default() {
    return Find(kDefaultFile).get();
}

const FontFace* FontFace::ForText(const FontAsset* asset) {
    const FontFace* face = asset ? asset->Face() : nullptr;
    return face ? face : Default();
}

// Loads unscaled, so the advance comes in design units: 1024 at 2048 units to the em becomes 0.5.
// A character without a glyph gets index 0, the missing-glyph box; a failed load leaves the
// advance at 0.
FontFace::Glyph FontFace::Load(char32_t character) const {
    FT_Face face = handle->face;
    Glyph glyph;
    glyph.glyph = FT_Get_Char_Index(face, character);
    if (FT_Load_Glyph(face, glyph.glyph, FT_LOAD_NO_SCALE) == 0)
        glyph.advance = static_cast<float>(face->glyph->advance.x) / static_cast<float>(unitsPerEm);
    return glyph;
}

const FontFace::Glyph& FontFace::Measure(char32_t character) const {
    if (character < 128) {
        if (!asciiLoaded[character]) {
            ascii[character] = Load(character);
            asciiLoaded[character] = true;
        }
        return ascii[character];
    }
    auto it = others.find(character);
    // References to an unordered_map's elements survive a rehash, so adding characters does not
    // disturb those returned earlier.
    if (it == others.end()) it = others.emplace(character, Load(character)).first;
    return it->second;
}

float FontFace::Kerning(char32_t left, char32_t right) const {
    if (!hasKerning) return 0.0f;
    const unsigned a = Measure(left).glyph, b = Measure(right).glyph;
    // The missing-glyph box takes no part in kerning.
    if (a == 0 || b == 0) return 0.0f;
    // The left glyph fills the high 32 bits and the right one the low, so the pair (3, 5) and the
    // pair (5, 3) have separate entries.
    const unsigned long long key = (static_cast<unsigned long long>(a) << 32) | b;
    auto it = kerning.find(key);
    if (it != kerning.end()) return it->second;
    FT_Vector delta{0, 0};
    FT_Get_Kerning(handle->face, a, b, FT_KERNING_UNSCALED, &delta);
    const float value = static_cast<float>(delta.x) / static_cast<float>(unitsPerEm);
    kerning.emplace(key, value);
    return value;
}

const FontFace::GlyphBitmap& FontFace::Rasterize(char32_t character, int pixelSize) const {
    // Clamped before the key is built, so sizes 5000 and 1024 share one entry.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    const unsigned long long key = (static_cast<unsigned long long>(pixelSize) << 32) | character;
    auto it = bitmaps.find(key);
    if (it != bitmaps.end()) return it->second;
    GlyphBitmap bitmap;
    FT_Face face = handle->face;
    // Measure may itself load a glyph into the face's slot, so it has to come before the rendering
    // load.
    const unsigned index = Measure(character).glyph;
    // If a step fails, the bitmap stays empty, 0 by 0, and is stored like any other, so it is not
    // tried again.
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) == 0 &&
        FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) == 0 &&
        face->glyph->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
        const FT_Bitmap& source = face->glyph->bitmap;
        bitmap.width = static_cast<int>(source.width);
        bitmap.height = static_cast<int>(source.rows);
        bitmap.left = face->glyph->bitmap_left;
        bitmap.top = face->glyph->bitmap_top;
        bitmap.coverage.resize(static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height));
        for (int row = 0; row < bitmap.height; ++row) {
            // A negative pitch stores the rows from the bottom up.
            const ptrdiff_t stride = source.pitch < 0 ? -source.pitch : source.pitch;
            const ptrdiff_t stored = source.pitch < 0 ? bitmap.height - 1 - row : row;
            const unsigned char* from = source.buffer + stored * stride;
            // Copies `width` bytes and leaves out the padding a longer stride adds, so `coverage`
            // is packed with row r starting at r * width.
            std::copy(from, from + bitmap.width, bitmap.coverage.begin() + row * bitmap.width);
        }
    }
    return bitmaps.emplace(key, std::move(bitmap)).first->second;
}

}  // namespace engine
