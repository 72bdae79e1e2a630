#include "engine/Texture.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "engine/FieldVisitor.h"
#include "engine/FileRead.h"
#include "engine/LogCheck.h"

// The decoder is compiled here, private to this file: PNG and JPEG only, from memory, no larger than the
// textures the engine takes.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_MAX_DIMENSIONS 16384
// The decoder's memory starts zeroed. A damaged JPEG can name a Huffman table it never defined, and the
// decoder then reads that table as it finds it: left over from an earlier picture, it can send a read far
// outside the table. Zeroed, an undefined table decodes to nothing.
#define STBI_MALLOC(size) calloc(1, size)
#define STBI_REALLOC(block, size) realloc(block, size)
#define STBI_FREE(block) free(block)
#include <stb/stb_image.h>

static_assert(STBI_MAX_DIMENSIONS == engine::Texture::kMaxSize);
static_assert(sizeof(engine::Color32) == 4, "pixels are handed over as RGBA8 bytes");

namespace engine {

namespace {

// The picture format that the bytes start with; none for any other data.
const char* Format(std::span<const unsigned char> bytes) {
    static constexpr unsigned char kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() >= sizeof kPng && std::equal(std::begin(kPng), std::end(kPng), bytes.begin()))
        return "PNG";
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return "JPEG";
    return nullptr;
}

// The byte at `at`, or 0 past the end (as the decoder reads it).
unsigned char At(std::span<const unsigned char> bytes, size_t at) {
    return at < bytes.size() ? bytes[at] : 0;
}

// Whether every Huffman table of a JPEG holds at most 256 codes. The decoder of this stb version builds a
// table without that check and writes past its arrays, so such data is refused before decoding. The walk
// follows the decoder's own reading of markers, segments and scan data; whatever it cannot follow is data
// that the decoder refuses too, and padding it skips is looked through.
bool HuffmanTablesFit(std::span<const unsigned char> bytes) {
    size_t at = 2;  // after the start marker
    while (at < bytes.size()) {
        // Padding before a marker is skipped, as the decoder skips it in the header.
        if (bytes[at] != 0xFF) {
            ++at;
            continue;
        }
        while (At(bytes, at) == 0xFF) ++at;
        const unsigned char marker = At(bytes, at++);
        if (marker == 0xD9) return true;
        const size_t length = static_cast<size_t>(At(bytes, at)) << 8 | At(bytes, at + 1);
        if (marker == 0xC4) {
            size_t read = at + 2;
            for (long left = static_cast<long>(length) - 2; left > 0;) {
                size_t codes = 0;
                for (size_t i = 1; i <= 16; ++i) codes += At(bytes, read + i);
                if (codes > 256) return false;
                read += 17 + codes;
                left -= static_cast<long>(17 + codes);
            }
        }
        at += length;
        if (marker != 0xDA) continue;
        // Scan data runs to the next marker other than a stuffed zero or a restart.
        for (;; ++at) {
            if (at >= bytes.size()) return true;
            if (bytes[at] != 0xFF) continue;
            size_t code = at + 1;
            while (At(bytes, code) == 0xFF) ++code;
            const unsigned char next = At(bytes, code);
            if (next != 0 && (next < 0xD0 || next > 0xD7)) {
                at = code - 1;
                break;
            }
            at = code;
        }
    }
    return true;
}

}  // namespace

void Texture::Describe(FieldVisitor& v) {
    Asset::Describe(v);
    v.Field("width", width);
    v.Field("height", height);
    v.Field("isReadable", isReadable);
}

bool Texture::CopyArea(const Texture& source, const Rect& area, std::string_view what) {
    const auto fail = [what](const std::string& reason) {
        Debug::LogError("Can't copy the pixels of '" + std::string(what) + "': " + reason);
        return false;
    };
    if (!source.isReadable) return fail("its texture " + source.GetName() + " is not readable");
    const int x = static_cast<int>(std::floor(area.x)), y = static_cast<int>(std::floor(area.y));
    const int w = static_cast<int>(area.width), h = static_cast<int>(area.height);
    if (w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > source.width || y + h > source.height ||
        source.pixels().size() < static_cast<size_t>(source.width) * static_cast<size_t>(source.height))
        return fail("its area leaves its texture " + source.GetName());
    std::vector<Color32> copied;
    copied.reserve(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int row = 0; row < h; ++row) {
        const auto from =
            source.pixelData.begin() + static_cast<std::ptrdiff_t>((y + row) * source.width + x);
        copied.insert(copied.end(), from, from + w);
    }
    pixelData = std::move(copied);
    width = w;
    height = h;
    return true;
}

