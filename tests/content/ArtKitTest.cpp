#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

// The art kit: the SVG files under content/Art, rendered by scripts/render-art.sh into the PNGs that are
// checked in beside the content, with content/Art/rendered.txt recording which SVG each PNG came from.
namespace {

namespace fs = std::filesystem;

const fs::path kContent = GAME_CONTENT_DIR;
constexpr const char* kRerender = "; run scripts/render-art.sh";

struct Rendered {
    std::string sha256;
    std::string svg;  // inside the content folder
    std::string png;  // inside the content folder
    int width = 0;
    int height = 0;
};

std::vector<Rendered> ReadRecord() {
    std::vector<Rendered> out;
    std::ifstream in(kContent / "Art" / "rendered.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        Rendered r;
        std::string size;
        char x = 0;
        fields >> r.sha256 >> r.svg >> r.png >> size;
        std::istringstream(size) >> r.width >> x >> r.height;
        out.push_back(r);
    }
    return out;
}

// The SHA-256 of a file's bytes, as sha256sum prints it; empty when it cannot be read.
std::string Sha256(const fs::path& file) {
    const std::string command = "sha256sum '" + file.string() + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {};
    char digest[65] = {};
    const size_t read = fread(digest, 1, 64, pipe);
    pclose(pipe);
    return read == 64 ? std::string(digest, 64) : std::string();
}

std::unique_ptr<engine::Texture> Decode(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    auto texture = std::make_unique<engine::Texture>();
    if (!texture->LoadImage(bytes, file.string())) return nullptr;
    return texture;
}

// Every SVG has its PNG, rendered from the SVG as it stands now (a changed SVG whose PNG was not rendered
// again fails here), at the size the record says; no record outlives its SVG.
TEST(ArtKit, EveryPngIsRenderedFromItsSvgAsItStandsNow) {
    std::map<std::string, Rendered> bySvg;
    for (const Rendered& r : ReadRecord()) EXPECT_TRUE(bySvg.emplace(r.svg, r).second) << r.svg << " twice";
    ASSERT_FALSE(bySvg.empty()) << "content/Art/rendered.txt is missing" << kRerender;
    std::vector<std::string> svgs;
    for (const auto& entry : fs::recursive_directory_iterator(kContent / "Art"))
        if (entry.path().extension() == ".svg")
            svgs.push_back(entry.path().lexically_relative(kContent).generic_string());
    for (const std::string& svg : svgs) {
        SCOPED_TRACE(svg);
        auto found = bySvg.find(svg);
        if (found == bySvg.end()) {
            ADD_FAILURE() << "never rendered" << kRerender;
            continue;
        }
        const Rendered& r = found->second;
        EXPECT_EQ(Sha256(kContent / svg), r.sha256) << "changed since its PNG was rendered" << kRerender;
        auto picture = Decode(kContent / r.png);
        ASSERT_NE(picture, nullptr) << r.png << " is missing or not a PNG" << kRerender;
        EXPECT_EQ(picture->width, r.width) << r.png;
        EXPECT_EQ(picture->height, r.height) << r.png;
        bySvg.erase(found);
    }
    for (const auto& [svg, r] : bySvg) ADD_FAILURE() << svg << " is recorded but gone" << kRerender;
}

class ArtKitSprites : public GameTestFixture {
protected:
    ArtKitSprites() { contentDir = GAME_CONTENT_DIR; }
};

// Each picture of the kit that the game reads as a resource has its texture asset beside it, of the
// picture's size, and a sprite of the whole picture on that texture.
TEST_F(ArtKitSprites, EachSpriteShowsTheWholePictureOfItsTexture) {
    engine::Resources& resources = runtime->GetResources();
    for (const Rendered& r : ReadRecord()) {
        if (r.png.rfind("Resources/Art/", 0) != 0) continue;
        SCOPED_TRACE(r.svg);
        const std::string name = fs::path(r.png).stem().string();
        auto* texture = resources.Load<engine::Texture>("Art/" + name);
        ASSERT_NE(texture, nullptr) << kRerender;
        EXPECT_EQ(texture->width, r.width);
        EXPECT_EQ(texture->height, r.height);
        auto* sprite = resources.Load<engine::Sprite>("Sprites/" + name);
        ASSERT_NE(sprite, nullptr) << kRerender;
        EXPECT_EQ(sprite->texture.Get(), texture);
        EXPECT_EQ(sprite->rect,
                  (engine::Rect{0.0f, 0.0f, static_cast<float>(r.width), static_cast<float>(r.height)}));
        EXPECT_GT(sprite->pixelsPerUnit, 0.0f);
    }
}

}  // namespace
