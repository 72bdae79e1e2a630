/*
 * Exercises KTN::Localization, which looks texts up in XML tables, and the components that write
 * those texts into labels. The first look-up reads the tables at once, but the events for that
 * load come with a later frame, so a test steps the runtime before it counts them. Switching the
 * language raises localizationChanged, on which a live TextLocalizer rewrites its label. The
 * colour markup is also tested by itself, without a runtime.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/LocalizationFixture.h"
#include "app/data/Config.h"
#include "app/localization/LocalizationText.h"
#include "app/localization/TextLocalizer.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/SettingsStore.h"
#include "engine/Text.h"
#include "engine/TextAsset.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"

namespace {

using engine::LogType;
using engine::SystemLanguage;

class LocalizationTest : public LocalizationFixture {
protected:
    void SetUp() override {
        LocalizationFixture::SetUp();
        Listen();
    }
    // Counts both events from zero (again after a restart).
    void Listen() {
        loadedEvents = changedEvents = 0;
        KTN::EventHolder& events = KTN::GameEventSystem::Events();
        events.localizationLoaded.AddListener(KTN::Listener::Of([this] { ++loadedEvents; }), this);
        events.localizationChanged.AddListener(KTN::Listener::Of([this] { ++changedEvents; }), this);
    }
    int loadedEvents = 0;
    int changedEvents = 0;
};

TEST_F(LocalizationTest, TablesLoadOnceInOrderAndTheEntryReadLastWins) {
    KTN::Localization* localization = AddLocalization();
    EXPECT_EQ(KTN::Localization::Localize("greeting"), "Hello");
    EXPECT_EQ(KTN::Localization::Localize("shared"), "Second") << "second.xml is read after first.xml";
    EXPECT_EQ(KTN::Localization::Localize("frenchOnly"), "") << "no English element: empty, no fallback";
    EXPECT_EQ(KTN::Localization::Localize("absent.key"), "absent.key");
    EXPECT_FALSE(KTN::Localization::HasKey("")) << "entries without an id or with an empty one are skipped";
    // Still two documents after five queries, some of them for missing keys, so the tables were
    // not appended a second time.
    EXPECT_EQ(localization->documents().size(), 2u);
    EXPECT_EQ(loadedEvents, 0) << "localizationLoaded waits for the end of the frame";
    runtime->Step(0.02f);
    EXPECT_EQ(loadedEvents, 1);
    EXPECT_EQ(changedEvents, 1);
    EXPECT_EQ(runtime->FindObject("LocalizationLoader"), nullptr)
        << "the reader's object goes with its routine";
}

TEST_F(LocalizationTest, LookUpTransformsLineBreaksMarkupAndValues) {
    AddLocalization();
    const std::pair<const char*, const char*> cases[] = {
        {"colored", "Hello <color=#FF0000FF>World</color>!"},
        {"otherColor", "<color=#FFFFFF>World</color>"},
        {"noColorName", "<color=#FFFFFF>World</color>"},
        {"lines", "One\nTwo"},
        {"realLine", "One\nTwo"},
    };
    for (const auto& [key, expected] : cases) EXPECT_EQ(KTN::Localization::Localize(key), expected) << key;
    EXPECT_EQ(KTN::Localization::Localize("twice", "3"), "3 of 3");
    // The first two spans are the same text and both come back coloured. The third opens before
    // the line break and closes after it, so its markers are left as typed.
    EXPECT_EQ(KTN::Localization::ColorizeText("%c:red%a%ce% and %c:red%a%ce%\n%c:red%b\nc%ce%"),
              "<color=#FF0000FF>a</color> and <color=#FF0000FF>a</color>\n%c:red%b\nc%ce%")
        << "each match is replaced everywhere; the coloured text does not span a line break";
}

TEST_F(LocalizationTest, HebrewShapesEveryLookUpMissingKeysIncluded) {
    KTN::Localization* localization = AddLocalization();
    localization->SetCurrentLanguage(SystemLanguage::Hebrew);
    // The text is not a key, so the key itself comes back, shaped like a found text: the
    // exclamation mark moves to the left end while the Latin letters keep their order.
    EXPECT_EQ(KTN::Localization::Localize("abc!"), "!abc");
    EXPECT_EQ(KTN::Localization::Localize("greeting"), "םולש");
}

TEST_F(LocalizationTest, CurrentLanguageComesFromTheStoredChoiceOrTheDevice) {
    struct Case {
        const char* name;
        std::vector<SystemLanguage> offered;
        SystemLanguage device;
        int stored;  // -1: no stored choice
        SystemLanguage expected;
    };
    // The order of precedence: a stored number wins, here 15 for German although only English is
    // offered; then the device's language if it is offered; then the first language offered; and
    // English when the list is empty.
    const Case cases[] = {
        {"device not offered: first offered",
         {SystemLanguage::English, SystemLanguage::French},
         SystemLanguage::German,
         -1,
         SystemLanguage::English},
        {"device offered",
         {SystemLanguage::English, SystemLanguage::French},
         SystemLanguage::French,
         -1,
         SystemLanguage::French},
        {"nothing offered", {}, SystemLanguage::German, -1, SystemLanguage::English},
        {"stored choice, even one not offered",
         {SystemLanguage::English},
         SystemLanguage::English,
         15,
         SystemLanguage::German},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // The key is removed before the optional write, because -1 has to mean an absent key and a
        // choice stored earlier must not decide this case. Store and device are both set before
        // the component is added.
        store.DeleteKey("chosenLanguage");
        if (c.stored >= 0) store.SetInt("chosenLanguage", c.stored);
        engine::SetDeviceLanguage(c.device);
        KTN::Localization* localization = AddLocalization({}, c.offered);
        EXPECT_EQ(localization->CurrentLanguage(), c.expected);
    }
}

TEST_F(LocalizationTest, SettingTheCurrentLanguageAgainReloadsNothing) {
    KTN::Localization* localization = AddLocalization();
    localization->SetCurrentLanguage(SystemLanguage::French);
    EXPECT_EQ(KTN::Localization::Localize("greeting"), "Bonjour");
    // Taken after the first switch to French, so the events of that switch are already in the
    // count and only the repeated call is measured.
    const int changed = changedEvents;
    localization->SetCurrentLanguage(SystemLanguage::French);
    EXPECT_EQ(changedEvents, changed);
}

// A table that does not parse, or whose name leads out of the streaming-assets folder, is left out with
// its name in an error line; the load still ends with both events, and later look-ups of missing keys
// start no other load.
// The colour markup read in one pass: each "%c:name%" runs to the first "%ce%" on its line, so markup
// nested inside shows as text, and 100 kB of it is read as fast as its length.
TEST(LocalizationText, ColourMarkupIsReadInOnePassLeavingInnerMarkupAsText) {
    // Only red is in the table. A lower-case name missing from it, such as a, gives white, and so
    // does an empty name; Red with a capital is not taken as markup and stays as text.
    KTN::TextColors colors;
    colors.colorNames = {{"red", {1.0f, 0.0f, 0.0f, 1.0f}}};
    std::string deepOpen, deepClose, openOnly;
    // An opener has 7 characters and a closer 4, which makes 98000 and 56000 characters. openOnly
    // has 25000 openers of 5 characters and no closer: searching the remaining text afresh from
    // each opener would take time growing with the square of the length.
    for (int i = 0; i < 14000; ++i) deepOpen += "%c:red%";
    for (int i = 0; i < 14000; ++i) deepClose += "%ce%";
    for (int i = 0; i < 25000; ++i) openOnly += "%c:a%";
    // What is left once the outermost opener and the first closer are used up: 13999 openers stay
    // inside the colour tag as text, and 13999 closers trail behind it.
    const std::string inner = deepOpen.substr(7);
    const std::string innerClose = deepClose.substr(4);
    // A span needs at least one character of content: "%c:red%%ce%" stays as typed, while in
    // "%c:red%%ce%x%ce%" the first closer becomes content. In "%c:%ce%x%ce%" the empty name ends
    // at the second percent sign, so "ce%x" is coloured. A carriage return breaks a span as a
    // newline does, yet the next span is still read.
    const std::pair<std::string, std::string> cases[] = {
        {"%c:red%a%ce%", "<color=#FF0000FF>a</color>"},
        {"%c:red%%ce%", "%c:red%%ce%"},
        {"%c:red%%ce%x%ce%", "<color=#FF0000FF>%ce%x</color>"},
        {"%c:%ce%x%ce%", "<color=#FFFFFF>ce%x</color>"},
        {"%c:Red%a%ce%", "%c:Red%a%ce%"},
        {"%c:red%a\r%ce% %c:red%b%ce%", "%c:red%a\r%ce% <color=#FF0000FF>b</color>"},
        {"%c:red%%c:red%a%ce%%ce%", "<color=#FF0000FF>%c:red%a</color>%ce%"},
        {deepOpen + "x" + deepClose, "<color=#FF0000FF>" + inner + "x</color>" + innerClose},
        {openOnly, openOnly},
        {openOnly + "%ce%", "<color=#FFFFFF>" + openOnly.substr(5) + "</color>"},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text.substr(0, 40));
        EXPECT_EQ(KTN::ColorizeText(text, &colors), expected);
    }
}

TEST_F(LocalizationTest, UnreadableTableIsLeftOutAndTheLoadEndsOnce) {
    struct Case {
        std::vector<std::string> tables;
        const char* greeting;
        const char* errorLine;
        int errorLines;
    };
    // Both error lines belong to the table that fails; first.xml adds none. With broken.xml alone
    // there is no text for greeting, so the look-up and the label both show the key.
    const Case cases[] = {
        {{"Localization/broken.xml", "Localization/first.xml"}, "Hello", "broken.xml", 2},
        {{"Localization/broken.xml"}, "greeting", "broken.xml", 2},
        {{"../LocalizationTest.cpp", "Localization/first.xml"}, "Hello", "../LocalizationTest.cpp", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tables.front());
        Restart();
        Listen();
        engine::LogCapture log;
        AddLocalization(c.tables);
        // A text localizer re-localizes on every event: a load that raised one per look-up would not end.
        engine::SceneObject* label = engine::SceneObject::Create("Label");
        auto* text = label->AddComponent<engine::RichText>();
        label->AddComponent<TextLocalizer>()->localizationId = "greeting";
        KTN::Localization::Localize("greeting");
        KTN::Localization::Localize("missing");
        // These frames let the load finish and raise its events. The missing key looked up after
        // them, with one more frame, gives a second load the chance to show as a count of 2 below.
        runtime->StepFrames(3, 0.02f);
        KTN::Localization::Localize("missing");
        runtime->Step(0.02f);
        EXPECT_EQ(KTN::Localization::Localize("greeting"), c.greeting);
        EXPECT_EQ(text->text, c.greeting);
        EXPECT_EQ(log.Count(LogType::Error, c.errorLine), c.errorLines) << "the reader's line and ours, once";
        EXPECT_EQ(loadedEvents, 1);
        EXPECT_EQ(changedEvents, 1);
    }
}

// A table nested past the XML limit (in an entry's text or in its id) is left out with one error line
// naming it; the other tables are read as before.
TEST_F(LocalizationTest, TableNestedTooDeepIsLeftOutWithOneErrorLine) {
    // The resource store takes ownership of the asset, and the returned pointer only refers to it.
    // The lambda uses the runtime that is current when it is called, so it has to be called after
    // Restart.
    auto table = [this](const std::string& name, const std::string& text) {
        auto asset = std::make_unique<engine::TextAsset>();
        asset->text = text;
        return static_cast<engine::TextAsset*>(runtime->GetResources().Add(name, std::move(asset)));
    };
    std::string open, close;
    // This is 200000 levels against a limit of 64; a reader that recursed through all of them
    // before refusing would risk running out of stack.
    for (int i = 0; i < 200000; ++i) open += "<b>", close += "</b>";
    const std::string good =
        "<localizationData><localization><id>greeting</id><English>Hello</English></localization>"
        "</localizationData>";
    const std::pair<const char*, std::string> cases[] = {
        {"in a text", "<localizationData><localization><id>deep</id><English>" + open + "x" + close +
                          "</English></localization></localizationData>"},
        {"in an id", "<localizationData><localization><id>" + open + "k" + close +
                         "</id><English>x</English></localization></localizationData>"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        Restart();
        KTN::Localization* localization = AddLocalization({});
        // Selects the assets in localisationFiles as the source. Both fields and the log capture
        // have to be in place before the first look-up, since that reads the tables. Deep comes
        // first, so finding greeting shows that reading went on past the refused table.
        localization->fileSource = KTN::Localization::eLocalizationFilesSource::assets;
        localization->localisationFiles = {table("Deep", text), table("Good", good)};
        engine::LogCapture log;
        EXPECT_EQ(KTN::Localization::Localize("greeting"), "Hello");
        EXPECT_EQ(log.Count(LogType::Error, "Localization Deep: nested deeper than 64 elements; refused"), 1);
        EXPECT_EQ(log.Count(LogType::Error), 1);
        EXPECT_EQ(localization->documents().size(), 1u);
        EXPECT_EQ(localization->LocalizationKeys(), std::vector<std::string>{"greeting"});
    }
}

TEST_F(LocalizationTest, MissingKeyWarnsOnlyWithDebugLogging) {
    AddLocalization();
    Config* config = Config::Instance();
    for (bool debugLogging : {false, true}) {
        config->EnableDebugLogging = debugLogging;
        // A new capture per pass keeps the warnings of one setting out of the count for the other.
        engine::LogCapture log;
        KTN::Localization::Localize("nope");
        EXPECT_EQ(log.Count(LogType::Warning, "Localization key not found: 'nope'"), debugLogging ? 1 : 0);
    }
}

TEST_F(LocalizationTest, TextLocalizerFollowsTheLanguage) {
    KTN::Localization* localization = AddLocalization();
    engine::SceneObject* label = engine::SceneObject::Create("Label");
    auto* text = label->AddComponent<engine::RichText>();
    auto* localizer = label->AddComponent<TextLocalizer>();
    // After a change to its fields the test calls Localize itself; after a language switch the
    // event does it.
    localizer->localizationId = "greeting";
    localizer->Localize();
    EXPECT_EQ(text->text, "Hello");
    localization->SetCurrentLanguage(SystemLanguage::French);
    EXPECT_EQ(text->text, "Bonjour") << "localizationChanged re-localizes";
    localizer->localizationId = "accents";
    localizer->toUpperInvariant = true;
    localizer->Localize();
    EXPECT_EQ(text->text, "ÉLÈVE");

    engine::SceneObject* counter = engine::SceneObject::Create("Counter");
    auto* plain = counter->AddComponent<engine::Text>();
    // Set before the localizer is added, so the check at the end shows bold joined to the existing
    // italic and not put in its place.
    plain->fontStyle = engine::FontStyle::Italic;
    localization->SetCurrentLanguage(SystemLanguage::English);
    auto* count = counter->AddComponent<TextLocalizer>();
    count->localizationId = "twice";
    count->localizeValue = 7;
    count->Localize();
    EXPECT_EQ(plain->text, "7 of 7");
    EXPECT_EQ(plain->fontStyle, engine::FontStyle::BoldAndItalic);
}

TEST_F(LocalizationTest, MultiPlatformLocalizerUsesThePcKeyWithoutTouch) {
    AddLocalization();
    engine::SceneObject* label = engine::SceneObject::Create("Label");
    auto* text = label->AddComponent<engine::RichText>();
    auto* localizer = label->AddComponent<MultiPlatformTextLocalizer>();
    localizer->localizationId = "greeting";
    localizer->pcLocalizationId = "shared";
    // One component serves both passes, so the touch flag has to be read at each Localize call and
    // not just once when the component is created.
    for (bool touch : {true, false}) {
        runtime->GetInput().touchSupported = touch;
        localizer->Localize();
        EXPECT_EQ(text->text, touch ? "Hello" : "Second");
    }
}

}  // namespace
