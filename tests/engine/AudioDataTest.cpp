/*
 * Writes a clip, a mixer and a scene as JSON files and checks that they load as linked objects.
 * SetUp puts the files in place before a test builds its Runtime on the content folder. One test
 * follows the references from the scene's source to its clip and mixer group, and the other asks
 * for parts that do not exist.
 */
#include <gtest/gtest.h>

#include "TempContentFixture.h"
#include "engine/AudioClip.h"
#include "engine/AudioMixer.h"
#include "engine/AudioSource.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneFile.h"
#include "engine/SceneManager.h"
#include "engine/TypeRegistry.h"

using namespace engine;

namespace {

class AudioDataTest : public TempContentFixture {
protected:
    void SetUp() override {
        TempContentFixture::SetUp();
        Write("Resources/Audio/Theme.asset.json", R"({"type": "AudioClip", "fields": {"length": 12.5}})");
        // Music names no parent and so hangs from Master; Jingles names Music, which makes its
        // path Master/Music/Jingles.
        Write("Resources/Audio/Mixer.asset.json", R"({"type": "AudioMixer", "fields": {
            "parameters": [{"name": "GlobalMusicVolume", "value": -6}],
            "groups": [{"name": "Music"}, {"name": "Jingles", "parent": "Music"}],
            "snapshots": [{"name": "Paused", "targets": [{"name": "GlobalMusicVolume", "value": -20}]}]}})");
        Write("Scenes/Audio.scene.json", R"({"objects": [{"id": 1, "name": "Speaker", "components": [
            {"id": 2, "type": "AudioSource", "fields": {"clip": {"asset": "Audio/Theme"},
             "outputAudioMixerGroup": {"asset": "Audio/Mixer/Jingles"}, "loop": true, "volume": 0.5}}]}]})");
    }
};

TEST_F(AudioDataTest, MixerClipAndSourceLoadFromFiles) {
    Runtime runtime(content);
    auto* mixer = runtime.GetResources().Load<AudioMixer>("Audio/Mixer");
    ASSERT_NE(mixer, nullptr);
    float music = 0.0f;
    // The variable starts at 0, so the -6 must come from the call. Loading stores the snapshot's
    // -20 as a target without applying it.
    EXPECT_TRUE(mixer->GetFloat("GlobalMusicVolume", music));
    EXPECT_FLOAT_EQ(music, -6.0f);
    ASSERT_NE(mixer->FindSnapshot("Paused"), nullptr);
    EXPECT_FLOAT_EQ(mixer->FindSnapshot("Paused")->Targets().at("GlobalMusicVolume"), -20.0f);

    // LoadScene takes an index into the build list, so the list must be set first.
    runtime.Scenes().SetBuildList({"Scenes/Audio"});
    runtime.Scenes().LoadScene(0);
    SceneObject* speaker = runtime.FindObject("Speaker");
    ASSERT_NE(speaker, nullptr);
    auto* source = speaker->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(source->clip);
    EXPECT_FLOAT_EQ(source->clip->length, 12.5f);
    ASSERT_TRUE(source->outputAudioMixerGroup);
    // A group is named inside its mixer's path, and the mixer is the one loaded above.
    EXPECT_EQ(source->outputAudioMixerGroup->Path(), "Master/Music/Jingles");
    EXPECT_EQ(source->outputAudioMixerGroup->GetAudioMixer(), mixer);
    EXPECT_TRUE(source->loop);
    EXPECT_FLOAT_EQ(source->volume, 0.5f);
}

TEST_F(AudioDataTest, MissingPartOfAnAssetIsNone) {
    Runtime runtime(content);
    // The mixer exists but has no such group, and a clip has no parts at all; both give null.
    EXPECT_EQ(runtime.GetResources().LoadAsset("Audio/Mixer/Nothing"), nullptr);
    EXPECT_EQ(runtime.GetResources().LoadAsset("Audio/Theme/Anything"), nullptr);
}

}  // namespace
