/*
 * Checks rectangle and colour helpers against results worked out by hand. The rectangle tests
 * grow, split and anchor plain values, and one needs a live runtime because it measures a renderer
 * on a scene object. The colour tests read and replace channels chosen by a letter and write
 * colours as hex text. Inputs outside the expected set are covered too: a bad anchor throws, while
 * an unknown channel letter is quietly ignored.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "framework/ColorExtensions.h"
#include "framework/RectExtensions.h"

using engine::Color;
using engine::Rect;
using engine::TextAnchor;
using KTN::ColorExtensions;
using KTN::RectExtensions;

TEST(RectExtensions, AddMarginGrowsAroundTheSameCenter) {
    const Rect rect{10, 20, 4, 6};
    // The margin is the total added per axis, half on each side: x 10 - 1 = 9, width 4 + 2 = 6.
    EXPECT_EQ(RectExtensions::AddMargin(rect, glm::vec2(2, 4)), (Rect{9, 18, 6, 10}));
    EXPECT_EQ(RectExtensions::AddMargin(rect, 2.0f), (Rect{9, 19, 6, 8}));
}

TEST(RectExtensions, AnchorPosOfEveryAnchorInBothOrientations) {
    const Rect rect{0, 0, 10, 20};
    struct Case {
        TextAnchor anchor;
        // The flag swaps the upper and lower rows; the middle row is the same either way.
        glm::vec2 yUp, yDown;  // zeroOnBottom false, true
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, {0, 20}, {0, 0}},     {TextAnchor::UpperCenter, {5, 20}, {5, 0}},
        {TextAnchor::UpperRight, {10, 20}, {10, 0}},  {TextAnchor::MiddleLeft, {0, 10}, {0, 10}},
        {TextAnchor::MiddleCenter, {5, 10}, {5, 10}}, {TextAnchor::MiddleRight, {10, 10}, {10, 10}},
        {TextAnchor::LowerLeft, {0, 0}, {0, 20}},     {TextAnchor::LowerCenter, {5, 0}, {5, 20}},
        {TextAnchor::LowerRight, {10, 0}, {10, 20}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RectExtensions::AnchorPos(rect, c.anchor, false), c.yUp) << int(c.anchor);
        EXPECT_EQ(RectExtensions::AnchorPos(rect, c.anchor, true), c.yDown) << int(c.anchor);
    }
    // 9 and -1 lie just outside the nine anchors on either side.
    EXPECT_THROW(RectExtensions::AnchorPos(rect, static_cast<TextAnchor>(9), true), std::out_of_range);
    EXPECT_THROW(RectExtensions::AnchorPos(rect, static_cast<TextAnchor>(-1), true), std::out_of_range);
}

TEST(RectExtensions, HorizontalSplitSharesTheWidthByRatio) {
    const std::vector<float> ratios{1, 2, 1};
    const auto parts = RectExtensions::HorizontalSplit(Rect{10, 5, 8, 3}, ratios);
    // The ratios sum to 4, so a width of 8 gives 2, 4 and 2, and each part starts where the one
    // before ends.
    EXPECT_EQ(parts, (std::vector<Rect>{{10, 5, 2, 3}, {12, 5, 4, 3}, {16, 5, 2, 3}}));
    EXPECT_TRUE(RectExtensions::HorizontalSplit(Rect{0, 0, 8, 3}, {}).empty());
    const std::vector<float> zeros{0, 0};
    // Ratios summing to zero divide by zero and yield a width that is not finite; nothing is
    // thrown, so callers must rule this out.
    EXPECT_FALSE(std::isfinite(RectExtensions::HorizontalSplit(Rect{0, 0, 8, 3}, zeros)[0].width));
}

TEST(RectExtensions, FitToTakesTheRendererBoundsAroundItsObject) {
    engine::Runtime runtime;
    engine::SceneObject* object = engine::SceneObject::Create("Sign");
    object->GetTransform()->localPosition = {10, 20, 3};
    auto* renderer = object->AddComponent<engine::Renderer>();
    // The local bounds are a centre and a size, so their minimum is (1 - 2, 2 - 3) = (-1, -1)
    // before the object's position is added.
    renderer->localBounds = {{1, 2, 0}, {4, 6, 1}};
    // Bounds minimum (9, 19) less the object's position (10, 20), less half the given size (2, 4).
    EXPECT_EQ(RectExtensions::FitTo(Rect{100, 100, 2, 4}, renderer), (Rect{-2, -3, 4, 6}));
}

TEST(ColorExtensions, ChannelsByLowerCaseName) {
    const Color c{0.1f, 0.2f, 0.3f, 0.4f};
    EXPECT_EQ(ColorExtensions::Alpha(c, 1.0f), (Color{0.1f, 0.2f, 0.3f, 1.0f}));
    EXPECT_EQ(ColorExtensions::SetChan(c, 'g', 0.9f), (Color{0.1f, 0.9f, 0.3f, 0.4f}));
    // Letters are case-sensitive: 'R' names no channel, so the colour comes back unchanged.
    EXPECT_EQ(ColorExtensions::SetChan(c, 'R', 0.9f), c);
    EXPECT_FLOAT_EQ(ColorExtensions::GetChan(c, 'b'), 0.3f);
    EXPECT_FLOAT_EQ(ColorExtensions::GetChan(c, 'a'), 0.4f);
    EXPECT_FLOAT_EQ(ColorExtensions::GetChan(c, 'x'), 0.0f);
}

TEST(ColorExtensions, ToHexWritesRedGreenBlueWithoutAlpha) {
    EXPECT_EQ(ColorExtensions::ToHex(Color{1, 1, 1, 1}), "0xFFFFFF");
    // 0.5 * 255 = 127.5 is rounded up to 128, hex 80.
    EXPECT_EQ(ColorExtensions::ToHex(Color{1, 0, 0.5f, 0}), "0xFF0080");
    EXPECT_EQ(ColorExtensions::ToHex(Color{2, -1, 0, 1}), "0xFF0000");  // channels clamped
    // The byte colour keeps its leading zeros, so the text has six digits.
    EXPECT_EQ(ColorExtensions::ToHex(engine::Color32{0x0A, 0xBC, 0x01, 0x77}), "0x0ABC01");
}
