/*
 * Splits a comma-separated tag list into separate strings, keeping empty pieces and surrounding
 * spaces.
 */
#include "characters/PickableAnimationAttribute.h"

PickableAnimationAttribute::PickableAnimationAttribute(std::string_view tagList) {
    size_t start = 0;
    while (true) {
        const size_t comma = tagList.find(',', start);
        // For the last piece comma is npos, and substr cuts the oversized count at the end of the
        // text.
        tags.emplace_back(tagList.substr(start, comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
}
