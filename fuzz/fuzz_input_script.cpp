// An input script as a player could write or a window could record it: read, then played for a few
// frames against a small lobby (a camera with its plane projection, a pointer manager, a desk with a sign
// under it), so that taps by name and path, taps by position, keys, frame times, screen sizes, level
// starts and quits all run.
#include <optional>
#include <string>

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
    const std::filesystem::path& folder = fuzz::Folder();
    std::optional<InputScript> script = InputScript::Parse(std::string(fuzz::Text(data, size)), "Fuzzed.txt");
    if (!script) return 0;
    engine::Runtime runtime(folder);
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
