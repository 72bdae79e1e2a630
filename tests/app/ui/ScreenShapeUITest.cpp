/*
 * Checks the components that fit an element to the shape of the screen. Each holds a list of
 * entries for aspect ratios, picks the one nearest to the screen's ratio and applies it on the
 * first frame after it is added. The tests therefore set the resolution, fill the entries, run a
 * frame and read the element's rectangle, transform and active state.
 */
#include <gtest/gtest.h>

#include <functional>

#include "GameTestFixture.h"
#include "app/ui/ScreenShapeUI.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"

using engine::RectTransform;
using engine::SceneObject;

namespace {

class ScreenShapeUITest : public GameTestFixture {
protected:
    // An element of 100 x 100 at (10, 20) under a 1000 x 1000 parent.
    SceneObject* Element() {
        SceneObject* parent = SceneObject::Create("Parent");
        parent->AddComponent<RectTransform>()->sizeDelta = {1000, 1000};
        SceneObject* object = SceneObject::Create("Element", parent->GetTransform());
        // The member follows the newest element, so tests that build several in a loop check the
        // one just made.
        rect = object->AddComponent<RectTransform>();
        rect->sizeDelta = {100, 100};
        rect->SetAnchoredPosition({10, 20});
        return object;
    }
    // Builds an entry from the ratio w:h, the size to apply and whether to hide the element. A
    // hidden entry switches the element off and its size isn't used.
    static AspectRatioUIResizer::AspectRatioResizeInfo Resize(int w, int h, float width, float height,
                                                              bool hidden = false) {
        return {w, h, width, height, hidden};
    }
    void Frames(int count) { runtime->StepFrames(count, 0.1f); }

    RectTransform* rect = nullptr;
};

}  // namespace

// The nearest entry is the one with the smallest difference in ratio. For 19.5:9, about 2.17, 16:9
// is 0.39 away and 4:3 is 0.83 away, so 16:9 wins in either order. At 1.5 the ratios 1 and 2 are
// both exactly 0.5 away and the first entry is kept.
TEST_F(ScreenShapeUITest, NearestShapeWinsAndATieGoesToTheEarlierEntry) {
    AspectRatioUIResizer resizer;
    struct Case {
        std::vector<AspectRatioUIResizer::AspectRatioResizeInfo> entries;
        float screen;
        int expected;
    };
    const Case cases[] = {
        {{Resize(4, 3, 1, 1), Resize(16, 9, 2, 2)}, 19.5f / 9.0f, 1},
        {{Resize(16, 9, 1, 1), Resize(4, 3, 2, 2)}, 19.5f / 9.0f, 0},
        {{Resize(4, 3, 1, 1), Resize(16, 9, 2, 2)}, 1.4f, 0},
        {{Resize(1, 1, 1, 1), Resize(2, 1, 2, 2)}, 1.5f, 0},  // exactly between
        {{Resize(2, 1, 1, 1), Resize(1, 1, 2, 2)}, 1.5f, 0},
    };
    for (const Case& k : cases) {
        resizer.resizeInfos = k.entries;
        // The result points into the resizer's own list, so comparing addresses tells which entry
        // was chosen, even if two had equal values.
        EXPECT_EQ(resizer.GetNearestResizeInfo(k.screen), &resizer.resizeInfos[k.expected]) << k.screen;
    }
}

TEST_F(ScreenShapeUITest, ResizerSizesOrHidesOrLeavesTheElementOnItsFirstFrame) {
    // 1950 by 900 is a ratio of about 2.17, nearer to 16:9 than to 4:3.
    engine::Screen::SetResolution(1950, 900, true);
    struct Case {
        AspectRatioUIResizer::AspectRatioResizeInfo wide;
        glm::vec2 size;
        bool active;
    };
    const Case cases[] = {
        {Resize(16, 9, 300, 200), {300, 200}, true},
        {Resize(16, 9, 0, 300), {100, 100}, true},  // not hidden, a zero width: nothing
        {Resize(16, 9, 300, 200, true), {100, 100}, false},
    };
    for (const Case& k : cases) {
        SceneObject* object = Element();
        auto* resizer = object->AddComponent<AspectRatioUIResizer>();
        // The 4:3 entry comes first but is further away; a size of 50 by 50 would show that it had
        // been applied by mistake.
        resizer->resizeInfos = {Resize(4, 3, 50, 50), k.wide};
        EXPECT_EQ(rect->sizeDelta, glm::vec2(100, 100)) << "nothing before the first frame";
        Frames(1);
        EXPECT_EQ(rect->sizeDelta, k.size);
        EXPECT_EQ(object->ActiveSelf(), k.active);
    }
}

// The nearest entry is chosen first and its flag is looked at afterwards. At about 0.46 the screen
// is nearer to 9:16 (0.56) than to 3:4 (0.75). With that entry switched off nothing is applied,
// and the 3:4 entry doesn't step in, although it is applyable.
TEST_F(ScreenShapeUITest, TransformersApplyOnlyApplyableEntries) {
    engine::Screen::SetResolution(900, 1950, true);  // a tall phone: the 9:16 entry
    for (bool applyable : {true, false}) {
        SceneObject* object = Element();
        auto* rectTransformer = object->AddComponent<AspectRatioUIRectTransformer>();
        // The two lists hold the chosen ratio at different places, second here and first in the
        // other, so taking a fixed index would fail.
        rectTransformer->resizeInfos = {{true, 3, 4, {1, 1, 0}, {1, 1}},
                                        {applyable, 9, 16, {30, 40, 7}, {60, 80}}};
        auto* transformer = object->AddComponent<AspectRatioUITransformer>();
        const glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
        transformer->resizeInfos = {{applyable, 9, 16, {0, 0, 5}, turned, {2, 2, 2}},
                                    {true, 3, 4, {}, {}, {3, 3, 3}}};
        Frames(1);
        engine::Transform* transform = object->GetTransform();
        if (applyable) {
            EXPECT_EQ(rect->sizeDelta, glm::vec2(60, 80));
            // The rectangle's entry carries a z of 7 and the transformer's a z of 5. Both write
            // the position, so the value that remains shows which ran last.
            EXPECT_EQ(transform->localPosition.z, 5.0f) << "the transformer runs after the rectangle's";
            EXPECT_EQ(transform->localRotation, turned);
            EXPECT_EQ(transform->localScale, glm::vec3(2.0f));
        } else {
            EXPECT_EQ(rect->sizeDelta, glm::vec2(100, 100));
            EXPECT_EQ(rect->anchoredPosition(), glm::vec2(10, 20));
            EXPECT_EQ(transform->localScale, glm::vec3(1.0f));
        }
    }
}

TEST_F(ScreenShapeUITest, NoEntriesAppliesNothingAndSaysSo) {
    engine::LogCapture log;
    SceneObject* object = Element();
    object->AddComponent<AspectRatioUIRectTransformer>();
    object->AddComponent<AspectRatioUIResizer>();
    object->AddComponent<AspectRatioUITransformer>();
    Frames(1);
    EXPECT_EQ(rect->sizeDelta, glm::vec2(100, 100));
    EXPECT_TRUE(object->ActiveSelf());
    // Each component reports for itself, with its type and the element's name, and exactly once.
    for (const char* type :
         {"AspectRatioUIRectTransformer", "AspectRatioUIResizer", "AspectRatioUITransformer"})
        EXPECT_EQ(log.Count(engine::LogType::Error, std::string(type) + " on Element: no resizeInfos entry"),
                  1)
            << type;
}
