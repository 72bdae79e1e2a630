/*
 * Keeps the engine's object types as a forest of named entries, and answers creation, naming and
 * derivation queries from it. Register<T>() in the header drives the work: Add links an entry to
 * its base by index, and DescriptionFor makes the reflection record that goes with it.
 * Descriptions also cover plain values, so "Int32" has a description but no entry and no factory.
 * Adding an entry marks the pre-order numbers stale, and the next derivation query that needs them
 * rebuilds them. Names resolve only after registration, which RegisterEngineTypes does for the
 * engine's own types.
 */
#include "engine/TypeRegistry.h"

#include <cxxabi.h>

#include <cstdint>
#include <cstdlib>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <utility>

#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Application.h"
#include "engine/Asset.h"
#include "engine/AudioClip.h"
#include "engine/AudioMixer.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/CanvasRenderer.h"
#include "engine/CanvasScaler.h"
#include "engine/CharacterController.h"
#include "engine/Collider.h"
#include "engine/Collider2D.h"
#include "engine/Color.h"
#include "engine/Gradient.h"
#include "engine/Graphic.h"
#include "engine/InputField.h"
#include "engine/Layout.h"
#include "engine/LogCheck.h"
#include "engine/LogViewer.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/MethodBinding.h"
#include "engine/NavMeshArea.h"
#include "engine/NavMeshSurface.h"
#include "engine/ParticleSystem.h"
#include "engine/PlayableDirector.h"
#include "engine/RectTransform.h"
#include "engine/Renderer.h"
#include "engine/Rigidbody2D.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/SimpleClipPlayer.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/StateMachineBehaviour.h"
#include "engine/Text.h"
#include "engine/TextAsset.h"
#include "engine/Texture.h"
#include "engine/TimelineAsset.h"
#include "engine/Toggle.h"
#include "engine/Transform.h"
#include "engine/VideoPlayer.h"

namespace engine {

TypeRegistry& TypeRegistry::Global() {
    static TypeRegistry registry;
    return registry;
}

// Links the entry to its base by index, so the base has to be present already; Register<T>() sees
// to that by registering it first. An empty or unknown base name leaves parent at -1, which makes
// the type a root.
void TypeRegistry::Add(std::string_view name, std::string_view baseName, Factory factory,
                       const std::type_info& type) {
    int parent = -1;
    if (!baseName.empty()) {
        auto base = byName.find(baseName);
        if (base != byName.end()) parent = base->second;
    }
    auto it = byName.find(name);
    if (it != byName.end()) {
        // A name registered again reuses its slot. Derived entries hold their parent as an index,
        // so they stay attached to the replacement without being touched.
        Entry& entry = entries[it->second];
        if (*entry.type != type) {
            Debug::LogWarning("Type name " + std::string(name) +
                              " was registered for another type; the new one replaces it");
            // Without this the replaced C++ type would still map to the slot, and NameOf would
            // give it the name that now belongs to another type.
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
    // Any new or changed link can shift the ranges of other types. They are not recomputed here,
    // so a long run of registrations costs one renumbering at the next query instead of one for
    // each type.
    numbered = false;
}

// The pointer leads into the entries vector, so it holds only until the next Add, which may move
// the elements.
const TypeRegistry::Entry* TypeRegistry::Find(std::string_view name) const {
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : &entries[it->second];
}

// Pre-order numbering of the type forest: a type's descendants are numbered first..last.
void TypeRegistry::Renumber() const {
    // Example: Object has the children A and C, and A has the child B. The numbers become Object
    // 0..3, A 1..2, B 2..2 and C 3..3. B is an A because 2 lies in 1..2, and C is not because 3
    // lies outside. It is const because queries trigger it; the entries and the flag are mutable
    // for that purpose.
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
                // The child index is copied and the cursor advanced before the push below, because
                // push_back may reallocate the stack and leave both references dangling.
                int child = children[index][next++];
                entries[child].first = counter++;
                stack.push_back({child, 0});
            } else {
                // The whole subtree has been numbered by now, so the last number handed out
                // belongs to its final descendant. A leaf ends with last equal to first.
                entries[index].last = counter - 1;
                stack.pop_back();
            }
        }
    }
    numbered = true;
}

const KindCasts* TypeRegistry::Kind(std::string_view name) const {
    auto it = kinds.find(name);
    return it == kinds.end() ? nullptr : &it->second;
}

bool TypeRegistry::Has(std::string_view name) const {
    return Find(name) != nullptr;
}

// A registered type can still yield null: abstract types and those without a default constructor
// are entered with no factory.
std::unique_ptr<Object> TypeRegistry::Create(std::string_view name) const {
    const Entry* entry = Find(name);
    if (!entry || !entry->factory) return nullptr;
    return entry->factory();
}

// Equal names succeed before any lookup, even when the name is not registered. Otherwise both
// names must be known, and the type's number must fall within the ancestor's range.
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

