/*
 * Registers the service types with the engine's type registry and fills the installed promotion
 * hook with QuillbyPromotionWrapper's static methods, so callers of the hook need not include the
 * wrapper.
 */
#include "services/ServiceTypes.h"

#include "engine/TypeRegistry.h"
#include "level/PromotionHook.h"
#include "services/AppAnalyticsStartup.h"
#include "services/AttributionManager.h"
#include "services/QuillbyPromotionWrapper.h"
#include "services/publisher/QuillbySDK.h"

namespace {

// The promotion hand-offs as the level and the meta game reach them.
void InstallPromotionHook() {
    using Wrapper = QuillbyPromotionWrapper;
    PromotionHook& hook = PromotionHook::Installed();
    // Each cast spells out a signature and so picks the overload: OnLevelFinished has a routine
    // form and a callback form, and both are installed, under separate fields.
    hook.onLevelFinished =
        static_cast<engine::Routine (*)(LevelFinishedEventData)>(&Wrapper::OnLevelFinished);
    hook.onLevelFinishedThen =
        static_cast<void (*)(const LevelFinishedEventData&, Wrapper::Callback)>(&Wrapper::OnLevelFinished);
    hook.onMainMenuThen = static_cast<void (*)(Wrapper::Callback)>(&Wrapper::OnMainMenu);
    hook.onGameEndPreCredits = static_cast<engine::Routine (*)()>(&Wrapper::OnGameEndPreCredits);
    // The post-credits moment is installed in its callback form, the pre-credits one as a routine.
    hook.onGameEndPostCreditsThen = static_cast<void (*)(Wrapper::Callback)>(&Wrapper::OnGameEndPostCredits);
}

}  // namespace

void RegisterServiceTypes(engine::TypeRegistry& registry) {
    registry.Register<AppAnalyticsStartup>();
    registry.Register<AttributionManager>();
    registry.Register<qbsdk::QuillbySDKDispatcher>();
    InstallPromotionHook();
}
