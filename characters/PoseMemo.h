#pragma once
// What a transform's world pose is made from: its local values and those of each of its ancestors. The world
// pose is made from these alone (always combined in the same order), so while they hold the recorded values
// the pose is the one seen when they were recorded. A frame hook that follows or turns a character tells that
// nothing moved by comparing these few bytes of each transform instead of bringing world values up to date.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/Bytes.h"
#include "engine/Transform.h"

class PoseMemo {
public:
    // True when `transform` and its ancestors are those recorded, with the recorded local values.
    bool Holds(const engine::Transform* transform) const {
        int i = 0;
        for (const engine::Transform* t = transform; t; t = t->GetParent(), ++i)
            if (i == depth || !levels[i].Same(*t)) return false;
        return i == depth && depth > 0;
    }
    // Records `transform` and its ancestors; a hierarchy deeper than the memo holds is not recorded.
    void Record(const engine::Transform* transform) {
        depth = 0;
        for (const engine::Transform* t = transform; t; t = t->GetParent()) {
            if (depth == kDepth) {
                depth = 0;
                return;
            }
            levels[depth++].Take(*t);
        }
    }
    void Forget() { depth = 0; }

private:
    struct Level {
        const engine::Transform* transform = nullptr;
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
        // Bit for bit, as the world values are cached.
        bool Same(const engine::Transform& t) const {
            return transform == &t && engine::SameBits(position, t.localPosition) &&
                   engine::SameBits(rotation, t.localRotation) && engine::SameBits(scale, t.localScale);
        }
        void Take(const engine::Transform& t) {
            transform = &t;
            position = t.localPosition;
            rotation = t.localRotation;
            scale = t.localScale;
        }
    };
    static constexpr int kDepth = 4;
    int depth = 0;  // levels recorded, the transform's first
    Level levels[kDepth];
};
