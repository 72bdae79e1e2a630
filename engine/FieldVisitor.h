#pragma once
#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/Color.h"
#include "engine/Kind.h"
#include "engine/Object.h"

namespace engine {

class FieldVisitor;

namespace detail {
// True for the reference fields whose type is declared with ENGINE_DECLARE_KIND in this unit (T*, Ref<T>, and
// lists of them): they find their type's test and casts in the registry by its name, so the type need not be
// complete. Every other reference field tests with dynamic_cast<T*>. A field's functions take this as a
// template argument, so that a unit that sees the declaration and one that sees only the complete type make
// different functions, never two bodies of one.
template <class U>
inline constexpr bool kByKind = false;
template <class T>
inline constexpr bool kByKind<T*> = DeclaredKind<T>;
template <class T>
inline constexpr bool kByKind<Ref<T>> = DeclaredKind<T>;
template <class E, class A>
inline constexpr bool kByKind<std::vector<E, A>> = kByKind<E>;
}  // namespace detail

template <class T>
concept DescribedRecord = requires(T& record, FieldVisitor& visitor) {
    record.Describe(visitor);
};

// Walks the fields of a record. Each serialisable type lists its fields once, in
// `void Describe(FieldVisitor& v)`, calling its base's Describe first:
//     v.Field("count", count); v.Field("target", target);
// The same description serves the JSON files, the Base64 stored form and look-up by name.
// `Field` maps every supported C++ type onto the few primitive operations below.
class FieldVisitor {
public:
    // Deepest nesting of records and arrays a reader follows; content nested deeper is refused with an
    // error line, so that a hostile file cannot exhaust the stack through recursive descriptions.
    static constexpr int kMaxDepth = 64;

    virtual ~FieldVisitor() = default;

    // True when the visitor sets the fields (loading), false when it only looks at them.
    virtual bool IsReading() const = 0;

    // bool, 32/64-bit integers, uint32, float, double, std::string, enums (underlying int),
    // glm::vec2/vec3/vec4/quat, Color, std::vector of any of these, nested records (anything with
    // Describe), Ref<T> and T* to engine objects (scene objects, components, assets). A reference to a type
    // only declared needs it declared with ENGINE_DECLARE_KIND and registered: a type never registered is
    // an error line naming it, and the field reads none.
    template <class T, bool byKind = detail::kByKind<std::remove_cv_t<T>>>
    void Field(std::string_view name, T& value);
    // A number that sizes memory or time (a count, a size, a duration): a value read outside
    // [`min`, `max`] is refused by readers of outside data with an error line naming the field, its value
    // and the bounds, and the field keeps the value it had (its default when loading).
    template <class T>
    requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) void Field(std::string_view name, T& value,
                                                                             T min, T max);
    // A list whose length sizes memory or time: read with more than `maxCount` elements, it is refused
    // whole by readers of outside data with an error line, and the field keeps the elements it had.
    template <class E, class A, bool byKind = detail::kByKind<E>>
    void Field(std::string_view name, std::vector<E, A>& values, size_t maxCount) {
        VectorField<E, A, byKind>(name, values, maxCount);
    }

    // Primitive operations. Inside an array the name is empty and the next element is meant.
    virtual void Bool(std::string_view name, bool& value) = 0;
    virtual void Int32(std::string_view name, int32_t& value) = 0;
    virtual void Int64(std::string_view name, int64_t& value) = 0;
    virtual void UInt32(std::string_view name, uint32_t& value) = 0;
    virtual void Float(std::string_view name, float& value) = 0;
    virtual void Double(std::string_view name, double& value) = 0;
    virtual void String(std::string_view name, std::string& value) = 0;
    // A fixed group of floats with component names: vectors ("x","y"...), quaternions, colours ("r"...).
    virtual void Floats(std::string_view name, float* values, const char* const* components, int count) = 0;
    // A reference to an engine object; none is nullptr.
    virtual void Reference(std::string_view name, Object*& target, const RefKind& kind) = 0;
    // A nested record. False when there is nothing to visit (absent when reading): skip its fields.
    virtual bool BeginRecord(std::string_view name) = 0;
    virtual void EndRecord() = 0;
    // An array of `count` elements (set when reading). False: skip it.
    virtual bool BeginArray(std::string_view name, size_t& count) = 0;
    virtual void EndArray() = 0;
    // A bounded field read outside its bounds (`why` says how): true refuses the value after an error
    // line naming the field. Readers of files and stored records refuse; copies made in memory keep it.
    virtual bool RefuseOutOfBounds(std::string_view /*name*/, const std::string& /*why*/) { return false; }
    // Called inside an array just begun whose count passes its bound; true refuses the array (after an
    // error line naming it), which is then ended without reading an element.
    virtual bool RefuseTooMany(const std::string& /*why*/) { return false; }
    // A value read for `name` that the record refuses (out of range, of another kind): an error line that
    // names where it was read and the field. The base names the field only.
    virtual void Invalid(std::string_view name, const std::string& message);

private:
    template <class E, class A, bool byKind>
    void VectorField(std::string_view name, std::vector<E, A>& values, size_t maxCount = SIZE_MAX);
    template <class T>
    void ReferenceField(std::string_view name, T*& pointer);
    // A reference field of a declared type, `typed` the T* as void*: answers the object read (none when
    // none), after setting `typed` to it as a T when reading.
    Object* KindReference(std::string_view name, void*& typed, detail::KindSlot& slot);
};

