#pragma once
#include <vector>

#include "engine/Object.h"

namespace engine {
class SceneObject;
}

// A row of copies of one small object ("ants") sharing one progress p in [0, 1]: with n ants, the ant at
// index i stands at the parameter p / n + (n - 1 - i) / n, so they are evenly spaced and the wrap of p from
// 1 to 0 puts each ant where its neighbour was. Hints, sliders and highlights draw their trails with it.
struct AntTrail {
    // Made once: the existing children of the ant's parent in order, then copies of `ant` under that
    // parent, until `count` are listed. The error line "What ? wrong ants count" when the parent then holds
    // another number of children. None without an ant or with a count of 0.
    static std::vector<engine::Ref<engine::SceneObject>> Gather(engine::SceneObject* ant, int count);
    // p grows by speed x deltaTime; when that would pass 1 it becomes exactly 0.
    static void Advance(float& progress, float speed, float deltaTime);
    // The parameter of the ant at `index` of `count`.
    static float Parameter(float progress, int index, int count);
};
