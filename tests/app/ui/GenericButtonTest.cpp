/*
 * Presses generic buttons in different states and compares the sound that starts with the expected
 * one. The fixture fills the game parameters with a click and a locked sound, and each press
 * builds a new button, sends it a pointer-down and reads the newest entry of the sound player.
 * Sounds are told apart by address, so the SFX objects have to stay in place in the fixture.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/data/GameParameters.h"
#include "app/ui/GenericButton.h"
#include "engine/AudioClip.h"
#include "engine/Button.h"
#include "engine/SceneObject.h"
#include "framework/AudioTestFixture.h"
#include "framework/SFX.h"
#include "framework/SFXSingletonPlayer.h"

namespace {

// The game parameters' click sounds on their own mixer group, and an audio manager to play them.
class GenericButtonTest : public audiotest::AudioFixture {
protected:
    GenericButtonTest() {
        WriteContent("Resources/Parameters/GameParameters.asset.json",
                     R"({"type": "GameParameters", "fields": {}})");
    }
    void SetUp() override {
        AudioFixture::SetUp();
        MakeAudioManager(8);
        GameParameters* parameters = GameParameters::Instance();
        ASSERT_NE(parameters, nullptr);
        parameters->worldMapAMG = mixer.AddGroup("WorldMap");
        parameters->genericButtonClickedSFX = Sound(click, "Click");
        parameters->CommonLockedClickSFX = Sound(locked, "Locked");
        Sound(own, "Own");
    }
    // Gives the effect one clip of its own and returns its address, ready to be assigned to a
    // parameter. The effect holds a plain pointer to the clip, and the clips vector owns it.
    KTN::SFX* Sound(KTN::SFX& sfx, const char* name) {
        clips.push_back(std::make_unique<engine::AudioClip>(name, 1.0f));
        sfx.sounds.push_back({clips.back().get(), 1.0f, 1.0f, true});
        return &sfx;
    }
    // The button pressed once; what it played, none when nothing.
    KTN::SFX* Press(bool interactable, KTN::SFX* lockedSfx, KTN::SFX* overrideSfx) {
        // The player is shared between presses, so without this a sound left from the previous
        // press could be taken for the result of this one.
        KTN::SFXSingletonPlayer::Instance()->StopAll();
        auto* object = engine::SceneObject::Create("Button");
        object->AddComponent<engine::Button>()->interactable = interactable;
        auto* feedback = object->AddComponent<MorvaneGenericButton>();
        feedback->lockedSfx = lockedSfx;
        feedback->overrideGenericSFX = overrideSfx;
        runtime->Step(0.02f);
        engine::PointerEventData data;
        feedback->OnPointerDown(data);
        const auto& playing = KTN::SFXSingletonPlayer::Instance()->CurrentlyPlaying();
        if (playing.empty()) return nullptr;
        EXPECT_EQ(playing.back().audioSource->outputAudioMixerGroup.Get(),
                  GameParameters::Instance()->worldMapAMG);
        return playing.back().sfx.Get();
    }

    KTN::SFX click, locked, own;
    std::vector<std::unique_ptr<engine::AudioClip>> clips;
};

}  // namespace

TEST_F(GenericButtonTest, PressPlaysTheClickOrTheLockedSoundOnTheWorldMapGroup) {
    EXPECT_EQ(Press(true, nullptr, nullptr), &click);
    EXPECT_EQ(Press(true, nullptr, &own), &own);
    // The override replaces the click of a usable button only; here it is set and the common
    // locked sound still plays.
    EXPECT_EQ(Press(false, nullptr, &own), &locked) << "a locked button without its own sound";
    EXPECT_EQ(Press(false, &own, nullptr), &own);
}
