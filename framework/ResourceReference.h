#pragma once
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "framework/TypeName.h"

namespace KTN {

// Names an asset of the resources store by path instead of holding it, so it is loaded on first use.
class BaseResourceReference {
public:
    virtual ~BaseResourceReference() = default;

    // The asset type.
    virtual const std::type_info& ReferenceType() const = 0;
    // The asset as an engine object (loaded if needed).
    virtual engine::Object* Resource() = 0;
    // Stores an engine object, which must be of the asset type (std::bad_cast otherwise).
    virtual void Resource(engine::Object* value) = 0;

    // A project path as a resources path: what follows the last "Resources/", without its extension.
    static std::string ResourcesRelativePath(std::string_view fullPath);

protected:
    // The name of a reference whose asset is not loaded: "null" for an empty path, else the path's
    // last part cut at its first ".".
    static std::string NameFromPath(const std::string& path);
    static void LogMissing(const std::string& typeName, const std::string& path);
};

template <class T>
class ResourceReference : public BaseResourceReference {
public:
    ResourceReference() = default;
    explicit ResourceReference(std::string path) : path(std::move(path)) {}

    // The asset: loaded on first use; none for an empty path; none, with an error line, when missing
    // (tried again at the next access).
    T* Value() {
        if (T* loaded = resource.Get()) return loaded;
        if (path.empty()) return nullptr;
        Load();
        if (!resource) LogMissing(ShortTypeName<T>(), path);
        return resource.Get();
    }
    void Value(T* value) { resource = value; }

    void Load() { resource = engine::Runtime::Current().GetResources().template Load<T>(path); }

    // The loaded asset's name, else the name the path gives.
    std::string name() const {
        if (const T* loaded = resource.Get()) return loaded->GetName();
        return NameFromPath(path);
    }

    operator T*() { return Value(); }
    // False for an empty path; otherwise whether the asset loads.
    explicit operator bool() { return !path.empty() && Value() != nullptr; }

    const std::type_info& ReferenceType() const override { return typeid(T); }
    engine::Object* Resource() override { return Value(); }
    void Resource(engine::Object* value) override {
        if (value == nullptr) {
            Value(nullptr);
            return;
        }
        T* typed = dynamic_cast<T*>(value);
        if (typed == nullptr) throw std::bad_cast();
        Value(typed);
    }

    // The asset's path in the resources store, without extension.
    std::string path;
    // The editor's identifier of the asset; not used at run time.
    std::string guid;
    engine::Ref<T> resource;
};

}  // namespace KTN
