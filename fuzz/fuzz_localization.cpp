// A localization table as a player could edit it (a streaming-assets table or a text asset's XML): read for
// English and Hebrew, every text shaped, coloured through its colour markup and laid out as rich text; the
// raw bytes go through the colour markup and the rich-text layout too.
#include <optional>
#include <string>

#include "FuzzSupport.h"
#include "app/localization/LocalizationText.h"
#include "app/localization/TextColors.h"
#include "engine/FontFace.h"
#include "engine/Rect.h"
#include "engine/Runtime.h"
#include "engine/TextLayout.h"
#include "engine/XmlDocument.h"

namespace {

struct Reader {
    Reader() : runtime(fuzz::Folder()) {
        colors.colorNames = {{"red", {1.0f, 0.0f, 0.0f, 1.0f}}, {"blue", {0.0f, 0.0f, 1.0f, 1.0f}}};
        font = engine::FontFace::Find("DejaVuSans.ttf");
        if (!font) abort();
    }
    void Show(const std::string& text) {
        engine::TextSettings settings;
        layout.Update(*font, KTN::ColorizeText(text, &colors), settings,
                      engine::Rect{0.0f, 0.0f, 400.0f, 300.0f});
    }

    engine::Runtime runtime;
    KTN::TextColors colors;
    std::shared_ptr<engine::FontFace> font;
    engine::TextLayout layout;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Reader reader;
    const std::string raw(fuzz::Text(data, size));
    reader.Show(raw);
    engine::XmlDocument table;
    if (!table.Parse(raw, "Localization Fuzzed.xml")) return 0;
    for (engine::SystemLanguage language : {engine::SystemLanguage::English, engine::SystemLanguage::Hebrew})
        KTN::ForEachTableEntry(table, engine::SystemLanguageName(language),
                               [&](const std::string& key, const std::optional<std::string>& text) {
                                   reader.Show(KTN::ShapeForLanguage(text.value_or(key), language));
                               });
    return 0;
}
