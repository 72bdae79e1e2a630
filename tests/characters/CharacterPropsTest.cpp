/*
 * Checks how a character takes, shows, hands over and gives up animation props. The tests build
 * settings, pass them to AddProp, ReleaseProp or DropProp, then read the result back from the hand
 * transforms, the character's props list and the luggageRun flag of its animator. Frames are
 * stepped where an outcome needs time to pass, as with a destroyed or timed prop. The last test
 * leaves the characters out and asks the props manager directly.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "characters/GuestFixture.h"
#include "engine/Log.h"
#include "story/AnimationProp.h"
#include "story/AnimationsPropsManager.h"

namespace {

using CharacterProps = GuestTest;

// Whether two rotations turn alike (q and -q are the same rotation).
bool SameRotation(const glm::quat& a, const glm::vec3& eulerDegrees) {
    // For unit quaternions the dot product is the cosine of half the angle between them, and its
    // absolute value makes both signs count as equal. The tolerance is on that cosine: 1 - 1e-6
    // lets through about 0.16 degrees of difference.
    return std::abs(glm::dot(a, glm::quat(glm::radians(eulerDegrees)))) > 1.0f - 1e-6f;
}

// Looks at the hand's first child alone. A null or empty hand gives null, so a test can assert on
// the result before it reads the prop.
AnimationProp* PropOf(engine::Transform* hand) {
    return hand && hand->ChildCount() > 0 ? hand->GetChild(0)->GetSceneObject()->GetComponent<AnimationProp>()
                                          : nullptr;
}

TEST_F(CharacterProps, AddParentsThePropToTheNamedHandAndEveryReleaseClearsLuggageRun) {
    AnimationPropsSettings tray = Prop("Tray");
    tray.rightHand = true;
    tray.lockOnCharacter = true;
    tray.propScale = {2.0f, 2.0f, 2.0f};
    tray.propRotation = {0.0f, 90.0f, 0.0f};
    guest->AddProp(tray);
    EXPECT_TRUE(LuggageRun());
    AnimationProp* held = PropOf(guest->rightHand.Get());
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->carrier.Get(), guest);
    EXPECT_TRUE(held->locked);
    EXPECT_EQ(held->template_, tray.propTemplate);
    engine::Transform* heldTransform = held->GetTransform();
    EXPECT_EQ(heldTransform->GetPosition(), guest->rightHand->GetPosition());
    EXPECT_EQ(heldTransform->localScale, glm::vec3(2.0f));
    EXPECT_TRUE(SameRotation(heldTransform->localRotation, {0.0f, 90.0f, 0.0f}));
    EXPECT_TRUE(guest->HaveProp());

    // The left hand, and the character itself for a hand it lacks.
    AnimationPropsSettings phone = Prop("Phone");
    // These settings name no hand, and the prop lands in the left one; the tray above had to ask
    // for the right.
    guest->AddProp(phone);
    EXPECT_NE(PropOf(guest->leftHand.Get()), nullptr);
    guest->leftHand = nullptr;
    // Same template as the first phone but another id, so the release further down can show which
    // of the two it picks.
    guest->AddProp(Prop("Phone", "phone2"));
    EXPECT_EQ(guest->props->back()->GetTransform()->GetParent(), guest->GetTransform());

    // Releasing a prop it does not carry still clears the flag; the last carried of a template goes.
    guest->AnimatorSetBool("luggageRun", true);
    guest->ReleaseProp(Prop("Suitcase"), glm::vec3(0.0f), false);
    EXPECT_FALSE(LuggageRun());
    // Still the tray and both phones: a template that is not carried removes nothing.
    EXPECT_EQ(guest->props->size(), 3u);
    guest->AnimatorSetBool("luggageRun", true);
    guest->ReleaseProp(phone, glm::vec3(0.0f), false);
    EXPECT_FALSE(LuggageRun());
    ASSERT_EQ(guest->props->size(), 2u);
    // The settings released were those of the first phone, yet "phone2" left. The match is by
    // template, searched from the newest end, and not by id.
    EXPECT_EQ(guest->props->back()->id, "Phone") << "the newest phone left first";

    // A character that never had a props list keeps the flag.
    Character* other = MakeGuest("Other");
    other->AnimatorSetBool("luggageRun", true);
    other->ReleaseProp(tray, glm::vec3(0.0f), true);
    EXPECT_TRUE(other->GetAnimator()->GetBool("luggageRun"));
    EXPECT_FALSE(other->HaveProp());
}

TEST_F(CharacterProps, ReleaseDestroysThePropUnlessItsSettingsKeepItAndItIsNotARemoval) {
    struct Case {
        bool keepInSceneAfterRelease, remove, destroyed;
    };
    const glm::vec3 shift{0.0f, 0.0f, 1.0f};
    // The prop survives in one combination: its settings keep it and the call is not a removal.
    // The third case shows that remove wins over keep.
    for (const Case& c : {Case{false, false, true}, Case{true, false, false}, Case{true, true, true}}) {
        SCOPED_TRACE(testing::Message() << "keep " << c.keepInSceneAfterRelease << ", remove " << c.remove);
        AnimationPropsSettings luggage = guest->LuggageProp;
        luggage.keepInSceneAfterRelease = c.keepInSceneAfterRelease;
        // DropProp takes no settings, so the changed copy is stored on the guest as well as handed
        // to AddProp.
        guest->LuggageProp = luggage;
        guest->AddProp(luggage);
        // Held through a Ref because the prop may be destroyed below; the Ref then tests as null,
        // where a raw pointer would dangle.
        engine::Ref<AnimationProp> prop = guest->props->back();
        const glm::vec3 handPosition = guest->rightHand->GetPosition();
        guest->DropProp(shift, c.remove);
        runtime->StepFrames(1, kFrame);
        EXPECT_FALSE(guest->HaveProp());
        EXPECT_EQ(!prop, c.destroyed);
        if (c.destroyed) continue;
        engine::Transform* dropped = prop->GetTransform();
        EXPECT_EQ(dropped->GetParent(), nullptr);
        EXPECT_EQ(prop->carrier.Get(), nullptr);
        // The prop has no parent any more, so its world position must be the hand's position plus
        // the shift, here one unit along z.
        EXPECT_NEAR(glm::distance(dropped->GetPosition(), handPosition + shift), 0.0f, 1e-5f);
        EXPECT_TRUE(SameRotation(dropped->GetRotation(), {0.0f, 180.0f, 0.0f}));
        EXPECT_EQ(dropped->localScale, glm::vec3(1.1f));
    }
}

TEST_F(CharacterProps, AnExistingPropChangesHandsAndOneTheCharacterShouldHaveIsNeverMade) {
    AnimationPropsSettings tray = Prop("Tray", "sharedTray");
    guest->AddProp(tray);
    AnimationProp* first = guest->props->back().Get();

    Character* waiter = MakeGuest("Waiter");
    // The id is still "sharedTray", which lets the waiter's request find the guest's tray and take
    // it instead of making a second one.
    tray.pickupExistingOne = true;
    waiter->AddProp(tray);
    EXPECT_EQ(waiter->props->back().Get(), first);
    EXPECT_EQ(first->carrier.Get(), waiter);
    EXPECT_FALSE(guest->HaveProp());

    // Without a carried one nothing is attached (the flag is still set); with one it is re-parented.
    Character* other = MakeGuest("Other");
    AnimationPropsSettings own = Prop("Phone");
    own.characterShouldHaveIt = true;
    other->AddProp(own);
    EXPECT_FALSE(other->HaveProp());
    EXPECT_TRUE(other->GetAnimator()->GetBool("luggageRun"));
    tray.characterShouldHaveIt = true;
    tray.rightHand = true;
    // The waiter already carries this tray in its left hand. The call moves that same object to
    // the right hand, and the list must stay at one entry.
    waiter->AddProp(tray);
    ASSERT_EQ(waiter->props->size(), 1u);
    EXPECT_EQ(PropOf(waiter->rightHand.Get()), first);
}

TEST_F(CharacterProps, ATimedPropShowsAndGoesOnTheLevelClock) {
    RunLevelClock();
    struct Case {
        int show, release;
        int shownAt, releasedAt;  // level milliseconds; -1: never
    };
    const Case cases[] = {
        {100, 300, 100, 300},
        {0, 200, 0, 200},
        {200, 0, 200, -1},
        {200, 60, 200, 220},  // a release before the show time goes at the next check after showing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "show " << c.show << ", release " << c.release);
        AnimationPropsSettings phone = Prop("Phone");
        phone.propShowTime = c.show;
        phone.propReleaseTime = c.release;
        const int start = LevelScheduler::levelTime();
        guest->AddProp(phone);
        // The flag is set by AddProp itself, even when the prop is due to appear later.
        EXPECT_TRUE(LuggageRun());
        // A show time of 0 attaches the prop inside AddProp, before a frame has run, so that case
        // counts as shown at 0.
        int shownAt = guest->HaveProp() ? 0 : -1, releasedAt = -1;
        // 400 ms lies beyond the latest expected release at 300, so a releasedAt still at -1 means
        // that the prop stayed.
        while (LevelScheduler::levelTime() - start < 400) {
            runtime->StepFrames(1, kFrame);
            const int now = LevelScheduler::levelTime() - start;
            if (shownAt < 0 && guest->HaveProp()) shownAt = now;
            if (shownAt >= 0 && releasedAt < 0 && !guest->HaveProp()) releasedAt = now;
        }
        EXPECT_EQ(shownAt, c.shownAt);
        EXPECT_EQ(releasedAt, c.releasedAt);
        // The case with release time 0 still holds its phone here; without this removal the next
        // case would start with a prop in hand.
        guest->ReleaseProp(phone, glm::vec3(0.0f), true);
    }
}

TEST_F(CharacterProps, TheManagerReusesLivePropsByIdAndLeavesUnlistedOnesAlone) {
    const AnimationPropsSettings tray = Prop("Tray", "tray");
    AnimationProp* made = AnimationsPropsManager::GetProp(tray, true);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->id, "tray");
    EXPECT_EQ(AnimationsPropsManager::GetProp(tray, true), made);
    // With false as the second argument a new prop is made, although a live one already has this
    // id.
    AnimationProp* another = AnimationsPropsManager::GetProp(tray, false);
    EXPECT_NE(another, made);

    // Built without the manager, so the manager does not list it. Its release must neither unlock
    // nor destroy it.
    auto* stray = engine::SceneObject::Create("Stray")->AddComponent<AnimationProp>();
    stray->id = "stray";
    stray->locked = true;
    AnimationsPropsManager::ReleaseProp(stray, glm::vec3(0.0f));
    runtime->StepFrames(1, kFrame);
    EXPECT_TRUE(stray->IsAlive());
    EXPECT_TRUE(stray->locked);

    // Without a template nothing is made.
    engine::LogCapture capture;
    EXPECT_EQ(AnimationsPropsManager::GetProp(AnimationPropsSettings{}, false), nullptr);
    EXPECT_EQ(capture.Count(engine::LogType::Error, "has no template"), 1);
}

}  // namespace
