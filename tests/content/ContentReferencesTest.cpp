#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

// What the content's scenes, templates and settings assets point at exists: every asset they name, and
// behind every sprite a picture.
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kContent = GAME_CONTENT_DIR;

// Every JSON file of the scenes and resources, by its path inside the content folder.
std::map<std::string, json> ContentDocuments() {
    std::map<std::string, json> out;
    for (const char* folder : {"Scenes", "Resources"})
        for (const auto& entry : fs::recursive_directory_iterator(kContent / folder)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            out[entry.path().lexically_relative(kContent).generic_string()] = json::parse(in, nullptr, false);
        }
    return out;
}

// Each {"asset": path} of a document, with where it stands (the JSON pointer of its value).
void AssetReferences(const json& value, const std::string& at,
                     std::vector<std::pair<std::string, std::string>>& out) {
    if (value.is_object()) {
        if (auto it = value.find("asset"); it != value.end() && it->is_string() && value.size() == 1)
            out.emplace_back(it->get<std::string>(), at);
        for (const auto& [key, child] : value.items()) AssetReferences(child, at + "/" + key, out);
    } else if (value.is_array()) {
        for (size_t i = 0; i < value.size(); ++i)
            AssetReferences(value[i], at + "/" + std::to_string(i), out);
    }
}

class ContentReferences : public GameTestFixture {
protected:
    ContentReferences() { contentDir = GAME_CONTENT_DIR; }
};

// Every asset a scene, template or settings asset names loads, and every sprite among them stands on a
// texture whose picture is a PNG beside the texture's asset, of the texture's size.
TEST_F(ContentReferences, EveryAssetAndEverySpritesPictureExists) {
    engine::Resources& resources = runtime->GetResources();
    std::set<std::string> sprites;
    for (const auto& [file, document] : ContentDocuments()) {
        ASSERT_FALSE(document.is_discarded()) << file << " is not valid JSON";
        std::vector<std::pair<std::string, std::string>> references;
        AssetReferences(document, "", references);
        for (const auto& [path, at] : references) {
            engine::Object* asset = resources.LoadAsset(path);
            EXPECT_NE(asset, nullptr) << file << " " << at << ": no asset '" << path << "'";
            if (dynamic_cast<engine::Sprite*>(asset)) sprites.insert(path);
        }
    }
    EXPECT_FALSE(sprites.empty()) << "the content shows no picture";
    for (const std::string& path : sprites) {
        SCOPED_TRACE(path);
        const auto* sprite = resources.Load<engine::Sprite>(path);
        const engine::Texture* texture = sprite->texture.Get();
        ASSERT_NE(texture, nullptr) << "a sprite without a texture";
        const std::string texturePath = resources.PathOf(texture);
        const fs::path png = kContent / "Resources" / (texturePath + ".png");
        std::ifstream in(png, std::ios::binary);
        const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
        engine::Texture picture;
        ASSERT_TRUE(picture.LoadImage(bytes, png.string())) << png << " is missing or not a PNG";
        EXPECT_EQ(picture.width, texture->width) << png;
        EXPECT_EQ(picture.height, texture->height) << png;
        EXPECT_LE(sprite->rect.xMax(), static_cast<float>(texture->width));
        EXPECT_LE(sprite->rect.yMax(), static_cast<float>(texture->height));
    }
}

}  // namespace
