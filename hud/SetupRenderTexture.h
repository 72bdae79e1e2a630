#pragma once
#include <glm/vec2.hpp>
#include <memory>

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class Camera;
class RawImage;
class RenderTexture;
}  // namespace engine

namespace KTN {

// Makes a render texture the size of a raw image, shows it in the image and has a camera draw into it (a
// window's own view of a scene). The texture is owned here; a new set-up releases the previous one.
class SetupRenderTexture : public KTNComponent {
public:
    ENGINE_TYPE(SetupRenderTexture, KTNComponent)
    SetupRenderTexture();
    ~SetupRenderTexture() override;
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;

    // Without an image or a camera, or for an image of no area, nothing happens.
    void Setup();
    // The image rectangle's width and height, each truncated toward zero.
    glm::ivec2 GetSize() const;

    engine::Ref<engine::RenderTexture> renderTexture;
    engine::Ref<engine::RawImage> rawImage;
    engine::Ref<engine::Camera> renderingCamera;

private:
    std::unique_ptr<engine::RenderTexture> ownedTexture;
};

}  // namespace KTN
