/*
 * Moves rows of ant objects along a path, a circle or a curve between two points, to draw
 * attention to something on the level. In both components the first frame gathers the ants from a
 * template, and each later frame advances one shared progress value by game time and places every
 * ant from that value and its index. Nothing moves until ants have been gathered, so a component
 * without a template or a count stays idle.
 */
#include "hud/AntHints.h"

#include <cmath>
#include <numbers>

#include "app/ui/AntTrail.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

void StaticCircle::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("ant", ant);
    visitor.Field("antCount", antCount);
    visitor.Field("antSpeed", antSpeed);
    visitor.Field("radius", radius);
    visitor.Field("antVisibilityRange", antVisibilityRange);
}

engine::Routine StaticCircle::OnFirstFrame() {
    startAngle = 0.0f;
    antProgress = 0.0f;
    if (ant && antCount > 0) ants = AntTrail::Gather(ant.Get(), antCount);
    return {};
}

// Positions are worked out afresh from antProgress each frame, so the circle follows the component
// when it moves.
void StaticCircle::OnFrame() {
    if (ants.empty()) return;
    AntTrail::Advance(antProgress, antSpeed, engine::Time::DeltaTime());
    const glm::vec3 centre = GetTransform()->GetPosition();
    const int n = static_cast<int>(ants.size());
    for (int i = 0; i < n; ++i) {
        engine::SceneObject* one = ants[static_cast<size_t>(i)].Get();
        if (one == nullptr) continue;
        // The minus sign makes the march clockwise: with startAngle 0, a parameter of 0.25 gives
        // -pi/2, which is straight below the centre.
        const float angle =
            AntTrail::Parameter(antProgress, i, n) * (-2.0f * std::numbers::pi_v<float>)+startAngle;
        const glm::vec3 position(centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle),
                                 0.0f);
        one->GetTransform()->SetPosition(position);
        if (engine::Graphic* image = one->GetComponent<engine::Graphic>()) {
            // The test uses world coordinates, not the offset from the centre, and has no lower
            // bound in y: with a range of (2, 1) an ant at (1, -5) is hidden too. The default
            // range of zero hides none.
            const bool hidden =
                std::fabs(position.x) < antVisibilityRange.x && position.y < antVisibilityRange.y;
            image->color.a = hidden ? 0.0f : 1.0f;
        }
    }
}

void AntAnimatedHint::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("startPoint", startPoint);
    visitor.Field("endPoint", endPoint);
    visitor.Field("ant", ant);
    visitor.Field("antCount", antCount);
    visitor.Field("antSpeed", antSpeed);
    visitor.Field("curve", curve);
    visitor.Field("yMultiplier", yMultiplier);
}

// The end points are read once here, so moving them later does not change the path. A missing
// point counts as the origin.
engine::Routine AntAnimatedHint::OnFirstFrame() {
    if (startPoint) startPosition = startPoint->GetPosition();
    if (endPoint) endPosition = endPoint->GetPosition();
    startToEnd = endPosition - startPosition;
    xDistance = endPosition.x - startPosition.x;
    antProgress = 0.0f;
    if (ant && antCount > 0) ants = AntTrail::Gather(ant.Get(), antCount);
    return {};
}

void AntAnimatedHint::OnFrame() {
    if (ants.empty()) return;
    AntTrail::Advance(antProgress, antSpeed, engine::Time::DeltaTime());
    const int n = static_cast<int>(ants.size());
    for (int i = 0; i < n; ++i) {
        engine::SceneObject* one = ants[static_cast<size_t>(i)].Get();
        if (one == nullptr) continue;
        const float x = startPosition.x + startToEnd.x * AntTrail::Parameter(antProgress, i, n);
        // The fraction is taken back from x, and the check avoids dividing by zero when both
        // points share an x. From x 2 to 6, a parameter of 0.25 gives x 3 and a fraction of 0.25.
        const float along = xDistance != 0.0f ? (x - startPosition.x) / xDistance : 0.0f;
        one->GetTransform()->SetPosition({x, yMultiplier * curve.Evaluate(along), 0.0f});
    }
}
