// Interface hot paths: laying out a text element as a label or balloon does each time its text changes.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/FontFace.h"
#include "engine/Runtime.h"
#include "engine/TextLayout.h"

using namespace engine;

namespace {

// 200 characters of text with two colour tags, wrapped in a 300-unit box at size 24.
void BM_TextLayout200(benchmark::State& state) {
    Runtime runtime;
    auto font = FontFace::Find("DejaVuSans.ttf");
    if (!font) {
        state.SkipWithError("no font");
        return;
    }
    std::string text =
        "The <color=#FF8000FF>quick brown</color> fox jumps over the <color=red>lazy</color> dog. ";
    const size_t tags = 44;  // the bytes of the two tags and their closing tags
    while (text.size() < 200 + tags) text += "The quick brown fox jumps over the lazy dog. ";
    text.resize(200 + tags);
    TextSettings settings;
    settings.fontSize = 24.0f;
    const Rect box{0.0f, 0.0f, 300.0f, 400.0f};
    TextLayout layout;
    layout.Update(*font, text, settings, box);
    for (auto _ : state) {
        layout.Update(*font, text, settings, box);
        benchmark::DoNotOptimize(layout.characters().data());
    }
    state.counters["lines"] = layout.lineCount();
}
BENCHMARK(BM_TextLayout200)->Unit(benchmark::kMicrosecond);

}  // namespace
