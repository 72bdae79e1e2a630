/*
 * Exercises the reflection helpers against a small set of sample types: inheritance queries, the
 * type scanner, member lookup, calls by name, stored method names and actions for runtime types.
 * The fixture puts the sample types into the global registry before each test body runs, so tests
 * can look them up by name. The scanner tests read what the sample processors appended to the log
 * behind Log(); the others compare results, thrown exceptions or captured errors directly.
 * Expected texts such as "reflection_test::Overloaded, Tests" depend on the names and the module
 * used at registration.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "ReflectionTestTypes.h"
#include "TestSupport.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"
#include "framework/ActionHelper.h"
#include "framework/AssemblyScanner.h"
#include "framework/ReflectionExtensions.h"
#include "framework/SerializableMethodInfo.h"
#include "framework/SystemExtensions.h"

using namespace KTN;
using namespace reflection_test;

namespace {

class ReflectionTest : public GameTestFixture {
protected:
    // The base fixture is set up first and the sample types are added after it, so Type() can be
    // used from the first line of a test.
    void SetUp() override {
        GameTestFixture::SetUp();
        RegisterReflectionTestTypes(registry);
    }
    // Takes the registered name, such as "GenericBase<Int32>", not the C++ spelling
    // GenericBase<int>.
    const engine::TypeDescription* Type(const char* name) { return registry.Description(name); }
    // Overloads are told apart by parameter count alone: "Do" with 1 finds Do(int), with 0 finds
    // Do(). The type must be registered, because its description is dereferenced at once; an
    // unknown method gives nullptr. The result points into the description's own method list, so
    // it can be compared by address.
    const engine::MethodInfo* MethodOf(const char* type, const char* name, size_t parameters) {
        for (const engine::MethodInfo& m : Type(type)->methods)
            if (m.name == name && m.parameters.size() == parameters) return &m;
        return nullptr;
    }
    // Matches whole entries of the form "module:name", which is how the processors write them.
    static bool Has(const std::vector<std::string>& seen, const std::string& entry) {
        return std::find(seen.begin(), seen.end(), entry) != seen.end();
    }

    // Held as a reference, so that SetUp registers into the global registry itself.
    engine::TypeRegistry& registry = engine::TypeRegistry::Global();
};

}  // namespace

// The chain under test is IntDerived, then GenericBase<int> (registered as "GenericBase<Int32>",
// with "GenericBase<T>" as its open definition), then Component.
TEST_F(ReflectionTest, DerivesFromWalksBasesAndGenericDefinitions) {
    const engine::TypeDescription* derived = Type("IntDerived");
    const engine::TypeDescription* object = registry.Description(typeid(engine::Object));
    ASSERT_NE(derived, nullptr);
    // GenericBase has no Register call of its own in the sample set. Finding its open definition
    // here shows that it arrives together with IntDerived.
    ASSERT_NE(Type("GenericBase<T>"), nullptr);
    EXPECT_TRUE(Type("GenericBase<T>")->isGenericDefinition);
    EXPECT_EQ(kModule, derived->module);
    struct Case {
        const engine::TypeDescription* extend;
        const engine::TypeDescription* base;
        bool derives;
    };
    // A type counts as derived from itself, and a null base answers false instead of failing.
    // Overloaded shares only Component with GenericBase<T>, which is not enough.
    const Case cases[] = {
        {derived, Type("GenericBase<T>"), true},  // the constructed base's open definition
        {derived, Type("GenericBase<Int32>"), true},
        {derived, Type("Component"), true},
        {derived, derived, true},
        {Type("Overloaded"), Type("GenericBase<T>"), false},
        {object, Type("Component"), false},  // the root derives from nothing else
        {object, object, true},
        {derived, nullptr, false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.derives, SystemExtensions::DerivesFrom(c.extend, c.base));
    // C++ types: pointers stand for their pointees; unregistered types only for themselves.
    EXPECT_TRUE(SystemExtensions::DerivesFrom(typeid(IntDerived*), typeid(engine::Component)));
    // With the roles swapped the answer must turn to false: Component is the base here, and
    // resolving the pointer to its pointee doesn't change the direction.
    EXPECT_FALSE(SystemExtensions::DerivesFrom(typeid(engine::Component*), typeid(IntDerived)));
    EXPECT_TRUE(SystemExtensions::DerivesFrom(typeid(Mark), typeid(Mark)));
}

// A registration made by hand is used up by one scan. That is also why the callback may capture a
// local by reference: the later scans in this test no longer call it.
TEST_F(ReflectionTest, ScanRunsEachRegistrationForOnePass) {
    std::vector<std::string> registered;
    AssemblyScanner::Register([&](const engine::TypeDescription* t) { registered.push_back(t->name); });
    AssemblyScanner::Scan();
    // A reference, so the size checks after the second scan see whatever that scan appended.
    ProcessorLog& log = Log();
    // Registered before the first scan: its discovery pass.
    EXPECT_TRUE(std::find(registered.begin(), registered.end(), "Overloaded") != registered.end());
    // Discovered: without filter every module, with its filter only this one, with a missing filter every
    // module; the wrong signature is skipped.
    EXPECT_TRUE(Has(log.unfiltered, "Engine:Component"));
    EXPECT_TRUE(Has(log.unfiltered, "Tests:IntDerived"));
    EXPECT_TRUE(Has(log.filtered, "Tests:IntDerived"));
    // The filter named by this processor returns true for modules to skip, and "Engine" is skipped
    // because it differs from "Tests".
    EXPECT_FALSE(Has(log.filtered, "Engine:Component"));
    // The filter name "Nowhere" matches no method, and the processor then behaves as if it had no
    // filter.
    EXPECT_TRUE(Has(log.missingFilter, "Engine:Component"));
    EXPECT_TRUE(Has(log.missingFilter, "Game:KTNComponent"));
    // This processor carries the same mark as the others but takes an int, so a scan that ran it
    // would raise the counter.
    EXPECT_EQ(0, log.wrongSignature);

    // Both sizes are taken before the second scan. If either one grew, a processor or a callback
    // would have run twice.
    const size_t unfiltered = log.unfiltered.size();
    const size_t seen = registered.size();
    AssemblyScanner::Scan();
    EXPECT_EQ(unfiltered, log.unfiltered.size());
    EXPECT_EQ(seen, registered.size());

    // Registered again: the next scan runs it, with its user data and module filter.
    std::vector<std::string> withData;
    // OnlyProject returns true for modules to leave out, so "Game" types reach the callback and
    // "Engine" types don't.
    AssemblyScanner::Register(
        [&](const engine::TypeDescription* t, const std::any& data) {
            // any_cast needs the exact stored type. The user data is therefore passed as a
            // std::string; a bare literal would be held as const char* and this cast would throw.
            withData.push_back(std::any_cast<std::string>(data) + t->name);
        },
        std::string("seen "), &AssemblyScanner::OnlyProject);
    AssemblyScanner::Scan();
    EXPECT_TRUE(std::find(withData.begin(), withData.end(), "seen KTNComponent") != withData.end());
    EXPECT_TRUE(std::find(withData.begin(), withData.end(), "seen Component") == withData.end());
}

TEST_F(ReflectionTest, NestedScanIsRefusedWithAnError) {
    engine::LogCapture capture;
    int nested = 0;
    // The counter limits the nested call to the first type visited. Without it each further type
    // would try again, and the count of one error below would not hold.
    AssemblyScanner::Register([&](const engine::TypeDescription*) {
        if (nested++ == 0) AssemblyScanner::Scan();
    });
    AssemblyScanner::Scan();
    EXPECT_EQ(1, capture.Count(engine::LogType::Error, "Already scanning"));
}

TEST_F(ReflectionTest, ModuleFilters) {
    struct Case {
        const char* module;
        bool project, projectAndEngine;  // skipped by each filter
    };
    // True means the filter skips the module: "Game" passes both, "Engine" is skipped only by
    // OnlyProject, "Tests" by both.
    const Case cases[] = {{"Game", false, false}, {"Engine", true, false}, {"Tests", true, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.project, AssemblyScanner::OnlyProject(c.module)) << c.module;
        EXPECT_EQ(c.projectAndEngine, AssemblyScanner::OnlyProjectAndEngine(c.module)) << c.module;
    }
}

TEST_F(ReflectionTest, MembersAttributesAndLabels) {
    const engine::TypeDescription& overloaded = *Type("Overloaded");
    // The name fits both Do() and Do(int), so the lookup reports the ambiguity with its count
    // instead of picking one.
    EXPECT_EQ("Overloaded has 2 members named 'Do'",
              MessageOf([&] { ReflectionExtensions::GetMember(overloaded, "Do", engine::AnyMember); }));
    // An unknown name gives an empty result, unlike an ambiguous one.
    EXPECT_FALSE(ReflectionExtensions::GetMember(overloaded, "Nothing", engine::AnyMember));
    // A non-public method is found only when asked for.
    EXPECT_FALSE(ReflectionExtensions::GetMember(overloaded, "Twice", engine::Instance | engine::Public));
    // Twice counts as non-public because of the NonPublic flag given when it was registered.
    auto twice = ReflectionExtensions::GetMember(overloaded, "Twice", engine::Instance | engine::NonPublic);
    ASSERT_TRUE(twice);
    EXPECT_EQ(typeid(int), ReflectionExtensions::GetRealType(*twice));

    // Asking for a single attribute is an error when the type has two of them, while a type with
    // none gives nullptr.
    EXPECT_EQ("Don't use this function on a type that has multiple Mark attributes",
              MessageOf([&] { SystemExtensions::GetCustomAttribute<Mark>(*Type("TwoMarks")); }));
    EXPECT_EQ(nullptr, SystemExtensions::GetCustomAttribute<Mark>(overloaded));

    const GUIContent none = SystemExtensions::GUIContent(nullptr, true);
    EXPECT_EQ("<none>", none.text);
    EXPECT_EQ("", none.tooltip);
    // With true the label is prefixed with the type. The text uses registered names ("Int32"), the
    // tooltip the C++ names plus the parameter name "value" given at registration.
    const GUIContent label = SystemExtensions::GUIContent(MethodOf("Overloaded", "Do", 1), true);
    EXPECT_EQ("Overloaded.Do(Int32)", label.text);
    EXPECT_EQ("reflection_test::Overloaded.Do(int value)", label.tooltip);
    EXPECT_EQ("Do()", SystemExtensions::GUIContent(MethodOf("Overloaded", "Do", 0), false).text);
}

TEST_F(ReflectionTest, FieldValuesThroughTheFieldDescription) {
    Overloaded record;
    const std::vector<MemberInfo> fields =
        ReflectionExtensions::GetMembers(*Type("Overloaded"), engine::AnyMember);
    auto flag =
        std::find_if(fields.begin(), fields.end(), [](const MemberInfo& m) { return m.name == "flag"; });
    ASSERT_NE(flag, fields.end());
    EXPECT_EQ(typeid(bool), ReflectionExtensions::GetRealType(*flag));
    // The field still has its initial value, true.
    EXPECT_TRUE(std::any_cast<bool>(ReflectionExtensions::GetValue(*flag, record)));
    EXPECT_TRUE(ReflectionExtensions::SetValue(*flag, record, std::any(false)));
    EXPECT_FALSE(record.flag);
    // A value of another type is refused and leaves the field alone.
    EXPECT_FALSE(ReflectionExtensions::SetValue(*flag, record, std::any(1)));
    EXPECT_FALSE(record.flag);
    // A kind that is neither a field nor a method has no type or value to report, so both
    // accessors throw.
    const MemberInfo other{MemberInfo::Kind::Other, "x"};
    EXPECT_THROW(ReflectionExtensions::GetRealType(other), std::out_of_range);
    EXPECT_THROW(ReflectionExtensions::GetValue(other, record), std::out_of_range);
}

TEST_F(ReflectionTest, CallsByNameReachOnlyRegisteredMethods) {
    Overloaded target;
    // The call by name reaches Twice although it is registered as non-public, and gives 2 * 7 =
    // 14.
    EXPECT_EQ(14, SystemExtensions::ReflectionInvoke<int>(&target, "Twice", {std::any(7)}));
    // Describe is a real C++ method of Overloaded, but its Reflect doesn't add it, so the name is
    // unknown here.
    EXPECT_FALSE(SystemExtensions::ReflectionInvoke<int>(&target, "Describe", {}));
    // A method that returns nothing answers none.
    EXPECT_FALSE(SystemExtensions::ReflectionInvoke<int>(&target, "Do", {}));
    // The empty answer above doesn't mean that nothing ran: Do() raised calls from 0 to 1.
    EXPECT_EQ(1, target.calls);
    // Wrong arguments and wrong targets are refused, not called.
    const engine::MethodInfo& doInt = *MethodOf("Overloaded", "Do", 1);
    EXPECT_THROW(doInt.Invoke(&target, {std::string("x")}), std::invalid_argument);
    EXPECT_THROW(doInt.Invoke(&target, {}), std::invalid_argument);
    TwoMarks stranger;
    EXPECT_THROW(doInt.Invoke(&stranger, {std::any(1)}), std::invalid_argument);
    // Still 1, so each refusal came before the method body was entered.
    EXPECT_EQ(1, target.calls);

    // A delegate only for the exact signature.
    EXPECT_FALSE(ReflectionExtensions::MakeDelegate<std::function<void(float)>>(&doInt, &target));
    auto call = ReflectionExtensions::MakeDelegate<std::function<void(int)>>(&doInt, &target);
    ASSERT_TRUE(call);
    // Do(int) adds its argument: 1 + 5 = 6.
    call(5);
    EXPECT_EQ(6, target.calls);
}

TEST_F(ReflectionTest, SerializableMethodInfoResolvesByNames) {
    SerializableMethodInfo stored;
    stored.SetInfo(MethodOf("Overloaded", "Do", 1));
    // Types are stored as "C++ name, module", and the parameter type follows the same form.
    EXPECT_EQ("reflection_test::Overloaded, Tests", stored.declaringTypeName);
    EXPECT_EQ(std::vector<std::string>{"int, Engine"}, stored.paramsTypesNames);

    struct Case {
        const char* method;
        std::vector<std::string> parameters;
        const char* declaring;
        int flags;
        const engine::MethodInfo* expected;
    };
    const int flags = engine::Instance | engine::Public;
    // The parameter list selects the overload: "int, Engine" leads to Do(int), an empty list to
    // Do(). The declaring type also resolves without its module. An unknown method, parameter type
    // or declaring type gives nullptr, and so does asking for a static method where only instance
    // ones exist.
    const Case cases[] = {
        {"Do", {"int, Engine"}, "reflection_test::Overloaded, Tests", flags, MethodOf("Overloaded", "Do", 1)},
        {"Do", {}, "reflection_test::Overloaded, Tests", flags, MethodOf("Overloaded", "Do", 0)},
        {"Do", {}, "reflection_test::Overloaded", flags, MethodOf("Overloaded", "Do", 0)},
        {"Undo", {}, "reflection_test::Overloaded, Tests", flags, nullptr},
        {"Do", {"Nothing, Tests"}, "reflection_test::Overloaded, Tests", flags, nullptr},
        {"Do", {}, "reflection_test::Nobody, Tests", flags, nullptr},
        {"Do", {}, "reflection_test::Overloaded, Tests", engine::Static | engine::Public, nullptr},
    };
    for (const Case& c : cases) {
        SerializableMethodInfo info;
        info.methodName = c.method;
        info.paramsTypesNames = c.parameters;
        info.declaringTypeName = c.declaring;
        info.bindingFlags = c.flags;
        // Compares addresses, so Info() must return the registry's own entry and not an equal
        // copy.
        EXPECT_EQ(c.expected, info.Info()) << c.method << " of " << c.declaring;
    }
}

TEST_F(ReflectionTest, ActionOfARuntimeTypePassesTheValueText) {
    std::vector<std::string> calls;
    ActionHelper::Action action = ActionHelper::CreateAction(
        *registry.Description(typeid(int)), "count",
        [&](const std::string& msg, const std::string& text) { calls.push_back(msg + "=" + text); });
    // The int is turned into the text "5" and handed on with the fixed message "count".
    action(std::any(5));
    EXPECT_EQ(std::vector<std::string>{"count=5"}, calls);
    // A string is refused although its text would look the same: the action accepts only the type
    // it was created for.
    EXPECT_THROW(action(std::any(std::string("5"))), std::invalid_argument);
}
