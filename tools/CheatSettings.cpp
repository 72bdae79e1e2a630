/*
 * Finds the marked static methods, keeps them as a list of cheats in menu order, and carries a
 * call from typed text to the reflected method. The list is built on first request: the scan hands
 * each type to ProcessType, which makes its cheats and ties them to the key bindings of the
 * settings asset. A CallBuilder then works once per interface pass, collecting one value after the
 * other until it has one for each parameter, and passes them to Execute. Cheats hold raw pointers
 * to the asset's bindings, so that vector must not grow, shrink or move once the list is built.
 */
#include "tools/CheatSettings.h"

#if GAME_DEVELOPMENT
#include <algorithm>
#include <charconv>
#include <iterator>
#include <string_view>

#include "engine/DebugGui.h"
#include "engine/FieldVisitor.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/RuntimeLocal.h"
#include "engine/TypeRegistry.h"
#include "framework/AssemblyScanner.h"
#include "framework/StringExtensions.h"
#include "framework/debug/CheatMessages.h"
#include "tools/CheatManager.h"

namespace KTN {

namespace {

// `built` is kept apart from the list because an empty list is a valid result: testing for
// emptiness instead would scan again on every request when there are no cheats.
struct Registry {
    bool built = false;
    std::vector<std::shared_ptr<CheatInfo>> cheats;
};
Registry& TheRegistry() {
    return engine::RuntimeLocal<Registry>::Get();
}

// The menu's order of the game's cheats; a cheat not listed here follows them, in the order it was found.
constexpr std::string_view kCatalogueOrder[] = {"UnlockAllDerezivaPosts",
                                                "UnlockAllRurodozs",
                                                "GetNextReward",
                                                "CheatAdd50SMC",
                                                "SetSMCTo",
                                                "ChineseLanguage",
                                                "EnglishLanguage",
                                                "FrenchLanguage",
                                                "RestockKeys",
                                                "RestockAll",
                                                "UnlockPhoneAppButtons",
                                                "UnlockAllShopUpgrades",
                                                "ToggleShowAnimStates",
                                                "ServeEveryone",
                                                "ReplaceHeroOnNavMesh",
                                                "DeleteAllPlayerData",
                                                "CheatCancelAllReservations",
                                                "ToggleNavigationDebug",
                                                "ToggleNavigationUpdate",
                                                "UnlockAll",
                                                "CheatSkip",
                                                "ShowMouse",
                                                "UnlockAllLevels",
                                                "UnlockCurrentChapter",
                                                "UnlockLevelsUpToNumber",
                                                "DeleteProgress",
                                                "ToggleIntros",
                                                "ToggleShop",
                                                "FinishLevelWith3Stars",
                                                "FinishLevelCheat",
                                                "Restart",
                                                "GotoLocation",
                                                "GotoLevel",
                                                "SelectProfile",
                                                "SetAllPagesAsNotSeen",
                                                "StartDelivery",
                                                "StopDelivery",
                                                "TellNextStory",
                                                "CheatLaunchMinigame",
                                                "LuggageMinigame",
                                                "FinishMiniGame",
                                                "AlwaysSuccessMinigames",
                                                "FinishSimpleGame",
                                                "IncreaseScoreBy100",
                                                "IncreaseScoreBy",
                                                "CompleteObjective",
                                                "CheatAdd10Diamonds",
                                                "GiveMoney",
                                                "UnlockShop",
                                                "SetMoneyTo",
                                                "ShopBuyEverything",
                                                "SpeedUpTime",
                                                "SetTimeScale",
                                                "SlowDownTime",
                                                "PauseTime",
                                                "ResetTime",
                                                "ShowDebugConsole",
                                                "ToggleAchievementMessages",
                                                "ClearAllAchievements",
                                                "UnlockAllAchievements",
                                                "AlmostUnlockAchievement",
                                                "ProgressAchievement",
                                                "ShowAchievementProgress",
                                                "CheatAchievementsUI",
                                                "RepeatLastCheat",
                                                "PointableStatus",
                                                "ShowProfileKeys"};

// The position in the menu order: "UnlockAllDerezivaPosts" gives 0 and "GetNextReward" gives 2. An
// unlisted name gives the array's length, which is larger than any listed position and the same
// for all unlisted names.
size_t CatalogueIndex(const std::string& name) {
    const auto found = std::find(std::begin(kCatalogueOrder), std::end(kCatalogueOrder), name);
    return static_cast<size_t>(found - std::begin(kCatalogueOrder));
}

// The text of one call value: numbers and text as they are, an engine object by its name.
std::string ValueText(const std::any& value) {
    // The pointer form of any_cast yields null on a mismatch instead of throwing, so the types can
    // be tried in turn. The match is exact: a value stored as another integer type than int does
    // not count as one.
    if (const int* i = std::any_cast<int>(&value)) return std::to_string(*i);
    if (const float* f = std::any_cast<float>(&value)) {
        char buffer[32];
        // Without a format, to_chars writes the shortest text that reads back as the same float,
        // so 0.5f becomes "0.5". It writes no terminating zero, which is why the string is built
        // from the start and the returned end pointer.
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, *f);
        return std::string(buffer, result.ptr);
    }
    if (const std::string* s = std::any_cast<std::string>(&value)) return *s;
    if (const bool* b = std::any_cast<bool>(&value)) return *b ? "True" : "False";
    // Any other type is looked up in the type registry. Where the description can turn the value
    // into an object pointer, the name of the object is shown, or "null" for a null pointer.
    const engine::TypeDescription* type = engine::TypeRegistry::Global().Description(value.type());
    if (type && type->toObject) {
        const engine::Object* object = type->toObject(value);
        return object ? object->GetName() : "null";
    }
    // A described type that is not an object shows its type name only, and a type without a
    // description shows "?".
    return type ? type->name : std::string("?");
}

}  // namespace

