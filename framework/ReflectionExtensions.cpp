/*
 * Looks up fields and methods by name and reads or writes field values at run time. Fields are
 * found by passing a MemberVisitor to a record's Describe, which calls back with a name and a
 * reference to the value; methods come from the lists in the type descriptions. A MemberInfo
 * obtained here is then handed to GetValue or SetValue, which describe the target record again and
 * match by name. It points into the type description, which therefore has to outlive it.
 */
#include "framework/ReflectionExtensions.h"

#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/Object.h"
#include "engine/TypeRegistry.h"

namespace KTN {

namespace {

// Lists the top-level fields of a record with their types, or reads or writes one of them.
class MemberVisitor final : public engine::FieldVisitor {
public:
    enum class Mode { List, Get, Set };
    MemberVisitor(Mode mode, std::string_view wanted = {}, const std::any* in = nullptr)
        : mode(mode), wanted(wanted), in(in) {}

    std::vector<std::pair<std::string, const std::type_info*>> fields;
    std::any out;
    // Set at the first field with the wanted name, so that a later one of the same name is
    // ignored.
    bool found = false;
    // Stays false when the name matched but the value's type did not, which is how SetValue
    // reports a misfit.
    bool set = false;

    // Set is the one mode that writes into the record's fields, so it alone counts as reading.
    bool IsReading() const override { return mode == Mode::Set; }
    void Bool(std::string_view name, bool& v) override { Leaf(name, v); }
    void Int32(std::string_view name, int32_t& v) override { Leaf(name, v); }
    void Int64(std::string_view name, int64_t& v) override { Leaf(name, v); }
    void UInt32(std::string_view name, uint32_t& v) override { Leaf(name, v); }
    void Float(std::string_view name, float& v) override { Leaf(name, v); }
    void Double(std::string_view name, double& v) override { Leaf(name, v); }
    void String(std::string_view name, std::string& v) override { Leaf(name, v); }
    void Floats(std::string_view name, float*, const char* const*, int) override { Other(name); }
    void Reference(std::string_view name, engine::Object*& target, const engine::RefKind&) override {
        // The type recorded is engine::Object* whatever class the field refers to, so SetValue
        // needs an std::any holding exactly that pointer type.
        Leaf(name, target);
    }
    bool BeginRecord(std::string_view name) override {
        Other(name);
        // Declining to enter the record keeps its inner fields from being taken for top-level
        // ones.
        return false;
    }
    void EndRecord() override {}
    bool BeginArray(std::string_view name, size_t&) override {
        Other(name);
        return false;
    }
    void EndArray() override {}

private:
    template <class V>
    void Leaf(std::string_view name, V& value) {
        if (name.empty()) return;
        if (mode == Mode::List) {
            fields.emplace_back(std::string(name), &typeid(V));
            return;
        }
        if (found || name != wanted) return;
        found = true;
        if (mode == Mode::Get) {
            // Stores a copy, so the result does not change with the record afterwards.
            out = value;
        } else if (const V* typed = std::any_cast<V>(in)) {
            // The pointer form of any_cast gives null instead of throwing when the types differ.
            // The match is exact, with no conversion: an int offered to a float field leaves the
            // field untouched.
            value = *typed;
            set = true;
        }
    }
    void Other(std::string_view name) {
        // Records, arrays and float groups have no single value type here, so they are listed as
        // void; reading one gives an empty std::any and writing one fails.
        if (mode == Mode::List && !name.empty()) fields.emplace_back(std::string(name), &typeid(void));
        if (name == wanted) found = true;
    }

    Mode mode;
    std::string_view wanted;
    const std::any* in;
};

void CheckField(const MemberInfo& memberInfo) {
    if (memberInfo.kind != MemberInfo::Kind::Field)
        throw std::out_of_range("The member " + memberInfo.name + " is not a field");
}

}  // namespace

std::vector<MemberInfo> ReflectionExtensions::FieldsOf(engine::RecordRef record) {
    MemberVisitor visitor(MemberVisitor::Mode::List);
    record.Describe(visitor);
    std::vector<MemberInfo> members;
    for (auto& [name, type] : visitor.fields)
        members.push_back({MemberInfo::Kind::Field, name, nullptr, type, nullptr});
    return members;
}

std::vector<MemberInfo> ReflectionExtensions::GetMembers(const engine::TypeDescription& type,
                                                         int bindingFlags) {
    // Fields are public instance members, described by an instance: a prototype made by the type's factory.
    if ((bindingFlags & engine::Instance) == 0 || (bindingFlags & engine::Public) == 0) return {};
    // The prototype lives only for this call. The members keep copies of the names and pointers to
    // type_info objects, which last as long as the program, so nothing refers to it afterwards.
    std::unique_ptr<engine::Object> prototype = engine::TypeRegistry::Global().Create(type.name);
    if (!prototype) return {};
    std::vector<MemberInfo> members = FieldsOf(*prototype);
    // FieldsOf knows only the record and leaves this null. The type asked for is entered for every
    // field, even one that a base type contributed.
    for (MemberInfo& member : members) member.declaringType = &type;
    return members;
}

std::optional<MemberInfo> ReflectionExtensions::GetMember(const engine::TypeDescription& type,
                                                          std::string_view member, int bindingFlags) {
    std::vector<MemberInfo> found;
    for (MemberInfo& field : GetMembers(type, bindingFlags))
        if (field.name == member) found.push_back(std::move(field));
    // Matches are collected along the whole base chain without stopping at the first, so a method
    // registered under one name in both a type and its base counts twice and ends in the exception
    // below, as does a field sharing its name with a method.
    for (const engine::TypeDescription* t = &type; t != nullptr; t = t->base) {
        for (const engine::MethodInfo& method : t->methods) {
            if (method.name == member && method.Matches(bindingFlags))
                found.push_back({MemberInfo::Kind::Method, method.name, t, nullptr, &method});
        }
    }
    if (found.empty()) return std::nullopt;
    if (found.size() > 1) {
        throw std::invalid_argument(type.name + " has " + std::to_string(found.size()) + " members named '" +
                                    std::string(member) + "'");
    }
    return found.front();
}

const std::type_info& ReflectionExtensions::GetRealType(const MemberInfo& memberInfo) {
    switch (memberInfo.kind) {
        case MemberInfo::Kind::Field:
            return *memberInfo.fieldType;
        case MemberInfo::Kind::Method:
            return *memberInfo.method->returnType;
        default:
            throw std::out_of_range("Input MemberInfo must be a field, a method or a property");
    }
}

std::any ReflectionExtensions::GetValue(const MemberInfo& memberInfo, engine::RecordRef outer) {
    CheckField(memberInfo);
    MemberVisitor visitor(MemberVisitor::Mode::Get, memberInfo.name);
    outer.Describe(visitor);
    // Still empty when no field matched, so a missing field is not an error here.
    return visitor.out;
}

bool ReflectionExtensions::SetValue(const MemberInfo& memberInfo, engine::RecordRef outer,
                                    const std::any& value) {
    CheckField(memberInfo);
    // The visitor keeps only the address of value, which is enough because Describe runs before
    // this call returns.
    MemberVisitor visitor(MemberVisitor::Mode::Set, memberInfo.name, &value);
    outer.Describe(visitor);
    return visitor.set;
}

}  // namespace KTN
