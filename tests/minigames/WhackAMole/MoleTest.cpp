/*
 * Drives single moles and the challenge that owns them, and checks when a mole can be caught, when
 * it hides by itself and what it reports. Two clocks matter: the delay before a mole hides runs on
 * the level clock, which Step advances by hand, while the end of the hiding animation follows the
 * frames. SetUp builds the challenge and its moles inactive and then switches them on together.
 * The tests move moles with Show, Hide, FastHide and Onclicked and read their two flags through
 * StateOf, with the found list and the playing sounds as evidence of a catch.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/data/GameParameters.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/AudioClip.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/AudioTestFixture.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/SFX.h"
#include "framework/SFXSingletonPlayer.h"
#include "level/ChallengeWhackAMole.h"
#include "level/clock/LevelClock.h"
#include "minigames/MinigameTestSupport.h"
#include "minigames/WhackAMole/Mole.h"

namespace {

constexpr float kFrame = 0.05f;

// Two moles under an (inactive) challenge; each mole's animator stays in one state of 0.5 s, so an
// end-of-animation wait lasts 0.5 s. The level clock is stepped by the test. The catch sound is heard
// through an audio manager.
class MoleTest : public audiotest::AudioFixture {
public:
    // The members are public because the case lambdas call Step through a MoleTest reference,
    // which protected access would refuse inside the derived test class.
    void SetUp() override {
        AudioFixture::SetUp();
        minigametest::EnsureGameParameters(*runtime);
        MakeAudioManager(30);
        GameParameters* parameters = GameParameters::Instance();
        parameters->miniGameAMG = mixer.AddGroup("Minigames");
        clip = std::make_unique<engine::AudioClip>("Caught", 100.0f);
        caughtSound.sounds.push_back({clip.get(), 1.0f, 1.0f, true});
        parameters->mouseCatchedSFX = &caughtSound;
        auto controller = std::make_unique<engine::AnimatorController>();
        for (const char* trigger : {"Show", "Hide", "Found", "FastHide"})
            controller->parameters.push_back({trigger, engine::AnimatorControllerParameterType::Trigger});
        engine::AnimatorControllerLayer layer;
        layer.states.push_back({});
        layer.states.back().name = "Idle";
        // Whichever trigger is set, the animator stays in this one state, so a wait for the end of
        // an animation depends on this length alone.
        layer.states.back().length = 0.5f;
        layer.states.back().loop = true;
        controller->layers.push_back(layer);
        auto* asset = runtime->GetResources().Add("Animation/Mole", std::move(controller));
        engine::SceneObject* holder = engine::SceneObject::Create("Challenge");
        // Kept inactive while the moles are added, as the challenge must find its children
        // complete, animators included, when it is enabled.
        holder->SetActive(false);
        challenge = holder->AddComponent<ChallengeWhackAMole>();
        // Milliseconds of level time: at 50 ms a frame a shown mole begins to hide after 20 steps.
        challenge->delayBeforeMoleHide = 1000;
        for (int i = 0; i < 2; ++i) {
            engine::SceneObject* object =
                engine::SceneObject::Create("Mole" + std::to_string(i), holder->GetTransform());
            auto* animator = object->AddComponent<engine::Animator>();
            animator->runtimeAnimatorController = static_cast<engine::AnimatorController*>(asset);
            moles.push_back(object->AddComponent<Mole>());
            moles.back()->myAnimator = animator;
        }
        holder->SetActive(true);
        KTN::GameEventSystem::Events().moleFound.AddListener(
            KTN::Listener::Of([this](engine::Transform* at) { found.push_back(at); }), this);
    }
    // Steps frames, the level clock advancing with them unless held.
    void Step(int frames, bool clockHeld = false) {
        for (int i = 0; i < frames; ++i) {
            // The clock moves first, by 50 ms, so the frame that follows already sees the new
            // time. Holding it lets frames and animations run on while level time stands still.
            if (!clockHeld) LevelClock::levelTime(LevelClock::levelTime() + static_cast<int>(kFrame * 1000));
            runtime->StepFrames(1, kFrame);
        }
    }
    // Counts the catch sounds playing at this moment, not those ever started, so tests compare two
    // readings taken close together.
    int CatchSounds() const {
        int count = 0;
        for (const auto& playing : KTN::SFXSingletonPlayer::Instance()->CurrentlyPlaying())
            count += playing.sfx.Get() == &caughtSound ? 1 : 0;
        return count;
    }
    // A mole can be tapped only when both flags are false. A hidden mole has clicked set as well,
    // and "?" marks the mix of hidden but still tappable, which no test expects.
    static std::string StateOf(const Mole* mole) {
        if (mole->hidden) return mole->clicked ? "hidden" : "?";
        return mole->clicked ? "hiding or caught" : "up";
    }

    ChallengeWhackAMole* challenge = nullptr;
    std::vector<Mole*> moles;
    std::vector<engine::Transform*> found;
    std::unique_ptr<engine::AudioClip> clip;
    KTN::SFX caughtSound;
};

TEST_F(MoleTest, TheChallengeHidesItsMolesWhenEnabled) {
    for (Mole* mole : moles) {
        EXPECT_EQ(mole->parentChallenge, challenge);
        EXPECT_EQ(StateOf(mole), "hidden");
    }
}

// Taps count only while the mole is up; a second tap in the same frame, and taps on a caught, hiding or
// hidden mole, do nothing: no event, no sound.
TEST_F(MoleTest, OnlyAnUpMoleIsCaughtAndOnlyOnce) {
    Mole* mole = moles[0];
    struct Case {
        const char* state;
        void (*reach)(MoleTest&, Mole*);
        size_t found;
    };
    // Each case brings the mole into a state and gives the number of catches expected in all,
    // those made on the way included. The lambdas capture nothing, since they are stored as plain
    // function pointers.
    const std::vector<Case> cases = {
        {"hidden", [](MoleTest&, Mole*) {}, 0},
        {"up", [](MoleTest&, Mole* m) { m->Show(); }, 1},
        {"hiding",
         [](MoleTest&, Mole* m) {
             m->Show();
             m->Hide();
         },
         0},
        {"caught",
         [](MoleTest&, Mole* m) {
             m->Show();
             m->Onclicked();
         },
         1},  // the catch itself
        {"self-hidden",
         [](MoleTest& t, Mole* m) {
             // 25 steps are 1250 ms of level time, past the 1000 ms delay, so the mole has begun
             // to hide without a call to Hide.
             m->Show();
             t.Step(25);
         },
         0},
    };
    for (const Case& c : cases) {
        // Puts the mole back to hidden, so that a case does not start from the state the previous
        // one left.
        mole->FastHide();
        found.clear();
        c.reach(*this, mole);
        // Sounds of earlier cases may still be playing, so a difference is taken. A catch made by
        // reach itself is subtracted again: with two sounds playing and one entry in found this is
        // 1, and 2 - 1 later gives the one sound expected.
        const int soundsBefore = CatchSounds() - static_cast<int>(found.size());
        mole->Onclicked();
        mole->Onclicked();  // the same frame
        EXPECT_EQ(found.size(), c.found) << c.state;
        EXPECT_EQ(CatchSounds() - soundsBefore, static_cast<int>(c.found))
            << c.state << ": one sound a catch";
        if (!found.empty()) {
            EXPECT_EQ(found.front(), mole->GetTransform()) << c.state;
        }
    }
}

TEST_F(MoleTest, TheSelfHideRunsOnLevelTimeAndTheEndOfItsAnimationHidesIt) {
    Mole* mole = moles[0];
    mole->Show();
    // 40 frames are 2 s, twice the delay, but no level time passes, so the mole must stay up.
    Step(40, true);
    EXPECT_EQ(StateOf(mole), "up") << "the level clock is held";
    // 19 steps give 950 ms, just short of the delay; the next two reach 1050 ms and start the
    // hiding.
    Step(19);
    EXPECT_EQ(StateOf(mole), "up");
    Step(2);
    EXPECT_EQ(StateOf(mole), "hiding or caught") << "1 s of level time";
    // 0.55 s, just over the 0.5 s animation at whose end the mole counts as hidden.
    Step(11);
    EXPECT_EQ(StateOf(mole), "hidden") << "0.5 s of animation later";
}

TEST_F(MoleTest, ShowCancelsAPendingEndOfAnimationWait) {
    Mole* mole = moles[0];
    mole->Show();
    mole->Hide();
    Step(2);
    mole->Show();
    // The wait begun by Hide would have ended 0.5 s after it, within these 0.75 s. The level time
    // since the first Show is 850 ms, so the self-hide cannot interfere either.
    Step(15);
    EXPECT_EQ(StateOf(mole), "up") << "the earlier wait never hides it";
}

// After FastHide the self-hide still runs and tells the challenge; an ended challenge ignores it, an
// active one shows another mole.
TEST_F(MoleTest, AFastHiddenMoleStillHidesByItselfAndTellsTheChallenge) {
    challenge->StartChallenge();
    Step(2);  // one mole shown a frame
    EXPECT_EQ(StateOf(moles[0]), "up");
    EXPECT_EQ(StateOf(moles[1]), "up") << "two moles kept up";
    challenge->EndChallenge();
    EXPECT_EQ(StateOf(moles[0]), "hidden");
    // 1750 ms cover the 1000 ms delay and the 0.5 s animation of the self-hide that is still
    // pending, so the challenge has been told before the check.
    Step(35);
    EXPECT_EQ(StateOf(moles[0]), "hidden") << "told while inactive: nothing shown";
    EXPECT_EQ(StateOf(moles[1]), "hidden");

    challenge->StartChallenge();
    Step(2);
    // With the other mole still up, this is the only one the challenge can show to have two up
    // again, and one frame is enough for it.
    moles[1]->FastHide();
    Step(1);
    EXPECT_EQ(StateOf(moles[1]), "up") << "the challenge shows the hidden one again";
}

}  // namespace
