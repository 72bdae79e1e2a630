/*
 * Turns the hint arrow's state and the mouse-found event into time-stamped lines. The arrow is
 * polled by Frame(), which prints only when it differs from what was remembered, while mouse finds
 * arrive through a listener held from construction to destruction.
 */
#include "HintLog.h"

#include <fmt/format.h>

#include "ShiftLog.h"
#include "engine/SceneObject.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/FindTheMouseGame.h"
#include "level/hints/HintManager.h"
#include "stations/GameButton.h"

HintLog::HintLog(std::ostream& out) : out(out) {
    KTN::GameEventSystem::Events().mouseFound.AddListener(KTN::Listener::Of(this, &HintLog::OnMouseFound),
                                                          this);
}

HintLog::~HintLog() {
    // Without this the event system would keep a listener to a destroyed object.
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void HintLog::Frame() {
    const HintManager* hints = HintManager::Instance();
    // A hint flagged as showing but without a button counts as hidden.
    GameButton* button = hints != nullptr && hints->showingHint ? hints->shownButton.Get() : nullptr;
    if (button != nullptr) {
        if (showing && shown == button) return;
        showing = true;
        shown = button;
        out << ShiftLog::Stamped("Hint: " + button->GetSceneObject()->GetName()) << std::flush;
        return;
    }
    // Lets "hidden" be printed once per hint rather than in every frame without one.
    if (!showing) return;
    showing = false;
    shown.Reset();
    out << ShiftLog::Stamped("Hint: hidden") << std::flush;
}

void HintLog::OnMouseFound(FindTheMouseGame* game) {
    if (game == nullptr) return;
    out << ShiftLog::Stamped(fmt::format("Mouse: found {}/{}", game->foundTimes, game->showTotalTimes))
        << std::flush;
}
