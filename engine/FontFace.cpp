#include "engine/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/RuntimeLocal.h"

namespace engine {

namespace fs = std::filesystem;

// The FreeType library and face of one font file.
struct FontFace::Handle {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~Handle() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

FontFace::~FontFace() = default;

std::shared_ptr<FontFace> FontFace::Open(const fs::path& path) {
    std::shared_ptr<FontFace> font(new FontFace());
    font->handle = std::make_unique<Handle>();
    Handle& h = *font->handle;
    if (FT_Init_FreeType(&h.library) != 0 || FT_New_Face(h.library, path.c_str(), 0, &h.face) != 0 ||
        !FT_IS_SCALABLE(h.face)) {
        Debug::LogError("Font file '" + path.string() + "' cannot be read");
        return nullptr;
    }
    FT_Select_Charmap(h.face, FT_ENCODING_UNICODE);
    font->file = path;
    font->family = h.face->family_name ? h.face->family_name : "";
    font->unitsPerEm = h.face->units_per_EM > 0 ? h.face->units_per_EM : 1;
    const float em = static_cast<float>(font->unitsPerEm);
    font->ascent = static_cast<float>(h.face->ascender) / em;
    font->descent = static_cast<float>(h.face->descender) / em;
    font->lineHeight = static_cast<float>(h.face->height) / em;
    font->hasKerning = FT_HAS_KERNING(h.face);
    font->ascii.resize(128);
    font->asciiLoaded.assign(128, false);
    return font;
}

namespace {
struct FontCache {
    std::map<std::string, std::shared_ptr<FontFace>, std::less<>> byName;
};

fs::path Locate(std::string_view fileName) {
    const fs::path given(fileName);
    std::error_code error;
    if (given.is_absolute()) return given;
    if (Runtime* runtime = Runtime::TryCurrent(); runtime && !runtime->GetResources().ContentDir().empty()) {
        fs::path local = runtime->GetResources().ContentDir() / "Fonts" / given;
        if (fs::is_regular_file(local, error)) return local;
    }
    const fs::path system = "/usr/share/fonts";
    for (fs::recursive_directory_iterator it(system, error), end; !error && it != end; it.increment(error))
        if (it->path().filename() == given.filename() && it->is_regular_file(error)) return it->path();
    return {};
}
}  // namespace

std::shared_ptr<FontFace> FontFace::Find(std::string_view fileName) {
    FontCache& cache = RuntimeLocal<FontCache>::Get();
    if (auto it = cache.byName.find(fileName); it != cache.byName.end()) return it->second;
    const fs::path path = Locate(fileName);
    std::shared_ptr<FontFace> font;
    if (path.empty())
        Debug::LogError("Font file '" + std::string(fileName) + "' not found");
    else
        font = Open(path);
    cache.byName.emplace(std::string(fileName), font);
    return font;
}

FontFace::Glyph FontFace::Load(char32_t character) const {
    FT_Face face = handle->face;
    Glyph glyph;
    glyph.glyph = FT_Get_Char_Index(face, character);
    if (FT_Load_Glyph(face, glyph.glyph, FT_LOAD_NO_SCALE) == 0)
        glyph.advance = static_cast<float>(face->glyph->advance.x) / static_cast<float>(unitsPerEm);
    return glyph;
}

const FontFace::Glyph& FontFace::Measure(char32_t character) const {
    if (character < 128) {
        if (!asciiLoaded[character]) {
            ascii[character] = Load(character);
            asciiLoaded[character] = true;
        }
        return ascii[character];
    }
    auto it = others.find(character);
    if (it == others.end()) it = others.emplace(character, Load(character)).first;
    return it->second;
}

float FontFace::Kerning(char32_t left, char32_t right) const {
    if (!hasKerning) return 0.0f;
    const unsigned a = Measure(left).glyph, b = Measure(right).glyph;
    if (a == 0 || b == 0) return 0.0f;
    const unsigned long long key = (static_cast<unsigned long long>(a) << 32) | b;
    auto it = kerning.find(key);
    if (it != kerning.end()) return it->second;
    FT_Vector delta{0, 0};
    FT_Get_Kerning(handle->face, a, b, FT_KERNING_UNSCALED, &delta);
    const float value = static_cast<float>(delta.x) / static_cast<float>(unitsPerEm);
    kerning.emplace(key, value);
    return value;
}

}  // namespace engine