// The view points at the name inside the entry. Copy it if it has to outlast a later registration,
// which may move the entries.
std::string_view TypeRegistry::NameOf(const std::type_info& type) const {
    auto it = byType.find(std::type_index(type));
    return it == byType.end() ? std::string_view() : std::string_view(entries[it->second].name);
}

std::string_view TypeRegistry::NameOf(const Object& object) const {
    // typeid gives the dynamic type, so a class registered under its own name is found even
    // through a base reference. An unregistered class falls back on the virtual TypeName(), which
    // answers with the nearest ancestor's declared name if the class declares none.
    std::string_view name = NameOf(typeid(object));
    return name.empty() ? std::string_view(object.TypeName()) : name;
}

std::string DemangledName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter. If it fails, the
    // mangled name is returned, so the result is still usable as a key.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

// One bit of each pair must be shared. A Public | Instance method matches Public | Instance but
// not Public | Static, and a mask of Public alone matches nothing because it selects no kind.
bool MethodInfo::Matches(int bindingFlags) const {
    const bool kind = (flags & bindingFlags & (Instance | Static)) != 0;
    const bool visibility = (flags & bindingFlags & (Public | NonPublic)) != 0;
    return kind && visibility;
}

// Converts between object pointers by way of Object*: a Component* that really points at a
// Transform can become a Transform*. The final dynamic cast decides, so an unrelated object or a
// null pointer gives an empty any. Plain values have no such conversion functions, so an int32_t
// does not become a float here.
std::any ConvertArgument(const std::any& value, const std::type_info& to) {
    const TypeRegistry& registry = TypeRegistry::Global();
    const TypeDescription* from = registry.Description(value.type());
    const TypeDescription* target = registry.Description(to);
    if (!from || !from->toObject || !target || !target->fromObject) return {};
    // Only pointers convert: a registered object type's description also answers for its pointer type.
    if (value.type() == *from->type || to == *target->type) return {};
    return target->fromObject(from->toObject(value));
}

// The exchange installs the new module and saves the old one in a single step. Nested scopes must
// therefore close in reverse order, as local variables do, for the right name to come back.
TypeRegistry::ModuleScope::ModuleScope(TypeRegistry& registry, std::string module)
    : registry(registry), previous(std::exchange(registry.currentModule, std::move(module))) {}

TypeRegistry::ModuleScope::~ModuleScope() {
    registry.currentModule = std::move(previous);
}

// The first description of a type wins: a later call returns it unchanged and ignores the new
// names and the current module.
TypeDescription& TypeRegistry::DescriptionFor(const std::type_info& type, std::string_view name,
                                              std::string_view fullName) {
    auto found = describedTypes.find(std::type_index(type));
    if (found != describedTypes.end()) return *found->second;
    auto description = std::make_unique<TypeDescription>();
    description->name = std::string(name);
    description->fullName = fullName.empty() ? DemangledName(type) : std::string(fullName);
    description->module = currentModule;
    description->type = &type;
    // The description is owned through a unique_ptr, so this raw pointer stays valid while the
    // vector grows. The lookup maps and other descriptions' base links rely on that.
    TypeDescription* made = description.get();
    descriptions.push_back(std::move(description));
    describedTypes[std::type_index(type)] = made;
    // emplace keeps an existing key, so a name shared by two types goes on answering with the
    // first. A float registered as "Single" is found under both "Single" and "float".
    describedNames.emplace(made->name, made);
    describedNames.emplace(made->fullName, made);
    return *made;
}

// Instances of one template share this record, made when the first of them asks for it. It stands
// for no concrete C++ type, so it is entered by name only and a lookup by type_info cannot reach
// it.
TypeDescription& TypeRegistry::GenericDefinition(std::string_view name) {
    auto found = describedNames.find(name);
    if (found != describedNames.end()) return *found->second;
    auto description = std::make_unique<TypeDescription>();
    description->name = std::string(name);
    description->fullName = std::string(name);
    description->module = currentModule;
    description->isGenericDefinition = true;
    TypeDescription* made = description.get();
    descriptions.push_back(std::move(description));
    describedNames.emplace(made->name, made);
    return *made;
}

const TypeDescription* TypeRegistry::Description(const std::type_info& type) const {
    auto found = describedTypes.find(std::type_index(type));
    if (found != describedTypes.end()) return found->second;
    // Pointer types are kept in a map of their own, so that callers such as ConvertArgument can
    // compare with the description's type and tell a pointer from the object itself.
    auto pointer = pointerTypes.find(std::type_index(type));
    return pointer == pointerTypes.end() ? nullptr : pointer->second;
}

const TypeDescription* TypeRegistry::Description(std::string_view name) const {
    auto found = describedNames.find(name);
    return found == describedNames.end() ? nullptr : found->second;
}

std::vector<std::string> TypeRegistry::Modules() const {
    std::vector<std::string> modules;
    for (const auto& description : descriptions) {
        // The linear search keeps the modules in order of first appearance, which a set would
        // lose.
        if (std::find(modules.begin(), modules.end(), description->module) == modules.end())
            modules.push_back(description->module);
    }
    return modules;
}

