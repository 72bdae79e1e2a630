// Localization look-ups: 1,000 keys of plain text and 1,000 keys whose text carries the colour markup,
// from a table of 2,000 entries.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/localization/Localization.h"
#include "app/localization/TextColors.h"
#include "app/shell/GameTypes.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/TextAsset.h"
#include "engine/TypeRegistry.h"

namespace {

// Both benchmarks build a Game, whose constructor writes an XML table in memory, hands it to a
// runtime's resources with a colour set and a localization asset, and loads English. They then
// call the static Localize for one of its two key lists. The setup finishes before the measured
// loop starts, so only look-ups are timed. One iteration is a whole pass over a list.
constexpr int kKeys = 1000;

std::string PlainKey(int i) {
    return "plain." + std::to_string(i);
}
std::string MarkupKey(int i) {
    return "markup." + std::to_string(i);
}

// A runtime whose localization reads one table from a text asset, English current.
struct Game {
    Game() {
        RegisterGameTypes(engine::TypeRegistry::Global());
        std::string xml = "<localizationData>";
        for (int i = 0; i < kKeys; ++i) {
            // The doubled backslash puts a backslash and the letter n into the XML, two characters
            // rather than a line break.
            xml += "<localization><id>" + PlainKey(i) + "</id><English>Customer number " + std::to_string(i) +
                   " is waiting\\nat the desk</English></localization>";
            // Plain and markup entries alternate in the table, so neither kind sits together at
            // one end. Each markup text has two coloured spans and one [X].
            xml += "<localization><id>" + MarkupKey(i) + "</id><English>Serve %c:red%customer " +
                   std::to_string(i) + "%ce% before %c:gold%[X] seconds%ce%</English></localization>";
        }
        xml += "</localizationData>";
        auto table = std::make_unique<engine::TextAsset>();
        table->text = xml;
        table->SetName("Table");
        auto* tableAsset =
            static_cast<engine::TextAsset*>(runtime.GetResources().Add("Table", std::move(table)));
        auto colors = std::make_unique<KTN::TextColors>();
        // These names have to match the ones written after %c: in the markup texts above.
        colors->colorNames = {{"red", {1, 0, 0, 1}}, {"gold", {1, 0.8f, 0.2f, 1}}};
        auto* colorAsset =
            static_cast<KTN::TextColors*>(runtime.GetResources().Add("TextColors", std::move(colors)));
        auto localization = std::make_unique<KTN::Localization>();
        localization->fileSource = KTN::Localization::eLocalizationFilesSource::assets;
        localization->localisationFiles = {tableAsset};
        localization->textColors = colorAsset;
        localization->_currentLanguage = engine::SystemLanguage::English;
        auto* asset = static_cast<KTN::Localization*>(
            runtime.GetResources().Add("Localization", std::move(localization)));
        // Loading comes last because it needs the file source, table and colours assigned above.
        asset->LoadLanguage(engine::SystemLanguage::English);
        // The keys are built once here, so the measured loops don't pay for joining strings.
        for (int i = 0; i < kKeys; ++i) {
            plain.push_back(PlainKey(i));
            markup.push_back(MarkupKey(i));
        }
    }
    engine::Runtime runtime;
    std::vector<std::string> plain;
    std::vector<std::string> markup;
};

void BM_LocalizePlainKeys(benchmark::State& state) {
    Game game;
    for (auto _ : state)
        for (const std::string& key : game.plain) benchmark::DoNotOptimize(KTN::Localization::Localize(key));
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_LocalizePlainKeys)->Unit(benchmark::kMicrosecond);

void BM_LocalizeMarkupKeys(benchmark::State& state) {
    Game game;
    for (auto _ : state)
        for (const std::string& key : game.markup)
            benchmark::DoNotOptimize(KTN::Localization::Localize(key, "30"));
    // Counts single look-ups: 20 passes report 20,000 items.
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_LocalizeMarkupKeys)->Unit(benchmark::kMicrosecond);

}  // namespace
