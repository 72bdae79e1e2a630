#pragma once
// Development builds only: the shared settings of the level-design tools.
#if GAME_DEVELOPMENT
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/LayerMask.h"
#include "engine/TypeInfo.h"
#include "framework/SettingsAssetSingleton.h"

namespace engine {
class Material;
class SceneObject;
}  // namespace engine

// The settings the level-design tools share: the level-design mode, the grid, the navigation-mesh editor,
// the object templates, images, the facial-expression editor and timelines.
class LDSharedSettings : public KTN::SettingsAssetSingleton<LDSharedSettings> {
public:
    ENGINE_TYPE(LDSharedSettings, KTN::SettingsAssetSingleton<LDSharedSettings>)
    void Describe(engine::FieldVisitor& visitor) override;

    enum class ePauseAnimationMode { none, altKey, always };
    // A timeline line colour for the dialogue tracks whose name contains `nameContains`.
    struct timelineColor {
        void Describe(engine::FieldVisitor& visitor);
        std::string nameContains;
        engine::Color lineColor = engine::Color::white;
    };

    int DefaultLayer() const { return _defaultLayer; }
    void DefaultLayer(int value) { _defaultLayer = value; }
    // The grid snaps when it is active and at least one axis is set.
    bool IsActive() const { return active && (x || y || z); }

    bool LDModeEnabled = false;
    glm::vec3 size{1.0f};
    bool x = false;
    bool y = false;
    bool z = false;
    bool active = false;
    bool linkXY = true;
    bool draw = true;
    engine::Color color = engine::Color::gray;
    engine::Color majorColor = engine::Color::black;
    int majorFactor = 4;
    float gridZPos = -5.0f;
    engine::LayerMask layersToSnapPosition;
    engine::LayerMask layersToSnapVertices;
    engine::Color verticeColor = engine::Color::cyan;
    engine::Material* blockMaterial = nullptr;
    engine::Material* groundMaterial = nullptr;
    std::vector<engine::SceneObject*> availableTemplates;
    engine::SceneObject* LDSceneHierachy = nullptr;
    engine::SceneObject* LDEnvHierachy = nullptr;
    int spritePixelPerUnit = 128;
    engine::Color previewBackgroundColor = engine::Color::gray;
    std::vector<timelineColor> dialogColors;
    ePauseAnimationMode previewPauseAnimationMode = ePauseAnimationMode::none;
    bool altIsPressed = false;

private:
    int _defaultLayer = 0;
};

#endif
