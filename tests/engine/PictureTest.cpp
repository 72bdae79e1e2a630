#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/OffscreenPresenter.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/Texture.h"
#include "engine/Transform.h"

using namespace engine;

namespace {

// A runtime on a small square screen seen by an orthographic camera whose view spans -1..1 on both axes.
class PictureTest : public ::testing::Test {
public:
    void SetUp() override {
        Screen::SetDevice(100, 100, 160.0f);
        SceneObject* object = SceneObject::Create("Main Camera");
        object->tag = "MainCamera";
        object->GetTransform()->localPosition = {0.0f, 0.0f, -10.0f};
        camera = object->AddComponent<Camera>();
        camera->orthographicSize = 1.0f;
        camera->backgroundColor = Color::white;
    }

    // A sprite renderer showing `texture` over a `size` box centred at `position`.
    SpriteRenderer* SpriteOf(const std::string& name, Texture* texture, glm::vec3 position, glm::vec2 size,
                             int order = 0) {
        sprites.push_back(Sprite::Create(
            texture, {0.0f, 0.0f, static_cast<float>(texture->width), static_cast<float>(texture->height)}));
        Sprite* sprite = sprites.back().get();
        sprite->pixelsPerUnit = static_cast<float>(texture->width) / size.x;
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform()->localPosition = position;
        object->GetTransform()->localScale = {1.0f, size.y / size.x, 1.0f};
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->sprite = sprite;
        renderer->sortingOrder = order;
        return renderer;
    }
    // A texture of the picture's pixels, through the PNG encoder and the picture decoder.
    Texture* TextureOf(const Picture& source) {
        const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                           ("picture_test_source_" + std::to_string(::getpid()) + ".png");
        EXPECT_TRUE(OffscreenPresenter::WritePng(source, file));
        std::ifstream in(file, std::ios::binary);
        const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
        std::filesystem::remove(file);
        textures.push_back(std::make_unique<Texture>());
        EXPECT_TRUE(textures.back()->LoadImage(bytes, "source"));
        return textures.back().get();
    }
    Texture* Solid(Color32 color, int side = 1) {
        textures.push_back(std::make_unique<Texture>());
        textures.back()->Fill(side, side, color);
        return textures.back().get();
    }
    // A renderer with no sprite: a placeholder of `size` at `position`.
    SpriteRenderer* Box(const std::string& name, glm::vec3 position, glm::vec2 size) {
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform()->localPosition = position;
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->localBounds = {{0.0f, 0.0f, 0.0f}, {size.x, size.y, 0.0f}};
        return renderer;
    }
    // An overlay canvas over the screen.
    SceneObject* Overlay() {
        SceneObject* object = SceneObject::Create("Canvas");
        object->AddComponent<RectTransform>();
        object->AddComponent<Canvas>()->UpdateRect();
        return object;
    }
    SceneObject* Element(const std::string& name, SceneObject* parent, glm::vec2 size,
                         glm::vec2 offset = {}) {
        SceneObject* object = SceneObject::Create(name, parent->GetTransform());
        auto* rect = object->AddComponent<RectTransform>();
        rect->sizeDelta = size;
        rect->SetAnchoredPosition(offset);
        return object;
    }
    // Draws the frame, writes it as a PNG and reads it back through the picture decoder.
    std::unique_ptr<Texture> DrawAndReadBack() {
        Runtime::Current().Step(0.02f);
        presenter.Capture();
        const std::filesystem::path file =
            std::filesystem::temp_directory_path() / ("picture_test_" + std::to_string(::getpid()) + ".png");
        EXPECT_TRUE(OffscreenPresenter::WritePng(presenter.picture(), file));
        std::ifstream in(file, std::ios::binary);
        const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
        std::filesystem::remove(file);
        auto read = std::make_unique<Texture>();
        EXPECT_TRUE(read->LoadImage(bytes, file.string()));
        return read;
    }
    const Picture& Draw() {
        Runtime::Current().Step(0.02f);
        return presenter.Capture();
    }
    static void ExpectNear(Color32 actual, Color32 expected, int tolerance, const std::string& where) {
        EXPECT_NEAR(actual.r, expected.r, tolerance) << where;
        EXPECT_NEAR(actual.g, expected.g, tolerance) << where;
        EXPECT_NEAR(actual.b, expected.b, tolerance) << where;
    }
    // Pixels that differ from the background.
    static int Changed(const Picture& picture, Color32 background) {
        int count = 0;
        for (const Color32& p : picture.pixels) count += p == background ? 0 : 1;
        return count;
    }

