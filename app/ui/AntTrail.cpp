/*
 * Collects the objects of a trail and turns one shared progress value into an evenly spaced
 * position for each of them.
 */
#include "app/ui/AntTrail.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

std::vector<engine::Ref<engine::SceneObject>> AntTrail::Gather(engine::SceneObject* ant, int count) {
    std::vector<engine::Ref<engine::SceneObject>> ants;
    if (ant == nullptr || count <= 0) return ants;
    engine::Transform* parent = ant->GetTransform()->GetParent();
    if (parent != nullptr)
        for (engine::Transform* child : parent->Children()) {
            // Surplus children are left out of the list but still trigger the error line: 6
            // children with a count of 4 list 4.
            if (static_cast<int>(ants.size()) == count) break;
            ants.emplace_back(child->GetSceneObject());
        }
    while (static_cast<int>(ants.size()) < count) ants.emplace_back(engine::Instantiate(ant, parent));
    if (parent != nullptr && parent->ChildCount() != count)
        engine::Debug::LogError("What ? wrong ants count");
    return ants;
}

// The excess is dropped: 0.98 + 0.05 gives 0, not 0.03.
void AntTrail::Advance(float& progress, float speed, float deltaTime) {
    progress += speed * deltaTime;
    if (progress > 1.0f) progress = 0.0f;
}

// With 4 ants and progress 0.5, index 0 stands at 0.875 and index 3 at 0.125.
float AntTrail::Parameter(float progress, int index, int count) {
    if (count <= 0) return 0.0f;
    const float n = static_cast<float>(count);
    return progress / n + static_cast<float>(count - 1 - index) / n;
}
