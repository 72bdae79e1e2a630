#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "StationsFixture.h"
#include "engine/Graphic.h"
#include "stations/ServiceBalloon.h"

namespace {

constexpr float kFrame = 0.05f;

class ServiceBalloonTest : public StationsTest {
protected:
    void SetUp() override {
        StationsTest::SetUp();
        GameParameters* game = GameParameters::Instance();
        game->errorBlinkColor = engine::Color{1.0f, 0.0f, 0.0f, 1.0f};
        game->numberOfBlinks = 2;
        game->oneBlinkDuration = 400;
        engine::SceneObject* object = engine::SceneObject::Create("Balloon");
        balloon = object->AddComponent<ServiceBalloon>();
        balloon->errorImage = object->AddComponent<engine::Image>();
        balloon->serviceImage =
            engine::SceneObject::Create("Picture", object->GetTransform())->AddComponent<engine::Image>();
        balloon->serviceImage->color = engine::Color{0.2f, 0.2f, 0.2f, 1.0f};
    }
    // The overlay's alpha at each of the next frames.
    std::vector<float> AlphaOver(int frames) {
        std::vector<float> alphas;
        for (int i = 0; i < frames; ++i) {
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
    EXPECT_NEAR(*std::max_element(alphas.begin(), alphas.begin() + 8), 0.8f, 1e-4f);
    EXPECT_NEAR(alphas[7], 0.0f, 1e-4f) << "the first blink ends clear";
    EXPECT_NEAR(*std::max_element(alphas.begin() + 8, alphas.begin() + 16), 0.8f, 1e-4f);
    for (int i = 16; i < 20; ++i) EXPECT_FLOAT_EQ(alphas[i], 0.0f) << "frame " << i;
    EXPECT_EQ(balloon->serviceImage->color, engine::Color::white);
}

TEST_F(ServiceBalloonTest, ASecondMistakeRestartsTheBlinkFromItsFirst) {
    balloon->DisplayMistake();
    AlphaOver(12);
    balloon->DisplayMistake();
    const std::vector<float> alphas = AlphaOver(20);
    EXPECT_GT(alphas[14], 0.0f) << "a full two blinks from the restart, not the rest of the first run";
    for (int i = 16; i < 20; ++i) EXPECT_FLOAT_EQ(alphas[i], 0.0f) << "frame " << i;
}

}  // namespace
