#pragma once
#include "app/ui/RichTextPopupDialog.h"
#include "engine/TypeInfo.h"

// A two-button yes/no dialog: its no and yes buttons keep their own names and labels and call back with
// 0 and 1; the choice keys given to Init are not read.
class DeleteDialogPopup : public RichTextPopupDialog {
public:
    ENGINE_TYPE(DeleteDialogPopup, RichTextPopupDialog)
    void Describe(engine::FieldVisitor& visitor) override;

    void Init(OnClick onClick, const std::string& titleLocalKey, const std::string& messageLocalKey,
              const std::vector<std::string>& choices) override;
    void InitButton(const OnClick& onClick, const std::vector<std::string>& choices,
                    engine::SceneObject* buttonObject, int index) override;

    engine::Button* noButton = nullptr;
    engine::Button* yesButton = nullptr;
};
