/*
 * Takes one serving place through a customer's visit: it is reserved, the customer arrives and
 * becomes the occupant, the hero works on the order, and freeing it informs the listeners.
 * Stations join a shared registry when enabled and leave it when disabled, and the static searches
 * read that registry. The order is read from the occupant, but the service to perform comes from
 * the station's own parameters. Upgrades write to a private copy of those parameters.
 */
#include "stations/Station.h"

#include <algorithm>
#include <stdexcept>

#include "app/data/GameParameters.h"
#include "app/effects/HudHooks.h"
#include "characters/AnchorPoint.h"
#include "characters/Character.h"
#include "characters/Customer.h"
#include "characters/CustomerParameters.h"
#include "characters/Hero.h"
#include "characters/HeroSimpleGameStateParam.h"
#include "engine/FieldCopy.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/LogCheck.h"
#include "engine/Material.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/TypeRegistry.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/SFXSingletonPlayer.h"
#include "minigames/gestures/SimpleGame.h"
#include "stations/Inventory.h"
#include "stations/Service.h"
#include "stations/StationParameters.h"

namespace {
// The class-wide lists: the registry of enabled stations and the list the search reuses.
struct StationRegistry {
    // Plain pointers that keep nothing alive: a station must go through OnDisabled before it is
    // destroyed, or the searches would read a dead one.
    std::vector<Station*> allStations;
    std::vector<Station*> matchingStations;
};
StationRegistry& Registry() {
    return engine::RuntimeLocal<StationRegistry>::Get();
}
// A missing customer, order or service all give null, so callers pass occupant.Get() unchecked and
// the casts on the result simply fail.
Service* CurrentService(const Customer* customer) {
    const CustomerParameters::Order* order = customer ? customer->currentOrder() : nullptr;
    return order ? order->service : nullptr;
}
}  // namespace

Station::Station() = default;
Station::~Station() = default;

void Station::Describe(engine::FieldVisitor& visitor) {
    GameButton::Describe(visitor);
    visitor.Field("customerPoints", customerPoints);
    visitor.Field("simpleGamePoint", simpleGamePoint);
    visitor.Field("customerWaitingAnimation", customerWaitingAnimation);
    visitor.Field("parameters", parameters);
    visitor.Field("QueueNodeType", QueueNodeType);
    visitor.Field("ServiceBalloonType", ServiceBalloonType);
    visitor.Field("serviceBalloonPoint", serviceBalloonPoint);
    visitor.Field("heartPointMultiplier", heartPointMultiplier);
    visitor.Field("Blocked", Blocked);
    visitor.Field("IsOutOfOrder", IsOutOfOrder);
}

std::vector<Station*>& Station::allStations() {
    return Registry().allStations;
}

void Station::OnEnabled() {
    GameButton::OnEnabled();
    // Worked out again at each enabling: it turns false only when the kind offers a SelfTreatment
    // and the station has no hero points. One such service among several is enough.
    accessibleByHero = true;
    if (engine::IsAlive(parameters)) {
        for (int i = parameters->Count() - 1; i >= 0; --i)
            if (dynamic_cast<SelfTreatment*>(parameters->services[i]) && heroPoints.Count() == 0)
                accessibleByHero = false;
    }
    allStations().push_back(this);
    KTN::GameEventSystem::Events().startOfShift.AddListener(KTN::Listener::Of(this, &Station::OnStartOfShift),
                                                            this);
}

