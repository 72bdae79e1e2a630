/*
 * Brings UTF-8 text from reading order into display order with FriBidi. The text is decoded to
 * code points once, its digits are converted if asked, and it is split at newlines; each paragraph
 * is wrapped if asked, and each resulting line is ordered and encoded onto the output. Wrapping
 * has to come before ordering, because in a reordered right-to-left line the first words stand at
 * the end. Lines are ordered independently of each other.
 */
#include "engine/RightToLeft.h"

#include <fribidi.h>

#include <algorithm>
#include <vector>

namespace engine {

namespace {
std::vector<FriBidiChar> Decode(std::string_view text) {
    // Each character takes at least one byte, so the byte count is room enough; the extra element
    // keeps the buffer non-empty for empty text.
    std::vector<FriBidiChar> out(text.size() + 1);
    const FriBidiStrIndex length = fribidi_charset_to_unicode(
        FRIBIDI_CHAR_SET_UTF8, text.data(), static_cast<FriBidiStrIndex>(text.size()), out.data());
    // A negative length would turn into a huge size in the cast, so it counts as zero.
    out.resize(static_cast<size_t>(std::max<FriBidiStrIndex>(length, 0)));
    return out;
}

void Encode(const std::vector<FriBidiChar>& text, std::string& out) {
    // UTF-8 needs at most four bytes a character, and FriBidi writes a closing zero after them.
    std::vector<char> bytes(text.size() * 4 + 1);
    const FriBidiStrIndex length = fribidi_unicode_to_charset(
        FRIBIDI_CHAR_SET_UTF8, text.data(), static_cast<FriBidiStrIndex>(text.size()), bytes.data());
    out.append(bytes.data(), static_cast<size_t>(std::max<FriBidiStrIndex>(length, 0)));
}

// Breaks a paragraph at spaces into lines of at most `limit` characters (a longer word stays whole).
std::vector<std::vector<FriBidiChar>> Wrap(const std::vector<FriBidiChar>& paragraph, int limit) {
    // Starts with one empty line, so an empty paragraph still yields a line and blank lines
    // survive.
    std::vector<std::vector<FriBidiChar>> lines(1);
    size_t at = 0;
    while (at < paragraph.size()) {
        size_t end = at;
        while (end < paragraph.size() && paragraph[end] != ' ') ++end;
        std::vector<FriBidiChar>& line = lines.back();
        // Counts the joining space unless the line is empty. With a limit of 7, "ab cd efg" puts
        // "ab cd" (5) on the first line; "efg" would need 4 more, making 9, so it starts a second.
        const size_t needed = (line.empty() ? 0 : 1) + (end - at);
        if (!line.empty() && line.size() + needed > static_cast<size_t>(limit)) lines.emplace_back();
        // Fetched again because `emplace_back` may have moved the lines in memory, leaving `line`
        // dangling.
        std::vector<FriBidiChar>& target = lines.back();
        if (!target.empty()) target.push_back(' ');
        target.insert(target.end(), paragraph.begin() + static_cast<long>(at),
                      paragraph.begin() + static_cast<long>(end));
        // Skips the whole run of spaces: several become one, and those at a break or at either end
        // of the paragraph vanish.
        at = end;
        while (at < paragraph.size() && paragraph[at] == ' ') ++at;
    }
    return lines;
}

// One line in display order.
void Order(std::vector<FriBidiChar>& line, const RightToLeftOptions& options) {
    const auto length = static_cast<FriBidiStrIndex>(line.size());
    if (length == 0) return;
    std::vector<FriBidiCharType> types(line.size());
    std::vector<FriBidiBracketType> brackets(line.size());
    std::vector<FriBidiLevel> levels(line.size());
    std::vector<FriBidiArabicProp> joining(line.size());
    fribidi_get_bidi_types(line.data(), length, types.data());
    fribidi_get_bracket_types(line.data(), length, types.data(), brackets.data());
    FriBidiParType base = options.leftToRightBase ? FRIBIDI_PAR_LTR : FRIBIDI_PAR_RTL;
    // Zero means failure; the line then stays in reading order, unshaped.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &base, levels.data()) == 0)
        return;
    // Letter forms depend on the neighbours in reading order, so joining and shaping come before
    // the reordering.
    fribidi_get_joining_types(line.data(), length, joining.data());
    fribidi_join_arabic(types.data(), length, levels.data(), joining.data());
    const FriBidiFlags flags = FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC;
    fribidi_shape(flags, levels.data(), length, joining.data(), line.data());
    std::vector<FriBidiStrIndex> map(line.size());
    // Starts as the identity and is permuted with the line, so afterwards `map[visual]` is the
    // character's position in reading order.
    for (size_t i = 0; i < map.size(); ++i) map[i] = static_cast<FriBidiStrIndex>(i);
    // Copied because reordering may change the levels of trailing white space, and the run test
    // below looks levels up by reading position.
    const std::vector<FriBidiLevel> logicalLevels = levels;
    if (fribidi_reorder_line(flags, types.data(), length, 0, base, levels.data(), line.data(), map.data()) ==
        0)
        return;
    if (!options.keepLeftToRightClean) {
        // Left-to-right runs (even levels) are turned around with the rest of the line.
        const auto leftToRight = [&](size_t visual) { return logicalLevels[map[visual]] % 2 == 0; };
        // Reordering has left left-to-right runs readable; turning each one around again makes
        // "abc" into "cba". `end` stops where the direction changes.
        for (size_t start = 0; start < line.size();) {
            size_t end = start;
            while (end < line.size() && leftToRight(end) == leftToRight(start)) ++end;
            if (leftToRight(start))
                std::reverse(line.begin() + static_cast<long>(start), line.begin() + static_cast<long>(end));
            start = end;
        }
    }
    // A lam-alef ligature leaves a fill character where the alef was.
    std::erase(line, FriBidiChar(0xFEFF));
}
}  // namespace

std::string ShapeRightToLeft(std::string_view text, const RightToLeftOptions& options) {
    std::vector<FriBidiChar> all = Decode(text);
    // '7' becomes 0x0667. Done before ordering, since the two kinds of digits have different
    // bidirectional types.
    if (options.convertNumbers)
        for (FriBidiChar& c : all)
            if (c >= '0' && c <= '9') c = 0x0660 + (c - '0');
    std::string out;
    out.reserve(text.size() + 8);
    size_t start = 0;
    // Text ending in a newline gets one more pass with an empty paragraph, so the newline is kept.
    while (true) {
        const auto newline = std::find(all.begin() + static_cast<long>(start), all.end(), FriBidiChar('\n'));
        std::vector<FriBidiChar> paragraph(all.begin() + static_cast<long>(start), newline);
        std::vector<std::vector<FriBidiChar>> lines;
        if (options.wordWrapBias > 0)
            lines = Wrap(paragraph, options.wordWrapBias);
        else
            lines.push_back(std::move(paragraph));
        for (size_t l = 0; l < lines.size(); ++l) {
            Order(lines[l], options);
            if (l > 0) out += '\n';
            Encode(lines[l], out);
        }
        if (newline == all.end()) break;
        out += '\n';
        start = static_cast<size_t>(newline - all.begin()) + 1;
    }
    return out;
}

}  // namespace engine
