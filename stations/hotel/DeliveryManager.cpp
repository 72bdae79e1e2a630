/*
 * Keeps the list of guy and station pairs and passes a station's requests on to its guy. Entries
 * come with their station already set; SetupDeliveryGuy fills in the guy, and from then on the
 * lookups work in both directions. The two request methods go through GuyOrError, so a station
 * without a guy gives an error line and nothing else happens.
 */
#include "stations/hotel/DeliveryManager.h"

#include <string>

#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "stations/DeliveryStation.h"
#include "stations/hotel/DeliveryGuy.h"

namespace {
constexpr size_t kMaxEntries = 32;
}

void DeliveryManager::DeliveryEntity::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("Guy", Guy);
    visitor.Field("Station", Station);
}

void DeliveryManager::Describe(engine::FieldVisitor& visitor) {
    KTN::AutoSingleton<DeliveryManager>::Describe(visitor);
    visitor.Field("delivery", delivery, kMaxEntries);
}

// Entries are taken in list order, so the order in which guys call decides who gets which station.
// An entry whose guy has been destroyed counts as free again. A guy already paired is not looked
// for, so a second call would take a further entry.
DeliveryStation* DeliveryManager::SetupDeliveryGuy(DeliveryGuy* guy) {
    for (DeliveryEntity& entry : delivery)
        if (!entry.Guy.IsAlive()) {
            entry.Guy = guy;
            return entry.Station.Get();
        }
    engine::Debug::LogError("DeliveryManager has no free delivery entry for " +
                            (guy ? guy->GetSceneObject()->GetName() : std::string("a delivery guy")));
    return nullptr;
}

DeliveryGuy* DeliveryManager::GetGuyByStation(const DeliveryStation* station) const {
    for (const DeliveryEntity& entry : delivery)
        if (entry.Station.Get() == station) return entry.Guy.Get();
    return nullptr;
}

DeliveryStation* DeliveryManager::GetStationByGuy(const DeliveryGuy* guy) const {
    for (const DeliveryEntity& entry : delivery)
        if (entry.Guy.Get() == guy) return entry.Station.Get();
    return nullptr;
}

DeliveryGuy* DeliveryManager::GuyOrError(const DeliveryStation* station) const {
    DeliveryGuy* guy = GetGuyByStation(station);
    if (guy == nullptr)
        engine::Debug::LogError("DeliveryManager has no delivery guy for " +
                                (station ? station->GetSceneObject()->GetName() : std::string("no station")));
    return guy;
}

void DeliveryManager::DeliveryGuyAskForServe(const DeliveryStation* station) {
    if (DeliveryGuy* guy = GuyOrError(station)) guy->AskForServe();
}

void DeliveryManager::DeliveryGuyGoToDeliveryStation(const DeliveryStation* station) {
    // The routine is started on the guy, not on the manager, because it may wait for him to become
    // available.
    if (DeliveryGuy* guy = GuyOrError(station)) guy->StartRoutine(guy->GoToDeliveryStation());
}

DeliveryGuy* DeliveryManager::GetDefaultGuy() const {
    // An empty list is a valid setup without deliveries, so it returns null with no error line.
    if (delivery.empty()) return nullptr;
    DeliveryGuy* guy = delivery.front().Guy.Get();
    if (guy == nullptr) engine::Debug::LogError("DeliveryManager: the first delivery entry has no guy");
    return guy;
}

void RegisterTypesOfDeliveryManager(engine::TypeRegistry& registry) {
    registry.Register<DeliveryManager>();
}
