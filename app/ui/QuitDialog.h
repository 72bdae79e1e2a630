#pragma once
#include <functional>
#include <string>

#include "engine/Object.h"

namespace KTN {
class BasePopupDialog;
}

// The dialog that asks whether to leave the game, one at a time per holder: shown by the main menu's back
// key and the settings menu's quit button alike.
namespace QuitDialog {
// Nothing while `holder` holds an open dialog; else pops the popup list's dialog titled "Quit" with the
// question and the no and yes choices, kept in `holder`, its answer going to `onAnswer`.
void Open(engine::Ref<KTN::BasePopupDialog>& holder, const std::string& questionKey, const std::string& noKey,
          const std::string& yesKey, std::function<void(int)> onAnswer);
// The answer: "yes" (any choice but the first) quits the application, "no" closes the dialog. Clears
// `holder` either way.
void Answer(engine::Ref<KTN::BasePopupDialog>& holder, int answerIndex);
}  // namespace QuitDialog