// Any record seen through its field description, whatever its type.
class RecordRef {
public:
    template <DescribedRecord T>
    requires(!std::is_same_v<std::remove_cv_t<T>, RecordRef>) RecordRef(T& record)
        : record(&record),
          describe([](void* p, FieldVisitor& v) { static_cast<T*>(p)->Describe(v); }),
          describeFresh(FreshDescriber<T>()) {
        if constexpr (requires { record.TypeName(); }) typeName = record.TypeName();
    }

    void Describe(FieldVisitor& visitor) const { describe(record, visitor); }
    // The record's type name for messages; empty when the type gives none.
    std::string_view TypeName() const { return typeName ? typeName : ""; }
    // Describes a new record of the same type, made with its default constructor and dropped after (so a
    // reader can try a value on it first); false, visiting nothing, when the type cannot be made so.
    bool DescribeFresh(FieldVisitor& visitor) const {
        if (!describeFresh) return false;
        describeFresh(visitor);
        return true;
    }

private:
    template <class T>
    static void (*FreshDescriber())(FieldVisitor&) {
        if constexpr (std::is_default_constructible_v<T>)
            return [](FieldVisitor& v) { std::make_unique<T>()->Describe(v); };
        else
            return nullptr;
    }

    void* record;
    void (*describe)(void*, FieldVisitor&);
    void (*describeFresh)(FieldVisitor&);
    const char* typeName = nullptr;
};

namespace detail {

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Element = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};
template <class>
inline constexpr bool kUnsupported = false;

inline constexpr const char* kXyzw[] = {"x", "y", "z", "w"};
inline constexpr const char* kRgba[] = {"r", "g", "b", "a"};

}  // namespace detail

