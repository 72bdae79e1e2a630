/*
 * Checks how calls written in scene data are bound to component methods and run by Listeners.
 * CallScene and Call put together a JSON document, SceneFile::Build turns it into objects and
 * resolves the calls by target id, type name, method name and argument, and Invoke runs those that
 * were bound. Receivers report into one shared list, Calls(), whose text and order the tests
 * compare. Component types have to be registered before a document is built, and the list cleared
 * before a new check reads it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/FieldVisitor.h"
#include "engine/Listeners.h"
#include "engine/Log.h"
#include "engine/MethodBinding.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneFile.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

using namespace engine;

namespace {

// The loader creates the receivers, so a test cannot hand them a list; a function-local static
// gives both sides the same one. It outlives a test, which is why SetUp clears it.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// A component with two listener fields that scene data can set calls on.
class Notifier : public Component {
public:
    ENGINE_TYPE(Notifier, Component)
    void Describe(FieldVisitor& v) override {
        // The names given here are the keys that the document's "fields" object uses, so CallScene
        // has to change along with them.
        Component::Describe(v);
        v.Field("done", done);
        v.Field("counted", counted);
    }
    Listeners<> done;
    Listeners<int> counted;
};

// SetUp registers Receiver but not this base, and a call to Inherited still resolves through
// Receiver.
class ReceiverBase : public Component {
public:
    ENGINE_TYPE(ReceiverBase, Component)
    static void Reflect(Reflection<ReceiverBase>& r) { r.Add(Method("Inherited", &ReceiverBase::Inherited)); }
    void Inherited() { Calls().push_back(GetSceneObject()->GetName() + ".Inherited"); }
};

// Hit and Take are registered; Hidden is not, so scene data cannot reach it.
class Receiver : public ReceiverBase {
public:
    ENGINE_TYPE(Receiver, ReceiverBase)
    static void Reflect(Reflection<Receiver>& r) {
        r.Add(Method("Hit", &Receiver::Hit));
        r.Add(Method("Take", &Receiver::Take, {"amount"}));
        r.Add(Method("Pick", &Receiver::Pick, {"right"}));
    }
    void Pick(bool right) {
        Calls().push_back(GetSceneObject()->GetName() + (right ? ".Pick right" : ".Pick wrong"));
    }
    void Hit() { Calls().push_back(GetSceneObject()->GetName() + ".Hit"); }
    void Take(int amount) {
        Calls().push_back(GetSceneObject()->GetName() + ".Take " + std::to_string(amount));
    }
    // Would leave its mark in the list if a scene call ever got through to it.
    void Hidden() { Calls().push_back("Hidden"); }
};

// A notifier on object 1 whose `done` and `counted` fields carry these calls; receivers on objects 10 and 20.
nlohmann::json CallScene(const std::vector<nlohmann::json>& done,
                         const std::vector<nlohmann::json>& counted = {}) {
    // Objects have the ids 1, 10 and 20 and their components 2, 11 and 21; a call may target
    // either kind. Tests also reach into the array by position, so the order matters: 0 is Source,
    // 1 First, 2 Second.
    nlohmann::json document = nlohmann::json::parse(R"({"objects": [
        {"id": 1, "name": "Source", "components": [{"id": 2, "type": "Notifier", "fields": {}}]},
        {"id": 10, "name": "First", "components": [{"id": 11, "type": "Receiver", "fields": {}}]},
        {"id": 20, "name": "Second", "components": [{"id": 21, "type": "Receiver", "fields": {}}]}]})");
    // nlohmann reads a braced list of pairs that start with a string as an object, hence the
    // double braces around "calls"; the vectors become its arrays.
    document["objects"][0]["components"][0]["fields"] = {{"done", {{"calls", nlohmann::json(done)}}},
                                                         {"counted", {{"calls", nlohmann::json(counted)}}}};
    return document;
}

nlohmann::json Call(int target, const char* type, const char* method) {
    nlohmann::json call = {{"typeName", type}, {"methodName", method}};
    // Target 0 stands for no object and is written as null. Both branches are spelled out as json
    // because the conditional operator needs one common type.
    call["target"] = target ? nlohmann::json{{"ref", target}} : nlohmann::json(nullptr);
    return call;
}

class PersistentCallsTest : public ::testing::Test {
protected:
    void SetUp() override {
        TypeRegistry& registry = TypeRegistry::Global();
        RegisterEngineTypes(registry);
        registry.Register<Notifier>();
        registry.Register<Receiver>();
        Calls().clear();
    }
    // Relies on Source being the first root. Gives null when nothing was built or the first root
    // has no Notifier, so callers assert on it before use.
    Notifier* Build(const nlohmann::json& document) {
        SceneFile::BuildOptions options;
        options.where = "Scenes/Calls";
        roots = SceneFile::Build(document, options);
        return roots.empty() ? nullptr : roots[0]->GetComponent<Notifier>();
    }

    std::vector<SceneObject*> roots;
    Runtime runtime;
};

}  // namespace

TEST_F(PersistentCallsTest, SceneCallsRunInOrderBeforeRunTimeListenersWithTheArguments) {
    // The second call names the receiver component itself rather than its object.
    Notifier* notifier = Build(CallScene({Call(20, "Receiver", "Hit"), Call(11, "Receiver", "Inherited")},
                                         {Call(10, "Receiver", "Take")}));
    ASSERT_NE(notifier, nullptr);
    notifier->done.AddListener([] { Calls().push_back("run time"); });
    notifier->done.Invoke();
    notifier->counted.Invoke(7);
    // The scene's calls run in document order, not in the order of their targets, and 7 comes from
    // Invoke, since that call has no constant of its own.
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"Second.Hit", "First.Inherited", "run time", "First.Take 7"}));

    // Removing the run-time listeners leaves the scene's calls; a destroyed receiver's call is skipped.
    notifier->done.RemoveAllListeners();
    DestroyImmediate(runtime.FindObject("Second"));
    Calls().clear();
    notifier->done.Invoke();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"First.Inherited"}));
}

TEST_F(PersistentCallsTest, UnresolvableCallsAreErrorLinesNamingThemAndAreLeftOut) {
    struct Case {
        nlohmann::json call;
        const char* line;
    };
    // The misspelt 'Reciever' is the case itself and must stay unregistered. Take fails here
    // because `done` passes no argument and the call brings none.
    const Case cases[] = {
        {Call(0, "Receiver", "Hit"),
         "Receiver.Hit on no object is left out: it has no target object in the scene"},
        {Call(10, "Reciever", "Hit"), "'Reciever' is not a registered component type"},
        {Call(10, "Notifier", "Hit"), "Notifier.Hit on 'First' is left out: the object has no Notifier"},
        {Call(10, "Receiver", "Hidden"), "Receiver has no registered method 'Hidden'"},
        {Call(10, "Receiver", "Take"), "Receiver has no registered method 'Take' taking the listener's 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        LogCapture log;
        Calls().clear();
        // The bad call goes first with a good one behind it, which shows that leaving one out does
        // not stop the rest.
        Notifier* notifier = Build(CallScene({c.call, Call(20, "Receiver", "Hit")}));
        ASSERT_NE(notifier, nullptr);
        EXPECT_EQ(log.Count(LogType::Error, c.line), 1);
        // One error in all: the fault is reported once and causes no others.
        EXPECT_EQ(log.Count(LogType::Error), 1);
        EXPECT_EQ(notifier->done.Persistent().Count(), 1u);
        notifier->done.Invoke();
        EXPECT_EQ(Calls(), (std::vector<std::string>{"Second.Hit"}));
        // The runtime lives through all the cases, so the objects are removed before the same
        // document shape is built again.
        for (SceneObject* root : roots) DestroyImmediate(root);
    }
}

TEST_F(PersistentCallsTest, ACopyCallsItsOwnReceiver) {
    // The receiver sits under the notifier's object, so the copy takes it along.
    nlohmann::json document = CallScene({Call(10, "Receiver", "Hit")});
    // First moves under Source and the unused Second is taken out; erasing by position works
    // because it comes last.
    document["objects"][1]["parent"] = 1;
    document["objects"].erase(2);
    Notifier* original = Build(document);
    ASSERT_NE(original, nullptr);
    SceneObject* copy = Instantiate(original->GetSceneObject());
    // Receivers read their object's name when called, so renaming the copies is what tells the two
    // apart in the list.
    copy->SetName("Copy");
    copy->GetTransform()->GetChild(0)->GetSceneObject()->SetName("CopiedFirst");
    copy->GetComponent<Notifier>()->done.Invoke();
    original->done.Invoke();
    // Each receiver is called once. Had the copy kept the original's target, First.Hit would be
    // there twice.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"CopiedFirst.Hit", "First.Hit"}));
}

TEST_F(PersistentCallsTest, ACallCanSwitchASceneObjectWithItsOwnConstant) {
    nlohmann::json off = Call(10, "SceneObject", "SetActive");
    // argumentType says which constant the call carries, and the matching field, boolArgument or
    // intArgument, holds it. This lets `done`, which passes nothing, reach methods that take a
    // value.
    off["argumentType"] = "Boolean";
    off["boolArgument"] = false;
    nlohmann::json take = Call(20, "Receiver", "Take");
    take["argumentType"] = "Int32";
    take["intArgument"] = 4;
    Notifier* notifier = Build(CallScene({off, take}));
    ASSERT_NE(notifier, nullptr);
    SceneObject* first = runtime.FindObject("First");
    ASSERT_TRUE(first->ActiveSelf());
    notifier->done.Invoke();
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Second.Take 4"}));

    // A constant of a type the calls do not carry, or one the method does not take, is left out.
    nlohmann::json odd = Call(10, "SceneObject", "SetActive");
    odd["argumentType"] = "Vector3";
    nlohmann::json wrong = Call(10, "SceneObject", "SetActive");
    wrong["argumentType"] = "Int32";
    LogCapture log;
    Notifier* other = Build(CallScene({odd, wrong}));
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "its argument type 'Vector3' is none of"), 1);
    EXPECT_EQ(log.Count(LogType::Error, "SceneObject has no registered method 'SetActive' taking its Int32"),
              1);
    EXPECT_TRUE(other->done.Persistent().Empty());
}

// A button reads its click calls from the data; a call's own bool reaches a method taking one.
TEST_F(PersistentCallsTest, AButtonReadsItsClickCallsWithTheirConstants) {
    nlohmann::json right = Call(10, "Receiver", "Pick");
    right["argumentType"] = "Boolean";
    right["boolArgument"] = true;
    nlohmann::json document = CallScene({});
    // Replaces the Notifier on Source with a Button under the same component id.
    document["objects"][0]["components"][0] = {
        {"id", 2}, {"type", "Button"}, {"fields", {{"onClick", {{"calls", {right}}}}}}};
    // Calls SceneFile::Build directly, because the fixture's Build looks for a Notifier and would
    // return null here.
    roots = SceneFile::Build(document, SceneFile::BuildOptions{});
    ASSERT_FALSE(roots.empty());
    roots[0]->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"First.Pick right"}));
}
