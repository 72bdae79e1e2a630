/*
 * Describes the supported screen shapes, picks the one that suits a screen, and loads the asset
 * that holds them. ApplicationParametersManager::Parameters is defined here too and keeps the
 * asset in runtime-local state. The pickers return copies, so a caller's record does not change
 * with the list.
 */
#include "app/data/ApplicationParameters.h"

#include <cmath>

#include "app/data/ApplicationParametersManager.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneObject.h"

void ApplicationParameters::Describe(engine::FieldVisitor& visitor) {
    SettingsAssetSingleton::Describe(visitor);
    visitor.Field("maxRatioForBottomBar", maxRatioForBottomBar);
    visitor.Field("customerBalloonScaleRatio", customerBalloonScaleRatio);
    visitor.Field("supportedRatios", supportedRatios);
}

void ApplicationParameters::sScreenRatio::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("width", width);
    visitor.Field("height", height);
    visitor.Field("cameraZoom", cameraZoom);
    visitor.Field("cameraPositionOffset", cameraPositionOffset);
    visitor.Field("barTemplate", barTemplate);
    visitor.Field("horizontalTutorialUI", horizontalTutorialUI);
}

ApplicationParameters::sScreenRatio ApplicationParameters::NearestRatio(float screenRatio) const {
    // Must come before the search: with no entries `nearest` would stay null and be dereferenced
    // at the end.
    if (supportedRatios.empty()) {
        engine::Debug::LogError("ApplicationParameters " + GetName() + " has no supported ratios");
        return {};
    }
    const sScreenRatio* nearest = nullptr;
    float best = 0.0f;
    for (const sScreenRatio& entry : supportedRatios) {
        // The casts keep the fraction, as 16 / 9 in integers would be 1. For a screen of 1.6, 16:9
        // is about 0.18 away and 4:3 about 0.27, so 16:9 is chosen. Entries need a height other
        // than zero.
        const float distance =
            std::fabs(screenRatio - static_cast<float>(entry.width) / static_cast<float>(entry.height));
        // The null test accepts the first entry whatever its distance; the strict comparison keeps
        // the earlier one on a tie.
        if (nearest == nullptr || distance < best) {
            nearest = &entry;
            best = distance;
        }
    }
    return *nearest;
}

ApplicationParameters::sScreenRatio ApplicationParameters::BarRatio() const {
    if (supportedRatios.empty()) {
        engine::Debug::LogError("ApplicationParameters " + GetName() + " has no supported ratios");
        return {};
    }
    return supportedRatios.back();
}

namespace {
struct ApplicationParametersManagerState {
    engine::Ref<ApplicationParameters> _parameters;
};
}  // namespace

ApplicationParameters* ApplicationParametersManager::Parameters() {
    auto& state = engine::RuntimeLocal<ApplicationParametersManagerState>::Get();
    // The reference gives null once the asset is gone, which leads to a new load.
    if (ApplicationParameters* loaded = state._parameters.Get()) return loaded;
    state._parameters = engine::Runtime::Current().GetResources().Load<ApplicationParameters>(
        "Parameters/ApplicationParameters");
    return state._parameters.Get();
}