// ---- CheatShortcut

void CheatShortcut::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("key", key);
    visitor.Field("name", name);
}

// ---- CheatInfo

CheatInfo::CheatInfo(const engine::MethodInfo& method, const CheatFunctionAttribute& marker,
                     const engine::TypeDescription& type)
    : method(&method), category(marker.category), autoCloseMenu(marker.autoClose), typeName(type.name) {
    // The binding is looked up here, once, so the asset's bindings have to be in place before the
    // registry is built. Without an asset or a matching binding the pointer stays null.
    if (CheatSettings::HasAsset())
        cheatShortcut = CheatSettings::Instance()->GetCheatShortcutForMethod(method.name);
    // The display method is searched on the cheat's own type and has to be static, take nothing
    // and return exactly std::string. GetContent relies on these checks: it invokes the method
    // without an object or arguments and casts the result. If no method fits, the fixed label is
    // used.
    if (!marker.CustomMenuDisplay.empty()) {
        for (const engine::MethodInfo& candidate : type.methods) {
            if (candidate.name == marker.CustomMenuDisplay && candidate.IsStatic() &&
                candidate.parameters.empty() && *candidate.returnType == typeid(std::string)) {
                GetContentMethod = &candidate;
                break;
            }
        }
    }
    label = method.name;
    // With touch input the key label stays empty, though the binding itself is kept. Otherwise a
    // binding to the key "P" gives "(P)", passed through the size and colour helpers.
    if (cheatShortcut && !engine::Runtime::Current().GetInput().touchSupported)
        shortcut = StringExtensions::InColor(StringExtensions::InSize(cheatShortcut->Label(), 8),
                                             engine::Color{0.0f, 0.0f, 1.0f, 1.0f});
    // `label` stays the bare method name, since the sort and the duplicate check compare it; only
    // `content` carries the key label.
    content = label + shortcut;
}

