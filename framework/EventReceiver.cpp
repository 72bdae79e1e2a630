/*
 * Attaches a receiver's entries to catalogue events on enabling and detaches them on disabling. An
 * entry's own address joins the two halves: attachments are filed under it and later dropped by
 * it. Entries must therefore stay in place in between, which growing or reordering `targets` would
 * break.
 */
#include "framework/EventReceiver.h"

#include "engine/Component.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "framework/GameEventSystem.h"

namespace KTN {

void EventTarget::Register() {
    // The named local keeps the block open until the function returns; Register needs it to find
    // the owner.
    GameEventSystem::RegisteringContext block = GameEventSystem::Context(this);
    GameEventSystem::Register(eventName, target, method.Info());
}

void EventTarget::Unregister() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

std::string EventTarget::ToString() const {
    // A component goes by its scene object's name.
    std::string targetName = "null";
    // A component without a scene object falls through to its own name; a null target fails the
    // cast and stays "null".
    if (auto* component = dynamic_cast<const engine::Component*>(target);
        component && component->GetSceneObject())
        targetName = component->GetSceneObject()->GetName();
    else if (target)
        targetName = target->GetName();
    return "Event Target:\n<b>eventName</b> " + eventName + "\n<b>target</b> " + targetName +
           "\n<b>method</b> " + method.ToString();
}

void EventTarget::Describe(engine::FieldVisitor& v) {
    v.Field("eventName", eventName);
    v.Field("target", target);
    v.Field("method", method);
}

void EventReceiver::OnEnabled() {
    KTNComponent::OnEnabled();
    for (EventTarget& entry : targets) entry.Register();
}

void EventReceiver::OnDisabled() {
    KTNComponent::OnDisabled();
    for (EventTarget& entry : targets) entry.Unregister();
}

void EventReceiver::Describe(engine::FieldVisitor& v) {
    KTNComponent::Describe(v);
    v.Field("targets", targets);
}

}  // namespace KTN
