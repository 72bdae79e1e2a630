/*
 * Turns a JSON document into live objects and components, and live objects back into such a
 * document. Reading goes from Populate, which parses a file, to Build, which checks the layout and
 * takes a Builder through its phases. The phases depend on their order, because they share one map
 * from local id to object and one list of entries whose parent ids the link phase may reset. Write
 * works the other way: it numbers everything first, so that references can point forwards, and
 * then describes each object in turn.
 */
#include "engine/SceneFile.h"

#include <nlohmann/json.hpp>
#include <unordered_set>

#include "engine/FileRead.h"
#include "engine/LogCheck.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

namespace engine {

using nlohmann::json;

namespace {

// One object on its way through the build. The entry pointer leads into the caller's document,
// which must therefore outlive the build. After the link phase a parentId of 0 marks a root,
// whether the file said so or the link was refused.
struct ObjectEntry {
    const json* entry;
    SceneObject* object;
    int64_t parentId;
    bool active;
};

// A component whose fields wait for ReadFields. Only components with a "fields" member get an
// entry, and the fields pointer leads into the document too.
struct ComponentEntry {
    Component* component;
    const json* fields;
    std::string where;
};

// With no file name the label starts at the object, as in "object 'Door'"; otherwise it reads
// "a.json: object 'Door'".
std::string ObjectLabel(const std::string& where, const SceneObject* object) {
    return (where.empty() ? std::string() : where + ": ") + "object '" + object->GetName() + "'";
}

// An integer member of an entry, or `fallback` (with an error line when present but not an integer).
int64_t IntegerMember(const json& entry, const char* key, int64_t fallback, const std::string& label) {
    // A missing key is normal and gives the fallback silently. A number such as 3.0 is a float to
    // the parser, so it gives the error line and the fallback, as null or a string does.
    auto it = entry.find(key);
    if (it == entry.end()) return fallback;
    if (it->is_number_integer()) return it->get<int64_t>();
    Debug::LogError(label + ": '" + key + "' expected an integer, found " + it->type_name());
    return fallback;
}

// Parents before their children, children in order; a loop, so a deep hierarchy cannot exhaust the stack.
void CollectPreorder(const SceneObject* root, std::vector<const SceneObject*>& out) {
    std::vector<const SceneObject*> stack{root};
    while (!stack.empty()) {
        const SceneObject* object = stack.back();
        stack.pop_back();
        out.push_back(object);
        const auto& children = object->GetTransform()->Children();
        // The stack hands back the last one pushed first, so children go on in reverse: for A, B
        // the push order is B, A, and A with its whole subtree comes out before B.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back((*it)->GetSceneObject());
    }
}

}  // namespace

bool SceneFile::Populate(Scene& scene, const std::filesystem::path& file) {
    FileText text = ReadFile(file, FileLimits::kScene);
    ENGINE_FAIL_IF_V(!text, false, "Scene file " + file.string() + " " + text.reason);
    // With exceptions turned off, a syntax error yields a discarded value, which the next check
    // catches before the scene is touched. The document stays in this scope until Build returns,
    // since the builder keeps pointers into it.
    json document = json::parse(text.text, nullptr, false);
    ENGINE_FAIL_IF_V(document.is_discarded(), false, "Scene file " + file.string() + " is not valid JSON");
    BuildOptions options;
    options.where = file.string();
    options.scene = &scene;
    bool ok = false;
    Build(document, options, &ok);
    return ok;
}

// One build of a document, in its named phases: make the objects, link the hierarchy, add the components,
// read every field, activate. Nothing runs a hook before the last phase.
class SceneFile::Builder {
public:
    // Local ids go into the caller's map when the options give one, and otherwise into the
    // builder's own. The members are initialised in the order they are declared, so `where` has to
    // stay ahead of `prefix`, which is made from it.
    Builder(const json& objectList, const BuildOptions& options, Runtime& runtime)
        : list(objectList),
          options(options),
          runtime(runtime),
          where(options.where),
          prefix(where.empty() ? std::string() : where + ": "),
          ids(options.ids ? *options.ids : localIds) {}

    // Objects first, inactive, with their local ids.
    void MakeObjects() {
        entries.reserve(list.size());
        for (size_t i = 0; i < list.size(); ++i) {
            const json& entry = list[i];
            if (!entry.is_object()) {
                Debug::LogError(prefix + "object entry " + std::to_string(i) + " is not an object");
                continue;
            }
            // A missing name, or one that is not a string, leaves this default without an error
            // line.
            std::string name = "SceneObject";
            if (auto it = entry.find("name"); it != entry.end() && it->is_string())
                name = it->get<std::string>();
            SceneObject* object = runtime.CreateObject(name, options.parent);
            if (!options.parent && options.scene) object->SetScene(options.scene);
            // Switched off before it has any components, so that those added later run no hooks
            // until Activate.
            object->SetActive(false);
            std::string label = ObjectLabel(where, object);
            // Ids are claimed for the whole list before any parent is looked up, so a child may
            // stand ahead of its parent in the file.
            ClaimId(IntegerMember(entry, "id", 0, label), object, label);
            bool active = true;
            if (auto it = entry.find("active"); it != entry.end()) {
                if (it->is_boolean())
                    active = it->get<bool>();
                else
                    Debug::LogError(label + ": 'active' expected true or false, found " + it->type_name());
            }
            // The index is the place in `entries`, not in the file's list; the two differ once a
            // malformed entry has been skipped.
            entryOf.emplace(object, entries.size());
            entries.push_back(ObjectEntry{&entry, object, IntegerMember(entry, "parent", 0, label), active});
        }
    }

