/*
 * Polls the back key each frame and lets one press affect at most one popup, the last on the
 * stack.
 */
#include "app/shell/EscapeInputCheck.h"

#include "app/ui/PopupManager.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "level/LevelScheduler.h"
#include "meta/mainscreen/MainScreenController.h"

namespace KTN {

void EscapeInputCheck::OnFrame() {
    if (!engine::Runtime::Current().GetInput().BackPressed()) return;
    if (LevelScheduler* scheduler = LevelScheduler::Instance();
        scheduler && (scheduler->IsLevelEnd() || scheduler->IsInMinigame()))
        return;
    const auto& stack = PopupManager::stack();
    if (stack.empty()) {
        if (MainScreenController* mainScreen = MainScreenController::Instance())
            mainScreen->backButtonBlock = false;
        return;
    }
    // A top popup that refuses the back key still uses up the press; those beneath it are not
    // tried.
    if (PopupBaseWindow* top = stack.back(); top->CloseOnBackButton()) top->Close();
}

}  // namespace KTN
