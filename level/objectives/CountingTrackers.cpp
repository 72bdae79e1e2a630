/*
 * Turns game events into steps of a data objective. Most trackers here register for one event in
 * InitInternal, filter it against their lists and pass an amount to the inherited Count, which
 * reports progress to the owner and ends it at maxCount. ReachXStarsTracker instead compares the
 * score with the level's star thresholds and calls End itself. LotOfServices also takes counts
 * back, from a routine that runs on its owner. InitInternal has to call the base version, which
 * sets the count back to 0, because the tracker is an asset that keeps its fields from one run to
 * the next.
 */
#include "level/objectives/CountingTrackers.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "app/data/LevelBalancing.h"
#include "characters/Customer.h"
#include "characters/CustomerMood.h"
#include "characters/CustomerParameters.h"
#include "engine/FieldVisitor.h"
#include "engine/SceneObject.h"
#include "framework/CatalogueEvents.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/LevelScheduler.h"
#include "level/clock/LevelClock.h"
#include "level/clock/WaitForLevelTime.h"
#include "minigames/core/MiniGame.h"
#include "stations/Inventory.h"
#include "stations/ItemButton.h"
#include "stations/Product.h"
#include "stations/Restock.h"
#include "stations/Service.h"
#include "stations/StationParameters.h"

namespace {

// Compares pointers, not contents. A null item is found only when the list itself holds a null
// entry.
template <class T>
bool Lists(const std::vector<T*>& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Station kinds are the same kind when they carry the same asset name (an upgrade copies its kind).
bool ListsKind(const std::vector<StationParameters*>& kinds, const StationParameters* kind) {
    // A null kind matches nothing, and null entries in the list are passed over before their name
    // is read.
    if (kind == nullptr) return false;
    return std::any_of(kinds.begin(), kinds.end(), [kind](const StationParameters* each) {
        return each == kind || (each != nullptr && each->GetName() == kind->GetName());
    });
}

const CustomerParameters::Order* OrderOf(const Customer* customer) {
    return customer ? customer->currentOrder() : nullptr;
}

}  // namespace

// PrepareAProductTracker

void PrepareAProductTracker::Describe(engine::FieldVisitor& visitor) {
    CountingDataObjectiveTracker::Describe(visitor);
    visitor.Field("products", products);
}

void PrepareAProductTracker::InitInternal() {
    CountingDataObjectiveTracker::InitInternal();
    // The context makes this tracker the owner of the listener added below, which is how ShutDown
    // finds it again by passing the same pointer.
    auto context = KTN::GameEventSystem::Context(this);
    KTN::GameEventSystem::Events().productAddedToInventory.AddListener(
        KTN::Listener::Of(this, &PrepareAProductTracker::OnProductAdded));
}

void PrepareAProductTracker::ShutDown() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void PrepareAProductTracker::OnProductAdded(InventorySlot* slot) {
    if (slot == nullptr) return;
    // An empty list lets every product through; otherwise the slot's product has to be one of the
    // listed assets.
    if (products.empty() || Lists<Product>(products, slot->product())) Count(1);
}

// LotOfServices

void LotOfServices::Describe(engine::FieldVisitor& visitor) {
    CountingDataObjectiveTracker::Describe(visitor);
    visitor.Field("servicesToPerform", servicesToPerform);
    visitor.Field("duration", duration);
}

void LotOfServices::InitInternal() {
    CountingDataObjectiveTracker::InitInternal();
    // The window has to be emptied along with the count. An entry left from an earlier run would
    // expire in this one and take back a service that was never counted in it.
    deathTimes.clear();
    {
        // The block closes the registering context before the routine is started below.
        auto context = KTN::GameEventSystem::Context(this);
        KTN::GameEventSystem::Events().customerFinishedWork.AddListener(
            KTN::Listener::Of(this, &LotOfServices::OnCustomerFinishedWork));
    }
    // Stops a loop left from an earlier start, so that two of them never run at once for one
    // tracker.
    expiry.Stop();
    DataObjective* objective = Owner();
    // The asset has no scene object of its own, so the loop runs on the owner, and is started only
    // while that is active in the scene.
    if (objective != nullptr && objective->GetSceneObject()->ActiveInHierarchy())
        expiry = objective->StartRoutine(ExpiryRoutine());
}

void LotOfServices::ShutDown() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    expiry.Stop();
}

void LotOfServices::OnCustomerFinishedWork(Customer* customer) {
    const CustomerParameters::Order* order = OrderOf(customer);
    if (order == nullptr || !Lists<Service>(servicesToPerform, order->service)) return;
    // Each +1 gets one entry here, and that entry is what later gives the -1. With a duration of
    // 15000, a service finished at level time 40000 is stored as 55000.
    deathTimes.push_back(KTN::WaitForDurationInLevel::Time(duration));
    Count(1);
}

void LotOfServices::Expire() {
    const int now = LevelClock::levelTime();
    // Walks from the back, so erasing an entry doesn't shift the ones still to be visited. The
    // size is tested again on each step because Count calls out to the owner, and the list may be
    // shorter afterwards. An entry of 55000 is kept at level time 55000 and leaves at 55001.
    for (size_t i = deathTimes.size(); i-- > 0;) {
        if (i >= deathTimes.size() || deathTimes[i] >= now) continue;
        deathTimes.erase(deathTimes.begin() + static_cast<std::ptrdiff_t>(i));
        Count(-1);
    }
}

engine::Routine LotOfServices::ExpiryRoutine() {
    while (true) {
        // Checked once per frame, so the count drops on the first frame after an entry's time has
        // passed.
        Expire();
        co_await engine::WaitForNextFrame{};
    }
}

// MinigameHeartsTracker

