#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/Graphic.h"
#include "engine/Layout.h"
#include "engine/TextLayout.h"

namespace engine {

class FontFace;

// A font as an asset: the font file it names (a file name looked for in the fonts folders, or a path).
class FontAsset : public Asset {
public:
    ENGINE_TYPE(FontAsset, Asset)
    void Describe(FieldVisitor& visitor) override;

    std::string fontFile;

    // The face of `fontFile`, opened when the name changes; none when there is no such font.
    const FontFace* Face() const;

private:
    mutable std::shared_ptr<FontFace> face;
    mutable std::string openedFile;
    mutable bool opened = false;
};

// A text laid out in its rectangle with one font. The layout is rebuilt when the text, its settings, the
// font or the rectangle changed since it was last built: on reading it (drawing, measuring), and at once by
// UpdateLayout.
class TextGraphic : public Graphic, public ILayoutElement {
public:
    ENGINE_TYPE(TextGraphic, Graphic)
    void Describe(FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;

    std::string text;
    Ref<FontAsset> font;
    float fontSize = 36.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Best fit: shrinks the text by whole sizes from fontSizeMax down to fontSizeMin until it fits.
    bool autoSize = false;
    float fontSizeMin = 10.0f;
    float fontSizeMax = 40.0f;

    // Lays the text out again now.
    void UpdateLayout();
    // Brings the layout up to date when anything it depends on changed.
    void Refresh() const;

    // The visible characters (tags are not characters), with their line and corners in the rectangle.
    const std::vector<TextCharacter>& characters() const;
    const std::vector<TextLine>& lines() const;
    int lineCount() const;
    // The size the text was set at (the fitted size under auto size).
    float usedFontSize() const;
    glm::vec2 PreferredSize() const override;

protected:
    virtual TextSettings Settings() const;

private:
    void Build(const FontFace* face, const TextSettings& settings, const Rect& rect) const;

    mutable TextLayout layout;
    mutable std::string builtText;
    mutable TextSettings builtSettings;
    mutable Rect builtRect;
    mutable const FontFace* builtFace = nullptr;
    mutable bool built = false;
};

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
// Whether lines wrap at the rectangle's width or run past it.
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
// Whether lines that do not fit the rectangle's height are left out or run past it.
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

// Plain interface text in one style; rich-text tags are read only with richText. Lines are lineSpacing
// times the font's line height apart. Lines past the rectangle's height show unless verticalOverflow
// truncates them, so a text whose rectangle is a little short of its line still shows.
class Text : public TextGraphic {
public:
    ENGINE_TYPE(Text, TextGraphic)
    void Describe(FieldVisitor& visitor) override;

    FontStyle fontStyle = FontStyle::Normal;
    bool richText = true;
    float lineSpacing = 1.0f;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;

protected:
    TextSettings Settings() const override;
};

// Rich interface text, tags always read; words wrap at the rectangle's width unless wordWrap is off. It
// keeps its own material (Graphic's) and the shared one it was made from.
class RichText : public TextGraphic {
public:
    ENGINE_TYPE(RichText, TextGraphic)
    void Describe(FieldVisitor& visitor) override;

    Ref<Material> sharedMaterial;
    bool wordWrap = true;

protected:
    TextSettings Settings() const override;
};

}  // namespace engine