    Runtime runtime;
    OffscreenPresenter presenter;
    Camera* camera = nullptr;
    std::vector<std::unique_ptr<Texture>> textures;
    std::vector<std::unique_ptr<Sprite>> sprites;
    const Color32 white{255, 255, 255, 255};
};

TEST_F(PictureTest, ATwoByTwoTextureOverTheViewFillsTheFourQuadrantsOfThePng) {
    // The texture's picture, rows from the top: red, green over blue, white.
    Picture source;
    source.Resize(2, 2);
    source.pixels = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
    camera->backgroundColor = Color::black;
    SpriteOf("Quadrants", TextureOf(source), {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f});

    const std::unique_ptr<Texture> read = DrawAndReadBack();
    const Texture& png = *read;
    ASSERT_EQ(png.width, 100);
    ASSERT_EQ(png.height, 100);
    // GetPixel counts from the lower left.
    for (int y : {0, 30, 49})
        for (int x : {0, 25, 49}) {
            EXPECT_EQ(png.GetPixel(x, y + 50), (Color32{255, 0, 0, 255})) << x << "," << y;
            EXPECT_EQ(png.GetPixel(x + 50, y + 50), (Color32{0, 255, 0, 255})) << x << "," << y;
            EXPECT_EQ(png.GetPixel(x, y), (Color32{0, 0, 255, 255})) << x << "," << y;
            EXPECT_EQ(png.GetPixel(x + 50, y), (Color32{255, 255, 255, 255})) << x << "," << y;
        }
}

TEST_F(PictureTest, HigherSortingOrderWinsAndEqualOrdersDrawTheFartherFirst) {
    const Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, black{0, 0, 0, 255};
    // Left half: order 1 over order 0, though the order-1 sprite is the farther one.
    SpriteOf("Over", Solid(red), {-0.5f, 0.0f, 5.0f}, {1.0f, 1.0f}, 1);
    SpriteOf("Under", Solid(green), {-0.5f, 0.0f, 0.0f}, {1.0f, 1.0f}, 0);
    // Right half, equal orders: the nearer (z 1) is drawn last, over the farther (z 4), made first.
    SpriteOf("Far", Solid(blue), {0.5f, 0.0f, 4.0f}, {1.0f, 1.0f}, 2);
    SpriteOf("Near", Solid(black), {0.5f, 0.0f, 1.0f}, {1.0f, 1.0f}, 2);

    const Picture& picture = Draw();
    EXPECT_EQ(picture.At(25, 50), red);
    EXPECT_EQ(picture.At(75, 50), black);
    EXPECT_EQ(picture.At(50, 90), white);  // outside both: the camera's background
}

TEST_F(PictureTest, AnOverlayTextLightsPixelsOnlyInsideItsLaidOutCharacters) {
    camera->backgroundColor = Color::black;
    FontAsset font;
    font.fontFile = "DejaVuSans.ttf";
    ASSERT_NE(font.Face(), nullptr);
    SceneObject* text = Element("Text", Overlay(), {100.0f, 100.0f});
    auto* graphic = text->AddComponent<engine::Text>();
    graphic->font = &font;
    graphic->fontSize = 40.0f;
    graphic->alignment = TextAnchor::MiddleCenter;
    graphic->text = "Hi";
    graphic->color = Color::white;

    const Picture& picture = Draw();
    // The characters' cells in screen pixels (an overlay canvas's world space), one pixel of rounding
    // allowed around them.
    const glm::mat4 toScreen = text->GetTransform()->LocalToWorld();
    ASSERT_EQ(graphic->characters().size(), 2u);
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const TextCharacter& c : graphic->characters()) {
        const glm::vec4 lo = toScreen * glm::vec4(c.bottomLeft, 0.0f, 1.0f);
        const glm::vec4 hi = toScreen * glm::vec4(c.topRight, 0.0f, 1.0f);
        x0 = std::min(x0, lo.x), y0 = std::min(y0, lo.y), x1 = std::max(x1, hi.x), y1 = std::max(y1, hi.y);
    }
    int lit = 0, outside = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            if (picture.At(x, y).r == 0) continue;
            ++lit;
            const bool inside = x + 1 >= x0 - 1 && x <= x1 + 1 && y + 1 >= y0 - 1 && y <= y1 + 1;
            if (!inside) ++outside;
        }
    EXPECT_GT(lit, 150);  // an H and an i at 40 pixels
    EXPECT_EQ(outside, 0);
    // White text: the fully covered pixels are white.
    int full = 0;
    for (const Color32& p : picture.pixels) full += p == white ? 1 : 0;
    EXPECT_GT(full, 50);
}

