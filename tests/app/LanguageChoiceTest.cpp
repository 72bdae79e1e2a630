/*
 * Follows a language choice from the buttons of the language window to the stored setting and the
 * fonts shown on screen. FontsTest builds a font list by hand and checks how texts, overriders and
 * the list agree on a font; LanguageWindowTest adds a window with three selectors on top and
 * records each reported change. Most checks come straight after a call, so they also require the
 * change to take effect without a frame passing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LocalizationFixture.h"
#include "app/localization/LocalizedFontList.h"
#include "app/localization/LocalizedFontOverrider.h"
#include "app/localization/TextLocalizer.h"
#include "app/shell/LanguageButton.h"
#include "app/shell/LanguageSelectorButton.h"
#include "app/shell/LanguageWindow.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"

namespace {

using engine::LogType;
using engine::SystemLanguage;

// The first table, and a font list with one entry, for the default material "Body": a German and a French
// font.
class FontsTest : public LocalizationFixture {
protected:
    void SetUp() override {
        // The base SetUp makes the runtime, whose resources hold everything added below.
        LocalizationFixture::SetUp();
        localization =
            AddLocalization({"Localization/first.xml"},
                            {SystemLanguage::English, SystemLanguage::French, SystemLanguage::German});
        body = Add<engine::Material>("Materials/Body", "Body");
        auto info = std::make_unique<LocalizationFontInfo>();
        info->OriginalMaterial = body;
        // English is offered but has no entry here, which the test of the text's own font depends
        // on.
        info->FontMaterialInfos = {{SystemLanguage::German, Add<engine::FontAsset>("Fonts/German", "German"),
                                    Add<engine::Material>("Materials/German", "German")},
                                   {SystemLanguage::French, Add<engine::FontAsset>("Fonts/French", "French"),
                                    Add<engine::Material>("Materials/French", "French")}};
        // The resources take ownership of the entry, and the list keeps only the pointer to it.
        // The entry is therefore added first, and `info` is empty after the move.
        auto* entry =
            static_cast<LocalizationFontInfo*>(runtime->GetResources().Add("Fonts/Body", std::move(info)));
        auto list = std::make_unique<LocalizedFontList>();
        list->LocalizationFontInfo = {entry};
        fonts = static_cast<LocalizedFontList*>(
            runtime->GetResources().Add("LocalizedFontList", std::move(list)));
    }

    template <class T>
    T* Add(const std::string& path, const std::string& name) {
        auto asset = std::make_unique<T>();
        // The name is set apart from the path because fonts are matched by the material's name:
        // two assets at different paths can share one.
        asset->SetName(name);
        return static_cast<T*>(runtime->GetResources().Add(path, std::move(asset)));
    }

    engine::RichText* MakeText(const char* name) {
        auto* text = engine::SceneObject::Create(name)->AddComponent<engine::RichText>();
        text->sharedMaterial = body;
        text->material = body;
        // The font is named after the text's object, so a test can tell the text's own font from
        // one that the localization put in.
        text->font = Add<engine::FontAsset>(std::string("Fonts/") + name, name);
        return text;
    }

    KTN::Localization* localization = nullptr;
    LocalizedFontList* fonts = nullptr;
    engine::Material* body = nullptr;
};

TEST_F(FontsTest, MaterialsAreMatchedByName) {
    localization->SetCurrentLanguage(SystemLanguage::German);
    // A separate object at another path with the same name, so a comparison of pointers would miss
    // it.
    engine::Material* copy = Add<engine::Material>("Materials/BodyCopy", "Body");
    const FontMaterialInfo* shared = fonts->GetFontInfo(body);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(fonts->GetFontInfo(copy), shared) << "another material of the same name finds the same entry";
    EXPECT_EQ(shared->Font->GetName(), "German");

    // The capture starts after the successful lookups, so the one error counted belongs to the
    // unknown material "Title".
    engine::LogCapture log;
    EXPECT_EQ(fonts->GetFontInfo(Add<engine::Material>("Materials/Title", "Title")), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "Can't find info asset for this material -  Title"), 1);
}

TEST_F(FontsTest, ForcedFontsOfAnotherLanguageFallBackToTheList) {
    localization->SetCurrentLanguage(SystemLanguage::German);
    engine::RichText* text = MakeText("Title");
    auto* overrider = text->GetSceneObject()->AddComponent<LocalizedFontOverrider>();
    // The only forced entry is for French while German is current, so the first check must find
    // the list's German font.
    overrider->overrideFonts = {{SystemLanguage::French, Add<engine::FontAsset>("Fonts/Forced", "Forced"),
                                 Add<engine::Material>("Materials/Forced", "Forced")}};
    runtime->Step(0.02f);
    EXPECT_EQ(text->font->GetName(), "German");
    EXPECT_EQ(text->sharedMaterial->GetName(), "German");

    // No step follows: the overrider has to react within the language change itself.
    localization->SetCurrentLanguage(SystemLanguage::French);
    EXPECT_EQ(text->font->GetName(), "Forced") << "the forced French font, on localizationChanged";
    EXPECT_EQ(text->material->GetName(), "Forced");

    // The entry keeps its font but loses its material. The handler is called directly, with French
    // still current, so the incomplete entry is the one it picks.
    overrider->overrideFonts[0].Material = nullptr;
    engine::LogCapture log;
    overrider->OnLocalizationLoaded();
    EXPECT_EQ(log.Count(LogType::Error, "Assign font override on Title"), 1);
    EXPECT_EQ(text->font->GetName(), "Forced") << "an incomplete entry changes nothing";
}

TEST_F(FontsTest, TextLocalizerTakesTheListsFontUnlessAnOverriderIsThere) {
    localization->SetCurrentLanguage(SystemLanguage::French);
    engine::RichText* text = MakeText("Label");
    text->GetSceneObject()->AddComponent<TextLocalizer>()->localizationId = "greeting";
    // French is already current when the localizer is added, and no frame has passed, so it must
    // not wait for a later language change to set the font.
    EXPECT_EQ(text->font->GetName(), "French");
    localization->SetCurrentLanguage(SystemLanguage::English);
    // The text showed the French font a moment ago, so getting "Label" back means the original
    // font and material were kept before being replaced.
    EXPECT_EQ(text->font->GetName(), "Label") << "no English entry: the text's own font";
    EXPECT_EQ(text->sharedMaterial.Get(), body);
}

// A language window template: selector buttons for English, French and German, each with its background
// image.
class LanguageWindowTest : public FontsTest {
protected:
    void SetUp() override {
        FontsTest::SetUp();
        selected = Add<engine::Sprite>("Sprites/Selected", "Selected");
        deselected = Add<engine::Sprite>("Sprites/Deselected", "Deselected");
        window = engine::SceneObject::Create("LanguageWindow")->AddComponent<LanguageWindow>();
        // The order fixes the indices that the tests pass to Selector: 0 is English, 1 French and
        // 2 German.
        for (SystemLanguage language :
             {SystemLanguage::English, SystemLanguage::French, SystemLanguage::German}) {
            engine::SceneObject* object =
                engine::SceneObject::Create(std::string(engine::SystemLanguageName(language)));
            auto* selector = object->AddComponent<LanguageSelectorButton>();
            selector->language = language;
            selector->bgImage = object->AddComponent<engine::Image>();
            selector->selectedSprite = selected;
            selector->deselectedSprite = deselected;
            window->languageButtons.push_back(selector);
        }
        // Keeps every reported pair of names in order, so a test can check the number of reports
        // as well as their content. The listener belongs to this runtime and hears nothing after a
        // Restart.
        KTN::GameEventSystem::Events().onLocalizationChange.AddListener(
            KTN::Listener::Of([this](std::vector<std::string> names) { changes.push_back(names); }), this);
    }

    LanguageSelectorButton* Selector(size_t index) const { return window->languageButtons[index]; }

    LanguageWindow* window = nullptr;
    engine::Sprite* selected = nullptr;
    engine::Sprite* deselected = nullptr;
    std::vector<std::vector<std::string>> changes;
};

TEST_F(LanguageWindowTest, ShowsOnlyTheOfferedLanguagesNoneMarked) {
    window->InitWithLanguages({SystemLanguage::English, SystemLanguage::French}, SystemLanguage::English);
    EXPECT_TRUE(Selector(0)->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(Selector(1)->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(Selector(2)->GetSceneObject()->ActiveSelf());
    // English is the current language, yet no button has a sprite: the marks appear only with a
    // click. The window is set on all three selectors, the hidden German one included.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Selector(i)->bgImage->sprite.Get(), nullptr);
        EXPECT_EQ(Selector(i)->languageWindow.Get(), window);
    }
    EXPECT_EQ(window->TranslateLanguage(SystemLanguage::German), "German");
}

TEST_F(LanguageWindowTest, ChoosingStoresTheLanguageReportsTheChangeAndFlushes) {
    window->InitWithLanguages({SystemLanguage::English, SystemLanguage::French}, SystemLanguage::English);
    ASSERT_EQ(localization->CurrentLanguage(), SystemLanguage::English);
    // One click changes both buttons: the chosen one gets the selected sprite and the other the
    // deselected one.
    Selector(1)->OnButtonClicked();
    EXPECT_EQ(localization->CurrentLanguage(), SystemLanguage::French);
    EXPECT_EQ(Selector(1)->bgImage->sprite.Get(), selected);
    EXPECT_EQ(Selector(0)->bgImage->sprite.Get(), deselected);
    Selector(1)->OnButtonClicked();
    // Each report holds the language before and the one after, so the second click on French gives
    // the same name twice.
    const std::vector<std::vector<std::string>> expected = {{"English", "French"}, {"French", "French"}};
    EXPECT_EQ(changes, expected) << "choosing the current language reports it all the same";

    // The window, its selectors and `localization` were made in the runtime that ends here, so
    // from now on the test uses only the store and a new localization.
    Restart();
    // The fallback of -1 would show that nothing had been written to the file.
    EXPECT_EQ(store.GetInt("chosenLanguage", -1), 14) << "stored globally and flushed";
    // No tables are needed here: the language comes from the stored choice, although English
    // stands first in the offered list.
    EXPECT_EQ(AddLocalization({}, {SystemLanguage::English, SystemLanguage::French})->CurrentLanguage(),
              SystemLanguage::French)
        << "the next run starts in the chosen language";
}

TEST_F(LanguageWindowTest, LanguageButtonStaysBlockedUntilItsWindowHasClosed) {
    engine::SceneObject* object = engine::SceneObject::Create("LanguageButton");
    auto* label = object->AddComponent<engine::RichText>();
    auto* opener = object->AddComponent<LanguageButton>();
    opener->languageText = label;
    opener->UpdateText();
    EXPECT_EQ(label->text, "Language");

    // Sets up by hand the state in which a window is open and its button waits. The window needs
    // `button` to find the opener when it closes, and `blocked` is what the press below must
    // respect.
    window->Open();
    window->button = opener;
    opener->languageWindow = window;
    opener->blocked = true;
    opener->OnButtonPressed();
    EXPECT_EQ(opener->languageWindow.Get(), window) << "a blocked button opens nothing";
    window->Close();
    EXPECT_FALSE(opener->blocked) << "the window's closed step unblocks it";
}

}  // namespace
