#pragma once
#include <memory>

#include "engine/FieldVisitor.h"

namespace engine {

namespace detail {
struct FieldTape;
}

// Copies a record's fields into another record of the same type through their one description (the
// type's Describe): the original's fields are walked once and recorded, then played back on the copy, so
// a field added to the description is copied without another line. References are copied as they are, or
// turned by a map (Instantiate points a hierarchy's inner references at the copies). The storage of one
// copy serves the next.
class FieldCopy {
public:
    // The copy's target for a reference of the original; none maps nothing.
    struct ReferenceMap {
        const void* context = nullptr;
        Object* (*map)(const void* context, Object* original) = nullptr;
    };

    FieldCopy();
    ~FieldCopy();
    FieldCopy(FieldCopy&& other) noexcept;
    FieldCopy& operator=(FieldCopy&& other) noexcept;

    // False when the copy's description walks otherwise when read than the original's when written: the
    // fields from there on keep their values.
    bool Copy(const RecordRef& original, const RecordRef& copy, ReferenceMap map);
    bool Copy(const RecordRef& original, const RecordRef& copy) {
        return Copy(original, copy, ReferenceMap{});
    }

private:
    std::unique_ptr<detail::FieldTape> tape;
};

// Every described field of `original` into `copy`, references as they are; false as FieldCopy::Copy.
bool CopyFields(const RecordRef& original, const RecordRef& copy);

}  // namespace engine
