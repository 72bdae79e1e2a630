/*
 * Reports the hotel stations' activity during a shift and counts it for the closing summary. The
 * start of a shift resets the counts and looks up the stations to follow; weighing, restocking and
 * breakdowns then arrive as events, while Frame() finds the rest by comparing each station with
 * the state remembered from the previous frame. Summary() prints the totals gathered since the
 * last start of shift, so it has to run before the next one begins.
 */
#include "HotelLog.h"

#include <fmt/format.h>

#include <algorithm>

#include "ShiftLog.h"
#include "characters/Zozuzer.h"
#include "engine/Runtime.h"
#include "framework/CatalogueEvents.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "stations/CleanTableStation.h"
#include "stations/DeliveryStation.h"
#include "stations/ItemButton.h"
#include "stations/hotel/Conveyor.h"
#include "stations/hotel/DepositStation.h"

HotelLog::HotelLog(engine::Runtime& runtime, const ShiftLog& shift, std::ostream& out)
    : runtime(runtime), shift(shift), out(out) {
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    // The listeners below are added while this context for the log is in scope; the destructor
    // removes them by the same pointer.
    auto context = KTN::GameEventSystem::Context(this);
    events.startOfShift.AddListener(KTN::Listener::Of(this, &HotelLog::OnStartOfShift));
    events.customerLuggageWeighted.AddListener(KTN::Listener::Of(this, &HotelLog::OnWeighed));
    events.restockItemButton.AddListener(KTN::Listener::Of(this, &HotelLog::OnRestocked));
    events.stationBreak.AddListener(KTN::Listener::Of(this, &HotelLog::OnBreak));
    events.stationFixed.AddListener(KTN::Listener::Of(this, &HotelLog::OnFixed));
}

HotelLog::~HotelLog() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void HotelLog::Line(const std::string& text) const {
    out << ShiftLog::Stamped(text) << std::flush;
}

// Stations are looked up afresh for each shift, and only the first conveyor, deposit and delivery
// station found are followed; tables are all followed.
void HotelLog::OnStartOfShift(LevelComposition* /*composition*/) {
    weighedBags.clear();
    breakdowns = repairs = 0;
    porterTrips = atTheEnd = baskets = handedBack = deliveries = cleaned = 0;
    porter = Zozuzer::Instance();
    porterOut = false;
    const std::vector<LuggageConveyor*> conveyors = runtime.FindObjectsOfType<LuggageConveyor>();
    conveyor = conveyors.empty() ? nullptr : conveyors.front();
    riding = 0;
    const std::vector<DepositStation*> deposits = runtime.FindObjectsOfType<DepositStation>();
    deposit = deposits.empty() ? nullptr : deposits.front();
    deposited.clear();
    const std::vector<DeliveryStation*> doors = runtime.FindObjectsOfType<DeliveryStation>();
    delivery = doors.empty() ? nullptr : doors.front();
    courierCalled = false;
    // Remembered apart from the references, so that Summary() depends on what the shift started
    // with and not on whether the objects are still there at its end.
    hadPorter = porter.Get() != nullptr;
    hadConveyor = conveyor.Get() != nullptr;
    hadDeposit = deposit.Get() != nullptr;
    hadDelivery = delivery.Get() != nullptr;
    tables.clear();
    for (CleanTableStation* table : runtime.FindObjectsOfType<CleanTableStation>()) tables.push_back({table});
}

void HotelLog::OnWeighed(Customer* customer) {
    // Every entry belt of the scene raises it for the same bag: told once per customer.
    if (std::ranges::find(weighedBags, customer) != weighedBags.end()) return;
    // The list doubles as the summary's count of weighed bags, which is therefore a count of
    // different customers.
    weighedBags.push_back(customer);
    Line(fmt::format("Conveyor: {}'s bag weighed onto the belt", shift.CustomerName(customer)));
}

void HotelLog::OnRestocked(ItemButton* button) {
    // Restocking is told only in a level where a delivery station was found at the start of the
    // shift.
    if (!delivery || button == nullptr) return;
    Line(fmt::format("Delivery: {} restocked to {}", button->name(), button->CurrentQuantity()));
}

void HotelLog::OnBreak() {
    ++breakdowns;
    Line("Breakdown: the stations are out of order");
}

void HotelLog::OnFixed() {
    ++repairs;
    Line("Breakdown: repaired");
}

