#include "engine/TypeRegistry.h"

#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Asset.h"
#include "engine/AudioClip.h"
#include "engine/AudioMixer.h"
#include "engine/AudioSource.h"
#include "engine/Canvas.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/PlayableDirector.h"
#include "engine/RectTransform.h"
#include "engine/Renderer.h"
#include "engine/SceneObject.h"
#include "engine/StateMachineBehaviour.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/SimpleClipPlayer.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Texture.h"
#include "engine/TimelineAsset.h"
#include "engine/Transform.h"

namespace engine {

TypeRegistry& TypeRegistry::Global() {
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::Add(std::string name, std::string baseName, Factory factory, const std::type_info& type) {
    auto it = byName.find(name);
    if (it != byName.end() && *it->second.type != type) {
        Debug::LogWarning("Type name " + name + " was registered for another type; the new one replaces it");
        byType.erase(std::type_index(*it->second.type));
    }
    byType[std::type_index(type)] = name;
    byName[std::move(name)] = Entry{std::move(baseName), factory, &type};
}

bool TypeRegistry::Has(std::string_view name) const {
    return byName.find(name) != byName.end();
}

std::unique_ptr<Object> TypeRegistry::Create(std::string_view name) const {
    auto it = byName.find(name);
    if (it == byName.end() || !it->second.factory) return nullptr;
    return it->second.factory();
}

bool TypeRegistry::IsA(std::string_view name, std::string_view base) const {
    // Bounded walk: a mistaken registration cycle must not hang.
    for (size_t steps = 0; steps <= byName.size(); ++steps) {
        if (name == base) return true;
        auto it = byName.find(name);
        if (it == byName.end() || it->second.base.empty()) return false;
        name = it->second.base;
    }
    return false;
}

std::string TypeRegistry::BaseOf(std::string_view name) const {
    auto it = byName.find(name);
    return it == byName.end() ? std::string() : it->second.base;
}

std::string_view TypeRegistry::NameOf(const std::type_info& type) const {
    auto it = byType.find(std::type_index(type));
    return it == byType.end() ? std::string_view() : std::string_view(it->second);
}

std::string_view TypeRegistry::NameOf(const Object& object) const {
    std::string_view name = NameOf(typeid(object));
    return name.empty() ? std::string_view(object.TypeName()) : name;
}

void RegisterEngineTypes(TypeRegistry& registry) {
    registry.Add("Object", "", nullptr, typeid(Object));
    registry.Add("SceneObject", "Object", nullptr, typeid(SceneObject));
    registry.Add("Component", "Object", nullptr, typeid(Component));
    registry.Register<Transform>("Transform", "Component");
    registry.Register<Asset>("Asset", "Object");
    registry.Register<AudioClip>("AudioClip", "Asset");
    registry.Register<AudioMixer>("AudioMixer", "Asset");
    registry.Add("AudioMixerGroup", "Asset", nullptr, typeid(AudioMixerGroup));
    registry.Add("AudioMixerSnapshot", "Asset", nullptr, typeid(AudioMixerSnapshot));
    registry.Register<AudioSource>("AudioSource", "Component");
    registry.Register<TimelineAsset>("TimelineAsset", "Asset");
    registry.Register<TrackAsset>("TrackAsset", "Asset");
    registry.Register<GroupTrack>("GroupTrack", "TrackAsset");
    registry.Register<PlayableDirector>("PlayableDirector", "Component");
    registry.Register<AnimatorController>("AnimatorController", "Asset");
    registry.Register<Animator>("Animator", "Component");
    registry.Register<AnimationClip>("AnimationClip", "Asset");
    registry.Register<StateMachineBehaviour>("StateMachineBehaviour", "Object");
    registry.Register<RectTransform>("RectTransform", "Component");
    registry.Register<Canvas>("Canvas", "Component");
    registry.Register<Renderer>("Renderer", "Component");
    registry.Register<Texture>("Texture", "Asset");
    registry.Register<Sprite>("Sprite", "Asset");
    registry.Register<Material>("Material", "Asset");
    registry.Register<Mesh>("Mesh", "Asset");
    registry.Register<SpriteRenderer>("SpriteRenderer", "Renderer");
    registry.Register<SpriteMask>("SpriteMask", "Renderer");
    registry.Register<MeshHolder>("MeshHolder", "Component");
    registry.Register<MeshRenderer>("MeshRenderer", "Renderer");
    registry.Register<SkinnedMeshRenderer>("SkinnedMeshRenderer", "Renderer");
    registry.Register<ParticleSystem>("ParticleSystem", "Component");
    registry.Register<ParticleRenderer>("ParticleRenderer", "Renderer");
    registry.Register<Camera>("Camera", "Component");
    registry.Register<SimpleClipPlayer>("SimpleClipPlayer", "Component");
}

Component* SceneObject::AddComponentByName(std::string_view typeName) {
    TypeRegistry& registry = TypeRegistry::Global();
    if (typeName == "Transform") return GetTransform();  // every object has exactly one
    if (!registry.IsA(typeName, "Component")) {
        Debug::LogError("Unknown component type " + std::string(typeName));
        return nullptr;
    }
    std::unique_ptr<Object> made = registry.Create(typeName);
    auto* component = dynamic_cast<Component*>(made.get());
    if (!component) {
        Debug::LogError("Component type " + std::string(typeName) + " cannot be created");
        return nullptr;
    }
    made.release();
    return AddComponent(std::unique_ptr<Component>(component));
}

}  // namespace engine
