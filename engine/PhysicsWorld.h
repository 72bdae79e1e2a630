#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/Collider.h"
#include "engine/Object.h"

namespace engine {

class Rigidbody2D;

// The bodies and colliders of one runtime. After the fixed-step hooks of each fixed step it moves the
// bodies, then finds the pairs of colliders that meet and reports those that began and ended since the last
// step, in the order the colliders joined. A step allocates nothing once its lists have grown.
class PhysicsWorld {
public:
    // The current runtime's world, made (and registered for its fixed steps) on first use.
    static PhysicsWorld& Current();
    static PhysicsWorld* TryCurrent();

    PhysicsWorld() = default;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    glm::vec2 gravity2D{0.0f, -9.81f};

    // One fixed step of `dt` seconds: bodies, then contacts.
    void Step(float dt);
    // The colliders that meet `collider` now, as of the last step.
    int ContactCount(const Collider* collider) const;

private:
    friend class Collider;
    friend class Rigidbody2D;
    void Add(Collider* collider);
    void Remove(Collider* collider);
    void Add(Rigidbody2D* body);
    void Remove(Rigidbody2D* body);
    void FindContacts();
    void Report();

    struct Pair {
        Collider* a;  // the one that joined first
        Collider* b;
        bool operator==(const Pair&) const = default;
    };
    struct Event {
        Ref<Collider> a, b;
        bool began;
    };
    std::vector<Collider*> colliders;  // in joining order
    std::vector<ContactShape> shapes;  // this step's shapes, beside `colliders`
    std::vector<uint8_t> usable;       // beside `colliders`: a shape of finite size
    std::vector<Rigidbody2D*> bodies;
    std::vector<Pair> contacts, found;  // ordered by joining order of a, then b
    std::vector<Event> events;
    uint64_t nextSerial = 1;
};

}  // namespace engine
