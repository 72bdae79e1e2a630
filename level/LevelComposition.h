#pragma once

namespace engine {
class FieldVisitor;
}
class LevelBalancing;

// One level of a location: its balancing, intro and outro cinematics, extra and removed scenes.
class LevelComposition {
public:
    void Describe(engine::FieldVisitor& visitor);

    LevelBalancing* balancing = nullptr;
};
