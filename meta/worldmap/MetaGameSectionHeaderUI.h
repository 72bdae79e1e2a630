#pragma once
#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class Image;
class RichText;
}  // namespace engine

// A section header with a selected and a default colour set (the sticker book's sections).
class MetaGameSectionHeaderUI : public KTN::KTNComponent {
public:
    ENGINE_TYPE(MetaGameSectionHeaderUI, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    void SetSelected(bool selected);

    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Image> titleImage;
    engine::Ref<engine::RichText> titleText;
    engine::Color selectedBackgroundColor;
    engine::Color defaultBackgroundColor;
    engine::Color selectedTitleColor;
    engine::Color defaultTitleColor;
};