// Methods that are not static are passed over, because Execute invokes without an object. Each
// cheat keeps a pointer to its MethodInfo, so the type description has to outlive the cheats made
// from it.
std::optional<std::vector<std::shared_ptr<CheatInfo>>> CheatInfo::GetCheatInfos(
    const engine::TypeDescription& type) {
    std::vector<std::shared_ptr<CheatInfo>> found;
    for (const engine::MethodInfo& method : type.methods) {
        if (!method.IsStatic()) continue;
        for (const auto& attribute : method.attributes) {
            if (const auto* marker = dynamic_cast<const CheatFunctionAttribute*>(attribute.get())) {
                found.push_back(std::make_shared<CheatInfo>(method, *marker, type));
                // The first marker decides; stopping here keeps a method with several markers from
                // being listed more than once.
                break;
            }
        }
    }
    if (found.empty()) return std::nullopt;
    return found;
}

// The message is built before the values are moved into the call, as they may be empty afterwards.
// Taking them by value leaves the caller's own list intact, which ExecuteAgain depends on.
void CheatInfo::Execute(engine::Arguments values) const {
    CheatMessages::Display(ToString(values), 0.0f);
    method->Invoke(nullptr, std::move(values));
}

std::string CheatInfo::ToString(const engine::Arguments& values) const {
    std::string text = method->name + "(";
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += ", ";
        text += ValueText(values[i]);
    }
    return text + ")";
}

// With a display method the text is computed anew on every call and written into `content`, so the
// returned reference shows the new text after the next call. The key label is appended each time
// because the method's result does not contain it.
const std::string& CheatInfo::GetContent() {
    if (GetContentMethod)
        content = std::any_cast<std::string>(GetContentMethod->Invoke(nullptr, {})) + shortcut;
    return content;
}

// ---- CallBuilder

CallBuilder::CallBuilder(std::shared_ptr<CheatInfo> toBeCalled) : toBeCalled(std::move(toBeCalled)) {
    // This only sets memory aside; a cheat may take more than four parameters.
    buildParameters.reserve(4);
}

// The number of values gathered so far is also the index of the next parameter. With two
// parameters, passes ask for index 0 until a value is added, then for index 1, and the pass after
// the second value makes the call. A true from GetParameterOfType means cancelled, so both endings
// return true here and Completed() tells them apart. A method without parameters is called on the
// first pass.
bool CallBuilder::GatherParametersForCall(glm::vec2 size) {
    const std::vector<engine::ParameterInfo>& parameters = toBeCalled->method->parameters;
    const size_t gathered = buildParameters.size();
    if (gathered < parameters.size())
        return GetParameterOfType(*parameters[gathered].type, size, parameters[gathered].name);
    // The values are stored before the call, so the builder already counts as completed while the
    // cheat runs. They are copied, and the gathered list stays full: another pass after this one
    // would make the call again, so the owner has to stop once true is returned.
    callParameters = buildParameters;
    toBeCalled->Execute(*callParameters);
    return true;
}

// Does nothing after a cancelled or unfinished entry, since the values are set only when a call is
// made.
void CallBuilder::ExecuteAgain() {
    if (callParameters) toBeCalled->Execute(*callParameters);
}

std::string CallBuilder::ToString() const {
    return toBeCalled->ToString(callParameters ? *callParameters : engine::Arguments{});
}

// Chooses the input step by the exact parameter type. A subclass handles its own types first and
// hands the rest on to this method.
bool CallBuilder::GetParameterOfType(const std::type_info& type, glm::vec2 size, const std::string& name) {
    if (type == typeid(int))
        return Get(size, name,
                   [this](glm::vec2 s, bool v, std::any& value) { return IntInput(s, v, value); });
    if (type == typeid(std::string))
        return Get(size, name,
                   [this](glm::vec2 s, bool v, std::any& value) { return TextInput(s, v, value); });
    if (type == typeid(float))
        return Get(size, name,
                   [this](glm::vec2 s, bool v, std::any& value) { return FloatInput(s, v, value); });
    const engine::TypeDescription* description = engine::TypeRegistry::Global().Description(type);
    engine::Debug::LogError("I don't how to get a parameter of type " +
                            (description ? description->name : engine::DemangledName(type)));
    return false;
}

