#include "engine/FieldVisitor.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace engine::detail {

std::string OutOfBounds(double read, double min, double max, double kept) {
    return fmt::format("{} is outside {}..{}; the default {} is kept", read, min, max, kept);
}

std::string TooMany(size_t count, size_t max) {
    return fmt::format("has {} elements, more than the {} allowed; the default is kept", count, max);
}

Object* ComponentOn(Object* sceneObject, bool (*match)(Object*)) {
    auto* object = dynamic_cast<SceneObject*>(sceneObject);
    if (!object) return nullptr;
    for (auto& component : object->Components())
        if (!component->GetLifecycleDestroyRequested() && match(component.get())) return component.get();
    return nullptr;
}

}  // namespace engine::detail

namespace engine {

void FieldVisitor::Invalid(std::string_view name, const std::string& message) {
    Debug::LogError("field '" + std::string(name) + "': " + message);
}

namespace {
// The kind of a reference whose type was never registered: it accepts nothing (and a reader takes the
// value as read, the field having said why it reads none).
Object* AcceptNothing(Object*) {
    return nullptr;
}
constexpr RefKind kUnregistered{nullptr, &AcceptNothing};
}  // namespace

Object* FieldVisitor::KindReference(std::string_view name, void*& typed, detail::KindSlot& slot) {
    const KindCasts* casts = slot.casts.load(std::memory_order_acquire);
    if (!casts) casts = detail::FindKind(slot);
    if (!casts) {
        // Reading says so at every field; writing only when it has an object it cannot name.
        if (IsReading() || typed)
            Invalid(name,
                    "the type " + std::string(slot.name) + " was never registered; the reference reads none");
        Object* none = nullptr;
        Reference(name, none, kUnregistered);
        if (IsReading()) typed = nullptr;
        return nullptr;
    }
    Object* target = typed ? casts->toObject(typed) : nullptr;
    Reference(name, target, *casts->ref);
    if (!IsReading()) return target;
    // As the typed path does, the reference is tested again: a visitor may have set any object.
    Object* accepted = casts->ref->accept(target);
    typed = accepted ? casts->cast(accepted) : nullptr;
    return accepted;
}

}  // namespace engine
