/*
 * Chooses which sound of an effect to play and works out its final volume and pitch. A caller
 * draws an index with GetSoundIndex and passes that same index to the other getters, or lets
 * GetSound do both. The Describe methods hand the fields to a visitor by name.
 */
#include "framework/SFX.h"

#include <algorithm>

#include "engine/FieldVisitor.h"

namespace KTN {

namespace {

// Writes the range as a nested record; when the visitor does not open the record, the range keeps
// its values and EndRecord is not called.
void DescribeRange(engine::FieldVisitor& v, std::string_view name, Core::MinMaxRange& range) {
    if (!v.BeginRecord(name)) return;
    v.Field("rangeStart", range.rangeStart);
    v.Field("rangeEnd", range.rangeEnd);
    v.EndRecord();
}

}  // namespace

void SFX::Sound::ReInitValues() {
    volume = 1.0f;
    pitch = 1.0f;
    initialized = true;
}

void SFX::Sound::Describe(engine::FieldVisitor& v) {
    v.Field("clip", clip);
    v.Field("volume", volume);
    v.Field("pitch", pitch);
    v.Field("initialized", initialized);
}

void SFX::Describe(engine::FieldVisitor& v) {
    Asset::Describe(v);
    v.Field("sounds", sounds);
    v.Field("globalVolume", globalVolume);
    v.Field("randomizeVolume", randomizeVolume);
    DescribeRange(v, "randomVolumeRange", randomVolumeRange);
    v.Field("globalPitch", globalPitch);
    v.Field("randomizePitch", randomizePitch);
    DescribeRange(v, "randomPitchRange", randomPitchRange);
    v.Field("panStereo", panStereo);
    v.Field("loop", loop);
}

int SFX::GetSoundIndex() {
    if (sounds.size() == 1) {
        onlyOneSound = true;
        return 0;
    }
    return Core::MinMaxRangeInt(0, static_cast<int>(sounds.size())).Value();
}

// The index must be below the number of sounds: at() throws std::out_of_range otherwise, here and
// in GetVolume and GetPitch.
engine::AudioClip* SFX::GetAudioClip(int soundIndex) const {
    return sounds.at(soundIndex).clip.Get();
}

float SFX::GetVolume(int soundIndex) const {
    float volume = sounds.at(soundIndex).volume * globalVolume;
    // The offset is added after the multiplication, so globalVolume does not scale it: 0.8 × 0.5
    // with an offset of 0.7 gives 1.1, clamped to 1.
    if (randomizeVolume) volume += randomVolumeRange.Value();
    return std::clamp(volume, 0.0f, 1.0f);
}

float SFX::GetPitch(int soundIndex) const {
    float pitch = sounds.at(soundIndex).pitch * globalPitch;
    if (randomizePitch) pitch += randomPitchRange.Value();
    return std::clamp(pitch, 0.05f, 10.0f);
}

void SFX::GetSound(engine::AudioClip*& clip, float& volume, float& pitch, float& thePanStereo) {
    // Drawn once, so that clip, volume and pitch belong to the same sound.
    const int index = GetSoundIndex();
    clip = GetAudioClip(index);
    volume = GetVolume(index);
    pitch = GetPitch(index);
    thePanStereo = panStereo;
}

}  // namespace KTN
