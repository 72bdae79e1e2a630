/*
 * Reports a negative duration and overwrites it through the reference, so -200 becomes 0 and a
 * repeated check of the same field stays silent.
 */
#include "stations/DurationCheck.h"

#include <fmt/format.h>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

void CheckDuration(const engine::Component& owner, const char* field, int& value) {
    if (value >= 0) return;
    // An owner without a scene object is still reported, under the name "(none)".
    const engine::SceneObject* object = owner.GetSceneObject();
    engine::Debug::LogError(fmt::format("{} {}: {} is negative ({}); 0 is used", owner.TypeName(),
                                        object ? object->GetName() : std::string("(none)"), field, value));
    value = 0;
}
