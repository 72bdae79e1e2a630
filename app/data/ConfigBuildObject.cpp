/*
 * Reads the build configuration's JSON text into a ConfigBuildObject, key by key. MapJson parses
 * the text, then hands each member to Take or to a reader for colours or splash entries, which are
 * built on Take too. A missing key leaves its field alone, while a wrong type throws the JSON
 * library's own exception. SplashContainer's visitor method is here as well.
 */
#include "app/data/ConfigBuildObject.h"

#include <nlohmann/json.hpp>

#include "engine/FieldVisitor.h"

using nlohmann::json;

namespace {

// Sets `field` from the member `key` of `object` when it is there; a value of the wrong type throws.
template <class T>
void Take(const json& object, const char* key, T& field) {
    if (auto it = object.find(key); it != object.end()) it->get_to(field);
}

const json& RequireObject(const json& value) {
    // The library's find reports "not found" on a value that is not an object, so without this
    // test a wrong type would pass as an object with no keys. Id 302 is the library's own for type
    // errors, so callers can treat both alike.
    if (!value.is_object())
        throw json::type_error::create(302, "type must be object, but is " + std::string(value.type_name()),
                                       &value);
    return value;
}

void TakeColor(const json& object, const char* key, engine::Color& color) {
    auto it = object.find(key);
    if (it == object.end()) return;
    const json& members = RequireObject(*it);
    // Channels are taken one by one: {"r": 1} over 0, 0, 0, 0 gives 1, 0, 0, 0, with alpha still
    // 0.
    Take(members, "r", color.r);
    Take(members, "g", color.g);
    Take(members, "b", color.b);
    Take(members, "a", color.a);
}

SplashContainer ReadSplash(const json& value) {
    const json& entry = RequireObject(value);
    // Starts from a newly made SplashContainer, so keys the entry lacks keep that type's defaults.
    SplashContainer splash;
    Take(entry, "video", splash.video);
    Take(entry, "image", splash.image);
    Take(entry, "fadeInTime", splash.fadeInTime);
    Take(entry, "fadeOutTime", splash.fadeOutTime);
    Take(entry, "scale", splash.scale);
    Take(entry, "scaleTime", splash.scaleTime);
    Take(entry, "stayTime", splash.stayTime);
    Take(entry, "animated", splash.animated);
    return splash;
}

}  // namespace

// Lists the same eight names as ReadSplash, which does not go through the visitor; a new field
// needs a line in both.
void SplashContainer::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("video", video);
    visitor.Field("image", image);
    visitor.Field("fadeInTime", fadeInTime);
    visitor.Field("fadeOutTime", fadeOutTime);
    visitor.Field("scale", scale);
    visitor.Field("scaleTime", scaleTime);
    visitor.Field("stayTime", stayTime);
    visitor.Field("animated", animated);
}

void ConfigBuildObject::MapJson(std::string_view text) {
    // Must be a named local, since `file` and the iterators below refer into it. Text that does
    // not parse throws here, before a field has changed; a wrong type further down leaves the
    // fields above it already overwritten.
    const json parsed = json::parse(text);
    const json& file = RequireObject(parsed);
    Take(file, "backgroundType", backgroundType);
    TakeColor(file, "backgroundColor", backgroundColor);
    Take(file, "backgroundSprite", backgroundSprite);
    Take(file, "isTapToSkip", isTapToSkip);
    if (auto it = file.find("splashContainer"); it != file.end()) {
        if (!it->is_array())
            throw json::type_error::create(302, "type must be array, but is " + std::string(it->type_name()),
                                           &*it);
        // Entries gather in a local list, so a bad one throws before splashContainer is touched.
        // An empty array still sets it, to an empty list, which differs from none.
        std::vector<SplashContainer> entries;
        for (const json& entry : *it) entries.push_back(ReadSplash(entry));
        splashContainer = std::move(entries);
    }
    Take(file, "supportedLanguages", supportedLanguages);
    Take(file, "gameTitle", gameTitle);
    Take(file, "copyrightNotice", copyrightNotice);
    Take(file, "isDisableSDKs", isDisableSDKs);
    Take(file, "isDisableExternalLinks", isDisableExternalLinks);
    Take(file, "isDisableSteam", isDisableSteam);
    Take(file, "isCollectorsEdition", isCollectorsEdition);
    Take(file, "EnableDebugLogging", EnableDebugLogging);
}
