/*
 * Keeps a text's layout in step with what it depends on. The reading methods call Refresh, which
 * gathers the face, settings and rectangle, compares them and the text with those of the last
 * build, and calls Build only on a difference. Settings is virtual, so Text and RichText add their
 * own values to the base's before that comparison. The layout and its record are mutable, so even
 * a const read may rebuild them.
 */
#include "engine/Text.h"

#include "engine/FieldVisitor.h"
#include "engine/FontFace.h"
#include "engine/InterfaceRegistry.h"
#include "engine/Material.h"
#include "engine/RectTransform.h"

namespace engine {

void FontAsset::Describe(FieldVisitor& v) {
    Asset::Describe(v);
    v.Field("fontFile", fontFile);
}

// A null face is remembered too: `opened` marks that the lookup was made, and only a different
// fontFile repeats it.
const FontFace* FontAsset::Face() const {
    // Looked up once per name, so a missing font gives one error line rather than one per layout.
    if (!opened || openedFile != fontFile) {
        face = FontFace::Find(fontFile);
        openedFile = fontFile;
        opened = true;
    }
    return face.get();
}

void TextGraphic::Describe(FieldVisitor& v) {
    Graphic::Describe(v);
    v.Field("text", text);
    v.Field("font", font);
    v.Field("fontSize", fontSize);
    v.Field("alignment", alignment);
    v.Field("autoSize", autoSize);
    v.Field("fontSizeMin", fontSizeMin);
    v.Field("fontSizeMax", fontSizeMax);
}

void TextGraphic::OnEnabled() {
    Graphic::OnEnabled();
    InterfaceRegistry::Enlist(&InterfaceRegistry::texts, static_cast<TextGraphic*>(this));
}

void TextGraphic::OnDisabled() {
    Graphic::OnDisabled();
    // Must name the same list and pointer as the Enlist in OnEnabled for the entry to be found.
    InterfaceRegistry::Delist(&InterfaceRegistry::texts, static_cast<TextGraphic*>(this));
}

TextSettings TextGraphic::Settings() const {
    TextSettings settings;
    settings.fontSize = fontSize;
    settings.alignment = alignment;
    settings.color = color;
    settings.autoSize = autoSize;
    settings.fontSizeMin = fontSizeMin;
    settings.fontSizeMax = fontSizeMax;
    return settings;
}

void TextGraphic::Build(const FontFace* face, const TextSettings& settings, const Rect& rect) const {
    if (face)
        layout.Update(*face, text, settings, rect);
    else
        layout = TextLayout{};  // no font, nothing shown
    // Recorded even without a face, so that a text with no font is not rebuilt on every read.
    builtText = text;
    builtSettings = settings;
    builtRect = rect;
    builtFace = face;
    built = true;
}

// Builds without comparing, but leaves the same record, so a read straight after it finds nothing
// changed.
void TextGraphic::UpdateLayout() {
    const RectTransform* rect = rectTransform();
    Build(FontFace::ForText(font.Get()), Settings(), rect ? rect->rect() : Rect{});
}

void TextGraphic::Refresh() const {
    const RectTransform* rect = rectTransform();
    const Rect area = rect ? rect->rect() : Rect{};
    const FontFace* face = FontFace::ForText(font.Get());
    const TextSettings settings = Settings();
    // `built` forces the first build: an empty text with no font could otherwise equal the initial
    // record and pass as done.
    if (built && face == builtFace && area == builtRect && settings == builtSettings && text == builtText)
        return;
    Build(face, settings, area);
}

// The reference points into the layout, so its contents can change with the next rebuild.
const std::vector<TextCharacter>& TextGraphic::characters() const {
    Refresh();
    return layout.characters();
}

const std::vector<TextLine>& TextGraphic::lines() const {
    Refresh();
    return layout.lines();
}

int TextGraphic::lineCount() const {
    Refresh();
    return layout.lineCount();
}

float TextGraphic::usedFontSize() const {
    Refresh();
    return layout.fontSize();
}

glm::vec2 TextGraphic::PreferredSize() const {
    Refresh();
    return layout.preferredSize();
}

void Text::Describe(FieldVisitor& v) {
    TextGraphic::Describe(v);
    v.Field("fontStyle", fontStyle);
    v.Field("richText", richText);
    v.Field("lineSpacing", lineSpacing);
    v.Field("horizontalOverflow", horizontalOverflow);
    v.Field("verticalOverflow", verticalOverflow);
}

TextSettings Text::Settings() const {
    TextSettings settings = TextGraphic::Settings();
    settings.richText = richText;
    // BoldAndItalic sets both flags, Normal neither.
    settings.bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    settings.italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
    settings.lineSpacing = lineSpacing;
    settings.wordWrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    settings.truncate = verticalOverflow == VerticalWrapMode::Truncate;
    return settings;
}

void RichText::Describe(FieldVisitor& v) {
    TextGraphic::Describe(v);
    v.Field("sharedMaterial", sharedMaterial);
    v.Field("wordWrap", wordWrap);
}

// Tag reading, bold, italic and line spacing keep the defaults of TextSettings here; only Text
// sets them.
TextSettings RichText::Settings() const {
    TextSettings settings = TextGraphic::Settings();
    settings.wordWrap = wordWrap;
    return settings;
}

}  // namespace engine
