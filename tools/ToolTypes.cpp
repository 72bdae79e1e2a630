/*
 * Registers the tool components with the engine's type registry and fills in the hook through
 * which game code reaches two tool objects. RegisterToolTypes is the single entry: it registers
 * the types first and then calls InstallToolsHook. Outside development builds just
 * EnvironmentChecker and the environment half of the hook remain, so a tool type that must exist
 * in every build belongs outside the GAME_DEVELOPMENT block.
 */
#include "tools/ToolTypes.h"

#include "engine/Runtime.h"
#include "engine/TypeRegistry.h"
#include "level/ToolsHook.h"
#include "tools/CheatManager.h"
#include "tools/MorvaneCallBuilder.h"
#include "tools/balancing/BalanceGenerator.h"
#include "tools/balancing/GeneratorInputs.h"
#include "tools/balancing/OrdersGenerator.h"
#include "tools/testscene/BonusDebugger.h"
#include "tools/testscene/LDSharedSettings.h"
#include "tools/testscene/LevelDesignChecks.h"
#include "tools/testscene/MiniGameCheatLauncher.h"
#include "tools/testscene/TestComponents.h"
#include "tools/testscene/TestMinigames.h"

namespace {

// The level's environment and the cheat menu as the story and the meta game reach them.
void InstallToolsHook() {
    ToolsHook& hook = ToolsHook::Installed();
    // The checker is looked up at every call and not stored, so the hook can be installed before a
    // runtime or a scene exists. Callers get null while there is no runtime or no
    // EnvironmentChecker in it.
    hook.environment = []() -> engine::Transform* {
        engine::Runtime* runtime = engine::Runtime::TryCurrent();
        EnvironmentChecker* environment = runtime ? runtime->FindObjectOfType<EnvironmentChecker>() : nullptr;
        return environment ? environment->GetTransform() : nullptr;
    };
#if GAME_DEVELOPMENT
    // Assigned in development builds alone, because CheatManager is registered only there. Without
    // a CheatManager instance the call does nothing.
    hook.hideCheatMenu = [] {
        if (CheatManager* cheats = CheatManager::Instance()) cheats->Show(false);
    };
#endif
}

}  // namespace

void RegisterToolTypes(engine::TypeRegistry& registry) {
    (void)registry;
    registry.Register<EnvironmentChecker>();
#if GAME_DEVELOPMENT
    registry.Register<KTN::BaseCheatManager>();
    registry.Register<CheatManager>();
    registry.Register<KTN::CheatSettings>();
    registry.Register<MiniGameCheatList>();
    registry.Register<BalanceGenerator>();
    registry.Register<CustomerInfo>();
    registry.Register<SmcGeneratorPanel>();
    registry.Register<FromToInputGenerator>();
    registry.Register<OrdersGenerator>();
    registry.Register<OrderScrollItem>();
    registry.Register<ChooseOrdersPopup>();
    // Choose is pure virtual in ChoiceScrollItem, so objects are made of the two row types that
    // follow, not of this one.
    registry.Register<ChoiceScrollItem>();
    registry.Register<StationParameterScrollItem>();
    registry.Register<ServiceScrollItem>();
    registry.Register<ChooseLocationPanel>();
    registry.Register<LDChecker>();
    registry.Register<LDSharedSettings>();
    registry.Register<PopupDebugger>();
    registry.Register<TestCompression>();
    registry.Register<Mockup>();
    registry.Register<CharacterBenchmark>();
    registry.Register<SymbolChecker>();
    registry.Register<EditorHideInScene>();
    registry.Register<OpenSceneDirectlyButton>();
    registry.Register<ResetSmcButton>();
    registry.Register<MiniGameCheatLauncher>();
    registry.Register<BonusDebugger>();
    registry.Register<PlayerController>();
    registry.Register<BlendshapeSetter>();
    registry.Register<TestGameEventSystem>();
    registry.Register<TestHideAttribute>();
    TestHideAttribute::RegisterFoo(registry);
    registry.Register<TestMinigames>();
    registry.Register<MinigameLauncher>();
#endif
    InstallToolsHook();
}
