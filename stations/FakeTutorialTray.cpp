/*
 * Flies tutorial items into the slots of a separate tray and restyles them on landing. An item's
 * Init passes the item to the tray singleton, whose FlyToTray picks the slot and starts the
 * flight; Init then gives the item its flying look. The callback at the end of the flight sets the
 * final scale and opaque white.
 */
#include "stations/FakeTutorialTray.h"

#include <fmt/format.h>

#include "app/data/GameParameters.h"
#include "app/effects/MoveTransformWithCMR.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/LogCheck.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "framework/GameEventSystem.h"

namespace {
constexpr float kTutorialFlightInfluence = 2.0f;
constexpr int kDefaultTravelDuration = 1000;
}  // namespace

void FakeTutorialTray::Describe(engine::FieldVisitor& visitor) {
    Singleton::Describe(visitor);
    visitor.Field("Slots", Slots);
    visitor.Field("Scale", Scale);
}

void FakeTutorialTray::OnDisabled() {
    // TryInstance is asked first, so nothing is unregistered when no event system exists.
    if (KTN::GameEventSystem::TryInstance()) KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void FakeTutorialTray::FlyToTray(FakeTutorialItem* item) {
    engine::RectTransform* rect = item ? item->rect() : nullptr;
    if (rect == nullptr) return;
    // The tray has one Scale, which is read at landing. A ScaleTo of 0 or less leaves the value as
    // it was, 0.8 at the start.
    if (item->ScaleTo > 0.0f) Scale = item->ScaleTo;
    fakeItem = item;
    const int index = item->IndexFlyTo;
    // With three slots, indices 0 to 2 are valid. A negative or larger index, or a slot whose
    // object is gone, gives null and is caught by the check below.
    engine::RectTransform* slot =
        index >= 0 && index < static_cast<int>(Slots.size()) ? Slots[index].Get() : nullptr;
    ENGINE_FAIL_IF(slot == nullptr,
                   fmt::format("FakeTutorialItem {}: IndexFlyTo {} names no fake slot of the {}",
                               item->GetSceneObject()->GetName(), index, Slots.size()));
    const GameParameters* parameters = GameParameters::Instance();
    // The callback runs after the flight, when the item or the tray may have been destroyed. Weak
    // references let it notice this, where captured raw pointers would dangle.
    engine::Ref<FakeTutorialItem> flown(item);
    engine::Ref<FakeTutorialTray> self(this);
    engine::Transform* transform = rect->GetTransform();
    MoveTransformWithCMR::MoveTransform(
        transform, transform->GetPosition(), slot->GetTransform()->GetPosition(),
        parameters ? parameters->lootToTrayTravelDuration : kDefaultTravelDuration, kTutorialFlightInfluence,
        [flown, self] {
            FakeTutorialItem* arrived = flown.Get();
            if (arrived == nullptr) return;
            // If the tray is gone by then, the item's own ScaleTo is used instead.
            const float scale = self ? self->Scale : arrived->ScaleTo;
            if (engine::RectTransform* moved = arrived->rect())
                moved->GetTransform()->localScale = glm::vec3(scale);
            arrived->SetColor(engine::Color::white);
        });
}

void FakeTutorialItem::Describe(engine::FieldVisitor& visitor) {
    KTN::KTNComponent::Describe(visitor);
    visitor.Field("image", image);
    visitor.Field("ScaleTo", ScaleTo);
    visitor.Field("Rect", Rect);
    visitor.Field("IndexFlyTo", IndexFlyTo);
}

// An assigned Rect takes precedence over the item's own component. The result can be null, and
// FlyToTray then starts no flight.
engine::RectTransform* FakeTutorialItem::rect() const {
    if (engine::RectTransform* own = Rect.Get()) return own;
    return GetComponent<engine::RectTransform>();
}

engine::Routine FakeTutorialItem::Init() {
    if (FakeTutorialTray* tray = FakeTutorialTray::Instance())
        tray->FlyToTray(this);
    else
        engine::Debug::LogError("FakeTutorialItem " + GetSceneObject()->GetName() +
                                " finds no FakeTutorialTray");
    // Set after the flight has been requested and kept until landing. When there is no tray, the
    // item stays where it is with this half-transparent look.
    GetTransform()->localScale = glm::vec3(ScaleTo);
    SetColor(engine::Color{1.0f, 1.0f, 1.0f, 0.5f});
    co_return;
}

void FakeTutorialItem::SetColor(engine::Color color) {
    if (engine::Image* picture = image.Get()) picture->color = color;
}

void RegisterTypesOfFakeTutorialTray(engine::TypeRegistry& registry) {
    registry.Register<FakeTutorialTray>();
    registry.Register<FakeTutorialItem>();
}
