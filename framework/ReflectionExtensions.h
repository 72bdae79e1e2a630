#pragma once
#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/FieldVisitor.h"
#include "engine/TypeDescription.h"

namespace KTN {

// One member found by name: a field of the type's field description or a registered method.
struct MemberInfo {
    enum class Kind { Field, Method, Property, Other };
    Kind kind = Kind::Other;
    std::string name;
    const engine::TypeDescription* declaringType = nullptr;
    const std::type_info* fieldType = nullptr;   // for a field
    const engine::MethodInfo* method = nullptr;  // for a method
};

// Members, values and callbacks over the type registry. Fields are the public instance fields of a type's
// field description (the serialised ones); only registered methods are seen.
struct ReflectionExtensions {
    // The type's fields, then its properties (none are registered), of the kinds the flags ask for.
    static std::vector<MemberInfo> GetMembers(const engine::TypeDescription& type, int bindingFlags);
    // The one field or method of that name (the type's own and its bases'); none when there is none.
    // Several: std::invalid_argument "<type> has <n> members named '<member>'".
    static std::optional<MemberInfo> GetMember(const engine::TypeDescription& type, std::string_view member,
                                               int bindingFlags);
    // A field's type or a method's return type; std::out_of_range for other kinds.
    static const std::type_info& GetRealType(const MemberInfo& memberInfo);
    // A field's value on `outer` (empty when the record has no such field); std::out_of_range for a member
    // that is not a field.
    static std::any GetValue(const MemberInfo& memberInfo, engine::RecordRef outer);
    // Sets a field; false when the value's type does not fit. std::out_of_range for other kinds.
    static bool SetValue(const MemberInfo& memberInfo, engine::RecordRef outer, const std::any& value);

    // The fields of one record, with their types, in description order.
    static std::vector<MemberInfo> FieldsOf(engine::RecordRef record);

    // A callback of type F (a std::function) bound to `mi` on `target` (none for a class-wide method), or an
    // empty one when the method's parameters and result are not exactly F's.
    template <class F>
    static F MakeDelegate(const engine::MethodInfo* mi, engine::Object* target = nullptr);

private:
    template <class F>
    struct Delegate;
    template <class R, class... A>
    struct Delegate<std::function<R(A...)>> {
        static std::function<R(A...)> Make(const engine::MethodInfo* mi, engine::Object* target) {
            if (mi == nullptr || mi->parameters.size() != sizeof...(A) || *mi->returnType != typeid(R))
                return {};
            const std::type_info* types[] = {&typeid(std::decay_t<A>)..., nullptr};
            for (size_t i = 0; i < sizeof...(A); ++i)
                if (*mi->parameters[i].type != *types[i]) return {};
            return [mi, target](A... a) -> R {
                std::any result = mi->Invoke(target, engine::Arguments{std::any(std::decay_t<A>(a))...});
                if constexpr (!std::is_void_v<R>) return std::any_cast<R>(result);
            };
        }
    };
};

template <class F>
F ReflectionExtensions::MakeDelegate(const engine::MethodInfo* mi, engine::Object* target) {
    return Delegate<F>::Make(mi, target);
}

}  // namespace KTN
