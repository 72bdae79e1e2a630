#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>

#include "GameTestFixture.h"
#include "app/localization/Localization.h"
#include "engine/SystemLanguage.h"

// Every text the content names by a localization key has its words in each language the game ships.
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kContent = GAME_CONTENT_DIR;

// Fields whose value is a localization key, whatever it looks like.
const std::set<std::string> kKeyFields = {
    "localizationId", "pcLocalizationId", "localizationKey", "LocaKey",     "Key",
    "NameLocalKey",   "nameLocalKey",     "title",           "description", "objectiveDescription"};

// Each key of the content with the file that names it: the values of the key fields, and any other text
// shaped as a key ("shop.plant.title": lower case, dotted, no space or slash).
void Keys(const json& value, const std::string& key, const std::string& file,
          std::map<std::string, std::string>& out) {
    static const std::regex shaped("[a-z][a-z0-9_]*(\\.[A-Za-z0-9_]+)+");
    if (value.is_object()) {
        for (const auto& [name, child] : value.items()) Keys(child, name, file, out);
    } else if (value.is_array()) {
        for (const json& child : value) Keys(child, key, file, out);
    } else if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (!text.empty() && (kKeyFields.count(key) || std::regex_match(text, shaped)))
            out.emplace(text, file);
    }
}

// Each document of the scenes and resources, by its path inside the content folder.
template <class Visit>
void ForEachDocument(Visit visit) {
    for (const char* folder : {"Scenes", "Resources"})
        for (const auto& entry : fs::recursive_directory_iterator(kContent / folder)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            const json document = json::parse(in, nullptr, false);
            ASSERT_FALSE(document.is_discarded()) << entry.path();
            visit(entry.path().lexically_relative(kContent).generic_string(), document);
        }
}

class ContentTexts : public GameTestFixture {
protected:
    ContentTexts() { contentDir = GAME_CONTENT_DIR; }
};

TEST_F(ContentTexts, EveryKeyOfEverySceneAndTemplateHasItsWordsInEveryShippedLanguage) {
    std::map<std::string, std::string> keys;
    ForEachDocument(
        [&keys](const std::string& file, const json& document) { Keys(document, "", file, keys); });
    ASSERT_FALSE(keys.empty());
    KTN::Localization* localization = KTN::Localization::Instance();
    ASSERT_NE(localization, nullptr);
    ASSERT_FALSE(localization->supportedLanguages.empty());
    bool rightToLeft = false;
    for (engine::SystemLanguage language : localization->supportedLanguages) {
        SCOPED_TRACE(engine::SystemLanguageName(language));
        rightToLeft = rightToLeft || language == engine::SystemLanguage::Hebrew ||
                      language == engine::SystemLanguage::Arabic;
        localization->SetCurrentLanguage(language);
        for (const auto& [key, file] : keys) {
            auto found = localization->_dictionary.find(key);
            EXPECT_TRUE(found != localization->_dictionary.end() && !found->second.empty())
                << file << ": no words for '" << key << "'";
        }
    }
    EXPECT_TRUE(rightToLeft) << "the demo ships a right-to-left language";
}

// A text without a font draws nothing: every text of a scene or template names one.
TEST(ContentTextFonts, EveryTextOfEverySceneAndTemplateHasAFont) {
    int texts = 0;
    ForEachDocument([&texts](const std::string& file, const json& document) {
        if (!document.contains("objects")) return;
        for (const json& object : document["objects"])
            for (const json& component : object.value("components", json::array())) {
                const std::string type = component.value("type", "");
                if (type != "Text" && type != "RichText") continue;
                ++texts;
                EXPECT_TRUE(component.contains("fields") && component["fields"].contains("font"))
                    << file << ": the " << type << " of '" << object.value("name", "") << "' has no font";
            }
    });
    EXPECT_GT(texts, 0);
}

}  // namespace
