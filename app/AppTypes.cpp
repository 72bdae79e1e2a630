#include "app/AppTypes.h"

#include "app/ApplicationParameters.h"
#include "app/ApplicationParametersManager.h"
#include "app/AspectRatioUI.h"
#include "app/AutoRotateUnscaled.h"
#include "app/AutoScrollRect.h"
#include "app/BackgroundColorCycler.h"
#include "app/FadeInOut.h"
#include "app/FakeScrollbar.h"
#include "app/GameParameters.h"
#include "app/GameStart.h"
#include "app/LevelBalancing.h"
#include "app/LoadingScreenManager.h"
#include "app/Localization.h"
#include "app/PerformanceManager.h"
#include "app/PointerManager.h"
#include "app/PopupBaseWindow.h"
#include "app/PopupList.h"
#include "app/UlvosLittleMaskScript.h"
#include "app/VerticalScroll.h"
#include "engine/TypeRegistry.h"

void RegisterAppTypes(engine::TypeRegistry& registry) {
    registry.Register<GameParameters>();
    registry.Register<GameStart>();
    registry.Register<LevelBalancing>();
    registry.Register<LoadingScreenManager>();
    registry.Register<PerformanceManager>();
    registry.Register<KTN::PointerManager>();
    registry.Register<KTN::PopupBaseWindow>();
    registry.Register<KTN::PopupList>();
    registry.Register<ApplicationParameters>();
    registry.Register<ApplicationParametersManager>();
    registry.Register<KTN::Localization>();
    registry.Register<CanHaveLuggageOnlyIfDemandsServices>();
    registry.Register<VerticalScroll>();
    registry.Register<AutoScrollRect>();
    registry.Register<FakeScrollbar>();
    registry.Register<AspectRatioUIRectTransformer>();
    registry.Register<AspectRatioUIResizer>();
    registry.Register<AspectRatioUITransformer>();
    registry.Register<BackgroundColorCycler>();
    registry.Register<FadeInOut>();
    registry.Register<AutoRotateUnscaled>();
    registry.Register<UlvosLittleMaskScript>();
}
