/*
 * Builds a closure that checks a value's type when called and forwards the value as text.
 */
#include "framework/ActionHelper.h"

#include <stdexcept>

#include "engine/TypeRegistry.h"
#include "framework/SystemExtensions.h"

namespace KTN {

ActionHelper::Action ActionHelper::CreateAction(const engine::TypeDescription& type, std::string msg,
                                                MessageCall call) {
    // The closure keeps this address, not a copy, so the description must outlive every action
    // made from it.
    const engine::TypeDescription* expected = &type;
    return [expected, msg = std::move(msg), call = std::move(call)](const std::any& value) {
        const engine::TypeDescription* given = engine::TypeRegistry::Global().Description(value.type());
        if (given != expected && !SystemExtensions::DerivesFrom(given, expected))
            throw std::invalid_argument("The value is not a " + expected->name);
        call(msg, SystemExtensions::ValueText(value));
    };
}

}  // namespace KTN
