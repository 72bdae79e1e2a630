/*
 * Supplies the reflection data of the sample types and the processor functions that record what a
 * scan hands to them. Each Reflect adds methods or attributes to the description of its own type,
 * and RegisterReflectionTestTypes enters the types under one module name. The processors are tied
 * to the scanner by attributes on the methods of Processors; they append "module:name" entries to
 * the log returned by Log(), where the tests read them.
 */
#include "ReflectionTestTypes.h"

#include <memory>
#include <stdexcept>

#include "engine/FieldVisitor.h"
#include "engine/MethodBinding.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneObject.h"
#include "engine/TypeRegistry.h"
#include "framework/AssemblyScanner.h"

namespace reflection_test {

using KTN::AssemblyScanner;

void Overloaded::Describe(engine::FieldVisitor& v) {
    Component::Describe(v);
    // These strings are the names under which the fields are found by reflection; a test looks up
    // "flag".
    v.Field("calls", calls);
    v.Field("flag", flag);
}

void Overloaded::Reflect(engine::Reflection<Overloaded>& r) {
    // The casts choose the overload, since &Overloaded::Do alone would be ambiguous.
    r.Add(engine::Method("Do", static_cast<void (Overloaded::*)()>(&Overloaded::Do)));
    r.Add(engine::Method("Do", static_cast<void (Overloaded::*)(int)>(&Overloaded::Do), {"value"}));
    r.Add(engine::Method("Twice", &Overloaded::Twice, {"value"}, engine::NonPublic));
}

void TwoMarks::Reflect(engine::Reflection<TwoMarks>& r) {
    // Two attributes of one class, so that a request for a single Mark must fail.
    r.Add(std::make_shared<Mark>());
    r.Add(std::make_shared<Mark>());
}

ProcessorLog& Log() {
    return engine::RuntimeLocal<ProcessorLog>::Get();
}

namespace {
void Unfiltered(const engine::TypeDescription* type) {
    Log().unfiltered.push_back(type->module + ":" + type->name);
}
void Filtered(const engine::TypeDescription* type) {
    Log().filtered.push_back(type->module + ":" + type->name);
}
void MissingFilter(const engine::TypeDescription* type) {
    Log().missingFilter.push_back(type->module + ":" + type->name);
}
// Returns true for modules to skip: "Tests" gives false and is kept, "Engine" gives true and is
// left out.
bool KeepOnlyTests(const std::string& module) {
    return module != kModule;
}
// Takes an int where the other processors take a type description; the counter shows whether a
// scan ran it anyway.
void WrongSignature(int) {
    ++Log().wrongSignature;
}

// Takes the method by value, so the mark is added to this copy, which is then returned for r.Add.
engine::MethodInfo Marked(engine::MethodInfo method, std::shared_ptr<const engine::Attribute> mark) {
    method.attributes.push_back(std::move(mark));
    return method;
}
}  // namespace

void Processors::Reflect(engine::Reflection<Processors>& r) {
    using Mark = AssemblyScanner::ProcessTypeAttribute;
    // Mark is the local alias for ProcessTypeAttribute here and hides the Mark class that TwoMarks
    // uses.
    r.Add(Marked(engine::StaticMethod("Unfiltered", &Unfiltered, {"type"}), std::make_shared<Mark>()));
    r.Add(Marked(engine::StaticMethod("Filtered", &Filtered, {"type"}, engine::NonPublic),
                 std::make_shared<Mark>("KeepOnlyTests")));
    r.Add(Marked(engine::StaticMethod("MissingFilter", &MissingFilter, {"type"}),
                 std::make_shared<Mark>("Nowhere")));
    r.Add(Marked(engine::StaticMethod("WrongSignature", &WrongSignature, {"n"}), std::make_shared<Mark>()));
    // Has no mark, so it serves as a filter and not as a processor. It must stay registered under
    // this exact name: the Filtered entry refers to it by string, and a filter that isn't found
    // lets every module through.
    r.Add(engine::StaticMethod("KeepOnlyTests", &KeepOnlyTests, {"module"}, engine::NonPublic));
}

bool Conditions::Throws() const {
    throw std::runtime_error("condition failed");
}

// Counts its calls so that a test can tell whether the condition was evaluated.
bool Conditions::StaticShown() {
    ++Log().staticConditionCalls;
    return false;
}

void Conditions::Describe(engine::FieldVisitor& v) {
    Component::Describe(v);
    v.Field("visible", visible);
    v.Field("count", count);
}

void Conditions::Reflect(engine::Reflection<Conditions>& r) {
    r.Add(engine::Method("IsShown", &Conditions::IsShown));
    r.Add(engine::Method("Throws", &Conditions::Throws));
    r.Add(engine::StaticMethod("StaticShown", &Conditions::StaticShown));
}

// A null component is recorded as "component null" and not dereferenced.
void BindingProbe::OnComponent(engine::Component* component) {
    calls.push_back("component " +
                    (component ? component->GetSceneObject()->GetName() : std::string("null")));
}

void BindingProbe::Reflect(engine::Reflection<BindingProbe>& r) {
    r.Add(engine::Method("OnVoid", &BindingProbe::OnVoid));
    r.Add(engine::Method("OnInt", &BindingProbe::OnInt, {"value"}));
    r.Add(engine::Method("OnFloat", &BindingProbe::OnFloat, {"value"}));
    r.Add(engine::Method("OnComponent", &BindingProbe::OnComponent, {"component"}));
    r.Add(engine::Method("Mismatch", &BindingProbe::Mismatch, {"value"}, engine::NonPublic));
    r.Add(engine::Method("Returns", &BindingProbe::Returns, {"value"}));
    r.Add(engine::Method("TwoParams", &BindingProbe::TwoParams, {"a", "b"}));
}

void RegisterReflectionTestTypes(engine::TypeRegistry& registry) {
    // Needs a name to live until the end of the function; an unnamed temporary would be gone
    // before the first Register call.
    engine::TypeRegistry::ModuleScope module(registry, kModule);
    registry.Register<IntDerived>();
    registry.Register<Overloaded>();
    registry.Register<TwoMarks>();
    registry.Register<Processors>();
    registry.Register<Conditions>();
    registry.Register<BindingProbe>();
}

}  // namespace reflection_test
