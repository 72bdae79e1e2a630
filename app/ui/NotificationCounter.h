#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"

namespace engine {
class CanvasGroup;
class TextGraphic;
}  // namespace engine

// The badge of a count: hidden (alpha 0) at 0 or less, else the count in decimal. The shop's tabs and map
// button and the phone's app buttons and chat profile tabs show their new items with it.
class NotificationCounter : public engine::Component {
public:
    ENGINE_TYPE(NotificationCounter, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;

    void SetCountText(int count);

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::TextGraphic> countText;
    int Count = 0;
};