namespace {
// The one text field of a parameter entry: it keeps the keyboard focus on every pass.
constexpr const char* kParameterField = "CheatParameterField";
}  // namespace

// One value, on each interface pass: Return or keypad Enter (released) or the "Enter" button validates the
// typed text; Escape cancels the entry.
template <class Input>
bool CallBuilder::Get(glm::vec2 size, const std::string& name, Input input) {
    // Without a current event there is no interface pass to draw in, so nothing is drawn or taken.
    const engine::DebugGui::Event* event = engine::DebugGui::CurrentEvent();
    if (event == nullptr) return false;
    // The release of the key counts, not the press, so one press and release confirms one value.
    const bool enterPressed = event->type == engine::DebugGui::EventType::KeyUp &&
                              (event->keyCode == "Return" || event->keyCode == "KeypadEnter");
    const bool cancel = event->IsKey() && event->keyCode == "Escape";
    // The button is drawn before its result is combined with the key test. Inside the `||` below
    // it would be skipped whenever Enter was released, and that pass would have one control fewer.
    const bool clicked = BaseCheatManager::Button("Enter " + name, size);
    // The name goes to the next control drawn, so this has to stand after the button and directly
    // before the input step that draws the text field.
    engine::DebugGui::SetNextControlName(kParameterField);
    std::any value;
    // Only an accepted value is added, and the text is then cleared for the next parameter.
    // Rejected text stays in the field to be corrected. The new value shows only in the longer
    // list, as the return value reports nothing but a cancel.
    if (input(size, enterPressed || clicked, value)) {
        buildParameters.push_back(std::move(value));
        stringParam.clear();
    }
    engine::DebugGui::FocusControl(kParameterField);
    return cancel;
}

// `value` receives the current text on every pass, but counts only when the result is true. Empty
// text is a valid string value. The frame is laid out for the text as it was before this pass's
// edit.
bool CallBuilder::TextInput(glm::vec2 size, bool validate, std::any& value) {
    const engine::Rect rect = BaseCheatManager::DrawRect(stringParam, size);
    stringParam = engine::DebugGui::TextField(rect, stringParam, engine::DebugGui::CurrentSkin().textField);
    value = stringParam;
    return validate;
}

// Draws the field through TextInput, drops its string value and parses the text only on
// validation. The whole text must be one number: "42" and "-7" pass, "12a" stops at the "a" before
// the end, "+5" and " 5" are refused by from_chars, and "99999999999" is out of range for an int.
// `value` is written even on failure, so it may be read only after true.
bool CallBuilder::IntInput(glm::vec2 size, bool validate, std::any& value) {
    std::any text;
    TextInput(size, validate, text);
    if (!validate) return false;
    int number = 0;
    const char* end = stringParam.data() + stringParam.size();
    const auto [ptr, ec] = std::from_chars(stringParam.data(), end, number);
    value = number;
    return !stringParam.empty() && ec == std::errc() && ptr == end;
}

// Follows the same steps as IntInput. The decimal sign is a point whatever the locale: "1.5" and
// "1e3" (1000) pass, while "1,5" stops at the comma and is refused.
bool CallBuilder::FloatInput(glm::vec2 size, bool validate, std::any& value) {
    std::any text;
    TextInput(size, validate, text);
    if (!validate) return false;
    float number = 0.0f;
    const char* end = stringParam.data() + stringParam.size();
    const auto [ptr, ec] = std::from_chars(stringParam.data(), end, number);
    value = number;
    return !stringParam.empty() && ec == std::errc() && ptr == end;
}

// ---- CheatSettings

