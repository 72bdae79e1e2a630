#include "tools/CheatManager.h"

#if GAME_DEVELOPMENT
#include "engine/FieldVisitor.h"
#include "engine/Runtime.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneObject.h"

namespace KTN {

namespace {
struct CheatKeys {
    bool active = true;
};
}  // namespace

void BaseCheatManager::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("show", show);
}

bool BaseCheatManager::keysActive() {
    return engine::RuntimeLocal<CheatKeys>::Get().active;
}

void BaseCheatManager::keysActive(bool value) {
    engine::RuntimeLocal<CheatKeys>::Get().active = value;
}

void BaseCheatManager::Show(bool value) {
    show = value;
    builder.clear();
}

}  // namespace KTN

CheatManager* CheatManager::Instance() {
    if (CheatManager* existing = engine::Runtime::Current().FindObjectOfType<CheatManager>(true))
        return existing;
    engine::SceneObject* object = engine::SceneObject::Create("Cheat");
    object->KeepAcrossLoads();
    return object->AddComponent<CheatManager>();
}
#endif
