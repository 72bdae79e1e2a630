#include "story/cinematics/CineDirectorController.h"

#include "app/data/LevelBalancing.h"
#include "engine/FieldVisitor.h"
#include "engine/PlayableDirector.h"
#include "engine/RuntimeLocal.h"
#include "framework/CollectionsExtensions.h"
#include "level/LevelScheduler.h"

namespace {
struct CineDirectorState {
    bool cinePlaying = false;
    engine::Ref<CineDirectorController> instance;
};
}  // namespace

void CineDirectorController::Describe(engine::FieldVisitor& visitor) {
    DirectorController::Describe(visitor);
    visitor.Field("inGameCine", inGameCine);
}

CineDirectorController* CineDirectorController::Instance() {
    return engine::RuntimeLocal<CineDirectorState>::Get().instance.Get();
}

void CineDirectorController::OnEnabled() {
    DirectorController::OnEnabled();
    engine::RuntimeLocal<CineDirectorState>::Get().instance = this;
}

void CineDirectorController::Pause() {
    if (engine::PlayableDirector* director = Director()) director->Pause();
}

void CineDirectorController::Resume() {
    if (engine::PlayableDirector* director = Director()) director->Resume();
}

void CineDirectorController::SummonEventPlayable(int index) {
    const LevelScheduler* scheduler = LevelScheduler::Instance();
    const LevelBalancing* level = scheduler ? scheduler->CurrentLevel : nullptr;
    if (level == nullptr || !KTN::Core::CollectionsExtensions::InRange(level->IngamePlayableData, index))
        return;
    if (PlayableSettingsAsset* playable = level->IngamePlayableData[static_cast<size_t>(index)])
        playable->SummonPlayable();
}

bool CineDirectorController::CinePlaying() {
    return engine::RuntimeLocal<CineDirectorState>::Get().cinePlaying;
}

void CineDirectorController::CinePlaying(bool value) {
    engine::RuntimeLocal<CineDirectorState>::Get().cinePlaying = value;
}

void CineDirectorController::SetTimelineSpeed(double speed) {
    if (engine::PlayableDirector* director = Director()) director->speed = speed;
}
