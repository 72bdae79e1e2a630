#pragma once
#include <any>
#include <functional>
#include <string>

namespace engine {
struct TypeDescription;
}

namespace KTN {

// Builds a one-argument callback for a type chosen at run time: called with a value of that type, it
// passes `msg` and the value's text to `call`. A value of another type is refused with
// std::invalid_argument.
struct ActionHelper {
    using Action = std::function<void(const std::any& value)>;
    using MessageCall = std::function<void(const std::string& msg, const std::string& valueText)>;

    static Action CreateAction(const engine::TypeDescription& type, std::string msg, MessageCall call);
};

}  // namespace KTN
