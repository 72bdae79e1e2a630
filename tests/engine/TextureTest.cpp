#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "DataTestTypes.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Texture.h"

using namespace engine;

namespace {

// Fixture pictures of StreamingAssets/Pictures: Corners.png is 2 x 2 (top row red, green; bottom row blue,
// white at half alpha); Halves.jpg is 16 x 8, its left half red and its right half blue.
class TextureTest : public ::testing::Test {
protected:
    std::vector<unsigned char> Bytes(const std::string& path) const {
        return resources.ReadStreamingBytes(path).value_or(std::vector<unsigned char>{});
    }
    std::string Folder() const { return resources.StreamingAssetsPath().string(); }

    Resources resources{datatest::FixtureDir()};
};

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kHalfWhite{255, 255, 255, 128};

TEST_F(TextureTest, PngKeepsItsExactPixelsFromTheBottomRowUp) {
    LogCapture log;
    auto texture = resources.ReadStreamingTexture("Pictures/Corners.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width, 2);
    EXPECT_EQ(texture->height, 2);
    EXPECT_EQ(texture->GetName(), "Pictures/Corners.png");
    EXPECT_EQ(texture->pixels(), (std::vector<Color32>{kBlue, kHalfWhite, kRed, kGreen}));
    EXPECT_EQ(texture->GetPixel(0, 0), kBlue);
    EXPECT_EQ(texture->GetPixel(1, 1), kGreen);
    EXPECT_EQ(texture->GetPixel(2, 0), Color32{});
    EXPECT_EQ(texture->GetPixel(0, -1), Color32{});
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(TextureTest, JpegDecodesToOpaqueRgba) {
    auto texture = resources.ReadStreamingTexture("Pictures/Halves.jpg");
    ASSERT_NE(texture, nullptr);
    ASSERT_EQ(texture->width, 16);
    ASSERT_EQ(texture->height, 8);
    ASSERT_EQ(texture->pixels().size(), 16u * 8u);
    for (int y : {0, 7}) {
        const Color32 left = texture->GetPixel(1, y);
        const Color32 right = texture->GetPixel(14, y);
        // A lossy format: near the colours written, and opaque.
        EXPECT_GT(left.r, 200) << y;
        EXPECT_LT(left.b, 60) << y;
        EXPECT_LT(right.r, 60) << y;
        EXPECT_GT(right.b, 200) << y;
        EXPECT_EQ(left.a, 255);
        EXPECT_EQ(right.a, 255);
    }
}

TEST_F(TextureTest, BadBytesGiveAnErrorLineAndLeaveTheTextureAsItWas) {
    const std::vector<unsigned char> png = Bytes("Pictures/Corners.png");
    const std::vector<unsigned char> jpeg = Bytes("Pictures/Halves.jpg");
    ASSERT_EQ(png.size(), 78u);
    ASSERT_GT(jpeg.size(), 100u);
    auto cut = [](const std::vector<unsigned char>& bytes, size_t size) {
        return std::vector<unsigned char>(bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(size));
    };
    // The picture header claims 20000 pixels across.
    std::vector<unsigned char> huge = png;
    huge[16] = 0x00, huge[17] = 0x00, huge[18] = 0x4E, huge[19] = 0x20;
    // The picture header claims 16384 x 16384 pixels: within the side limit, past the pixel budget.
    std::vector<unsigned char> vast = png;
    vast[16] = 0x00, vast[17] = 0x00, vast[18] = 0x40, vast[19] = 0x00;
    vast[20] = 0x00, vast[21] = 0x00, vast[22] = 0x40, vast[23] = 0x00;
    // A Huffman table that claims 512 codes.
    std::vector<unsigned char> overfull = jpeg;
    for (size_t at = 0; at + 21 < overfull.size(); ++at)
        if (overfull[at] == 0xFF && overfull[at + 1] == 0xC4) {
            std::fill_n(overfull.begin() + static_cast<ptrdiff_t>(at + 5), 16, 32);
            break;
        }
    const std::string gif = "GIF89a\x02\x00\x02\x00";
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", {}, "no bytes"},
        {"text", {'h', 'e', 'l', 'l', 'o'}, "not a PNG or JPEG picture"},
        {"gif", {gif.begin(), gif.end()}, "not a PNG or JPEG picture"},
        {"png signature only", cut(png, 8), "damaged or truncated PNG data"},
        {"png cut in its pixel data", cut(png, 58), "damaged or truncated PNG data"},
        {"jpeg start marker only", cut(jpeg, 3), "damaged or truncated JPEG data"},
        {"jpeg cut in its pixel data", cut(jpeg, jpeg.size() * 3 / 4), "damaged or truncated JPEG data"},
        {"jpeg without its end marker", cut(jpeg, jpeg.size() - 2), "damaged or truncated JPEG data"},
        {"jpeg with an overfull code table", overfull,
         "damaged JPEG data (a Huffman table of more than 256 codes)"},
        {"png too large", huge, "larger than 16384 pixels on a side"},
        {"png past the pixel budget", vast,
         "it declares 16384 x 16384 pixels, more than the 16777216 a picture may have"},
    };
    for (const Case& c : cases) {
        Texture texture;
        ASSERT_TRUE(texture.LoadImage(png, "first"));
        LogCapture log;
        EXPECT_FALSE(texture.LoadImage(c.bytes, c.name)) << c.name;
        EXPECT_EQ(
            log.Count(LogType::Error, "Can't decode picture '" + std::string(c.name) + "': " + c.reason), 1)
            << c.name;
        EXPECT_EQ(log.Lines().size(), 1u) << c.name;
        EXPECT_EQ(texture.width, 2) << c.name;
        EXPECT_EQ(texture.height, 2) << c.name;
        EXPECT_EQ(texture.GetPixel(0, 0), kBlue) << c.name;
    }
}

// A damaged JPEG whose scan names a Huffman table it never defined: the decoder reads that table as its
// memory holds it, so the outcome must not depend on the pictures decoded before.
TEST_F(TextureTest, AScanNamingAnUndefinedTableDecodesAlikeWhateverWasDecodedBefore) {
    const std::vector<unsigned char> jpeg = Bytes("Pictures/Halves.jpg");
    std::vector<unsigned char> damaged = jpeg;
    // The second AC table becomes a third, which no scan names: the colour components' AC table is gone.
    bool renamed = false;
    for (size_t at = 0; at + 4 < damaged.size() && !renamed; ++at) {
        if (damaged[at] != 0xFF || damaged[at + 1] != 0xC4) continue;
        const size_t end = at + 2 + (static_cast<size_t>(damaged[at + 2]) << 8 | damaged[at + 3]);
        for (size_t table = at + 4; table + 17 <= end;) {
            size_t codes = 0;
            for (size_t i = 1; i <= 16; ++i) codes += damaged[table + i];
            if (damaged[table] == 0x11) {
                damaged[table] = 0x12;
                renamed = true;
                break;
            }
            table += 17 + codes;
        }
    }
    ASSERT_TRUE(renamed);
    auto decode = [&] {
        LogCapture log;
        Texture texture;
        const bool decoded = texture.LoadImage(damaged, "damaged");
        return std::make_pair(decoded, texture.pixels());
    };
    const auto first = decode();
    for (int i = 0; i < 3; ++i) {
        Texture whole;
        ASSERT_TRUE(whole.LoadImage(jpeg, "whole"));  // leaves its own tables in the memory it gives back
        EXPECT_EQ(decode(), first) << i;
    }
}

TEST_F(TextureTest, StreamingPictureReadTakesOnlyFilesOfTheFolder) {
    struct Case {
        std::string path;
        const char* error;  // none: a 2 x 2 texture
    };
    const Case cases[] = {
        {"Pictures/Corners.png", nullptr},
        {Folder() + "/Pictures/Corners.png", nullptr},
        {"file://" + Folder() + "/Pictures/Corners.png", nullptr},
        {"../Resources/Corners.png",
         "Refused streaming-assets path '../Resources/Corners.png': a '..' segment"},
        {"http://host/Corners.png",
         "Refused streaming-assets path 'http://host/Corners.png': only files of the folder are read, not "
         "'http' addresses"},
        {"Pictures/None.png", "None.png is missing"},
        {"Text/hello.txt", "Can't decode picture 'Text/hello.txt': not a PNG or JPEG picture"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        auto texture = resources.ReadStreamingTexture(c.path);
        if (!c.error) {
            ASSERT_NE(texture, nullptr) << c.path;
            EXPECT_EQ(texture->width, 2) << c.path;
            EXPECT_EQ(texture->GetPixel(1, 1), kGreen) << c.path;
            EXPECT_EQ(log.Count(LogType::Error), 0) << c.path;
        } else {
            EXPECT_EQ(texture, nullptr) << c.path;
            EXPECT_EQ(log.Count(LogType::Error, c.error), 1) << c.path;
        }
    }
}

}  // namespace

// A texture made from a sprite's area takes exactly that area's pixels; an area that leaves the source, or
// a source that is not readable, is refused with a line naming the sprite, and nothing changes.
TEST_F(TextureTest, CopyAreaTakesTheAreasPixelsOrRefusesWithALine) {
    auto texture = resources.ReadStreamingTexture("Pictures/Corners.png");
    ASSERT_NE(texture, nullptr);
    Texture copy;
    EXPECT_TRUE(copy.CopyArea(*texture, {1, 0, 1, 2}, "Right"));
    EXPECT_EQ(copy.width, 1);
    EXPECT_EQ(copy.height, 2);
    EXPECT_EQ(copy.pixels(), (std::vector<Color32>{kHalfWhite, kGreen}));
    LogCapture log;
    EXPECT_FALSE(copy.CopyArea(*texture, {1, 1, 2, 1}, "Wide"));
    EXPECT_EQ(log.Count(LogType::Error, "Can't copy the pixels of 'Wide': its area leaves its texture"), 1);
    texture->isReadable = false;
    EXPECT_FALSE(copy.CopyArea(*texture, {0, 0, 1, 1}, "Locked"));
    EXPECT_TRUE(
        log.Contains("Can't copy the pixels of 'Locked': its texture Pictures/Corners.png is not readable"));
    EXPECT_EQ(copy.pixels(), (std::vector<Color32>{kHalfWhite, kGreen})) << "left as it was";
}
