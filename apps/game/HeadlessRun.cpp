#include "HeadlessRun.h"

#include <fmt/format.h>

#include <filesystem>
#include <optional>

#include "InputScript.h"
#include "ScreenLog.h"
#include "ScriptPlayer.h"
#include "ShiftLog.h"
#include "engine/BuildList.h"
#include "engine/FileRead.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"

int HeadlessRun::Play(std::ostream& out) {
    std::vector<std::string> scenes;
    std::string scriptName;
    const std::filesystem::path buildList = std::filesystem::path(content) / "build.json";
    if (!engine::ReadBuildList(buildList, scenes, &scriptName)) return 1;

    // The script: --input as given, else the build list's, inside the content folder.
    std::optional<std::filesystem::path> scriptFile;
    if (!input.empty())
        scriptFile = std::filesystem::path(input);
    else if (!scriptName.empty() &&
             !(scriptFile = engine::ContentFile(content, scriptName, "", "Input script")))
        return 1;
    InputScript script;
    if (scriptFile) {
        std::optional<InputScript> loaded = InputScript::Load(*scriptFile);
        if (!loaded) return 1;
        script = std::move(*loaded);
    }

    engine::Runtime runtime(content);
    ShiftLog shift(out);
    ScreenLog screens(runtime, out);
    ScriptPlayer player(runtime, std::move(script), scriptFile ? scriptFile->string() : std::string());
    runtime.Scenes().SetBuildList(scenes);
    runtime.Scenes().LoadScene(0);
    if (engine::Scene* first = runtime.Scenes().GetSceneByPath(scenes.front()); !first || first->loadFailed) {
        engine::Debug::LogError(fmt::format("The first scene '{}' of the build list {} could not be loaded",
                                            scenes.front(), buildList.string()));
        return 1;
    }
    screens.Frame();
    played = 0;
    bool capped = false;
    while (!runtime.QuitRequested() && !shift.Ended()) {
        if (frames > 0 && played >= frames) break;
        // The default cap: the frames of the started level's service duration plus ten minutes.
        const double serviceSeconds = player.StartedServiceDuration().value_or(0) / 1000.0;
        const auto cap = static_cast<long long>((serviceSeconds + 600.0) / frameTime);
        if (frames == 0 && played >= cap) {
            capped = true;
            break;
        }
        player.Before(played);
        // A step that could not be played ends the run at once, not at a later, misleading error.
        if (player.Failed()) break;
        runtime.Step(frameTime);
        screens.Frame();
        ++played;
        if (listTappableAt >= 0 && played >= listTappableAt) {
            for (const ScriptPlayer::Tappable& tappable : ScriptPlayer::ListTappable(runtime))
                out << fmt::format("Tappable: {} at {:.0f} {:.0f}\n", tappable.path, tappable.screen.x,
                                   tappable.screen.y);
            break;
        }
    }
    if (capped) {
        // Say what was showing, so a run that waited on a screen says which.
        std::string showing;
        if (!screens.Showing().empty()) {
            showing = "; the screen was: " + screens.Showing();
            if (screens.Showing() == "consent") showing += " (a tap on its Accept button continues)";
        }
        engine::Debug::LogError(fmt::format("The shift did not end within {} frames ({:.2f} s){}", played,
                                            played * static_cast<double>(frameTime), showing));
    }
    shiftEnded = shift.Ended();
    if (shiftEnded) shift.PrintSummary();
    runtime.Quit();
    out << fmt::format("Played {} frames ({:.2f} s)\n", played, played * static_cast<double>(frameTime));
    return 0;
}
