/*
 * Checks that a text is fitted to a line limit by widening its box: the fitter measures in the
 * source text, then gives the destination the same text and width. The expected limit of two lines
 * and the step of 100 units are the fitter's own defaults, as SetUp sets neither.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../../engine/InterfaceFixture.h"
#include "engine/FontFace.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "level/hints/TextLineLimitFitter.h"

namespace {

// A fitter measuring in a 100-unit-wide text and showing in another, both with one font.
class TextLineLimitFitterTest : public InterfaceFixture {
protected:
    void SetUp() override {
        canvas = MakeCanvas("Canvas");
        font.fontFile = "DejaVuSans.ttf";
        // Line counts depend on real glyph widths, so set-up stops here when the font cannot be
        // loaded.
        ASSERT_NE(font.Face(), nullptr);
        fitter = engine::SceneObject::Create("Fitter")->AddComponent<TextLineLimitFitter>();
        fitter->sourceText = Text("Source");
        fitter->destinationText = Text("Shown");
    }
    engine::RichText* Text(const std::string& name) {
        engine::SceneObject* object = MakeElement(name, canvas, {100.0f, 400.0f}, {0.0f, 0.0f}, false);
        auto* text = object->AddComponent<engine::RichText>();
        text->font = &font;
        text->fontSize = 24.0f;
        return text;
    }
    float Width(const engine::Ref<engine::RichText>& text) const {
        return text->GetComponent<engine::RectTransform>()->sizeDelta.x;
    }

    engine::SceneObject* canvas = nullptr;
    engine::FontAsset font;
    TextLineLimitFitter* fitter = nullptr;
};

TEST_F(TextLineLimitFitterTest, ALongTextWidensTheBoxByStepsUntilItTakesTheLineLimit) {
    const std::string text = "Tap the key box to give the guest the key of a free room";
    fitter->SetText(text);
    EXPECT_LE(fitter->sourceText->lineCount(), 2);
    const float width = Width(fitter->sourceText);
    EXPECT_GT(width, 100.0f);
    EXPECT_FLOAT_EQ(std::fmod(width, 100.0f), 0.0f) << "steps of 100 units";
    // Takes the last step back and lays the text out again, so the count belongs to the narrower
    // box. More than two lines there prove that the fitter stopped at the first width that fits.
    fitter->sourceText->GetComponent<engine::RectTransform>()->sizeDelta.x = width - 100.0f;
    fitter->sourceText->UpdateLayout();
    EXPECT_GT(fitter->sourceText->lineCount(), 2) << "one step less does not fit";
    EXPECT_EQ(fitter->destinationText->text, text);
    EXPECT_FLOAT_EQ(Width(fitter->destinationText), width);
}

TEST_F(TextLineLimitFitterTest, ForcedLineBreaksBeyondTheLimitEndTheWidening) {
    // Three forced breaks make four lines at any width, so the limit of two cannot be reached and
    // the widening has to end by another condition.
    fitter->SetText("One\nTwo\nThree\nFour");
    EXPECT_EQ(fitter->sourceText->lineCount(), 4);
    EXPECT_LE(Width(fitter->sourceText), 200.0f) << "no wider than the longest forced line needs";
    EXPECT_EQ(fitter->destinationText->text, "One\nTwo\nThree\nFour");
}

}  // namespace
