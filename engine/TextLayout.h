#pragma once
#include <glm/glm.hpp>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Rect.h"
#include "engine/TextAnchor.h"

namespace engine {

class FontFace;

// How a text is set in its rectangle.
struct TextSettings {
    float fontSize = 36.0f;
    // Reads "<color=#RRGGBB>", "<color=#RRGGBBAA>", "<color=name>", "<b>", "<i>", "<size=n>", "<size=n%>"
    // and their closing tags; other tags stay text.
    bool richText = true;
    // Words wrap at spaces; a word wider than the rectangle breaks between characters.
    bool wordWrap = true;
    // Best fit: the largest whole size from fontSizeMax down to fontSizeMin at which the text fits.
    bool autoSize = false;
    float fontSizeMin = 18.0f;
    float fontSizeMax = 72.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Each line's height is the font's line height times this (below 0 counts as 0).
    float lineSpacing = 1.0f;
    // Only the lines that fit the rectangle's height whole are laid out; otherwise they run past it.
    bool truncate = false;
    Color color = Color::white;
    // The style of characters outside any "<b>" or "<i>" tag.
    bool bold = false, italic = false;
    bool operator==(const TextSettings&) const = default;
};

// One visible character as laid out, in the rectangle's space (y up): its cell spans its advance across
// and the font's descent to ascent at its size.
struct TextCharacter {
    char32_t character = 0;
    int index = 0;  // among the characters of the text without its tags
    int line = 0;
    glm::vec2 bottomLeft{0.0f}, topLeft{0.0f}, topRight{0.0f}, bottomRight{0.0f};
    Color color;
    float size = 0.0f;
    bool bold = false, italic = false;
};

struct TextLine {
    int firstCharacter = 0;  // among the visible characters
    int characterCount = 0;
    float width = 0.0f;  // up to the right edge of its last visible character
    float baseline = 0.0f;
    float height = 0.0f;
};

// The layout of a text in a rectangle with one font: advances, kerning, ascent and line height from the
// font file, so a presenter draws the very layout measured here. A paragraph written mostly in a
// right-to-left script comes in display order (as the right-to-left shaper gives it), so it reads from its
// right end: wrapped, its first line holds the words at the right. Keep one per text element: its buffers
// are reused by each Update.
class TextLayout {
public:
    void Update(const FontFace& font, std::string_view text, const TextSettings& settings, const Rect& rect);

    const std::vector<TextCharacter>& characters() const { return visible; }
    const std::vector<TextLine>& lines() const { return lineList; }
    int lineCount() const { return static_cast<int>(lineList.size()); }
    // The size used (the best-fit size with auto size).
    float fontSize() const { return usedSize; }
    // Width of the text on one line per paragraph, height of the text wrapped at the rectangle's width.
    glm::vec2 preferredSize() const { return preferred; }

private:
    struct Item {
        char32_t character;
        int index;           // in the text without its tags
        float sizeFactor;    // of the base size, or
        float absoluteSize;  // when above 0
        Color color;
        bool bold, italic;
    };
    struct Placed {
        float x, advance;
    };
    struct Span {
        int first, end;  // items of the line
        float width, size;
    };
    static float SizeOf(const Item& item, float size) {
        return item.absoluteSize > 0.0f ? item.absoluteSize : item.sizeFactor * size;
    }
    void Parse(std::string_view text, const TextSettings& settings);
    // Breaks the items into lines at `size` and `width` (wrapping when `wrap`); the block's height and widest
    // line.
    glm::vec2 Break(const FontFace& font, float size, float width, bool wrap);
    // The lines of the right-to-left paragraph of items [first, end) wrapped at `width`, first line first.
    void BreakRightToLeft(const FontFace& font, float size, float width, int first, int end);
    bool RightToLeft(int first, int end) const;
    void Place(const FontFace& font, float size, const TextSettings& settings, const Rect& rect);

    std::vector<Item> items;
    std::vector<Placed> placed;
    std::vector<Span> spans;
    std::vector<float> pens;
    std::vector<TextLine> lineList;
    std::vector<TextCharacter> visible;
    float usedSize = 0.0f;
    float spacing = 1.0f;
    glm::vec2 preferred{0.0f};
};

}  // namespace engine
