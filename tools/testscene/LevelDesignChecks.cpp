/*
 * Checks the objects below a checker and logs an error for each breach, without changing the
 * objects. Both SanityCheck methods walk the children first and then call the base check.
 * LDSanityCheck stands apart, as its caller must hand it the settings; a missing sprite is
 * reported there and passed over in SanityCheck.
 */
#include "tools/testscene/LevelDesignChecks.h"
#if GAME_DEVELOPMENT
#include <cmath>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "tools/testscene/LDSharedSettings.h"

namespace {

// The pixels per unit as a designer reads them: a whole number when it is one.
std::string PixelsText(float pixels) {
    // 100 is written as "100", 33.5 as "33.500000". The bound keeps the cast within long long and
    // turns away infinity, which equals its own floor.
    if (pixels == std::floor(pixels) && std::fabs(pixels) < 1e9f)
        return std::to_string(static_cast<long long>(pixels));
    return std::to_string(pixels);
}

}  // namespace

void LDChecker::SanityCheck() {
    engine::SceneObject* self = GetSceneObject();
    // Without a main camera only the canvas check is skipped.
    if (const engine::Camera* camera = engine::Camera::main()) {
        const float cameraZ = camera->GetTransform()->GetPosition().z;
        // Behind means a smaller z: with the camera at -10, a canvas at -12 is reported, one at
        // -10 or 0 is not.
        for (const engine::Canvas* canvas : self->GetComponentsInChildren<engine::Canvas>(true))
            if (canvas->GetTransform()->GetPosition().z < cameraZ)
                engine::Debug::LogError("Canvas " + canvas->GetSceneObject()->GetName() +
                                        " is behind the camera and can't be clicked");
    }
    for (const engine::SpriteRenderer* renderer : self->GetComponentsInChildren<engine::SpriteRenderer>(true))
        engine::Debug::LogError("Sprite renderer on " + renderer->GetSceneObject()->GetName() +
                                ": sprite renderers are not allowed in level design");
    KTNComponent::SanityCheck();
}

void EnvironmentChecker::SanityCheck() {
    for (engine::SpriteRenderer* renderer :
         GetSceneObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        const engine::Sprite* sprite = renderer->sprite.Get();
        if (!sprite) continue;
        const engine::Material* material = renderer->sharedMaterial();
        const std::string materialName = material ? material->GetName() : "";
        // Only the start of the name counts, so a longer name such as
        // "MAT_SpriteEnvironment_Night" passes.
        if (!materialName.starts_with("MAT_SpriteEnvironment"))
            engine::Debug::LogError("Environment sprite " + renderer->GetSceneObject()->GetName() +
                                    " has an image (" + sprite->GetName() +
                                    ") that doesn't use MAT_SpriteEnvironment ");
    }
    KTNComponent::SanityCheck();
}

void EnvironmentChecker::LDSanityCheck(const LDSharedSettings& settings) {
    for (engine::SpriteRenderer* renderer :
         GetSceneObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        const std::string& name = renderer->GetSceneObject()->GetName();
        const engine::Sprite* sprite = renderer->sprite.Get();
        if (!sprite) {
            engine::Debug::LogError("Environment sprite " + name + " has no sprite");
        } else if (sprite->pixelsPerUnit != static_cast<float>(settings.spritePixelPerUnit)) {
            // The comparison is exact: against a setting of 128, a sprite at 127.5 is reported as
            // "127.500000".
            engine::Debug::LogError(
                "Environment sprite " + name + " has " + PixelsText(sprite->pixelsPerUnit) +
                " pixels per unit (should be : " + std::to_string(settings.spritePixelPerUnit) + ")");
        }
    }
}

#endif
