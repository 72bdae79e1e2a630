#pragma once
#include "app/ui/PopupBaseWindow.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"

namespace engine {
class Button;
}  // namespace engine

// A plain tutorial popup closed by its one button.
class TutorialPopup : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(TutorialPopup, KTN::PopupBaseWindow)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnCreated() override;
    void OnClick() { Close(); }

    engine::Ref<engine::Button> button;
};