void CheatSettings::Describe(engine::FieldVisitor& visitor) {
    SettingsAssetSingleton::Describe(visitor);
    visitor.Field("disableCheat", disableCheat);
    visitor.Field("cheatShortcuts", cheatShortcuts, 256);
    visitor.Field("menuItemSizeInInch", menuItemSizeInInch);
    visitor.Field("menuItemPosInInch", menuItemPosInInch);
    if (visitor.IsReading()) {
        // A binding to a key the input does not know could never run: it is left out, after an error line
        // that names the asset (the reader's place) and the binding's field.
        size_t index = 0;
        // `index` counts positions in the list as it was read, not as it shrinks: if the second of
        // three bindings is bad, it is reported as cheatShortcuts[1] and the third is still number
        // 2. It is captured by reference so that copies of the predicate share one count. Erasing
        // moves the later bindings, so pointers taken to them earlier no longer fit.
        std::erase_if(cheatShortcuts, [&](const CheatShortcut& binding) {
            const size_t at = index++;
            if (engine::Input::IsKeyName(binding.key)) return false;
            visitor.Invalid(
                "cheatShortcuts[" + std::to_string(at) + "].key",
                "unknown key name \"" + binding.key + "\" for " + binding.name + "; the binding is left out");
            return true;
        });
    }
}

// The reference is to the registry's own list, which Setup clears and refills, so it should not be
// iterated across a rebuild.
const std::vector<std::shared_ptr<CheatInfo>>& CheatSettings::CheatInfos() {
    if (!TheRegistry().built) Setup();
    return TheRegistry().cheats;
}

void CheatSettings::Setup() {
    Registry& registry = TheRegistry();
    // Set before the scan, so a request for the list made during the scan gets the part found so
    // far instead of starting Setup again.
    registry.built = true;
    registry.cheats.clear();
    // Bindings share ownership of their cheats. Without this reset, a binding whose cheat is not
    // found again would keep the one from the earlier build.
    if (HasAsset())
        for (CheatShortcut& binding : Instance()->cheatShortcuts) binding.cheatInfo.reset();
    AssemblyScanner::Register(&CheatSettings::ProcessType, &CheatSettings::FilterAssemblyOut);
    AssemblyScanner::Scan();
    // The sort has to be stable, because unlisted cheats all compare equal and keep their scan
    // order only that way. It moves the shared pointers, not the cheats, so the links from the
    // bindings stay valid.
    std::stable_sort(registry.cheats.begin(), registry.cheats.end(), [](const auto& a, const auto& b) {
        return CatalogueIndex(a->label) < CatalogueIndex(b->label);
    });
    const std::vector<std::shared_ptr<CheatInfo>>& cheats = registry.cheats;
    // Compares each pair once; for three cheats that is 0-1, 0-2 and 1-2. A duplicate is only
    // logged, and both cheats stay in the list.
    for (size_t i = 0; i < cheats.size(); ++i) {
        for (size_t j = i + 1; j < cheats.size(); ++j) {
            if (cheats[i]->label == cheats[j]->label) {
                engine::Debug::LogError("Cheat " + cheats[i]->label + " is declared twice: in " +
                                        cheats[i]->typeName + " and in " + cheats[j]->typeName);
            }
        }
    }
}

// Closes the link between the two sides: the constructor has pointed the cheat at its binding, and
// here the binding gets the cheat. The move into the registry comes last because it empties
// `cheat`.
void CheatSettings::ProcessType(const engine::TypeDescription* type) {
    auto found = CheatInfo::GetCheatInfos(*type);
    if (!found) return;
    for (std::shared_ptr<CheatInfo>& cheat : *found) {
        // A later cheat of the same name takes the binding over.
        if (cheat->cheatShortcut) cheat->cheatShortcut->cheatInfo = cheat;
        TheRegistry().cheats.push_back(std::move(cheat));
    }
}

bool CheatSettings::FilterAssemblyOut(const std::string& module) {
    return AssemblyScanner::OnlyProject(module);
}

// The name must match exactly, including case. If two bindings name the same method, only the
// first is ever tied to the cheat. The pointer leads into the vector and is valid only while that
// is not changed.
CheatShortcut* CheatSettings::GetCheatShortcutForMethod(const std::string& methodName) {
    for (CheatShortcut& binding : cheatShortcuts)
        if (binding.name == methodName) return &binding;
    return nullptr;
}

}  // namespace KTN
#endif
