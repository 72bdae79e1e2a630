#include "ScriptPlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

#include "app/data/LevelBalancing.h"
#include "app/shell/GameStart.h"
#include "app/ui/Pointable.h"
#include "app/ui/PointerManager.h"
#include "characters/PlaneProj.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/FindTheMouseGame.h"
#include "level/LevelComposition.h"
#include "level/LevelScheduler.h"
#include "level/LevelsManifest.h"
#include "level/Location.h"

ScriptPlayer::ScriptPlayer(engine::Runtime& runtime, InputScript script, std::string where)
    : runtime(runtime), script(std::move(script)), where(std::move(where)) {
    for (size_t i = 0; i < this->script.steps.size(); ++i) {
        const InputStep& step = this->script.steps[i];
        if (step.when == InputStep::When::Frame) lastFrameStep = std::max(lastFrameStep, step.at);
        if (step.action == InputStep::Action::Quit) lastQuit = i + 1;
        if (step.action == InputStep::Action::StartLevel) lastStart = i + 1;
    }
    auto context = KTN::GameEventSystem::Context(this);
    KTN::GameEventSystem::Events().startOfShift.AddListener(
        KTN::Listener::Of(this, &ScriptPlayer::OnStartOfShift));
}

ScriptPlayer::~ScriptPlayer() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void ScriptPlayer::OnStartOfShift(LevelComposition* composition) {
    LevelBalancing* balancing = composition ? composition->balancing : nullptr;
    if (balancing == nullptr || balancing == startedLevel) return;
    serviceDuration = balancing->serviceDuration;
    startedLevel = balancing;
    startedAtFrame = frameNow;
}

bool ScriptPlayer::OffClockStepAhead() const {
    // The last tap's release is still to come: a click lands with it.
    if (pending != Pending::None || drag) return true;
    if (next >= script.steps.size()) return false;
    const InputStep::When when = script.steps[next].when;
    return when == InputStep::When::OnPrinted || when == InputStep::When::AfterPrevious;
}

void ScriptPlayer::Before(long long frame) {
    frameNow = frame;
    engine::Input& input = runtime.GetInput();
    if (pending == Pending::Pointer) input.InjectPointerUp(pendingAt);
    if (pending == Pending::Key) input.InjectKeyUp(pendingKey);
    pending = Pending::None;
    if (AdvanceDrag()) return;
    // Settings and a recording's raw input go in beside the frame's action step, as many as are due.
    const auto setting = [](const InputStep& step) {
        switch (step.action) {
            case InputStep::Action::FrameTime:
            case InputStep::Action::ScreenSize:
            case InputStep::Action::PointerDown:
            case InputStep::Action::PointerMove:
            case InputStep::Action::PointerUp:
            case InputStep::Action::KeyDown:
            case InputStep::Action::KeyUp:
                return true;
            default:
                return false;
        }
    };
    // Each step that runs marks the game time that the next `after` counts from.
    const auto run = [&] {
        lastStepTime = engine::Time::TimeSinceStart();
        printedSeen = false;
        Run(script.steps[next++]);
    };
    while (next < script.steps.size() && setting(script.steps[next]) && Due(script.steps[next], frame)) run();
    // One action step a frame at most: a tap's down and up must fall in frames of their own.
    if (next < script.steps.size() && Due(script.steps[next], frame)) run();
}

namespace {
// The text of a printed line after its game-time stamp ("   6.369 s  Minigame: ..."), or the whole line
// when it has none: an `on` step names the text, not the time it was printed at.
std::string_view WithoutTimeStamp(std::string_view line) {
    size_t i = line.find_first_not_of(' ');
    if (i == std::string_view::npos) return line;
    const size_t digits = i;
    while (i < line.size() && ((line[i] >= '0' && line[i] <= '9') || line[i] == '.')) ++i;
    if (i == digits || !line.substr(i).starts_with(" s ")) return line;
    i = line.find_first_not_of(' ', i + 2);
    return i == std::string_view::npos ? std::string_view{} : line.substr(i);
}
}  // namespace

