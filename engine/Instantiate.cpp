// Copies of object hierarchies through their field descriptions. The copy is made object by object and
// component by component; each record's fields are walked once on the original, recorded on a tape,
// and played back on the copy, where references to the original's own objects and components become
// references to their copies (every other reference, to assets or outside objects, stays as it is).
#include <algorithm>
#include <cstring>

#include "engine/FieldVisitor.h"
#include "engine/Log.h"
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
    void Seal() { std::sort(pairs.begin(), pairs.end()); }
    // The copy of `original`, or `original` itself when it is not part of what was copied.
    Object* Map(Object* original) const {
        auto it = std::lower_bound(pairs.begin(), pairs.end(),
                                   std::pair<const Object*, Object*>(original, nullptr));
        return it != pairs.end() && it->first == original ? it->second : original;
    }

private:
    std::vector<std::pair<const Object*, Object*>> pairs;
};

// One primitive visit of a field description.
enum class Step : uint8_t {
    Bool,
    Int32,
    Int64,
    UInt32,
    Float,
    Double,
    String,
    Floats,
    Reference,
    Record,
    Array,
    End
};

struct TapeEntry {
    Step step;
    union {
        bool b;
        int32_t i32;
        int64_t i64;
        uint32_t u32;
        float f[4];
        double d;
        Object* object;
        size_t index;  // of a string; the element count of an array
    };
};

struct Tape {
    std::vector<TapeEntry> entries;
    std::vector<std::string> strings;
    void Clear() {
        entries.clear();
        strings.clear();
    }
};

// Records a record's fields as its description walks them.
class TapeRecorder final : public FieldVisitor {
public:
    explicit TapeRecorder(Tape& tape) : tape(tape) {}

    bool IsReading() const override { return false; }
    void Bool(std::string_view, bool& value) override { Add(Step::Bool).b = value; }
    void Int32(std::string_view, int32_t& value) override { Add(Step::Int32).i32 = value; }
    void Int64(std::string_view, int64_t& value) override { Add(Step::Int64).i64 = value; }
    void UInt32(std::string_view, uint32_t& value) override { Add(Step::UInt32).u32 = value; }
    void Float(std::string_view, float& value) override { Add(Step::Float).f[0] = value; }
    void Double(std::string_view, double& value) override { Add(Step::Double).d = value; }
    void String(std::string_view, std::string& value) override {
        Add(Step::String).index = tape.strings.size();
        tape.strings.push_back(value);
    }
    void Floats(std::string_view, float* values, const char* const*, int count) override {
        TapeEntry& e = Add(Step::Floats);
        std::memcpy(e.f, values, sizeof(float) * static_cast<size_t>(std::clamp(count, 0, 4)));
    }
    void Reference(std::string_view, Object*& target, const RefKind&) override {
        Add(Step::Reference).object = target;
    }
    bool BeginRecord(std::string_view) override {
        Add(Step::Record);
        return true;
    }
    void EndRecord() override { Add(Step::End); }
    bool BeginArray(std::string_view, size_t& count) override {
        Add(Step::Array).index = count;
        return true;
    }
    void EndArray() override { Add(Step::End); }

private:
    TapeEntry& Add(Step step) {
        TapeEntry& e = tape.entries.emplace_back();
        e.step = step;
        return e;
    }
    Tape& tape;
};

// Plays a tape back into a record of the same type. A description that walks otherwise when reading
// than when writing stops the playback (`Failed()`), leaving the rest of the fields as they were.
class TapePlayer final : public FieldVisitor {
public:
    TapePlayer(Tape& tape, const CopyMap& map) : tape(tape), map(map) {}

    bool Failed() const { return failed || next != tape.entries.size(); }

