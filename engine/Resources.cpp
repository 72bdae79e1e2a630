/*
 * Turns resource paths into loaded objects and keeps the results, so a second request for a path
 * gets the same object. A request looks in the caches first, then for a settings file, then for a
 * template file, and last asks the asset one path segment up. A path that yields nothing is noted
 * in `missing` and fails without touching the disk until that note is removed. Settings assets are
 * owned here, while templates live in the runtime's template scene and are held by reference.
 * `paths` maps objects back to their paths and has to change together with `assets` and
 * `templates`. Streaming files bypass these caches and are read again on each call.
 */
#include "engine/Resources.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/Asset.h"
#include "engine/Component.h"
#include "engine/FileRead.h"
#include "engine/JsonFields.h"
#include "engine/LogCheck.h"
#include "engine/Runtime.h"
#include "engine/SceneFile.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/StreamingPath.h"
#include "engine/Texture.h"
#include "engine/TypeRegistry.h"

namespace engine {

using nlohmann::json;

namespace {

constexpr std::string_view kAssetSuffix = ".asset.json";
constexpr std::string_view kTemplateSuffix = ".template.json";

// The text of a content file; none, with an error line naming the file and the reason, when it cannot be
// read.
std::optional<std::string> ReadText(const std::filesystem::path& file, size_t maxBytes) {
    FileText read = ReadFile(file, maxBytes);
    ENGINE_FAIL_IF_V(!read, std::nullopt, file.string() + " " + read.reason);
    return std::move(read.text);
}

// "ui/icons/star" gives "star"; a path without a slash is returned whole, and one ending in a
// slash gives an empty name.
std::string LastSegment(std::string_view path) {
    auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    // The size test has to come first: with a text shorter than the suffix the subtraction would
    // wrap around and `substr` would throw.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace

// Kept absolute: paths built from the folder (the streaming-assets path above all) are handed back to the
// readers, which take a relative path as one inside the folder.
Resources::Resources(std::filesystem::path dir) {
    // Without a folder `contentDir` stays empty, and paths built from it are relative, such as
    // "Resources".
    if (dir.empty()) return;
    contentDir = std::filesystem::absolute(dir).lexically_normal();
    // A folder given as "/data/content/" still ends in a slash after normalizing, so its filename
    // is empty; its parent path is the same folder without the slash.
    if (contentDir.filename().empty()) contentDir = contentDir.parent_path();
}

Resources::~Resources() = default;

Object* Resources::LoadAsset(std::string_view path) {
    if (auto it = assets.find(path); it != assets.end()) return it->second.get();
    if (auto it = templates.find(path); it != templates.end()) {
        if (SceneObject* loaded = it->second.Get()) return loaded;
        // The entry outlived its object. The reverse entry is keyed by the old address, which is
        // read from `it`, so it has to go before `it` is erased.
        paths.erase(it->second.Raw());
        templates.erase(it);  // destroyed: load it again
    }
    // An earlier failure answers here without a look at the disk. `ReleaseUnused` clears these
    // notes, and `Add` removes the one for its own path.
    if (missing.find(path) != missing.end()) return nullptr;

    std::string key(path);
    // Asset paths come from content and from stored records: they stay inside the content folder.
    const std::filesystem::path root = contentDir / "Resources";
    auto assetFile = ContentFile(root, key, kAssetSuffix, "Asset path");
    // A refused path ends here, without the sub-asset lookup below.
    if (!assetFile) {
        missing[key] = true;
        return nullptr;
    }
    auto templateFile = ContentFile(root, key, kTemplateSuffix, "Asset path");
    std::error_code error;
    Object* loaded = nullptr;
    // The settings file wins when both exist, and the template is not tried if that file then
    // fails to load. With the error code, a failed query counts as "does not exist" instead of
    // throwing.
    if (std::filesystem::exists(*assetFile, error))
        loaded = LoadSettingsAsset(key, *assetFile);
    else if (templateFile && std::filesystem::exists(*templateFile, error))
        loaded = LoadTemplate(key, *templateFile);
    if (!loaded) loaded = LoadSubAsset(key);
    if (!loaded) missing[key] = true;
    return loaded;
}

// For "ui/atlas/star" it loads "ui/atlas" and asks it for "star". The owner goes through
// `LoadAsset`, so it may itself be a sub-asset; the path gets a segment shorter each time, which
// ends the recursion. The result is not entered in `assets`, so a repeated request goes through
// the owner again.
Object* Resources::LoadSubAsset(const std::string& path) {
    size_t slash = path.rfind('/');
    // Without a slash there is no owner, and a slash at the very start would leave the owner an
    // empty path.
    if (slash == std::string::npos || slash == 0) return nullptr;
    auto* owner = dynamic_cast<Asset*>(LoadAsset(std::string_view(path).substr(0, slash)));
    return owner ? owner->SubAsset(std::string_view(path).substr(slash + 1)) : nullptr;
}

Object* Resources::LoadSettingsAsset(const std::string& path, const std::filesystem::path& file) {
    std::string where = file.string();
    std::optional<std::string> text = ReadText(file, FileLimits::kAsset);
    if (!text) return nullptr;
    // With exceptions off, malformed text comes back as a discarded value, which the next check
    // turns into an error.
    json document = json::parse(*text, nullptr, false);
    ENGINE_FAIL_IF_V(document.is_discarded() || !document.is_object(), nullptr,
                     where + ": not a valid asset file");
    auto typeIt = document.find("type");
    ENGINE_FAIL_IF_V(typeIt == document.end() || !typeIt->is_string(), nullptr,
                     where + ": the asset has no type");
    const std::string& type = typeIt->get_ref<const std::string&>();
    TypeRegistry& registry = TypeRegistry::Global();
    std::unique_ptr<Object> asset;
    // Components and scene objects are not created as assets of their own: `asset` stays null for
    // them, and they end in the same error as an unregistered type.
    if (!registry.IsA(type, "Component") && !registry.IsA(type, "SceneObject")) asset = registry.Create(type);
    ENGINE_FAIL_IF_V(!asset, nullptr, where + ": unknown asset type '" + type + "'");
    asset->SetName(LastSegment(path));
    // The object itself does not move when its owning pointer goes into the map, so `raw` stays
    // valid.
    Object* raw = asset.get();
    // Known before its fields are read, so assets that refer to each other resolve.
    assets[path] = std::move(asset);
    Remember(path, raw);
    // An asset without "fields" keeps the values its type was created with.
    if (auto fieldsIt = document.find("fields"); fieldsIt != document.end())
        FieldsFromJson(*raw, *fieldsIt, JsonReadOptions{nullptr, nullptr, this}, where + " (" + type + ")");
    // A texture's picture beside its asset file, decoded when its pixels are first read.
    if (auto* texture = dynamic_cast<Texture*>(raw)) {
        std::error_code error;
        // The first regular file wins, so "star.png" is taken before "star.jpg". With neither, no
        // picture file is set here.
        for (std::string_view suffix : {".png", ".jpg"})
            if (auto picture = ContentFile(contentDir / "Resources", path, suffix, "Asset path");
                picture && std::filesystem::is_regular_file(*picture, error)) {
                texture->SetPictureFile(*picture);
                break;
            }
    }
    return raw;
}

Object* Resources::LoadTemplate(const std::string& path, const std::filesystem::path& file) {
    std::string where = file.string();
    Runtime* runtime = Runtime::TryCurrent();
    ENGINE_FAIL_IF_V(!runtime, nullptr, where + ": templates need an engine runtime");
    std::optional<std::string> text = ReadText(file, FileLimits::kTemplate);
    if (!text) return nullptr;
    json document = json::parse(*text, nullptr, false);
    // Only the syntax is checked here; a document that builds no object is caught by the test of
    // `root` below.
    ENGINE_FAIL_IF_V(document.is_discarded(), nullptr, where + ": not valid JSON");
    SceneFile::BuildOptions options;
    options.where = where;
    options.scene = runtime->Scenes().TemplateScene();
    options.resources = this;
    SceneObject* root = nullptr;
    // Known before its fields are read, so assets that refer back to it resolve.
    options.made = [&](const std::vector<SceneObject*>& roots) {
        // With no roots nothing is registered and `root` stays null, which is reported after the
        // build.
        if (roots.empty()) return;
        root = roots.front();
        templates[path] = Ref<SceneObject>(root);
        Remember(path, root);
    };
    // `made` fills `root` during this call. It refers to locals of this function, so it must not
    // be called after the function returns.
    std::vector<SceneObject*> roots = SceneFile::Build(document, options);
    ENGINE_FAIL_IF_V(!root, nullptr, where + ": the template has no object");
    if (roots.size() > 1) Debug::LogWarning(where + ": a template has one root; the first one is used");
    return root;
}

void Resources::Remember(const std::string& path, const Object* asset) {
    // Assigning replaces an entry left by an earlier object at the same address.
    paths[asset] = path;
}

std::vector<SceneObject*> Resources::LoadAllTemplates(std::string_view folder) {
    std::vector<SceneObject*> out;
    // The list holds settings assets too; they are loaded as well and then dropped by the cast.
    for (const std::string& path : List(folder))
        if (auto* object = dynamic_cast<SceneObject*>(LoadAsset(path))) out.push_back(object);
    return out;
}

void Resources::ReleaseUnused() {
    for (auto it = templates.begin(); it != templates.end();) {
        if (it->second.Get()) {
            ++it;
            continue;
        }
        // The old address is read from the entry, so the reverse entry goes first. `erase` then
        // answers the next entry, which is why the loop does not advance by itself.
        paths.erase(it->second.Raw());
        it = templates.erase(it);
    }
    missing.clear();
}

std::vector<std::string> Resources::List(std::string_view folder) const {
    // The set sorts the paths and merges duplicates, such as an asset that is both loaded and on
    // disk.
    std::set<std::string> found;
    // Trailing slashes are dropped, so "ui/" lists the same as "ui", and "/" lists everything.
    std::string prefix(folder);
    while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
    std::filesystem::path root = contentDir / "Resources";
    std::filesystem::path dir = prefix.empty() ? root : root / prefix;
    std::error_code error;
    if (std::filesystem::is_directory(dir, error)) {
        // An error while walking ends the loop, and the paths found so far are kept.
        for (auto it = std::filesystem::recursive_directory_iterator(dir, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            if (!it->is_regular_file(error)) continue;
            // Taken relative to the root and not to `dir`, so the result can go straight to
            // `LoadAsset`: "ui/star.asset.json" under "ui" is listed as "ui/star". The generic
            // form has forward slashes on every platform.
            std::string relative = it->path().lexically_relative(root).generic_string();
            for (std::string_view suffix : {kAssetSuffix, kTemplateSuffix})
                if (EndsWith(relative, suffix))
                    found.insert(relative.substr(0, relative.size() - suffix.size()));
        }
    }
    // The slash keeps "ui" from matching "uikit/star"; an empty prefix matches every path.
    std::string under = prefix.empty() ? std::string() : prefix + "/";
    // Assets registered by `Add` may have no file, so the loaded ones are listed too.
    for (auto& [path, asset] : assets)
        if (path.compare(0, under.size(), under) == 0) found.insert(path);
    return {found.begin(), found.end()};
}

// Takes ownership. An asset already under the path is destroyed, so pointers to it must not be
// used afterwards. A null asset changes nothing, and a name already set is kept.
Object* Resources::Add(std::string path, std::unique_ptr<Object> asset) {
    if (!asset) return nullptr;
    Object* raw = asset.get();
    if (raw->GetName().empty()) raw->SetName(LastSegment(path));
    // The reverse entry of the replaced asset has to go while its address can still be read from
    // `assets`.
    if (auto it = assets.find(path); it != assets.end()) paths.erase(it->second.get());
    missing.erase(path);
    Remember(path, raw);
    // `path` is moved from here, so every other use of it comes before.
    assets[std::move(path)] = std::move(asset);
    return raw;
}

std::vector<Object*> Resources::Loaded() const {
    std::vector<Object*> out;
    out.reserve(assets.size() + templates.size());
    for (auto& [path, asset] : assets) out.push_back(asset.get());
    for (auto& [path, root] : templates)
        if (SceneObject* loaded = root.Get()) out.push_back(loaded);
    return out;
}

std::string Resources::PathOf(const Object* asset) const {
    // The pointer serves as a key and is not dereferenced, so the address of a destroyed object
    // may be passed.
    auto it = paths.find(asset);
    if (it == paths.end()) return {};
    // A template that was destroyed is no longer an asset (its memory may have been reused).
    if (auto t = templates.find(it->second);
        t != templates.end() && t->second.Raw() == asset && !t->second.Get())
        return {};
    return it->second;
}

std::filesystem::path Resources::StreamingAssetsPath() const {
    return contentDir / "StreamingAssets";
}

std::optional<std::string> Resources::ReadStreamingText(std::string_view path) const {
    auto file = StreamingAssetFile(StreamingAssetsPath(), path);
    if (!file) return std::nullopt;
    return ReadText(*file, FileLimits::kStreaming);
}

std::optional<std::vector<unsigned char>> Resources::ReadStreamingBytes(std::string_view path) const {
    std::optional<std::string> text = ReadStreamingText(path);
    if (!text) return std::nullopt;
    // The string holds the file's bytes, zero bytes included, so binary files can take the text
    // route and share its size limit.
    return std::vector<unsigned char>(text->begin(), text->end());
}

std::unique_ptr<Texture> Resources::ReadStreamingTexture(std::string_view path) const {
    std::optional<std::vector<unsigned char>> bytes = ReadStreamingBytes(path);
    if (!bytes) return nullptr;
    auto texture = std::make_unique<Texture>();
    if (!texture->LoadImage(*bytes, path)) return nullptr;
    // The name is the whole path as given, unlike loaded assets, which are named after its last
    // segment.
    texture->SetName(std::string(path));
    return texture;
}

}  // namespace engine