    // Parents, in file order so children keep their order. Linear in the number of objects: a link that
    // would close a cycle is found through the root of the parent's tree (kept with path halving), and
    // the objects are new and inactive, so the link itself needs neither the run-time cycle walk nor poses.
    void LinkHierarchy() {
        // Each entry starts as the root of its own tree. Suppose entry 0 names 1 as its parent and
        // entry 1 names 0. The first link sets up[0] to 1; for the second, the root of 0 is 1, the
        // very entry being linked, so it is refused and entry 1 stays a root.
        std::vector<size_t> up(entries.size());
        for (size_t i = 0; i < up.size(); ++i) up[i] = i;
        auto rootOf = [&up](size_t i) {
            while (up[i] != i) i = up[i] = up[up[i]];
            return i;
        };
        for (size_t i = 0; i < entries.size(); ++i) {
            ObjectEntry& e = entries[i];
            if (e.parentId == 0) continue;
            auto it = ids.find(e.parentId);
            auto* parent = it == ids.end() ? nullptr : dynamic_cast<SceneObject*>(it->second);
            auto parentEntry = parent ? entryOf.find(parent) : entryOf.end();
            // Refuses an id nobody claimed, an id of something that is not an object of this
            // build, and a cycle, including an object that names itself. Comparing with i is
            // enough because an entry remains its own root until its own turn in this loop.
            if (parentEntry == entryOf.end() || rootOf(parentEntry->second) == i) {
                Debug::LogError(ObjectLabel(where, e.object) + ": parent " + std::to_string(e.parentId) +
                                " is not an object of this file or would make a cycle");
                // From here on the object counts as a root: CurrentRoots and Activate go by this
                // field alone.
                e.parentId = 0;
                continue;
            }
            up[i] = parentEntry->second;
            LinkLoaded(e.object->GetTransform(), parent->GetTransform());
        }
    }

    // Components, still without hooks.
    void MakeComponents() {
        TypeRegistry& registry = TypeRegistry::Global();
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
                // The object already has its transform, so this entry adds nothing and only
                // supplies the id and fields for it.
                if (type == "Transform") {
                    component = e.object->GetTransform();
                } else if (registry.IsA(type, "Component")) {
                    // The registry answers a plain Object, so the cast is tested before ownership
                    // is released. If it fails, `made` still owns the object and frees it, and the
                    // null component is reported below.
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
                ClaimId(IntegerMember(c, "id", 0, componentLabel), component, componentLabel);
                // Only an explicit false disables the component; a missing value or one of another
                // type leaves it as it was made.
                if (auto it = c.find("enabled"); it != c.end() && it->is_boolean() && !it->get<bool>())
                    component->SetEnabled(false);
                auto fieldsIt = c.find("fields");
                if (fieldsIt != c.end())
                    components.push_back(ComponentEntry{component, &*fieldsIt, std::move(componentLabel)});
            }
        }
    }

    // Fields, once every object and component of the file exists.
    void ReadFields() {
        // References are looked up in the id map while fields are read. That map is complete only
        // after MakeComponents, which is why this phase cannot be merged into the earlier loops.
        JsonReadOptions refs{&ids, options.externals, options.resources};
        for (ObjectEntry& e : entries) {
            JsonReader reader(*e.entry, refs, ObjectLabel(where, e.object));
            e.object->Describe(reader);
        }
        for (ComponentEntry& c : components) FieldsFromJson(*c.component, *c.fields, refs, c.where);
    }

    // Activation: inner objects first, then the roots, which runs the hooks. The roots are still inactive,
    // so an inner object's own flag changes nothing in the hierarchy yet and is set directly. A hook may
    // destroy objects of this file: only those still alive are activated and answered.
    std::vector<SceneObject*> Activate() {
        // Inner flags must be in place before any root is switched on, because the hooks start
        // with the first root.
        for (ObjectEntry& e : entries)
            if (e.parentId != 0) SetActiveSelfLoaded(e.object, e.active);
        // Held as Ref rather than as plain pointers: a hook of the first root may destroy the
        // second before its turn, and Get then answers null.
        std::vector<std::pair<Ref<SceneObject>, bool>> rootStates;
        for (ObjectEntry& e : entries)
            if (e.parentId == 0) rootStates.emplace_back(e.object, e.active);
        for (auto& [root, active] : rootStates)
            if (SceneObject* object = root.Get()) object->SetActive(active);
        // Gathered in a second pass, since a later root's hooks may also destroy an earlier root
        // that was already activated.
        std::vector<SceneObject*> roots;
        for (auto& [root, active] : rootStates)
            if (SceneObject* object = root.Get()) roots.push_back(object);
        return roots;
    }