void HotelLog::Frame() {
    // Out from his walk to the exit with a bag until he is no longer busy, back at the desk.
    if (Zozuzer* carrier = porter.Get(); carrier && carrier->goindToExit && !porterOut) {
        // Set at once so that a walk lasting many frames counts as one trip. The return is looked
        // for only from the next frame on.
        porterOut = true;
        ++porterTrips;
        Line("Porter: carries a bag out");
    } else if (carrier && porterOut && !carrier->Busy()) {
        porterOut = false;
        Line("Porter: back at the luggage desk");
    }
    if (const LuggageConveyor* belt = conveyor.Get()) {
        // A bag leaves the conveyor's list only at its far end.
        const size_t now = belt->GetMovingLuggages().size();
        // One line for each bag the list has shrunk by: with 3 riding before and 1 now, i runs
        // over 1 and 2 and prints twice. When the list has grown the loop does not run, and riding
        // just takes the new size.
        for (size_t i = now; i < riding; ++i) {
            ++atTheEnd;
            Line("Conveyor: a bag reached the end of the conveyor");
        }
        riding = now;
    }
    if (DepositStation* station = deposit.Get()) {
        // A bag goes back as its customer leaves: named as it was when it went in.
        std::vector<std::pair<const Customer*, std::string>> now;
        // Builds this frame's list of customers with a bag in a basket, to be held against the
        // last frame's. An entry without a customer is left out, so a bag whose customer is gone
        // shows up as handed back below.
        for (const DepositStation::DroppedObject& dropped : station->droppedObjects) {
            const Customer* customer = dropped.customer.Get();
            if (customer == nullptr) continue;
            const auto seen =
                std::ranges::find(deposited, customer, &std::pair<const Customer*, std::string>::first);
            // A customer already known keeps the name stored at the drop; CustomerName is asked
            // only for a new one.
            now.emplace_back(customer, seen != deposited.end() ? seen->second : shift.CustomerName(customer));
            if (seen == deposited.end()) {
                ++baskets;
                Line(fmt::format("Deposit: {}'s bag put in a basket", now.back().second));
            }
        }
        // Whoever was in the last frame's list but is not in this one has the bag back. The stored
        // pointer serves only for comparison here, and the printed name comes from the stored
        // text.
        for (const auto& [customer, name] : deposited)
            if (std::ranges::find(now, customer, &std::pair<const Customer*, std::string>::first) ==
                now.end()) {
                ++handedBack;
                Line(fmt::format("Deposit: {}'s bag handed back", name));
            }
        // Has to follow the loop above, which still needs the previous frame's list.
        deposited = std::move(now);
    }
    // Acts only when busy changes. A delivery is counted as the courier is called, so one still
    // under way when the shift ends is included.
    if (DeliveryStation* door = delivery.Get(); door && door->busy != courierCalled) {
        courierCalled = door->busy;
        if (courierCalled) ++deliveries;
        Line(courierCalled ? "Delivery: the courier is called" : "Delivery: done");
    }
    // Prints on a change of the dirty flag only; the count goes up when a table turns from dirty
    // to clean, not when it is left dirty.
    for (Table& table : tables)
        if (CleanTableStation* station = table.station.Get(); station && station->dirty != table.dirty) {
            table.dirty = station->dirty;
            if (!table.dirty) ++cleaned;
            Line(fmt::format("Table: {} {}", station->name(), table.dirty ? "left dirty" : "cleaned"));
        }
}

// Written without a time stamp, unlike the lines during the shift. A station kind the level did
// not have gets no line, while one that was there but never used is reported with zeros;
// breakdowns are mentioned only if there were some.
void HotelLog::Summary() const {
    if (hadPorter) out << fmt::format("Porter trips: {}\n", porterTrips);
    if (hadConveyor)
        out << fmt::format("Conveyor: {} weighed, {} at its end\n", weighedBags.size(), atTheEnd);
    if (hadDeposit) out << fmt::format("Deposits: {}, handed back: {}\n", baskets, handedBack);
    if (hadDelivery) out << fmt::format("Deliveries: {}\n", deliveries);
    if (!tables.empty()) out << fmt::format("Tables cleaned: {}\n", cleaned);
    if (breakdowns > 0) out << fmt::format("Breakdowns: {}, repaired: {}\n", breakdowns, repairs);
    out << std::flush;
}
