/*
 * Plays sound effects through the per-object and the scene-wide player and checks the pooled audio
 * sources they take and give back. Time moves only when a test steps the runtime, in
 * quarter-second frames against clips of one second, so four frames make one playback. The fixture
 * prepares an audio manager, a one-shot effect and a looping effect with two sounds. A separate
 * test without the fixture loads effect and music assets from JSON.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "AudioTestFixture.h"
#include "engine/AudioClip.h"
#include "engine/AudioSystem.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"
#include "framework/AudioSourcePool.h"
#include "framework/FrameworkTypes.h"
#include "framework/Music.h"
#include "framework/MusicManager.h"
#include "framework/SFX.h"
#include "framework/SFXAbstractPlayer.h"
#include "framework/SFXSingletonPlayer.h"

using engine::LogCapture;
using engine::LogType;
using KTN::SFX;
using KTN::SFXSingletonPlayer;

namespace {

// A quarter is exact in binary floating point, so four frames add up to exactly 1.0 and the frame
// on which a clip ends is certain.
constexpr float kFrame = 0.25f;

void AddSound(SFX& sfx, engine::AudioClip* clip, float volume = 1.0f, float pitch = 1.0f) {
    sfx.sounds.push_back({clip, volume, pitch, true});
}

class SFXPlayerTest : public audiotest::AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        manager = MakeAudioManager(4);
        click.SetName("Click");
        AddSound(click, &second);
        // Two different clips, so a new pick between repetitions can be seen from the clip name.
        loop.SetName("Loop");
        loop.loop = true;
        AddSound(loop, &second);
        AddSound(loop, &other);
    }
    void TearDown() override { AudioFixture::TearDown(); }
    std::vector<engine::AudioSystem::Sound> Playing() { return engine::AudioSystem::Current().Playing(); }
    // Sources currently taken from the pool; zero means that all have been returned.
    int ActiveSources() { return manager->audioSourcePool->ActiveObjects(); }

    KTN::AudioManager* manager = nullptr;
    // Clips and effects are members and not locals of a test, so they still exist while TearDown
    // runs.
    engine::AudioClip second{"Second", 1.0f};
    engine::AudioClip other{"Other", 1.0f};
    SFX click;
    SFX loop;
};

TEST_F(SFXPlayerTest, VolumeAndPitchAreClampedAfterTheGlobalFactorsAndOffsets) {
    struct Case {
        const char* name;
        float volume, globalVolume, pitch, globalPitch, offset;
        float expectedVolume, expectedPitch;
    };
    // The factor is applied first, then the offset, then the clamp. 0.8 * 1.5 = 1.2 becomes 1, and
    // 4 * 3 = 12 becomes 10. With offsets, 0.5 * 0.5 + 0.25 = 0.5 for the volume and 1 * 0.5 +
    // 0.25 = 0.75 for the pitch. In the last row 0.1 - 0.5 = -0.4 ends at the lower limits, 0 and
    // 0.05.
    const Case cases[] = {
        {"volume clamped to 1", 0.8f, 1.5f, 1.0f, 1.0f, 0.0f, 1.0f, 1.0f},
        {"pitch clamped to 0.05", 1.0f, 1.0f, 0.01f, 1.0f, 0.0f, 1.0f, 0.05f},
        {"pitch clamped to 10", 1.0f, 1.0f, 4.0f, 3.0f, 0.0f, 1.0f, 10.0f},
        {"offsets added", 0.5f, 0.5f, 1.0f, 0.5f, 0.25f, 0.5f, 0.75f},
        {"negative offset clamps to 0", 0.1f, 1.0f, 0.1f, 1.0f, -0.5f, 0.0f, 0.05f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SFX sfx;
        AddSound(sfx, &second, c.volume, c.pitch);
        sfx.globalVolume = c.globalVolume;
        sfx.globalPitch = c.globalPitch;
        sfx.randomizeVolume = sfx.randomizePitch = c.offset != 0.0f;
        // Start and end are equal, so the random draw has just one possible result and the
        // expected values are exact.
        sfx.randomVolumeRange = sfx.randomPitchRange = KTN::Core::MinMaxRange(c.offset, c.offset);
        EXPECT_FLOAT_EQ(sfx.GetVolume(0), c.expectedVolume);
        EXPECT_FLOAT_EQ(sfx.GetPitch(0), c.expectedPitch);
    }
}

TEST_F(SFXPlayerTest, OneSoundIsAlwaysPickedAndSeveralAreAllDrawn) {
    for (int i = 0; i < 20; ++i) EXPECT_EQ(click.GetSoundIndex(), 0);
    EXPECT_TRUE(click.onlyOneSound);
    SFX three;
    for (int i = 0; i < 3; ++i) AddSound(three, &second);
    std::set<int> seen;
    // With even draws, missing one of three sounds in 200 tries is practically impossible, so the
    // random pick doesn't make the test unstable.
    for (int i = 0; i < 200; ++i) seen.insert(three.GetSoundIndex());
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    EXPECT_FALSE(three.onlyOneSound);
}

TEST_F(SFXPlayerTest, PlayHoldsAPooledSourceForTheClipLengthOfGameTime) {
    click.panStereo = -0.5f;
    click.sounds[0].volume = 0.5f;
    SFXSingletonPlayer::StaticPlay(&click, sfxGroup);
    SFXSingletonPlayer* player = SFXSingletonPlayer::Instance();
    ASSERT_EQ(player->CurrentlyPlaying().size(), 1u);
    engine::AudioSource* source = player->CurrentlyPlaying()[0].audioSource.Get();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->clip.Get(), &second);
    EXPECT_EQ(source->outputAudioMixerGroup.Get(), sfxGroup);
    EXPECT_FLOAT_EQ(source->volume, 0.5f);
    EXPECT_FLOAT_EQ(source->panStereo, -0.5f);

    // Three frames are 0.75 s and the clip still holds its source; the fourth reaches 1 s and
    // gives it back.
    runtime->StepFrames(3, kFrame);
    EXPECT_EQ(ActiveSources(), 1);
    runtime->Step(kFrame);
    EXPECT_EQ(ActiveSources(), 0);
    EXPECT_TRUE(player->CurrentlyPlaying().empty());

    // Missing effect or group: nothing plays.
    SFXSingletonPlayer::StaticPlay(nullptr, sfxGroup);
    SFXSingletonPlayer::StaticPlay(&click, nullptr);
    EXPECT_EQ(ActiveSources(), 0);
}

TEST_F(SFXPlayerTest, PlayNoOverlapStopsEveryPlayFirst) {
    auto* player = engine::SceneObject::Create("Buttons")->AddComponent<KTN::SFXPlayer>();
    player->audioMixerGroup = sfxGroup;
    player->Play(&click);
    player->Play(&loop);
    EXPECT_EQ(ActiveSources(), 2);
    // The looping effect is stopped too, although another effect is being played: one source
    // remains, and it belongs to click.
    player->PlayNoOverlap(&click);
    EXPECT_EQ(ActiveSources(), 1);
    ASSERT_EQ(player->CurrentlyPlaying().size(), 1u);
    EXPECT_EQ(player->CurrentlyPlaying()[0].sfx.Get(), &click);
    // Two seconds: click ends after the first, while a loop that had survived would still hold a
    // source at the end.
    runtime->StepFrames(8, kFrame);  // the stopped loop does not come back
    EXPECT_EQ(ActiveSources(), 0);
}

TEST_F(SFXPlayerTest, LoopingEffectRepicksEachRepetitionUntilStopped) {
    SFXSingletonPlayer::StaticPlay(&loop, sfxGroup);
    // at(0) throws if nothing is playing, which fails the test instead of reading past the end.
    engine::AudioSource* source = SFXSingletonPlayer::Instance()->CurrentlyPlaying().at(0).audioSource.Get();
    std::set<std::string> clips;
    // Each round steps exactly one clip length. The source stays the same while its clip may
    // change, and twelve picks make it very likely that both clips turn up.
    for (int repetition = 0; repetition < 12; ++repetition) {
        runtime->StepFrames(4, kFrame);
        ASSERT_TRUE(source->IsPlaying());
        clips.insert(source->clip->GetName());
    }
    EXPECT_EQ(clips, (std::set<std::string>{"Second", "Other"}));
    EXPECT_EQ(ActiveSources(), 1);

    SFXSingletonPlayer::StaticStop(&loop);
    // Stopping returns the source at once, without a frame in between.
    EXPECT_EQ(ActiveSources(), 0);
    EXPECT_TRUE(SFXSingletonPlayer::Instance()->CurrentlyPlaying().empty());
    runtime->StepFrames(8, kFrame);
    EXPECT_TRUE(Playing().empty());
}

TEST_F(SFXPlayerTest, SetVolumeChangesOnlyTheNewerPlayAndDisablingSilencesAll) {
    SFXSingletonPlayer::StaticPlay(&click, sfxGroup);
    SFXSingletonPlayer::StaticPlay(&click, sfxGroup);
    SFXSingletonPlayer* player = SFXSingletonPlayer::Instance();
    // Both plays are of the same effect, so the effect alone doesn't identify one. The list is in
    // play order, and the change goes to the last entry, index 1.
    player->SetVolume(&click, 0.2f);
    player->SetPitch(&click, 1.5f);
    EXPECT_FLOAT_EQ(player->CurrentlyPlaying()[0].audioSource->volume, 1.0f);
    EXPECT_FLOAT_EQ(player->CurrentlyPlaying()[1].audioSource->volume, 0.2f);
    EXPECT_FLOAT_EQ(player->CurrentlyPlaying()[0].audioSource->pitch, 1.0f);
    EXPECT_FLOAT_EQ(player->CurrentlyPlaying()[1].audioSource->pitch, 1.5f);

    // Disabling the player ends its plays immediately; no step is needed here either.
    player->SetEnabled(false);
    EXPECT_EQ(ActiveSources(), 0);
    EXPECT_TRUE(player->CurrentlyPlaying().empty());
}

TEST_F(SFXPlayerTest, SecondSceneWidePlayerReportsItselfAndTheFirstStaysInUse) {
    SFXSingletonPlayer* first = SFXSingletonPlayer::Instance();
    ASSERT_NE(first, nullptr);
    // No player was added by hand, so Instance() created this one, on an object that bears the
    // type's name.
    EXPECT_EQ(first->GetSceneObject()->GetName(), "SFXSingletonPlayer");
    // Capturing starts after the first player exists, so the single error counted comes from the
    // extra one.
    LogCapture log;
    engine::SceneObject::Create("Extra")->AddComponent<SFXSingletonPlayer>();
    EXPECT_EQ(log.Count(LogType::Error, "Multiple instances of SFXSingletonPlayer!"), 1);
    EXPECT_EQ(SFXSingletonPlayer::Instance(), first);
    SFXSingletonPlayer::StaticPlay(&click, sfxGroup);
    EXPECT_EQ(first->CurrentlyPlaying().size(), 1u);
}

TEST_F(SFXPlayerTest, NoPlayerIsMadeOnceTheApplicationQuits) {
    engine::DestroyImmediate(SFXSingletonPlayer::Instance()->GetSceneObject());
    EXPECT_FALSE(SFXSingletonPlayer::HasInstance());
    // A replacement is added by hand while the application still runs. After quitting, Instance()
    // makes no new player, so without this one the later call would have nothing to destroy.
    engine::SceneObject::Create("Late")->AddComponent<SFXSingletonPlayer>();
    runtime->Quit();
    EXPECT_TRUE(SFXSingletonPlayer::applicationQuitting());
    engine::DestroyImmediate(SFXSingletonPlayer::Instance()->GetSceneObject());
    // The last player is gone and the quit flag is set, so Instance() answers nullptr where it
    // would otherwise create one.
    EXPECT_EQ(SFXSingletonPlayer::Instance(), nullptr);
    SFXSingletonPlayer::StaticPlay(&click, sfxGroup);  // skipped, no crash
    EXPECT_EQ(ActiveSources(), 0);
}

TEST_F(SFXPlayerTest, EffectsAreLoggedWhileMusicDebugSoundsIsOn) {
    auto* music = engine::SceneObject::Create("Music")->AddComponent<KTN::MusicManager>();
    LogCapture log;
    SFXSingletonPlayer::StaticPlay(&click, sfxGroup);
    // A music manager is present but its flag is still off, so the first play leaves no trace in
    // the log. Once the flag is on, the trace is written at error level and names the effect.
    EXPECT_EQ(log.Count(LogType::Error, "StaticPlay"), 0);
    music->DebugSounds = true;
    SFXSingletonPlayer::StaticPlay(&click, sfxGroup);
    EXPECT_EQ(log.Count(LogType::Error, "StaticPlay Click"), 1);
}

TEST_F(SFXPlayerTest, EffectWithoutSoundsIsReportedAndSkipped) {
    SFX empty;
    empty.SetName("Empty");
    LogCapture log;
    // The effect is valid but its sound list is empty; it is reported once and no source is taken
    // from the pool.
    SFXSingletonPlayer::StaticPlay(&empty, sfxGroup);
    EXPECT_EQ(log.Count(LogType::Error, "SFX 'Empty' has no sound to play"), 1);
    EXPECT_EQ(ActiveSources(), 0);
}

}  // namespace

namespace {

// Runs without the fixture, so it registers the framework types itself before creating its own
// runtime and loading from it.
TEST(AudioAssets, EffectAndMusicLoadTheirFieldsFromJson) {
    KTN::RegisterFrameworkTypes(engine::TypeRegistry::Global());
    // lexically_normal resolves the ".." in the text alone, without looking at the disk:
    // "tests/data/../framework/fixtures" becomes "tests/framework/fixtures".
    engine::Runtime runtime{
        (std::filesystem::path(TEST_FIXTURE_DIR) / ".." / "framework" / "fixtures").lexically_normal()};
    auto* click = runtime.GetResources().Load<SFX>("Audio/Click");
    ASSERT_NE(click, nullptr);
    // An ASSERT, because the checks below index both sounds and must not run on a shorter list.
    ASSERT_EQ(click->sounds.size(), 2u);
    EXPECT_FLOAT_EQ(click->sounds[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(click->sounds[0].pitch, 2.0f);
    EXPECT_FLOAT_EQ(click->sounds[1].volume, 1.0f);  // a sound added without values plays at full volume
    EXPECT_FLOAT_EQ(click->globalVolume, 0.8f);
    EXPECT_TRUE(click->randomizeVolume);
    EXPECT_FLOAT_EQ(click->randomVolumeRange.rangeStart, -0.1f);
    EXPECT_FLOAT_EQ(click->randomPitchRange.rangeEnd, 1.5f);
    EXPECT_FLOAT_EQ(click->panStereo, -1.0f);
    EXPECT_TRUE(click->loop);

    auto* theme = runtime.GetResources().Load<KTN::Music>("Audio/Theme");
    ASSERT_NE(theme, nullptr);
    EXPECT_TRUE(theme->loop);
    EXPECT_FLOAT_EQ(theme->volume, 0.6f);
    EXPECT_FLOAT_EQ(theme->pitch, 1.1f);
    EXPECT_FLOAT_EQ(theme->panStereo, 0.25f);
}

}  // namespace
