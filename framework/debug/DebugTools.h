#pragma once
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"
#include "framework/Singleton.h"

namespace KTN::DebugTools {

// A step of a debug history, drawn and inspected by editor tooling.
class IDebugHistoryStep {
public:
    virtual ~IDebugHistoryStep() = default;
    virtual void OnDrawGizmos(float size) = 0;
    virtual void OnDrawGizmosSelected(float size) = 0;
    virtual void OnInspectorUI() = 0;
    // A point of interest of the step, when it has one.
    virtual std::optional<glm::vec3> POI() = 0;
};

// A history step base without state of its own.
class HistoryStepWithStack : public IDebugHistoryStep {};

// Collects history steps for editor tooling; the game keeps none.
class DebugHistory : public KTNComponent {
public:
    ENGINE_TYPE(DebugHistory, KTNComponent)
    void AddEntry(IDebugHistoryStep* /*entry*/) {}
    void Clear() {}
};

// World-space debug texts for editor tooling; the game shows none.
class DebugText : public AutoSingleton<DebugText> {
public:
    ENGINE_TYPE(DebugText, AutoSingleton<DebugText>)
    struct TextEntry {
        std::string text;
        float deathDate = 0.0f;
        glm::vec3 position{0.0f};
        engine::Color color;
        bool shadow = false;
    };
    // Only looks up whether the instance exists.
    static void Reset();
    static void AddText(const std::string& /*text*/, glm::vec3 /*position*/, engine::Color /*color*/,
                        float /*duration*/, bool /*shadow*/) {}
    static void DrawText(const std::string& /*text*/, glm::vec3 /*position*/, engine::Color /*color*/,
                         bool /*shadow*/) {}
};

// Debug drawing and call-stack utilities. The drawing goes to the engine's debug lines, which last the
// frame they are drawn in (the duration is for a drawer that keeps lines).
class DebugUtils {
public:
    struct Source {
        int line = 0;
        std::string fileName;
        std::string callerName;
    };

    // Three lines through the position along up, right and forward, each `size` to either side.
    static void DrawStar(glm::vec3 position, engine::Color color, float size, float duration);
    // A closed outline of `segments` lines through position + cos(a) I + sin(a) J, from position + I;
    // nothing for fewer than 1 segment.
    static void DrawEllipse(glm::vec3 position, glm::vec3 I, glm::vec3 J, engine::Color color, float duration,
                            int segments);
    // The current call stack from frame `frameIndex` on, one source per frame; empty where the toolchain
    // gives no frames. File and line are known only where the toolchain gives them (0 and "" otherwise).
    // Asking past the stack is the error "Not enough frames (only <count> wanted <index>)" and empty.
    static std::vector<Source> GetCallStack(int frameIndex);
    // Where the frames were read from; a test may give its own list of caller names.
    static std::vector<Source> CallStackFrom(const std::vector<Source>& frames, int frameIndex);
    static glm::vec3 GetPositionInSceneEditor() { return glm::vec3(0.0f); }

    // Hooks of editor tooling that do nothing in the game.
    static void DrawArrow(glm::vec3, glm::vec3, engine::Color, float) {}
    static void AddText(const std::string&, glm::vec3, engine::Color, float) {}
    static void DrawText(const std::string&, glm::vec3, engine::Color) {}
    static void ResetText() {}
    static void AddDebugHistory(IDebugHistoryStep*) {}
    static void ClearDebugHistory() {}
    static void ShowPositionInSceneEditor(glm::vec3) {}
    static void OpenFileAtLineInIDE(const std::string&, int) {}
};

}  // namespace KTN::DebugTools
