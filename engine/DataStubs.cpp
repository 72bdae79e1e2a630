// Minimal stand-ins for the data layer until its own files exist in the tree.
#include <stdexcept>

#include "engine/Asset.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace engine {

#if !__has_include("engine/Describe.cpp")
// The __has_include guard compiles these empty bodies only while engine/Describe.cpp cannot be
// found. They report no fields, so a visitor passed here comes back as it went in.
void Object::Describe(FieldVisitor&) {}
void Transform::Describe(FieldVisitor&) {}
void SceneObject::Describe(FieldVisitor&) {}
#endif

#if !__has_include("engine/TypeRegistry.cpp")
// Every name ends in the log and a null result, so a caller must check before using the component.
Component* SceneObject::AddComponentByName(std::string_view typeName) {
    Debug::LogError("Unknown component type " + std::string(typeName));
    return nullptr;
}
#endif

#if !__has_include("engine/Resources.cpp")
Resources::Resources(std::filesystem::path dir) : contentDir(std::move(dir)) {}
Resources::~Resources() = default;
// Finds only what Add stored and reads nothing from disk; an unknown path gives null. The registry
// keeps ownership of the returned object.
Object* Resources::LoadAsset(std::string_view path) {
    auto it = assets.find(path);
    return it == assets.end() ? nullptr : it->second.get();
}
Object* Resources::Add(std::string path, std::unique_ptr<Object> asset) {
    // Taken before the move, which leaves `asset` null. Adding under a path already in use
    // destroys the earlier asset, so pointers to it become invalid.
    Object* raw = asset.get();
    assets[std::move(path)] = std::move(asset);
    return raw;
}
std::vector<std::string> Resources::List(std::string_view) const { return {}; }
std::vector<Object*> Resources::Loaded() const {
    std::vector<Object*> out;
    for (auto& [p, a] : assets) out.push_back(a.get());
    return out;
}
// Searches by address, not by content, and returns an empty string for an object not held here.
std::string Resources::PathOf(const Object* asset) const {
    for (auto& [p, a] : assets)
        if (a.get() == asset) return p;
    return {};
}
std::filesystem::path Resources::StreamingAssetsPath() const { return contentDir / "StreamingAssets"; }
std::optional<std::string> Resources::ReadStreamingText(std::string_view) const { return std::nullopt; }
std::optional<std::vector<unsigned char>> Resources::ReadStreamingBytes(std::string_view) const {
    return std::nullopt;
}
#endif

#if !__has_include("engine/Instantiate.cpp")
SceneObject* Instantiate(const SceneObject*, Transform*) { throw std::logic_error("Instantiate is not available"); }
#endif

}  // namespace engine
