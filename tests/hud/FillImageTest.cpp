/*
 * Checks how a fill bar shows its amount, either through a filled image's fill amount or by
 * resizing a simple image, and where its tip then sits. Each test builds a bar through the
 * fixture, calls Fill with several amounts and reads back the size, tip position and tip
 * visibility.
 */
#include <gtest/gtest.h>

#include "GameTestFixture.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "hud/FillImage.h"

namespace {

class FillImageTest : public GameTestFixture {
protected:
    // A bar of `size` with its image (filled or simple) and a tip shown within `margins` of neither end.
    FillImage* Bar(glm::vec2 size, bool filled, float margins = 10.0f) {
        engine::SceneObject* object = engine::SceneObject::Create("Bar");
        // Kept inactive until the size, image type and tip are set, so the bar is activated with
        // all of them in place.
        object->SetActive(false);
        object->AddComponent<engine::RectTransform>()->sizeDelta = size;
        object->AddComponent<engine::Image>()->type =
            filled ? engine::ImageType::Filled : engine::ImageType::Simple;
        auto* bar = object->AddComponent<FillImage>();
        engine::SceneObject* tip = engine::SceneObject::Create("Tip", object->GetTransform());
        bar->fillTip = tip->AddComponent<engine::RectTransform>();
        bar->fillTipVisibleMargins = margins;
        object->SetActive(true);
        return bar;
    }
};

TEST_F(FillImageTest, TheTipShowsAtTheFillsEndButNearNeitherEnd) {
    FillImage* bar = Bar({200, 20}, true);
    struct Case {
        float amount;
        bool shown;
        float x;
    };
    // With width 200 and margins of 10, the tip shows between 10 and 190: 0.02 gives 4 and 0.97
    // gives 194, both hidden, yet the position is still updated.
    for (const Case& c : {Case{0.02f, false, 4.0f}, Case{0.5f, true, 100.0f}, Case{0.97f, false, 194.0f}}) {
        SCOPED_TRACE(c.amount);
        bar->Fill(c.amount);
        EXPECT_EQ(bar->fillTip->GetSceneObject()->ActiveSelf(), c.shown);
        EXPECT_NEAR(bar->fillTip->anchoredPosition().x, c.x, 1e-3f);
        EXPECT_FLOAT_EQ(bar->progressImage->fillAmount(), c.amount);
    }
    EXPECT_FLOAT_EQ(bar->Size().x, 200.0f * 0.97f) << "a filled image's size follows its fill amount";
}

TEST_F(FillImageTest, ASimpleBarIsResizedAlongTheAxisItHadAtCreation) {
    FillImage* bar = Bar({100, 20}, false);
    // 10 x 20 is taller than wide, so a bar that chose its axis again from its current size would
    // fill vertically on the next call.
    bar->Fill(0.1f);
    EXPECT_EQ(bar->FillRectTransform()->rect().size(), glm::vec2(10, 20));
    bar->Fill(0.5f);
    EXPECT_EQ(bar->FillRectTransform()->rect().size(), glm::vec2(50, 20)) << "not a vertical bar now";
    FillImage* upright = Bar({20, 100}, false);
    upright->Fill(0.3f);
    EXPECT_NEAR(upright->FillRectTransform()->rect().height, 30.0f, 1e-4f);
    EXPECT_NEAR(upright->fillTip->anchoredPosition().y, 30.0f, 1e-4f);
}

}  // namespace
