#include "engine/SceneFile.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unordered_set>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

namespace engine {

using nlohmann::json;

namespace {

struct ObjectEntry {
    const json* entry;
    SceneObject* object;
    int64_t parentId;
    bool active;
};

struct ComponentEntry {
    Component* component;
    const json* fields;
    std::string where;
};

std::string ObjectLabel(const std::string& where, const SceneObject* object) {
    return (where.empty() ? std::string() : where + ": ") + "object '" + object->GetName() + "'";
}

// An integer member of an entry, or `fallback` (with an error line when present but not an integer).
int64_t IntegerMember(const json& entry, const char* key, int64_t fallback, const std::string& label) {
    auto it = entry.find(key);
    if (it == entry.end()) return fallback;
    if (it->is_number_integer()) return it->get<int64_t>();
    Debug::LogError(label + ": '" + key + "' expected an integer, found " + it->type_name());
    return fallback;
}

void CollectPreorder(const SceneObject* object, std::vector<const SceneObject*>& out) {
    out.push_back(object);
    for (Transform* child : object->GetTransform()->Children()) CollectPreorder(child->GetSceneObject(), out);
}

}  // namespace

bool SceneFile::Populate(Scene& scene, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Debug::LogError("Scene file " + file.string() + " is missing");
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    json document = json::parse(text.str(), nullptr, false);
    if (document.is_discarded()) {
        Debug::LogError("Scene file " + file.string() + " is not valid JSON");
        return false;
    }
    BuildOptions options;
    options.where = file.string();
    options.scene = &scene;
    bool ok = false;
    Build(document, options, &ok);
    return ok;
}

std::vector<SceneObject*> SceneFile::Build(const json& document, const BuildOptions& options, bool* ok) {
    std::vector<SceneObject*> roots;
    if (ok) *ok = false;
    const std::string& where = options.where;
    const std::string prefix = where.empty() ? std::string() : where + ": ";
    auto objectsIt = document.is_object() ? document.find("objects") : document.end();
    if (!document.is_object() || objectsIt == document.end() || !objectsIt->is_array()) {
        Debug::LogError(prefix + "expected {\"objects\": [...]}");
        return roots;
    }
    Runtime* runtime = Runtime::TryCurrent();
    if (!runtime) {
        Debug::LogError(prefix + "objects cannot be made without an engine runtime");
        return roots;
    }
    if (ok) *ok = true;

    std::unordered_map<int64_t, Object*> localIds;
    std::unordered_map<int64_t, Object*>& ids = options.ids ? *options.ids : localIds;
    auto claimId = [&](int64_t id, Object* object, const std::string& label) {
        if (id == 0) return;
        if (!ids.emplace(id, object).second)
            Debug::LogError(label + ": id " + std::to_string(id) + " is used twice");
    };

    // Objects first, inactive: nothing runs a hook until every field is set.
    std::vector<ObjectEntry> entries;
    entries.reserve(objectsIt->size());
    for (size_t i = 0; i < objectsIt->size(); ++i) {
        const json& entry = (*objectsIt)[i];
        if (!entry.is_object()) {
            Debug::LogError(prefix + "object entry " + std::to_string(i) + " is not an object");
            continue;
        }
        std::string name = "SceneObject";
        if (auto it = entry.find("name"); it != entry.end() && it->is_string()) name = it->get<std::string>();
        SceneObject* object = runtime->CreateObject(name, options.parent);
        if (!options.parent && options.scene) object->SetScene(options.scene);
        object->SetActive(false);
        std::string label = ObjectLabel(where, object);
        claimId(IntegerMember(entry, "id", 0, label), object, label);
        bool active = true;
        if (auto it = entry.find("active"); it != entry.end()) {
            if (it->is_boolean())
                active = it->get<bool>();
            else
                Debug::LogError(label + ": 'active' expected true or false, found " + it->type_name());
        }
        entries.push_back(ObjectEntry{&entry, object, IntegerMember(entry, "parent", 0, label), active});
    }

    // Hierarchy, in file order so children keep their order.
    for (ObjectEntry& e : entries) {
        if (e.parentId == 0) {
            roots.push_back(e.object);
            continue;
        }
        auto it = ids.find(e.parentId);
        auto* parent = it == ids.end() ? nullptr : dynamic_cast<SceneObject*>(it->second);
        Transform* child = e.object->GetTransform();
        if (!parent || parent == e.object || parent->GetTransform()->IsChildOf(child)) {
            Debug::LogError(ObjectLabel(where, e.object) + ": parent " + std::to_string(e.parentId) +
                            " is not an object of this file or would make a cycle");
            e.parentId = 0;
            roots.push_back(e.object);
            continue;
        }
        child->SetParent(parent->GetTransform(), false);
    }

    // Components, still without hooks.
    TypeRegistry& registry = TypeRegistry::Global();
    std::vector<ComponentEntry> components;
    for (ObjectEntry& e : entries) {
        auto listIt = e.entry->find("components");
        if (listIt == e.entry->end()) continue;
        std::string label = ObjectLabel(where, e.object);
        if (!listIt->is_array()) {
            Debug::LogError(label + ": 'components' expected an array, found " + listIt->type_name());
            continue;
        }
        for (const json& c : *listIt) {
            auto typeIt = c.is_object() ? c.find("type") : c.end();
            if (!c.is_object() || typeIt == c.end() || !typeIt->is_string()) {
                Debug::LogError(label + ": a component entry has no type");
                continue;
            }
            const std::string& type = typeIt->get_ref<const std::string&>();
            Component* component = nullptr;
            if (type == "Transform") {
                component = e.object->GetTransform();
            } else if (registry.IsA(type, "Component")) {
                std::unique_ptr<Object> made = registry.Create(type);
                if (dynamic_cast<Component*>(made.get()))
                    component = e.object->AddComponent(
                        std::unique_ptr<Component>(static_cast<Component*>(made.release())));
            }
            if (!component) {
                Debug::LogError(label + ": unknown component type '" + type + "'");
                continue;
            }
            std::string componentLabel = label + " (" + type + ")";
            claimId(IntegerMember(c, "id", 0, componentLabel), component, componentLabel);
            if (auto it = c.find("enabled"); it != c.end() && it->is_boolean() && !it->get<bool>())
                component->SetEnabled(false);
            auto fieldsIt = c.find("fields");
            if (fieldsIt != c.end())
                components.push_back(ComponentEntry{component, &*fieldsIt, std::move(componentLabel)});
        }
    }

    if (options.made) options.made(roots);

    // Fields, once every object and component of the file exists.
    JsonReadOptions refs{&ids, options.externals, options.resources};
    for (ObjectEntry& e : entries) {
        JsonReader reader(*e.entry, refs, ObjectLabel(where, e.object));
        e.object->Describe(reader);
    }
    for (ComponentEntry& c : components) FieldsFromJson(*c.component, *c.fields, refs, c.where);

    // Activation: inner objects first (their roots are still inactive), then the roots, which runs the hooks.
    for (ObjectEntry& e : entries)
        if (e.parentId != 0) e.object->SetActive(e.active);
    // A hook may destroy objects of this file: only those still alive are activated and answered.
    std::vector<std::pair<Ref<SceneObject>, bool>> rootStates;
    for (ObjectEntry& e : entries)
        if (e.parentId == 0) rootStates.emplace_back(e.object, e.active);
    roots.clear();
    for (auto& [root, active] : rootStates)
        if (SceneObject* object = root.Get()) object->SetActive(active);
    for (auto& [root, active] : rootStates)
        if (SceneObject* object = root.Get()) roots.push_back(object);
    return roots;
}

json SceneFile::Write(const std::vector<const SceneObject*>& roots, JsonWriteOptions refs,
                      std::unordered_map<const Object*, int64_t>* idsOut) {
    std::vector<const SceneObject*> order;
    std::unordered_set<const SceneObject*> rootSet(roots.begin(), roots.end());
    for (const SceneObject* root : roots)
        if (root) CollectPreorder(root, order);

    std::unordered_map<const Object*, int64_t> localIds;
    std::unordered_map<const Object*, int64_t>& ids = idsOut ? *idsOut : localIds;
    int64_t next = 1;
    for (const SceneObject* object : order) {
        ids[object] = next++;
        for (auto& c : object->Components()) ids[c.get()] = next++;
    }
    refs.localIds = &ids;

    TypeRegistry& registry = TypeRegistry::Global();
    json objects = json::array();
    for (const SceneObject* object : order) {
        auto* mutableObject = const_cast<SceneObject*>(object);
        json entry = json::object();
        std::string label = ObjectLabel({}, object);
        JsonWriter writer(entry, refs, label);
        mutableObject->Describe(writer);
        entry["id"] = ids[object];
        entry["active"] = object->ActiveSelf();
        SceneObject* parent = object->ParentObject();
        auto parentIt = parent ? ids.find(parent) : ids.end();
        entry["parent"] = (rootSet.count(object) || parentIt == ids.end()) ? 0 : parentIt->second;
        json list = json::array();
        for (auto& c : object->Components()) {
            std::string_view type = registry.NameOf(*c);
            json component = json{{"id", ids[c.get()]}, {"type", type}};
            if (!c->IsEnabled()) component["enabled"] = false;
            json fields = json::object();
            JsonWriter fieldWriter(fields, refs, label + " (" + std::string(type) + ")");
            c->Describe(fieldWriter);
            component["fields"] = std::move(fields);
            list.push_back(std::move(component));
        }
        entry["components"] = std::move(list);
        objects.push_back(std::move(entry));
    }
    return json{{"objects", std::move(objects)}};
}

}  // namespace engine
