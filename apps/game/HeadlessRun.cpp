#include "HeadlessRun.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <streambuf>

#include "AchievementLog.h"
#include "BarLog.h"
#include "CheatLog.h"
#include "Counted.h"
#include "HintLog.h"
#include "HotelLog.h"
#include "InputRecorder.h"
#include "InputScript.h"
#include "LiftLog.h"
#include "LikesLog.h"
#include "MapLog.h"
#include "ScreenLog.h"
#include "ScriptPlayer.h"
#include "ShiftLog.h"
#include "ShopLog.h"
#include "TrayLog.h"
#include "app/data/LevelBalancing.h"
#include "engine/AudioSystem.h"
#include "engine/BuildList.h"
#include "engine/FileRead.h"
#include "engine/Log.h"
#include "engine/OffscreenPresenter.h"
#include "engine/Presenter.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "framework/PlayerData.h"
#include "level/LevelComposition.h"
#include "level/LevelsManifest.h"
#include "level/Location.h"
#include "level/MorvanePlayerData.h"
#include "level/ScoreSystem.h"

namespace {
// Passes what the logs print on to the run's stream and tells each whole line to the script player, whose
// `on` steps wait for printed lines.
class PrintedLines : public std::streambuf {
public:
    PrintedLines(std::ostream& out, std::function<void(const std::string&)> told)
        : target(out.rdbuf()), told(std::move(told)) {}

protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        const char ch = traits_type::to_char_type(c);
        if (ch == '\n') {
            if (told) told(line);
            line.clear();
        } else if (line.size() < kLongestLine) {
            line.push_back(ch);
        }
        return target->sputc(ch);
    }
    int sync() override { return target->pubsync(); }

private:
    // A printed line longer than this is matched on its start only.
    static constexpr size_t kLongestLine = 4096;
    std::streambuf* target;
    std::function<void(const std::string&)> told;
    std::string line;
};
// The store line: which file holds the progress, and what it holds of an earlier play, so that a run on a
// store another clone or run played on says so before anything shows.
std::string StoreLine(const std::string& file, bool isNew) {
    if (isNew) return fmt::format("Store: {}, new\n", file);
    std::string levels;
    if (const LevelsManifest* manifest = LevelsManifest::Instance())
        for (Location* location : manifest->locations) {
            if (location == nullptr) continue;
            for (const LevelComposition& level : location->levels)
                if (const auto result = ScoreSystem::GetLevelResult(level.balancing))
                    levels += fmt::format("{}{} {}", levels.empty() ? "" : ", ", level.balancing->GetName(),
                                          Counted(result->starsReached, "star"));
        }
    const int gold = KTN::PlayerData::LoadInt(MorvanePlayerData::playerMoneyKeyName, 0);
    if (levels.empty() && gold == 0) return fmt::format("Store: {}, no level played yet\n", file);
    return fmt::format("Store: {}, played before: {}, {} gold\n", file, levels.empty() ? "no level" : levels,
                       gold);
}

}  // namespace

// What lives from Start to Finish; members end in reverse order, the runtime last.
struct HeadlessRun::State {
    std::ostream* out = nullptr;
    std::unique_ptr<PrintedLines> printedLines;
    std::unique_ptr<std::ostream> logOut;  // the logs' stream, through printedLines
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<ShopLog> shop;  // before the shift's log: its start lines come first
    std::unique_ptr<ShiftLog> shift;
    std::unique_ptr<ScreenLog> screens;
    std::unique_ptr<TrayLog> tray;
    std::unique_ptr<HintLog> hints;
    std::unique_ptr<MapLog> map;
    std::unique_ptr<BarLog> bar;
    std::unique_ptr<LiftLog> lift;
    std::unique_ptr<HotelLog> hotel;
    std::unique_ptr<AchievementLog> achievements;
    std::unique_ptr<LikesLog> likes;
#if GAME_DEVELOPMENT
    std::unique_ptr<CheatLog> cheats;
#endif
    std::unique_ptr<ScriptPlayer> player;
    std::optional<InputRecorder> recorder;
    engine::OffscreenPresenter offscreen;
    std::vector<Screenshot> shots;  // by frame
    size_t nextShot = 0;
    long long steps = 0;  // the script's steps
    double seconds = 0.0;
    bool started = false, capped = false;
    bool freePlay = false;  // a window without a script: played until it closes
    int summarized = 0;     // the shifts whose summary is printed

    // The shift's summary lines, then the hotel's when the level had its stations.
    void Summarize() {
        shift->PrintSummary();
        hotel->Summary();
        summarized = shift->Shifts();
    }
};

