// Interface hot paths: laying out a text element as a label or balloon does each time its text changes,
// and finding what the pointer is over, as the event system does every frame.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/EventSystem.h"
#include "engine/FontFace.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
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

// One raycast over 500 images on three overlay canvases, each image three levels below its canvas, laid
// out in a grid over the screen so that the point meets a few of them.
void BM_PointerRaycast500(benchmark::State& state) {
    Runtime runtime;
    auto element = [](const char* name, SceneObject* parent, glm::vec2 size, glm::vec2 at) {
        SceneObject* object = SceneObject::Create(name, parent->GetTransform());
        auto* rect = object->AddComponent<RectTransform>();
        rect->sizeDelta = size;
        rect->SetAnchoredPosition(at);
        return object;
    };
    int made = 0;
    for (int c = 0; c < 3; ++c) {
        SceneObject* root = SceneObject::Create("Canvas");
        root->AddComponent<RectTransform>();
        auto* canvas = root->AddComponent<Canvas>();
        canvas->sortingOrder = c;
        root->AddComponent<CanvasHitTester>();
        canvas->UpdateRect();
        SceneObject* outer = element("Outer", root, {1080, 1920}, {0, 0});
        for (int p = 0; p < 4; ++p) {
            SceneObject* panel = element("Panel", outer, {1080, 480}, {0, -720.0f + 480.0f * p});
            const int count = 42;  // 500 in all, the last panel a little short
            for (int i = 0; i < count && made < 500; ++i, ++made) {
                SceneObject* image = element("Image", panel, {150, 100},
                                             {-450.0f + 150.0f * (i % 7), -200.0f + 80.0f * (i / 7)});
                image->AddComponent<Image>();
            }
        }
    }
    EventSystem& events = EventSystem::current();
    const glm::vec2 point{540.0f, 1000.0f};
    size_t hits = 0;
    for (auto _ : state) {
        auto found = events.RaycastAll(point);
        hits = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["images"] = made;
    state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_PointerRaycast500)->Unit(benchmark::kMicrosecond);

}  // namespace
