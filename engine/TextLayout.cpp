/*
 * Turns tagged UTF-8 text into positioned character cells in three passes that share member
 * buffers. Parsing fills the items with decoded characters and their styles; breaking groups them
 * into line spans and records each character's x within its line; placing turns the spans into
 * cells and lines aligned in the rectangle. Each pass needs the one before it, and each break
 * discards the previous spans, so the break run last decides what is placed. With auto size,
 * breaking is repeated at falling sizes until the block fits.
 */
#include "engine/TextLayout.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/FontFace.h"

namespace engine {

namespace {
constexpr float kSlack = 1e-3f;  // rounding room when comparing widths and heights

// The next code point of UTF-8 text at `at`, moving past it; a malformed sequence reads as U+FFFD.
char32_t NextCodePoint(std::string_view text, size_t& at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    int extra = lead < 0x80           ? 0
                : (lead >> 5) == 0x6  ? 1
                : (lead >> 4) == 0xE  ? 2
                : (lead >> 3) == 0x1E ? 3
                                      : -1;
    // A stray continuation byte or a sequence cut off by the end of the text uses up one byte, so
    // the caller's loop moves on.
    if (extra < 0 || at + extra >= text.size() + (extra == 0 ? 1 : 0)) {
        ++at;
        return extra == 0 ? lead : 0xFFFD;
    }
    // The mask keeps the lead byte's payload: 0xC3 0xA9 gives 0xC3 & 0x1F = 3, then (3 << 6) |
    // 0x29 = 0xE9.
    char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        if ((byte(at + k) & 0xC0) != 0x80) {
            // The byte that broke the sequence is not consumed: it may start a character of its
            // own.
            at += k;
            return 0xFFFD;
        }
        code = (code << 6) | (byte(at + k) & 0x3F);
    }
    at += extra + 1;
    return code;
}

bool Hex(std::string_view digits, Color& out) {
    if (digits.size() != 6 && digits.size() != 8) return false;
    // Alpha starts at 1, so six digits give an opaque color: FF8000 becomes 1, 128/255, 0, 1.
    std::array<float, 4> channel{0.0f, 0.0f, 0.0f, 1.0f};
    for (size_t c = 0; c < digits.size() / 2; ++c) {
        unsigned value = 0;
        auto [end, error] = std::from_chars(digits.data() + 2 * c, digits.data() + 2 * c + 2, value, 16);
        if (error != std::errc() || end != digits.data() + 2 * c + 2) return false;
        channel[c] = static_cast<float>(value) / 255.0f;
    }
    out = {channel[0], channel[1], channel[2], channel[3]};
    return true;
}

bool Named(std::string_view name, Color& out) {
    struct Entry {
        std::string_view name;
        Color color;
    };
    static constexpr Entry kNames[] = {
        {"black", Color::black},
        {"blue", Color::blue},
        {"green", Color::green},
        {"orange", {1.0f, 0.5f, 0.0f, 1.0f}},
        {"purple", {0.63f, 0.13f, 0.94f, 1.0f}},
        {"red", Color::red},
        {"white", Color::white},
        {"yellow", {1.0f, 1.0f, 0.0f, 1.0f}},
    };
    for (const Entry& e : kNames)
        if (e.name == name) {
            out = e.color;
            return true;
        }
    return false;
}

// Takes the whole string or nothing, so "12px" is refused; zero is refused too, since an absolute
// size of 0 means none is set.
bool Number(std::string_view digits, float& out) {
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
    return error == std::errc() && end == digits.data() + digits.size() && out > 0.0f;
}
}  // namespace

