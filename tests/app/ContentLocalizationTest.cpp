/*
 * Runs the game's real content through the configuration loader and the localization, so a broken
 * file there fails here. The first test loads each edition in a fresh runtime and compares the
 * languages that Config and Localization end up with. The second reads texts, then switches
 * through the offered languages and ends with the Hebrew font.
 */
#include <gtest/gtest.h>

#include "GameTestFixture.h"
#include "app/data/Config.h"
#include "app/data/ConfigManager.h"
#include "app/data/LoadJsonConfigData.h"
#include "app/localization/Localization.h"
#include "app/localization/LocalizedFontList.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"

namespace {

using engine::SystemLanguage;

class ContentLocalization : public GameTestFixture {
protected:
    ContentLocalization() { contentDir = GAME_CONTENT_DIR; }
};

// Every edition's file of the game's content loads without an error line and narrows the languages.
TEST_F(ContentLocalization, EachEditionConfigurationLoadsCleanly) {
    const std::pair<ConfigManager::BuildType, std::vector<SystemLanguage>> editions[] = {
        {ConfigManager::BuildType::MOBILE_QUILLBY,
         {SystemLanguage::English, SystemLanguage::French, SystemLanguage::Hebrew}},
        {ConfigManager::BuildType::CLEAN_PC, {SystemLanguage::English, SystemLanguage::French}},
    };
    for (const auto& [buildType, languages] : editions) {
        SCOPED_TRACE(static_cast<int>(buildType));
        // The build type, the listener and the loaded configuration must not carry over from the
        // edition before, so each pass gets its own runtime.
        Restart();
        ConfigManager::Instance()->buildType = buildType;
        int loaded = 0;
        // The listener has to be there before the component is added: no frame is stepped, so the
        // load must be complete when AddComponent returns.
        Config::Instance()->OnLoaded.AddListener([&loaded] { ++loaded; });
        engine::LogCapture log;
        engine::SceneObject::Create("Loader")->AddComponent<LoadJsonConfigData>();
        EXPECT_EQ(loaded, 1);
        EXPECT_EQ(log.Count(engine::LogType::Error), 0);
        EXPECT_EQ(Config::Instance()->supportedLanguages, languages);
        EXPECT_EQ(KTN::Localization::Instance()->supportedLanguages, languages);
    }
}

TEST_F(ContentLocalization, TablesColoursAndFontsOfTheContentServeEveryOfferedLanguage) {
    engine::LogCapture log;
    KTN::Localization* localization = KTN::Localization::Instance();
    ASSERT_NE(localization, nullptr);
    EXPECT_EQ(KTN::Localization::Localize("combo.checkout.great"), "Great!");
    EXPECT_EQ(KTN::Localization::Localize("menu.language"), "Language") << "the second table is read too";
    EXPECT_EQ(KTN::Localization::Localize("combo.chain.double"), "Double\nchain");
    // rfind from position 0 can only match at the start, so 0 means the text begins with the
    // colour tag.
    EXPECT_EQ(KTN::Localization::Localize("combo.chain.master").rfind("<color=#FFC733FF>", 0), 0u);
    // The keys are listed once, before any switch, so every language is held to the same list.
    const std::vector<std::string> keys = localization->LocalizationKeys();
    for (SystemLanguage language : localization->supportedLanguages) {
        SCOPED_TRACE(engine::SystemLanguageName(language));
        localization->SetCurrentLanguage(language);
        for (const std::string& key : keys) EXPECT_FALSE(localization->_dictionary[key].empty()) << key;
    }
    // GetFontInfo answers for the current language, so Hebrew is chosen before the material is
    // looked up.
    localization->SetCurrentLanguage(SystemLanguage::Hebrew);
    auto* material = engine::Runtime::Current().GetResources().Load<engine::Material>("Fonts/TextMaterial");
    const FontMaterialInfo* hebrew = LocalizedFontList::Instance()->GetFontInfo(material);
    ASSERT_NE(hebrew, nullptr);
    ASSERT_NE(hebrew->Font.Get(), nullptr);
    EXPECT_NE(hebrew->Font->Face(), nullptr) << "the Hebrew font file is found";
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

}  // namespace