void MinigameHeartsTracker::Describe(engine::FieldVisitor& visitor) {
    CountingDataObjectiveTracker::Describe(visitor);
    visitor.Field("minigames", minigames);
}

void MinigameHeartsTracker::InitInternal() {
    CountingDataObjectiveTracker::InitInternal();
    auto context = KTN::GameEventSystem::Context(this);
    KTN::GameEventSystem::Events().miniGameFinished.AddListener(
        KTN::Listener::Of(this, &MinigameHeartsTracker::OnMiniGameFinished));
}

void MinigameHeartsTracker::ShutDown() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void MinigameHeartsTracker::OnMiniGameFinished(MiniGame* game) {
    // The whole final score is added, not one per game. Here an empty list counts nothing, unlike
    // the product and quick service filters.
    if (game != nullptr && Lists<MiniGame>(minigames, game)) Count(game->FinalScore);
}

// QuickServiceTracker

void QuickServiceTracker::Describe(engine::FieldVisitor& visitor) {
    CountingDataObjectiveTracker::Describe(visitor);
    visitor.Field("services", services);
    visitor.Field("stations", stations);
}

void QuickServiceTracker::InitInternal() {
    CountingDataObjectiveTracker::InitInternal();
    auto context = KTN::GameEventSystem::Context(this);
    KTN::GameEventSystem::Events().quickService.AddListener(
        KTN::Listener::Of(this, &QuickServiceTracker::OnQuickService));
}

void QuickServiceTracker::ShutDown() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void QuickServiceTracker::OnQuickService(Customer* customer) {
    const CustomerParameters::Order* order = OrderOf(customer);
    // Both filters have to pass. An empty list passes even when the customer has no order, while a
    // filled list needs an order to compare with.
    const bool service = services.empty() || (order && Lists<Service>(services, order->service));
    const bool station = stations.empty() || (order && ListsKind(stations, order->station));
    if (service && station) Count(1);
}

// ReachXStarsTracker

void ReachXStarsTracker::InitInternal() {
    CountingDataObjectiveTracker::InitInternal();
    {
        auto context = KTN::GameEventSystem::Context(this);
        KTN::GameEventSystem::Events().scoreChanged.AddListener(
            KTN::Listener::Of(this, &ReachXStarsTracker::OnScoreChanged));
    }
    const LevelScheduler* scheduler = LevelScheduler::Instance();
    level = scheduler ? scheduler->CurrentLevel : nullptr;
    // Star numbers start at 1 and the thresholds at index 0, so a maxCount of 3 waits for index 2.
    // With 0 or less the index is -1, which the loop never meets.
    wantedIndex = maxCount > 0 ? maxCount - 1 : -1;
}

void ReachXStarsTracker::ShutDown() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void ReachXStarsTracker::OnScoreChanged(int score) {
    if (level == nullptr) return;
    // Climbs the thresholds and stops at the first one the score has not reached. With thresholds
    // 100, 250 and 400 and wantedIndex 2, a score of 399 stops at index 2 without ending, and 400
    // ends with success. A level with fewer thresholds than maxCount never ends it.
    for (int i = 0;
         i < static_cast<int>(level->starScore.size()) && score >= level->starScore[static_cast<size_t>(i)];
         ++i) {
        if (i == wantedIndex) {
            End(true);
            return;
        }
    }
}

// RefillTracker

void RefillTracker::Describe(engine::FieldVisitor& visitor) {
    CountingDataObjectiveTracker::Describe(visitor);
    visitor.Field("buttonNames", buttonNames);
}

void RefillTracker::InitInternal() {
    CountingDataObjectiveTracker::InitInternal();
    auto context = KTN::GameEventSystem::Context(this);
    KTN::GameEventSystem::Events().restock.AddListener(KTN::Listener::Of(this, &RefillTracker::OnRestock));
}

void RefillTracker::ShutDown() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void RefillTracker::OnRestock(Restock* restock) {
    if (restock == nullptr) return;
    int64_t amount = 0;
    if (buttonNames.empty()) {
        // Widened before multiplying, so the product cannot overflow an int. A quantity of 5 on 3
        // buttons adds 15.
        amount = static_cast<int64_t>(restock->quantity) * static_cast<int64_t>(restock->itemButtons.size());
    } else {
        for (const ItemButton* button : restock->itemButtons) {
            if (button == nullptr || button->GetSceneObject() == nullptr) continue;
            const std::string& name = button->GetSceneObject()->GetName();
            if (std::find(buttonNames.begin(), buttonNames.end(), name) == buttonNames.end()) continue;
            // Only what still fits is counted: a button at 4 of 6 given 5 adds 2. The room is read
            // from the current quantity, so this relies on the event arriving before the button is
            // filled.
            const int room = button->maxQuantity - button->CurrentQuantity();
            amount += std::min(restock->quantity, room);
        }
    }
    // A delivery that adds nothing is not reported, and the total is capped so that the cast back
    // to int keeps its value.
    if (amount > 0) Count(static_cast<int>(std::min<int64_t>(amount, std::numeric_limits<int>::max())));
}

// GoldHeartsTracker

void GoldHeartsTracker::InitInternal() {
    CountingDataObjectiveTracker::InitInternal();
    auto context = KTN::GameEventSystem::Context(this);
    KTN::GameEventSystem::Events().customerCheckout.AddListener(
        KTN::Listener::Of(this, &GoldHeartsTracker::OnCustomerCheckout));
}

void GoldHeartsTracker::ShutDown() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void GoldHeartsTracker::OnCustomerCheckout(Customer* customer) {
    if (customer == nullptr) return;
    // A customer without a mood is not counted.
    if (const CustomerMood* mood = customer->mood.Get(); mood && mood->IsGolden()) Count(1);
}
