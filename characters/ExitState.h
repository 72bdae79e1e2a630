#pragma once
#include "characters/CharacterState.h"

// Where every visit ends. Its update (never its begin) raises customerExit and removes the character, so a
// state that replaces it within the frame it began keeps the character in play.
class ExitState : public CharacterState {
public:
    void update(float deltaTime) override;
    void OnSelected() override {}
    void OnDeselected() override {}
};
