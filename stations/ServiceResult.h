#pragma once
#include <string>

namespace engine {
class FieldVisitor;
}

// What a button's or a service's work produces.
class ServiceResult {
public:
    virtual ~ServiceResult() = default;
    virtual void Describe(engine::FieldVisitor& /*visitor*/) {}

    virtual void Execute() = 0;
    // Hearts the result can give.
    virtual int GetMaxMoodGain() const = 0;
    virtual std::string ToString() const = 0;
};