// Reads the text into items, applying and dropping the rich-text tags it knows.
void TextLayout::Parse(std::string_view text, const TextSettings& settings) {
    items.clear();
    // The bottom entry is the settings' own color and is never popped, so a surplus closing tag
    // changes nothing.
    std::vector<Color> colors{settings.color};
    struct SizeState {
        float factor, absolute;
    };
    // Percentages refer to the base size, not to the enclosing tag: size=150% pushes {1.5, 0},
    // while size=20 pushes {1, 20}, which auto size does not scale.
    std::vector<SizeState> sizes{{1.0f, 0.0f}};
    int bold = settings.bold ? 1 : 0, italic = settings.italic ? 1 : 0;
    size_t at = 0;
    // The first '>' past the last '<' looked at: found again only once passed, so a text of many '<'
    // is read in linear time.
    size_t close = 0;
    while (at < text.size()) {
        if (settings.richText && text[at] == '<') {
            if (close != std::string_view::npos && close <= at) close = text.find('>', at + 1);
            if (close != std::string_view::npos) {
                const std::string_view tag = text.substr(at + 1, close - at - 1);
                bool known = true;
                Color color;
                float value = 0.0f;
                if (tag == "b")
                    ++bold;
                else if (tag == "/b")
                    bold = std::max(0, bold - 1);
                else if (tag == "i")
                    ++italic;
                else if (tag == "/i")
                    italic = std::max(0, italic - 1);
                else if (tag == "/color") {
                    if (colors.size() > 1) colors.pop_back();
                } else if (tag == "/size") {
                    if (sizes.size() > 1) sizes.pop_back();
                } else if (tag.starts_with("color=#") && Hex(tag.substr(7), color))
                    colors.push_back(color);
                else if (tag.starts_with("color=") && Named(tag.substr(6), color))
                    colors.push_back(color);
                else if (tag.starts_with("size=") && tag.ends_with("%") &&
                         Number(tag.substr(5, tag.size() - 6), value))
                    sizes.push_back({value / 100.0f, 0.0f});
                else if (tag.starts_with("size=") && Number(tag.substr(5), value))
                    sizes.push_back({1.0f, value});
                else
                    known = false;
                // An unknown tag falls through with `at` still on its '<', so it is kept character
                // by character as text.
                if (known) {
                    at = close + 1;
                    continue;
                }
            }
        }
        const char32_t c = NextCodePoint(text, at);
        // Dropped before it gets an index, so "\r\n" leaves just the newline.
        if (c == '\r') continue;
        items.push_back({c, static_cast<int>(items.size()), sizes.back().factor, sizes.back().absolute,
                         colors.back(), bold > 0, italic > 0});
    }
}

// Compares counts of letters in the two groups of ranges; ASCII digits, spaces and punctuation
// count for neither, and a tie is left to right.
bool TextLayout::RightToLeft(int first, int end) const {
    int rightToLeft = 0, leftToRight = 0;
    for (int k = first; k < end; ++k) {
        const char32_t c = items[k].character;
        if ((c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC))
            ++rightToLeft;
        else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0x00C0 && c <= 0x024F) ||
                 (c >= 0x0370 && c <= 0x052F))
            ++leftToRight;
    }
    return rightToLeft > leftToRight;
}

