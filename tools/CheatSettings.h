#pragma once
// Development builds only: the cheat registry, its key bindings and the parameter entry of a call.
#if GAME_DEVELOPMENT
#include <any>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/TypeDescription.h"
#include "engine/TypeInfo.h"
#include "framework/SettingsAssetSingleton.h"
#include "framework/debug/CheatFunction.h"

namespace KTN {

class CheatInfo;

// One key binding: the key (a key name of the input) runs the cheat method named `name`.
struct CheatShortcut {
    void Describe(engine::FieldVisitor& visitor);
    // "(" + the key's name + ")".
    std::string Label() const { return "(" + key + ")"; }

    std::string key;
    std::string name;
    // The bound cheat, set when the registry is built; none when no cheat has that name.
    std::shared_ptr<CheatInfo> cheatInfo;
};

// One registered cheat: a marked class-wide method, its menu label and its key binding.
class CheatInfo {
public:
    CheatInfo(const engine::MethodInfo& method, const CheatFunctionAttribute& marker,
              const engine::TypeDescription& type);

    // The cheats declared on one type, in method order; none (not an empty list) when it has none.
    static std::optional<std::vector<std::shared_ptr<CheatInfo>>> GetCheatInfos(
        const engine::TypeDescription& type);

    // Shows the call as an on-screen message, then calls the method with the values.
    void Execute(engine::Arguments values) const;
    // "Name(v1, v2)".
    std::string ToString(const engine::Arguments& values) const;
    std::string ToString() const { return ToString({}); }
    // The menu label; with a display method, its current result followed by the key label.
    const std::string& GetContent();
    bool TakesParameters() const { return !method->parameters.empty(); }

    const engine::MethodInfo* method;
    const engine::MethodInfo* GetContentMethod = nullptr;
    CheatShortcut* cheatShortcut = nullptr;
    std::string shortcut;
    std::string label;
    std::string content;
    CheatCategory category;
    bool autoCloseMenu;
    // The declaring type's name, for the duplicate check.
    std::string typeName;
};

// Gathers the parameters of one cheat call, one value after the other, then makes the call.
class CallBuilder {
public:
    explicit CallBuilder(std::shared_ptr<CheatInfo> toBeCalled);
    virtual ~CallBuilder() = default;

    // Once per interface pass while the entry is open: true when the call was made or the entry cancelled.
    bool GatherParametersForCall(glm::vec2 size);
    // Runs the cheat again with the values of the last call.
    void ExecuteAgain();
    bool Completed() const { return callParameters.has_value(); }
    virtual std::string ToString() const;

    // Takes one parameter's value: true means cancelled.
    virtual bool GetParameterOfType(const std::type_info& type, glm::vec2 size, const std::string& name);

    // The input steps: the typed text, validated when `validate`; true with `value` set when it holds one.
    bool IntInput(glm::vec2 size, bool validate, std::any& value);
    bool FloatInput(glm::vec2 size, bool validate, std::any& value);
    bool TextInput(glm::vec2 size, bool validate, std::any& value);

    engine::Arguments buildParameters;
    std::optional<engine::Arguments> callParameters;
    std::shared_ptr<CheatInfo> toBeCalled;
    std::string stringParam;

private:
    template <class Input>
    bool Get(glm::vec2 size, const std::string& name, Input input);
};

// The cheat menu's settings asset and the registry of every cheat of the game.
class CheatSettings : public SettingsAssetSingleton<CheatSettings> {
public:
    ENGINE_TYPE(CheatSettings, SettingsAssetSingleton<CheatSettings>)
    void Describe(engine::FieldVisitor& visitor) override;

    // The registry, built by Setup on first use.
    static const std::vector<std::shared_ptr<CheatInfo>>& CheatInfos();
    // Rebuilds the registry from every marked method of the game's code and binds the asset's keys.
    static void Setup();
    static void ProcessType(const engine::TypeDescription* type);
    // True (skip) for every module but the game's own.
    static bool FilterAssemblyOut(const std::string& module);

    // The first binding named `methodName`, or none.
    CheatShortcut* GetCheatShortcutForMethod(const std::string& methodName);

    bool disableCheat = false;
    std::vector<CheatShortcut> cheatShortcuts;
    glm::vec2 menuItemSizeInInch{3.0f, 1.0f};
    glm::vec2 menuItemPosInInch{150.0f, 0.0f};
};

}  // namespace KTN
#endif
