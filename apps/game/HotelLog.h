#pragma once
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/Object.h"

class CleanTableStation;
class Customer;
class DeliveryStation;
class DepositStation;
class ItemButton;
class LevelComposition;
class LuggageConveyor;
class ShiftLog;
class Zozuzer;
namespace engine {
class Runtime;
}

// What a player sees of a hotel's luggage and service stations, printed with the level time: the porter
// carrying a bag out and coming back ("Porter: carries a bag out"), a bag weighed onto the conveyor and
// one reaching its end, a bag put in a deposit basket and handed back, the courier called and the stock he
// brings, a table left dirty and cleaned, a challenge's breakdown and its repair. The stations are looked up
// once at the start of each shift; Frame() compares their state with the last frame's. Summary() adds, after
// a shift that had any of them, one line per kind of station with what it did.
class HotelLog {
public:
    HotelLog(engine::Runtime& runtime, const ShiftLog& shift, std::ostream& out);
    ~HotelLog();
    HotelLog(const HotelLog&) = delete;
    HotelLog& operator=(const HotelLog&) = delete;

    void Frame();
    void Summary() const;

private:
    void OnStartOfShift(LevelComposition* composition);
    void OnWeighed(Customer* customer);
    void OnRestocked(ItemButton* button);
    void OnBreak();
    void OnFixed();
    void Line(const std::string& text) const;

    struct Table {
        engine::Ref<CleanTableStation> station;
        bool dirty = false;
    };
    engine::Runtime& runtime;
    const ShiftLog& shift;
    std::ostream& out;
    engine::Ref<Zozuzer> porter;
    bool porterOut = false;
    engine::Ref<LuggageConveyor> conveyor;
    size_t riding = 0;
    engine::Ref<DepositStation> deposit;
    std::vector<std::pair<const Customer*, std::string>> deposited;  // with their printed names
    engine::Ref<DeliveryStation> delivery;
    bool courierCalled = false;
    std::vector<Table> tables;
    // What the shift had when it started: its summary says what they did, also once they are gone.
    bool hadPorter = false, hadConveyor = false, hadDeposit = false, hadDelivery = false;
    std::vector<const Customer*> weighedBags;
    int breakdowns = 0, repairs = 0;
    int porterTrips = 0, atTheEnd = 0, baskets = 0, handedBack = 0, deliveries = 0, cleaned = 0;
};
