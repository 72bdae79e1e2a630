#pragma once
#include <string>
#include <vector>

#include "characters/OfficeCustomerModel.h"

namespace engine {
class FieldVisitor;
}
class Service;
class StationParameters;

// One scheduled customer of a level, edited inside the level balancing: when it arrives (level
// milliseconds from the start of the shift), where it enters, its hearts and its orders.
class CustomerParameters {
public:
    // The customer's kind for the likes score.
    enum class CharacterSmcType { A = 0, B = 1, C = 2 };

    // One order: a kind of station to visit and what is asked there.
    class Order {
    public:
        Order() = default;
        Order(StationParameters* station, Service* service) : station(station), service(service) {}
        void Describe(engine::FieldVisitor& visitor);
        // The service's largest mood gain; 0 without a service.
        int GetMaxMoodGain() const;

        StationParameters* station = nullptr;
        Service* service = nullptr;
    };

    void Describe(engine::FieldVisitor& visitor);

    // "Customer {Time =12000; mood = 1/5; 2 order(s) }".
    std::string ToString() const;
    int GetOrderCount() const { return static_cast<int>(orderList.size()); }
    // Whether any order's station kind is served by persistent customers.
    bool IsPersistant() const;
    // The station kind of the first such order; none when there is none.
    StationParameters* PersistantStationParameters() const;

    CharacterSmcType SmcType = CharacterSmcType::A;
    int SpawnPoint = 0;
    int FloorRequest = 0;
    bool Luggage = false;
    bool MC = false;
    int MCount = 0;
    OfficeCustomerModel officeOutfit = OfficeCustomerModel::Customer1A;
    int time = 0;
    int initialMood = 1;
    int maxMood = 5;
    // The orders, visited in list order; empty stands for an absent list.
    std::vector<Order> orderList;
};
