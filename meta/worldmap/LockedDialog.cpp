/*
 * Opens and closes the locked message through a reference owned by the caller, which doubles as
 * the "already open" flag.
 */
#include "meta/worldmap/LockedDialog.h"

#include <utility>

#include "app/localization/Localization.h"
#include "app/ui/BasePopupDialog.h"
#include "app/ui/PopupList.h"
#include "app/ui/PopupManager.h"
#include "app/ui/RichTextPopupDialog.h"

namespace LockedDialog {

void Open(engine::Ref<KTN::BasePopupDialog>& holder, const std::string& titleKey,
          const std::string& messageKey, std::function<void(int)> onAnswer, const std::string& canvasName) {
    if (holder) return;
    KTN::PopupList* list = KTN::PopupManager::popupList();
    RichTextPopupDialog* dialog =
        list ? KTN::PopupManager::PopWindow(list->dialogPopup, false, false, canvasName) : nullptr;
    // The holder stays empty when no dialog could be made, so a later tap tries again.
    if (dialog == nullptr) return;
    holder = dialog;
    dialog->Init(std::move(onAnswer), titleKey, messageKey, {KTN::Localization::Localize("game_ok")});
}

void Close(engine::Ref<KTN::BasePopupDialog>& holder) {
    KTN::BasePopupDialog* dialog = holder.Get();
    // The pointer is taken before the reset, and the holder is already empty while the dialog
    // closes.
    holder.Reset();
    if (dialog) dialog->Close();
}

}  // namespace LockedDialog
