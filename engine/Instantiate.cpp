// Copies of object hierarchies through their field descriptions. The copy is made object by object and
// component by component, each record's fields copied by FieldCopy, where references to the original's own
// objects and components become references to their copies (every other reference, to assets or outside
// objects, stays as it is).
#include <algorithm>

#include "engine/FieldCopy.h"
#include "engine/LogCheck.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

namespace engine {

namespace {

// The original's objects and components with their copies, sorted by the original for look-up.
class CopyMap {
public:
    void Reserve(size_t count) { pairs.reserve(count); }
    void Add(const Object* original, Object* copy) { pairs.emplace_back(original, copy); }
    // Each original is added once: ordering by the original alone is enough.
    void Seal() { std::sort(pairs.begin(), pairs.end(), ByOriginal); }
    // The copy of `original`, or `original` itself when it is not part of what was copied.
    Object* Map(Object* original) const {
        auto it = std::lower_bound(pairs.begin(), pairs.end(), original,
                                   [](const Pair& pair, const Object* o) { return pair.first < o; });
        return it != pairs.end() && it->first == original ? it->second : original;
    }

private:
    using Pair = std::pair<const Object*, Object*>;
    static bool ByOriginal(const Pair& a, const Pair& b) { return a.first < b.first; }
    std::vector<Pair> pairs;
};

// A new component of the same type as `original`: made as its type's record says, or by the registry.
std::unique_ptr<Component> MakeLike(const Component& original, TypeRegistry& registry) {
    const ComponentKind* kind = detail::KindOf(original);
    if (kind && kind->make) {
        std::unique_ptr<Component> made(kind->make());
        detail::SetKind(*made, *kind);
        return made;
    }
    std::unique_ptr<Object> made = registry.Create(registry.NameOf(original));
    if (!dynamic_cast<Component*>(made.get())) return nullptr;
    return std::unique_ptr<Component>(static_cast<Component*>(made.release()));
}

// An object of the original with the index of its parent in the pre-order list (-1 for the root), and
// its copy once made.
struct Original {
    SceneObject* object;
    int parent;
    SceneObject* copy = nullptr;
};

void CollectPreorder(SceneObject* object, int parent, std::vector<Original>& out) {
    int index = static_cast<int>(out.size());
    out.push_back({object, parent});
    for (Transform* child : object->GetTransform()->Children())
        CollectPreorder(child->GetSceneObject(), index, out);
}

Object* MapThrough(const void* map, Object* original) {
    return static_cast<const CopyMap*>(map)->Map(original);
}

// Copies the fields of `original` into `copy`, a record of the same type.
void CopyFields(Object& original, Object& copy, FieldCopy& copier, const CopyMap& map,
                const SceneObject& root) {
    if (!copier.Copy(original, copy, {&map, &MapThrough}))
        Debug::LogError("Instantiate " + root.GetName() + ": the fields of " + original.TypeName() +
                        " are described differently when read; not every field was copied");
}

// The copy of `original` with its descendants, activated once every field is set (which runs the
// hooks). `wanted`, a component of the original, gives its copy in `wantedCopy`.
SceneObject* Copy(const SceneObject* original, Transform* parent, const Component* wanted = nullptr,
                  Ref<Component>* wantedCopy = nullptr) {
    Runtime* runtime = Runtime::TryCurrent();
    ENGINE_FAIL_IF_V(!IsAlive(original) || !runtime, nullptr, "The object to instantiate is none");
    TypeRegistry& registry = TypeRegistry::Global();
    std::vector<Original> originals;
    CollectPreorder(const_cast<SceneObject*>(original), -1, originals);
    CopyMap map;
    size_t parts = 0;
    for (const Original& entry : originals) parts += 1 + entry.object->Components().size();
    map.Reserve(parts);
    for (Original& entry : originals) {
        SceneObject* o = entry.object;
        bool isRoot = entry.parent < 0;
        Transform* under =
            isRoot ? parent : originals[static_cast<size_t>(entry.parent)].copy->GetTransform();
        // Named before any hook runs, so they see the copy's name. The root stays inactive until every
        // field of the copy is set; its descendants follow it.
        SceneObject* copy = runtime->CreateCopyObject(isRoot ? o->GetName() + "(Clone)" : o->GetName(), under,
                                                      !isRoot && o->ActiveSelf(), o->Components().size(),
                                                      o->GetTransform()->Children().size());
        entry.copy = copy;
        map.Add(o, copy);
        map.Add(o->GetTransform(), copy->GetTransform());
        for (const auto& component : o->Components()) {
            if (component.get() == o->GetTransform()) continue;
            std::unique_ptr<Component> made = MakeLike(*component, registry);
            if (!made) {
                Debug::LogError("Instantiate " + original->GetName() + ": object '" + o->GetName() +
                                "': unknown component type '" + std::string(registry.NameOf(*component)) +
                                "'");
                continue;
            }
            Component* added = copy->AddComponent(std::move(made));
            if (!component->IsEnabled()) added->SetEnabled(false);
            map.Add(component.get(), added);
        }
    }
    map.Seal();

    // The storage of the last copy serves again.
    FieldCopy copier = std::move(RuntimeLocal<FieldCopy>::Get());
    for (const Original& entry : originals) {
        SceneObject* o = entry.object;
        SceneObject* copy = entry.copy;
        CopyFields(*o, *copy, copier, map, *original);
        for (const auto& component : o->Components())
            if (Object* made = map.Map(component.get()); made != component.get())
                CopyFields(*component, *made, copier, map, *original);
    }
    RuntimeLocal<FieldCopy>::Get() = std::move(copier);
    SceneObject* root = originals.front().copy;
    root->SetName(original->GetName() + "(Clone)");
    if (wantedCopy) {
        Object* copy = map.Map(const_cast<Component*>(wanted));
        if (copy != wanted) *wantedCopy = static_cast<Component*>(copy);
    }
    // A hook may destroy the copy.
    Ref<SceneObject> alive(root);
    root->SetActive(original->ActiveSelf());
    return alive.Get();
}

}  // namespace

SceneObject* Instantiate(const SceneObject* original, Transform* parent) {
    return Copy(original, parent);
}

Component* InstantiateComponent(const Component* original, Transform* parent) {
    ENGINE_FAIL_IF_V(!IsAlive(original) || !original->GetSceneObject(), nullptr,
                     "The object to instantiate is none");
    Ref<Component> copy;
    Copy(original->GetSceneObject(), parent, original, &copy);
    return copy.Get();
}

}  // namespace engine
