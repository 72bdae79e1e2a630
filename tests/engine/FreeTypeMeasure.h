/*
 * Gives text measures computed from a font's unscaled design units, so that no hinting or pixel
 * rounding enters them. Each measure is units * size / units_per_EM: an advance of 1024 in an em
 * of 2048 gives 10 at size 20.
 */
#pragma once
#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>
#include <string>
#include <string_view>

// Measures read straight from FreeType, to check the layout against.
class FreeTypeMeasure {
public:
    explicit FreeTypeMeasure(const std::filesystem::path& file) {
        FT_Init_FreeType(&library);
        FT_New_Face(library, file.c_str(), 0, &face);
    }
    // The face goes first: FT_Done_FreeType also frees the faces its library owns, so the other
    // order would release the face twice.
    ~FreeTypeMeasure() {
        FT_Done_Face(face);
        FT_Done_FreeType(library);
    }
    float Advance(char32_t c, float size) const {
        FT_Load_Char(face, c, FT_LOAD_NO_SCALE);
        return static_cast<float>(face->glyph->advance.x) * size / face->units_per_EM;
    }
    float Kerning(char32_t a, char32_t b, float size) const {
        FT_Vector v{0, 0};
        FT_Get_Kerning(face, FT_Get_Char_Index(face, a), FT_Get_Char_Index(face, b), FT_KERNING_UNSCALED, &v);
        return static_cast<float>(v.x) * size / face->units_per_EM;
    }
    float LineHeight(float size) const {
        return static_cast<float>(face->height) * size / face->units_per_EM;
    }
    float Ascent(float size) const { return static_cast<float>(face->ascender) * size / face->units_per_EM; }
    // Takes each byte as one character, so words must be ASCII. Kerning is added between a
    // character and the one before it, hence none for the first.
    float Width(std::string_view word, float size) const {
        float width = 0.0f;
        for (size_t i = 0; i < word.size(); ++i)
            width += Advance(word[i], size) + (i > 0 ? Kerning(word[i - 1], word[i], size) : 0.0f);
        return width;
    }

private:
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

// A sentence repeated to 200 characters, ending in a word cut short.
inline std::string TwoHundredCharacters() {
    std::string text;
    while (text.size() < 200) text += "The quick brown fox jumps over the lazy dog. ";
    // Five copies of the 45-character sentence make 225 characters, cut back to 200.
    text.resize(200);
    return text;
}
