#pragma once
// What a benchmark of the game needs around it: the types, a stored-settings store on a temporary file, and
// the log kept quiet, for as long as it lives.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/shell/GameTypes.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "engine/TypeRegistry.h"

namespace benchdemo {

class Store {
public:
    Store() {
        engine::Debug::SetEcho(false);
        RegisterGameTypes(engine::TypeRegistry::Global());
        std::string pattern = (std::filesystem::temp_directory_path() / "bench-demo-XXXXXX").string();
        if (mkdtemp(pattern.data())) dir = pattern;
        store.Open(dir / "settings.db");
        engine::SettingsStore::SetCurrent(&store);
    }
    ~Store() {
        engine::SettingsStore::SetCurrent(nullptr);
        store.Close();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
        engine::Debug::SetEcho(true);
    }
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    std::filesystem::path dir;
    engine::SettingsStore store;
};

}  // namespace benchdemo
