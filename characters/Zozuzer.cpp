#include "characters/Zozuzer.h"

#include "engine/FieldVisitor.h"
#include "engine/RuntimeLocal.h"
#include "level/LevelScheduler.h"

namespace {
struct ZozuzerState {
    engine::Ref<Zozuzer> instance;
};
}  // namespace

void Zozuzer::Describe(engine::FieldVisitor& visitor) {
    CharacterBehaviour::Describe(visitor);
    visitor.Field("busy", busy);
}

void Zozuzer::OnCreated() {
    CharacterBehaviour::OnCreated();
    auto& state = engine::RuntimeLocal<ZozuzerState>::Get();
    if (!state.instance) state.instance = this;
}

Zozuzer* Zozuzer::Instance() {
    const auto* state = engine::RuntimeLocal<ZozuzerState>::TryGet();
    return state ? state->instance.Get() : nullptr;
}

void Zozuzer::Tick() {
    if (_machine) _machine->update(LevelScheduler::floatLevelDeltaTime());
}
