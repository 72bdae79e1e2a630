#pragma once
#include <string>
#include <string_view>

namespace engine {

struct RightToLeftOptions {
    // Western digits become Arabic-Indic digits.
    bool convertNumbers = false;
    // The paragraph's base direction is left to right instead of right to left.
    bool leftToRightBase = false;
    // Above 0: each paragraph is first broken at spaces into lines of at most that many characters, each
    // line ordered on its own. 0 keeps the paragraphs whole.
    int wordWrapBias = 0;
    // Left-to-right runs (Latin words, numbers) keep their reading order; when off they are reversed with
    // the rest of the line.
    bool keepLeftToRightClean = true;
};

// Hebrew and Arabic text in display order, left to right, for a text renderer that lays characters out
// from left to right: the bidirectional algorithm per paragraph (lines split at "\n") with mirrored
// brackets, and Arabic letters joined into their presentation forms (initial, medial, final, isolated,
// lam-alef ligatures). UTF-8 in and out.
std::string ShapeRightToLeft(std::string_view text, const RightToLeftOptions& options);

}  // namespace engine