TEST_F(PictureTest, APlaceholderTakesItsColourFromItsNameInEveryRun) {
    const auto drawDesk = [this](const std::string& name) {
        Runtime run;
        Screen::SetDevice(100, 100, 160.0f);
        SceneObject* object = SceneObject::Create("Main Camera");
        object->tag = "MainCamera";
        object->GetTransform()->localPosition = {0.0f, 0.0f, -10.0f};
        object->AddComponent<Camera>()->orthographicSize = 1.0f;
        Box(name, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f});
        run.Step(0.02f);
        OffscreenPresenter offscreen;
        const Picture& picture = offscreen.Capture();
        return std::pair{picture.At(50, 50), picture.At(25, 25)};  // centre and the bottom left corner
    };
    const auto [first, firstEdge] = drawDesk("Desk1");
    const auto [second, secondEdge] = drawDesk("Desk1");
    const auto [other, otherEdge] = drawDesk("Desk2");
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, PlaceholderColor("Desk1"));
    EXPECT_NE(first, other);
    EXPECT_EQ(other, PlaceholderColor("Desk2"));
    // The outline is darker than the fill.
    EXPECT_EQ(firstEdge, secondEdge);
    EXPECT_LT(firstEdge.r + firstEdge.g + firstEdge.b, first.r + first.g + first.b);
}

TEST_F(PictureTest, HalfAlphaOverWhiteMixesTheColours) {
    SpriteRenderer* red = SpriteOf("Red", Solid({255, 0, 0, 255}), {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f});
    red->color = {1.0f, 1.0f, 1.0f, 0.5f};
    ExpectNear(Draw().At(50, 50), {255, 128, 128, 255}, 2, "sprite tinted to half alpha");

    // An interface image of half alpha through its canvas group, over the sprite.
    SceneObject* canvas = Overlay();
    canvas->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Element("Blue", canvas, {100.0f, 100.0f})->AddComponent<Image>()->color = Color::blue;
    ExpectNear(Draw().At(50, 50), {128, 64, 191, 255}, 2, "image in a half-alpha group");

    // Groups multiply down the hierarchy: a half-alpha group inside the half-alpha canvas shows a quarter.
    SceneObject* inner = Element("Inner", canvas, {20.0f, 20.0f}, {30.0f, 30.0f});
    inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Element("Black", inner, {20.0f, 20.0f})->AddComponent<Image>()->color = Color::black;
    ExpectNear(Draw().At(80, 80), {96, 48, 143, 255}, 2, "image in nested half-alpha groups");
}

TEST_F(PictureTest, ImagesFillTheirShownPartAndMasksClipTheirChildren) {
    SceneObject* canvas = Overlay();
    auto* bar = Element("Bar", canvas, {100.0f, 20.0f}, {0.0f, 30.0f})->AddComponent<Image>();
    bar->color = Color::red;
    bar->type = ImageType::Filled;
    bar->fillMethod = FillMethod::Horizontal;
    bar->SetFillAmount(0.25f);
    // A 40 x 40 mask at the centre with a child twice its size.
    SceneObject* window = Element("Window", canvas, {40.0f, 40.0f});
    window->AddComponent<Image>()->color = Color::green;
    window->AddComponent<Mask>()->showMaskGraphic = false;
    Element("Content", window, {80.0f, 80.0f})->AddComponent<Image>()->color = Color::blue;

    const Picture& picture = Draw();
    EXPECT_EQ(picture.At(10, 80), (Color32{255, 0, 0, 255}));  // the filled quarter
    EXPECT_EQ(picture.At(40, 80), white);                      // past it
    EXPECT_EQ(picture.At(50, 50), (Color32{0, 0, 255, 255}));  // the child inside the mask
    EXPECT_EQ(picture.At(50, 25), white);                      // the child outside it
    EXPECT_EQ(picture.At(25, 50), white);
}

