#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"
#include "stations/StartGame.h"

class ItemButton;
class MiniGame;
class StartGameWithClient;

// Refills item buttons (the bar's bottles) by the hearts won in a restock minigame; the first play of a
// profile ("Bottle_Tutorial_Showed") has no time limit.
class MinigameRestocker : public KTN::KTNComponent {
public:
    ENGINE_TYPE(MinigameRestocker, KTN::KTNComponent)
    MinigameRestocker();
    ~MinigameRestocker() override;
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;

    void StartMinigame();
    void OnMiniGameFinished(MiniGame* game);

    StartGame resultGame;
    std::vector<ItemButton*> bottlesButtons;
    std::unique_ptr<StartGameWithClient> aGame;
    std::string minigamePlayed;
};
