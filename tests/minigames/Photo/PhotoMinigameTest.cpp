/*
 * Tests two photo minigames, one with a customer's group and sliders, the other with a pet and an
 * iris. In the first, the sliders move the picture and the horizontal one unlocks the shoot
 * button, after which a timed sequence shows the flash and the saved panel and ends the game. In
 * the second, each tap opens the iris a little while it keeps closing by itself, and a full iris
 * takes the photo. Both fixtures prepare a window template and open it with Play(), so parameters
 * must be changed before that call. Frames last 0.05 s, and the checks sit between the moments at
 * which something should change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "characters/Character.h"
#include "characters/Customer.h"
#include "characters/CustomerParameters.h"
#include "characters/MoveToParam.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/MethodLookup.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Transform.h"
#include "engine/TypeDescription.h"
#include "minigames/DeskWindows.h"
#include "minigames/Photo/PhotoMinigameWindow.h"
#include "minigames/core/MinigameSlider.h"
#include "stations/FroggyOffice.h"

using desktest::kFrame;

namespace {

// A photo window whose picture moves over x -100..100 and y -50..50 from (30, 10), its two sliders, the
// shoot button, the flash and the saved panel, with pictures for groups of 0 and 1 companions; the
// customer has one companion.
class PhotoTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        made = desktest::MakeWindow<PhotoMinigameWindow, PhotoMinigamePreset>(*runtime, "Photo");
        PhotoMinigameWindow* window = made.windowTemplate;
        engine::Transform* root = made.object->GetTransform();
        window->minX = -100;
        window->maxX = 100;
        window->minY = -50;
        window->maxY = 50;
        engine::SceneObject* picture = desktest::Child(root, "Picture");
        window->normalPictureRect = picture->GetComponent<engine::RectTransform>();
        // Deliberately away from the centre of both ranges, so a window that moved the picture to
        // a default position on opening would be noticed.
        window->normalPictureRect->SetAnchoredPosition({30, 10});
        window->normalPicture = picture->AddComponent<engine::Image>();
        window->grayPicture = desktest::Child(root, "Gray")->AddComponent<engine::Image>();
        // Both sliders hang under one object, so that switching this object off hides them
        // together once the shot is taken.
        engine::SceneObject* sliders = desktest::Child(root, "Sliders");
        window->sliders = sliders;
        window->sliderHorizontal = Slider(sliders->GetTransform(), "Horizontal");
        window->sliderVerical = Slider(sliders->GetTransform(), "Vertical");
        engine::SceneObject* shoot = desktest::Child(root, "Shoot");
        window->shootButton = shoot->AddComponent<engine::Button>();
        window->buttonShootPhotoHint = desktest::Child(root, "Hint");
        window->photoBlinkGo = desktest::Child(root, "Flash");
        // The flash and the saved panel start hidden, so a test that finds them active knows that
        // the shot turned them on.
        window->photoBlinkGo->SetActive(false);
        window->photoSavedGo = desktest::Child(root, "Saved");
        window->photoSavedGo->SetActive(false);
        // The index is the number of companions. With MCount at 1 the second pair is shown, and an
        // MCount of 2 has no entry.
        window->customersPhotoData = {{&normal[0], &gray[0]}, {&normal[1], &gray[1]}};
        parameters.MCount = 1;
        engine::SceneObject* guest = engine::SceneObject::Create("Guest");
        guest->AddComponent<Character>();
        customer = guest->AddComponent<Customer>();
        customer->parameters = &parameters;
    }
    // Makes a slider with the three rects it refers to. They need no real layout here, because the
    // tests hand a progress straight to OnProgressChange instead of dragging the handle.
    static MinigameSlider* Slider(engine::Transform* parent, const std::string& name) {
        engine::SceneObject* object = desktest::Child(parent, name);
        auto* slider = object->AddComponent<MinigameSlider>();
        slider->startRect =
            desktest::Child(object->GetTransform(), "Start")->GetComponent<engine::RectTransform>();
        slider->endRect =
            desktest::Child(object->GetTransform(), "End")->GetComponent<engine::RectTransform>();
        slider->handleRect =
            desktest::Child(object->GetTransform(), "Handle")->GetComponent<engine::RectTransform>();
        slider->hideAnts = true;
        return slider;
    }
    // Runs the game for the fixture's customer, whose parameters choose the pictures. The result
    // is null when the window could not start.
    PhotoMinigameWindow* Play() {
        made.game->Run(customer, false, false);
        runtime->StepFrames(3, kFrame);
        return runtime->FindObjectOfType<PhotoMinigameWindow>();
    }

    desktest::Made<PhotoMinigameWindow, PhotoMinigamePreset> made;
    engine::Sprite normal[2], gray[2];
    CustomerParameters parameters;
    Customer* customer = nullptr;
};

TEST_F(PhotoTest, TheGroupsPicturesShowAndThePictureStaysWhereTheTemplatePutItUntilADrag) {
    PhotoMinigameWindow* open = Play();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->normalPicture->sprite.Get(), &normal[1]);
    EXPECT_EQ(open->grayPicture->sprite.Get(), &gray[1]);
    EXPECT_EQ(open->normalPictureRect->anchoredPosition(), glm::vec2(30, 10));
    // Progress runs linearly over the range of its axis: -50 + 0.75 * 100 = 25. The x of 30 must
    // survive, since a drag of one slider moves the picture along that axis alone.
    open->sliderVerical->OnProgressChange(0.75f);
    EXPECT_EQ(open->normalPictureRect->anchoredPosition(), glm::vec2(30, 25));
}

// Only the horizontal slider's centring, within 0.02 of the middle, allows the shot.
TEST_F(PhotoTest, OnlyTheHorizontalSliderNearItsMiddleAllowsTheShot) {
    PhotoMinigameWindow* open = Play();
    struct Case {
        float horizontal, vertical;
        bool allowed;
    };
    // The distances from the middle are 0.01, 0.03 and 0.01. The refused case has its vertical
    // slider exactly centred and the allowed ones have it far off, which shows that the vertical
    // slider has no say. The last case also shows that a refused shot can become allowed again.
    for (const Case& c : std::vector<Case>{{0.51f, 0.9f, true}, {0.53f, 0.5f, false}, {0.49f, 0.0f, true}}) {
        open->sliderHorizontal->OnProgressChange(c.horizontal);
        open->sliderVerical->OnProgressChange(c.vertical);
        EXPECT_EQ(open->shootButton->interactable, c.allowed) << c.horizontal;
        EXPECT_EQ(open->buttonShootPhotoHint->ActiveSelf(), c.allowed) << c.horizontal;
    }
}

TEST_F(PhotoTest, TheShotStopsTheTimerAndTakesItsThreeSteps) {
    desktest::EndEvents events(this);
    PhotoMinigameWindow* open = Play();
    // The shot is prepared by centring the horizontal slider, as a player would have to do before
    // the button reacts.
    open->sliderHorizontal->OnProgressChange(0.5f);
    const int atTap = open->timeLeft;
    open->OnButtonShootClicked();
    // The checks fall at 0.15, 0.25, 0.45, 0.75 and 0.9 s after the tap, to either side of the
    // steps at 0.2, 0.4 and 0.8 s. None sits exactly on a step, where rounding of the summed frame
    // times could decide the result.
    runtime->StepFrames(3, kFrame);
    EXPECT_FALSE(open->photoBlinkGo->ActiveSelf());
    runtime->StepFrames(2, kFrame);
    EXPECT_TRUE(open->photoBlinkGo->ActiveSelf()) << "after 0.2 s";
    runtime->StepFrames(4, kFrame);
    EXPECT_FALSE(open->photoBlinkGo->ActiveSelf()) << "after 0.4 s";
    EXPECT_TRUE(open->photoSavedGo->ActiveSelf());
    EXPECT_FALSE(open->sliders->ActiveSelf());
    EXPECT_EQ(open->timeLeft, atTap);
    runtime->StepFrames(6, kFrame);
    EXPECT_TRUE(events.seen.empty()) << "0.75 s";
    runtime->StepFrames(3, kFrame);
    EXPECT_EQ(events.seen, (std::vector<std::string>{"success 3", "finished"})) << "after 0.8 s";
}

TEST_F(PhotoTest, ATimeOutFailsSendsTheCustomerAwayAndClearsSucceedEventScore) {
    // A leftover score from an earlier success, set so that the 0 expected at the end proves a
    // reset and not merely an untouched field.
    made.game->SucceedEventScore = 3;
    desktest::EndEvents events(this);
    PhotoMinigameWindow* open = Play();
    // Empties the queue after the start, so that the single state counted below can only come from
    // the time-out.
    customer->ClearStateQueue();
    // So little time is left that it runs out within the two frames that follow.
    open->timeLeft = 30;
    runtime->StepFrames(2, kFrame);
    EXPECT_EQ(events.seen, (std::vector<std::string>{"failed", "finished"}));
    EXPECT_EQ(made.game->SucceedEventScore, 0);
    ASSERT_EQ(customer->StateQueueCount(), 1);
    EXPECT_NE(dynamic_cast<MoveToParam*>(customer->_stateQueue.front().get()), nullptr);
}

TEST_F(PhotoTest, AGroupWithoutPicturesFailsTheStartNamingTheWindow) {
    // The customer points at this same object, so the change reaches the window when Play() starts
    // it. The pictures cover only 0 and 1 companions.
    parameters.MCount = 2;
    engine::LogCapture log;
    EXPECT_EQ(Play(), nullptr);
    // The message names the opened window, the field and the count, which is enough to find the
    // incomplete template.
    EXPECT_TRUE(log.Contains("PhotoWindow(Clone), field customersPhotoData: no pictures for 2"));
}

// A pet photo window: the iris, its canvas group, the shoot button with its glow, the frog and the cat.
class PetPhotoTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        made = desktest::MakePetPhoto(*runtime);
    }
    // Pets are photographed without a customer, so the game runs with null here.
    PhotoMinigamePetsWindow* Play() {
        made.game->Run(nullptr, false, false);
        runtime->StepFrames(3, kFrame);
        return runtime->FindObjectOfType<PhotoMinigamePetsWindow>();
    }
    desktest::Made<PhotoMinigamePetsWindow, PhotoMinigamePetsPreset> made;
};

TEST_F(PetPhotoTest, TheIrisClosesByItselfButNotDuringATapsOpening) {
    // IsCat() hands out a reference to the shared setting. It is set before Play() because the
    // opened window is expected to show the matching animal already.
    FroggyOffice::IsCat() = true;
    PhotoMinigamePetsWindow* open = Play();
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(open->catAnimator->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(open->frogAnimator->GetSceneObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(open->irisValue, 0.0f) << "closed, never below";
    open->irisValue = 0.8f;
    // 20 frames are one second, in which the iris falls from 0.8 to 0.3. It therefore closes by
    // 0.5 a second.
    runtime->StepFrames(20, kFrame);
    EXPECT_NEAR(open->irisValue, 0.3f, 1e-4f);
    open->OnButtonShootClicked();
    runtime->StepFrames(3, kFrame);
    EXPECT_GT(open->irisValue, 0.3f) << "it opens and does not close meanwhile";
    runtime->StepFrames(2, kFrame);
    // Five frames after the tap, 0.2 s have gone into opening and 0.05 s into closing: 0.3 + 0.25
    // - 0.05 * 0.5 = 0.525. Had it also closed during the opening, the value would be lower by
    // another 0.1.
    EXPECT_NEAR(open->irisValue, 0.525f, 1e-3f) << "0.25 opened over 0.2 s, then 0.05 s of closing";
}

// A template's shoot button names the window's method: it must be reachable by name, or the binding is
// left out and the iris never opens.
TEST_F(PetPhotoTest, TheShootButtonsBindingReachesTheWindow) {
    PhotoMinigamePetsWindow* open = Play();
    ASSERT_NE(open, nullptr);
    // The empty list at the end asks for the overload without parameters, and the flags limit the
    // search to public instance methods.
    EXPECT_NE(engine::FindMethod(*open, "OnButtonShootClicked", engine::Instance | engine::Public, {}),
              nullptr);
}

TEST_F(PetPhotoTest, AFullIrisTakesThePhotoWithEveryHeartLeft) {
    desktest::EndEvents events(this);
    PhotoMinigamePetsWindow* open = Play();
    // Each tap opens 0.25 over four frames, and the next tap follows at once, so the iris has
    // hardly any time to close. Four taps add up to about 1, and the fifth makes up for whatever
    // was lost in between.
    for (int i = 0; i < 5; ++i) {
        open->OnButtonShootClicked();
        runtime->StepFrames(4, kFrame);
    }
    runtime->StepFrames(2, kFrame);
    // The finished opening must lock the window: its own update stops and the button goes dead, so
    // further taps cannot start a second shot.
    EXPECT_TRUE(open->stopUpdate) << "the iris is open: the shot runs";
    EXPECT_FALSE(open->shootButton->interactable);
    // Three seconds leave ample time for the whole shot, and the exact event list shows that it
    // ended only once.
    runtime->StepFrames(60, kFrame);
    EXPECT_EQ(events.seen, (std::vector<std::string>{"success 3", "finished"}));
    EXPECT_EQ(made.game->FinalScore, 30);
}

}  // namespace
