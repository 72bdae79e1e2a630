#pragma once
#include <functional>
#include <string>

#include "engine/Object.h"

namespace KTN {
class BasePopupDialog;
}

// The dialog a locked node or chapter shows: one at a time per holder, with a single localized "game_ok"
// choice, kept in `holder` until the answer closes it.
namespace LockedDialog {
// Nothing while `holder` holds an open dialog; else pops the popup list's dialog with the two keys, on the
// named canvas when one is given.
void Open(engine::Ref<KTN::BasePopupDialog>& holder, const std::string& titleKey,
          const std::string& messageKey, std::function<void(int)> onAnswer,
          const std::string& canvasName = "");
// Closes the held dialog and clears `holder`, so the next tap opens a new one.
void Close(engine::Ref<KTN::BasePopupDialog>& holder);
}  // namespace LockedDialog
