/*
 * Pops the quit question and acts on its answer, with the caller's holder as the only state
 * between the two calls.
 */
#include "app/ui/QuitDialog.h"

#include <utility>

#include "app/ui/BasePopupDialog.h"
#include "app/ui/PopupList.h"
#include "app/ui/PopupManager.h"
#include "app/ui/RichTextPopupDialog.h"
#include "engine/Runtime.h"

namespace QuitDialog {

void Open(engine::Ref<KTN::BasePopupDialog>& holder, const std::string& questionKey, const std::string& noKey,
          const std::string& yesKey, std::function<void(int)> onAnswer) {
    if (holder) return;
    KTN::PopupList* list = KTN::PopupManager::popupList();
    RichTextPopupDialog* popped = list ? KTN::PopupManager::PopWindow(list->dialogPopup) : nullptr;
    holder = popped;
    // The order of the choices matters: no comes first, and Answer takes index 0 as no.
    if (popped) popped->Init(std::move(onAnswer), "Quit", questionKey, {noKey, yesKey});
}

void Answer(engine::Ref<KTN::BasePopupDialog>& holder, int answerIndex) {
    // Taken before the reset, which empties the holder.
    KTN::BasePopupDialog* shown = holder.Get();
    holder.Reset();
    if (answerIndex != 0)
        engine::Runtime::Current().Quit();
    else if (shown)
        shown->Close();
}

}  // namespace QuitDialog
