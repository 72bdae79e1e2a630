/*
 * Stores a count, writes it to the text and hides or shows the badge through alpha, so the object
 * stays active while hidden. Either reference may be empty.
 */
#include "app/ui/NotificationCounter.h"

#include <string>

#include "engine/CanvasGroup.h"
#include "engine/FieldVisitor.h"
#include "engine/Text.h"

void NotificationCounter::Describe(engine::FieldVisitor& v) {
    Component::Describe(v);
    v.Field("canvasGroup", canvasGroup);
    v.Field("countText", countText);
}

void NotificationCounter::SetCountText(int count) {
    Count = count;
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = count <= 0 ? 0.0f : 1.0f;
    if (engine::TextGraphic* text = countText.Get()) text->text = std::to_string(count);
}