template <class T, bool byKind>
void FieldVisitor::Field(std::string_view name, T& value) {
    using U = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<U, bool>) {
        Bool(name, value);
    } else if constexpr (std::is_enum_v<U>) {
        using B = std::underlying_type_t<U>;
        if constexpr (sizeof(B) <= 4) {
            int32_t raw = static_cast<int32_t>(value);
            Int32(name, raw);
            if (IsReading()) value = static_cast<U>(raw);
        } else {
            int64_t raw = static_cast<int64_t>(value);
            Int64(name, raw);
            if (IsReading()) value = static_cast<U>(raw);
        }
    } else if constexpr (std::is_integral_v<U>) {
        if constexpr (std::is_signed_v<U> && sizeof(U) == 4) {
            int32_t raw = value;
            Int32(name, raw);
            if (IsReading()) value = raw;
        } else if constexpr (std::is_unsigned_v<U> && sizeof(U) == 4) {
            uint32_t raw = value;
            UInt32(name, raw);
            if (IsReading()) value = raw;
        } else if constexpr (std::is_signed_v<U> && sizeof(U) == 8) {
            int64_t raw = value;
            Int64(name, raw);
            if (IsReading()) value = raw;
        } else {
            static_assert(detail::kUnsupported<U>, "integer fields are int32, int64 or uint32");
        }
    } else if constexpr (std::is_same_v<U, float>) {
        Float(name, value);
    } else if constexpr (std::is_same_v<U, double>) {
        Double(name, value);
    } else if constexpr (std::is_same_v<U, std::string>) {
        String(name, value);
    } else if constexpr (std::is_same_v<U, glm::vec2> || std::is_same_v<U, glm::vec3> ||
                         std::is_same_v<U, glm::vec4>) {
        Floats(name, &value.x, detail::kXyzw, U::length());
    } else if constexpr (std::is_same_v<U, glm::quat>) {
        float q[4] = {value.x, value.y, value.z, value.w};
        Floats(name, q, detail::kXyzw, 4);
        if (IsReading()) value = glm::quat(q[3], q[0], q[1], q[2]);
    } else if constexpr (std::is_same_v<U, Color>) {
        float c[4] = {value.r, value.g, value.b, value.a};
        Floats(name, c, detail::kRgba, 4);
        if (IsReading()) value = Color{c[0], c[1], c[2], c[3]};
    } else if constexpr (detail::IsRef<U>::value && byKind) {
        using E = typename detail::IsRef<U>::Element;
        void* typed = value.Get();
        Object* object = KindReference(name, typed, detail::SlotOf<E>());
        if (IsReading()) value = object ? Ref<E>(static_cast<E*>(typed), *object) : Ref<E>();
    } else if constexpr (detail::IsRef<U>::value) {
        using E = typename detail::IsRef<U>::Element;
        E* pointer = value.Get();
        ReferenceField(name, pointer);
        if (IsReading()) value = Ref<E>(pointer);
    } else if constexpr (std::is_pointer_v<U> && byKind) {
        void* typed = value;
        KindReference(name, typed, detail::SlotOf<std::remove_pointer_t<U>>());
        if (IsReading()) value = static_cast<U>(typed);
    } else if constexpr (std::is_pointer_v<U> && std::is_base_of_v<Object, std::remove_pointer_t<U>>) {
        ReferenceField(name, value);
    } else if constexpr (detail::IsVector<U>::value) {
        VectorField<typename U::value_type, typename U::allocator_type, byKind>(name, value);
    } else if constexpr (DescribedRecord<U>) {
        if (BeginRecord(name)) {
            value.Describe(*this);
            EndRecord();
        }
    } else {
        static_assert(detail::kUnsupported<U>, "unsupported field type");
    }
}

namespace detail {
// "is 2147483647, outside 1..16; the default 4 is kept", for a bounded field's error line.
std::string OutOfBounds(double read, double min, double max, double kept);
// "has 100000 elements, more than the 1000 allowed; the default is kept", for a bounded list's error line.
std::string TooMany(size_t count, size_t max);
}  // namespace detail

template <class T>
requires(std::is_arithmetic_v<T> &&
         !std::is_same_v<T, bool>) void FieldVisitor::Field(std::string_view name, T& value, T min, T max) {
    if (!IsReading()) return Field(name, value);
    T read = value;
    Field(name, read);
    // NaN lies outside every bound.
    if (!(read >= min && read <= max) &&
        RefuseOutOfBounds(name, detail::OutOfBounds(static_cast<double>(read), static_cast<double>(min),
                                                    static_cast<double>(max), static_cast<double>(value))))
        return;
    value = read;
}

template <class T>
void FieldVisitor::ReferenceField(std::string_view name, T*& pointer) {
    Object* target = pointer;
    Reference(name, target, detail::RefKindOf<T>());
    // AcceptAs answers a T or none.
    if (IsReading()) pointer = static_cast<T*>(detail::AcceptAs<T>(target));
}

template <class E, class A, bool byKind>
void FieldVisitor::VectorField(std::string_view name, std::vector<E, A>& values, size_t maxCount) {
    size_t count = values.size();
    if (!BeginArray(name, count)) return;
    if (IsReading() && count > maxCount && RefuseTooMany(detail::TooMany(count, maxCount))) {
        EndArray();
        return;
    }
    if (IsReading()) {
        values.clear();
        values.resize(count);
    }
    if constexpr (std::is_same_v<E, bool>) {
        for (size_t i = 0; i < count; ++i) {
            bool element = values[i];
            Bool({}, element);
            values[i] = element;
        }
    } else {
        for (auto& element : values) Field<E, byKind>(std::string_view{}, element);
    }
    EndArray();
}

}  // namespace engine
