/*
 * Loads edition config files through the component that reads them on creation, and checks what
 * reaches the scene's Config, the splash settings and the localization. The fixture first fills
 * these with recognisable scene values, so a test can tell what the file changed from what it left
 * alone. Load names the file and then creates the loader, and by the time it returns OnLoaded has
 * been raised and results can be compared. Other tests ask the path and text helpers for
 * StreamingAssets directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "TestSupport.h"
#include "app/LocalizationFixture.h"
#include "app/data/Config.h"
#include "app/data/ConfigManager.h"
#include "app/data/LoadJsonConfigData.h"
#include "app/data/SplashScreenParameters.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "framework/StreamingAssetsHelper.h"

namespace {

using engine::LogType;
using engine::SystemLanguage;

// A splash scene: a Config with the scene's values (title, notice, one splash entry), the splash
// settings, and the edition's ConfigManager pointing at one file of StreamingAssets/Config.
class ConfigTest : public LocalizationFixture {
protected:
    void SetUp() override {
        LocalizationFixture::SetUp();
        config = engine::SceneObject::Create("Config")->AddComponent<Config>();
        config->gameTitle = "Scene Title";
        config->copyrightNotice = "(c) Scene";
        SplashContainer sceneEntry;
        sceneEntry.image = "Scene.png";
        config->splashScreens = {sceneEntry};
        // Counts how often loading reports its end, so tests can tell one report from none or a
        // repeat.
        config->OnLoaded.AddListener([this] { ++loaded; });
        auto parameters = std::make_unique<SplashScreenParameters>();
        parameters->backgroundColor = {0.1f, 0.1f, 0.1f, 1.0f};
        // The resources take ownership and hand back the stored object; `splash` and `edition` are
        // plain pointers that own nothing.
        splash = static_cast<SplashScreenParameters*>(
            runtime->GetResources().Add("SplashScreenParameters", std::move(parameters)));
        auto manager = std::make_unique<ConfigManager>();
        manager->path = "Config";
        // This build type takes its file name from steamConfig, the field that Load fills in.
        manager->buildType = ConfigManager::BuildType::STEAM_PC_AND_MAC;
        edition =
            static_cast<ConfigManager*>(runtime->GetResources().Add("ConfigManager", std::move(manager)));
    }

    // Reads `file` (without ".json") as the splash scene's loader does on creation.
    void Load(const std::string& file) {
        // The name has to be in place before the component is added, because adding it already
        // starts the read.
        edition->steamConfig = file;
        engine::SceneObject::Create("Loader")->AddComponent<LoadJsonConfigData>();
    }

    Config* config = nullptr;
    SplashScreenParameters* splash = nullptr;
    ConfigManager* edition = nullptr;
    int loaded = 0;
};

TEST_F(ConfigTest, EditionFileFillsConfigSplashSettingsAndLanguages) {
    // The localization starts with German, which the file does not keep, so the checks below show
    // that its list is replaced and not merged.
    KTN::Localization* localization =
        AddLocalization({}, {SystemLanguage::English, SystemLanguage::French, SystemLanguage::German});
    engine::LogCapture log;
    Load("valid");

    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(log.Contains("Loading config " + edition->FullPath("valid")));
    // The order of the file is kept too: English stands both first and last, and the count logged
    // below is 3 with the repeat included.
    const std::vector<SystemLanguage> kept = {SystemLanguage::English, SystemLanguage::French,
                                              SystemLanguage::English};
    EXPECT_EQ(config->supportedLanguages, kept)
        << "the lower-case and unknown names are dropped, repeats stay";
    EXPECT_EQ(localization->supportedLanguages, kept);
    EXPECT_TRUE(log.Contains("number of languages after removing some 3"));
    EXPECT_EQ(config->SupportedLanguagesStr(), "English : French : English");
    EXPECT_EQ(config->copyrightNotice, "(c) File Edition");
    EXPECT_EQ(config->gameTitle, "Scene Title") << "the title is the scene's only";
    EXPECT_TRUE(config->isDisableSDKs);
    EXPECT_TRUE(config->isDisableExternalLinks);
    EXPECT_FALSE(config->isDisableSteam);
    EXPECT_TRUE(config->isCollectorsEdition);
    EXPECT_TRUE(config->EnableDebugLogging);

    ASSERT_EQ(config->splashScreens.size(), 2u);
    const SplashContainer& first = config->splashScreens[0];
    EXPECT_EQ(first.image, "Splash/Studio.png");
    EXPECT_FLOAT_EQ(first.fadeInTime, 0.5f);
    EXPECT_EQ(first.scale, (std::vector<float>{100, 50, 200, 100}));
    EXPECT_TRUE(first.animated);
    EXPECT_EQ(config->splashScreens[1].video, "Videos/Intro.mp4");

    EXPECT_EQ(splash->backgroundType, SplashScreenParameters::eSplashScreenBackgroundType::color);
    EXPECT_EQ(splash->backgroundColor, (engine::Color{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_TRUE(splash->canTapToSkip);
}

// A file that is missing or cannot be mapped leaves every value as the scene set it and still lets the
// splash go on.
TEST_F(ConfigTest, UnreadableFileKeepsTheSceneValuesAndStillRaisesOnLoaded) {
    struct Case {
        const char* file;
        std::vector<std::string> lines;
    };
    // Each case lists text that must turn up in the log. The absent file fails when it is read;
    // for "wrongtype" the JSON library complains while converting a value, as its message about a
    // boolean shows.
    const Case cases[] = {
        {"absent", {"Text data not load from path ", "splash screen object null"}},
        {"malformed", {"json error "}},
        {"wrongtype", {"json error ", "type must be boolean"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The Config lives on through all the cases, so the counter goes back to 0 to count one
        // report per file.
        loaded = 0;
        engine::LogCapture log;
        Load(c.file);
        EXPECT_EQ(loaded, 1);
        for (const std::string& line : c.lines) EXPECT_TRUE(log.Contains(line)) << line;
        EXPECT_EQ(log.Count(LogType::Error, "SplashScreen SKIPPED"), 1);
        // The checks from here on cover the notice, the splash entries and the settings asset, so
        // a failed file that had been applied in part would show up.
        EXPECT_EQ(config->copyrightNotice, "(c) Scene");
        ASSERT_EQ(config->splashScreens.size(), 1u);
        EXPECT_EQ(config->splashScreens[0].image, "Scene.png");
        EXPECT_FALSE(splash->canTapToSkip);
        EXPECT_EQ(splash->backgroundColor, (engine::Color{0.1f, 0.1f, 0.1f, 1.0f}));
    }
}

TEST_F(ConfigTest, AbsentAndEmptyKeysKeepTheSceneAndOneLanguageLoadsAtOnce) {
    KTN::Localization* localization = AddLocalization();
    Load("partial");
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(config->copyrightNotice, "(c) Scene") << "an empty notice keeps the scene's";
    ASSERT_EQ(config->splashScreens.size(), 1u) << "no splashContainer key keeps the scene's entries";
    EXPECT_EQ(splash->backgroundColor, (engine::Color{0.1f, 0.1f, 0.1f, 1.0f}))
        << "\"Color\" is not \"color\"";
    // The key is matched by exact case, so no colour is read from the file and the background
    // stays a sprite.
    EXPECT_EQ(splash->backgroundType, SplashScreenParameters::eSplashScreenBackgroundType::sprite);
    // One language in the file leaves nothing to choose, so its texts are in the dictionary
    // without the test selecting it.
    EXPECT_EQ(localization->supportedLanguages, std::vector<SystemLanguage>{SystemLanguage::French});
    EXPECT_EQ(localization->_dictionary["greeting"], "Bonjour") << "the only language is loaded at once";
}

TEST_F(ConfigTest, SpriteBackgroundIsReadFromTheFolderWithItsPivotAtTheLowerLeft) {
    Load("sprite");
    EXPECT_EQ(splash->backgroundType, SplashScreenParameters::eSplashScreenBackgroundType::sprite);
    const engine::Sprite* sprite = splash->backgroundSprite.Get();
    ASSERT_NE(sprite, nullptr);
    // The pivot (0, 0) is the lower left corner, and the rectangle covers the whole 4 by 2
    // picture.
    EXPECT_EQ(sprite->pivot, glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(sprite->rect.width, 4.0f);
    EXPECT_EQ(sprite->rect.height, 2.0f);
    // Destroys the loader at once and not at a later frame, so the next check already sees whether
    // the sprite depended on it.
    engine::DestroyImmediate(engine::Runtime::Current().FindObject("Loader"));
    EXPECT_NE(splash->backgroundSprite.Get(), nullptr) << "the picture outlives the splash scene's loader";
}

TEST_F(ConfigTest, BackgroundOutsideTheFolderIsRefusedAsMissing) {
    engine::LogCapture log;
    Load("outside");
    // The refused path gives two log lines: the refusal itself, then the same message as for image
    // data that cannot be loaded. The sprite stays empty and loading still finishes.
    EXPECT_TRUE(log.Contains("Refused streaming-assets path"));
    EXPECT_TRUE(log.Contains("Can't load image data... : "));
    EXPECT_EQ(splash->backgroundSprite.Get(), nullptr);
    EXPECT_EQ(loaded, 1);
}

TEST_F(ConfigTest, EachBuildTypeReadsItsOwnFileAndAnUnknownOneThrows) {
    // The fields hold bare names; GetConfig puts the StreamingAssets folder and "Config/" before
    // them and ".json" after, so "mobile" becomes ".../Config/mobile.json".
    edition->quillbyMobileConfig = "mobile";
    edition->tessaleyMacConfig = "mac";
    edition->buildType = ConfigManager::BuildType::MOBILE_QUILLBY;
    EXPECT_EQ(edition->GetConfig(), StreamingAssetsHelper::GetStreamingAssetsPath() + "Config/mobile.json");
    edition->buildType = ConfigManager::BuildType::TESSALY_MAC;
    EXPECT_EQ(edition->GetConfig(), StreamingAssetsHelper::GetStreamingAssetsPath() + "Config/mac.json");
    // No build type has the number 9, so GetConfig has no file to name and throws instead of
    // falling back on another edition's.
    edition->buildType = static_cast<ConfigManager::BuildType>(9);
    EXPECT_EQ(MessageOf([&] { edition->GetConfig(); }), "Unknown build type 9");
    engine::LogCapture log;
    // Here the exception leaves the hook before anything is read. Unlike an unreadable file, this
    // does not raise OnLoaded, so the counter stays 0.
    engine::SceneObject::Create("Loader")->AddComponent<LoadJsonConfigData>();
    EXPECT_TRUE(log.Contains("Unknown build type 9")) << "the creation hook's error reaches the log";
    EXPECT_EQ(loaded, 0) << "loading does not start";
}

TEST_F(ConfigTest, FileInStreamingAssetsLowersTheExtensionAfterTheLastDot) {
    const std::string folder = StreamingAssetsHelper::GetStreamingAssetsPath();
    // A leading slash is dropped because the folder already ends in one. Only the part after the
    // last dot is lowered: "Intro.v2.MP4" becomes "Intro.v2.mp4" and keeps its capital I.
    const std::pair<const char*, std::string> cases[] = {
        {"/Videos/Intro.MP4", folder + "Videos/Intro.mp4"},
        {"/Videos/Intro.v2.MP4", folder + "Videos/Intro.v2.mp4"},
        {"a.b.c", folder + "a.b.c"},
        {"Pictures/Splash.PNG", folder + "Pictures/Splash.png"},
    };
    for (const auto& [subPath, expected] : cases)
        EXPECT_EQ(StreamingAssetsHelper::GetFileInStreamingAssets(subPath), expected);
    // "Videos.v1/Intro" has a dot, but in the folder's name; a search for the last dot in the
    // whole path would take "v1/Intro" for an extension.
    for (const char* invalid : {"Videos/Intro", "Videos.v1/Intro"}) {
        engine::LogCapture log;
        EXPECT_THROW(StreamingAssetsHelper::GetFileInStreamingAssets(invalid), std::invalid_argument);
        EXPECT_EQ(log.Count(LogType::Error, std::string("Invalid path ") + invalid), 1);
    }
}

TEST_F(ConfigTest, FetchedTextIsTrimmedAndOnlyFolderFilesAreRead) {
    const std::string file = StreamingAssetsHelper::GetStreamingAssetsPath() + "Config/valid.json";
    const std::optional<std::string> plain = StreamingAssetsHelper::ReadText(file);
    const std::optional<std::string> fetched = StreamingAssetsHelper::ReadText("file://" + file);
    // Both must hold a text before the lines below may dereference them.
    ASSERT_TRUE(plain && fetched);
    EXPECT_EQ(plain->back(), '\n') << "a file read as it is";
    EXPECT_EQ(fetched->back(), '}') << "fetched text is trimmed";
    engine::LogCapture log;
    // A web address and a path that climbs out of the folder both give an empty optional, not an
    // exception.
    EXPECT_FALSE(StreamingAssetsHelper::ReadText("http://example.com/config.json"));
    EXPECT_FALSE(StreamingAssetsHelper::ReadText("../ConfigTest.cpp"));
}

}  // namespace
