#pragma once
#include <string>

#include "stations/ServiceResult.h"

class ResultGame;

// A service result that starts a game for a customer: a minigame or a gesture sequence. It is launched
// through a StartGameWithClient, never on its own.
class StartGame : public ServiceResult {
public:
    void Describe(engine::FieldVisitor& visitor) override;
    // Logs an error: a game starts only for a customer.
    void Execute() override;
    // The game template's largest mood gain; 0 without one.
    int GetMaxMoodGain() const override;
    // "Start game" and the template's name.
    std::string ToString() const override;

    ResultGame* gameTemplate = nullptr;
};
