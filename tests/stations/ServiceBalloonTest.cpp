/*
 * Drives a service balloon frame by frame and checks what it shows: the blinking error overlay,
 * the size of its product grid, the quick-service filler, the closing marks of a bar checkout and
 * the replaced picture. The first fixture builds a bare balloon with two images and short blink
 * settings. The second adds a panel, grid cells and a product request on top, so its tests call
 * InitWithService before they look at layout, filler or picture. Timed effects advance when the
 * runtime is stepped, so expected values are worked out from frame counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "StationsFixture.h"
#include "engine/Graphic.h"
#include "engine/Layout.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "stations/Service.h"
#include "stations/ServiceBalloon.h"
#include "stations/Station.h"

namespace {

// Seconds per step. The settings and service times below are in milliseconds, so a blink of 400
// lasts 8 frames and a window of 2000 lasts 40.
constexpr float kFrame = 0.05f;

class ServiceBalloonTest : public StationsTest {
protected:
    void SetUp() override {
        StationsTest::SetUp();
        GameParameters* game = GameParameters::Instance();
        // The alpha of 1 here is not what the overlay reaches: the blink takes the colour and
        // peaks at 0.8.
        game->errorBlinkColor = engine::Color{1.0f, 0.0f, 0.0f, 1.0f};
        game->numberOfBlinks = 2;
        game->oneBlinkDuration = 400;
        engine::SceneObject* object = engine::SceneObject::Create("Balloon");
        balloon = object->AddComponent<ServiceBalloon>();
        balloon->errorImage = object->AddComponent<engine::Image>();
        balloon->serviceImage =
            engine::SceneObject::Create("Picture", object->GetTransform())->AddComponent<engine::Image>();
        // Dark grey at the start, so that a mistake turning the picture white can be noticed.
        balloon->serviceImage->color = engine::Color{0.2f, 0.2f, 0.2f, 1.0f};
    }
    // The overlay's alpha at each of the next frames.
    std::vector<float> AlphaOver(int frames) {
        std::vector<float> alphas;
        for (int i = 0; i < frames; ++i) {
            // The step comes before the reading, so element 0 is the alpha after one frame, not
            // the alpha at the moment of the call.
            runtime->Step(kFrame);
            alphas.push_back(balloon->errorImage->color.a);
        }
        return alphas;
    }

    ServiceBalloon* balloon = nullptr;
};

TEST_F(ServiceBalloonTest, AMistakeBlinksTheOverlayUpToEightTenthsAndBackOncePerBlink) {
    balloon->DisplayMistake();
    EXPECT_EQ(balloon->serviceImage->color, engine::Color::white);
    EXPECT_FLOAT_EQ(balloon->errorImage->color.r, 1.0f) << "in the error colour";
    // Two blinks of 0.4 s at 0.05 s a frame: 16 frames, then the overlay is clear.
    const std::vector<float> alphas = AlphaOver(20);
    // Elements 0 to 7 are the first blink and 8 to 15 the second. The peak is searched for rather
    // than read at a fixed frame, so the test does not depend on where in the blink it falls.
    EXPECT_NEAR(*std::max_element(alphas.begin(), alphas.begin() + 8), 0.8f, 1e-4f);
    EXPECT_NEAR(alphas[7], 0.0f, 1e-4f) << "the first blink ends clear";
    EXPECT_NEAR(*std::max_element(alphas.begin() + 8, alphas.begin() + 16), 0.8f, 1e-4f);
    for (int i = 16; i < 20; ++i) EXPECT_FLOAT_EQ(alphas[i], 0.0f) << "frame " << i;
    EXPECT_EQ(balloon->serviceImage->color, engine::Color::white);
}

TEST_F(ServiceBalloonTest, ASecondMistakeRestartsTheBlinkFromItsFirst) {
    balloon->DisplayMistake();
    // 12 frames are 0.6 s, which is halfway through the second blink.
    AlphaOver(12);
    balloon->DisplayMistake();
    const std::vector<float> alphas = AlphaOver(20);
    // Element 14 is the 27th frame since the first mistake. The first run would have ended at its
    // 16th, so an overlay still visible here belongs to the restarted one.
    EXPECT_GT(alphas[14], 0.0f) << "a full two blinks from the restart, not the rest of the first run";
    for (int i = 16; i < 20; ++i) EXPECT_FLOAT_EQ(alphas[i], 0.0f) << "frame " << i;
}

}  // namespace

namespace {

// A balloon with a grid of three cells of 60 x 50 in a panel 131 x 100, and a product request of three.
class ServiceBalloonLayoutTest : public ServiceBalloonTest {
protected:
    void SetUp() override {
        ServiceBalloonTest::SetUp();
        engine::SceneObject* object = balloon->GetSceneObject();
        engine::SceneObject* panel = engine::SceneObject::Create("Panel", object->GetTransform());
        balloon->gridAdjustTransforms = panel->AddComponent<engine::RectTransform>();
        balloon->gridAdjustTransforms->sizeDelta = {131.0f, 100.0f};
        engine::SceneObject* cells = engine::SceneObject::Create("Grid", panel->GetTransform());
        cells->AddComponent<engine::RectTransform>();
        balloon->grid = cells->AddComponent<engine::GridLayout>();
        balloon->grid->cellSize = {60.0f, 50.0f};
        // One cell more than the request has products, so that the count of visible cells also
        // shows that the spare one is hidden.
        for (int i = 0; i < 4; ++i)
            balloon->gridImages.push_back(
                engine::SceneObject::Create("Cell" + std::to_string(i), cells->GetTransform())
                    ->AddComponent<engine::Image>());
        // A sprite of its own for each product lets the picture tests tell by pointer which
        // product is shown.
        for (Product* product : products)
            product->sprite = static_cast<engine::Sprite*>(runtime->GetResources().Add(
                "Sprites/" + product->GetName(), std::make_unique<engine::Sprite>()));
        request.products = {coffee(), tea(), cake()};
        request.quickServiceTime = 2000;
    }
    int VisibleCells() const {
        return static_cast<int>(
            std::count_if(balloon->gridImages.begin(), balloon->gridImages.end(),
                          [](const auto& image) { return image->GetSceneObject()->ActiveSelf(); }));
    }

    // A member, because the balloon is given its address and frames are stepped after that call.
    ProductRequest request;
};

TEST_F(ServiceBalloonLayoutTest, SeveralProductsWidenTheBalloonOrInTheBarHeightenIt) {
    balloon->InitWithService(&request, ServiceBalloonType::Common);
    // Three cells of 60 plus 20 make 200, in place of the panel's 131; the height stays as set up.
    EXPECT_FLOAT_EQ(balloon->gridAdjustTransforms->sizeDelta.x, 3 * 60.0f + 20.0f);
    EXPECT_FLOAT_EQ(balloon->gridAdjustTransforms->sizeDelta.y, 100.0f);
    EXPECT_EQ(VisibleCells(), 3);
    EXPECT_FALSE(balloon->serviceImage->GetSceneObject()->ActiveSelf()) << "no single picture";

    request.BigBarBalloon = true;
    balloon->InitWithService(&request, ServiceBalloonType::Common);
    // Three cells of 50 plus 76 make 226. The panel is 126 taller than its original 100, and its
    // anchored position moves down by that same 126.
    EXPECT_FLOAT_EQ(balloon->gridAdjustTransforms->sizeDelta.y, 3 * 50.0f + 76.0f);
    EXPECT_FLOAT_EQ(balloon->gridAdjustTransforms->anchoredPosition().y, -(3 * 50.0f + 76.0f - 100.0f));
    EXPECT_FLOAT_EQ(balloon->grid->GetTransform()->localPosition.y, -130.0f);
    // The bar flag of the last request still applies: the grid goes to the bar's place for one
    // picture, -80 instead of -130, and two of the three cells are hidden again.
    balloon->InitWithMultiSprites({coffee()->sprite});
    EXPECT_FLOAT_EQ(balloon->grid->GetTransform()->localPosition.y, -80.0f);
    EXPECT_EQ(VisibleCells(), 1);
}

TEST_F(ServiceBalloonLayoutTest, TheFillerRunsDownOverTheQuickServiceTime) {
    StationsTest::RunLevelClock();
    balloon->quickServiceFiller = balloon->GetSceneObject()->AddComponent<engine::Image>();
    runtime->Step(kFrame);
    balloon->InitWithService(&request, ServiceBalloonType::Common);
    // 20 frames are 1 s of the 2 s window, which leaves half. The tolerance of 0.03 is a little
    // more than one frame, which is 0.025 of the window.
    runtime->StepFrames(20, kFrame);
    EXPECT_NEAR(balloon->quickServiceFiller->fillAmount(), 0.5f, 0.03f);
    // One frame past the full 2 s, so the filler has surely reached its end.
    runtime->StepFrames(21, kFrame);
    EXPECT_FLOAT_EQ(balloon->quickServiceFiller->fillAmount(), 0.0f);
    EXPECT_TRUE(balloon->fillIsEmpty);
    // The new window is 1 s long, and 10 frames use up half of it. The remaining 0.5 s is divided
    // by the service's 2 s, not by the new window, which gives 0.25.
    balloon->OverrideEndTime(1000);
    runtime->StepFrames(10, kFrame);
    EXPECT_NEAR(balloon->quickServiceFiller->fillAmount(), 0.25f, 0.03f)
        << "a new window, read against the service";
}

TEST_F(ServiceBalloonLayoutTest, TheBarCheckoutCloseRunsOnceWithItsMarks) {
    StationsTest::RunLevelClock();
    balloon->isBarCheckoutBalloon = true;
    balloon->checkmarkSprite = engine::SceneObject::Create("Check", balloon->GetTransform());
    balloon->checkoutSprite = engine::SceneObject::Create("Checkout", balloon->GetTransform());
    balloon->checkmarkSprite->SetActive(false);
    balloon->checkoutSprite->SetActive(false);
    balloon->checkoutScoreText =
        engine::SceneObject::Create("Score", balloon->GetTransform())->AddComponent<engine::Text>();
    balloon->SetScore(40);
    EXPECT_EQ(balloon->checkoutScoreText->text, "+40");
    runtime->Step(kFrame);
    balloon->Close(false);
    EXPECT_TRUE(balloon->checkmarkSprite->ActiveSelf());
    EXPECT_FALSE(balloon->serviceImage->GetSceneObject()->ActiveSelf());
    // The change from checkmark to checkout picture falls between the 6th and the 12th frame after
    // the first close. The second close comes in between, where a restarted run would still show
    // the checkmark at the end.
    runtime->StepFrames(6, kFrame);
    balloon->Close(true);
    EXPECT_TRUE(balloon->checkmarkSprite->ActiveSelf()) << "a second close changes nothing";
    runtime->StepFrames(6, kFrame);
    EXPECT_FALSE(balloon->checkmarkSprite->ActiveSelf());
    EXPECT_TRUE(balloon->checkoutSprite->ActiveSelf());
}

TEST_F(ServiceBalloonLayoutTest, AFakeServiceReplacesThePictureOnlyForTheListedServices) {
    engine::Sprite* broken = tea()->sprite;
    ProductRequest single;
    single.products = {coffee()};
    balloon->InitWithService(&single, ServiceBalloonType::Common);
    ProductRequest other;
    const std::vector<Service*> others{&other}, singles{&single}, none;
    // The balloon's service is not in this list, so its picture stays, even though the replacement
    // is null.
    balloon->ReplaceWithFakeService(nullptr, &others);
    EXPECT_EQ(balloon->serviceImage->sprite.Get(), coffee()->sprite);
    // An empty list and a null list differ: the empty one matches no service, while the null one
    // at the end brings back the service's own picture.
    balloon->ReplaceWithFakeService(broken, &none);
    EXPECT_EQ(balloon->serviceImage->sprite.Get(), coffee()->sprite) << "an empty list holds no service";
    balloon->ReplaceWithFakeService(broken, &singles);
    EXPECT_EQ(balloon->serviceImage->sprite.Get(), broken);
    balloon->ReplaceWithFakeService(nullptr, nullptr);
    EXPECT_EQ(balloon->serviceImage->sprite.Get(), coffee()->sprite) << "no list: the service's own picture";
}

}  // namespace