    // Answers plain pointers without checking that the objects are alive, so it belongs before
    // Activate, while no hook has run.
    std::vector<SceneObject*> CurrentRoots() const {
        std::vector<SceneObject*> roots;
        for (const ObjectEntry& e : entries)
            if (e.parentId == 0) roots.push_back(e.object);
        return roots;
    }

private:
    // Id 0 means that none was given. On a duplicate the first claimant keeps the id and
    // references lead to it; the second is still built, but cannot be referred to.
    void ClaimId(int64_t id, Object* object, const std::string& label) {
        if (id == 0) return;
        if (!ids.emplace(id, object).second)
            Debug::LogError(label + ": id " + std::to_string(id) + " is used twice");
    }

    const json& list;
    const BuildOptions& options;
    Runtime& runtime;
    const std::string& where;
    const std::string prefix;
    std::unordered_map<int64_t, Object*> localIds;
    // Bound either to the caller's map or to `localIds`, so every phase uses this name and never
    // `localIds` directly.
    std::unordered_map<int64_t, Object*>& ids;
    std::vector<ObjectEntry> entries;
    std::unordered_map<const SceneObject*, size_t> entryOf;
    std::vector<ComponentEntry> components;
};

// Appending keeps siblings in file order, because LinkHierarchy goes through the entries in that
// order. Both ends of the link are set here and have to agree.
void SceneFile::LinkLoaded(Transform* child, Transform* parent) {
    child->parent = parent;
    parent->children.push_back(child);
    SceneObject::NoteHierarchyEdit();
}

void SceneFile::SetActiveSelfLoaded(SceneObject* object, bool active) {
    object->activeSelf = active;
    SceneObject::NoteHierarchyEdit();
}

// `ok` tells only whether the layout was right and a runtime existed. A bad entry further in gives
// an error line but leaves it true.
std::vector<SceneObject*> SceneFile::Build(const json& document, const BuildOptions& options, bool* ok) {
    if (ok) *ok = false;
    const std::string prefix = options.where.empty() ? std::string() : options.where + ": ";
    auto objectsIt = document.is_object() ? document.find("objects") : document.end();
    ENGINE_FAIL_IF_V(!document.is_object() || objectsIt == document.end() || !objectsIt->is_array(), {},
                     prefix + "expected {\"objects\": [...]}");
    Runtime* runtime = Runtime::TryCurrent();
    ENGINE_FAIL_IF_V(!runtime, {}, prefix + "objects cannot be made without an engine runtime");
    if (ok) *ok = true;

    Builder builder(*objectsIt, options, *runtime);
    builder.MakeObjects();
    builder.LinkHierarchy();
    builder.MakeComponents();
    // The callback gets the roots while they are inactive and their fields unread, so it can rely
    // on the structure but not on values.
    if (options.made) options.made(builder.CurrentRoots());
    builder.ReadFields();
    return builder.Activate();
}

json SceneFile::Write(const std::vector<const SceneObject*>& roots, JsonWriteOptions refs,
                      std::unordered_map<const Object*, int64_t>* idsOut) {
    // Parents come before their children here, and this order decides both the ids and the order
    // of the written entries.
    std::vector<const SceneObject*> order;
    std::unordered_set<const SceneObject*> rootSet(roots.begin(), roots.end());
    for (const SceneObject* root : roots)
        if (root) CollectPreorder(root, order);

    // All ids are given out before anything is described, so a field may refer to an object
    // written later. An object with two components takes 1, 2 and 3, and the next object starts at
    // 4.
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
        // Describe is not const because the build uses the same method to read values in; here it
        // is given a writer.
        auto* mutableObject = const_cast<SceneObject*>(object);
        json entry = json::object();
        std::string label = ObjectLabel({}, object);
        JsonWriter writer(entry, refs, label);
        mutableObject->Describe(writer);
        // Set after Describe, so these members replace any of the same name that it wrote.
        entry["id"] = ids[object];
        entry["active"] = object->ActiveSelf();
        SceneObject* parent = object->ParentObject();
        auto parentIt = parent ? ids.find(parent) : ids.end();
        // A given root is written as parentless wherever it hangs in the running scene, and so is
        // an object whose parent has no id.
        entry["parent"] = (rootSet.count(object) || parentIt == ids.end()) ? 0 : parentIt->second;
        json list = json::array();
        for (auto& c : object->Components()) {
            std::string_view type = registry.NameOf(*c);
            json component = json{{"id", ids[c.get()]}, {"type", type}};
            // Written only when false, matching MakeComponents, which takes a missing member as
            // enabled.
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
