#include "story/cinematics/CineDirectorController.h"

#include "engine/FieldVisitor.h"
#include "engine/PlayableDirector.h"
#include "engine/Runtime.h"
#include "engine/RuntimeLocal.h"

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

void CineDirectorController::OnCreated() {
    engine::RuntimeLocal<CineDirectorState>::Get().instance = this;
}

CineDirectorController* CineDirectorController::Instance() {
    CineDirectorState& state = engine::RuntimeLocal<CineDirectorState>::Get();
    if (CineDirectorController* recorded = state.instance.Get()) return recorded;
    state.instance = engine::Runtime::Current().FindObjectOfType<CineDirectorController>();
    return state.instance.Get();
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

void CineDirectorController::ResumeDirector() {
    if (engine::PlayableDirector* director = Director()) director->Resume();
}
