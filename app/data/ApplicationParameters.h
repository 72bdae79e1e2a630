#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "app/data/Fwd.h"
#include "engine/TypeInfo.h"
#include "framework/SettingsAssetSingleton.h"

namespace engine {
class SceneObject;
}

// The supported screen shapes, each with its camera zoom and offset, its top bar and tutorial layout.
class ApplicationParameters : public KTN::SettingsAssetSingleton<ApplicationParameters> {
public:
    ENGINE_TYPE(ApplicationParameters, KTN::SettingsAssetSingleton<ApplicationParameters>)
    static constexpr KTN::ScriptableSingletonFolderAttribute<ApplicationParameters> scriptableSingletonFolder{
        "Parameters"};
    void Describe(engine::FieldVisitor& visitor) override;

    // One screen shape (width:height).
    struct sScreenRatio {
        void Describe(engine::FieldVisitor& visitor);

        int width = 0;
        int height = 0;
        // The orthographic size the camera rig uses for this shape.
        float cameraZoom = 0.0f;
        // The camera offset; x and y are used.
        glm::vec3 cameraPositionOffset{0.0f};
        // The top bar made for this shape (an object template).
        GameBarUI* barTemplate = nullptr;
        bool horizontalTutorialUI = false;
    };

    // The entry with the smallest |screenRatio - width / height|, the earlier one on a tie; an empty list
    // gives a default record with an error line.
    sScreenRatio NearestRatio(float screenRatio) const;
    // The last entry; an empty list gives a default record with an error line.
    sScreenRatio BarRatio() const;

    float maxRatioForBottomBar = 1.38f;
    float customerBalloonScaleRatio = 1.0f;
    std::vector<sScreenRatio> supportedRatios;
};