TEST_F(PictureTest, BadInputDrawsNothingWrongAndCrashesNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    FontAsset font;
    font.fontFile = "DejaVuSans.ttf";
    FontAsset missing;
    missing.fontFile = "NoSuchFont.ttf";
    struct Case {
        const char* name;
        std::function<void(PictureTest&)> make;
        int changedAtMost;  // pixels that may differ from the background
        int changedAtLeast;
    };
    const Case cases[] = {
        {"a texture larger than the screen",
         [](PictureTest& t) {
             t.SpriteOf("Big", t.Solid({0, 0, 0, 255}, 300), {0, 0, 0}, {6.0f, 6.0f});
         },
         10000, 10000},
        {"zero-size bounds",
         [](PictureTest& t) {
             t.Box("Flat", {0, 0, 0}, {0.0f, 0.0f});
         },
         0, 0},
        {"NaN corners of a renderer",
         [nan](PictureTest& t) {
             t.Box("Lost", {nan, 0, 0}, {1.0f, 1.0f});
         },
         0, 0},
        {"NaN corners of an image",
         [nan](PictureTest& t) {
             SceneObject* e = t.Element("Lost", t.Overlay(), {20.0f, 20.0f});
             e->AddComponent<Image>()->color = Color::red;
             e->GetTransform()->localScale = {nan, 1.0f, 1.0f};
         },
         0, 0},
        {"a character no font has",
         [&font](PictureTest& t) {
             auto* text = t.Element("Text", t.Overlay(), {100.0f, 100.0f})->AddComponent<engine::Text>();
             text->font = &font;
             text->color = Color::black;
             text->text = "\xEE\x80\x80";  // a private-use character: the missing-glyph box
         },
         1000, 1},
        {"a missing font file",  // its error line once; the text in the default face
         [&missing](PictureTest& t) {
             auto* text = t.Element("Text", t.Overlay(), {100.0f, 100.0f})->AddComponent<engine::Text>();
             text->font = &missing;
             text->color = Color::black;
             text->text = "Hi";
         },
         1000, 50},
    };
    for (const Case& c : cases) {
        Runtime run;  // each case on a fresh runtime of its own, current while it lives
        SetUp();
        LogCapture log;
        c.make(*this);
        Draw();
        const Picture& picture = Draw();  // a second frame: still one error line
        const int changed = Changed(picture, white);
        EXPECT_LE(changed, c.changedAtMost) << c.name;
        EXPECT_GE(changed, c.changedAtLeast) << c.name;
        EXPECT_EQ(log.Count(LogType::Error), std::string(c.name) == "a missing font file" ? 1 : 0) << c.name;
    }
}

// The ink of a picture drawn dark on white: its top and bottom rows and, per row, the mean column of its ink.
struct Ink {
    int count = 0, top = -1, bottom = 1 << 30;
    std::vector<float> meanX;  // by row from the bottom; NaN where a row has none
    explicit Ink(const Picture& picture) {
        meanX.assign(static_cast<size_t>(picture.height), std::numeric_limits<float>::quiet_NaN());
        for (int y = 0; y < picture.height; ++y) {
            int n = 0;
            float sum = 0.0f;
            for (int x = 0; x < picture.width; ++x)
                if (picture.At(x, y).r < 128) ++n, sum += static_cast<float>(x);
            if (n == 0) continue;
            count += n;
            meanX[static_cast<size_t>(y)] = sum / static_cast<float>(n);
            top = std::max(top, y), bottom = std::min(bottom, y);
        }
    }
    float Lean() const {  // the shift of the ink's middle from its bottom rows to its top rows
        return meanX[static_cast<size_t>(top - 2)] - meanX[static_cast<size_t>(bottom + 2)];
    }
};

