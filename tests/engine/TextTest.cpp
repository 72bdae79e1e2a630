/*
 * Checks how Text and RichText lay characters out, comparing their line edges and heights with
 * widths and line heights that FreeTypeMeasure takes from the same font file. SetUp loads the font
 * and builds the measure on it; tests then create elements through MakeText, change their fields
 * and read characters(), lineCount() or PreferredSize(). A read lays changed text out again, so
 * tests need no rebuild call in between unless the rebuild path is itself under test. Both
 * components are handled through their common base, TextGraphic, wherever they must agree.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FreeTypeMeasure.h"
#include "InterfaceFixture.h"
#include "engine/FontFace.h"
#include "engine/InterfaceDrawList.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/TypeRegistry.h"

using namespace engine;

namespace {

class TextTest : public InterfaceFixture {
protected:
    void SetUp() override {
        canvas = MakeCanvas("Canvas");
        fontAsset.fontFile = "DejaVuSans.ttf";
        // A fatal failure here leaves SetUp and skips the test body, so the null face is not
        // dereferenced on the next line.
        ASSERT_NE(fontAsset.Face(), nullptr);
        measure = std::make_unique<FreeTypeMeasure>(fontAsset.Face()->File());
    }
    // A text element of `size`, centred in the canvas.
    template <class T>
    T* MakeText(glm::vec2 size, const std::string& text, float fontSize = 24.0f) {
        SceneObject* object = MakeElement("Text", canvas, size, {0.0f, 0.0f}, false);
        T* component = object->AddComponent<T>();
        component->font = &fontAsset;
        component->fontSize = fontSize;
        component->text = text;
        return component;
    }
    // The right edge of the last character of each line, measured from the rectangle's left edge.
    static std::vector<float> RightEdges(const TextGraphic& text) {
        const float left = text.rectTransform()->rect().xMin();
        std::vector<float> out(text.lineCount(), 0.0f);
        // Characters come in reading order, so each one overwrites the edge of the one before it
        // and the last on the line wins. Spaces have no entry, so a space at a wrap does not widen
        // the line.
        for (const TextCharacter& c : text.characters()) out[c.line] = c.bottomRight.x - left;
        return out;
    }
    // The characters of each line as the text has them, spaces between words included.
    static std::vector<std::string> LineTexts(const TextGraphic& text, const std::string& source) {
        std::vector<std::string> out(text.lineCount());
        for (const TextLine& line : text.lines()) {
            const auto& first = text.characters()[line.firstCharacter];
            // Needs at least one visible character on the line; with a count of 0 this index would
            // fall before the line's first character.
            const auto& last = text.characters()[line.firstCharacter + line.characterCount - 1];
            // index is a position in the source string, so the cut also brings back the spaces
            // that have no character entry: first at 0 and last at 7 give the eight characters of
            // "Hi there".
            out[first.line] = source.substr(first.index, last.index - first.index + 1);
        }
        return out;
    }

    SceneObject* canvas = nullptr;
    FontAsset fontAsset;
    // Created only once the face is loaded, hence the pointer. Declared after fontAsset, it is
    // destroyed before the font whose file it was given.
    std::unique_ptr<FreeTypeMeasure> measure;
};

TEST_F(TextTest, TwoHundredCharactersWrapInTheirBoxWithTheFontFileAdvances) {
    const std::string source = TwoHundredCharacters();
    auto* text = MakeText<Text>({300.0f, 600.0f}, source);
    auto* rich = MakeText<RichText>({300.0f, 600.0f}, source);
    // The casts give both list elements one type; a braced list of Text* and RichText* could not
    // be deduced.
    for (const TextGraphic* t :
         {static_cast<const TextGraphic*>(text), static_cast<const TextGraphic*>(rich)}) {
        ASSERT_EQ(t->lineCount(), 9) << t->TypeName();
        const std::vector<std::string> lines = LineTexts(*t, source);
        const std::vector<float> edges = RightEdges(*t);
        for (int l = 0; l < t->lineCount(); ++l) {
            EXPECT_NEAR(edges[l], measure->Width(lines[l], 24.0f), 1e-3) << t->TypeName() << " line " << l;
            EXPECT_LE(edges[l], 300.0f);
        }
        // The first line starts at the top left of the centred rectangle.
        const TextCharacter& first = t->characters().front();
        EXPECT_EQ(first.line, 0);
        // A 300 x 600 rectangle centred on its origin has its left edge at -150 and its top at
        // 300.
        EXPECT_EQ(first.bottomLeft.x, -150.0f);
        EXPECT_NEAR(first.topLeft.y, 300.0f, 1e-3);
        EXPECT_NEAR(t->PreferredSize().y, 9 * measure->LineHeight(24.0f), 1e-3);
    }
}

TEST_F(TextTest, LayoutFollowsChangesToTextSettingsAndRectangle) {
    auto* text = MakeText<Text>({300.0f, 600.0f}, "Hello");
    ASSERT_EQ(text->characters().size(), 5u);
    text->text = TwoHundredCharacters();
    EXPECT_EQ(text->lineCount(), 9) << "a new text is laid out when read";
    text->fontSize = 12.0f;
    EXPECT_LT(text->lineCount(), 9) << "a smaller size fits more on a line";
    text->rectTransform()->sizeDelta = {600.0f, 600.0f};
    // Taken after the rectangle is widened, so the check below shows that alignment moves lines
    // without wrapping them differently.
    const int wider = text->lineCount();
    EXPECT_NEAR(text->characters().front().bottomLeft.x, -300.0f, 1e-3) << "laid out in the new rectangle";
    text->alignment = TextAnchor::UpperRight;
    // RightEdges measures from the rectangle's left edge, so a right-aligned line ends at the full
    // width, 600.
    EXPECT_NEAR(RightEdges(*text)[0], 600.0f, 1e-3);
    EXPECT_EQ(text->lineCount(), wider);
    text->fontStyle = FontStyle::BoldAndItalic;
    EXPECT_TRUE(text->characters()[0].bold);
    EXPECT_TRUE(text->characters()[0].italic);
    text->color = Color::red;
    EXPECT_EQ(text->characters()[0].color, Color::red);

    // The presentation phase and UpdateLayout lay it out as well.
    text->text = "Hi";
    Canvas::ForceUpdateAll();
    EXPECT_EQ(text->characters().size(), 2u);
    text->UpdateLayout();
    EXPECT_EQ(text->characters().size(), 2u);
    text->text = "One";
    runtime.Step(0.016f);
    EXPECT_EQ(text->characters().size(), 3u);
}

TEST_F(TextTest, TagsAddNoCharacterUnlessRichTextIsOff) {
    auto* rich = MakeText<RichText>({1000.0f, 100.0f}, "<color=#FF0000FF>Hi</color> <b>there</b>");
    ASSERT_EQ(rich->characters().size(), 7u);  // "Hi", "there"; the space is not visible
    EXPECT_EQ(rich->characters()[0].color, Color::red);
    EXPECT_TRUE(rich->characters()[2].bold);
    // The expected width includes the space but no tags, and it is measured in the regular face:
    // bold characters keep the regular advances.
    EXPECT_NEAR(RightEdges(*rich)[0], measure->Width("Hi there", 24.0f), 1e-3);

    auto* text = MakeText<Text>({1000.0f, 100.0f}, rich->text);
    EXPECT_EQ(text->characters().size(), rich->characters().size());
    // Text reads tags until this is switched off; then they are laid out as ordinary characters,
    // and the 1000-wide box still holds them on one line.
    text->richText = false;
    EXPECT_EQ(LineTexts(*text, text->text), std::vector<std::string>{text->text});
}

TEST_F(TextTest, BestFitAndAutoSizeShrinkToTheLargestWholeSizeThatFits) {
    const std::string source = TwoHundredCharacters();
    auto* text = MakeText<Text>({300.0f, 150.0f}, source);
    auto* rich = MakeText<RichText>({300.0f, 150.0f}, source);
    for (TextGraphic* t : {static_cast<TextGraphic*>(text), static_cast<TextGraphic*>(rich)}) {
        t->autoSize = true;
        t->fontSizeMin = 8.0f;
        t->fontSizeMax = 60.0f;
    }
    for (const TextGraphic* t :
         {static_cast<const TextGraphic*>(text), static_cast<const TextGraphic*>(rich)}) {
        const float fitted = t->usedFontSize();
        EXPECT_EQ(fitted, std::floor(fitted)) << t->TypeName();
        // Strictly above the minimum and below the 24 that MakeText set, so the result comes from
        // the search and not from a limit.
        EXPECT_GT(fitted, 8.0f) << t->TypeName();
        EXPECT_LT(fitted, 24.0f) << t->TypeName();
        EXPECT_LE(t->lineCount() * measure->LineHeight(fitted), 150.0f) << t->TypeName();
    }
    EXPECT_EQ(text->usedFontSize(), rich->usedFontSize());
    // One size larger no longer fits.
    auto* check = MakeText<Text>({300.0f, 150.0f}, source, text->usedFontSize() + 1.0f);
    EXPECT_GT(check->lineCount() * measure->LineHeight(check->fontSize), 150.0f);
    text->autoSize = false;
    // Fitting leaves fontSize untouched, so switching it off brings 24 back.
    EXPECT_EQ(text->usedFontSize(), 24.0f);
    // Without wrapping a rich text keeps one line per paragraph.
    rich->autoSize = false;
    rich->wordWrap = false;
    // The same text at the same size and width takes nine lines when wrapped.
    EXPECT_EQ(rich->lineCount(), 1);
}

TEST_F(TextTest, ContentSizeFitterTakesTheTextsPreferredHeight) {
    auto* text = MakeText<RichText>({300.0f, 40.0f}, TwoHundredCharacters());
    auto* fitter = text->GetSceneObject()->AddComponent<ContentSizeFitter>();
    // Only the height is fitted. The width must stay at 300, since the wrapping, and so the
    // preferred height, depends on it.
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    RebuildLayout(text->rectTransform());
    EXPECT_NEAR(text->rectTransform()->rect().height, 9 * measure->LineHeight(24.0f), 1e-3);
    EXPECT_EQ(text->rectTransform()->rect().width, 300.0f);
    // A shorter text shrinks it in the presentation phase, the text laid out in the fitted rectangle.
    text->text = "Short";
    Canvas::ForceUpdateAll();
    EXPECT_NEAR(text->rectTransform()->rect().height, measure->LineHeight(24.0f), 1e-3);
    // Catches text laid out before the resize: going from nine lines to one lowers the top of the
    // centred rectangle by four line heights, and the character must follow.
    EXPECT_NEAR(text->characters()[0].topLeft.y, text->rectTransform()->rect().yMax(), 1e-3);
}

TEST_F(TextTest, DrawListCarriesTheLaidOutText) {
    auto* text = MakeText<Text>({300.0f, 100.0f}, "Hello world");
    MakeElement("Picture", canvas, {10.0f, 10.0f});
    const std::vector<InterfaceDrawItem> items = InterfaceDrawList();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].text, text);
    EXPECT_EQ(items[0].image, nullptr);
    // The item points at the component itself, so its layout is read through it.
    EXPECT_EQ(items[0].text->lineCount(), 1);
    EXPECT_EQ(items[1].text, nullptr);
}

// A font that cannot be found is said once; the text is set in the default face, as a text naming none.
TEST_F(TextTest, AMissingFontSetsTheTextInTheDefaultFaceWithOneErrorLine) {
    // Capturing starts before the font is first used, so the error line cannot be missed.
    LogCapture log;
    FontAsset missing;
    missing.fontFile = "NoSuchFont.ttf";
    auto* text = MakeText<RichText>({300.0f, 100.0f}, "Hello");
    text->font = &missing;
    EXPECT_EQ(text->characters().size(), 5u);
    EXPECT_EQ(text->lineCount(), 1);
    const glm::vec2 size = text->PreferredSize();
    EXPECT_GT(size.x, 0.0f);
    Canvas::ForceUpdateAll();
    EXPECT_EQ(log.Count(LogType::Error, "Font file 'NoSuchFont.ttf' not found"), 1);
    // Counting errors of any text as well shows that the repeated layouts above added no other
    // line.
    EXPECT_EQ(log.Count(LogType::Error), 1);
    // An empty reference selects the default face; the equal size below shows that the missing
    // font had fallen back to the same one.
    text->font = Ref<FontAsset>();
    EXPECT_EQ(text->characters().size(), 5u);
    EXPECT_EQ(text->PreferredSize(), size);
}

}  // namespace
