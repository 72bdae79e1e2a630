/*
 * Turns sound files into interleaved stereo floats and checks the result, first by handing bytes
 * straight to SoundFile::Decode, then through AudioClip assets that a Runtime loads from a
 * temporary content folder. Bad input has to fail with its own reason, not just fail. The clip
 * tests write the asset and its sound first, then load, play and step, because loading reads the
 * file while the samples wait for the first mix.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "SoundBytes.h"
#include "TempContentFixture.h"
#include "engine/AudioClip.h"
#include "engine/AudioOutput.h"
#include "engine/AudioSource.h"
#include "engine/AudioSystem.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/SoundFile.h"

using namespace engine;

namespace {

// Checks on each call that the returned flag and the error text agree: true goes with an empty
// error, false with a reason. Callers pass an empty error, so an old message can't be taken for a
// new one.
std::vector<float> Decode(const std::string& bytes, int rate, std::string& error) {
    std::vector<float> stereo;
    const bool read = SoundFile::Decode(
        std::span(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()), rate, stereo, error);
    EXPECT_EQ(read, error.empty()) << error;
    return stereo;
}

struct ReadCase {
    const char* name;
    std::string bytes;
    std::vector<float> stereo;
};

TEST(SoundFile, WavSamplesOfEveryFormatReadAsStereo) {
    // Integer samples are divided by half their range, so 0.5 is 16384 / 32768 in 16 bits, (0xC0 -
    // 0x80) / 0x80 in 8 bits and 0x400000 / 0x800000 in 24 bits, low byte first. The byte strings
    // carry their length because they hold zero bytes, at which a plain literal would end. At 24
    // kHz two frames become four: 0, 0.25, 0.5, and the last held at 0.5.
    const ReadCase cases[] = {
        {"16-bit mono goes to both sides",
         soundbytes::Wav(1, 1, 48000, 16, soundbytes::Pcm16({0, 16384, -32768})),
         {0, 0, 0.5f, 0.5f, -1, -1}},
        {"8-bit is unsigned",
         soundbytes::Wav(1, 1, 48000, 8, std::string("\x80\xc0\x00", 3)),
         {0, 0, 0.5f, 0.5f, -1, -1}},
        {"24-bit",
         soundbytes::Wav(1, 1, 48000, 24, std::string("\x00\x00\x40\x00\x00\xc0", 6)),
         {0.5f, 0.5f, -0.5f, -0.5f}},
        {"float stereo keeps its sides",
         soundbytes::Wav(3, 2, 48000, 32, soundbytes::Floats({0.25f, -0.75f})),
         {0.25f, -0.75f}},
        {"float out of range is clamped, NaN is silence",
         soundbytes::Wav(3, 1, 48000, 32, soundbytes::Floats({3.0f, NAN})),
         {1, 1, 0, 0}},
        {"extensible header names its format inside",
         soundbytes::Wav(0xFFFE, 1, 48000, 16, soundbytes::Pcm16({16384})),
         {0.5f, 0.5f}},
        {"24 kHz is resampled: each new frame between two old ones",
         soundbytes::Wav(1, 1, 24000, 16, soundbytes::Pcm16({0, 16384})),
         {0, 0, 0.25f, 0.25f, 0.5f, 0.5f, 0.5f, 0.5f}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const std::vector<float> stereo = Decode(c.bytes, 48000, error);
        ASSERT_EQ(stereo.size(), c.stereo.size());
        for (size_t i = 0; i < stereo.size(); ++i) EXPECT_NEAR(stereo[i], c.stereo[i], 1e-6f) << i;
    }
}

struct BadCase {
    const char* name;
    std::string bytes;
    const char* error;
};

TEST(SoundFile, LyingOrDamagedFilesAreRefusedWithTheirReason) {
    const std::string tone = soundbytes::Pcm16({1, 2, 3, 4});
    std::string huge = soundbytes::Wav(1, 1, 48000, 16, tone);
    // The size field is the four bytes right before the samples: of 52 bytes the tone takes the
    // last 8, so the field starts at 40.
    huge.replace(huge.size() - tone.size() - 4, 4, std::string("\x00\xca\x9a\x3b", 4));  // 10^9 bytes of data
    // 8-bit mono at 1 Hz: 200 frames claim 200 seconds (and 9.6 million frames once resampled).
    const std::string longSound = soundbytes::Wav(1, 1, 1, 8, std::string(200, '\x80'));
    // Two files are cut at exact places: 10 bytes end inside the word WAVE, and 36 bytes are the
    // RIFF header (12), the chunk header (8) and the format (16), so the data chunk is just gone.
    const BadCase cases[] = {
        {"data beyond the file", huge, "data chunk larger than the file"},
        {"no channels", soundbytes::Wav(1, 0, 48000, 16, tone), "no channels"},
        {"three channels", soundbytes::Wav(1, 3, 48000, 16, std::string(12, '\0')), "3 channels"},
        {"rate 0", soundbytes::Wav(1, 1, 0, 16, tone), "rate of 0 Hz"},
        {"rate above 384 kHz", soundbytes::Wav(1, 1, 400000, 16, tone), "rate of 400000 Hz"},
        {"12-bit samples", soundbytes::Wav(1, 1, 48000, 12, tone), "format 1 with 12 bits"},
        {"longer than the longest sound", longSound, "longer than 180 s"},
        {"a header cut short", soundbytes::Wav(1, 1, 48000, 16, tone).substr(0, 10), "not a WAV file"},
        {"no data chunk", soundbytes::Wav(1, 1, 48000, 16, tone).substr(0, 36), "no data chunk"},
        {"neither format", "ID3 and then some", "neither a WAV file nor an Ogg Vorbis stream"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts with one sample, so the emptiness check below proves that a refused file clears
        // what the caller passed in.
        std::vector<float> stereo{1.0f};
        std::string error;
        EXPECT_FALSE(SoundFile::Decode(
            std::span(reinterpret_cast<const unsigned char*>(c.bytes.data()), c.bytes.size()), 48000, stereo,
            error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_TRUE(stereo.empty());
    }
}

// Reads a fixture whole, in binary. A file that can't be opened gives an empty string, not an
// error, so the tests check the size before they use the bytes.
std::string Fixture(const char* name) {
    const auto file =
        std::filesystem::path(TEST_FIXTURE_DIR) / ".." / "engine" / "fixtures" / "Sounds" / name;
    std::ifstream in(file.lexically_normal(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The fixture: half a second of a 440 Hz tone at half amplitude, mono, 22050 Hz.
TEST(SoundFile, VorbisDecodesResampledAndACutStreamIsRefused) {
    const std::string ogg = Fixture("Tone.ogg");
    ASSERT_GT(ogg.size(), 1000u);
    std::string error;
    const std::vector<float> stereo = Decode(ogg, 48000, error);
    // Two floats make a frame, so half the size is the frame count: 0.5 s at 48000 Hz is 24000,
    // give or take ten.
    EXPECT_NEAR(static_cast<double>(stereo.size()) / 2, 24000.0, 10.0);
    double energy = 0.0;
    for (size_t i = 0; i < stereo.size(); i += 2) {
        EXPECT_EQ(stereo[i], stereo[i + 1]);
        energy += stereo[i] * stereo[i];
    }
    // The root mean square of a sine is its amplitude over the square root of two, about 0.35
    // here. Summing the left side is enough, as both sides were found equal.
    EXPECT_NEAR(std::sqrt(energy / (stereo.size() / 2)), 0.49 / std::sqrt(2.0), 0.03);

    // Even one lost byte must not pass as a slightly shorter sound; 30 bytes end inside the first
    // page.
    for (const size_t kept : {ogg.size() / 2, ogg.size() - 1, size_t{30}}) {
        SCOPED_TRACE(kept);
        std::vector<float> cut;
        error.clear();
        const std::string bytes = ogg.substr(0, kept);
        EXPECT_FALSE(
            SoundFile::Decode(std::span(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()),
                              48000, cut, error));
        EXPECT_NE(error.find("cut short"), std::string::npos) << error;
    }
    // A comment header that counts more comments than it holds: the decoder would read a list it never made.
    const std::string comments = Fixture("CommentCountBeyondMemory.ogg");
    ASSERT_FALSE(comments.empty());
    std::vector<float> none;
    error.clear();
    EXPECT_FALSE(
        SoundFile::Decode(std::span(reinterpret_cast<const unsigned char*>(comments.data()), comments.size()),
                          48000, none, error));
    EXPECT_NE(error.find("comment header"), std::string::npos) << error;
}

using SoundClipTest = TempContentFixture;

// A clip names its file in the content folder: it takes the file's samples and length; a clip whose file is
// missing, damaged or outside the folder says so once, naming the file, and is silence of length 0 that a
// source plays to its end at once.
TEST_F(SoundClipTest, ClipsReadTheirFileOrBecomeSilenceOfLengthZero) {
    // 12000 samples at 24000 Hz last 0.5 s, which is 24000 frames once resampled to 48000 Hz, and
    // 8192 / 32768 is 0.25.
    Write("Sounds/Beep.wav",
          soundbytes::Wav(1, 1, 24000, 16, soundbytes::Pcm16(std::vector<int16_t>(12000, 8192))));
    Write("Sounds/Broken.wav", soundbytes::Wav(1, 0, 24000, 16, soundbytes::Pcm16({1})));
    Write("outside.wav", soundbytes::Wav(1, 1, 24000, 16, soundbytes::Pcm16({1})));
    const char* const clips[][2] = {{"Beep", "Sounds/Beep.wav"},
                                    {"Missing", "Sounds/Missing.wav"},
                                    {"Broken", "Sounds/Broken.wav"},
                                    {"Outside", "../outside.wav"}};
    // Each asset claims a length of 9, which the loaded clip must replace: by 0.5 for the good
    // file, by 0 for the bad ones.
    for (const auto& [name, file] : clips)
        Write(std::string("Resources/Audio/") + name + ".asset.json",
              std::string(R"({"type": "AudioClip", "fields": {"length": 9, "file": ")") + file + "\"}}");
    Runtime runtime(content);
    LogCapture log;
    auto* beep = runtime.GetResources().Load<AudioClip>("Audio/Beep");
    ASSERT_NE(beep, nullptr);
    EXPECT_FLOAT_EQ(beep->length, 0.5f);
    ASSERT_EQ(beep->Frames(), 24000u);
    EXPECT_FLOAT_EQ(beep->Samples()[1000], 0.25f);
    EXPECT_EQ(log.Count(LogType::Error), 0);

    for (const char* bad : {"Missing", "Broken", "Outside"}) {
        SCOPED_TRACE(bad);
        const int before = log.Count(LogType::Error);
        auto* clip = runtime.GetResources().Load<AudioClip>(std::string("Audio/") + bad);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(log.Count(LogType::Error), before + 1);
        EXPECT_EQ(clip->length, 0.0f);
        EXPECT_EQ(clip->Frames(), 0u);
        auto* source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
        source->clip = clip;
        source->Play();
        runtime.Step(1.0f / 30.0f);
        EXPECT_FALSE(source->IsPlaying());
    }
    // Counted after playing, so a clip that reported its file again when played would be found
    // here.
    for (const char* file : {"Missing.wav", "Broken.wav", "outside.wav"})
        EXPECT_EQ(log.Count(LogType::Error, file), 1) << file;
}

// Loading a clip reads and checks its file and gives it its length, but decodes nothing: a run with no
// output plays the clip to its end without its samples; the first mix decodes them, the same as a whole read.
TEST_F(SoundClipTest, ClipsDecodeTheirSamplesWhenFirstMixed) {
    std::vector<int16_t> ramp(4410);
    // On a ramp neighbouring samples differ, so a shift by one frame would show. The last value is
    // 4409 * 7 = 30863, still inside 16 bits.
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<int16_t>(i * 7);
    const std::string wav = soundbytes::Wav(1, 1, 22050, 16, soundbytes::Pcm16(ramp));
    Write("Sounds/Ramp.wav", wav);
    Write("Resources/Audio/Ramp.asset.json",
          R"({"type": "AudioClip", "fields": {"file": "Sounds/Ramp.wav"}})");
    std::string error;
    const std::vector<float> whole = Decode(wav, AudioClip::kRate, error);
    Runtime runtime(content);
    auto* clip = runtime.GetResources().Load<AudioClip>("Audio/Ramp");
    ASSERT_NE(clip, nullptr);
    EXPECT_FALSE(clip->SamplesHeld());
    EXPECT_EQ(clip->Frames(), whole.size() / 2);
    EXPECT_FLOAT_EQ(clip->length,
                    static_cast<float>(static_cast<double>(whole.size() / 2) / AudioClip::kRate));

    auto* source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
    source->clip = clip;
    source->Play();
    // 4410 samples at 22050 Hz last 0.2 s; ten steps of 1/30 s pass a third of a second, enough to
    // end the clip.
    runtime.StepFrames(10, 1.0f / 30.0f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FALSE(clip->SamplesHeld());

    struct : AudioOutput {
        void Write(std::span<const float>) override {}
    } out;
    AudioSystem::Current().SetOutput(&out);
    source->Play();
    runtime.Step(1.0f / 30.0f);
    // The output is a local made after the runtime, so it is destroyed first; it is taken out here
    // so that the system keeps no pointer to it.
    AudioSystem::Current().SetOutput(nullptr);
    EXPECT_TRUE(clip->SamplesHeld());
    EXPECT_EQ(clip->Samples(), whole);
}

}  // namespace
