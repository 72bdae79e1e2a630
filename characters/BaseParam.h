#pragma once
#include <typeindex>
#include <typeinfo>

namespace KTN::Core {

// A state parameter: names the state type it selects and carries that state's data. Parameters are
// shared by reference between the queue, the state and whoever made them.
class BaseParam {
public:
    explicit BaseParam(const std::type_info& type) : stateType(type) {}
    virtual ~BaseParam() = default;

    // The key of the state this parameter selects.
    std::type_index stateType;
};

}  // namespace KTN::Core
