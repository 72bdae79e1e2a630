// An input script as a player could write it or a window could record it: read from its file through the
// script reader, then played for a few frames against a small lobby (a camera with its plane projection, a
// pointer manager, a desk with a sign under it), so that taps by name and path, taps by position, keys,
// frame times, screen sizes, level starts and quits all run.
#include <optional>

#include "FuzzSupport.h"
#include "InputScript.h"
#include "ScriptPlayer.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "tests/support/ScriptLobby.h"

namespace {

constexpr int kFrames = 16;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = fuzz::WriteInput("Scripts/Fuzzed.txt", data, size);
    std::optional<InputScript> script = InputScript::Load(file);
    if (!script) return 0;
    engine::Runtime runtime(fuzz::Folder());
    engine::SceneObject* lobby = engine::SceneObject::Create("Lobby");
    ScriptLobby::Build(lobby->GetTransform());
    ScriptPlayer player(runtime, std::move(*script), "Fuzzed.txt");
    for (long long frame = 0; frame < kFrames && !player.Done(); ++frame) {
        player.Before(frame);
        if (player.Failed() || runtime.QuitRequested()) break;
        runtime.Step(player.FrameTime().value_or(1.0f / 30.0f));
    }
    return 0;
}
