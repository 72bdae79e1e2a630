#pragma once
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "stations/CoctailController.h"
#include "stations/GameButton.h"

namespace engine {
class SceneObject;
}

// An empty glass in a counter slot: a quick double tap discards it; a single tap does nothing more.
class Glass : public GameButton {
public:
    ENGINE_TYPE(Glass, GameButton)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnClicked() override;
    // Frees the slot and destroys the glass.
    void Destroy(CoctailController::CoctailSlot* slot);

    engine::Ref<engine::SceneObject> closeMark;
    float lastClick = 0.0f;
    float interval = 0.4f;
};