// A text that names no font draws in the default face; rich-text tags colour, size and slant their spans;
// words wrap to the next line; best fit shrinks a long text into its rectangle.
TEST_F(PictureTest, TextsDrawInTheDefaultFaceWithTheirTagsWrappingAndBestFit) {
    SceneObject* canvas = nullptr;
    const auto text = [&](const std::string& content, float size) {
        auto* t = Element("Text", canvas, {100.0f, 100.0f})->AddComponent<engine::Text>();
        t->text = content;
        t->fontSize = size;
        t->color = Color::black;
        return t;
    };
    {
        Runtime run;
        SetUp();
        canvas = Overlay();
        text("<color=#FF0000>II</color>II", 40.0f);
        const Picture& picture = Draw();
        int redLeft = 0, redRight = 0, blackRight = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) {
                const Color32 p = picture.At(x, y);
                const bool red = p.r > 200 && p.g < 60, black = p.r < 60 && p.g < 60;
                (x < 25 ? redLeft : redRight) += red ? 1 : 0;
                blackRight += x >= 25 && black ? 1 : 0;
            }
        EXPECT_GT(redLeft, 100);
        EXPECT_EQ(redRight, 0);
        EXPECT_GT(blackRight, 100);
    }
    // Upright, italic by tag and by style: the italic ink leans right by about a fifth of its height.
    for (const char* content : {"I", "<i>I</i>"}) {
        Runtime run;
        SetUp();
        canvas = Overlay();
        text(content, 60.0f);
        const Ink ink(Draw());
        ASSERT_GT(ink.count, 100) << content;
        const float height = static_cast<float>(ink.top - ink.bottom);
        if (std::string(content) == "I")
            EXPECT_NEAR(ink.Lean(), 0.0f, 1.0f) << content;
        else
            EXPECT_NEAR(ink.Lean(), 0.21f * (height - 4.0f), 2.0f) << content;
    }
    // "<size>" draws its span taller.
    {
        Runtime run;
        SetUp();
        canvas = Overlay();
        text("I<size=200%>I</size>", 20.0f);
        const Picture& picture = Draw();
        int small = 0, large = 0;  // inked rows of each letter
        for (int y = 0; y < 100; ++y) {
            bool left = false, right = false;
            for (int x = 0; x < 100; ++x)
                if (picture.At(x, y).r < 128) (x < 8 ? left : right) = true;
            small += left, large += right;
        }
        EXPECT_GT(small, 10);
        EXPECT_NEAR(large, 2 * small, 3);
    }
    // Two words in a narrow rectangle: two lines, one above the other.
    {
        Runtime run;
        SetUp();
        canvas = Overlay();
        auto* t = text("II II", 30.0f);
        t->GetComponent<RectTransform>()->sizeDelta = {40.0f, 100.0f};
        const Ink ink(Draw());
        EXPECT_EQ(t->lineCount(), 2);
        EXPECT_GT(ink.top - ink.bottom, 50);  // two lines of 30 tall glyphs and their spacing
    }
    // Best fit: a long text shrinks to fit 100 x 100; its glyphs are shorter than the largest size.
    {
        Runtime run;
        SetUp();
        canvas = Overlay();
        auto* t = text("Best fit shrinks a long text to its rectangle", 80.0f);
        t->autoSize = true;
        t->fontSizeMin = 8.0f;
        t->fontSizeMax = 80.0f;
        const Ink ink(Draw());
        EXPECT_LT(t->usedFontSize(), 30.0f);
        EXPECT_GE(ink.bottom, 0);
        EXPECT_LE(ink.top, 99);
        EXPECT_GT(ink.count, 200);
    }
}

// A sprite turns with its object: a quarter turn carries its left half to the bottom, an eighth leaves the
// corners of its bounds bare, a mirror swaps its halves.
TEST_F(PictureTest, ASpriteKeepsItsObjectsRotationAndMirror) {
    const Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255};
    Picture halves;  // red on the left, green on the right
    halves.Resize(2, 1);
    halves.pixels = {red, green};
    struct Case {
        const char* name;
        float degrees;
        float scaleX;
        std::vector<std::pair<glm::ivec2, Color32>> expected;
    };
    const Case cases[] = {
        {"upright", 0.0f, 1.0f, {{{30, 50}, red}, {{70, 50}, green}}},
        {"a quarter turn", 90.0f, 1.0f, {{{50, 30}, red}, {{50, 70}, green}}},
        {"mirrored", 0.0f, -1.0f, {{{30, 50}, green}, {{70, 50}, red}}},
        {"an eighth turn",
         45.0f,
         1.0f,
         {{{36, 36}, red}, {{64, 64}, green}, {{8, 8}, white}, {{91, 91}, white}}},
    };
    for (const Case& c : cases) {
        Runtime run;
        SetUp();
        SpriteRenderer* sprite = SpriteOf("Turned", TextureOf(halves), {0.0f, 0.0f, 0.0f}, {1.6f, 1.6f});
        Transform* transform = sprite->GetTransform();
        transform->localRotation = glm::angleAxis(glm::radians(c.degrees), glm::vec3(0.0f, 0.0f, 1.0f));
        transform->localScale.x *= c.scaleX;
        const Picture& picture = Draw();
        for (const auto& [at, colour] : c.expected)
            EXPECT_EQ(picture.At(at.x, at.y), colour) << c.name << " at " << at.x << "," << at.y;
    }
}

