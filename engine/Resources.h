#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/Object.h"

namespace engine {

class Component;
class SceneObject;
class Texture;
class Transform;

// Assets by resource path, loaded once and shared for the run. Files live under
// <content>/Resources: "<path>.asset.json" for settings assets, "<path>.template.json" for object templates.
class Resources {
public:
    explicit Resources(std::filesystem::path contentDir);
    ~Resources();

    // The asset at `path`, loaded on first use; none when there is no such resource (no log line).
    Object* LoadAsset(std::string_view path);
    template <class T>
    T* Load(std::string_view path) {
        return dynamic_cast<T*>(LoadAsset(path));
    }
    // Every asset of type T under a folder (loaded).
    template <class T>
    std::vector<T*> LoadAll(std::string_view folder) {
        std::vector<T*> out;
        for (auto& p : List(folder))
            if (T* t = Load<T>(p)) out.push_back(t);
        return out;
    }
    // The object templates under a folder (loaded), in path order; settings assets are left out.
    std::vector<SceneObject*> LoadAllTemplates(std::string_view folder);
    // Drops what no longer backs anything: templates whose objects were destroyed, and the record of
    // paths found missing (so that files added since are seen). Settings assets stay: they are shared
    // for the whole run.
    void ReleaseUnused();
    // Resource paths under a folder, sorted.
    std::vector<std::string> List(std::string_view folder) const;
    // Registers an asset made in code under a path (tests, generated content).
    Object* Add(std::string path, std::unique_ptr<Object> asset);
    // Every loaded asset.
    std::vector<Object*> Loaded() const;
    // The path an asset was loaded from; empty for others.
    std::string PathOf(const Object* asset) const;

    // Streaming-assets files: <content>/StreamingAssets/<relative>, or an absolute path or "file://" address
    // inside that folder; other paths are refused with an error line (StreamingAssetFile) and read as
    // missing.
    std::filesystem::path StreamingAssetsPath() const;
    std::optional<std::string> ReadStreamingText(std::string_view path) const;
    std::optional<std::vector<unsigned char>> ReadStreamingBytes(std::string_view path) const;
    // A new texture of the PNG or JPEG picture at `path`; the caller owns it. None when the path is
    // refused, the file cannot be read or its bytes do not decode (each with its error line).
    std::unique_ptr<Texture> ReadStreamingTexture(std::string_view path) const;

    const std::filesystem::path& ContentDir() const { return contentDir; }

private:
    Object* LoadSubAsset(const std::string& path);
    Object* LoadSettingsAsset(const std::string& path, const std::filesystem::path& file);
    Object* LoadTemplate(const std::string& path, const std::filesystem::path& file);
    void Remember(const std::string& path, const Object* asset);

    std::filesystem::path contentDir;
    std::map<std::string, std::unique_ptr<Object>, std::less<>> assets;
    // Object templates: hidden scene objects owned by the runtime.
    std::map<std::string, Ref<SceneObject>, std::less<>> templates;
    std::unordered_map<const Object*, std::string> paths;  // path of every asset and template
    std::map<std::string, bool, std::less<>> missing;
};

// Copies an object (a template or a live object) with its children, components and inner references:
// references inside the copied hierarchy point at the copies, others are kept. The copy is named
// after the original with "(Clone)"; it goes under `parent`, or into the active scene without one.
// Its hooks run inside the call when it is active, after every field is set.
SceneObject* Instantiate(const SceneObject* original, Transform* parent = nullptr);
// The same for a component's object; answers the copy's matching component.
Component* InstantiateComponent(const Component* original, Transform* parent = nullptr);
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, Transform* parent = nullptr) {
    return static_cast<T*>(InstantiateComponent(original, parent));
}

}  // namespace engine
