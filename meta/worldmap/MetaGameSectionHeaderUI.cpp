/*
 * Recolours a section header for its selected or default state; the caller decides which header is
 * selected, as this class keeps no such flag.
 */
#include "meta/worldmap/MetaGameSectionHeaderUI.h"

#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/Text.h"

void MetaGameSectionHeaderUI::Describe(engine::FieldVisitor& v) {
    KTNComponent::Describe(v);
    v.Field("backgroundImage", backgroundImage);
    v.Field("titleImage", titleImage);
    v.Field("titleText", titleText);
    v.Field("selectedBackgroundColor", selectedBackgroundColor);
    v.Field("defaultBackgroundColor", defaultBackgroundColor);
    v.Field("selectedTitleColor", selectedTitleColor);
    v.Field("defaultTitleColor", defaultTitleColor);
}

void MetaGameSectionHeaderUI::SetSelected(bool selected) {
    const engine::Color background = selected ? selectedBackgroundColor : defaultBackgroundColor;
    const engine::Color title = selected ? selectedTitleColor : defaultTitleColor;
    // Each part is optional and skipped when unset. The title image and title text share one
    // colour, so a header may use either or both.
    if (backgroundImage) backgroundImage->color = background;
    if (titleImage) titleImage->color = title;
    if (titleText) titleText->color = title;
}
