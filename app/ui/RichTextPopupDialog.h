#pragma once
#include "app/ui/BasePopupDialog.h"
#include "engine/TypeInfo.h"

// The game's general dialog: its texts are rich text.
class RichTextPopupDialog : public KTN::BasePopupDialog {
public:
    ENGINE_TYPE(RichTextPopupDialog, KTN::BasePopupDialog)

    // Writes to the first rich text component under `o`, inactive ones included.
    void SetText(engine::SceneObject* o, const std::string& text) override;
};