// Images by their type: nine slices keep their corners at their size as the rectangle grows (and shrink
// them together when it is smaller than its borders); radial fills sweep their share round their pivot the
// way they turn; a tiled image repeats its sprite from the bottom left; a raw image shows its uvRect.
TEST_F(PictureTest, ImagesDrawSlicedFilledTiledAndRawAsTheirTypeSays) {
    const Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, black{0, 0, 0, 255};
    // Nine distinct texels, rows from the top; a border of one texel, ten units each at 10 pixels a unit.
    Picture nine;
    nine.Resize(3, 3);
    const Color32 tl{10, 0, 0, 255}, t{20, 0, 0, 255}, tr{30, 0, 0, 255}, l{40, 0, 0, 255}, m{50, 0, 0, 255},
        r{60, 0, 0, 255}, bl{70, 0, 0, 255}, b{80, 0, 0, 255}, br{90, 0, 0, 255};
    nine.pixels = {tl, t, tr, l, m, r, bl, b, br};
    Picture pair;  // red, green
    pair.Resize(2, 1);
    pair.pixels = {red, green};
    Picture quadrants;  // rows from the top: red, green over blue, black
    quadrants.Resize(2, 2);
    quadrants.pixels = {red, green, blue, black};
    using Points = std::vector<std::pair<glm::ivec2, Color32>>;
    struct Case {
        const char* name;
        std::function<void(PictureTest&, Image&)> make;  // an image at the centre of the screen
        Points expected;
    };
    const auto sliced = [&](glm::vec2 size) {
        return [&, size](PictureTest& test, Image& image) {
            test.sprites.push_back(Sprite::Create(test.TextureOf(nine), {0, 0, 3, 3}, {0.5f, 0.5f}, 10.0f));
            test.sprites.back()->border = {1, 1, 1, 1};
            image.sprite = test.sprites.back().get();
            image.type = ImageType::Sliced;
            image.GetComponent<RectTransform>()->sizeDelta = size;
        };
    };
    const auto filled = [](FillMethod method, int origin, bool clockwise, float amount) {
        return [=](PictureTest&, Image& image) {
            image.color = Color::red;
            image.type = ImageType::Filled;
            image.fillMethod = method;
            image.fillOrigin = origin;
            image.fillClockwise = clockwise;
            image.SetFillAmount(amount);
        };
    };
    const Color32 w = white;
    const Points quarters = {{{60, 60}, red}, {{60, 40}, w}, {{40, 40}, w}, {{40, 60}, w}};
    const Case cases[] = {
        // 40 x 40 over 30..70: corners 30..40 and 60..70, edges and centre between.
        {"sliced 40 x 40",
         sliced({40, 40}),
         {{{32, 32}, bl},
          {{38, 68}, tl},
          {{67, 67}, tr},
          {{62, 31}, br},
          {{35, 50}, l},
          {{50, 65}, t},
          {{65, 45}, r},
          {{55, 35}, b},
          {{41, 41}, m},
          {{59, 59}, m},
          {{29, 50}, w}}},
        // 80 x 24 over 10..90 by 38..62: the corners keep ten units, the centre is 60 by 4.
        {"sliced 80 x 24",
         sliced({80, 24}),
         {{{11, 39}, bl},
          {{19, 61}, tl},
          {{89, 52}, tr},
          {{81, 47}, br},
          {{15, 50}, l},
          {{50, 55}, t},
          {{50, 45}, b},
          {{21, 49}, m},
          {{79, 50}, m},
          {{50, 37}, w}}},
        // 10 x 10 over 45..55: the borders shrink to five units, no edges or centre left.
        {"sliced below its borders", sliced({10, 10}), {{{46, 46}, bl}, {{54, 54}, tr}, {{46, 54}, tl}}},
        {"radial 360 from the top, a quarter clockwise",
         filled(FillMethod::Radial360, FillOrigin::Radial::Top, true, 0.25f), quarters},
        {"radial 360 from the top, a quarter counter-clockwise",
         filled(FillMethod::Radial360, FillOrigin::Radial::Top, false, 0.25f),
         {{{40, 60}, red}, {{60, 60}, w}, {{40, 40}, w}, {{60, 40}, w}}},
        {"radial 360 from the top, half clockwise",
         filled(FillMethod::Radial360, FillOrigin::Radial::Top, true, 0.5f),
         {{{60, 60}, red}, {{60, 40}, red}, {{40, 40}, w}, {{40, 60}, w}}},
        {"radial 360 from the bottom, all of it",
         filled(FillMethod::Radial360, FillOrigin::Radial::Bottom, true, 1.0f),
         {{{31, 31}, red}, {{69, 69}, red}, {{31, 69}, red}, {{69, 31}, red}}},
        {"radial 360, none of it",
         filled(FillMethod::Radial360, FillOrigin::Radial::Bottom, true, 0.0f),
         {{{50, 50}, w}, {{31, 31}, w}}},
        {"radial 90 from the bottom left, half clockwise",
         filled(FillMethod::Radial90, FillOrigin::Radial90::BottomLeft, true, 0.5f),
         {{{35, 60}, red}, {{60, 35}, w}}},
        {"radial 180 from the bottom, half clockwise",
         filled(FillMethod::Radial180, FillOrigin::Radial180::Bottom, true, 0.5f),
         {{{35, 40}, red}, {{65, 40}, w}}},
        // Tiles of 20 x 10 units from (25, 40): red, green, red, green, and the red half of a last one.
        {"tiled",
         [&](PictureTest& test, Image& image) {
             test.sprites.push_back(Sprite::Create(test.TextureOf(pair), {0, 0, 2, 1}, {0.5f, 0.5f}, 10.0f));
             image.sprite = test.sprites.back().get();
             image.type = ImageType::Tiled;
             image.GetComponent<RectTransform>()->sizeDelta = {50, 20};
         },
         {{{30, 45}, red},
          {{40, 45}, green},
          {{50, 55}, red},
          {{60, 55}, green},
          {{70, 45}, red},
          {{76, 45}, w}}},
    };
    for (const Case& c : cases) {
        Runtime run;
        SetUp();
        auto* image = Element("Image", Overlay(), {40.0f, 40.0f})->AddComponent<Image>();
        c.make(*this, *image);
        const Picture& picture = Draw();
        for (const auto& [at, colour] : c.expected)
            EXPECT_EQ(picture.At(at.x, at.y), colour) << c.name << " at " << at.x << "," << at.y;
    }
    // A raw image shows the right column of its texture.
    Runtime run;
    SetUp();
    auto* raw = Element("Raw", Overlay(), {40.0f, 40.0f})->AddComponent<RawImage>();
    raw->texture = TextureOf(quadrants);
    raw->uvRect = {0.5f, 0.0f, 0.5f, 1.0f};
    const Picture& picture = Draw();
    EXPECT_EQ(picture.At(35, 65), green);
    EXPECT_EQ(picture.At(65, 35), black);
}