    bool IsReading() const override { return true; }
    void Bool(std::string_view, bool& value) override {
        if (const TapeEntry* e = Take(Step::Bool)) value = e->b;
    }
    void Int32(std::string_view, int32_t& value) override {
        if (const TapeEntry* e = Take(Step::Int32)) value = e->i32;
    }
    void Int64(std::string_view, int64_t& value) override {
        if (const TapeEntry* e = Take(Step::Int64)) value = e->i64;
    }
    void UInt32(std::string_view, uint32_t& value) override {
        if (const TapeEntry* e = Take(Step::UInt32)) value = e->u32;
    }
    void Float(std::string_view, float& value) override {
        if (const TapeEntry* e = Take(Step::Float)) value = e->f[0];
    }
    void Double(std::string_view, double& value) override {
        if (const TapeEntry* e = Take(Step::Double)) value = e->d;
    }
    void String(std::string_view, std::string& value) override {
        if (const TapeEntry* e = Take(Step::String)) value = std::move(tape.strings[e->index]);
    }
    void Floats(std::string_view, float* values, const char* const*, int count) override {
        if (const TapeEntry* e = Take(Step::Floats))
            std::memcpy(values, e->f, sizeof(float) * static_cast<size_t>(std::clamp(count, 0, 4)));
    }
    void Reference(std::string_view, Object*& target, const RefKind&) override {
        if (const TapeEntry* e = Take(Step::Reference)) target = map.Map(e->object);
    }
    bool BeginRecord(std::string_view) override { return Take(Step::Record) != nullptr; }
    void EndRecord() override { Take(Step::End); }
    bool BeginArray(std::string_view, size_t& count) override {
        const TapeEntry* e = Take(Step::Array);
        if (e) count = e->index;
        return e != nullptr;
    }
    void EndArray() override { Take(Step::End); }

private:
    const TapeEntry* Take(Step step) {
        if (failed) return nullptr;
        if (next >= tape.entries.size() || tape.entries[next].step != step) {
            failed = true;
            return nullptr;
        }
        return &tape.entries[next++];
    }
    Tape& tape;
    const CopyMap& map;
    size_t next = 0;
    bool failed = false;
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

// Copies the fields of `original` into `copy`, a record of the same type.
void CopyFields(Object& original, Object& copy, Tape& tape, const CopyMap& map, const SceneObject& root) {
    tape.Clear();
    TapeRecorder recorder(tape);
    original.Describe(recorder);
    TapePlayer player(tape, map);
    copy.Describe(player);
    if (player.Failed())
        Debug::LogError("Instantiate " + root.GetName() + ": the fields of " + original.TypeName() +
                        " are described differently when read; not every field was copied");
}

// The copy of `original` with its descendants, activated once every field is set (which runs the
// hooks). `wanted`, a component of the original, gives its copy in `wantedCopy`.
SceneObject* Copy(const SceneObject* original, Transform* parent, const Component* wanted = nullptr,
                  Ref<Component>* wantedCopy = nullptr) {
    Runtime* runtime = Runtime::TryCurrent();
    if (!IsAlive(original) || !runtime) {
        Debug::LogError("The object to instantiate is none");
        return nullptr;
    }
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
        // Named before any hook runs, so they see the copy's name.
        SceneObject* copy = runtime->CreateObject(isRoot ? o->GetName() + "(Clone)" : o->GetName(), under);
        // The root stays inactive until every field of the copy is set; its descendants follow it.
        copy->SetActive(isRoot ? false : o->ActiveSelf());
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

    // The tape of the last copy serves again: its storage is already there.
    Tape tape = std::move(RuntimeLocal<Tape>::Get());
    for (const Original& entry : originals) {
        SceneObject* o = entry.object;
        SceneObject* copy = entry.copy;
        CopyFields(*o, *copy, tape, map, *original);
        for (const auto& component : o->Components())
            if (Object* made = map.Map(component.get()); made != component.get())
                CopyFields(*component, *made, tape, map, *original);
    }
    RuntimeLocal<Tape>::Get() = std::move(tape);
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
    if (!IsAlive(original) || !original->GetSceneObject()) {
        Debug::LogError("The object to instantiate is none");
        return nullptr;
    }
    Ref<Component> copy;
    Copy(original->GetSceneObject(), parent, original, &copy);
    return copy.Get();
}

}  // namespace engine
