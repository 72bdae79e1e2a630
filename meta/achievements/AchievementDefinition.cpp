/*
 * Turns game events into achievement percentages and reports them. StartTracking clears old
 * listeners, takes over the recorded percentage and calls the virtual RegisterToEvent, which binds
 * one handler chosen by the event's payload type, or the listeners of a restock or walk
 * achievement. The handlers filter or measure the payload and end in Progress, which adds to
 * Completion and calls Report. Report passes the percentage to the tracker and handles the
 * platforms' answers through a callback. Completion is the shared state: once it reaches 100,
 * Progress ignores further events.
 */
#include "meta/achievements/AchievementDefinition.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "characters/Hero.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/MethodBinding.h"
#include "engine/MethodLookup.h"
#include "engine/Sprite.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "framework/EventHolder.h"
#include "framework/EventHolderHelper.h"
#include "framework/GameEventSystem.h"
#include "meta/achievements/AchievementsTracker.h"
#include "meta/achievements/IAchievementPlatform.h"
#include "meta/achievements/PersistentLocalSocial.h"
#include "stations/ItemButtonRestock.h"

namespace Achievements {

namespace {

// The handler an event's payload names: "OnScriptableEvent" for a settings asset, else "On" + the
// payload's runtime type name + "Event".
std::string HandlerName(const std::type_info& payload) {
    const engine::TypeRegistry& registry = engine::TypeRegistry::Global();
    // Tested before the registry is asked, because this payload is an interface pointer with a
    // handler name of its own.
    if (payload == typeid(IUpgradable*)) return "OnIUpgradableEvent";
    const std::string_view name = registry.ReflectedName(payload);
    if (!name.empty() && name != "Asset" && registry.IsA(name, "Asset")) return "OnScriptableEvent";
    if (name == "Asset") return "OnScriptableEvent";
    // An int payload, reflected as Int32, gives "OnInt32Event". A type without a reflected name
    // gives "OnEvent", which matches no handler here, so RegisterToEvent throws.
    return "On" + std::string(name) + "Event";
}

const engine::MethodInfo* FindHandler(const AchievementDefinition& definition, std::string_view name) {
    // Starts at the definition's runtime type and climbs to its bases, so a method reflected by a
    // derived kind is found before one of the same name in AchievementDefinition.
    for (const engine::TypeDescription* type = engine::RegisteredTypeOf(definition); type;
         type = type->base) {
        for (const engine::MethodInfo& method : type->methods)
            if (method.name == name && !method.IsStatic()) return &method;
    }
    return nullptr;
}

// A filter that is empty lets every payload count.
template <class T>
bool Passes(const std::vector<T>& filter, const T& value) {
    // Values are compared with ==, so a float filter of 0.5 passes only exactly 0.5.
    return filter.empty() || std::find(filter.begin(), filter.end(), value) != filter.end();
}

// Attaches the handler with a typed listener when the event's type allows it, so a raise costs a plain
// call; otherwise through the method found by name.
template <class Event, class Method>
bool AttachTyped(KTN::GameEventBase& event, AchievementDefinition* definition, Method method) {
    // The cast fails when the event is not exactly of this listener type; the false result sends
    // RegisterToEvent to the lookup by name.
    auto* typed = dynamic_cast<Event*>(&event);
    if (!typed) return false;
    typed->AddListener(KTN::Listener::Of(definition, method));
    return true;
}

}  // namespace

void AchievementDefinition::Describe(engine::FieldVisitor& v) {
    Asset::Describe(v);
    v.Field("eventName", eventName);
    v.Field("occurenceCount", occurenceCount);
    v.Field("platformAchievementID", platformAchievementID);
    v.Field("secondPlatformAchievementID", secondPlatformAchievementID);
    v.Field("scriptableNames", scriptableNames);
    v.Field("ints", ints);
    v.Field("floats", floats);
    v.Field("strings", strings);
    v.Field("trackingId", trackingId);
    v.Field("titleLocaId", titleLocaId);
    v.Field("image", image);
    v.Field("achievedDescription", achievedDescription);
    v.Field("unachievedDescription", unachievedDescription);
}

// These strings have to equal the names HandlerName builds, since FindHandler compares them as
// text. Renaming one here alone makes binding throw for the events with that payload.
void AchievementDefinition::Reflect(engine::Reflection<AchievementDefinition>& r) {
    using engine::Method;
    r.Add(Method("OnVoidEvent", &AchievementDefinition::OnVoidEvent, {}, engine::NonPublic));
    r.Add(Method("OnIUpgradableEvent", &AchievementDefinition::OnIUpgradableEvent, {"dontCare"},
                 engine::NonPublic));
    r.Add(Method("OnSingleEvent", &AchievementDefinition::OnSingleEvent, {"value"}, engine::NonPublic));
    r.Add(Method("OnStringEvent", &AchievementDefinition::OnStringEvent, {"value"}, engine::NonPublic));
    r.Add(Method("OnInt32Event", &AchievementDefinition::OnInt32Event, {"value"}, engine::NonPublic));
    r.Add(
        Method("OnScriptableEvent", &AchievementDefinition::OnScriptableEvent, {"asset"}, engine::NonPublic));
}

void AchievementDefinition::StartTracking(const double* recordPercentage) {
    // Clears earlier listeners first, so that starting twice does not count one event twice.
    StopTracking();
    // Set before the listeners are attached, so the first event adds to the recorded value and not
    // to an old one.
    Completion = recordPercentage ? *recordPercentage : 0.0;
    auto context = KTN::GameEventSystem::Context(this);
    RegisterToEvent(context);
}

void AchievementDefinition::StopTracking() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void AchievementDefinition::RegisterToEvent(KTN::EventHolder& events) {
    const KTN::EventFieldInfo* info = KTN::EventHolderHelper::GetEventFieldInfo(eventName);
    if (!info) throw std::runtime_error("Cant Find event " + eventName + " in achievement " + GetName());
    const std::string handler = info->payloadType && *info->payloadType == typeid(KTN::Void)
                                    ? std::string("OnVoidEvent")
                                    : HandlerName(*info->payloadType);
    // The method is looked up even when a typed listener is attached below, so a missing handler
    // fails here with the achievement's name in the message.
    const engine::MethodInfo* method = FindHandler(*this, handler);
    if (!method)
        throw std::runtime_error("Cant Find method " + handler + " for event " + eventName +
                                 " in achievement " + GetName());
    AchievementsTracker::Log(GetName() + " registered " + eventName + " on function " + handler);
    KTN::GameEventBase& event = info->get(events);
    using Self = AchievementDefinition;
    // The chain stops at the first attachment that succeeds. Each test pairs the handler name with
    // the matching event type; "OnScriptableEvent" has no typed entry and goes through the
    // registration by name.
    const bool typed =
        (handler == "OnVoidEvent" && AttachTyped<KTN::BasicGameEvent<>>(event, this, &Self::OnVoidEvent)) ||
        (handler == "OnInt32Event" &&
         AttachTyped<KTN::BasicGameEvent<int>>(event, this, &Self::OnInt32Event)) ||
        (handler == "OnSingleEvent" &&
         AttachTyped<KTN::BasicGameEvent<float>>(event, this, &Self::OnSingleEvent)) ||
        (handler == "OnStringEvent" &&
         AttachTyped<KTN::BasicGameEvent<std::string>>(event, this, &Self::OnStringEvent)) ||
        (handler == "OnIUpgradableEvent" &&
         AttachTyped<KTN::BasicGameEvent<IUpgradable*>>(event, this, &Self::OnIUpgradableEvent));
    if (!typed) KTN::GameEventSystem::Register(eventName, this, method);
}

void AchievementDefinition::OnVoidEvent() {
    Progress(1);
}

void AchievementDefinition::OnIUpgradableEvent(IUpgradable* /*dontCare*/) {
    Progress(1);
}

void AchievementDefinition::OnSingleEvent(float value) {
    if (Passes(floats, value)) Progress(1);
}

void AchievementDefinition::OnStringEvent(std::string value) {
    if (Passes(strings, value)) Progress(1);
}

void AchievementDefinition::OnInt32Event(int value) {
    if (Passes(ints, value)) Progress(1);
}

// With names in the filter a null asset does not count; with an empty filter it does, since the
// asset is then not looked at.
void AchievementDefinition::OnScriptableEvent(engine::Asset* asset) {
    // Compared by name only: the guid is not read.
    const bool counts =
        scriptableNames.empty() || (asset && std::any_of(scriptableNames.begin(), scriptableNames.end(),
                                                         [&](const KTN::AssetReferenceByName& r) {
                                                             return r.name == asset->GetName();
                                                         }));
    if (counts) Progress(1);
}

void AchievementDefinition::Progress(double count) {
    // A completed achievement neither grows nor reports again from events.
    if (Completed()) return;
    // With 3 occurrences needed, one event adds 33.33 per cent. A count of 2 adds 66.67 in one
    // step.
    Completion += count * 100.0 / occurenceCount;
    // Repeated shares can add up to slightly under 100 through rounding, which would leave
    // Completed() false. Anything from 99.9999 up, overshoots included, becomes 100.000001, just
    // over the limit.
    if (Completion >= 99.9999) Completion = 100.000001;
    Report();
    engine::Debug::Log(fmt::format("Achievement progress {} {} {} {}", trackingId, titleLocaId, Completion,
                                   Completed() ? "True" : "False"));
}

void AchievementDefinition::Report() {
    AchievementsTracker::Log(fmt::format("TRACKING Progress {} {:.0f} %", achievedDescription, Completion));
    // The callback keeps a plain `this`, so the definition has to stay alive until the platforms
    // have answered. It reads Completion when it runs, not the value passed in this call.
    AchievementsTracker::ReportProgress(this, Completion, [this](bool ok, IAchievementPlatform& platform) {
        const std::string type = platform.TypeName();
        if (!ok) {
            AchievementsTracker::Log("Report failed on platform " + type);
            engine::Debug::LogError("Could not report " + GetName() + "'s progress for platform " + type);
            return;
        }
        AchievementsTracker::Log("Reported ok on platform " + type);
        if (Completed()) {
            AchievementsTracker::Log("Completed for " + type);
            // The completion event is tied to the local store's answer, so several platforms
            // accepting the same report do not each raise it.
            if (dynamic_cast<PersistentLocalSocial*>(&platform))
                KTN::GameEventSystem::Events().onAchievement.Invoke(this);
        }
    });
}

std::string AchievementDefinition::ToString() const {
    // Turns the percentage back into occurrences: 40 per cent of 5 prints as 2.00 / 5.
    return fmt::format("{} {} {} % {:.2f} / {}", GetName(), achievedDescription, Completion,
                       Completion / 100.0 * occurenceCount, occurenceCount);
}

// Adds all shares but one to the present progress: from 0 with 4 occurrences it gives 75 per cent.
// With a single occurrence nothing is added and the present value is reported.
void AchievementDefinition::AlmostUnlock() {
    if (occurenceCount > 1)
        for (int i = 0; i < occurenceCount - 1; ++i) Completion += 100.0 / occurenceCount;
    Report();
}

void AchievementDefinition::CheatUnlock() {
    if (Completed()) return;
    // Exactly 100 is enough for Completed(), so the report's callback treats it like an earned
    // completion.
    Completion = 100.0;
    Report();
}

void RestockAchievement::Reflect(engine::Reflection<RestockAchievement>& r) {
    r.Add(engine::Method("CountRestock", &RestockAchievement::CountRestock, {"restock"}));
}

// Replaces the binding through eventName, which is not read here. The base's StopTracking removes
// this listener too, as it unregisters the object from all events.
void RestockAchievement::RegisterToEvent(KTN::EventHolder& events) {
    events.restockCount.AddListener(KTN::Listener::Of(this, &RestockAchievement::CountRestock));
}

void RestockAchievement::CountRestock(ItemButtonRestock restock) {
    // One restock can count for several occurrences: 5 items towards 50 add 10 per cent.
    Progress(restock.count);
}

void WalkAchievement::Describe(engine::FieldVisitor& v) {
    AchievementDefinition::Describe(v);
    v.Field("distanceFactor", distanceFactor);
}

void WalkAchievement::Reflect(engine::Reflection<WalkAchievement>& r) {
    r.Add(engine::Method("OnClearLevel", &WalkAchievement::OnClearLevel));
}

void WalkAchievement::RegisterToEvent(KTN::EventHolder& events) {
    events.heroStartsMoving.AddListener(KTN::Listener::Of(this, &WalkAchievement::OnStartMoving));
    events.heroStoppedMoving.AddListener(KTN::Listener::Of(this, &WalkAchievement::OnStopMoving));
    events.onClearLevel.AddListener(KTN::Listener::Of(this, &WalkAchievement::OnClearLevel));
    // Distance not yet handed to Progress is dropped when tracking starts again.
    sessionProgress = 0.0;
}

void WalkAchievement::OnStartMoving(ICharacterDestination* /*destination*/) {
    // Without a hero the earlier start position stays.
    if (const Hero* hero = Hero::Instance()) startPosition = hero->GetTransform()->GetPosition();
}

// Measures the straight line between the start and stop positions, not the path between them. A
// move of (3, 0, 4) with a factor of 1 adds 5.
void WalkAchievement::OnStopMoving(ICharacterDestination* /*destination*/) {
    const Hero* hero = Hero::Instance();
    if (!hero) return;
    const glm::vec3 delta = hero->GetTransform()->GetPosition() - startPosition;
    const float walked =
        distanceFactor * std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
    sessionProgress += walked;
}

void WalkAchievement::OnClearLevel() {
    // Only whole units count: 12.7 passes 12 on, and the remaining 0.7 is lost with the reset
    // below. A total under 1 passes 0, which still sends a report while the achievement is
    // incomplete.
    Progress(std::trunc(sessionProgress));
    sessionProgress = 0.0;
}

}  // namespace Achievements
