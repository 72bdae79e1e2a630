#pragma once

namespace engine {
class FieldVisitor;
}
class ResultGame;

// A service result that starts a game for a customer: a minigame or a gesture sequence.
class StartGame {
public:
    void Describe(engine::FieldVisitor& visitor);
    // The game template's largest mood gain; 0 without one.
    int GetMaxMoodGain() const;

    ResultGame* gameTemplate = nullptr;
};
