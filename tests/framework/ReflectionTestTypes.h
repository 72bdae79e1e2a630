#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeDescription.h"
#include "engine/TypeInfo.h"

namespace engine {
class TypeRegistry;
}

// Registered types for the reflection tests, in their own module "Tests".
namespace reflection_test {

constexpr const char* kModule = "Tests";

template <class T>
class GenericBase : public engine::Component {
    ENGINE_TYPE_NAMED(GenericBase<T>, engine::Component, "GenericBase<Int32>")
    ENGINE_GENERIC_INSTANCE("GenericBase<T>")
};

class IntDerived : public GenericBase<int> {
    ENGINE_TYPE(IntDerived, GenericBase<int>)
};

// Two methods of one name, a method with a result, and two fields.
class Overloaded : public engine::Component {
    ENGINE_TYPE(Overloaded, engine::Component)
    void Do() { ++calls; }
    void Do(int value) { calls += value; }
    int Twice(int value) const { return 2 * value; }
    void Describe(engine::FieldVisitor& v) override;
    static void Reflect(engine::Reflection<Overloaded>& r);

    int calls = 0;
    bool flag = true;
};

class Mark : public engine::Attribute {};

class TwoMarks : public engine::Component {
    ENGINE_TYPE(TwoMarks, engine::Component)
    static void Reflect(engine::Reflection<TwoMarks>& r);
};

// Processors found by their marks: one without filter, one with a filter that keeps only this module, one
// whose filter does not exist, and one of the wrong signature.
class Processors : public engine::Component {
    ENGINE_TYPE(Processors, engine::Component)
    static void Reflect(engine::Reflection<Processors>& r);
};

// Fields and condition methods for the editor's conditional hiding of fields.
class Conditions : public engine::Component {
    ENGINE_TYPE(Conditions, engine::Component)
    bool IsShown() const { return visible; }
    bool Throws() const;
    static bool StaticShown();
    void Describe(engine::FieldVisitor& v) override;
    static void Reflect(engine::Reflection<Conditions>& r);

    bool visible = false;
    int count = 0;
};

// A scene object whose methods are attached to catalogue events by name; it records its calls.
class BindingProbe : public engine::Component {
    ENGINE_TYPE(BindingProbe, engine::Component)
    void OnVoid() { calls.push_back("void"); }
    void OnInt(int value) { calls.push_back("int " + std::to_string(value)); }
    void OnFloat(float value) { calls.push_back("float " + std::to_string(value)); }
    void OnComponent(engine::Component* component);
    void Mismatch(std::string value) { calls.push_back(value); }
    int Returns(int value) { return value; }
    void TwoParams(int, int) {}
    static void Reflect(engine::Reflection<BindingProbe>& r);

    std::vector<std::string> calls;
};

// What the processors saw, for the current runtime.
struct ProcessorLog {
    std::vector<std::string> unfiltered, filtered, missingFilter;
    int wrongSignature = 0;
    int staticConditionCalls = 0;
};
ProcessorLog& Log();

void RegisterReflectionTestTypes(engine::TypeRegistry& registry);

}  // namespace reflection_test
