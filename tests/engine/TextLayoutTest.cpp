/*
 * Lays out text in a rectangle and compares lines, positions, colours and sizes with values
 * measured from the same font file by FreeTypeMeasure. Most tests fill a TextSettings, call Update
 * on the shared layout and read its characters and lines, which the next Update replaces. The
 * heights are checked with y pointing up, so the first line hangs from the top of the box and
 * later baselines are lower. Spaces take up an index and width but are not among the characters,
 * which many of the expected numbers rest on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FreeTypeMeasure.h"
#include "engine/FontFace.h"
#include "engine/Log.h"
#include "engine/RightToLeft.h"
#include "engine/Runtime.h"
#include "engine/TextLayout.h"

using namespace engine;

namespace {

constexpr const char* kFontFile = "DejaVuSans.ttf";

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        font = FontFace::Find(kFontFile);
        ASSERT_NE(font, nullptr);
        // Measures from the very file the engine found, so a difference comes from the layout and
        // not from another font.
        measure = std::make_unique<FreeTypeMeasure>(font->File());
    }
    // The characters of each line, spaces left out.
    std::vector<std::string> LineTexts() const {
        // One string for each line, so an empty line stays as "". The cast keeps one byte of a
        // character, which is enough for ASCII text but not for the right-to-left test.
        std::vector<std::string> out(layout.lineCount());
        for (const TextCharacter& c : layout.characters()) out[c.line] += static_cast<char>(c.character);
        return out;
    }

    // Declared first, so the runtime exists before SetUp asks for the font and is destroyed after
    // the other members.
    Runtime runtime;
    std::shared_ptr<FontFace> font;
    std::unique_ptr<FreeTypeMeasure> measure;
    TextLayout layout;
};

TEST_F(TextLayoutTest, WrapsAtSpacesWithTheAdvancesAndKerningOfTheFontFile) {
    const std::string text = TwoHundredCharacters();
    const float size = 24.0f;
    const Rect box{0.0f, 0.0f, 300.0f, 1000.0f};
    TextSettings settings;
    settings.fontSize = size;
    layout.Update(*font, text, settings, box);

    // The words in order, each on one line, every line as full as the next word allows.
    // Characters whose indices follow each other belong to one word.
    const auto& chars = layout.characters();
    std::vector<std::vector<std::string>> words(layout.lineCount());
    for (size_t i = 0; i < chars.size(); ++i) {
        // A space leaves a gap in the indices: "ab cd" gives 0, 1, 3, 4, so a new word starts at
        // 3. This relies on no word being split over two lines, as the second line would then have
        // no word for back() to return.
        if (i == 0 || chars[i].index != chars[i - 1].index + 1) words[chars[i].line].emplace_back();
        words[chars[i].line].back() += static_cast<char>(chars[i].character);
    }
    std::string rebuilt;
    for (const auto& line : words)
        for (const auto& word : line) rebuilt += (rebuilt.empty() ? "" : " ") + word;
    // Spaces at the end of the text leave no characters, so the rebuilt words can't contain them.
    std::string expected = text;
    while (expected.back() == ' ') expected.pop_back();
    EXPECT_EQ(rebuilt, expected);
    EXPECT_EQ(layout.lineCount(), 9);

    const float space = measure->Advance(' ', size);
    for (int l = 0; l < layout.lineCount(); ++l) {
        const TextLine& line = layout.lines()[l];
        EXPECT_LE(line.width, box.width) << l;
        // The first baseline is one ascent below the top of the box, and each later line is one
        // line height lower.
        EXPECT_NEAR(line.baseline, box.yMax() - measure->Ascent(size) - l * measure->LineHeight(size), 1e-3)
            << l;
        if (l + 1 < layout.lineCount()) {
            // Shows that no line was broken too early: with a space and the first word of the next
            // line it would have been wider than the box.
            EXPECT_GT(line.width + space + measure->Width(words[l + 1][0], size), box.width) << l;
        }
    }
    // Each right edge is the left edge plus the character's advance; within a word the next one follows
    // after the pair's kerning.
    for (size_t i = 0; i < chars.size(); ++i) {
        const TextCharacter& c = chars[i];
        EXPECT_NEAR(c.bottomRight.x - c.bottomLeft.x, measure->Advance(c.character, size), 1e-3) << i;
        EXPECT_EQ(c.topRight.x, c.bottomRight.x);
        EXPECT_NEAR(c.topLeft.y, layout.lines()[c.line].baseline + measure->Ascent(size), 1e-3);
        if (i > 0 && chars[i - 1].line == c.line && chars[i - 1].index + 1 == c.index) {
            EXPECT_NEAR(
                c.bottomLeft.x,
                chars[i - 1].bottomRight.x + measure->Kerning(chars[i - 1].character, c.character, size),
                1e-3)
                << i;
        }
    }
    // The first line starts at the box's left edge and its last character ends at the line's width.
    EXPECT_EQ(chars.front().bottomLeft.x, 0.0f);
    // The character count of a line leaves out spaces, as the list does, so the count less one is
    // the index of its last character.
    EXPECT_NEAR(chars[layout.lines()[0].characterCount - 1].bottomRight.x, layout.lines()[0].width, 1e-4);
    EXPECT_NEAR(layout.preferredSize().y, layout.lineCount() * measure->LineHeight(size), 1e-3);
}

TEST_F(TextLayoutTest, RichTextTagsAreReadNotCounted) {
    TextSettings settings;
    settings.fontSize = 20.0f;
    const Rect box{0.0f, 0.0f, 1000.0f, 100.0f};
    TextLayout plain;
    plain.Update(*font, "Hello world", settings, box);
    layout.Update(*font, "<color=#FF000080>Hello</color> <color=red>world</color>", settings, box);
    ASSERT_EQ(layout.characters().size(), plain.characters().size());
    for (size_t i = 0; i < plain.characters().size(); ++i) {
        EXPECT_EQ(layout.characters()[i].bottomRight, plain.characters()[i].bottomRight);
        // The index counts the text as shown, without its tags, so it equals that of the plain
        // text.
        EXPECT_EQ(layout.characters()[i].index, plain.characters()[i].index);
    }
    // The last two hex digits are the alpha: 80 is 128, so 128 / 255.
    EXPECT_EQ(layout.characters()[0].color, (Color{1.0f, 0.0f, 0.0f, 128.0f / 255.0f}));
    // Index 5 is the 'w': "Hello" takes 0 to 4 and the space is not listed.
    EXPECT_EQ(layout.characters()[5].color, Color::red);

    layout.Update(*font, "a<b>b</b><i>c</i><size=50%>d</size><size=40>e</size><unknown>f</color>g", settings,
                  box);
    // An unknown tag is shown as it was typed, while a closing tag with nothing open disappears.
    EXPECT_EQ(LineTexts(), std::vector<std::string>{"abcde<unknown>fg"});
    const auto& c = layout.characters();
    EXPECT_TRUE(c[1].bold);
    EXPECT_FALSE(c[2].bold);
    EXPECT_TRUE(c[2].italic);
    // 50% is taken of the font size in the settings, 20, and gives 10, while a bare 40 is used as
    // it is. After the closing tag the next character is back at 20.
    EXPECT_EQ(c[3].size, 10.0f);
    EXPECT_EQ(c[4].size, 40.0f);
    EXPECT_EQ(c[5].size, 20.0f);
    EXPECT_EQ(c[0].color, Color::white);
    // The tallest character sets its line's height.
    EXPECT_NEAR(layout.lines()[0].height, measure->LineHeight(40.0f), 1e-3);

    settings.richText = false;
    layout.Update(*font, "<b>x</b>", settings, box);
    EXPECT_EQ(LineTexts(), std::vector<std::string>{"<b>x</b>"});
}

// Texts of 100 kB of markup: nested tags, a run of '<' with no '>' and unknown tags before a far '>' are
// read in one pass; nesting keeps its colour stack however deep.
TEST_F(TextLayoutTest, HundredKilobytesOfMarkupAreReadInOnePass) {
    TextSettings settings;
    settings.wordWrap = false;
    const Rect box{0.0f, 0.0f, 100.0f, 100.0f};
    constexpr int n = 10000;
    std::string nested, closing;
    // The last index, 9999, is odd, so the innermost colour is red, and the 'x' must have it. As
    // many closing tags follow, which brings the 'y' back to white.
    for (int i = 0; i < n; ++i) nested += i % 2 ? "<color=red>" : "<color=#00FF00>";
    for (int i = 0; i < n; ++i) closing += "</color>";
    layout.Update(*font, nested + "x" + closing + "y", settings, box);
    ASSERT_EQ(layout.characters().size(), 2u);
    EXPECT_EQ(layout.characters()[0].color, Color::red);
    EXPECT_EQ(layout.characters()[1].color, Color::white);

    const std::string open(100000, '<');
    layout.Update(*font, open, settings, box);
    // A '<' that opens no tag is a character like any other, so all 100000 are kept, and below
    // also the '>' that ends them.
    EXPECT_EQ(layout.characters().size(), open.size());
    layout.Update(*font, open + ">", settings, box);
    EXPECT_EQ(layout.characters().size(), open.size() + 1);
}

TEST_F(TextLayoutTest, BestFitShrinksByWholeSizesUntilTheTextFits) {
    const std::string text = TwoHundredCharacters();
    const Rect box{0.0f, 0.0f, 300.0f, 150.0f};
    TextSettings settings;
    settings.autoSize = true;
    settings.fontSizeMin = 8.0f;
    settings.fontSizeMax = 60.0f;
    layout.Update(*font, text, settings, box);
    const float fitted = layout.fontSize();
    EXPECT_EQ(fitted, std::floor(fitted));
    EXPECT_LT(fitted, 60.0f);
    // With the check one size larger below, this pins the result from both sides: the fitted size
    // fits, the next whole size does not.
    EXPECT_LE(layout.lineCount() * measure->LineHeight(fitted), box.height);

    TextSettings larger;
    larger.fontSize = fitted + 1.0f;
    TextLayout check;
    check.Update(*font, text, larger, box);
    EXPECT_GT(check.lineCount() * measure->LineHeight(fitted + 1.0f), box.height);

    settings.fontSizeMin = 40.0f;  // nothing fits: the smallest size
    layout.Update(*font, text, settings, box);
    EXPECT_EQ(layout.fontSize(), 40.0f);
}

TEST_F(TextLayoutTest, LinesBreakAtNewLinesAndInsideWordsWiderThanTheBox) {
    TextSettings settings;
    settings.fontSize = 20.0f;
    layout.Update(*font, "one\n\ntwo", settings, Rect{0, 0, 500, 500});
    // Two line breaks in a row leave an empty line that still counts.
    EXPECT_EQ(LineTexts(), (std::vector<std::string>{"one", "", "two"}));
    layout.Update(*font, "Wonderfully", settings, Rect{0, 0, 50, 500});
    // The word has no space to break at, so it is split between letters, and each piece still has
    // to fit the width.
    EXPECT_GT(layout.lineCount(), 1);
    for (const TextLine& line : layout.lines()) EXPECT_LE(line.width, 50.0f);
    // A kerned pair sits closer than its advances.
    layout.Update(*font, "AV", settings, Rect{0, 0, 500, 500});
    // Asserted first, because with a font that doesn't kern this pair the next check would prove
    // nothing.
    ASSERT_LT(measure->Kerning('A', 'V', 20.0f), 0.0f);
    EXPECT_NEAR(layout.characters()[1].bottomLeft.x,
                measure->Advance('A', 20.0f) + measure->Kerning('A', 'V', 20.0f), 1e-4);
    layout.Update(*font, "", settings, Rect{0, 0, 50, 500});
    EXPECT_EQ(layout.lineCount(), 0);
    EXPECT_EQ(layout.preferredSize(), glm::vec2(0.0f));

    settings.wordWrap = false;
    layout.Update(*font, "Hello world", settings, Rect{0, 0, 50, 500});
    EXPECT_EQ(layout.lineCount(), 1);
    // Without wrapping the box's 50 units are ignored, and the preferred width is that of the
    // whole text.
    EXPECT_NEAR(layout.preferredSize().x, measure->Width("Hello world", 20.0f), 1e-3);
}

// Lines are their spacing times the line height apart; truncation keeps only the lines that fit whole.
TEST_F(TextLayoutTest, LineSpacingSpreadsLinesAndTruncationDropsThoseThatDoNotFit) {
    const float size = 20.0f, line = measure->LineHeight(size);
    TextSettings settings;
    settings.fontSize = size;
    settings.lineSpacing = 1.5f;
    layout.Update(*font, "one\ntwo\nthree", settings, Rect{0, 0, 500, 500});
    ASSERT_EQ(layout.lineCount(), 3);
    EXPECT_NEAR(layout.lines()[0].baseline - layout.lines()[1].baseline, 1.5f * line, 1e-3);
    // Spacing counts for the last line too: three lines at 1.5 make 4.5 line heights.
    EXPECT_NEAR(layout.preferredSize().y, 4.5f * line, 1e-3);

    settings.lineSpacing = 1.0f;
    settings.truncate = true;
    // Room for two and a half lines: the third would be cut, so it goes completely. Below, half a
    // line of room leaves no characters at all, and with truncation off the same box keeps all
    // three lines.
    layout.Update(*font, "one\ntwo\nthree", settings, Rect{0, 0, 500, 2.5f * line});
    EXPECT_EQ(LineTexts(), (std::vector<std::string>{"one", "two"}));
    layout.Update(*font, "one", settings, Rect{0, 0, 500, 0.5f * line});
    EXPECT_EQ(layout.characters().size(), 0u);
    settings.truncate = false;
    layout.Update(*font, "one\ntwo\nthree", settings, Rect{0, 0, 500, 2.5f * line});
    EXPECT_EQ(layout.lineCount(), 3);
}

// A right-to-left paragraph comes shaped into display order; wrapped, its first line holds the text's first
// words (at the right end of the display order), each line left to right as shown.
TEST_F(TextLayoutTest, WrappedRightToLeftLinesComeInReadingOrder) {
    const std::string logical = "\u05D0\u05D1\u05D2 \u05D3\u05D4\u05D5 \u05D6\u05D7\u05D8 \u05D9\u05DB\u05DC";
    TextSettings settings;
    settings.fontSize = 20.0f;
    TextLayout two;  // the width of two words on one line
    two.Update(*font, "\u05D0\u05D1\u05D2 \u05D3\u05D4\u05D5", settings, Rect{0, 0, 500, 500});
    const float word = two.lines()[0].width;
    // The text is shaped before layout, as Update expects display order. The two extra units keep
    // rounding from pushing the second word off the line, but are too few for a third.
    layout.Update(*font, ShapeRightToLeft(logical, {}), settings, Rect{0, 0, word + 2.0f, 500});
    // Whole code points are kept here, since Hebrew letters don't fit the single bytes of
    // LineTexts.
    std::vector<std::u32string> lines(layout.lineCount());
    for (const TextCharacter& c : layout.characters()) lines[c.line] += c.character;
    // Each line as drawn from the left: the second word's letters reversed, then the first's.
    EXPECT_EQ(lines, (std::vector<std::u32string>{U"\u05D5\u05D4\u05D3\u05D2\u05D1\u05D0",
                                                  U"\u05DC\u05DB\u05D9\u05D8\u05D7\u05D6"}));
    for (size_t i = 1; i < layout.characters().size(); ++i) {
        if (layout.characters()[i].line == layout.characters()[i - 1].line) {
            // Storage order and drawing order must agree within a line: each character starts to
            // the right of the one before.
            EXPECT_GT(layout.characters()[i].bottomLeft.x, layout.characters()[i - 1].bottomLeft.x);
        }
    }
    for (const TextLine& line : layout.lines()) EXPECT_LE(line.width, word + 2.0f);
    // Latin text keeps wrapping from the left.
    layout.Update(*font, "one two three", settings, Rect{0, 0, measure->Width("one two", 20.0f) + 2.0f, 500});
    EXPECT_EQ(LineTexts(), (std::vector<std::string>{"onetwo", "three"}));
}

TEST_F(TextLayoutTest, AlignmentPlacesLinesInTheRectangle) {
    // The box is centred on the origin, x from -100 to 100 and y from -50 to 50, so centred text
    // starts at minus half its width and its top is half a line height above zero.
    const Rect box{-100.0f, -50.0f, 200.0f, 100.0f};
    const float width = measure->Width("Hi", 20.0f);
    const float height = measure->LineHeight(20.0f);
    struct Case {
        TextAnchor anchor;
        float left, top;
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, -100.0f, 50.0f},
        {TextAnchor::MiddleCenter, -width / 2.0f, height / 2.0f},
        {TextAnchor::LowerRight, 100.0f - width, -50.0f + height},
    };
    for (const Case& c : cases) {
        TextSettings settings;
        settings.fontSize = 20.0f;
        settings.alignment = c.anchor;
        layout.Update(*font, "Hi", settings, box);
        EXPECT_NEAR(layout.characters()[0].bottomLeft.x, c.left, 1e-3) << static_cast<int>(c.anchor);
        // The top of a line is its baseline plus the ascent, which allows all three anchors to be
        // compared in one way.
        EXPECT_NEAR(layout.lines()[0].baseline + measure->Ascent(20.0f), c.top, 1e-3)
            << static_cast<int>(c.anchor);
    }
}

TEST(FontFace, MissingFontFileGivesNoneWithAnErrorLine) {
    Runtime runtime;
    LogCapture log;
    EXPECT_EQ(FontFace::Find("NoSuchFont.ttf"), nullptr);
    // Asked twice on purpose: the second search also gives none, but must not log the error again.
    EXPECT_EQ(FontFace::Find("NoSuchFont.ttf"), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "Font file 'NoSuchFont.ttf' not found"), 1);
}

}  // namespace