HeadlessRun::HeadlessRun() = default;
HeadlessRun::HeadlessRun(std::string content, std::string input, long long frames, float frameTime)
    : content(std::move(content)), input(std::move(input)), frames(frames), frameTime(frameTime) {}
HeadlessRun::~HeadlessRun() = default;

engine::Runtime* HeadlessRun::runtime() const {
    return state ? state->runtime.get() : nullptr;
}

int HeadlessRun::Play(std::ostream& out) {
    if (Start(out))
        while (Frame()) {
        }
    return Finish();
}

bool HeadlessRun::Start(std::ostream& out) {
    state = std::make_unique<State>();
    State& s = *state;
    s.out = &out;
    std::vector<std::string> scenes;
    std::string scriptName;
    const std::filesystem::path buildList = std::filesystem::path(content) / "build.json";
    if (!engine::ReadBuildList(buildList, scenes, &scriptName)) return false;

    // The script: --input as given, else the build list's, inside the content folder; a window's player
    // plays instead of the build list's script.
    std::optional<std::filesystem::path> scriptFile;
    if (!input.empty())
        scriptFile = std::filesystem::path(input);
    else if (!window && !scriptName.empty() &&
             !(scriptFile = engine::ContentFile(content, scriptName, "", "Input script")))
        return false;
    InputScript script;
    if (scriptFile) {
        std::optional<InputScript> loaded = InputScript::Load(*scriptFile);
        if (!loaded) return false;
        script = std::move(*loaded);
    }
    s.steps = static_cast<long long>(script.steps.size());
    s.freePlay = window && !scriptFile;
    // A picture that could not be written is said before anything plays.
    s.shots = screenshots;
    std::stable_sort(s.shots.begin(), s.shots.end(),
                     [](const Screenshot& a, const Screenshot& b) { return a.frame < b.frame; });
    for (const Screenshot& shot : s.shots)
        if (!engine::OffscreenPresenter::CanWrite(shot.file)) return false;
    s.offscreen.drawEveryFrame = false;

    s.runtime = std::make_unique<engine::Runtime>(content, seed);
    engine::Runtime& runtime = *s.runtime;
    if (!storeFile.empty()) out << StoreLine(storeFile, storeIsNew) << std::flush;
    if (audio) engine::AudioSystem::Current().SetOutput(audio);
    if (!record.empty() &&
        !s.recorder.emplace().Open(record, engine::Screen::width(), engine::Screen::height()))
        return false;
    s.printedLines = std::make_unique<PrintedLines>(out, [&s](const std::string& line) {
        if (s.player) s.player->Printed(line);
    });
    s.logOut = std::make_unique<std::ostream>(s.printedLines.get());
    s.shop = std::make_unique<ShopLog>(*s.logOut);
    s.shift = std::make_unique<ShiftLog>(*s.logOut);
    s.screens = std::make_unique<ScreenLog>(runtime, *s.logOut);
    s.tray = std::make_unique<TrayLog>(*s.logOut);
    s.hints = std::make_unique<HintLog>(*s.logOut);
    s.map = std::make_unique<MapLog>(runtime, *s.logOut);
    s.bar = std::make_unique<BarLog>(runtime, *s.logOut);
    s.lift = std::make_unique<LiftLog>(*s.logOut);
    s.hotel = std::make_unique<HotelLog>(runtime, *s.shift, *s.logOut);
    s.achievements = std::make_unique<AchievementLog>(*s.logOut);
    s.likes = std::make_unique<LikesLog>(*s.logOut);
#if GAME_DEVELOPMENT
    s.cheats = std::make_unique<CheatLog>(*s.logOut);
#endif
    s.player = std::make_unique<ScriptPlayer>(runtime, std::move(script),
                                              scriptFile ? scriptFile->string() : std::string());
    runtime.Scenes().SetBuildList(scenes);
    runtime.Scenes().LoadScene(0);
    if (engine::Scene* first = runtime.Scenes().GetSceneByPath(scenes.front()); !first || first->loadFailed) {
        engine::Debug::LogError(fmt::format("The first scene '{}' of the build list {} could not be loaded",
                                            scenes.front(), buildList.string()));
        return false;
    }
    s.screens->Frame();
    played = 0;
    s.started = true;
    return true;
}

