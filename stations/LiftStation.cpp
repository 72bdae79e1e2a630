#include "stations/LiftStation.h"

#include "characters/Customer.h"
#include "characters/CustomerMood.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneObject.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/MinMaxRange.h"
#include "stations/Service.h"

namespace {
struct LiftStationState {
    engine::Ref<LiftStation> instance;
};
// Riders step out one after the other, this many game seconds apart.
constexpr float kExitSpacing = 0.3f;
}  // namespace

void LiftSettings::Describe(engine::FieldVisitor& visitor) {
    engine::Asset::Describe(visitor);
    visitor.Field("MinCustomerDelay", MinCustomerDelay);
    visitor.Field("MaxCustomerDelay", MaxCustomerDelay);
}

void LiftStation::Describe(engine::FieldVisitor& visitor) {
    Station::Describe(visitor);
    visitor.Field("Settings", Settings);
}

void LiftStation::OnCreated() {
    Station::OnCreated();
    engine::RuntimeLocal<LiftStationState>::Get().instance = this;
}

LiftStation* LiftStation::Instance() {
    const auto* state = engine::RuntimeLocal<LiftStationState>::TryGet();
    return state ? state->instance.Get() : nullptr;
}

float LiftStation::GenerateCustomerLiftDelay() const {
    if (Settings == nullptr) {
        engine::Debug::LogError("LiftStation '" + GetSceneObject()->GetName() + "' has no Settings");
        return 0.0f;
    }
    return KTN::Core::MinMaxRange(Settings->MinCustomerDelay, Settings->MaxCustomerDelay).Value();
}

void LiftStation::CleanLiftFromCustomers() {
    std::vector<engine::Ref<Customer>> riders;
    riders.swap(outroQueue);
    float delay = 0.0f;
    for (const engine::Ref<Customer>& rider : riders) {
        if (!rider) continue;
        StartRoutine(Exit(rider, delay));
        delay += kExitSpacing;
    }
}

engine::Routine LiftStation::Exit(engine::Ref<Customer> customer, float delay) {
    if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
    Customer* rider = customer.Get();
    if (rider == nullptr) co_return;
    KTN::GameEventSystem::Events().customerFinishedWork.Invoke(rider);
    const CustomerParameters::Order* order = rider->currentOrder();
    const bool automatic = order != nullptr && order->service != nullptr && order->service->IsAutomatic;
    if (CustomerMood* mood = rider->mood.Get(); mood != nullptr && !automatic)
        mood->IncreaseMood(CustomerMood::MoodSource::Station, 1);
    if (rider->GetNextOrder() != nullptr)
        StartRoutine(rider->OnSpawn());
    else
        rider->ValidateCurrentOrder();
}