void Station::OnDisabled() {
    GameButton::OnDisabled();
    std::erase(allStations(), this);
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void Station::OnStartOfShift(LevelComposition* /*composition*/) {
    if (justUpgraded) FlickBlink();
}

void Station::ApplyUpgradeLevel(int upgrade) {
    GameButton::ApplyUpgradeLevel(upgrade);
    // The base class has already handled the level; one outside the list, such as 3 with three
    // upgrades, makes no copy and leaves the balloon picture alone.
    if (upgrade < 0 || upgrade >= static_cast<int>(availableUpgrades.size())) return;
    if (StationParameters* copy = InstantiateParameters())
        copy->balloonSprite = availableUpgrades[upgrade].balloonSprite;
}

StationParameters* Station::InstantiateParameters() {
    if (!engine::IsAlive(parameters)) return nullptr;
    // Every described field is copied, so a field added to the kind later is kept too.
    auto copy = std::make_unique<StationParameters>();
    // The name has to carry over, since kinds are matched by name and a renamed copy would drop
    // out of the searches.
    copy->SetName(parameters->GetName());
    if (!engine::CopyFields(*parameters, *copy))
        engine::Debug::LogError(name() + ": the fields of " + parameters->GetName() +
                                " are described differently when read; not every field was copied");
    parameters = copy.get();
    // Older copies stay in the list until the station is destroyed, so pointers taken before
    // another upgrade remain valid.
    ownParameters.push_back(std::move(copy));
    return parameters;
}

Service* Station::InstantiateService(const Service* service) {
    if (!engine::IsAlive(service)) return nullptr;
    // Created by type name, so the copy has the service's real derived type and the casts in
    // CanHeroWorkOnButton and CreateStateParam still work on it.
    std::unique_ptr<engine::Object> made = engine::TypeRegistry::Global().Create(service->TypeName());
    auto* copy = dynamic_cast<Service*>(made.get());
    ENGINE_FAIL_IF_V(copy == nullptr, nullptr,
                     name() + ": the service " + service->GetName() + " cannot be copied");
    copy->SetName(service->GetName());
    if (!engine::CopyFields(*const_cast<Service*>(service), *copy))
        engine::Debug::LogError(name() + ": the fields of " + service->GetName() +
                                " are described differently when read; not every field was copied");
    ownServices.push_back(std::move(made));
    return copy;
}

AnchorPoint* Station::GetNearestCharacterPoint(CharacterBehaviour* character) {
    if (dynamic_cast<Hero*>(character) != nullptr) {
        if (heroPoints.Count() == 0)
            throw std::runtime_error("No heroPoints defined at Station '" + name() + "'");
        return GameButton::GetNearestCharacterPoint(character);
    }
    if (customerPoints.Count() == 0)
        throw std::runtime_error("No customerPoints defined at Station '" + name() + "'");
    return customerPoints.NearestNavmeshPoint(character);
}

void Station::ErrorBlink() {
    GameButton::ErrorBlink();
    if (const GameParameters* game = GameParameters::Instance())
        KTN::SFXSingletonPlayer::StaticPlay(game->sendStationErrorSFX, game->stationAMG);
}

// A null answer sends the pointer event to the button itself, for an empty station as well as for
// an occupant that is not asking for a station.
Customer* Station::OccupantAskingForAStation() const {
    Customer* customer = occupant.Get();
    return customer != nullptr && customer->IsAskingForStation() ? customer : nullptr;
}

void Station::OnPointerEnter() {
    if (Customer* customer = OccupantAskingForAStation()) return customer->OnPointerEnter();
    GameButton::OnPointerEnter();
}

void Station::OnPointerExit() {
    if (Customer* customer = OccupantAskingForAStation()) return customer->OnPointerExit();
    GameButton::OnPointerExit();
}

void Station::OnClicked() {
    GameButton::OnClicked();
    KTN::GameEventSystem::Events().stationClicked.Invoke(this);
}

GameButton::ParamList Station::CreateStateParams() {
    throw std::runtime_error("Unable to create a BaseParam for a Station without specifying the Service.");
}

void Station::ReserveStation(Customer* customer) {
    customerReservation = customer;
}

void Station::FreeStation() {
    // Read before the reset, because the order is reached through the occupant and the callbacks
    // need its service.
    Service* service = CurrentService(occupant.Get());
    occupant.Reset();
    customerReservation.Reset();
    // Occupant and reservation are already gone when the callbacks run, and the service is null if
    // there was no occupant or order. A callback must not add to or remove from OnLeave, which is
    // being walked.
    for (const auto& callback : OnLeave)
        if (callback) callback(service);
    KTN::GameEventSystem::Events().CustomerLeaveStation.Invoke(this);
}

void Station::CustomerHasArrived(Customer* customer) {
    if (customer == nullptr || customerReservation.Get() != customer) return;
    HideMoodWhenKindHides(customer);
    // Occupant first, reservation second, so IsFree stays false in between. The customer is told
    // last, when the station already counts it as occupant.
    occupant = customer;
    customerReservation.Reset();
    customer->currentStation(this);
}

void Station::HideMoodWhenKindHides(Customer* customer) const {
    if (!engine::IsAlive(parameters) || !parameters->IsHidingCustomersMood) return;
    HudHooks::Installed().SetMoodDisplayAlpha(customer->GetSceneObject(), 0.0f);
}

// Not a pure query: a product request that the inventory cannot fill makes the customer show a
// mistake, so polling this would repeat the sign. The refusals before that point are silent.
bool Station::CanHeroWorkOnButton(Hero* /*hero*/) {
    Customer* customer = occupant.Get();
    if (IsOutOfOrder || customer == nullptr) return false;
    if (Character* character = customer->GetCharacter(); character && character->work()) return false;
    Service* service = CurrentService(customer);
    if (dynamic_cast<OfficeCheckoutTreatment*>(service)) return true;
    if (auto* request = dynamic_cast<ProductRequest*>(service)) {
        const Inventory* inventory = Inventory::Current();
        if (inventory != nullptr && inventory->ContainsProduct(request->products)) return true;
        customer->DisplayMistake();
        return false;
    }
    // Also reached without a current order; CreateStateParam then gives no parameter.
    return true;
}

// Looks the ordered service up by name in this station's parameters, so animation and game come
// from the station's version and not from the order's. A service with a game other than a
// SimpleGame takes the ordinary work parameter.
std::shared_ptr<KTN::Core::BaseParam> Station::CreateStateParam(Customer* customer) {
    auto* ordered = dynamic_cast<HeroService*>(CurrentService(customer));
    if (ordered == nullptr || !engine::IsAlive(parameters)) return nullptr;
    auto* service = dynamic_cast<HeroService*>(parameters->GetServiceByName(ordered->GetName()));
    if (service == nullptr) return nullptr;
    if (service->HasGame() && dynamic_cast<SimpleGame*>(service->resultGame.gameTemplate))
        return std::make_shared<HeroSimpleGameStateParam>(this, service->heroTimedAnimation, customer);
    return std::make_shared<StationWorkStateParam>(this, service->heroTimedAnimation, customer);
}

engine::Sprite* Station::GetBallonSprite() const {
    return engine::IsAlive(parameters) ? parameters->balloonSprite : nullptr;
}

// Clearing uses the same match: with isBroken false, a station offering one of the listed services
// is in order again. A station offering none keeps its flag.
void Station::SetIsOutOfOrder(bool isBroken, const std::vector<Service*>* unavailableServices) {
    if (unavailableServices == nullptr || !engine::IsAlive(parameters)) return;
    if (parameters->ContainsAny(*unavailableServices)) IsOutOfOrder = isBroken;
}

void Station::GetMatchingStations(const StationParameters* kind, std::vector<Station*>& result) {
    const std::vector<Station*>& stations = allStations();
    for (auto it = stations.rbegin(); it != stations.rend(); ++it)
        if (StationParameters::Equal((*it)->parameters, kind)) result.push_back(*it);
}

// With levels 0, 2, 2, 1 in order of enabling, the search starts from the last one, then walks
// from the first and takes the earlier level 2; the equal one after it does not replace it. If
// that is busy, the other level 2 is tried, then level 1, then level 0. When all are busy the
// first choice comes back, so callers must still check IsFree.
Station* Station::GetBestAvailableStationWithParameters(const StationParameters* kind) {
    // One list serves all searches: an IsFree override that searched again would clear it under
    // the loops below.
    std::vector<Station*>& matching = Registry().matchingStations;
    matching.clear();
    GetMatchingStations(kind, matching);
    if (matching.empty()) return nullptr;
    Station* best = matching.front();
    for (auto it = matching.rbegin(); it != matching.rend(); ++it)
        if ((*it)->currentUpgradeLevel > best->currentUpgradeLevel) best = *it;
    if (best->IsFree()) return best;
    for (int level = best->currentUpgradeLevel; level >= 0; --level)
        for (auto it = matching.rbegin(); it != matching.rend(); ++it)
            if ((*it)->currentUpgradeLevel == level && (*it)->IsFree()) return *it;
    return best;
}

void Station::SanityCheck() {
    GameButton::SanityCheck();
    const std::string stationName = name();
    // Waiting stations may lack services and hero points, but still need a customer point.
    if (QueueNodeType != ::QueueNodeType::WaitingStation) {
        if (!engine::IsAlive(parameters))
            engine::Debug::LogError("Station " + stationName + " has no services set!");
        if (heroPoints.Count() == 0)
            engine::Debug::LogError("Station " + stationName + " has no hero points");
    }
    if (customerPoints.Count() == 0)
        engine::Debug::LogError("Station " + stationName + " has no customer point set!");
    for (engine::Image* image : GetSceneObject()->GetComponentsInChildren<engine::Image>(true)) {
        engine::Sprite* sprite = image->sprite.Get();
        if (sprite == nullptr) continue;
        engine::Material* material = image->material.Get();
        if (material == nullptr || material->GetName() != "MAT_SpriteEnvironment")
            engine::Debug::LogError("Station " + stationName + " has an image (" + sprite->GetName() +
                                    ") that doesn't use MAT_SpriteEnvironment");
    }
}

StationWorkStateParam::StationWorkStateParam(Station* station, const TimedAnimation& animation,
                                             Customer* customer)
    : WorkStateParam<Station>(station, animation), customer(customer) {}

// A null or unrelated parameter gives false. The animation is not compared, so two parameters
// differing only there count as equal.
bool StationWorkStateParam::Equals(const KTN::Core::BaseParam* other) const {
    auto* param = dynamic_cast<const StationWorkStateParam*>(other);
    return param != nullptr && param->customer.Raw() == customer.Raw() && param->button.Raw() == button.Raw();
}

void RegisterTypesOfStation(engine::TypeRegistry& registry) {
    registry.Register<Station>();
}
