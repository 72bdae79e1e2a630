#pragma once
#include <memory>
#include <string>

#include "engine/TypeInfo.h"
#include "stations/CoctailType.h"
#include "stations/ProductButton.h"
#include "stations/StartGame.h"

namespace KTN {
class SFX;
}
class MiniGame;
class StartGameWithClient;

// A stack of empty glasses of one kind: the work puts a glass into a free counter slot; tapped empty, it
// starts its restock minigame (without time limit on the first play of a profile, "Glass_Tutorial_Showed").
class GlassGameButton : public ProductButton {
public:
    ENGINE_TYPE(GlassGameButton, ProductButton)
    GlassGameButton();
    ~GlassGameButton() override;
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnClicked() override;
    void OnWorkFinished(GameButton* button) override;

    void StartMinigame();
    void SetProductTransparency();
    void OnMinigameFinished(MiniGame* miniGame);

    CoctailType Type = CoctailType::GreenLime;
    StartGame resultGame;
    int restockQuantity = 0;
    KTN::SFX* arriveOnTableSFX = nullptr;
    std::unique_ptr<StartGameWithClient> aGame;
    std::string minigamePlayed;
};