// A mesh draws its triangles, not the box of its bounds: flat in its colour or mixed from its vertices'
// colours; where two meshes overlap the nearer shows, though the farther is drawn after it.
TEST_F(PictureTest, MeshesDrawTheirTrianglesTheNearerOverTheFarther) {
    camera->backgroundColor = Color::black;
    const auto triangle = [](const char* name, float z, int order, std::vector<glm::vec3> vertices,
                             std::vector<Color> colours) {
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform()->localPosition = {0.0f, 0.0f, z};
        auto mesh = std::make_unique<Mesh>();
        mesh->vertices = std::move(vertices);
        mesh->colors = std::move(colours);
        mesh->triangles = {0, 1, 2};
        mesh->RecalculateBounds();
        object->AddComponent<MeshHolder>()->SetMesh(std::move(mesh));
        object->AddComponent<MeshRenderer>()->sortingOrder = order;
    };
    // The lower left half of the view, white, far and drawn last; a red-to-blue triangle over its left part.
    triangle("Back", 5.0f, 1, {{-0.8f, -0.8f, 0}, {-0.8f, 0.8f, 0}, {0.8f, -0.8f, 0}}, {});
    triangle("Front", 0.0f, 0, {{-0.8f, -0.8f, 0}, {0.0f, -0.8f, 0}, {-0.8f, 0.8f, 0}},
             {Color::red, Color::red, Color::blue});
    const Picture& picture = Draw();
    const Color32 nearBottom = picture.At(15, 15), nearTop = picture.At(11, 80);
    EXPECT_GT(nearBottom.r, 200) << "the nearer mesh, red at its bottom";
    EXPECT_LT(nearBottom.b, 60);
    EXPECT_GT(nearTop.b, 180) << "towards its blue corner";
    EXPECT_LT(nearTop.r, 60);
    EXPECT_EQ(picture.At(60, 15), white);                    // only the farther mesh
    EXPECT_EQ(picture.At(70, 70), (Color32{0, 0, 0, 255}));  // inside the bounds, outside the triangles
}

