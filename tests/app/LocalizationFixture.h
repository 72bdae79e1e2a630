#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "app/localization/Localization.h"
#include "app/localization/TextColors.h"
#include "engine/Resources.h"
#include "engine/SystemLanguage.h"

// The game with tests/app/fixtures as its content: build configuration files and two localization tables
// (first.xml, second.xml, which share the key "shared") under StreamingAssets, and an unparsable table.
// `AddLocalization` makes the localization asset with a colour table where red is (1, 0, 0, 1).
class LocalizationFixture : public GameTestFixture {
protected:
    LocalizationFixture() {
        contentDir = (std::filesystem::path(TEST_FIXTURE_DIR) / ".." / "app" / "fixtures").lexically_normal();
    }

    KTN::Localization* AddLocalization(std::vector<std::string> tables = {"Localization/first.xml",
                                                                          "Localization/second.xml"},
                                       std::vector<engine::SystemLanguage> offered = {
                                           engine::SystemLanguage::English, engine::SystemLanguage::French,
                                           engine::SystemLanguage::Hebrew}) {
        auto colors = std::make_unique<KTN::TextColors>();
        colors->colorNames = {{"red", {1.0f, 0.0f, 0.0f, 1.0f}}};
        auto* colorTable =
            static_cast<KTN::TextColors*>(runtime->GetResources().Add("TextColors", std::move(colors)));
        auto localization = std::make_unique<KTN::Localization>();
        localization->textColors = colorTable;
        localization->localisationFilesPath = std::move(tables);
        localization->supportedLanguages = std::move(offered);
        return static_cast<KTN::Localization*>(
            runtime->GetResources().Add("Localization", std::move(localization)));
    }
};
