#include "app/AppTypes.h"

#include "app/ApplicationParameters.h"
#include "app/ApplicationParametersManager.h"
#include "app/GameParameters.h"
#include "app/LevelBalancing.h"
#include "app/Localization.h"
#include "app/PerformanceManager.h"
#include "engine/TypeRegistry.h"

void RegisterAppTypes(engine::TypeRegistry& registry) {
    registry.Register<LevelBalancing>();
    registry.Register<PerformanceManager>();
    registry.Register<ApplicationParameters>();
    registry.Register<ApplicationParametersManager>();
    registry.Register<GameParameters>();
    registry.Register<KTN::Localization>();
    registry.Register<CanHaveLuggageOnlyIfDemandsServices>();
}
