/*
 * Builds the credits text and runs the timed credits window. The window has two routines side by
 * side: one waits for the pre-credits hook, scrolls and closes the window, the other reveals the
 * close button after a delay. Closing ends in OnClosed, which notifies the listeners, stops the
 * routines and calls the post-credits hook only if the first routine got as far as closing the
 * window itself.
 */
#include "meta/CreditsPopup.h"

#include "app/data/Config.h"
#include "app/localization/Localization.h"
#include "app/ui/AutoScrollRect.h"
#include "engine/FieldVisitor.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "level/PromotionHook.h"

void CreditsPopup::Describe(engine::FieldVisitor& v) {
    PopupBaseWindow::Describe(v);
    v.Field("creditInfos", creditInfos);
    v.Field("creditsText", creditsText);
}

engine::Routine CreditsPopup::OnFirstFrame() {
    DrawCredits();
    return PopupBaseWindow::OnFirstFrame();
}

void CreditsPopup::DrawCredits() {
    const Config* config = Config::Existing();
    const bool collectors = config != nullptr && config->isCollectorsEdition;
    std::string text;
    for (const CreditInfo& info : creditInfos) {
        const std::string key =
            collectors && info.CreditLocaKey == "credits_39" ? "credits_39_TY" : info.CreditLocaKey;
        // An entry with two names gives four lines: the title, the two names and an empty line
        // that separates it from the next entry.
        text += KTN::Localization::Localize(key) + "\n";
        for (const std::string& name : info.Names) text += name + "\n";
        text += "\n";
    }
    if (engine::RichText* target = creditsText.Get()) target->text = text;
}

void CreditsWindow::Describe(engine::FieldVisitor& v) {
    PopupBaseWindow::Describe(v);
    v.Field("onDone", onDone);
    v.Field("autoClosingCredits", autoClosingCredits);
    v.Field("closingButton", closingButton);
    v.Field("collectorsEditionLogo", collectorsEditionLogo);
    v.Field("scrollRect", scrollRect);
    v.Field("skipSpawnTime", skipSpawnTime);
}

void CreditsWindow::OnOpened() {
    PopupBaseWindow::OnOpened();
    StartRoutine(CreditsRoutine());
}

engine::Routine CreditsWindow::CreditsRoutine() {
    co_await PromotionHook::Installed().OnGameEndPreCredits();
    // Started without waiting for it, so the button's delay runs alongside the scroll and counts
    // from the end of the pre-credits hook.
    StartRoutine(ShowClosingButton());
    if (AutoScrollRect* scroll = scrollRect.Get()) co_await scroll->DoScroll();
    co_await engine::WaitForSeconds{autoClosingCredits};
    // The post-credits hand-off follows the close, whose closed step stops this routine.
    postCreditsDue = true;
    Close();
}

engine::Routine CreditsWindow::ShowClosingButton() {
    co_await engine::WaitForSeconds{skipSpawnTime};
    if (engine::SceneObject* button = closingButton.Get()) button->SetActive(true);
}

void CreditsWindow::OnClosed() {
    PopupBaseWindow::OnClosed();
    onDone.Invoke();
    StopAllRoutines();
    // The flag is still false when the window was closed before the routine finished, and the hook
    // is then skipped. Clearing it first keeps a later close from repeating the call.
    if (postCreditsDue) {
        postCreditsDue = false;
        PromotionHook::Installed().OnGameEndPostCredits([] {});
    }
}
