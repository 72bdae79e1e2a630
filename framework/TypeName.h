#pragma once
#include <string>
#include <string_view>
#include <typeinfo>

namespace KTN {

// The C++ name of a type, with its namespaces ("KTN::GameEventSystem").
std::string FullTypeName(const std::type_info& type);
// The name without its namespaces or enclosing classes ("GameEventSystem").
std::string ShortTypeName(std::string_view fullName);

template <class T>
std::string FullTypeName() {
    return FullTypeName(typeid(T));
}
template <class T>
std::string ShortTypeName() {
    return ShortTypeName(FullTypeName(typeid(T)));
}

}  // namespace KTN
