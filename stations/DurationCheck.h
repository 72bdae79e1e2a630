#pragma once

namespace engine {
class Component;
}

// A negative duration from scene data: an error line naming the component's type, its object and the
// field, and the duration counts as 0 from then on.
void CheckDuration(const engine::Component& owner, const char* field, int& value);
