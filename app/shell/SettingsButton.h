#pragma once
#include "engine/Component.h"
#include "engine/TypeDescription.h"
#include "engine/TypeInfo.h"

// The settings button of every screen: a press raises `pauseClicked`, and hearing it opens the pause menu
// as from outside a level. Inside a level the top bar answers the press instead.
class SettingsButton : public engine::Component {
public:
    ENGINE_TYPE(SettingsButton, engine::Component)
    static void Reflect(engine::Reflection<SettingsButton>& r);

    void OnEnabled() override;
    void OnDisabled() override;
    void OnPressed();
    void PauseClick();
};