std::vector<const TypeDescription*> TypeRegistry::TypesOf(std::string_view module) const {
    std::vector<const TypeDescription*> types;
    for (const auto& description : descriptions)
        if (description->module == module) types.push_back(description.get());
    return types;
}

std::string_view TypeRegistry::ReflectedName(const std::type_info& type) const {
    const TypeDescription* description = Description(type);
    return description ? std::string_view(description->name) : std::string_view();
}

void RegisterEngineTypes(TypeRegistry& registry) {
    // The scope needs a name: an unnamed temporary would end at this semicolon, and the types
    // below would land in the previous module.
    TypeRegistry::ModuleScope module(registry, TypeRegistry::kEngineModule);
    // The value types that calls by name carry, under their runtime names.
    registry.RegisterValue<void>("Void");
    registry.RegisterValue<bool>("Boolean");
    registry.RegisterValue<int32_t>("Int32");
    registry.RegisterValue<int64_t>("Int64");
    registry.RegisterValue<uint32_t>("UInt32");
    registry.RegisterValue<float>("Single");
    registry.RegisterValue<double>("Double");
    registry.RegisterValue<std::string>("String", "std::string");
    registry.RegisterValue<std::vector<std::string>>("String[]", "std::vector<std::string>");
    registry.RegisterValue<std::vector<int32_t>>("Int32[]");
    registry.RegisterValue<glm::vec2>("Vector2");
    registry.RegisterValue<glm::vec3>("Vector3");
    registry.RegisterValue<glm::vec4>("Vector4");
    registry.RegisterValue<glm::quat>("Quaternion");
    registry.RegisterValue<Color>("Color");
    registry.RegisterValue<TypeDescription>("Type");
    registry.RegisterValue<AnimationEvent>("AnimationEvent");
    // The order of these calls need not follow inheritance, since Register<T>() brings in missing
    // bases first. A call for a type already brought in that way returns early.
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
    registry.Register<PlayableAsset>();
    registry.Register<ActivationTrack>();
    registry.Register<ActivationPlayableAsset>();
    registry.Register<AnimationTrack>();
    registry.Register<AnimationPlayableAsset>();
    registry.Register<PlayableDirector>();
    registry.Register<AnimatorController>();
    registry.Register<Animator>();
    registry.Register<RectTransform>();
    registry.Register<Canvas>();
    registry.Register<CanvasScaler>();
    registry.Register<CanvasHitTester>();
    registry.Register<CanvasGroup>();
    registry.Register<SafeAreaPanel>();
    registry.Register<Mask>();
    registry.Register<Graphic>();
    registry.Register<Image>();
    registry.Register<RawImage>();
    registry.Register<CanvasRenderer>();
    registry.Register<TextGraphic>();
    registry.Register<Text>();
    registry.Register<RichText>();
    registry.Register<FontAsset>();
    registry.Register<Selectable>();
    registry.Register<Button>();
    registry.Register<Toggle>();
    registry.Register<Slider>();
    registry.Register<Scrollbar>();
    registry.Register<InputField>();
    registry.Register<HorizontalLayout>();
    registry.Register<VerticalLayout>();
    registry.Register<GridLayout>();
    registry.Register<ContentSizeFitter>();
    registry.Register<ScrollView>();
    registry.Register<ScrollSnap>();
    registry.Register<Renderer>();
    registry.Register<Collider>();
    registry.Register<BoxCollider>();
    registry.Register<Rigidbody2D>();
    registry.Register<Collider2D>();
    registry.Register<BoxCollider2D>();
    registry.Register<CircleCollider2D>();
    registry.Register<GradientEffect>();
    registry.Register<AnimationClip>();
    registry.Register<StateMachineBehaviour>();
    registry.Register<Texture>();
    registry.Register<RenderTexture>();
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
    registry.Register<CharacterController>();
    registry.Register<SimpleClipPlayer>();
    registry.Register<NavMeshArea>();
    registry.Register<NavMeshSurface>();
    registry.Register<VideoPlayer>();
    registry.Register<PostProcessing>();
    registry.Register<LogViewer>();
    registry.Register<TextAsset>();
}

Component* SceneObject::AddComponentByName(std::string_view typeName) {
    TypeRegistry& registry = TypeRegistry::Global();
    if (typeName == "Transform") return GetTransform();  // every object has exactly one
    // Checked before creation so that no object of an unrelated type is built. The name
    // "Component" passes even if unregistered, because equal names match.
    ENGINE_FAIL_IF_V(!registry.IsA(typeName, "Component"), nullptr,
                     "Unknown component type " + std::string(typeName));
    std::unique_ptr<Object> made = registry.Create(typeName);
    // A null result from Create, as for an abstract type, is caught here too. Until release()
    // below, the unique_ptr still owns the object and frees it on an early return.
    ENGINE_FAIL_IF_V(!dynamic_cast<Component*>(made.get()), nullptr,
                     "Component type " + std::string(typeName) + " cannot be created");
    return AddComponent(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
}

}  // namespace engine
