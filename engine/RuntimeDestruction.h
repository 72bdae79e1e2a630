#pragma once
// Destruction in a runtime, a part of engine::Runtime: requests wait for the end of the frame (or of a
// later frame, after their delay); carrying one out runs OnDisabled and OnDestroyed, stops the routines and
// leaves every reference to the object answering "not alive".
#include <memory>
#include <vector>

#include "engine/Runtime.h"

namespace engine {

class Runtime::Destruction {
public:
    explicit Destruction(Runtime& runtime) : runtime(runtime) {}

    void Request(Object* object, float delay);
    // The requests whose time has come, at the end of a frame.
    void CarryOut();
    void DestroyNow(Object* object);
    // The object with its whole hierarchy, children last out of the table.
    void DestroyObjectNow(SceneObject* object);
    void DestroyComponentNow(Component* component);

private:
    struct PendingDestroy {
        Object* object;
        std::shared_ptr<Lifetime> life;
        double at;
    };

    Runtime& runtime;
    std::vector<PendingDestroy> pending;
};

}  // namespace engine
