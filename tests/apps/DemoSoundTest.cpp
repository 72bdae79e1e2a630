#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "HeadlessRun.h"
#include "apps/GameRun.h"
#include "engine/Log.h"
#include "engine/WavFileOutput.h"

namespace {
constexpr float kFrame = 1.0f / 30.0f;
constexpr long long kFramesPerStep = 1600;  // 48 kHz at 30 frames a second

// The 16-bit stereo samples of a WAV file that --audio-out wrote (its 44-byte header, then the data).
std::vector<int16_t> ReadWav(const std::filesystem::path& file, std::string& header) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    header = bytes.substr(0, 44);
    std::vector<int16_t> samples((bytes.size() - std::min<size_t>(bytes.size(), 44)) / 2);
    std::memcpy(samples.data(), bytes.data() + 44, samples.size() * 2);
    return samples;
}

// The demo played in this process into a WAV file, up to the first serve and the first key of its first
// shift: the frame after which each of a few lines was first printed.
class DemoSound : public GameTestFixture {
protected:
    DemoSound() { contentDir = GAME_CONTENT_DIR; }
    void SetUp() override {
        GameTestFixture::SetUp();
        runtime.reset();  // the run makes its own
    }

    struct Marks {
        long long consentClosed = -1, shiftStarted = -1, keyTaken = -1, served = -1;
    };

    // Plays with the stored volumes given ("GlobalMusicVolume" 0 leaves only the effects), and reads the
    // mix back.
    std::vector<int16_t> Play(Marks& marks, const char* silencedVolume) {
        store.SetFloat(silencedVolume, 0.0f);
        const auto wav = dir / "demo.wav";
        std::unique_ptr<engine::WavFileOutput> out = engine::WavFileOutput::Open(wav);
        EXPECT_NE(out, nullptr);
        std::ostringstream printed;
        HeadlessRun run(GAME_CONTENT_DIR, {}, 0, kFrame);
        run.audio = out.get();
        EXPECT_TRUE(run.Start(printed));
        const auto mark = [&](long long& at, const char* line) {
            if (at < 0 && printed.str().find(line) != std::string::npos) at = run.played;
        };
        while (run.played < 20000 &&
               (marks.served < 0 || marks.keyTaken < 0 ||
                run.played < std::max(marks.served, marks.keyTaken) + 30) &&
               run.Frame()) {
            mark(marks.consentClosed, "Screen: splash picture");
            mark(marks.shiftStarted, "Shift started: Lobby_1");
            mark(marks.keyTaken, "Tray: (Key)");
            mark(marks.served, " served, ");
        }
        run.Finish();
        EXPECT_TRUE(out->Close());
        std::string header;
        std::vector<int16_t> samples = ReadWav(wav, header);
        EXPECT_EQ(samples.size() / 2, static_cast<size_t>(run.played * kFramesPerStep));
        return samples;
    }

    // The loudest sample in the frames of steps [from, to) of the run.
    static int Peak(const std::vector<int16_t>& samples, long long from, long long to) {
        int peak = 0;
        const auto end = std::min<size_t>(samples.size(), static_cast<size_t>(to * kFramesPerStep * 2));
        for (size_t i = static_cast<size_t>(std::max(0LL, from) * kFramesPerStep * 2); i < end; ++i)
            peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
        return peak;
    }
};

TEST_F(DemoSound, EffectsSoundWhereTheLogSaysTheyStartedAndNothingBeforeTheConsentCloses) {
    engine::LogCapture log;
    Marks marks;
    const std::vector<int16_t> samples = Play(marks, "GlobalMusicVolume");
    ASSERT_GT(marks.consentClosed, 0);
    ASSERT_GT(marks.keyTaken, 0);
    ASSERT_GT(marks.served, 0);
    EXPECT_EQ(Peak(samples, 0, marks.consentClosed - 1), 0);
    // Over the silenced music: the key's jingle as it flies to the tray, within a second of its line; the
    // checkout's hearts and coin in the four seconds before the served line, which follows them.
    EXPECT_GT(Peak(samples, marks.keyTaken - 2, marks.keyTaken + 30), 3000);
    EXPECT_GT(Peak(samples, marks.served - 120, marks.served), 3000);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(DemoSound, MusicPlaysOnceTheShiftHasStarted) {
    Marks marks;
    const std::vector<int16_t> samples = Play(marks, "GlobalSFXVolume");
    ASSERT_GT(marks.shiftStarted, 0);
    EXPECT_EQ(Peak(samples, 0, marks.consentClosed - 1), 0);
    // The shift's jingle at once, then the location's loop two seconds in, heard all along.
    for (long long at = marks.shiftStarted + 5; at < marks.served; at += 30) {
        SCOPED_TRACE(at - marks.shiftStarted);
        EXPECT_GT(Peak(samples, at, at + 30), 2000);
    }
}

// The executable's --audio-out: two runs write the same bytes, and print what a run without it prints.
TEST_F(DemoSound, AudioOutWritesTheSameBytesEveryRunAndChangesNothingPrinted) {
    std::string written[2], printed[2];
    for (int i = 0; i < 2; ++i) {
        const auto wav = dir / ("run" + std::to_string(i) + ".wav");
        const auto run =
            gamerun::RunGame("--frames 600 --store " + (dir / ("s" + std::to_string(i) + ".db")).string() +
                             " --audio-out " + wav.string());
        EXPECT_EQ(run.exitCode, 0) << run.output;
        printed[i] = run.output;
        std::ifstream in(wav, std::ios::binary);
        written[i].assign(std::istreambuf_iterator<char>(in), {});
    }
    EXPECT_EQ(written[0].size(), 44u + 600u * kFramesPerStep * 4);
    EXPECT_TRUE(written[0] == written[1]);
    const auto plain = gamerun::RunGame("--frames 600 --store " + (dir / "s2.db").string());
    // The first line names the run's store, which differs between the runs.
    auto afterStore = [](const std::string& text) { return text.substr(text.find('\n') + 1); };
    EXPECT_EQ(afterStore(plain.output), afterStore(printed[0]));
    EXPECT_EQ(afterStore(printed[1]), afterStore(printed[0]));
}

}  // namespace