void ScriptPlayer::Printed(const std::string& line) {
    if (next >= script.steps.size()) return;
    const InputStep& step = script.steps[next];
    if (step.when == InputStep::When::OnPrinted &&
        (line.starts_with(step.printed) || WithoutTimeStamp(line).starts_with(step.printed)))
        printedSeen = true;
}

bool ScriptPlayer::Due(const InputStep& step, long long frame) const {
    if (step.when == InputStep::When::OnPrinted) {
        if (!printedSeen) return false;
    } else if (step.when == InputStep::When::Frame) {
        if (frame < step.at) return false;
    } else if (step.when == InputStep::When::AfterPrevious) {
        // Whole milliseconds of game time, with room for the rounding of summed frame times.
        const double elapsed = (engine::Time::TimeSinceStart() - lastStepTime) * 1000.0;
        if (elapsed + 1e-3 < static_cast<double>(step.at)) return false;
    } else {
        const LevelScheduler* scheduler = LevelScheduler::Instance();
        if (!scheduler || !scheduler->gameStarted || LevelScheduler::levelTime() < step.at) return false;
        // After a later start, the clock of the shift before (still showing its result) is not the one.
        if (startedLevel != nullptr && scheduler->CurrentLevel != startedLevel) return false;
    }
    // A level starts through the game's start object, which the first game scene brings once the splash is
    // over: a start step waits for it to have started its first location (a level that is not in the
    // manifest is said at once).
    if (step.action == InputStep::Action::StartLevel && LevelsManifest::GetLevelByName(step.target)) {
        // The start object records itself when made: no search of the scene every frame while it waits.
        const GameStart* start =
            GameStart::HasBeenInstantiated() ? KTN::Singleton<GameStart>::Instance() : nullptr;
        return start != nullptr && start->GetSceneObject()->ActiveInHierarchy() &&
               start->GetStartedLocation() != nullptr;
    }
    return true;
}

void ScriptPlayer::Error(const InputStep& step, const std::string& reason) const {
    engine::Debug::LogError(fmt::format("The input script {}, line {}: {}", where, step.line, reason));
    failed = true;
}

namespace {

std::string PathOf(const engine::Transform& transform) {
    std::string path = transform.GetSceneObject()->GetName();
    for (const engine::Transform* parent = transform.GetParent(); parent; parent = parent->GetParent())
        path = parent->GetSceneObject()->GetName() + "/" + path;
    return path;
}

}  // namespace

std::optional<glm::vec2> ScriptPlayer::ScreenPointOf(const engine::Transform& transform) {
    // An interface element: the centre of its rect on screen, through its canvas (an overlay canvas's world
    // is screen pixels; a camera or world canvas is seen through its event camera).
    if (const engine::RectTransform* rect = transform.GetComponent<engine::RectTransform>())
        if (const engine::Canvas* canvas = engine::CanvasOf(transform.GetSceneObject())) {
            glm::vec3 corners[4];
            rect->GetWorldCorners(corners);
            const glm::vec3 centre = (corners[0] + corners[2]) * 0.5f;
            if (canvas->rootCanvas()->renderMode == engine::RenderMode::ScreenSpaceOverlay)
                return glm::vec2(centre);
            const engine::Camera* eye = canvas->EventCamera();
            if (eye == nullptr) return std::nullopt;
            return glm::vec2(eye->WorldToScreenPoint(centre));
        }
    engine::Camera* camera = PlaneProj::GetMainCamera();
    if (camera == nullptr) return std::nullopt;
    const glm::vec3 world = transform.GetPosition();
    const PlaneProj* plane = PlaneProj::Instance();
    const glm::vec2 onPlane = plane ? plane->WorldToScreen(world) : glm::vec2(world.x, world.y);
    return glm::vec2(camera->WorldToScreenPoint(glm::vec3(onPlane, world.z)));
}