// A particle renderer draws its system's living particles where they have moved, each a square of the
// particle's size in its colour; nothing once they outlived their lifetime.
TEST_F(PictureTest, ParticlesDrawAsSquaresOfTheirSizeAndColourWhileTheyLive) {
    camera->backgroundColor = Color::black;
    const Color32 black{0, 0, 0, 255};
    SceneObject* object = SceneObject::Create("Sparks");
    auto* system = object->AddComponent<ParticleSystem>();
    system->rateOverTime = 0.0f;
    system->startSpeed = 2.5f;
    system->startSize = 0.4f;
    system->startColor = Color::red;
    system->startLifetime = 0.5f;
    object->AddComponent<ParticleRenderer>();
    system->Emit(1);  // the first particle leaves along +x
    Runtime::Current().Step(0.2f);
    const Picture& picture = Draw();  // 0.22 s: at x 0.55, 0.4 across: pixels 67..87
    EXPECT_EQ(picture.At(77, 50), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(picture.At(63, 50), black);
    EXPECT_EQ(picture.At(50, 50), black);
    Runtime::Current().Step(0.3f);
    EXPECT_EQ(Draw().At(85, 50), black);
    EXPECT_TRUE(system->particles().empty());
}

// A picture drawn ten times its size mixes neighbouring texels across an edge instead of showing blocks;
// drawn at its own size it shows each texel as it is.
TEST_F(PictureTest, AMagnifiedPictureIsFilteredAndOneAtItsOwnSizeIsExact) {
    Picture halves;  // 8 x 8: black on the left, white on the right
    halves.Resize(8, 8);
    for (int i = 0; i < 64; ++i) halves.pixels[i] = i % 8 < 4 ? Color32{0, 0, 0, 255} : white;
    Texture* texture = TextureOf(halves);
    SpriteOf("Large", texture, {0.0f, 0.0f, 0.0f}, {1.6f, 1.6f});  // 80 pixels: 10 a texel, from 10 to 90
    const Picture& large = Draw();
    EXPECT_EQ(large.At(20, 50), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(large.At(80, 50), white);
    const Color32 edge = large.At(50, 50);  // half a texel from both sides of the edge
    EXPECT_GT(edge.r, 60);
    EXPECT_LT(edge.r, 195);

    Runtime run;
    SetUp();
    SpriteOf("Small", texture, {0.0f, 0.0f, 0.0f}, {0.16f, 0.16f});  // 8 pixels, from 46 to 54
    const Picture& small = Draw();
    for (int x = 46; x < 54; ++x) EXPECT_EQ(small.At(x, 50), x < 50 ? (Color32{0, 0, 0, 255}) : white) << x;
}

// A sprite mask's rectangle shows the sprites visible inside it only there, and hides there the sprites
// visible outside it.
TEST_F(PictureTest, SpritesShowInsideOrOutsideTheSpriteMasksAsTheyAsk) {
    const Color32 red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    SceneObject* shape = SceneObject::Create("Mask");
    shape->AddComponent<SpriteMask>()->localBounds = {{0.0f, 0.0f, 0.0f}, {0.8f, 0.8f, 0.0f}};  // 30..70
    SpriteOf("Inside", Solid(red), {-0.5f, 0.0f, 0.0f}, {1.0f, 2.0f})->maskInteraction =
        SpriteMaskInteraction::VisibleInsideMask;
    SpriteOf("Outside", Solid(blue), {0.5f, 0.0f, 0.0f}, {1.0f, 2.0f})->maskInteraction =
        SpriteMaskInteraction::VisibleOutsideMask;
    const Picture& picture = Draw();
    EXPECT_EQ(picture.At(40, 50), red);    // inside the mask
    EXPECT_EQ(picture.At(40, 90), white);  // above it
    EXPECT_EQ(picture.At(10, 50), white);  // beside it
    EXPECT_EQ(picture.At(60, 50), white);  // inside: hidden
    EXPECT_EQ(picture.At(60, 90), blue);   // above it
    EXPECT_EQ(picture.At(60, 10), blue);   // below it
    EXPECT_EQ(picture.At(90, 50), blue);   // beside it
}

}  // namespace
