#include <gtest/gtest.h>

#include <string>

#include "engine/RightToLeft.h"

using namespace engine;

namespace {

// The options the localization passes: no number conversion, right-to-left base, no wrap bias, clean runs.
constexpr RightToLeftOptions kLocalization{};

TEST(RightToLeft, ShapesIntoDisplayOrder) {
    struct Case {
        const char* logical;
        RightToLeftOptions options;
        const char* display;
    };
    RightToLeftOptions numbers = kLocalization;
    numbers.convertNumbers = true;
    RightToLeftOptions leftBase = kLocalization;
    leftBase.leftToRightBase = true;
    RightToLeftOptions unclean = kLocalization;
    unclean.keepLeftToRightClean = false;
    RightToLeftOptions wrapped = kLocalization;
    wrapped.wordWrapBias = 5;
    const Case cases[] = {
        // Hebrew with an English word: the word keeps its order.
        {"שלום world", kLocalization, "world םולש"},
        {"שלום world", leftBase, "םולש world"},
        {"שלום world", unclean, "dlrow םולש"},
        // Digits unchanged with conversion off, Arabic-Indic with it on, in reading order either way.
        {"שלום 123", kLocalization, "123 םולש"},
        {"שלום 123", numbers, "١٢٣ םולש"},
        // Arabic letters joined: two behs (final, initial in display order), lam-alef as one ligature.
        {"بب", kLocalization, "\uFE90\uFE91"},
        {"لا", kLocalization, "\uFEFB"},
        // Brackets mirror in right-to-left text.
        {"(שלום)", kLocalization, "(םולש)"},
        // Paragraphs are ordered one by one; a wrap bias breaks them at spaces first.
        {"אב\nגד", kLocalization, "בא\nדג"},
        {"אב גד הו", wrapped, "דג בא\nוה"},
        {"", kLocalization, ""},
        {"plain", kLocalization, "plain"},
    };
    for (const Case& c : cases) EXPECT_EQ(ShapeRightToLeft(c.logical, c.options), c.display) << c.logical;
}

}  // namespace