std::vector<ScriptPlayer::Tappable> ScriptPlayer::ListTappable(engine::Runtime& runtime) {
    std::vector<Tappable> list;
    const auto add = [&list](const engine::Component& component) {
        const engine::Transform* transform = component.GetTransform();
        const std::optional<glm::vec2> screen = ScreenPointOf(*transform);
        list.push_back({PathOf(*transform), screen.value_or(glm::vec2(0.0f))});
    };
    // The scene's objects take taps through the pointer manager: those it has registered (enabled
    // pointables; a hidden one is not), and none while an owner blocks it.
    const KTN::PointerManager* manager = KTN::PointerManager::Instance();
    if (manager == nullptr || !manager->IsBlocked())
        for (const KTN::Pointable* pointable : KTN::PointerManager::pointableObjects()) {
            if (!pointable || !pointable->GetSceneObject()->ActiveInHierarchy()) continue;
            // The level's mouse keeps its hit area in its nest, where a tap finds nothing.
            const FindTheMouseGame* mouse = pointable->GetComponent<FindTheMouseGame>();
            if (mouse && mouse->hidden) continue;
            add(*pointable);
        }
    // Interface controls (buttons and the like) take taps through the event system while interactable.
    for (const engine::Selectable* control : runtime.FindObjectsOfType<engine::Selectable>())
        if (control->IsActiveAndEnabled() && control->IsInteractable()) add(*control);
    return list;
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
        case InputStep::Action::DragObject:
            DragObject(step);
            break;
        case InputStep::Action::DragScreen:
            StartDrag(step.screen, step.to, step.durationMs);
            break;
        case InputStep::Action::Key:
            input.InjectKeyDown(step.target);
            pending = Pending::Key;
            pendingKey = step.target;
            break;
        case InputStep::Action::FrameTime:
            frameTime = step.seconds;
            break;
        case InputStep::Action::ScreenSize:
            engine::Screen::SetResolution(static_cast<int>(step.screen.x), static_cast<int>(step.screen.y),
                                          engine::Screen::fullScreen());
            break;
        case InputStep::Action::Quit:
            runtime.Quit();
            break;
        case InputStep::Action::PointerDown:
            input.InjectPointerDown(step.screen);
            break;
        case InputStep::Action::PointerMove:
            input.InjectPointerMove(step.screen);
            break;
        case InputStep::Action::PointerUp:
            input.InjectPointerUp(step.screen);
            break;
        case InputStep::Action::KeyDown:
            input.InjectKeyDown(step.target);
            break;
        case InputStep::Action::KeyUp:
            input.InjectKeyUp(step.target);
            break;
    }
}

void ScriptPlayer::StartLevel(const InputStep& step) {
    LevelBalancing* balancing = LevelsManifest::GetLevelByName(step.target);
    if (balancing == nullptr) {
        std::vector<std::string> names;
        for (Location* location : LevelsManifest::GetLocations())
            for (const LevelComposition& level : location->levels)
                if (level.balancing) names.push_back(level.balancing->GetName());
        return Error(step, fmt::format("no level named '{}' in the levels manifest; its levels: {}",
                                       step.target, NearestNames(step.target, names)));
    }
    serviceDuration = balancing->serviceDuration;
    startedLevel = balancing;
    startedAtFrame = frameNow;
    LevelsManifest::StartLevel(balancing, false);
}