bool Texture::LoadImage(std::span<const unsigned char> bytes, std::string_view source) {
    auto fail = [source](const std::string& reason) {
        Debug::LogError("Can't decode picture '" + std::string(source) + "': " + reason);
        return false;
    };
    if (bytes.empty()) return fail("no bytes");
    const char* format = Format(bytes);
    if (!format) return fail("not a PNG or JPEG picture");
    if (bytes.size() > static_cast<size_t>(INT_MAX)) return fail("more bytes than a picture may hold");
    const int size = static_cast<int>(bytes.size());
    if (format == std::string_view("JPEG") && !HuffmanTablesFit(bytes))
        return fail("damaged JPEG data (a Huffman table of more than 256 codes)");
    int w = 0, h = 0, channels = 0;
    // The header says the size: a picture past the pixel budget is refused before it is decoded.
    if (stbi_info_from_memory(bytes.data(), size, &w, &h, &channels) &&
        static_cast<long long>(w) * static_cast<long long>(h) > kMaxPixels)
        return fail(
            fmt::format("it declares {} x {} pixels, more than the {} a picture may have", w, h, kMaxPixels));
    stbi_uc* decoded = stbi_load_from_memory(bytes.data(), size, &w, &h, &channels, 4);
    if (!decoded) {
        const std::string_view reason = stbi_failure_reason();
        if (reason == "too large")
            return fail("larger than " + std::to_string(kMaxSize) + " pixels on a side");
        return fail(std::string("damaged or truncated ") + format + " data (" + std::string(reason) + ")");
    }
    // The decoder gives the top row first; rows are kept from the bottom up.
    const size_t rowLength = static_cast<size_t>(w);
    std::vector<Color32> flipped(rowLength * static_cast<size_t>(h));
    for (size_t y = 0; y < static_cast<size_t>(h); ++y)
        std::memcpy(flipped.data() + y * rowLength,
                    decoded + (static_cast<size_t>(h) - 1 - y) * rowLength * 4, rowLength * 4);
    stbi_image_free(decoded);
    pixelData = std::move(flipped);
    width = w;
    height = h;
    return true;
}

const std::vector<Color32>& Texture::pixels() const {
    if (!pictureFile.empty()) DecodePictureFile();
    return pixelData;
}

void Texture::SetPictureFile(std::filesystem::path file) {
    pictureFile = std::move(file);
}

void Texture::DecodePictureFile() const {
    const std::filesystem::path file = std::move(pictureFile);
    pictureFile.clear();
    FileText read = ReadFile(file, FileLimits::kStreaming);
    ENGINE_FAIL_IF(!read, "Can't read picture '" + file.string() + "': " + read.reason);
    const int w = width, h = height;
    auto* self = const_cast<Texture*>(this);
    const auto* bytes = reinterpret_cast<const unsigned char*>(read.text.data());
    if (!self->LoadImage(std::span<const unsigned char>(bytes, read.text.size()), file.string())) return;
    if (width != w || height != h)
        Debug::LogWarning(fmt::format("Picture '{}' is {} x {} pixels, its texture asset says {} x {}",
                                      file.string(), width, height, w, h));
}

Color32 Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    pixels();
    if (pixelData.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) return {};
    return pixelData[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
}

}  // namespace engine

namespace engine {

void Texture::Fill(int w, int h, Color32 color) {
    width = std::clamp(w, 0, kMaxSize);
    height = std::clamp(h, 0, kMaxSize);
    pixelData.assign(static_cast<size_t>(width) * static_cast<size_t>(height), color);
}

RenderTexture::RenderTexture(int width, int height, int depthBits) : depth(depthBits) {
    this->width = std::clamp(width, 0, kMaxSize);
    this->height = std::clamp(height, 0, kMaxSize);
}

void RenderTexture::Describe(FieldVisitor& v) {
    Texture::Describe(v);
    v.Field("depth", depth);
}

}  // namespace engine
