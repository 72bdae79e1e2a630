#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace engine {
class TypeRegistry;
}

// The demo scene's components: a greeter that reports the frames it sees and ends the run.
class DemoGreeter : public engine::Component {
public:
    ENGINE_TYPE(DemoGreeter, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnCreated() override;
    engine::Routine OnFirstFrame() override;

    std::string message = "Hello";
    float reportEverySeconds = 1.0f;
    int reports = 3;
    bool quitWhenDone = true;
};

void RegisterDemoTypes(engine::TypeRegistry& registry);
