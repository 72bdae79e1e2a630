/*
 * Publishes a scene's station list: OnCreated copies the described list into a store that Stations
 * hands out by reference.
 */
#include "stations/StationsContainer.h"

#include "engine/FieldVisitor.h"
#include "engine/RuntimeLocal.h"
#include "engine/TypeRegistry.h"
#include "stations/Station.h"

namespace {
// Unnamed outside this file, so other code reaches the list through Stations.
struct PublishedStations {
    std::vector<Station*> stations;
};
}  // namespace

void StationsContainer::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("StationsInstace", StationsInstace);
}

// Replaces the published list and does not append, so the container created last wins. Later
// changes to StationsInstace do not show.
void StationsContainer::OnCreated() {
    Stations() = StationsInstace;
}

std::vector<Station*>& StationsContainer::Stations() {
    return engine::RuntimeLocal<PublishedStations>::Get().stations;
}

void RegisterTypesOfStationsContainer(engine::TypeRegistry& registry) {
    registry.Register<StationsContainer>();
}