bool HeadlessRun::Frame() {
    if (!state || !state->started) return false;
    State& s = *state;
    engine::Runtime& runtime = *s.runtime;
    if (runtime.QuitRequested()) return false;
    // A shift's end ends the run unless the script still starts a level, quits, or plays steps off the
    // shift's clock (the taps on the world map that start the next level).
    if (s.shift->Ended() && !s.freePlay && !s.player->QuitAhead() && !s.player->StartAhead() &&
        !s.player->OffClockStepAhead())
        return false;
    if (frames > 0 && played >= frames) return false;
    if (frames == 0 && !s.freePlay) {
        // The default cap: the frames of the last started level's service duration plus ten minutes from
        // its start, and at least enough for every frame step of the script.
        const double serviceSeconds = s.player->StartedServiceDuration().value_or(0) / 1000.0;
        const auto cap = std::max(
            s.player->StartedAtFrame() + static_cast<long long>((serviceSeconds + 600.0) / frameTime),
            s.player->LastFrameStep() + s.steps);
        if (played >= cap) {
            s.capped = true;
            return false;
        }
    }
    s.player->Before(played);
    // A step that could not be played ends the run at once, not at a later, misleading error.
    if (s.player->Failed()) return false;
    // The fixed frame time, or the script's; a window waits for the step to be due on its clock.
    const float seconds = s.player->FrameTime().value_or(frameTime);
    const bool show = presenter && presenter->Pace(seconds);
    if (presenter) {
        presenter->PollInput(runtime);
        if (presenter->CloseRequested()) {
            if (s.recorder) s.recorder->Quit(played);
            return false;
        }
    }
    if (runtime.QuitRequested()) return false;  // the script's quit
    if (s.recorder)
        s.recorder->Frame(played, seconds,
                          presenter ? presenter->Inputs() : std::span<const engine::PlayerInput>{});
    runtime.Step(seconds);
    s.seconds += seconds;
    s.screens->Frame();
    s.tray->Frame();
    s.hints->Frame();
    s.map->Frame();
    s.bar->Frame();
    s.lift->Frame();
    s.hotel->Frame();
    s.likes->Frame();
#if GAME_DEVELOPMENT
    s.cheats->Frame();
#endif
    s.shift->Frame();
    if (s.shift->Ended() && s.summarized != s.shift->Shifts()) s.Summarize();
    ++played;
    if (show) presenter->Present(runtime);
    if (listTappableAt >= 0 && played >= listTappableAt) {
        for (const ScriptPlayer::Tappable& tappable : ScriptPlayer::ListTappable(runtime))
            *s.out << fmt::format("Tappable: {} at {:.0f} {:.0f}\n", tappable.path, tappable.screen.x,
                                  tappable.screen.y);
        return false;
    }
    if (s.nextShot < s.shots.size() && s.shots[s.nextShot].frame == played) {
        const engine::Picture& picture = s.offscreen.Capture();
        for (; s.nextShot < s.shots.size() && s.shots[s.nextShot].frame == played; ++s.nextShot)
            engine::OffscreenPresenter::WritePng(picture, s.shots[s.nextShot].file);
    }
    return true;
}

int HeadlessRun::Finish() {
    if (!state || !state->started) {
        state.reset();
        return 1;
    }
    State& s = *state;
    if (s.capped) {
        // Say what was showing, so a run that waited on a screen says which.
        std::string showing;
        if (!s.screens->Showing().empty()) {
            showing = "; the screen was: " + s.screens->Showing();
            if (s.screens->Showing() == "consent") showing += " (a tap on its Accept button continues)";
        }
        // And which step of the script was still waiting, and for what (a misspelt line waits for ever).
        const std::optional<std::string> waiting = s.player->Waiting();
        engine::Debug::LogError(fmt::format("The shift did not end within {} frames ({:.2f} s){}{}", played,
                                            s.seconds, waiting ? "; " + *waiting : "", showing));
    }
    // The screenshots the run did not reach, in one error line.
    if (s.nextShot < s.shots.size()) {
        std::string missed;
        for (size_t i = s.nextShot; i < s.shots.size(); ++i)
            missed += fmt::format("{}frame {} of {}", i > s.nextShot ? ", " : "", s.shots[i].frame,
                                  s.shots[i].file);
        engine::Debug::LogError(
            fmt::format("The run ended after {} frames, before the screenshots at {}", played, missed));
    }
    shiftEnded = s.shift->Ended();
    if (shiftEnded && s.summarized != s.shift->Shifts()) s.Summarize();
    s.runtime->Quit();
    *s.out << fmt::format("Played {} frames ({:.2f} s)\n", played, s.seconds);
    const bool recorded = !s.recorder || s.recorder->Close();
    state.reset();
    return recorded ? 0 : 1;
}
