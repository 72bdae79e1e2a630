#include "stations/LuggageStation.h"

#include <algorithm>
#include <random>

#include "characters/Anchor.h"
#include "characters/Character.h"
#include "characters/Customer.h"
#include "characters/CustomerMood.h"
#include "characters/MoveToParam.h"
#include "engine/FieldVisitor.h"
#include "engine/RuntimeLocal.h"
#include "framework/CollectionsExtensions.h"

namespace {
struct LuggageLocal {
    engine::Ref<LuggageStation> instance;
};
}  // namespace

void LuggageStation::Describe(engine::FieldVisitor& visitor) {
    Station::Describe(visitor);
    visitor.Field("luggageProps", luggageProps);
}

void LuggageStation::OnEnabled() {
    Station::OnEnabled();
    engine::RuntimeLocal<LuggageLocal>::Get().instance = this;
}

void LuggageStation::OnDisabled() {
    Station::OnDisabled();
    auto& local = engine::RuntimeLocal<LuggageLocal>::Get();
    if (local.instance.Get() == this) local.instance = nullptr;
}

LuggageStation* LuggageStation::Instance() {
    const LuggageLocal* local = engine::RuntimeLocal<LuggageLocal>::TryGet();
    return local ? local->instance.Get() : nullptr;
}

AnimationPropsSettings LuggageStation::CreateLuggage(const std::string& id) {
    AnimationPropsSettings settings;
    if (!luggageProps.empty()) {
        std::uniform_int_distribution<size_t> pick(0, luggageProps.size() - 1);
        settings = luggageProps[pick(KTN::Core::CollectionsExtensions::Random())];
    }
    settings.id = id;
    createdLuggage[id] = settings;
    return settings;
}

void LuggageStation::SendCustomerToLuggageDrop(Customer* customer) {
    if (customer == nullptr) return;
    if (Anchor* drops = customerPoints.anchor.Get(); drops && !drops->points.empty()) {
        auto free = std::find_if(drops->points.begin(), drops->points.end(),
                                 [](const AnchorPoint& point) { return !point.takenByLuggage; });
        if (free == drops->points.end()) {
            for (AnchorPoint& point : drops->points) point.takenByLuggage = false;
            free = drops->points.begin();
        }
        free->takenByLuggage = true;
        if (Character* character = customer->GetCharacter()) character->luggageArrivePoint = &*free;
    }
    customer->MoveTo(std::make_shared<MoveToParam>(this));
}

void LuggageStation::TakeBackLuggage(Customer* customer) {
    if (customer == nullptr) return;
    customer->ClearStateQueue();
    customer->MoveTo(std::make_shared<MoveToParam>(this));
}

void LuggageStation::CustomerHasArrived(Customer* customer) {
    if (customer == nullptr) return;
    Character* character = customer->GetCharacter();
    if (customer->mood && customer->mood->IsDead()) {
        customer->ClearStateQueue();
        customer->MoveToExit(false);
        return;
    }
    if (character != nullptr) character->DropProp(glm::vec3(0.0f), false);
    customer->StartRoutine(customer->OnSpawn());
}
