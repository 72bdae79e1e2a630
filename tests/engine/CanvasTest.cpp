/*
 * Lays out canvases and elements on a test screen, 1080 by 1920 unless a test changes it, and
 * checks rectangles, world corners, point conversions and the resulting draw list. Root elements
 * are centred on their canvas by default, so expected corners are worked out from the screen
 * centre (540, 960). Rectangles are mostly read straight after a field is set, while tweens and
 * the reaction to a new resolution need the runtime to step.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "InterfaceFixture.h"
#include "engine/Camera.h"
#include "engine/CanvasGroup.h"
#include "engine/InterfaceDrawList.h"
#include "engine/Screen.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/Tween.h"

using namespace engine;

namespace {

class CanvasTest : public InterfaceFixture {};

// Compares by distance, so the tolerance covers all three axes together, and prints the actual
// point on failure.
void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << ", " << actual.y << ", " << actual.z;
}

// Index 0 is the bottom left corner and index 2 the top right, the two used in these tests. The
// index must be from 0 to 3.
glm::vec3 Corner(const RectTransform* rect, int index) {
    glm::vec3 corners[4];
    rect->GetWorldCorners(corners);
    return corners[index];
}

TEST_F(CanvasTest, ScalerFactorFollowsTheScreenAndSizesTheRootRect) {
    struct Case {
        ScaleMode mode;
        float constant;
        glm::vec2 reference;
        float match;
        glm::ivec2 screen;
        float scale;
    };
    // A match of 0 scales by the width ratio and 1 by the height ratio. Between them the blend is
    // geometric: at 2160x960 the ratios are 2 and 0.5, and a match of 0.5 gives sqrt(2 * 0.5) = 1,
    // where a plain average would give 1.25. A reference with a zero side falls back to a factor
    // of 1, and constant pixel size uses its own factor whatever the screen.
    const Case cases[] = {
        {ScaleMode::ScaleWithScreenSize, 1.0f, {1080, 1920}, 0.0f, {1080, 1920}, 1.0f},
        {ScaleMode::ScaleWithScreenSize, 1.0f, {1080, 1920}, 0.0f, {540, 960}, 0.5f},
        {ScaleMode::ScaleWithScreenSize, 1.0f, {1080, 1920}, 0.0f, {2160, 1920}, 2.0f},
        {ScaleMode::ScaleWithScreenSize, 1.0f, {1080, 1920}, 1.0f, {2160, 960}, 0.5f},
        {ScaleMode::ScaleWithScreenSize, 1.0f, {1080, 1920}, 0.5f, {2160, 960}, 1.0f},
        {ScaleMode::ScaleWithScreenSize, 1.0f, {0, 1920}, 0.0f, {540, 960}, 1.0f},
        {ScaleMode::ConstantPixelSize, 2.0f, {1080, 1920}, 0.0f, {540, 960}, 2.0f},
    };
    SceneObject* root = MakeCanvas("Root");
    auto* scaler = root->AddComponent<CanvasScaler>();
    auto* canvas = root->GetComponent<Canvas>();
    // An element in the top right corner of the canvas.
    SceneObject* corner = MakeElement("Corner", root, {100, 100});
    auto* cornerRect = corner->GetComponent<RectTransform>();
    // With anchors and pivot all at the top right, an anchored position of zero puts the element's
    // corner exactly on the canvas's corner.
    cornerRect->anchorMin = cornerRect->anchorMax = cornerRect->pivot = {1.0f, 1.0f};
    for (const Case& c : cases) {
        scaler->uiScaleMode = c.mode;
        scaler->scaleFactor = c.constant;
        scaler->referenceResolution = c.reference;
        scaler->matchWidthOrHeight = c.match;
        Screen::SetResolution(c.screen.x, c.screen.y, true);
        // Applies the new scaler settings and resolution at once, without stepping a frame. The
        // position is set after it so that the anchor is taken from the resized root rectangle.
        Canvas::ForceUpdateAll();
        cornerRect->SetAnchoredPosition({0.0f, 0.0f});
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f) << c.screen.x << "x" << c.screen.y;
        const Rect r = root->GetComponent<RectTransform>()->rect();
        // The root rectangle is measured in canvas units, so a 540 pixel wide screen at factor 0.5
        // is 1080 units wide.
        EXPECT_NEAR(r.width, c.screen.x / c.scale, 1e-3f);
        EXPECT_NEAR(r.height, c.screen.y / c.scale, 1e-3f);
        // The canvas's top right corner is the screen's, and the element keeps its size in canvas units.
        const glm::vec3 topRight = Corner(cornerRect, 2), bottomLeft = Corner(cornerRect, 0);
        EXPECT_NEAR(topRight.x, c.screen.x, 1e-2f);
        EXPECT_NEAR(topRight.y, c.screen.y, 1e-2f);
        EXPECT_NEAR(topRight.x - bottomLeft.x, 100.0f * c.scale, 1e-2f);
    }
}

TEST_F(CanvasTest, StretchedAnchorsWithOffsets) {
    SceneObject* root = MakeCanvas("Root");
    SceneObject* panel = MakeElement("Panel", root, {400, 200});
    SceneObject* child = MakeElement("Child", panel, {0, 0});
    auto* rect = child->GetComponent<RectTransform>();
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 1.0f};
    // An off-centre pivot makes the offsets depend on it: size and position both have to be worked
    // out from the pivot for the corners to land where the offsets say.
    rect->pivot = {0.25f, 0.5f};
    rect->SetOffsetMin({10.0f, 20.0f});
    rect->SetOffsetMax({-30.0f, -40.0f});
    EXPECT_EQ(rect->offsetMin(), glm::vec2(10.0f, 20.0f));
    EXPECT_EQ(rect->offsetMax(), glm::vec2(-30.0f, -40.0f));
    // The 400 by 200 panel less 10 and 30 in width and 20 and 40 in height leaves 360 by 140.
    EXPECT_EQ(rect->rect().size(), glm::vec2(360.0f, 140.0f));
    // The panel's bottom left is at (340, 860) on the screen.
    EXPECT_EQ(Corner(rect, 0), glm::vec3(350.0f, 880.0f, 0.0f));
    EXPECT_EQ(Corner(rect, 2), glm::vec3(710.0f, 1020.0f, 0.0f));

    // Setting one offset keeps the other corner.
    rect->SetOffsetMin({0.0f, 0.0f});
    EXPECT_EQ(rect->offsetMax(), glm::vec2(-30.0f, -40.0f));
    EXPECT_EQ(Corner(rect, 2), glm::vec3(710.0f, 1020.0f, 0.0f));

    // A size along the stretched axis is the size itself, whatever the parent's.
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100.0f);
    EXPECT_EQ(rect->rect().width, 100.0f);
    // The size delta is relative to the anchors, which span the panel's 400 units, so a width of
    // 100 is stored as 100 - 400 = -300.
    EXPECT_EQ(rect->sizeDelta.x, -300.0f);
}

TEST_F(CanvasTest, ScreenPointToLocalAndWorldPoints) {
    // Overlay: screen pixels straight onto the element.
    SceneObject* root = MakeCanvas("Root");
    auto* overlay = MakeElement("Overlay", root, {200, 100}, {100, 0})->GetComponent<RectTransform>();
    glm::vec2 local;
    // The element's centre is 100 pixels right of the screen centre, so a point at 110 is 10 units
    // from it. Its area runs from 0 to 200 across and from -50 to 50 in height, which puts 199
    // inside and 201 outside. An overlay canvas needs no camera, hence the null.
    ASSERT_TRUE(overlay->ScreenPointToLocalPoint(FromCentre({110, 5}), nullptr, local));
    EXPECT_NEAR(local.x, 10.0f, 1e-4f);
    EXPECT_NEAR(local.y, 5.0f, 1e-4f);
    EXPECT_TRUE(overlay->ContainsScreenPoint(FromCentre({199, 49}), nullptr));
    EXPECT_FALSE(overlay->ContainsScreenPoint(FromCentre({201, 0}), nullptr));

    // World canvas through a camera: the point on the rect's plane, back to the same screen point.
    SceneObject* eye = SceneObject::Create("Eye");
    eye->GetTransform()->localPosition = {0.0f, 0.0f, -10.0f};
    auto* camera = eye->AddComponent<Camera>();
    camera->orthographic = false;
    SceneObject* world = MakeCanvas("World", 0, RenderMode::WorldSpace);
    world->GetTransform()->localPosition = {1.0f, 2.0f, 5.0f};
    // 128 canvas units make one world unit, so the 256 unit canvas is two world units wide. The
    // target lies 0.5 and 0.25 world units from its centre, which gives the local point (64, 32)
    // below.
    world->GetTransform()->localScale = glm::vec3(1.0f / 128.0f);
    auto* worldRect = world->GetComponent<RectTransform>();
    worldRect->sizeDelta = {256, 256};
    const glm::vec3 target{1.5f, 2.25f, 5.0f};
    // The screen point is projected from a known world point, so converting it back through the
    // same camera has to return that point.
    const glm::vec3 screen = camera->WorldToScreenPoint(target);
    glm::vec3 hit;
    ASSERT_TRUE(worldRect->ScreenPointToWorldPoint(glm::vec2(screen), camera, hit));
    EXPECT_NEAR(glm::distance(hit, target), 0.0f, 1e-3f);
    ASSERT_TRUE(worldRect->ScreenPointToLocalPoint(glm::vec2(screen), camera, local));
    EXPECT_NEAR(local.x, 64.0f, 1e-2f);
    EXPECT_NEAR(local.y, 32.0f, 1e-2f);

    // A plane seen edge-on, and one behind the camera, are never met.
    world->GetTransform()->localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    // After the quarter turn the canvas's plane runs along the view direction. The ray through the
    // middle of the screen is parallel to it and has no point to return.
    EXPECT_FALSE(worldRect->ScreenPointToWorldPoint({540.0f, 960.0f}, camera, hit)) << "the view's axis";
    world->GetTransform()->localRotation = glm::quat(1, 0, 0, 0);
    // The camera sits at z -10 looking towards positive z, so a plane at -20 could only be met by
    // following the ray backwards.
    world->GetTransform()->localPosition = {1.0f, 2.0f, -20.0f};
    EXPECT_FALSE(worldRect->ScreenPointToWorldPoint(glm::vec2(screen), camera, hit));
}

TEST_F(CanvasTest, CameraCanvasSpansItsCamerasView) {
    SceneObject* eye = SceneObject::Create("Eye");
    eye->GetTransform()->localPosition = {3.0f, 4.0f, -10.0f};
    auto* camera = eye->AddComponent<Camera>();
    camera->orthographicSize = 8.0f;
    SceneObject* root = MakeCanvas("Root", 0, RenderMode::ScreenSpaceCamera);
    auto* canvas = root->GetComponent<Canvas>();
    canvas->worldCamera = camera;
    canvas->planeDistance = 20.0f;
    // Brings the rectangle up to date with the camera and distance just set, without stepping a
    // frame.
    canvas->UpdateRect();
    auto* rect = root->GetComponent<RectTransform>();
    EXPECT_EQ(rect->rect().size(), glm::vec2(1080.0f, 1920.0f));
    // The orthographic size is half the view's height, so the top edge is 8 above the camera's y
    // of 4. The plane lies 20 in front of z -10, which is z 10. The rectangle itself keeps the
    // screen's size in units; only its world corners are fitted to the view.
    EXPECT_NEAR(Corner(rect, 2).y, 4.0f + 8.0f, 1e-4f) << "the top edge is the view's";
    EXPECT_NEAR(Corner(rect, 2).z, 10.0f, 1e-4f);
    EXPECT_EQ(canvas->EventCamera(), camera);
}

TEST_F(CanvasTest, SafeAreaPanelFitsTheSafeAreaAndFollowsTheScreen) {
    Screen::SetDevice(1080, 1920, 400.0f, Rect{0.0f, 100.0f, 1080.0f, 1700.0f});
    SceneObject* root = MakeCanvas("Root");
    // Starts with a size and position of its own, which the panel component has to replace.
    SceneObject* panel = MakeElement("Safe", root, {300, 300}, {50, 50}, false);
    panel->AddComponent<SafeAreaPanel>();
    auto* rect = panel->GetComponent<RectTransform>();
    // The panel already fits here, before any frame has run, so adding the component is enough for
    // the first layout.
    ExpectNear(Corner(rect, 0), {0.0f, 100.0f, 0.0f});
    ExpectNear(Corner(rect, 2), {1080.0f, 1800.0f, 0.0f});

    Screen::SetResolution(540, 960, true);
    // A changed resolution is picked up during a frame. At half the resolution the safe area
    // halves too, so its edges at 100 and 1800 move to 50 and 900.
    runtime.Step(0.1f);
    ExpectNear(Corner(rect, 0), {0.0f, 50.0f, 0.0f});
    ExpectNear(Corner(rect, 2), {540.0f, 900.0f, 0.0f});
}

TEST_F(CanvasTest, ImageFillNativeSizeAndAspect) {
    SceneObject* root = MakeCanvas("Root");
    auto* image = MakeElement("Image", root, {100, 100})->GetComponent<Image>();
    // Pairs of the amount set and the amount read back: values outside 0 to 1 are clamped, values
    // within are kept.
    const std::pair<float, float> fills[] = {{1.2f, 1.0f}, {-0.5f, 0.0f}, {0.3f, 0.3f}};
    for (auto [set, read] : fills) {
        image->SetFillAmount(set);
        EXPECT_EQ(image->fillAmount(), read) << set;
    }
    auto sprite = Sprite::Create(nullptr, Rect{0, 0, 64, 32});
    image->sprite = sprite.get();
    EXPECT_EQ(image->DrawnRect(), (Rect{-50, -50, 100, 100})) << "stretched unless the aspect is kept";
    image->preserveAspect = true;
    // The sprite is twice as wide as it is high, so within 100 by 100 it is drawn 100 by 50 and
    // centred vertically, from -25 to 25.
    EXPECT_EQ(image->DrawnRect(), (Rect{-50, -25, 100, 50}));
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->rect().size(), glm::vec2(64.0f, 32.0f));
}

TEST_F(CanvasTest, GroupAlphaMultipliesDownToAGroupThatIgnoresItsParents) {
    SceneObject* root = MakeCanvas("Root");
    SceneObject* outer = MakeElement("Outer", root, {10, 10});
    SceneObject* inner = MakeElement("Inner", outer, {10, 10});
    SceneObject* leaf = MakeElement("Leaf", inner, {10, 10});
    outer->AddComponent<CanvasGroup>()->alpha = 0.5f;
    auto* innerGroup = inner->AddComponent<CanvasGroup>();
    innerGroup->alpha = 0.5f;
    // Both groups above the leaf count, 0.5 * 0.5 = 0.25. Once the inner one ignores its parents
    // only its own 0.5 is left.
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(leaf), 0.25f);
    innerGroup->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(leaf), 0.5f);
    innerGroup->SetEnabled(false);
    // This 0.5 is the outer group's. Disabling the inner group also switches off its
    // ignoreParentGroups, so the search goes on to the groups above.
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(leaf), 0.5f) << "a disabled group counts for nothing";
}

TEST_F(CanvasTest, SixChainedAlphaTweensEndAtTheEndValue) {
    SceneObject* root = MakeCanvas("Root");
    SceneObject* element = MakeElement("Blink", root, {10, 10});
    auto* image = element->GetComponent<Image>();
    auto* group = element->AddComponent<CanvasGroup>();
    // Pairs a way to start a fade with a way to read the result, so one chain of tweens runs
    // against both the image's colour and the group's alpha.
    struct Case {
        const char* name;
        std::function<TweenHandle(float)> fade;
        std::function<float()> alpha;
    };
    const Case cases[] = {
        {"image", [&](float to) { return Tweens::FadeTo(image, to, 0.5f); }, [&] { return image->color.a; }},
        {"group", [&](float to) { return Tweens::FadeTo(group, to, 0.5f); }, [&] { return group->alpha; }},
    };
    for (const Case& c : cases) {
        // Each tween starts when the one before completes: to 0, 1, 0, 1, 0, 1.
        int done = 0;
        // Calls itself from the completion callback, so both it and the counter are captured by
        // reference and must outlive the chain. They do, because the steps below run it to its end
        // within the same pass of the loop.
        std::function<void()> next = [&] {
            if (done == 6) return;
            c.fade(done % 2 == 0 ? 0.0f : 1.0f)->SetEase(Ease::Linear).OnComplete([&] {
                ++done;
                next();
            });
        };
        next();
        // Five frames of 0.1 seconds are exactly one tween. Its callback has already started the
        // next one, but that has not advanced yet, so the alpha still reads 0.
        runtime.StepFrames(5, 0.1f);
        EXPECT_EQ(done, 1) << c.name;
        EXPECT_EQ(c.alpha(), 0.0f) << c.name;
        // The five remaining tweens take 2.5 seconds and these frames cover 4, so the check also
        // shows that the chain stops at six and the last value stays.
        runtime.StepFrames(40, 0.1f);
        EXPECT_EQ(done, 6) << c.name;
        EXPECT_EQ(c.alpha(), 1.0f) << c.name;
    }
    image->color = Color::red;
    Tweens::ColorTo(image, Color::blue, 0.2f);
    runtime.StepFrames(2, 0.1f);
    EXPECT_EQ(image->color, Color::blue);
}

TEST_F(CanvasTest, DrawListOrdersCanvasesAndKeepsHierarchyOrderWithin) {
    SceneObject* a = MakeCanvas("A", 5);
    SceneObject* b = MakeCanvas("B", 1);
    SceneObject* w = MakeCanvas("W", 10, RenderMode::WorldSpace);
    w->GetComponent<RectTransform>()->sizeDelta = {100, 100};
    MakeElement("InWorld", w, {10, 10});
    MakeElement("InA", a, {10, 10});
    SceneObject* parent = MakeElement("Parent", b, {100, 100});
    parent->AddComponent<CanvasGroup>()->alpha = 0.5f;
    SceneObject* child = MakeElement("Child", parent, {50, 50});
    child->GetComponent<Image>()->color = {1.0f, 0.0f, 0.0f, 0.5f};
    SceneObject* nested = MakeElement("Nested", b, {10, 10}, {0, 0}, false);
    auto* nestedCanvas = nested->AddComponent<Canvas>();
    // Gives the nested canvas a place of its own in the order. With 7 it is drawn after canvas A
    // at 5, although its parent canvas B is at 1.
    nestedCanvas->overrideSorting = true;
    nestedCanvas->sortingOrder = 7;
    MakeElement("InNested", nested, {10, 10});
    SceneObject* mask = MakeElement("Mask", b, {40, 40});
    // Leaves the mask's own image out of the list while the elements below it are still listed and
    // marked as masked.
    mask->AddComponent<Mask>()->showMaskGraphic = false;
    MakeElement("Masked", mask, {80, 80});
    MakeElement("Hidden", b, {10, 10})->SetActive(false);

    std::vector<std::string> names;
    for (const InterfaceDrawItem& item : InterfaceDrawList())
        names.push_back(item.graphic->GetSceneObject()->GetName());
    // The world space canvas comes first in spite of its sorting order of 10, ahead of the
    // overlays. Those follow by order: B at 1 with its elements in hierarchy order, A at 5, then
    // the nested canvas at 7. The inactive element is absent.
    EXPECT_EQ(names, (std::vector<std::string>{"InWorld", "Parent", "Child", "Masked", "InA", "InNested"}));
    const auto items = InterfaceDrawList();
    EXPECT_FALSE(items[0].overlay);
    EXPECT_FLOAT_EQ(items[2].color.a, 0.25f) << "colour alpha times the group's";
    EXPECT_TRUE(items[3].masked);
    EXPECT_FALSE(items[2].masked);
    EXPECT_EQ(items[5].sortingOrder, 7);
    // The child is 50 by 50 around the screen centre, so its bottom left is (540 - 25, 960 - 25).
    ExpectNear(items[2].corners[0], {515.0f, 935.0f, 0.0f});
}

// A raw image shows its texture's part in the draw list like any graphic and takes colour and alpha tweens.
TEST_F(CanvasTest, ARawImageShowsItsTexturePartAndTakesColourTweens) {
    SceneObject* root = MakeCanvas("Root");
    SceneObject* element = MakeElement("Photo", root, {40, 20}, {0, 0}, false);
    Texture texture;
    texture.Fill(8, 4, {255, 255, 255, 255});
    auto* raw = element->AddComponent<RawImage>();
    // The image refers to the local texture, which has to stay alive while the draw list is read.
    raw->texture = &texture;
    // Takes the middle half of the texture's width and its full height.
    raw->uvRect = {0.25f, 0.0f, 0.5f, 1.0f};
    const auto items = InterfaceDrawList();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].rawImage, raw);
    EXPECT_EQ(items[0].image, nullptr);
    EXPECT_EQ(items[0].rawImage->texture.Get(), &texture);
    EXPECT_EQ(items[0].rawImage->uvRect, (Rect{0.25f, 0.0f, 0.5f, 1.0f}));
    ExpectNear(items[0].corners[0], {520.0f, 950.0f, 0.0f});
    EXPECT_TRUE(raw->raycastTarget);

    Tweens::ColorTo(raw, Color::blue, 0.2f);
    // Three frames run past the 0.2 second tween, so the colour has to stop on the end value. The
    // fade starts only after that, so the two tweens never work on the alpha together.
    runtime.StepFrames(3, 0.1f);
    EXPECT_EQ(raw->color, Color::blue);
    Tweens::FadeTo(raw, 0.0f, 0.2f);
    runtime.StepFrames(3, 0.1f);
    EXPECT_EQ(raw->color.a, 0.0f);
}

// Rectangles are kept between reads: each read must still see a resized ancestor, a new parent and a parent
// element that came or went.
TEST_F(CanvasTest, RectFollowsResizedAncestorsReparentingAndParentElements) {
    SceneObject* root = MakeCanvas("Root");
    SceneObject* panel = MakeElement("Panel", root, {400.0f, 200.0f}, {}, false);
    SceneObject* other = MakeElement("Other", root, {100.0f, 50.0f}, {}, false);
    SceneObject* child = MakeElement("Child", panel, {-20.0f, -10.0f}, {}, false);
    SceneObject* leaf = MakeElement("Leaf", child, {0.0f, 0.0f}, {}, false);
    // Stretched to their parent's edges, both elements get the parent's size plus their own size
    // delta. The leaf adds nothing and so equals the child: 400 - 20 by 200 - 10.
    for (SceneObject* stretched : {child, leaf}) {
        auto* rect = stretched->GetComponent<RectTransform>();
        rect->anchorMin = {0.0f, 0.0f};
        rect->anchorMax = {1.0f, 1.0f};
    }
    auto* leafRect = leaf->GetComponent<RectTransform>();
    auto* childRect = child->GetComponent<RectTransform>();
    EXPECT_EQ(leafRect->rect().size(), glm::vec2(380.0f, 190.0f));

    // Only the grandparent is touched, and the leaf is read again without a frame or an update
    // call. A kept rectangle that looked no further than its direct parent would still say 380 by
    // 190.
    panel->GetComponent<RectTransform>()->sizeDelta = {200.0f, 100.0f};
    EXPECT_EQ(leafRect->rect().size(), glm::vec2(180.0f, 90.0f)) << "a grandparent resized";
    // The anchored position is relative to the anchors in the parent's current rectangle.
    childRect->anchorMin = childRect->anchorMax = {1.0f, 1.0f};
    childRect->sizeDelta = {10.0f, 10.0f};
    childRect->SetAnchoredPosition({0.0f, 0.0f});
    // The panel is now 200 by 100 around its centre, which puts its top right anchor at (100, 50).
    // The panel's old size would have given (200, 100).
    EXPECT_EQ(glm::vec2(child->GetTransform()->localPosition), glm::vec2(100.0f, 50.0f));
    // Goes back to stretching, since anchorMax is still (1, 1), for the reparenting checks that
    // follow.
    childRect->anchorMin = {0.0f, 0.0f};
    childRect->sizeDelta = {-20.0f, -10.0f};

    child->GetTransform()->SetParent(other->GetTransform(), false);
    EXPECT_EQ(leafRect->rect().size(), glm::vec2(80.0f, 40.0f)) << "reparented under a smaller element";

    SceneObject* plain = SceneObject::Create("Plain", root->GetTransform());
    child->GetTransform()->SetParent(plain->GetTransform(), false);
    // A parent without a rectangle counts as having no size, so only the child's size delta is
    // left and the result is negative, not clamped to zero.
    EXPECT_EQ(leafRect->rect().size(), glm::vec2(-20.0f, -10.0f)) << "a parent that is no element";
    auto* added = plain->AddComponent<RectTransform>();
    added->sizeDelta = {60.0f, 30.0f};
    // Nothing on the child or leaf changes here; the parent gaining a 60 by 30 rectangle is enough
    // to give 40 by 20.
    EXPECT_EQ(leafRect->rect().size(), glm::vec2(40.0f, 20.0f)) << "the parent became an element";
    DestroyImmediate(added);
    EXPECT_EQ(leafRect->rect().size(), glm::vec2(-20.0f, -10.0f)) << "the parent's element was destroyed";
}

}  // namespace
