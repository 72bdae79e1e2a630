#include "engine/TypeRegistry.h"

#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Asset.h"
#include "engine/AudioClip.h"
#include "engine/AudioMixer.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/PlayableDirector.h"
#include "engine/RectTransform.h"
#include "engine/Renderer.h"
#include "engine/SceneObject.h"
#include "engine/SimpleClipPlayer.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/StateMachineBehaviour.h"
#include "engine/Texture.h"
#include "engine/TimelineAsset.h"
#include "engine/Transform.h"

namespace engine {

TypeRegistry& TypeRegistry::Global() {
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::Add(std::string_view name, std::string_view baseName, Factory factory,
                       const std::type_info& type) {
    int parent = -1;
    if (!baseName.empty()) {
        auto base = byName.find(baseName);
        if (base != byName.end()) parent = base->second;
    }
    auto it = byName.find(name);
    if (it != byName.end()) {
        Entry& entry = entries[it->second];
        if (*entry.type != type) {
            Debug::LogWarning("Type name " + std::string(name) +
                              " was registered for another type; the new one replaces it");
            byType.erase(std::type_index(*entry.type));
        }
        entry.parent = parent;
        entry.factory = factory;
        entry.type = &type;
        byType[std::type_index(type)] = it->second;
    } else {
        int index = static_cast<int>(entries.size());
        entries.push_back(Entry{std::string(name), parent, factory, &type});
        byName.emplace(std::string(name), index);
        byType[std::type_index(type)] = index;
    }
    numbered = false;
}

const TypeRegistry::Entry* TypeRegistry::Find(std::string_view name) const {
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : &entries[it->second];
}

// Pre-order numbering of the type forest: a type's descendants are numbered first..last.
void TypeRegistry::Renumber() const {
    std::vector<std::vector<int>> children(entries.size());
    std::vector<int> roots;
    for (int i = 0; i < static_cast<int>(entries.size()); ++i)
        (entries[i].parent < 0 ? roots : children[entries[i].parent]).push_back(i);
    int counter = 0;
    std::vector<std::pair<int, size_t>> stack;  // entry, next child
    for (int root : roots) {
        entries[root].first = counter++;
        stack.push_back({root, 0});
        while (!stack.empty()) {
            auto& [index, next] = stack.back();
            if (next < children[index].size()) {
                int child = children[index][next++];
                entries[child].first = counter++;
                stack.push_back({child, 0});
            } else {
                entries[index].last = counter - 1;
                stack.pop_back();
            }
        }
    }
    numbered = true;
}

bool TypeRegistry::Has(std::string_view name) const {
    return Find(name) != nullptr;
}

std::unique_ptr<Object> TypeRegistry::Create(std::string_view name) const {
    const Entry* entry = Find(name);
    if (!entry || !entry->factory) return nullptr;
    return entry->factory();
}

bool TypeRegistry::IsA(std::string_view name, std::string_view base) const {
    if (name == base) return true;
    const Entry* type = Find(name);
    const Entry* ancestor = Find(base);
    if (!type || !ancestor) return false;
    if (!numbered) Renumber();
    return type->first >= ancestor->first && type->first <= ancestor->last;
}

bool TypeRegistry::IsA(const Object& object, std::string_view base) const {
    return IsA(NameOf(object), base);
}

std::string TypeRegistry::BaseOf(std::string_view name) const {
    const Entry* entry = Find(name);
    return entry == nullptr || entry->parent < 0 ? std::string() : entries[entry->parent].name;
}

std::string_view TypeRegistry::NameOf(const std::type_info& type) const {
    auto it = byType.find(std::type_index(type));
    return it == byType.end() ? std::string_view() : std::string_view(entries[it->second].name);
}

std::string_view TypeRegistry::NameOf(const Object& object) const {
    std::string_view name = NameOf(typeid(object));
    return name.empty() ? std::string_view(object.TypeName()) : name;
}

void RegisterEngineTypes(TypeRegistry& registry) {
    registry.Register<SceneObject>();
    registry.Register<Component>();
    registry.Register<Transform>();
    registry.Register<Asset>();
    registry.Register<AudioClip>();
    registry.Register<AudioMixer>();
    registry.Register<AudioMixerGroup>();
    registry.Register<AudioMixerSnapshot>();
    registry.Register<AudioSource>();
    registry.Register<TimelineAsset>();
    registry.Register<TrackAsset>();
    registry.Register<GroupTrack>();
    registry.Register<PlayableDirector>();
    registry.Register<AnimatorController>();
    registry.Register<Animator>();
    registry.Register<RectTransform>();
    registry.Register<Canvas>();
    registry.Register<Renderer>();
    registry.Register<AnimationClip>();
    registry.Register<StateMachineBehaviour>();
    registry.Register<Texture>();
    registry.Register<Sprite>();
    registry.Register<Material>();
    registry.Register<Mesh>();
    registry.Register<SpriteRenderer>();
    registry.Register<SpriteMask>();
    registry.Register<MeshHolder>();
    registry.Register<MeshRenderer>();
    registry.Register<SkinnedMeshRenderer>();
    registry.Register<ParticleSystem>();
    registry.Register<ParticleRenderer>();
    registry.Register<Camera>();
    registry.Register<SimpleClipPlayer>();
    registry.Register<CanvasGroup>();
    registry.Register<CanvasScaler>();
    registry.Register<CanvasHitTester>();
}

Component* SceneObject::AddComponentByName(std::string_view typeName) {
    TypeRegistry& registry = TypeRegistry::Global();
    if (typeName == "Transform") return GetTransform();  // every object has exactly one
    if (!registry.IsA(typeName, "Component")) {
        Debug::LogError("Unknown component type " + std::string(typeName));
        return nullptr;
    }
    std::unique_ptr<Object> made = registry.Create(typeName);
    if (!dynamic_cast<Component*>(made.get())) {
        Debug::LogError("Component type " + std::string(typeName) + " cannot be created");
        return nullptr;
    }
    return AddComponent(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
}

}  // namespace engine
