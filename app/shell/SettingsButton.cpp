#include "app/shell/SettingsButton.h"

#include "app/shell/PauseMenu.h"
#include "engine/MethodBinding.h"
#include "engine/Runtime.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "hud/GameBarUI.h"

void SettingsButton::Reflect(engine::Reflection<SettingsButton>& r) {
    r.Add(engine::Method("OnPressed", &SettingsButton::OnPressed));
}

void SettingsButton::OnEnabled() {
    auto context = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = context;
    events.pauseClicked.AddListener(KTN::Listener::Of(this, &SettingsButton::PauseClick));
}

void SettingsButton::OnDisabled() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void SettingsButton::OnPressed() {
    KTN::GameEventSystem::Events().pauseClicked.Invoke();
}

void SettingsButton::PauseClick() {
    // Inside a level the top bar answers the same press and opens the menu as from gameplay; answering it
    // here too would close that menu again (the game is paused) or open a second one.
    if (engine::Runtime::Current().FindObjectOfType<GameBarUI>()) return;
    PauseMenu::OnPauseClicked(false);
}