// Takes lines from the right end of the paragraph. With three words 20 wide, spaces of 5 and a
// width of 50, the last two words (45) form the first line, since all three need 70; the first
// word follows alone.
void TextLayout::BreakRightToLeft(const FontFace& font, float size, float width, int first, int end) {
    // The pens of the paragraph as one line: a line from s to e (exclusive) is as wide as pen[e - 1] plus
    // its advance, less pen[s].
    std::vector<float>& pen = pens;
    pen.assign(static_cast<size_t>(end - first), 0.0f);
    float x = 0.0f;
    for (int k = first; k < end; ++k) {
        const char32_t c = items[k].character;
        const float s = SizeOf(items[k], size);
        if (k > first) x += font.Kerning(items[k - 1].character, c) * s;
        pen[k - first] = x;
        placed[k] = {x, font.Advance(c) * s};
        x += placed[k].advance;
    }
    const auto widthOf = [&](int s, int e) {
        return pen[e - 1 - first] + placed[e - 1].advance - pen[s - first];
    };
    const auto isSpace = [&](int k) { return items[k].character == ' '; };
    int rest = end;  // the part not yet in a line ends here
    while (true) {
        int e = rest;
        while (e > first && isSpace(e - 1)) --e;
        if (e == first) {
            if (rest == end) spans.push_back({first, first, 0.0f, size});  // nothing but spaces
            break;
        }
        int s = e;
        for (int k = e; k > first;) {
            int word = k;
            while (word > first && !isSpace(word - 1)) --word;
            if (widthOf(word, e) <= width + kSlack) {
                s = word;
                k = word;
                while (k > first && isSpace(k - 1)) --k;
                continue;
            }
            if (s == e) {  // one word wider than the line: as many of its characters from the right as fit
                // At least one character is taken even if it is too wide, so `rest` shrinks and
                // the outer loop ends.
                s = e - 1;
                while (s > word && widthOf(s - 1, e) <= width + kSlack) --s;
            }
            break;
        }
        float lineSize = 0.0f;
        for (int k = s; k < e; ++k) {
            lineSize = std::max(lineSize, SizeOf(items[k], size));
            // The line's own x overwrites the paragraph's, so the pens must stay untouched: later
            // lines are still measured from them.
            placed[k].x = pen[k - first] - pen[s - first];
        }
        spans.push_back({s, e, widthOf(s, e), lineSize});
        rest = s;
    }
}

glm::vec2 TextLayout::Break(const FontFace& font, float size, float width, bool wrap) {
    spans.clear();
    placed.resize(items.size());
    const int n = static_cast<int>(items.size());
    int i = 0;
    while (n > 0) {
        const int first = i;
        // Direction is judged once per paragraph, at its start; lines continued after a wrap go on
        // left to right.
        if (wrap && (first == 0 || items[first - 1].character == '\n')) {
            int paragraphEnd = first;
            while (paragraphEnd < n && items[paragraphEnd].character != '\n') ++paragraphEnd;
            if (RightToLeft(first, paragraphEnd)) {
                BreakRightToLeft(font, size, width, first, paragraphEnd);
                if (paragraphEnd >= n) break;
                i = paragraphEnd + 1;
                continue;
            }
        }
        int lastSpace = -1, end = n, next = n;
        float pen = 0.0f, lineWidth = 0.0f, widthAtSpace = 0.0f;
        char32_t previous = 0;
        for (; i < n; ++i) {
            const char32_t c = items[i].character;
            if (c == '\n') {
                end = i;
                next = i + 1;
                break;
            }
            const float s = SizeOf(items[i], size);
            const float x = pen + (previous ? font.Kerning(previous, c) * s : 0.0f);
            const float advance = font.Advance(c) * s;
            // Spaces may hang past the edge without forcing a break, and `i > first` gives each
            // line at least one character however narrow the width.
            if (wrap && c != ' ' && x + advance > width + kSlack && i > first) {
                if (lastSpace >= first) {
                    end = lastSpace;
                    lineWidth = widthAtSpace;
                    next = lastSpace;
                    while (next < n && items[next].character == ' ') ++next;
                } else {
                    end = next = i;
                }
                break;
            }
            placed[i] = {x, advance};
            pen = x + advance;
            if (c == ' ') {
                // With advances of 20, no kerning and a width of 100, "aaa bbb" overflows at the
                // second b (120): the line ends at the space with width 60, and the next starts at
                // the first b.
                widthAtSpace = lineWidth;
                lastSpace = i;
            } else {
                lineWidth = pen;
            }
            previous = c;
        }
        // A blank line has no items to measure and takes the base size, so it still has height.
        float lineSize = first < end ? 0.0f : size;
        for (int k = first; k < end; ++k) lineSize = std::max(lineSize, SizeOf(items[k], size));
        spans.push_back({first, end, lineWidth, lineSize});
        // A final newline leaves one more empty line to add: "ab\n" has end 2 and next 3, so the
        // loop runs again and makes a second line.
        if (next >= n && !(next == n && end < n && items[end].character == '\n')) break;
        i = next;
    }
    float height = 0.0f, widest = 0.0f;
    for (const Span& span : spans) {
        height += font.LineHeight() * span.size * spacing;
        widest = std::max(widest, span.width);
    }
    return {widest, height};
}

