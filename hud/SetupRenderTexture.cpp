/*
 * Builds the link from a camera through an owned render texture to a raw image each time the
 * component is enabled. Setup can be called again after the image's rectangle changes, since
 * nothing here follows its size by itself.
 */
#include "hud/SetupRenderTexture.h"

#include "engine/Camera.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/Texture.h"

namespace KTN {

SetupRenderTexture::SetupRenderTexture() = default;
SetupRenderTexture::~SetupRenderTexture() = default;

void SetupRenderTexture::Describe(engine::FieldVisitor& v) {
    KTNComponent::Describe(v);
    v.Field("rawImage", rawImage);
    v.Field("renderingCamera", renderingCamera);
}

void SetupRenderTexture::OnEnabled() {
    Setup();
}

glm::ivec2 SetupRenderTexture::GetSize() const {
    const engine::RawImage* image = rawImage.Get();
    const engine::RectTransform* rect = image ? image->rectTransform() : nullptr;
    if (!rect) return {0, 0};
    const engine::Rect area = rect->rect();
    return {static_cast<int>(area.width), static_cast<int>(area.height)};
}

void SetupRenderTexture::Setup() {
    engine::RawImage* image = rawImage.Get();
    engine::Camera* camera = renderingCamera.Get();
    if (!image || !camera) return;
    const glm::ivec2 size = GetSize();
    // Truncation makes a side of 0.8 count as 0, so such an image is skipped too. Returning here
    // leaves an earlier texture in place, still shared by image and camera.
    if (size.x <= 0 || size.y <= 0) return;
    // The previous texture goes with its owner pointer; the image and camera take the new one at once.
    ownedTexture = std::make_unique<engine::RenderTexture>(size.x, size.y, 16);
    renderTexture = ownedTexture.get();
    image->texture = ownedTexture.get();
    camera->targetTexture = ownedTexture.get();
}

}  // namespace KTN
