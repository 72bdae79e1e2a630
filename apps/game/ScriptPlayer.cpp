#include "ScriptPlayer.h"

#include <fmt/format.h>

#include "app/data/LevelBalancing.h"
#include "app/shell/GameStart.h"
#include "characters/PlaneProj.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "level/LevelScheduler.h"
#include "level/LevelsManifest.h"

ScriptPlayer::ScriptPlayer(engine::Runtime& runtime, InputScript script, std::string where)
    : runtime(runtime), script(std::move(script)), where(std::move(where)) {}

void ScriptPlayer::Before(long long frame) {
    engine::Input& input = runtime.GetInput();
    if (pending == Pending::Pointer) input.InjectPointerUp(pendingAt);
    if (pending == Pending::Key) input.InjectKeyUp(pendingKey);
    pending = Pending::None;
    // One step a frame at most: a tap's down and up must fall in frames of their own.
    if (next < script.steps.size() && Due(script.steps[next], frame)) {
        lastStepTime = engine::Time::TimeSinceStart();
        Run(script.steps[next++]);
    }
}

bool ScriptPlayer::Due(const InputStep& step, long long frame) const {
    if (step.when == InputStep::When::Frame) {
        if (frame < step.at) return false;
    } else if (step.when == InputStep::When::AfterPrevious) {
        // Whole milliseconds of game time, with room for the rounding of summed frame times.
        const double elapsed = (engine::Time::TimeSinceStart() - lastStepTime) * 1000.0;
        if (elapsed + 1e-3 < static_cast<double>(step.at)) return false;
    } else {
        const LevelScheduler* scheduler = LevelScheduler::Instance();
        if (!scheduler || !scheduler->gameStarted || LevelScheduler::levelTime() < step.at) return false;
    }
    // A level starts through the game's start object, which the first game scene brings once the splash is
    // over: a start step waits for it to have started its first location (a level that is not in the
    // manifest is said at once).
    if (step.action == InputStep::Action::StartLevel && LevelsManifest::GetLevelByName(step.target)) {
        const GameStart* start = runtime.FindObjectOfType<GameStart>();
        return start != nullptr && start->GetStartedLocation() != nullptr;
    }
    return true;
}

void ScriptPlayer::Error(const InputStep& step, const std::string& reason) const {
    engine::Debug::LogError(fmt::format("The input script {}, line {}: {}", where, step.line, reason));
}

void ScriptPlayer::Run(const InputStep& step) {
    engine::Input& input = runtime.GetInput();
    switch (step.action) {
        case InputStep::Action::StartLevel:
            StartLevel(step);
            break;
        case InputStep::Action::TapObject:
            TapObject(step);
            break;
        case InputStep::Action::TapScreen:
            Press(step.screen);
            break;
        case InputStep::Action::Key:
            input.InjectKeyDown(step.target);
            pending = Pending::Key;
            pendingKey = step.target;
            break;
    }
}

void ScriptPlayer::StartLevel(const InputStep& step) {
    LevelBalancing* balancing = LevelsManifest::GetLevelByName(step.target);
    if (balancing == nullptr)
        return Error(step, fmt::format("no level named '{}' in the levels manifest", step.target));
    serviceDuration = balancing->serviceDuration;
    LevelsManifest::StartLevel(balancing, false);
}

void ScriptPlayer::TapObject(const InputStep& step) {
    // "Root/Child/...": the first active object named Root, then the path below it.
    const std::string& path = step.target;
    const auto slash = path.find('/');
    engine::SceneObject* root = runtime.FindObject(path.substr(0, slash));
    engine::Transform* found = root ? root->GetTransform() : nullptr;
    if (found && slash != std::string::npos) found = found->Find(path.substr(slash + 1));
    if (found == nullptr || !found->GetSceneObject()->ActiveInHierarchy())
        return Error(step, fmt::format("no active object '{}' to tap", path));
    // An interface element: the centre of its rect on screen, through its canvas.
    if (const engine::RectTransform* rect = found->GetComponent<engine::RectTransform>()) {
        if (const engine::Canvas* canvas = engine::CanvasOf(found->GetSceneObject())) {
            glm::vec3 corners[4];
            rect->GetWorldCorners(corners);
            const glm::vec3 centre = (corners[0] + corners[2]) * 0.5f;
            glm::vec2 screen(centre);
            if (canvas->rootCanvas()->renderMode != engine::RenderMode::ScreenSpaceOverlay) {
                const engine::Camera* eye = canvas->EventCamera();
                if (eye == nullptr) return Error(step, fmt::format("no camera to aim at '{}' through", path));
                screen = glm::vec2(eye->WorldToScreenPoint(centre));
            }
            return Press(screen);
        }
    }
    engine::Camera* camera = PlaneProj::GetMainCamera();
    if (camera == nullptr) return Error(step, fmt::format("no main camera to aim at '{}'", path));
    const glm::vec3 world = found->GetPosition();
    const PlaneProj* plane = PlaneProj::Instance();
    const glm::vec2 onPlane = plane ? plane->WorldToScreen(world) : glm::vec2(world.x, world.y);
    const glm::vec3 screen = camera->WorldToScreenPoint(glm::vec3(onPlane, world.z));
    Press(glm::vec2(screen));
}

void ScriptPlayer::Press(glm::vec2 screen) {
    runtime.GetInput().InjectPointerDown(screen);
    pending = Pending::Pointer;
    pendingAt = screen;
}
