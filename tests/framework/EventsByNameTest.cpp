/*
 * Tests the route from an event's name to a call on a component method. EventHolderHelper looks up
 * fields and payload types in the catalogue, the type registry supplies the method descriptions,
 * and GameEventSystem attaches a method to the named event under the open context's owner.
 * EventReceiver and EventEmitter do the same from data on scene objects. BindingProbe records each
 * call as text, which the tests compare. The catalogue is shared between tests, so whatever a test
 * attaches must be detached before the next one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "ReflectionTestTypes.h"
#include "TestSupport.h"
#include "characters/Customer.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "framework/EventEmitter.h"
#include "framework/EventHolder.h"
#include "framework/EventHolderHelper.h"
#include "framework/EventReceiver.h"
#include "framework/EventReferenceAttribute.h"
#include "framework/Exceptions.h"
#include "framework/GameEventSystem.h"
#include "framework/SystemExtensions.h"

using namespace KTN;
using reflection_test::BindingProbe;
using Strings = std::vector<std::string>;

namespace {

class EventsByNameTest : public GameTestFixture {
protected:
    // Set in the constructor so that the path is already in place when GameTestFixture::SetUp
    // runs.
    EventsByNameTest() {
        contentDir =
            (std::filesystem::path(TEST_FIXTURE_DIR) / ".." / "framework" / "fixtures").lexically_normal();
    }
    void SetUp() override {
        GameTestFixture::SetUp();
        // Method looks up the BindingProbe description and uses it without a null test, so the
        // types must be registered before a test asks for a method.
        reflection_test::RegisterReflectionTestTypes(engine::TypeRegistry::Global());
        probeObject = runtime->CreateObject("Counter");
        probe = probeObject->AddComponent<BindingProbe>();
    }
    void TearDown() override {
        // Detaching comes before the base teardown, while the runtime still exists. Tests that
        // attached nothing pass through here too, as an owner without subscriptions is left alone.
        GameEventSystem::UnregisterFromAllEvents(&owner);
        GameEventSystem::UnregisterFromAllEvents(&otherOwner);
        GameTestFixture::TearDown();
    }
    static const engine::MethodInfo* Method(const char* name) {
        // The first method with this name wins, and an unknown name gives null. Tests that
        // dereference the result rely on the name being registered.
        for (const engine::MethodInfo& m :
             engine::TypeRegistry::Global().Description("BindingProbe")->methods)
            if (m.name == name) return &m;
        return nullptr;
    }
    static std::vector<engine::ParameterInfo> ParametersOf(const char* eventName) {
        EventFieldInfo::EmitFunction emit = nullptr;
        return EventHolderHelper::GetEventParameters(eventName, emit);
    }
    static bool Contains(const std::vector<const EventFieldInfo*>& events, const char* name) {
        // Building a string makes this compare text. Comparing the two char pointers directly
        // would compare addresses.
        return std::any_of(events.begin(), events.end(),
                           [&](const EventFieldInfo* e) { return e->name == std::string(name); });
    }
    void RegisterIn(const void* context, const char* eventName, const char* method) {
        // The context closes when this helper returns, so a test can call it repeatedly with
        // different owners without nesting blocks.
        GameEventSystem::RegisteringContext block = GameEventSystem::Context(context);
        GameEventSystem::Register(eventName, probe, Method(method));
    }
    EventHolder& events() { return GameEventSystem::Events(); }

    engine::SceneObject* probeObject = nullptr;
    BindingProbe* probe = nullptr;
    // Two separate addresses used as owners; their values are never read.
    int owner = 0, otherOwner = 0;
};

}  // namespace

TEST_F(EventsByNameTest, PayloadTypesAndTheirNames) {
    struct Case {
        const char* event;
        const char* payload;
    };
    // A named event and a plain GameEvent with the same payload must report the same name, and a
    // pointer payload is named by the class it points to: customerSpawned gives Customer.
    const Case cases[] = {
        {"ratioChanged", "Void"},
        {"scoreChanged", "Int32"},            // IntEvent
        {"barStockObjectiveEvent", "Int32"},  // GameEvent<int>
        {"checkoutHeartReachedScore", "Single"},
        {"zozuzerAfkState", "Boolean"},
        {"gameIntroStarted", "String"},
        {"customerSpawned", "Customer"},
    };
    for (const Case& c : cases) {
        const std::type_info* payload = EventHolderHelper::GetEventPayloadType(c.event);
        // An unknown event yields null, so this must stop the test before the type is
        // dereferenced.
        ASSERT_NE(payload, nullptr) << c.event;
        EXPECT_EQ(c.payload, SystemExtensions::TypeName(*payload)) << c.event;
    }
    EXPECT_EQ(nullptr, EventHolderHelper::GetEventPayloadType("noSuchEvent"));
    EXPECT_EQ(nullptr, EventHolderHelper::GetEventFieldInfo("ScoreChanged"));  // names are case-sensitive
    EXPECT_EQ(&typeid(GameEvent<int>), EventHolderHelper::GetBaseGameEventType(typeid(IntEvent)));
    EXPECT_EQ(&typeid(GameEvent<>), EventHolderHelper::GetBaseGameEventType(typeid(GameEvent<>)));
    // The infos are not sorted by name: an upper-case name such as OnCustomerRageQuit would
    // otherwise come before cameraShake.
    EXPECT_EQ("cameraShake", std::string(EventHolderHelper::EventInfos().front().name));
}

TEST_F(EventsByNameTest, EventsFoundByPayloadType) {
    // The search takes the class itself, although the events carry a Customer pointer.
    const auto customers = EventHolderHelper::FindEventsOfType(typeid(Customer));
    EXPECT_TRUE(Contains(customers, "customerSpawned"));     // CustomerEvent
    EXPECT_TRUE(Contains(customers, "OnCustomerRageQuit"));  // GameEvent<Customer*>
    EXPECT_FALSE(Contains(customers, "scoreChanged"));
    // A base type of the payload finds them too.
    EXPECT_TRUE(Contains(EventHolderHelper::FindEventsOfType(typeid(KTNComponent)), "customerSpawned"));

    const auto voids = EventHolderHelper::FindEventsOfType(typeid(Void));
    // The expected number is counted from the catalogue, so adding an event does not break the
    // test. Equal counts catch missing entries, and the loop below catches wrong ones.
    size_t payloadLess = 0;
    for (const EventFieldInfo& info : EventHolderHelper::EventInfos())
        payloadLess += *info.payloadType == typeid(Void);
    EXPECT_EQ(payloadLess, voids.size());
    for (const EventFieldInfo* info : voids) EXPECT_EQ(typeid(Void), *info->payloadType) << info->name;
    EXPECT_TRUE(Contains(voids, "ratioChanged"));

    // Kept per type: the same list each time.
    EXPECT_EQ(&EventHolderHelper::GetEventsWithPayloadType(typeid(float)),
              &EventHolderHelper::GetEventsWithPayloadType(typeid(float)));
    EXPECT_TRUE(
        Contains(EventHolderHelper::GetEventsWithPayloadType(typeid(float)), "checkoutHeartReachedScore"));
}

TEST_F(EventsByNameTest, CompatibleListeners) {
    // Written by hand rather than read from an event, to give the check a list of two parameters.
    const std::vector<engine::ParameterInfo> two{{&typeid(int), "a"}, {&typeid(int), "b"}};
    struct Case {
        const char* method;
        std::vector<engine::ParameterInfo> event;
        bool fits;
    };
    // A method fits when it returns nothing and its parameters match the event's in number and
    // type, where a parameter may be a base of the payload class. OnComponent can therefore take a
    // customer, while OnInt cannot.
    const Case cases[] = {
        {"OnComponent", ParametersOf("customerSpawned"), true},  // a base type of the payload
        {"OnInt", ParametersOf("scoreChanged"), true},
        {"OnVoid", ParametersOf("ratioChanged"), true},
        {"Returns", ParametersOf("scoreChanged"), false},  // a return value
        {"OnVoid", ParametersOf("scoreChanged"), false},   // a missing parameter
        {"OnInt", ParametersOf("ratioChanged"), false},    // an extra parameter
        {"Mismatch", ParametersOf("scoreChanged"), false},
        {"OnInt", ParametersOf("customerSpawned"), false},
        {"TwoParams", two, false},  // two parameters never fit
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.fits, EventHolderHelper::IsCompatible(*Method(c.method), c.event)) << c.method;

    EventFieldInfo::EmitFunction emit = nullptr;
    EXPECT_TRUE(EventHolderHelper::GetEventParameters("noSuchEvent", emit).empty());
    EXPECT_EQ(nullptr, emit);
    // Capturing starts here, so the one line expected below comes from the lookup by type and not
    // from the lookup by name above.
    engine::LogCapture capture;
    EXPECT_TRUE(EventHolderHelper::GetEventParameters(typeid(BindingProbe), emit).empty());
    ASSERT_EQ(1u, capture.Lines().size());
    const std::string& warning = capture.Lines()[0].message;
    // Finding the text at position 0 means that the warning starts with it; the method list that
    // follows is left open.
    EXPECT_EQ(0u, warning.find("No Emit function found on "
                               "<color=#FF0000FF>reflection_test::BindingProbe</color>\nAvailable methods :"))
        << warning;
    // Methods sorted by name.
    EXPECT_LT(warning.find("\nMismatch in "), warning.find("\nOnComponent in "));
}

TEST_F(EventsByNameTest, SceneEmitterRaisesItsEntriesThroughTheSceneReceiver) {
    // The capture must exist before the scene loads, because the emitters report unknown events
    // while they prepare, in the first frame.
    engine::LogCapture capture;
    runtime->Scenes().LoadScene("Scenes/EventBindings");
    runtime->Step(0.02f);  // first frame: the emitters prepare
    EXPECT_EQ(1, capture.Count(engine::LogType::Error, "No event named noSuchEvent found in EventHolder"));
    auto* emitter = runtime->FindObject("Emitter")->GetComponent<EventEmitter>();
    auto* sceneProbe = runtime->FindObject("Counter")->GetComponent<BindingProbe>();
    ASSERT_NE(sceneProbe, nullptr);

    // The scene has two scoreChanged entries, carrying 5 and 7. Emit stops at the first, while
    // EmitAll raises every entry in order, which is why 7 appears only in the second list.
    emitter->Emit("scoreChanged");  // the first entry of that name only
    EXPECT_EQ(Strings{"int 5"}, sceneProbe->calls);
    sceneProbe->calls.clear();
    emitter->EmitAll();
    EXPECT_EQ((Strings{"int 5", "int 7", "float 2.500000", "component Guest"}), sceneProbe->calls);

    emitter->Emit("nope");
    EXPECT_EQ(1, capture.Count(engine::LogType::Error, "No event named <b>nope</b> exists"));
    // An entry that failed its preparation throws to the caller.
    auto* broken = runtime->FindObject("Broken")->GetComponent<EventEmitter>();
    // The unknown event was only logged during preparation; the exception appears when the entry
    // is raised.
    EXPECT_THROW(broken->EmitAll(), NullReferenceException);

    const EventTarget& target = runtime->FindObject("Receiver")->GetComponent<EventReceiver>()->targets[0];
    EXPECT_EQ(
        "Event Target:\n<b>eventName</b> scoreChanged\n<b>target</b> Counter\n<b>method</b> "
        "BindingProbe.OnInt(Int32)",
        target.ToString());
}

TEST_F(EventsByNameTest, ReceiverAttachesOncePerEnabling) {
    auto* receiver = runtime->CreateObject("Receiver")->AddComponent<EventReceiver>();
    EventTarget entry;
    entry.eventName = "ratioChanged";
    entry.target = probe;
    entry.method.SetInfo(Method("OnVoid"));
    entry.method.bindingFlags = engine::Instance | engine::Public;
    // The receiver is switched off while its targets are filled in, so that the next enabling
    // finds the complete list and attaches it.
    receiver->SetEnabled(false);
    receiver->targets = {entry};
    receiver->SetEnabled(true);
    receiver->SetEnabled(false);
    events().ratioChanged.Invoke();
    // An empty list shows that disabling detached what enabling had attached.
    EXPECT_TRUE(probe->calls.empty());
    receiver->SetEnabled(true);
    events().ratioChanged.Invoke();
    // One call after the second enabling: a leftover from the first would have recorded void
    // twice.
    EXPECT_EQ(Strings{"void"}, probe->calls);
    // TearDown unregisters only the fixture's two owners, so the receiver has to give up its own
    // attachment here.
    receiver->SetEnabled(false);
}

TEST_F(EventsByNameTest, SameMethodAttachedTwiceIsDetachedWithEitherOwner) {
    RegisterIn(&owner, "scoreChanged", "OnInt");
    RegisterIn(&otherOwner, "scoreChanged", "OnInt");
    events().scoreChanged.Invoke(1);
    EXPECT_EQ((Strings{"int 1", "int 1"}), probe->calls);
    GameEventSystem::UnregisterFromAllEvents(&owner);
    events().scoreChanged.Invoke(2);
    // The list has not grown, although otherOwner never unregistered. Removal goes by target and
    // method, not by owner, so owners that attach the same pair lose it together.
    EXPECT_EQ((Strings{"int 1", "int 1"}), probe->calls);
    // A destroyed target is skipped: the raise does not reach its memory (the sanitize build checks).
    RegisterIn(&owner, "barStockObjectiveEvent", "OnInt");
    // The object is destroyed at once, with the listener still attached. The raise below has to
    // notice this by itself, as nobody has unregistered the owner yet.
    engine::DestroyImmediate(probeObject);
    probe = nullptr;
    events().barStockObjectiveEvent.Invoke(3);
}

TEST_F(EventsByNameTest, AttachingFailuresAreLoggedNotThrown) {
    engine::LogCapture capture;
    RegisterIn(&owner, "noSuchEvent", "OnInt");
    // A failed attachment writes two entries: the exception itself and an error naming the event.
    // Nothing is thrown, so one bad entry does not stop the caller.
    EXPECT_EQ(1, capture.Count(engine::LogType::Exception));
    EXPECT_EQ(1, capture.Count(engine::LogType::Error, "Game Event Name noSuchEvent"));

    // A method that does not resolve is reported the same way.
    capture.Clear();
    {
        GameEventSystem::RegisteringContext block = GameEventSystem::Context(&owner);
        GameEventSystem::Register("scoreChanged", probe, nullptr);
    }
    EXPECT_EQ(1, capture.Count(engine::LogType::Error, "Game Event Name scoreChanged"));

    // No target: reported the same way, nothing attached.
    capture.Clear();
    {
        GameEventSystem::RegisteringContext block = GameEventSystem::Context(&owner);
        GameEventSystem::Register("scoreChanged", nullptr, Method("OnInt"));
    }
    EXPECT_EQ(1, capture.Count(engine::LogType::Error, "Game Event Name scoreChanged"));

    // A target that is not of the method's type is refused when attaching, not at each raise.
    capture.Clear();
    // The stranger sits on the same object but is an EventTester, so OnInt would run on an
    // instance of the wrong class if it were accepted.
    auto* stranger = probeObject->AddComponent<EventTester>();
    {
        GameEventSystem::RegisteringContext block = GameEventSystem::Context(&owner);
        GameEventSystem::Register("scoreChanged", stranger, Method("OnInt"));
    }
    EXPECT_EQ(1, capture.Count(engine::LogType::Exception));
    EXPECT_EQ(1, capture.Count(engine::LogType::Error,
                               "While looking for <b>OnInt</b>.\nAvaiable methods in KTN::EventTester:\n"
                               "IntFunction(int intParam);"));

    // A method that does not fit: the target's methods are listed, the one looked for in bold.
    capture.Clear();
    RegisterIn(&owner, "scoreChanged", "Mismatch");
    EXPECT_EQ(1, capture.Count(engine::LogType::Exception));
    EXPECT_EQ(1, capture.Count(
                     engine::LogType::Error,
                     "While looking for <b>Mismatch</b>.\nAvaiable methods in reflection_test::BindingProbe:"
                     "\nOnVoid();\nOnInt(int value);"));
    EXPECT_TRUE(capture.Contains("\n<b>Mismatch</b>(std::string value);"));
    // This raise also covers the refused scoreChanged attempts above: had one of them attached
    // OnInt, probe would hold an entry.
    events().scoreChanged.Invoke(4);
    EXPECT_TRUE(probe->calls.empty());

    // No catalogue to read the event from.
    capture.Clear();
    // The null argument is the catalogue. This case gives only a warning, without the exception
    // entry of the failures above.
    GameEventDescriptor("scoreChanged").AddListener(probe, Method("OnInt"), nullptr);
    EXPECT_EQ(1, capture.Count(engine::LogType::Warning, "No destinationEvent"));

    // No block open: the attachment stays, without a registry entry.
    capture.Clear();
    // Attaching happens before filing. Without an open block the filing fails and is logged, but
    // the listener is already on the event and receives the 5.
    GameEventSystem::Register("scoreChanged", probe, Method("OnInt"));
    EXPECT_EQ(1, capture.Count(engine::LogType::Exception));
    EXPECT_TRUE(capture.Contains("While looking for <b>OnInt</b>"));
    events().scoreChanged.Invoke(5);
    EXPECT_EQ(Strings{"int 5"}, probe->calls);
    // There is no registry entry and so no owner to unregister by. Without this removal by key,
    // the shared event would keep a listener for a probe that ends with this test.
    events().scoreChanged.DirectRemoveListener(Listener::BoundKey(probe, Method("OnInt")));
}

TEST_F(EventsByNameTest, FieldDrawingAttributesForEventNames) {
    const EventReferenceAttribute all;
    EXPECT_TRUE(all.HideInInspector);
    EXPECT_EQ("", all.ConditionalMethod);
    const auto& names = all.EventNames();
    EXPECT_EQ(EventHolderHelper::EventInfos().size(), names.size());
    // strcmp orders by byte value, so O (79) sorts before c (99) and upper-case names lead the
    // list.
    EXPECT_TRUE(std::is_sorted(
        names.begin(), names.end(),
        [](const EventFieldInfo* a, const EventFieldInfo* b) { return std::strcmp(a->name, b->name) < 0; }));
    EXPECT_TRUE(
        std::isupper(static_cast<unsigned char>(names.front()->name[0])));  // upper-case initials first
    // The same address on a second call shows that the list is kept and not rebuilt.
    EXPECT_EQ(&names, &all.EventNames());

    const EventReferenceAttribute floats("IsShown", {&typeid(float)});
    EXPECT_EQ("IsShown", floats.ConditionalMethod);
    for (const EventFieldInfo* info : floats.EventNames()) EXPECT_EQ(typeid(float), *info->payloadType);
    // Needed beside the loop, which would pass without checking anything if the filter found no
    // event.
    EXPECT_FALSE(floats.EventNames().empty());

    // -1 is the default when no value is given.
    EXPECT_EQ(-1, SelectedField().showFor);
    EXPECT_EQ(44, SelectedField(44).showFor);
    EXPECT_EQ(-1, FieldSelectorAttribute().showFor);
}

TEST_F(EventsByNameTest, EventTesterMethodResolvesAndAttaches) {
    auto* tester = probeObject->AddComponent<EventTester>();
    SerializableMethodInfo method;
    method.methodName = "IntFunction";
    // Type names are stored as a name, a comma and a module. Info must resolve both the parameter
    // and the declaring class from this text to find the method.
    method.paramsTypesNames = {"int, Engine"};
    method.declaringTypeName = "KTN::EventTester, Game";
    method.bindingFlags = engine::Instance | engine::Public;
    ASSERT_NE(nullptr, method.Info());
    // Started after the lookup, so it covers attaching and raising alone. The final check expects
    // complete silence: no refusal when attaching, and no output from the raise.
    engine::LogCapture capture;
    {
        GameEventSystem::RegisteringContext block = GameEventSystem::Context(&owner);
        GameEventSystem::Register("scoreChanged", tester, method.Info());
    }
    events().scoreChanged.Invoke(9);
    EXPECT_TRUE(capture.Lines().empty());
}
