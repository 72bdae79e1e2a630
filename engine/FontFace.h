#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class FontAsset;

// One font file read through FreeType, measured in the font's own design units and scaled linearly to a
// size (no hinting), so a layout is the same at every resolution and on every machine. The size is the
// font's em in layout units. Glyph measures are read on first use and kept.
class FontFace {
public:
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // The font file at `file`, read as a regular file within FileLimits::kFont and handed to FreeType as
    // bytes; none with an error line when it cannot be read or FreeType cannot make a face of it.
    static std::shared_ptr<FontFace> Open(const std::filesystem::path& file);
    // A font by the name content gives, opened once per runtime: a path inside <content>/Fonts, or a bare
    // file name not found there looked for under the system's font folder (/usr/share/fonts). An absolute
    // path, a path with "..", or a link out of the content folder is refused with an error line; so is a
    // name with no such file.
    static std::shared_ptr<FontFace> Find(std::string_view fileName);
    // The font of a text that names none, or whose font cannot be read, and of placeholders' labels: the
    // system's sans-serif face, found as Find finds a bare name; none (one error line) without it.
    static constexpr std::string_view kDefaultFile = "DejaVuSans.ttf";
    static const FontFace* Default();
    // The face a text with `asset` is set in: the asset's, else the default face.
    static const FontFace* ForText(const FontAsset* asset);

    const std::string& FamilyName() const { return family; }
    const std::filesystem::path& File() const { return file; }
    // Scale from design units to layout units at `size`.
    float Scale(float size) const { return size / static_cast<float>(unitsPerEm); }
    // Distance from the baseline up to the top of the tallest glyphs and down to the lowest (negative), and
    // from one baseline to the next, at size 1.
    float Ascent() const { return ascent; }
    float Descent() const { return descent; }
    float LineHeight() const { return lineHeight; }
    // The horizontal advance of a character at size 1; a character the font lacks advances as its
    // missing-glyph box.
    float Advance(char32_t character) const { return Measure(character).advance; }
    bool HasGlyph(char32_t character) const { return Measure(character).glyph != 0; }
    // The kerning between two characters at size 1 (negative moves them closer).
    float Kerning(char32_t left, char32_t right) const;

    // A character's coverage, rendered by FreeType at `pixelSize` pixels to the em (1 to kMaxPixelSize)
    // without hinting, as the layout measures it: rows from the top down, `left` and `top` the offsets of
    // its top-left pixel from the pen on the baseline. A character the font lacks renders its missing-glyph
    // box. Kept per size and character.
    struct GlyphBitmap {
        int width = 0, height = 0;
        int left = 0, top = 0;
        std::vector<unsigned char> coverage;
    };
    static constexpr int kMaxPixelSize = 1024;
    const GlyphBitmap& Rasterize(char32_t character, int pixelSize) const;

private:
    struct Glyph {
        unsigned glyph = 0;
        float advance = 0.0f;
    };
    FontFace() = default;
    const Glyph& Measure(char32_t character) const;
    Glyph Load(char32_t character) const;

    struct Handle;
    std::unique_ptr<Handle> handle;
    std::filesystem::path file;
    std::string family;
    int unitsPerEm = 1;
    float ascent = 0.0f, descent = 0.0f, lineHeight = 0.0f;
    bool hasKerning = false;
    mutable std::vector<Glyph> ascii;  // the first 128 characters, filled on first use
    mutable std::vector<bool> asciiLoaded;
    mutable std::unordered_map<char32_t, Glyph> others;
    mutable std::unordered_map<unsigned long long, float> kerning;        // by glyph pair
    mutable std::unordered_map<unsigned long long, GlyphBitmap> bitmaps;  // by size and character
};

}  // namespace engine
