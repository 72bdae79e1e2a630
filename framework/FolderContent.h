#pragma once
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/Runtime.h"

namespace KTN {

// The names of the resources under one resource folder, loadable by index. Set in the editor.
struct FolderContent {
    std::vector<std::string> names;
    std::string path;  // without a trailing slash

    int Count() const { return static_cast<int>(names.size()); }
    // The resource path + "/" + names[index] as a T; none when there is no such resource. An index
    // outside `names` is an out-of-range access.
    template <class T>
    T* Load(int index) const {
        const std::string& name = names.at(static_cast<size_t>(index));
        return engine::Runtime::Current().GetResources().template Load<T>(path + "/" + name);
    }
};

}  // namespace KTN
