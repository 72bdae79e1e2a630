/*
 * Puts dialog texts into rich text labels; a missing object or label is skipped.
 */
#include "app/ui/RichTextPopupDialog.h"

#include "engine/SceneObject.h"
#include "engine/Text.h"

void RichTextPopupDialog::SetText(engine::SceneObject* o, const std::string& text) {
    if (!o) return;
    if (auto* label = o->GetComponentInChildren<engine::RichText>(true)) label->text = text;
}
