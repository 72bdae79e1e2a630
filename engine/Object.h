#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <type_traits>

#include "engine/SmallBlocks.h"  // Required for: the blocks objects are made in

namespace engine {

class FieldVisitor;

// Shared liveness record: outlives the object so weak references can answer "not alive"
// after the object's memory is gone.
struct Lifetime {
    bool alive = true;
};

// Base of every engine object: scene objects, components and assets.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Objects are made and dropped by the thousand (every copy of a template makes dozens): their memory
    // comes from the engine's free lists of small blocks. A deletion through the virtual destructor passes
    // the whole object's size.
    static void* operator new(std::size_t size) { return detail::TakeBlock(size); }
    static void operator delete(void* block, std::size_t size) noexcept {
        detail::GiveBackBlock(block, size);
    }
    // Types aligned to a cache line (so that their frame-hot fields fill whole lines) come from the same
    // lists, on a line.
    static void* operator new(std::size_t size, std::align_val_t align) {
        if (static_cast<std::size_t>(align) <= detail::kLineBytes) return detail::TakeLineBlock(size);
        return ::operator new(size, align);
    }
    static void operator delete(void* block, std::size_t size, std::align_val_t align) noexcept {
        if (static_cast<std::size_t>(align) <= detail::kLineBytes)
            return detail::GiveBackLineBlock(block, size);
        ::operator delete(block, align);
    }

    const std::string& GetName() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    uint64_t GetInstanceId() const { return instanceId; }
    bool IsAlive() const { return lifetime->alive; }
    const std::shared_ptr<Lifetime>& GetLifetime() const { return lifetime; }

    // The root of the type tree (see ENGINE_TYPE in engine/TypeInfo.h, which every derived type uses).
    using Base = void;
    using DeclaredType = Object;
    static constexpr const char* StaticTypeName() { return "Object"; }
    // Short type name as declared (without namespace).
    virtual const char* TypeName() const { return "Object"; }
    // Describes the serialisable fields; overrides call their base first.
    virtual void Describe(FieldVisitor& visitor);

protected:
    // Marks the object destroyed for every weak reference (its memory may live on a little).
    void MarkDead() { lifetime->alive = false; }
    friend class Runtime;
    friend class SceneObject;

private:
    std::string name;
    uint64_t instanceId;
    std::shared_ptr<Lifetime> lifetime;
};

// "Alive": set and not destroyed.
inline bool IsAlive(const Object* object) {
    return object != nullptr && object->IsAlive();
}

// A weak reference to an engine object: answers none once the object has been destroyed.
//
// When a field must be a Ref: a field (or a routine's local, or a closure's capture) that points at a scene
// object or a component is a Ref when it outlives the frame it was set in, or when the pointee can be
// destroyed by others than its holder (it leaves by itself, another object destroys it, a scene load ends
// it). Destruction is carried out at a frame's end: a plain pointer kept past it points at freed memory,
// where a Ref answers none and `IsAlive` says so. A plain pointer is enough for an asset (assets live as
// long as the runtime) and for a pointer used only within the call that took it.
// Example: `Station::occupant` is a `Ref<Customer>`. The customer destroys itself when it walks out, while
// the station stays and goes on asking `IsOccupied()`; with a `Customer*` it would read a freed customer.
// Its `parameters`, a settings asset, is a plain `StationParameters*`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr(object), life(object ? object->GetLifetime() : nullptr) {}
    // `object` seen as the engine object it is, for a T that is only declared here (engine/Kind.h).
    Ref(T* object, const Object& same) : ptr(object), life(same.GetLifetime()) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr(other.Raw()), life(other.RawLife()) {}

    T* Get() const { return (life && life->alive) ? ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    // Same target, whatever its liveness.
    bool operator==(const Ref& other) const { return ptr == other.ptr; }
    bool operator==(const T* other) const { return ptr == other; }
    void Reset() {
        ptr = nullptr;
        life.reset();
    }

    T* Raw() const { return ptr; }
    const std::shared_ptr<Lifetime>& RawLife() const { return life; }

private:
    T* ptr = nullptr;
    std::shared_ptr<Lifetime> life;
};

// Requests destruction at the end of the current frame (or the first frame end after `delay` seconds).
void Destroy(Object* object, float delay = 0.0f);
// Destroys at once.
void DestroyImmediate(Object* object);

}  // namespace engine
