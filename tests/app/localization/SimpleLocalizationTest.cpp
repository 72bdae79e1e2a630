/*
 * Exercises KTN::SimpleLocalization, which reads one table from a text asset and answers static
 * look-ups through the latest live component. The fixture loads the table and a colour list into
 * the runtime's resources, and Make builds a component from them. A look-up that finds nothing
 * returns the key and logs a warning. The tests also cover language switches, a newer component
 * replacing an older one, and tables that are refused after a good one was read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "GameTestFixture.h"
#include "app/localization/LocalizationText.h"
#include "app/localization/SimpleLocalization.h"
#include "app/localization/TextColors.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/SystemLanguage.h"
#include "engine/TextAsset.h"

using engine::SystemLanguage;
using KTN::SimpleLocalization;

namespace {

// The table fixtures/SimpleLocalization/table.xml as a text asset, and colours where red is (1, 0, 0, 1).
class SimpleLocalizationTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        std::ifstream file((std::filesystem::path(TEST_FIXTURE_DIR) / ".." / "app" / "fixtures" /
                            "SimpleLocalization" / "table.xml")
                               .lexically_normal());
        std::stringstream text;
        text << file.rdbuf();
        auto asset = std::make_unique<engine::TextAsset>();
        asset->text = text.str();
        // A file that cannot be opened leaves the string empty. The fatal check stops the set-up
        // here, and GoogleTest then skips the test body, so no test runs with table and colors
        // still null.
        ASSERT_FALSE(asset->text.empty());
        table = static_cast<engine::TextAsset*>(runtime->GetResources().Add("Table", std::move(asset)));
        auto colorTable = std::make_unique<KTN::TextColors>();
        colorTable->colorNames = {{"red", {1.0f, 0.0f, 0.0f, 1.0f}}};
        colors =
            static_cast<KTN::TextColors*>(runtime->GetResources().Add("TextColors", std::move(colorTable)));
    }
    // A component set up before its creation hook runs, as a scene gives it.
    SimpleLocalization* Make(const std::string& name, bool withTable = true,
                             std::vector<SystemLanguage> offered = {
                                 SystemLanguage::English, SystemLanguage::French, SystemLanguage::Hebrew}) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        // While the object is inactive, adding the component does not run its creation hook.
        // Without this the hook would run inside AddComponent, before the languages, colours and
        // table are assigned.
        object->SetActive(false);
        auto* localization = object->AddComponent<SimpleLocalization>();
        localization->supportedLanguages = std::move(offered);
        localization->textColors = colors;
        localization->localisationFile = withTable ? table : nullptr;
        object->SetActive(true);
        return localization;
    }

    // Both point to objects owned by the runtime's resources, so they are valid only as long as
    // those are.
    engine::TextAsset* table = nullptr;
    KTN::TextColors* colors = nullptr;
};

}  // namespace

TEST_F(SimpleLocalizationTest, ReadsTheTableLeavingOutEmptyTextsAndEscapedLineBreaks) {
    engine::LogCapture log;
    SimpleLocalization* localization = Make("Localization");
    EXPECT_EQ(SimpleLocalization::instance(), localization);
    EXPECT_EQ(SimpleLocalization::Localize("greeting"), "Hello");
    EXPECT_EQ(SimpleLocalization::Localize("twice"), "New") << "the later entry wins";
    EXPECT_EQ(SimpleLocalization::Localize("lines"), "One\\nTwo") << "stays as it is";
    EXPECT_EQ(SimpleLocalization::Localize("colored"), "Hello <color=#FF0000FF>World</color>!");
    EXPECT_EQ(SimpleLocalization::Localize("frenchOnly"), "frenchOnly") << "an empty text is left out";
    EXPECT_EQ(log.Count(engine::LogType::Warning, "Localization key not found: 'frenchOnly'"), 1);
    // The keys come back sorted, and frenchOnly is missing because its English text is empty. It
    // can be found after the switch to French below, so the set of keys depends on the language.
    EXPECT_EQ(localization->LocalizationKeys(),
              (std::vector<std::string>{"colored", "greeting", "lines", "twice"}));

    int changes = 0;
    // The callback refers to the local counter, so it has to be removed before the test returns;
    // the event is reached through a static function and does not belong to this test.
    const size_t id = SimpleLocalization::OnLanguageChanged().AddListener([&changes] { ++changes; });
    localization->SetCurrentLanguage(SystemLanguage::French);
    EXPECT_EQ(SimpleLocalization::Localize("frenchOnly"), "Seulement");
    EXPECT_EQ(SimpleLocalization::Localize("greeting"), "Bonjour");
    localization->SetCurrentLanguage(SystemLanguage::French);
    EXPECT_EQ(changes, 1) << "the same language again loads nothing";

    localization->SetCurrentLanguage(SystemLanguage::Hebrew);
    EXPECT_EQ(SimpleLocalization::Localize("greeting"),
              KTN::ShapeForLanguage("שלום", SystemLanguage::Hebrew));
    // The check above compares with the shaping function's own result and would also pass if
    // shaping changed nothing. This one makes sure the text really differs from the stored one.
    EXPECT_NE(SimpleLocalization::Localize("greeting"), "שלום");
    EXPECT_EQ(changes, 2);
    SimpleLocalization::OnLanguageChanged().RemoveListener(id);
}

TEST_F(SimpleLocalizationTest, WithoutATableEveryKeyWarnsAndComesBack) {
    engine::LogCapture log;
    EXPECT_EQ(SimpleLocalization::Localize("greeting"), "greeting");
    EXPECT_EQ(log.Count(engine::LogType::Warning, "Localization instance is null"), 1);

    SimpleLocalization* localization = Make("Localization", false);
    EXPECT_EQ(SimpleLocalization::Localize("greeting"), "greeting");
    EXPECT_EQ(SimpleLocalization::Localize("greeting"), "greeting");
    EXPECT_EQ(log.Count(engine::LogType::Warning, "Localization key not found: 'greeting'"), 2)
        << "each time";
    EXPECT_TRUE(localization->LocalizationKeys().empty());

    // The table goes to the live component, which reads it at once: the next look-up succeeds
    // without a new component or a frame step.
    SimpleLocalization::UpdateLocalizationFile(table);
    EXPECT_EQ(SimpleLocalization::Localize("greeting"), "Hello");
}

TEST_F(SimpleLocalizationTest, TheDevicesLanguageWhenOfferedElseEnglish) {
    struct Case {
        SystemLanguage device;
        std::vector<SystemLanguage> offered;
        SystemLanguage expected;
    };
    // The first case lists French before English, so the English result shows that the fallback is
    // English itself and not the first language offered. In the third case the device's French is
    // ignored because the list is empty.
    const Case cases[] = {
        {SystemLanguage::German, {SystemLanguage::French, SystemLanguage::English}, SystemLanguage::English},
        {SystemLanguage::French, {SystemLanguage::English, SystemLanguage::French}, SystemLanguage::French},
        {SystemLanguage::French, {}, SystemLanguage::English},
    };
    // Has to stay ahead of the loop, since Make creates a live component there.
    EXPECT_EQ(SimpleLocalization::SupportedSystemLanguage(), SystemLanguage::English) << "no live component";
    for (const Case& k : cases) {
        engine::SetDeviceLanguage(k.device);
        SimpleLocalization* localization = Make("Localization", true, k.offered);
        EXPECT_EQ(localization->CurrentLanguage(), k.expected) << static_cast<int>(k.device);
    }
}

TEST_F(SimpleLocalizationTest, ANewerComponentTakesOverAndDestroysTheOlder) {
    SimpleLocalization* first = Make("First");
    engine::Ref<SimpleLocalization> older = first;
    SimpleLocalization* second = Make("Second");
    EXPECT_EQ(SimpleLocalization::instance(), second);
    // The newer component is on record at once, but the older one is gone only after a frame. Its
    // end must not clear the record, which by then names the newer one.
    runtime->StepFrames(1, 0.1f);
    EXPECT_FALSE(older) << "the older component is destroyed";
    EXPECT_NE(runtime->FindObject("First"), nullptr) << "its object stays";
    EXPECT_EQ(SimpleLocalization::instance(), second) << "the older one's end keeps the newer record";

    // Destroying the component that is on record does clear it, so no pointer to a dead component
    // remains.
    engine::Destroy(second);
    runtime->StepFrames(1, 0.1f);
    EXPECT_EQ(SimpleLocalization::instance(), nullptr);
}

// A table the reader refuses (nested too deep, or malformed) leaves the texts read before.
TEST_F(SimpleLocalizationTest, ARefusedTableLeavesTheTextsAsTheyWere) {
    Make("Localization");
    ASSERT_EQ(SimpleLocalization::Localize("greeting"), "Hello");
    // The refused table uses the key greeting with the text Deep, so a reader that kept part of it
    // would show up as a changed greeting below.
    std::string deep = "<localizationData><localization><id>greeting</id><English>";
    for (int i = 0; i < 200000; ++i) deep += "<b>";
    deep += "Deep";
    for (int i = 0; i < 200000; ++i) deep += "</b>";
    deep += "</English></localization></localizationData>";
    struct Case {
        const char* name;
        std::string text;
        const char* error;
    } cases[] = {
        {"Deep", deep, "Localization Deep: nested deeper than 64 elements; refused"},
        {"Broken", "<localizationData><localization>", "XML parse error in Localization Broken:"},
    };
    // Both tables go to the same component, one after the other, so Hello has to survive two
    // refusals in a row.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto asset = std::make_unique<engine::TextAsset>();
        asset->text = c.text;
        auto* refused =
            static_cast<engine::TextAsset*>(runtime->GetResources().Add(c.name, std::move(asset)));
        engine::LogCapture log;
        SimpleLocalization::UpdateLocalizationFile(refused);
        EXPECT_EQ(log.Count(engine::LogType::Error, c.error), 1);
        EXPECT_EQ(SimpleLocalization::Localize("greeting"), "Hello");
    }
}
