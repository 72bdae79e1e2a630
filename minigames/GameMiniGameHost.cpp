/*
 * Connects the minigame host to the running game. Small adapter functions reach the level
 * scheduler, the cinematic director and the customer spawner, and InstallGameMiniGameHost stores
 * their addresses in the installed host. The adapters look the instances up at each call, not at
 * installation, so a missing scheduler or director simply gives null, false or no action.
 */
#include "minigames/GameMiniGameHost.h"

#include "characters/Character.h"
#include "characters/Customer.h"
#include "characters/CustomerSpawner.h"
#include "characters/TimedAnimationPlayer.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/TransformExtensions.h"
#include "hud/FillImage.h"
#include "level/LevelScheduler.h"
#include "minigames/core/MiniGameHost.h"
#include "story/cinematics/CineDirectorController.h"

namespace {

LevelBalancing* CurrentLevel() {
    const LevelScheduler* scheduler = LevelScheduler::Instance();
    return scheduler ? scheduler->CurrentLevel : nullptr;
}

bool CinePlaying() {
    return CineDirectorController::CinePlaying();
}

bool InGameCine() {
    const CineDirectorController* director = CineDirectorController::Instance();
    return director != nullptr && director->inGameCine;
}

void SetCinematicSpeed(double speed, bool resume) {
    CineDirectorController* director = CineDirectorController::Instance();
    if (director == nullptr) return;
    // The speed is set before resuming, so the timeline does not restart at the old one.
    director->SetTimelineSpeed(speed);
    if (resume) director->Resume();
}

Customer* CloneCustomer(Customer* customer, const TimedAnimation* animation) {
    Customer* copy = nullptr;
    // A given customer is copied; without one the spawner supplies a fresh one, and without a
    // spawner the result is null.
    if (customer != nullptr) {
        copy = engine::Instantiate(customer);
    } else if (CustomerSpawner* spawner = CustomerSpawner::Instance()) {
        copy = spawner->InstantiateCustomer<Customer>(nullptr, nullptr);
    }
    if (copy == nullptr) return nullptr;
    // The shadow is searched for under the copy, so the source customer keeps its own.
    if (engine::Transform* shadow =
            KTN::TransformExtensions::FindRecursive(copy->GetTransform(), "CharacterShadow"))
        engine::Destroy(shadow->GetSceneObject());
    KTN::TransformExtensions::Reset(copy->GetTransform());
    if (animation != nullptr)
        if (Character* character = copy->GetCharacter()) {
            TimedAnimationPlayer::StartPlayOn(*animation, character);
            character->AnimateInMinigames(true);
        }
    return copy;
}

void FillBar(engine::Component* bar, float amount) {
    // A null bar or one of another type fails the cast and is ignored.
    if (auto* fill = dynamic_cast<FillImage*>(bar)) fill->Fill(amount);
}

}  // namespace

void InstallGameMiniGameHost() {
    MiniGameHost& host = MiniGameHost::Installed();
    host.currentLevel = &CurrentLevel;
    host.cinePlaying = &CinePlaying;
    host.inGameCine = &InGameCine;
    host.setCinematicSpeed = &SetCinematicSpeed;
    host.cloneCustomer = &CloneCustomer;
    host.fillBar = &FillBar;
}
