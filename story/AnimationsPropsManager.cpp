/*
 * Creates, finds and removes props, keeping a list of the live ones so that a prop can be reused
 * by its id. Creating adds an entry, releasing takes one out, and clearing the level destroys the
 * rest. The list is reached through Live, which drops dead entries first.
 */
#include "story/AnimationsPropsManager.h"

#include <algorithm>
#include <vector>

#include "app/data/AnimationPropsSettings.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneObject.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "framework/TransformExtensions.h"
#include "story/AnimationProp.h"

namespace {
struct PropsState {
    // Live props, in creation order.
    std::vector<engine::Ref<AnimationProp>> propsInstances;
    // The level-clear listener is in place (once a run).
    bool registered = false;
};
// Owner of the level-clear listener.
const int kClearOwner = 0;
// A call can erase entries, so iterators from an earlier call must not be used after another one.
std::vector<engine::Ref<AnimationProp>>& Live() {
    auto& live = engine::RuntimeLocal<PropsState>::Get().propsInstances;
    // Props destroyed by other means (a scene unload) are no longer live.
    std::erase_if(live, [](const engine::Ref<AnimationProp>& prop) { return !prop; });
    return live;
}
}  // namespace

// With reuse asked for, the oldest live prop of that id is returned, whether or not a character
// carries it.
AnimationProp* AnimationsPropsManager::GetProp(const AnimationPropsSettings& settings,
                                               bool pickupExistingOne) {
    if (pickupExistingOne)
        for (const engine::Ref<AnimationProp>& prop : Live())
            if (prop->id == settings.id) return prop.Get();
    return CreateProp(settings);
}

AnimationProp* AnimationsPropsManager::CreateProp(const AnimationPropsSettings& settings) {
    PropsState& state = engine::RuntimeLocal<PropsState>::Get();
    if (!state.registered) {
        state.registered = true;
        // The listener calls a static method and has no object behind it, so the address of
        // kClearOwner serves as its owner.
        KTN::GameEventSystem::Events().onClearLevel.AddListener(
            KTN::Listener::Of([] { AnimationsPropsManager::DestroyAll(); }), &kClearOwner);
    }
    if (!engine::IsAlive(settings.propTemplate)) {
        engine::Debug::LogError("AnimationsPropsManager: the prop '" + settings.id + "' has no template");
        return nullptr;
    }
    engine::SceneObject* object = engine::Instantiate(settings.propTemplate);
    if (object == nullptr) return nullptr;
    auto* prop = KTN::SceneObjectExtensions::EnsureExists<AnimationProp>(object);
    prop->template_ = settings.propTemplate;
    prop->id = settings.id;
    Live().emplace_back(prop);
    return prop;
}

void AnimationsPropsManager::ReleaseProp(AnimationProp* prop, const glm::vec3& shift) {
    if (!engine::IsAlive(prop)) return;
    auto& live = Live();
    // The entry of this very prop: another live prop of the same id stays listed.
    const auto listed =
        std::find_if(live.rbegin(), live.rend(),
                     [prop](const engine::Ref<AnimationProp>& entry) { return entry.Get() == prop; });
    // A prop that is not listed, such as one already released, is left untouched.
    if (listed == live.rend()) return;
    // A reverse iterator's base() lies one past its element, hence the step before converting: for
    // the entry at index 2, listed.base() is index 3 and next(listed).base() is index 2.
    live.erase(std::next(listed).base());
    prop->locked = false;
    prop->Drop(shift);
    engine::Destroy(prop->GetSceneObject());
}

void AnimationsPropsManager::DestroyAll() {
    auto& live = Live();
    for (const engine::Ref<AnimationProp>& prop : live)
        if (prop) engine::Destroy(prop->GetSceneObject());
    live.clear();
}
