#pragma once
#include "engine/Component.h"
#include "engine/LayerMask.h"
#include "engine/TypeInfo.h"

namespace KTN {

// Gives the canvas on its object its world camera once the loading screen closes: the first camera of
// the loaded scenes that draws a layer of `cameraMask`.
class CanvasCameraProvider : public engine::Component {
public:
    ENGINE_TYPE(CanvasCameraProvider, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnCreated() override;
    void OnDestroyed() override;
    void OnLoadingScreenClose();

    engine::LayerMask cameraMask;
};

}  // namespace KTN
