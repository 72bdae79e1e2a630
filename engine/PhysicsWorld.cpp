/*
 * Moves the rigid bodies at the fixed step, finds which colliders meet, and tells their objects
 * what began and ended. Step runs three parts in order: bodies move, FindContacts compares the new
 * pairs with those of the step before, and Report calls the hooks. `contacts` carries over between
 * steps, and Remove takes a collider's pairs out of it at once. The lists are walked without a
 * check for life, so colliders and bodies must be removed before they are destroyed.
 */
#include "engine/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/LogCheck.h"
#include "engine/PerRuntime.h"
#include "engine/Rigidbody2D.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace engine {

PhysicsWorld& PhysicsWorld::Current() {
    return PerRuntime<PhysicsWorld>::Current(
        Runtime::Phase::FixedStep, [] { return std::make_shared<PhysicsWorld>(); },
        [](PhysicsWorld& world, Runtime&) { world.Step(Time::FixedStep()); });
}

PhysicsWorld* PhysicsWorld::TryCurrent() {
    return PerRuntime<PhysicsWorld>::TryCurrent();
}

void PhysicsWorld::Add(Collider* collider) {
    if (std::find(colliders.begin(), colliders.end(), collider) != colliders.end()) return;
    // Serials only grow and newcomers go to the back, so the list stays sorted by serial, which
    // FindContacts relies on. A collider that left and returns gets a new serial and the last
    // place.
    collider->contactSerial = nextSerial++;
    colliders.push_back(collider);
}

void PhysicsWorld::Remove(Collider* collider) {
    const auto at = std::find(colliders.begin(), colliders.end(), collider);
    if (at == colliders.end()) return;
    colliders.erase(at);
    // Those it met hear that it left; it is going, so it hears nothing.
    std::vector<Ref<Collider>> met;
    // Kept as Refs, because a hook called below may destroy another collider of this list.
    for (const Pair& pair : contacts)
        if (pair.a == collider || pair.b == collider) met.emplace_back(pair.a == collider ? pair.b : pair.a);
    // The pairs go before the hooks run, so a hook that asks for ContactCount no longer sees them.
    std::erase_if(contacts, [collider](const Pair& p) { return p.a == collider || p.b == collider; });
    for (const Ref<Collider>& other : met) {
        Collider* alive = other.Get();
        if (!alive) continue;
        SceneObject* object = alive->GetSceneObject();
        for (size_t i = 0; i < object->Components().size(); ++i)
            object->Components()[i]->OnContactEnded(collider);
    }
}

void PhysicsWorld::Add(Rigidbody2D* body) {
    // A body listed twice would be moved twice in a step.
    if (std::find(bodies.begin(), bodies.end(), body) == bodies.end()) bodies.push_back(body);
}

void PhysicsWorld::Remove(Rigidbody2D* body) {
    std::erase(bodies, body);
}

int PhysicsWorld::ContactCount(const Collider* collider) const {
    return static_cast<int>(std::count_if(contacts.begin(), contacts.end(), [collider](const Pair& p) {
        return p.a == collider || p.b == collider;
    }));
}

void PhysicsWorld::Step(float dt) {
    // Bodies move first, so that the shapes below are taken at the new positions. The loop walks
    // the list itself: a body's Step must not add or remove bodies.
    for (Rigidbody2D* body : bodies) body->Step(dt, gravity2D);
    FindContacts();
    Report();
}

void PhysicsWorld::FindContacts() {
    const size_t n = colliders.size();
    shapes.resize(n);
    usable.resize(n);
    for (size_t i = 0; i < n; ++i) {
        Collider* collider = colliders[i];
        // An unusable collider keeps a stale entry in `shapes`, so the flag must be tested before
        // its shape is read. Its earlier contacts are not found again and so end in this step.
        usable[i] = collider->HasFiniteShape();
        if (!usable[i]) {
            Debug::LogOnce(collider->GetInstanceId(),
                           Where(collider, "its size is not a finite number; it meets nothing"));
            continue;
        }
        shapes[i] = collider->Shape();
    }
    found.clear();
    for (size_t i = 0; i < n; ++i) {
        if (!usable[i]) continue;
        // Starting at i + 1 tests a pair once and puts the lower serial in `a`; three colliders
        // that all meet give (0,1), (0,2), (1,2), already sorted.
        for (size_t j = i + 1; j < n; ++j)
            if (usable[j] && ContactShape::Meet(shapes[i], shapes[j]))
                found.push_back({colliders[i], colliders[j]});
    }
    // Both lists are ordered by the joining order of a, then of b: one walk finds what began and ended.
    events.clear();
    const auto before = [](const Pair& x, const Pair& y) {
        return x.a->contactSerial != y.a->contactSerial ? x.a->contactSerial < y.a->contactSerial
                                                        : x.b->contactSerial < y.b->contactSerial;
    };
    size_t f = 0, c = 0;
    // With contacts (0,1), (1,2) and found (0,2), (1,2), the walk ends (0,1), begins (0,2) and
    // passes over (1,2), which goes on without an event.
    while (f < found.size() || c < contacts.size()) {
        if (c == contacts.size() || (f < found.size() && before(found[f], contacts[c]))) {
            events.push_back({found[f].a, found[f].b, true});
            ++f;
        } else if (f == found.size() || before(contacts[c], found[f])) {
            events.push_back({contacts[c].a, contacts[c].b, false});
            ++c;
        } else {
            ++f;
            ++c;
        }
    }
    // Must follow the walk, which needs the old pairs; these go to `found`, whose storage the next
    // step uses again.
    contacts.swap(found);
}

void PhysicsWorld::Report() {
    if (events.empty()) return;
    // A hook may disable or destroy colliders, or add some: the reports go from a list of their own, and
    // each checks that both colliders are still there (and, for a beginning, still meet).
    std::vector<Event> batch;
    batch.swap(events);
    for (const Event& event : batch) {
        Collider* a = event.a.Get();
        Collider* b = event.b.Get();
        if (!a || !b) continue;
        // Remove takes a pair out of `contacts`, so a beginning that an earlier hook made void is
        // dropped here. An ending needs no such test, as its pair has already left the list.
        if (event.began && std::find(contacts.begin(), contacts.end(), Pair{a, b}) == contacts.end())
            continue;
        for (int side = 0; side < 2; ++side) {
            Collider* self = side == 0 ? a : b;
            Collider* other = side == 0 ? b : a;
            // The hooks of the first side may have destroyed either collider before the second
            // side's turn.
            if (!event.a || !event.b) break;
            SceneObject* object = self->GetSceneObject();
            // Goes by index and reads the size anew, since a hook may change the object's
            // components.
            for (size_t i = 0; i < object->Components().size() && event.a && event.b; ++i) {
                Component* component = object->Components()[i].get();
                try {
                    if (event.began)
                        component->OnContactBegan(other);
                    else
                        component->OnContactEnded(other);
                } catch (const std::exception& e) {
                    // The exception stops at the component that threw; the remaining components
                    // and events still get their reports.
                    Debug::Log(
                        std::string("contact hook of ") + component->TypeName() + " failed: " + e.what(),
                        LogType::Exception);
                }
            }
        }
    }
    batch.clear();
    if (events.empty()) events.swap(batch);  // keep the grown list for the next step
}

}  // namespace engine
