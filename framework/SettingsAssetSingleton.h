#pragma once
#include <chrono>
#include <string>
#include <type_traits>

#include "engine/Asset.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "framework/TypeName.h"

namespace KTN {

// Marks the folder of the resources store where the asset of settings class `Owner` lies. Declared inside
// `Owner` itself as `static constexpr ScriptableSingletonFolderAttribute<Owner>
// scriptableSingletonFolder{"..."};` so that a subclass does not inherit it.
template <class Owner>
struct ScriptableSingletonFolderAttribute {
    constexpr explicit ScriptableSingletonFolderAttribute(const char* folder) : folder(folder) {}
    const char* folder;
};

// A settings asset reached through `T::Instance()`: loaded by path from the resources store on first
// access and kept until `Refresh`. A missing asset stays missing and is looked for again on each access.
template <class T>
class SettingsAssetSingleton : public engine::Asset {
public:
    static T* Instance() {
        if (T* loaded = instance.Get()) return loaded;
        const std::string path = PathName();
        const auto started = std::chrono::steady_clock::now();
        instance = engine::Runtime::Current().GetResources().template Load<T>(path);
        const long long took =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started)
                .count();
        if (!instance) engine::Debug::LogWarning("Can't load singleton at " + path);
        if (took > 500) {
            engine::Debug::LogWarning("Singleton " + path + " took " + std::to_string(took) +
                                      " milliseconds to create.");
        }
        return instance.Get();
    }
    // Whether the asset exists, loading it as `Instance` does but without timing or warnings.
    static bool HasAsset() {
        if (!instance) instance = engine::Runtime::Current().GetResources().template Load<T>(PathName());
        return instance.IsAlive();
    }
    // The folder of T's own folder attribute, a slash and T's short type name; the type name alone without
    // it.
    static std::string PathName() {
        if constexpr (HasOwnFolder())
            return std::string(T::scriptableSingletonFolder.folder) + "/" +
                   std::string(engine::DeclaredTypeName<T>());
        return std::string(engine::DeclaredTypeName<T>());
    }
    // Forgets the loaded asset; the next access loads it again.
    static void Refresh() { instance.Reset(); }

protected:
    SettingsAssetSingleton() = default;

private:
    static constexpr bool HasOwnFolder() {
        if constexpr (requires { T::scriptableSingletonFolder; }) {
            return std::is_same_v<std::remove_cv_t<decltype(T::scriptableSingletonFolder)>,
                                  ScriptableSingletonFolderAttribute<T>>;
        }
        return false;
    }

    static inline engine::Ref<T> instance;
};

}  // namespace KTN
