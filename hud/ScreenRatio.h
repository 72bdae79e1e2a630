#pragma once
#include <string_view>

#include "app/data/ApplicationParameters.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

class GameBarUI;
class CameraGroup;
class LevelComposition;

// Watches the screen's shape while a level is loaded: on a change of more than 0.01 it re-fits the camera
// rig and the 2.5D projection to the nearest supported ratio, opens that ratio's top bar (kept while the
// template stays the same) and raises ratioChanged. On each start of shift it marks the level as a bar
// or an office from the names of the loaded scenes.
class ScreenRatio : public KTN::KTNComponent {
public:
    ENGINE_TYPE(ScreenRatio, KTN::KTNComponent)
    void OnCreated() override;
    void OnDestroyed() override;
    // Measures the screen's ratio.
    engine::Routine Init() override;

    // The rig: the cached one, else the one on the main camera's object.
    CameraGroup* cameraGroup();
    // IsBar when a loaded scene is "ZEV_MVP_Bar", else IsOffice when one is "Office".
    void LocationChecker();
    // Any loaded scene has exactly this name.
    static bool CheckScene(std::string_view sceneName);
    void OnRatioChange(const ApplicationParameters::sScreenRatio& newRatio);

    // The entry last applied, class-wide.
    static ApplicationParameters::sScreenRatio& CurrentRatio();

    const GameBarUI* currentBarTemplate = nullptr;
    float screenRatio = 0.0f;
    float previousScreenRatio = -1.0f;
    engine::Ref<GameBarUI> currentBar;

private:
    void OnLevelLoaded(LevelComposition* composition);
    void OnStartOfShift(LevelComposition* composition);
    engine::Routine WatchRatio();
    engine::Ref<CameraGroup> _cameraGroup;
    engine::RoutineHandle watch;
};
