/*
 * Builds a customer with a mood and a mood display from templates, then changes the mood, the
 * position or the checkout state and checks the hearts as frames pass. Display() makes the
 * customer and runs the first frame, in which the row is built. After that the tests alter
 * CustomerMood or raise game events and step the runtime, because the display catches up while
 * frames run. The customer and mood fields point at the last customer made, so a test that builds
 * several works on the newest.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "app/data/GameParameters.h"
#include "characters/Character.h"
#include "characters/Customer.h"
#include "characters/CustomerMood.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "hud/CustomerMoodUI.h"

namespace {

// A customer with a mood and a mood display whose heart template has three 40-pixel images; the glow
// template is a plain marker.
class CustomerMoodUITest : public GameTestFixture {
protected:
    // The base set-up runs first because the resources are added through its runtime. The blink
    // time of 2000 ms counts back from the end of a heart's drop, and the expected fill values
    // follow from it.
    void SetUp() override {
        GameTestFixture::SetUp();
        auto parameters = std::make_unique<GameParameters>();
        parameters->heartBlinkTimeDuration = 2000;
        parameters->heartBlinkFlashDuration = 100;
        runtime->GetResources().Add("Parameters/GameParameters", std::move(parameters));
        // The sprites are told apart by address alone. The vector owns them and the named pointers
        // borrow.
        for (engine::Sprite** sprite : {&regular, &empty, &gold, &blinkA, &blinkB, &background}) {
            sprites.push_back(std::make_unique<engine::Sprite>());
            *sprite = sprites.back().get();
        }
        heartTemplate = engine::SceneObject::Create("HeartTemplate");
        heartTemplate->AddComponent<engine::RectTransform>();
        auto* heart = heartTemplate->AddComponent<HeartUI>();
        heart->regularHeart = regular;
        heart->emptyHeart = empty;
        heart->goldHeart = gold;
        heart->blink_1 = blinkA;
        heart->blink_2 = blinkB;
        heart->bgHeartSprite = background;
        heart->filledHeart = Image(heartTemplate, "Fill");
        heart->baseHeart = Image(heartTemplate, "Base");
        heart->bgHeart = Image(heartTemplate, "Background");
        glowTemplate = engine::SceneObject::Create("GlowTemplate");
        glowTemplate->AddComponent<engine::Image>();
    }
    static engine::Image* Image(engine::SceneObject* parent, const char* name) {
        engine::SceneObject* object = engine::SceneObject::Create(name, parent->GetTransform());
        object->AddComponent<engine::RectTransform>()->sizeDelta = {40.0f, 40.0f};
        return object->AddComponent<engine::Image>();
    }
    // A customer of `maxHearts` with `full` full hearts, its display built (one frame).
    CustomerMoodUI* Display(int maxHearts, int full, CustomerMood::State state) {
        engine::SceneObject* object = engine::SceneObject::Create("Guest");
        object->AddComponent<Character>();
        customer = object->AddComponent<Customer>();
        mood = object->AddComponent<CustomerMood>();
        customer->mood = mood;
        // The heart in progress counts as one of the customer's hearts, hence full + 1: Display(3,
        // 1) passes 2 and gives a full heart, a current one and an empty one.
        mood->InitWithHeartsAndCustomer(full + 1, maxHearts, customer);
        mood->SetState(state);
        mood->moodDroppingDuration = 10000;
        auto* display = object->AddComponent<CustomerMoodUI>();
        // The display gets its mood and templates before the first frame, which builds the row
        // from them.
        display->customerMood = mood;
        display->heartUITemplate = heartTemplate;
        display->glowVFXTemplate = glowTemplate;
        display->spacingForHearts = engine::AnimationCurve({{0.0f, 1.0f}, {10.0f, 1.0f}});
        runtime->StepFrames(1, 0.1f);
        return display;
    }
    static int Selected(const CustomerMoodUI* display) {
        int count = 0;
        for (const auto& heart : display->hearts) count += heart->currentlySelected ? 1 : 0;
        return count;
    }
    static float Scale(const HeartUI* heart) { return heart->baseHeart->GetTransform()->localScale.x; }

    std::vector<std::unique_ptr<engine::Sprite>> sprites;
    engine::Sprite *regular = nullptr, *empty = nullptr, *gold = nullptr, *blinkA = nullptr,
                   *blinkB = nullptr, *background = nullptr;
    engine::SceneObject* heartTemplate = nullptr;
    engine::SceneObject* glowTemplate = nullptr;
    Customer* customer = nullptr;
    CustomerMood* mood = nullptr;
};

// Three hearts, one full, dropping: a full small heart, the current one twice the size and draining, an
// empty one. With 10000 ms to drop and a 2000 ms blink it is half full at 4000 and blinks from 8000.
TEST_F(CustomerMoodUITest, RowShowsFullCurrentAndEmptyHeartsAndDrainsThenBlinks) {
    CustomerMoodUI* display = Display(3, 1, CustomerMood::State::MoodDropping);
    ASSERT_EQ(display->hearts.size(), 3u);
    HeartUI* first = display->hearts[0].Get();
    HeartUI* current = display->hearts[1].Get();
    HeartUI* last = display->hearts[2].Get();
    EXPECT_EQ(first->baseHeart->sprite.Get(), regular);
    EXPECT_FLOAT_EQ(Scale(first), 1.0f);
    EXPECT_TRUE(current->currentlySelected);
    EXPECT_FLOAT_EQ(Scale(current), 2.0f);
    EXPECT_TRUE(current->filledHeart->IsEnabled());
    EXPECT_FALSE(first->filledHeart->IsEnabled());
    EXPECT_EQ(last->baseHeart->sprite.Get(), empty);
    EXPECT_EQ(display->parentCanvas->GetSceneObject()->GetName(), "Guest Mood Canvas");
    // The images are siblings on the canvas, the selected heart's drawn last.
    EXPECT_EQ(current->filledHeart->GetTransform()->GetParent(), display->parentCanvas->GetTransform());
    EXPECT_EQ(display->parentCanvas->GetTransform()->Children().back(), current->filledHeart->GetTransform());

    // Draining ends where the blink starts, at 10000 - 2000 = 8000 ms, so the fill is 1 - elapsed
    // / 8000: 0.5 at 4000 and 0.0125 at 7900. A fill of -1 marks a step whose fill is not checked.
    struct Step {
        int elapsed;
        float fill;
        bool blinking;
    } steps[] = {{4000, 0.5f, false}, {7900, 1.0f - 7900.0f / 8000.0f, false}, {8000, -1.0f, true}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.elapsed);
        mood->elapsedTime = s.elapsed;
        runtime->StepFrames(1, 0.1f);
        if (s.fill >= 0.0f) {
            EXPECT_NEAR(current->filledHeart->fillAmount(), s.fill, 1e-5f);
        }
        EXPECT_EQ(current->isBlinking, s.blinking);
    }
    EXPECT_EQ(current->baseHeart->sprite.Get(), blinkA);
}

// A lost heart moves the selection over two frames, lower index first: two hearts are selected for one
// frame; a gained heart: none for one frame.
TEST_F(CustomerMoodUITest, SelectionMovesOneHeartAFrame) {
    CustomerMoodUI* display = Display(3, 2, CustomerMood::State::MoodDropping);
    EXPECT_TRUE(display->hearts[2]->currentlySelected);
    // The display's count drops at once, but the hearts follow one a frame: heart 1 is selected
    // while heart 2 still is, then heart 2 lets go.
    mood->DecreaseMood(CustomerMood::MoodSource::None, 1);
    ASSERT_EQ(display->currentNbFullHearts, 1);
    runtime->StepFrames(1, 0.1f);
    EXPECT_EQ(Selected(display), 2);
    runtime->StepFrames(1, 0.1f);
    EXPECT_EQ(Selected(display), 1);
    EXPECT_TRUE(display->hearts[1]->currentlySelected);

    mood->IncreaseMood(CustomerMood::MoodSource::None, 1);
    // The test reports the gained heart's arrival itself. Going up, the lower index is the one to
    // be deselected, so heart 1 lets go first and heart 2 is selected a frame later.
    display->OnHeartArrivedOnMoodUI(customer);
    runtime->StepFrames(1, 0.1f);
    EXPECT_EQ(Selected(display), 0);
    runtime->StepFrames(1, 0.1f);
    EXPECT_EQ(Selected(display), 1);
    EXPECT_TRUE(display->hearts[2]->currentlySelected);
}

// The canvas stays on the customer plus the offset, however long it stood still before each change.
TEST_F(CustomerMoodUITest, CanvasFollowsTheCustomerAfterStandingStill) {
    CustomerMoodUI* display = Display(3, 2, CustomerMood::State::MoodDropping);
    engine::SceneObject* guest = display->GetSceneObject();
    engine::Transform* canvas = display->parentCanvas->GetTransform();
    // Reads the position and the offset afresh at each call, so it follows the cases. Depth is
    // left out because the canvas keeps its own z, which the loop compares with the starting
    // value.
    auto expectOnGuest = [&] {
        const glm::vec3 at = guest->GetTransform()->GetPosition() + display->AnchorOffset;
        EXPECT_FLOAT_EQ(canvas->GetPosition().x, at.x);
        EXPECT_FLOAT_EQ(canvas->GetPosition().y, at.y);
    };
    const float depth = canvas->GetPosition().z;
    engine::SceneObject* group = engine::SceneObject::Create("Group");
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // The cases run in order and build on one another: after the first two the customer stands at
    // (2, 1) with an offset of 0.9, so the canvas belongs at (2, 1.9). The parent set in the third
    // is what moves the customer in the fourth.
    const Case cases[] = {
        {"the customer walks",
         [&] {
             guest->GetTransform()->localPosition = {2.0f, 1.0f, 0.0f};
         }},
        {"the offset changes",
         [&] {
             display->AnchorOffset = {0.0f, 0.9f, 0.0f};
         }},
        {"the customer joins a moving group",
         [&] {
             guest->GetTransform()->SetParent(group->GetTransform(), false);
             group->GetTransform()->localPosition = {-4.0f, 3.0f, 0.0f};
         }},
        {"the group moves",
         [&] {
             group->GetTransform()->localPosition = {5.0f, -1.0f, 0.0f};
         }},
        {"the canvas is moved by another hand",
         [&] {
             canvas->localPosition = {7.0f, 7.0f, canvas->localPosition.z};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // After three still frames, a display that skips work while nothing moves has had time to
        // do so; the single frame after the change shows whether it notices at once.
        runtime->StepFrames(3, 0.1f);
        expectOnGuest();
        c.change();
        runtime->StepFrames(1, 0.1f);
        expectOnGuest();
        EXPECT_FLOAT_EQ(canvas->GetPosition().z, depth);
    }
}

// A glow in the customer's first second stops only an earlier glow: the row still fades in and its canvas
// is still enabled.
TEST_F(CustomerMoodUITest, EarlyGlowLeavesTheFadeInRunning) {
    CustomerMoodUI* display = Display(3, 2, CustomerMood::State::MoodDropping);
    // The display is 0.1 s old here, inside its first second, so the glow starts while the fade is
    // still running.
    mood->DecreaseMood(CustomerMood::MoodSource::None, 1);
    EXPECT_FALSE(display->glowObject->ActiveSelf());
    runtime->StepFrames(1, 0.1f);
    EXPECT_TRUE(display->glowObject->ActiveSelf());
    // Twenty frames are the glow's 2 s and run past the fade as well; a fade cut short by the glow
    // would leave the alpha below 1.
    runtime->StepFrames(20, 0.1f);
    EXPECT_TRUE(display->parentCanvas->IsEnabled());
    EXPECT_FLOAT_EQ(display->canvasGroup->alpha, 1.0f);
    EXPECT_FALSE(display->glowObject->ActiveSelf()) << "the glow ends after 2 s";
}

// Checkout with 2 full hearts and a current heart at 0.4 of 4: the fourth heart fades; three are paid,
// hidden in order. A golden customer's checkout raises its event once and the heart event per paid heart.
TEST_F(CustomerMoodUITest, CheckoutFadesTheUnpaidHeartsAndHidesThePaidOnes) {
    std::vector<std::string> raised;
    const int owner = 0;
    {
        auto context = KTN::GameEventSystem::Context(&owner);
        KTN::EventHolder& events = context;
        events.checkedOutGoldenMoodCustomer.AddListener(
            KTN::Listener::Of([&] { raised.push_back("customer"); }));
        events.checkedOutGoldenMood.AddListener(KTN::Listener::Of([&] { raised.push_back("heart"); }));
    }
    for (bool golden : {false, true}) {
        SCOPED_TRACE(golden);
        raised.clear();
        CustomerMoodUI* display = Display(4, 2, CustomerMood::State::Frozen);
        mood->currentHeart = 0.4f;
        if (golden) {
            // Two more hearts on top of two full ones fill all four, which makes the mood golden
            // and leaves no empty heart to fade.
            mood->IncreaseMood(CustomerMood::MoodSource::None, 2);
            ASSERT_TRUE(mood->IsGolden());
            display->OnHeartArrivedOnMoodUI(customer);
        }
        KTN::EventHolder& events = KTN::GameEventSystem::Events();
        events.customerCheckout.Invoke(customer);
        // Within these 0.6 s heart 3 fades out in the plain round. Heart 2 is just partly filled
        // at 0.4 but still counts as paid, so its alpha stays at 1.
        runtime->StepFrames(6, 0.1f);
        EXPECT_FLOAT_EQ(display->hearts[3]->baseHeart->color.a, golden ? 1.0f : 0.0f)
            << "a golden row has no empty heart";
        EXPECT_FLOAT_EQ(display->hearts[2]->baseHeart->color.a, 1.0f);
        for (int paid = 0; paid < 3; ++paid) {
            events.customerHeartCheckedout.Invoke(customer);
            // The fade changes the alpha, payment whether the image is enabled: after the first
            // payment heart 0 is off and 1 to 3 are on. Heart 3 stays enabled to the end, even
            // when it has faded to nothing.
            for (int i = 0; i < 4; ++i) EXPECT_EQ(display->hearts[i]->baseHeart->IsEnabled(), i > paid) << i;
        }
        const std::vector<std::string> expected =
            golden ? std::vector<std::string>{"customer", "heart", "heart", "heart"}
                   : std::vector<std::string>{};
        EXPECT_EQ(raised, expected);
        // Without this the first round's customer and display would still exist when the second
        // round raises its checkout events.
        engine::DestroyImmediate(customer->GetSceneObject());
    }
}

}  // namespace
