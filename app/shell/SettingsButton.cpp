#include "app/shell/SettingsButton.h"

#include "app/shell/PauseMenu.h"
#include "engine/MethodBinding.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"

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
    PauseMenu::OnPauseClicked(false);
}
