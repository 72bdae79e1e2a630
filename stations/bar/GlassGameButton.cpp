/*
 * Serves empty glasses onto the bar counter and refills their stack through a minigame. A tap
 * raises productClicked; when OnWorkFinished later arrives for this button, it finds a slot,
 * lowers the stock, flies the glass over and switches it on at landing. With counted stock at
 * zero, both steps start the minigame instead. OnMinigameFinished then adds the refill if the
 * finished game bears the name remembered at the start.
 */
#include "stations/bar/GlassGameButton.h"

#include "app/data/GameParameters.h"
#include "characters/Hero.h"
#include "engine/FieldVisitor.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/PlayerData.h"
#include "framework/SFX.h"
#include "framework/SFXSingletonPlayer.h"
#include "level/clock/CustomInvoke.h"
#include "level/clock/LevelHost.h"
#include "minigames/core/MiniGame.h"
#include "minigames/core/ResultGame.h"
#include "stations/CoctailController.h"
#include "stations/StartGameWithClient.h"

namespace {
constexpr const char* kTutorialKey = "Glass_Tutorial_Showed";
constexpr float kGlassBounce = 0.5f;
constexpr int kLandingExtraMs = 200;
}  // namespace

// Both are defined here because the header only forward-declares StartGameWithClient, and the
// unique_ptr needs the complete type to delete it.
GlassGameButton::GlassGameButton() = default;
GlassGameButton::~GlassGameButton() = default;

void GlassGameButton::Describe(engine::FieldVisitor& visitor) {
    ProductButton::Describe(visitor);
    visitor.Field("Type", Type);
    visitor.Field("resultGame", resultGame);
    visitor.Field("restockQuantity", restockQuantity, 0, 10000);
    visitor.Field("arriveOnTableSFX", arriveOnTableSFX);
}

void GlassGameButton::OnEnabled() {
    ProductButton::OnEnabled();
    KTN::GameEventSystem::Events().miniGameFinished.AddListener(
        KTN::Listener::Of(this, &GlassGameButton::OnMinigameFinished), this);
}

void GlassGameButton::OnClicked() {
    if (hasStock && CurrentQuantity() <= 0) {
        StartMinigame();
        return;
    }
    KTN::GameEventSystem::Events().productClicked.Invoke(this);
    OnClickedSFX();
}

void GlassGameButton::StartMinigame() {
    const bool firstPlay = KTN::PlayerData::LoadInt(kTutorialKey, 0) == 0;
    if (firstPlay) {
        LevelHost::Installed().HideHint();
        KTN::PlayerData::SaveInt(kTutorialKey, 1);
    }
    aGame = std::make_unique<StartGameWithClient>(&resultGame, nullptr, nullptr);
    // OnMinigameFinished matches results by this name. Without a live template it is empty, and
    // every result is then ignored.
    minigamePlayed =
        engine::IsAlive(resultGame.gameTemplate) ? resultGame.gameTemplate->GetName() : std::string();
    aGame->Execute(false, firstPlay);
}

void GlassGameButton::OnWorkFinished(GameButton* button) {
    if (button != this) return;
    // A tap reserves nothing, so two taps at a stock of 1 both pass OnClicked, and the second work
    // can find 0 here.
    if (hasStock && CurrentQuantity() <= 0) {
        StartMinigame();
        return;
    }
    CoctailController* bar = CoctailController::Instance();
    CoctailController::CoctailSlot* slot = bar ? bar->GetSlotForGlass() : nullptr;
    if (slot == nullptr) {
        if (Hero* hero = Hero::Instance()) hero->OnHeroMistake(this);
        return;
    }
    slot->Available = true;
    slot = bar->GetSlotForGlassReserved();
    if (slot == nullptr) return;
    if (hasStock) {
        CurrentQuantity(CurrentQuantity() - 1);
        SetProductTransparency();
        // StartMinigame sets the key, so the hint for an empty stack appears only until the
        // restock game has been started once.
        if (CurrentQuantity() == 0 && KTN::PlayerData::LoadInt(kTutorialKey, 0) == 0)
            LevelHost::Installed().ForceShowHint(this);
    }
    const GameParameters* parameters = GameParameters::Instance();
    if (parameters) KTN::SFXSingletonPlayer::StaticPlay(onWorkFinishedSFX, parameters->stationAMG);
    if (!bar->SpawnGlass(slot, Type)) return;
    bar->FlyAnimation(slot->SlotTransform.Get(), GetSprite(), this, kGlassBounce, arriveOnTableSFX, false);
    // The weak reference is copied into the delayed call, which looks the glass up again because
    // it may be gone before landing.
    engine::Ref<engine::SceneObject> glass = slot->ObjectSpawned;
    // A travel time of 500 gives 500 + 200 = 700 ms; without parameters only the 200 remain.
    const int landing = (parameters ? parameters->lootToTrayTravelDuration : 0) + kLandingExtraMs;
    KTN::CustomInvoke::Invoke(
        this,
        [glass] {
            if (engine::SceneObject* object = glass.Get()) object->SetActive(true);
        },
        landing);
}

void GlassGameButton::OnMinigameFinished(MiniGame* miniGame) {
    if (miniGame == nullptr || minigamePlayed.empty() || miniGame->GetName() != minigamePlayed) return;
    // A timed game with a score of 0 restocks nothing, while one with InfiniteTime restocks at any
    // score.
    if (!miniGame->InfiniteTime && miniGame->FinalScore <= 0) return;
    if (const GameParameters* parameters = GameParameters::Instance())
        KTN::SFXSingletonPlayer::StaticPlay(parameters->RestockSFX, parameters->stationAMG);
    CurrentQuantity(CurrentQuantity() + restockQuantity);
    SetProductTransparency();
    FlickBlink();
}

void GlassGameButton::SetProductTransparency() {
    // The qualified name is needed: unqualified, this method would call itself without end.
    ItemButton::SetProductTransparency();
}

void RegisterTypesOfGlassGameButton(engine::TypeRegistry& registry) {
    registry.Register<GlassGameButton>();
}
