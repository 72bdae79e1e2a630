/*
 * Turns a type's runtime information into a readable name and cuts the namespaces off it in one
 * scan.
 */
#include "framework/TypeName.h"

#include "engine/TypeDescription.h"

namespace KTN {

std::string FullTypeName(const std::type_info& type) {
    return engine::DemangledName(type);
}

std::string ShortTypeName(std::string_view fullName) {
    // The last "::" outside template arguments starts the short name.
    int depth = 0;
    // For KTN::Foo<std::string> this ends at 5, which leaves Foo<std::string>; without a separator
    // it stays 0 and the whole name is kept.
    size_t start = 0;
    for (size_t i = 0; i < fullName.size(); ++i) {
        const char c = fullName[i];
        if (c == '<')
            ++depth;
        else if (c == '>')
            --depth;
        else if (depth == 0 && c == ':' && i + 1 < fullName.size() && fullName[i + 1] == ':')
            start = i + 2;
    }
    return std::string(fullName.substr(start));
}

}  // namespace KTN