void TextLayout::Place(const FontFace& font, float size, const TextSettings& settings, const Rect& rect) {
    float blockHeight = 0.0f;
    for (const Span& span : spans) blockHeight += font.LineHeight() * span.size * spacing;
    // Follows the enum's order, rows of three: MiddleRight is 5, which gives column 2 and row 1.
    const int column = static_cast<int>(settings.alignment) % 3;
    const int row = static_cast<int>(settings.alignment) / 3;
    // A block taller than the rectangle overflows at the bottom, at both ends or at the top,
    // according to the row.
    float top = row == 0   ? rect.yMax()
                : row == 1 ? rect.center().y + blockHeight / 2.0f
                           : rect.yMin() + blockHeight;
    lineList.clear();
    visible.clear();
    for (const Span& span : spans) {
        const float baseline = top - font.Ascent() * span.size;
        const float left = column == 0   ? rect.xMin()
                           : column == 1 ? rect.xMin() + (rect.width - span.width) / 2.0f
                                         : rect.xMax() - span.width;
        TextLine line{static_cast<int>(visible.size()), 0, span.width, baseline,
                      font.LineHeight() * span.size * spacing};
        for (int k = span.first; k < span.end; ++k) {
            const Item& item = items[k];
            // Blanks make no cell, yet the gap stays, because the placed positions already include
            // their advance.
            if (item.character == ' ' || item.character == '\t' || item.character == 0x00A0) continue;
            const float s = SizeOf(item, size);
            const float x0 = left + placed[k].x, x1 = x0 + placed[k].advance;
            const float y0 = baseline + font.Descent() * s, y1 = baseline + font.Ascent() * s;
            // The line is added only after this loop, so lineCount() is the index of the line
            // being filled.
            visible.push_back({item.character,
                               item.index,
                               lineCount(),
                               {x0, y0},
                               {x0, y1},
                               {x1, y1},
                               {x1, y0},
                               item.color,
                               s,
                               item.bold,
                               item.italic});
        }
        line.characterCount = static_cast<int>(visible.size()) - line.firstCharacter;
        lineList.push_back(line);
        top -= line.height;
    }
}

void TextLayout::Update(const FontFace& font, std::string_view text, const TextSettings& settings,
                        const Rect& rect) {
    Parse(text, settings);
    spacing = std::isfinite(settings.lineSpacing) ? std::max(settings.lineSpacing, 0.0f) : 1.0f;
    usedSize = settings.fontSize;
    if (settings.autoSize) {
        // The minimum holds when no size fits. Steps are whole: a range of 18.5 to 72.5 tries 72
        // down to 19, then falls back to 18.5.
        usedSize = settings.fontSizeMin;
        for (float s = std::floor(settings.fontSizeMax); s >= settings.fontSizeMin; s -= 1.0f) {
            const glm::vec2 block = Break(font, s, rect.width, settings.wordWrap);
            if (block.x <= rect.width + kSlack && block.y <= rect.height + kSlack) {
                usedSize = s;
                break;
            }
        }
    }
    // The unwrapped measure must come first: the second break leaves the spans and positions that
    // placing reads. The height covers all lines, as it is taken before truncation.
    preferred.x = Break(font, usedSize, std::numeric_limits<float>::infinity(), false).x;
    preferred.y = Break(font, usedSize, rect.width, settings.wordWrap).y;
    if (settings.truncate) {
        // Only the lines that fit the rectangle's height whole, from the first.
        float height = 0.0f;
        size_t kept = 0;
        for (; kept < spans.size(); ++kept) {
            height += font.LineHeight() * spans[kept].size * spacing;
            if (height > rect.height + kSlack) break;
        }
        spans.resize(kept);
    }
    Place(font, usedSize, settings, rect);
}

}  // namespace engine
