/*
 * Plays the photo-edit window, in which each row slides through bands of a picture until it shows
 * the band that belongs there. SetUp cuts a sprite from a small texture, builds the window around
 * it and records the events raised, in order, in seen. Play opens the window, or returns null when
 * the start fails, and Align solves one row through its button. Aligning all rows unlocks the
 * upload, which leads to the success events. Other tests cover wrapping, the time limit and an
 * unreadable picture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Graphic.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/Transform.h"
#include "minigames/Dereziva/DerezivaMinigameWindow.h"
#include "minigames/DeskWindows.h"

using desktest::kFrame;

namespace {

// A photo-edit window of a 400 x 400 row container, a row template with its band view and two buttons,
// the upload button, the two groups and the uploading animator; the picture is the 8 x 8 lower-right
// area of a 16 x 16 texture.
class DerezivaTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        texture.Fill(16, 16, {10, 20, 30, 255});
        sprite = engine::Sprite::Create(&texture, {8, 0, 8, 8});
        made = desktest::MakeDereziva(*runtime, sprite.get());
        KTN::EventHolder& events = KTN::GameEventSystem::Events();
        events.closeMinigameHint.AddListener(KTN::Listener::Of([this] { ++hintsClosed; }), this);
        events.derezivaEditedAchievement.AddListener(
            KTN::Listener::Of([this] { seen.push_back("achievement"); }), this);
        events.OnDerezivaPostUnlocked.AddListener(
            KTN::Listener::Of([this](LevelBalancing*) { seen.push_back("post"); }), this);
        events.miniGameSuccess.AddListener(KTN::Listener::Of([this](int) { seen.push_back("success"); }),
                                           this);
        events.miniGameFailed.AddListener(KTN::Listener::Of([this](MiniGame*) { seen.push_back("failed"); }),
                                          this);
        events.miniGameFinished.AddListener(
            KTN::Listener::Of([this](MiniGame*) { seen.push_back("finished"); }), this);
    }
    DerezivaMinigameWindow* Play() {
        made.game->Run(nullptr, false, false);
        runtime->StepFrames(3, kFrame);
        return runtime->FindObjectOfType<DerezivaMinigameWindow>();
    }
    // Presses a row's button until it shows its own band.
    void Align(DerezivaPictureRow* row) {
        // A left press moves one view on and wraps, so with four views an unaligned row needs at
        // most three presses. The five frames, 0.25 s, let the slide end, as a press during it is
        // ignored.
        while (!row->IsAligned()) {
            row->leftButton->onClick.Invoke();
            runtime->StepFrames(5, kFrame);
        }
    }

    desktest::Made<DerezivaMinigameWindow, DerezivaMinigamePreset> made;
    // Declared before the sprite that refers to it, so it is destroyed after the sprite.
    engine::Texture texture;
    std::unique_ptr<engine::Sprite> sprite;
    int hintsClosed = 0;
    std::vector<std::string> seen;
};

TEST_F(DerezivaTest, FourDivisionsGiveFourRowsOfFourBandViewsNoneAlignedAtTheStart) {
    // Five plays in a row, so that a single unaligned opening is not taken as proof.
    for (int play = 0; play < 5; ++play) {
        DerezivaMinigameWindow* open = Play();
        ASSERT_NE(open, nullptr);
        ASSERT_EQ(open->pictureRows.size(), 4u);
        for (size_t r = 0; r < 4; ++r) {
            const DerezivaPictureRow* row = open->pictureRows[r].Get();
            // Bands count from the bottom as texture coordinates do, so row 0 at the top needs
            // band 3 and row 3 needs band 0.
            EXPECT_EQ(row->_targetIndex, 3 - static_cast<int>(r)) << "the top row shows the top band";
            EXPECT_EQ(row->_pictureChunks.size(), 4u);
            EXPECT_FALSE(row->IsAligned());
            const auto* view = row->_pictureChunks[1]->GetComponent<engine::RawImage>();
            // View i shows band IndexList()[i]. Band 2, for example, starts at 2 / 4 = 0.5 and is
            // a quarter of the picture high.
            EXPECT_FLOAT_EQ(view->uvRect.y, row->IndexList()[1] / 4.0f);
            EXPECT_FLOAT_EQ(view->uvRect.height, 0.25f);
            EXPECT_EQ(row->_pictureChunks[0]->GetComponent<engine::RawImage>()->texture->width, 8)
                << "the sprite's area";
        }
        open->OnGameFinished();
        runtime->StepFrames(2, kFrame);
    }
}

TEST_F(DerezivaTest, TheButtonsWrapRoundAndARowWaitsOutItsSlideWhileOthersMove) {
    DerezivaMinigameWindow* open = Play();
    DerezivaPictureRow* row = open->pictureRows[0].Get();
    DerezivaPictureRow* other = open->pictureRows[1].Get();
    row->rightButton->onClick.Invoke();
    EXPECT_EQ(row->_currentIndex, 3) << "right on the first view wraps to the last";
    row->rightButton->onClick.Invoke();
    EXPECT_EQ(row->_currentIndex, 3) << "still sliding";
    other->leftButton->onClick.Invoke();
    EXPECT_EQ(other->_currentIndex, 1) << "another row moves meanwhile";
    runtime->StepFrames(5, kFrame);
    row->leftButton->onClick.Invoke();
    EXPECT_EQ(row->_currentIndex, 0) << "left on the last view wraps to the first";
    // Several presses on two rows came before this, so the hint is closed once for the window and
    // not once for each row.
    EXPECT_EQ(hintsClosed, 1) << "only the first press closes the hint";
}

TEST_F(DerezivaTest, AWinRaisesSuccessTheAchievementAndThePostThenFinishesAfterTheUpload) {
    DerezivaMinigameWindow* open = Play();
    for (const auto& row : open->pictureRows) {
        // Checked before each row is solved, the last included, so three aligned rows out of four
        // do not yet offer the upload.
        EXPECT_FALSE(open->buttonUpload->ActiveSelf());
        Align(row.Get());
    }
    EXPECT_TRUE(open->buttonUpload->ActiveSelf());
    EXPECT_FALSE(open->pictureRows[0]->leftButton->interactable) << "the rows lock";
    open->OnButtonUpload();
    // 0.5 s into the upload the animator runs but no event has been raised. After 40 more frames,
    // 2.5 s in all, the whole sequence has arrived.
    runtime->StepFrames(10, kFrame);
    EXPECT_TRUE(open->uploadingPictureAnimator->IsEnabled());
    EXPECT_TRUE(seen.empty());
    runtime->StepFrames(40, kFrame);
    EXPECT_EQ(seen, (std::vector<std::string>{"success", "achievement", "post", "finished"}));
}

TEST_F(DerezivaTest, ATimeOutUnlocksNoPost) {
    made.game->SucceedEventScore = 2;
    DerezivaMinigameWindow* open = Play();
    // Cuts the remaining time so short that two frames, 0.1 s, run it out. The 2 set above stands
    // for an earlier play's result, which must not survive this one.
    open->timeLeft = 20;
    runtime->StepFrames(2, kFrame);
    EXPECT_EQ(seen, (std::vector<std::string>{"failed", "finished"}));
    EXPECT_EQ(made.game->SucceedEventScore, 0);
}

TEST_F(DerezivaTest, APictureWhosePixelsCannotBeReadFailsTheStartNamingTheSprite) {
    // Set before Play, because the pixels are copied while the window starts. The failure is
    // logged under the sprite's name, and no window is left open.
    texture.isReadable = false;
    sprite->SetName("Pictures/Lobby");
    engine::LogCapture log;
    EXPECT_EQ(Play(), nullptr);
    EXPECT_TRUE(log.Contains("Can't copy the pixels of 'Pictures/Lobby'"));
    EXPECT_TRUE(log.Contains("cannot start"));
}

}  // namespace