engine::Transform* ScriptPlayer::FindTarget(const InputStep& step, const char* verb) {
    // "Root/Child/...": the first active object named Root, then the path below it.
    const std::string& path = step.target;
    const auto slash = path.find('/');
    const std::string rootName = path.substr(0, slash);
    const auto below = [&](engine::SceneObject* root) {
        engine::Transform* found = root ? root->GetTransform() : nullptr;
        if (found && slash != std::string::npos) found = found->Find(path.substr(slash + 1));
        return found;
    };
    engine::Transform* found = below(runtime.FindObject(rootName));
    if (found != nullptr && found->GetSceneObject()->ActiveInHierarchy()) return found;
    // An object that is there but switched off (a desk that opens later) is said so.
    for (engine::SceneObject* object : runtime.AllObjects())
        if (!object->IsTemplate() && object->GetName() == rootName && below(object)) {
            Error(step, fmt::format("'{}' is not active yet: nothing to {}", path, verb));
            return nullptr;
        }
    std::vector<std::string> names;
    for (const Tappable& tappable : ListTappable(runtime)) {
        const auto last = tappable.path.rfind('/');
        names.push_back(last == std::string::npos ? tappable.path : tappable.path.substr(last + 1));
    }
    Error(step, fmt::format("no active object '{}' to {}; active tappable objects: {}", path, verb,
                            NearestNames(path, names)));
    return nullptr;
}

void ScriptPlayer::TapObject(const InputStep& step) {
    engine::Transform* found = FindTarget(step, "tap");
    if (found == nullptr) return;
    const std::optional<glm::vec2> screen = ScreenPointOf(*found);
    if (!screen) return Error(step, fmt::format("no camera to aim at '{}' through", step.target));
    Press(*screen);
}

void ScriptPlayer::DragObject(const InputStep& step) {
    engine::Transform* found = FindTarget(step, "drag");
    if (found == nullptr) return;
    const std::optional<glm::vec2> screen = ScreenPointOf(*found);
    if (!screen) return Error(step, fmt::format("no camera to aim at '{}' through", step.target));
    StartDrag(*screen, *screen + step.to, step.durationMs);
}

void ScriptPlayer::StartDrag(glm::vec2 from, glm::vec2 to, long long ms) {
    runtime.GetInput().InjectPointerDown(from);
    drag = Drag{from, to, static_cast<double>(ms) / 1000.0, engine::Time::TimeSinceStart()};
}

bool ScriptPlayer::AdvanceDrag() {
    if (!drag) return false;
    const double elapsed = engine::Time::TimeSinceStart() - drag->startTime;
    const double t = drag->seconds > 0.0 ? std::min(1.0, elapsed / drag->seconds) : 1.0;
    const glm::vec2 at = drag->from + (drag->to - drag->from) * static_cast<float>(t);
    runtime.GetInput().InjectPointerMove(at);
    if (t >= 1.0) {
        pending = Pending::Pointer;
        pendingAt = drag->to;
        drag.reset();
    }
    return true;
}

void ScriptPlayer::Press(glm::vec2 screen) {
    runtime.GetInput().InjectPointerDown(screen);
    pending = Pending::Pointer;
    pendingAt = screen;
}

std::optional<std::string> ScriptPlayer::Waiting() const {
    if (next >= script.steps.size()) return std::nullopt;
    const InputStep& step = script.steps[next];
    std::string what;
    switch (step.when) {
        case InputStep::When::OnPrinted:
            what = fmt::format("a printed line starting with \"{}\"", step.printed);
            break;
        case InputStep::When::Frame:
            what = fmt::format("frame {}", step.at);
            break;
        case InputStep::When::AfterPrevious:
            what = fmt::format("{} ms of game time after the step before", step.at);
            break;
        case InputStep::When::LevelTime: {
            const LevelScheduler* scheduler = LevelScheduler::Instance();
            what = scheduler && scheduler->gameStarted
                       ? fmt::format("level time {} ms (the level clock is at {} ms)", step.at,
                                     LevelScheduler::levelTime())
                       : fmt::format("level time {} ms of a shift, and no shift has started", step.at);
            break;
        }
    }
    if (step.action == InputStep::Action::StartLevel && Due(step, frameNow)) what = "the world map to start";
    return fmt::format("the input script {}, line {}, waits for {}", where, step.line, what);
}
