#pragma once
#include "characters/CharacterState.h"

// The resting state: faces one unit toward the camera. May be interrupted.
class IdleState : public CharacterState {
public:
    void begin() override;
    void update(float deltaTime) override { CharacterState::update(deltaTime); }
    bool IsInteruptible() override { return true; }
    void OnSelected() override {}
    void OnDeselected() override {}
};
